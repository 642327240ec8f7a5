/*
 * Holds back plain http navigations until the user agrees, as a handler hooked into the view's
 * event.
 */
#include "shared_windows/webansicht/navigationsschutz.h"

#include "common/dialogs/dialoge.h"
#include "common/util/texte.h"
#include "shared_windows/webansicht/webansicht.h"

namespace qx {

void Navigationsschutz(Webansicht& ansicht, const std::wstring& Adresse, bool& Cancel)
{
    if (Adresse.size() <= 8 || !Klein(Adresse).starts_with(L"http://"))
        return;
    // The second button, Cancel, is the default, so a hasty Enter refuses the connection.
    if (Dialog().MsgBox(Adresse + L"\r\n\r\nVerbindungsaufbau erlauben?\r\n", vbOKCancel | vbQuestion | vbDefaultButton2)
        != vbOK) {
        Cancel = true;
        ansicht.Stop();
    }
}

void NavigationsschutzSetzen(Webansicht& ansicht)
{
    ansicht.BeforeNavigate2 = [&ansicht](const std::wstring& adresse, bool& cancel) {
        Navigationsschutz(ansicht, adresse, cancel);
    };
}

}  // namespace qx
