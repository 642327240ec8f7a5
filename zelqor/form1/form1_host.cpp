#include "zelqor/form1/form1.h"

#include "common/kit/fenster.h"
#include "common/runtime/format.h"
#include "common/util/dateiverwaltung.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/listendialog/dialogoeffnenliste.h"
#include "zelqor/rahmen/fehlerliste.h"
#include "zelqor/rahmen/ton.h"

namespace zelqor {

void Form1::Fehlerliste(const std::wstring& Fehlermeldung)
{
    FehlermeldungEN = FehlerlisteMitEintrag(FehlermeldungEN, Fehlermeldung, Jetzt());
}

void Form1::Fehler() { MousePointer(kit::vbDefault); }

void Form1::OeffnenListeStarten(const std::wstring& FSettingOrdner, const std::wstring&, const std::wstring&)
{
    if (FSettingOrdner.empty())
        return;
    kit::Form& dialog = kit::Fenster<DialogOeffnenListe>();
    dialog.Show();
    dialog.Visible(true);
    dialog.WindowState(kit::vbNormal);
    SetWindowPos(dialog.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    kit::DoEvents();
}

void Form1::ButtonClick(const std::wstring& Text)
{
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
