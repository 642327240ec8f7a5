/*
 * Holds small methods of the main window that mostly pass a request on to a service, a dialog or
 * another window.
 */
#include "zelqor/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/runtime/format.h"
#include "common/util/dateiverwaltung.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/rahmen/fehlerliste.h"
#include "zelqor/rahmen/ton.h"

namespace zelqor {

void Form1::Fehlerliste(const std::wstring& Fehlermeldung)
{
    // The whole list is rebuilt from the old text, the new message and the current time, then
    // stored back.
    FehlermeldungEN = FehlerlisteMitEintrag(FehlermeldungEN, Fehlermeldung, Jetzt());
}

void Form1::Fehler() { MousePointer(kit::vbDefault); }

bool Form1::OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring& FFenstertitel,
                                const std::wstring& FTitel)
{
    return ListendialogStarten(FSettingOrdner, FFenstertitel, FTitel);
}

// The namespace prefix is needed: without it the member would call itself endlessly.
void Form1::ProgrammInfoZeigen() { zelqor::ProgrammInfoZeigen(); }

void Form1::ButtonClick(const std::wstring& Text)
{
    // Other texts are ignored without a sound.
    if (Text != L"Suchin")
        return;
    TonSpielen(4);
    WindowsSucheOeffnen(L"");
}

void Form1::ABKopiererZeigen()
{
    HauptfensterImVordergrund(false);
    kit::Form& kopierer = kit::Fenster<Form2_OrdnerDateien>();
    kopierer.Show();
    kopierer.Visible(true);
    SetForegroundWindow(kopierer.hWnd());
}

}  // namespace zelqor
