/*
 * Adds the interruption question to the caller's message, shows it as an OK/Cancel box and returns
 * the button chosen.
 */
#include "common/util/abbruch.h"

#include "common/dialogs/dialoge.h"

int WeiterNachUnterbrechung(std::wstring& meldung)
{
    if (!meldung.empty())
        meldung += L"\r\n\r\n";
    return Dialog().MsgBox(meldung + L"Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n",
                           vbOKCancel | vbQuestion | vbDefaultButton1);
}
