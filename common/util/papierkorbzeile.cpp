/*
 * Moves a file to the recycle bin and marks its list row afterwards. The row is touched only once
 * InPapierkorbLoeschen has returned 0, so both early exits leave it as it was.
 */
#include "common/util/papierkorbzeile.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/controls/listview.h"
#include "common/util/pfade.h"
#include "common/util/shelloperationen.h"
#include "common/util/ton.h"

namespace qx {

bool ZeileInPapierkorb(kit::ListItem& zeile, const std::wstring& pfad)
{
    if (!DateiVorhanden(pfad)) {
        Dialog().MsgBox(pfad + L"\r\n\r\nDatei nicht gefunden.", vbInformation);
        TonSpielen(1);
        return false;
    }
    int modus = 2;
    if (InPapierkorbLoeschen(pfad, modus) != 0) {
        TonSpielen(1);
        return false;
    }
    zeile.SmallIcon(L"LOESCHEN");
    zeile.Text(L"");
    TonSpielen(7);
    return true;
}

}  // namespace qx
