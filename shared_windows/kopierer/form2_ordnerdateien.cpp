/*
 * Runs the copier window from load to unload and keeps the state both panes share. Loading builds
 * the menus and records the normal text colours. The first activation then opens the two folders
 * that the previous unload saved. While a long operation runs, the busy light, the progress bar
 * and the status panels report on it. Escape only sets Abbruchwunsch_; the operation notices it
 * when it next calls AbbruchKopierer, which asks the user and hands the answer back.
 */
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/abbruch.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/bildtransparent.h"
#include "common/util/dateisuche.h"
#include "common/util/designhintergrund.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/merklisten.h"

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);

}  // namespace

// With KeyPreview the form receives keys before the focused control does, so Form_KeyUp sees
// Escape wherever the focus is.
Form2_OrdnerDateien::Form2_OrdnerDateien() { KeyPreview = true; }

void Form2_OrdnerDateien::Form_Load()
{
    const int n = qx::RecentAnzahlmax();
    Aktiviert = false;
    Caption(L"ABKopierer - " + Programm().Produktname);
    if (HostVorhanden())
        Icon(Host().Fenster().Icon());
    Gestalten();
    seite1_.MenuesAnlegen(n);
    seite2_.MenuesAnlegen(n);
    MenuesAnlegen();
    LEDSchalten(false);
    DesignHintergrundLesen();
    Eingabefeld.Tag = L"0";
    EingabefeldB.Tag = L"0";
    // Read after Gestalten and before anything turns a label red; the later resets go back to
    // these values.
    standardtextfarbe_ = Label1(0).ForeColor();
    infotextfarbe_ = Labelinfo_.ForeColor();
    WindowState(kit::vbMaximized);
}

void Form2_OrdnerDateien::Form_Activate()
{
    // Windows activates the form each time it comes to the front. The flag limits the folder
    // opening below to the first time after a load; otherwise each return to the window would
    // replace the folders the user has since chosen.
    if (Aktiviert)
        return;
    const int taste = static_cast<int>(GetSettingZahl(L"Optionen", L"LetzeABKopierVerschiebeTaste", 1));
    // Any stored value other than 0 selects button 1, so a setting of 7 cannot index past the
    // pair.
    Option2(taste == 0 ? 0 : 1).Value(true);
    const std::wstring buch = HostVorhanden() ? Host().Buch : L"";
    // Local copies are needed because OrdnerAlles1 and OrdnerAlles1b take a non-const reference.
    // The host's Buch serves as the default when nothing is stored.
    std::wstring links = GetSetting(L"Optionen", L"LetzerABKopiererOrdner1", buch);
    std::wstring rechts = GetSetting(L"Optionen", L"LetzerABKopiererOrdner1b", buch);
    OrdnerAlles1(links);
    OrdnerAlles1b(rechts);
    Visible(true);
    kit::DoEvents();
    mHilfsprogramm_exe();
    Aktiviert = true;
}

void Form2_OrdnerDateien::Form_Unload(int&)
{
    SaveSetting(L"Optionen", L"LetzerABKopiererOrdner1", Seitenordner1);
    SaveSetting(L"Optionen", L"LetzerABKopiererOrdner1b", Seitenordner1b);
    const std::wstring vorschau = ProgrammTempOrdner(Programm().Produktname) + L"~VorschaufensterKopieren.html";
    if (DateiVorhanden(vorschau))
        DeleteFileW(vorschau.c_str());
}

void Form2_OrdnerDateien::Form_KeyUp(int& keyCode, int shift)
{
    // The shift state is compared for equality, so Ctrl+Shift+1 does not match.
    if (keyCode == '1' && shift == kit::vbCtrlMask) {
        std::wstring pfad = L"infile";
        BildschirmfotoSpeichern(true, pfad);
    } else if (keyCode == VK_ESCAPE) {
        Abbruchwunsch_ = true;
        std::wstring links = File1.Path(), rechts = File1b.Path();
        OrdnerInfos1(links);
        OrdnerInfos1b(rechts);
        Adresszeile.Visible(false);
        Adresszeile1b.Visible(false);
        Eingabefeld.Tag.clear();
        EingabefeldB.Tag.clear();
        ProgressBar1.Visible(false);
        FokusWiederherstellen();
        StatusBar1.Panels(1).Picture(static_cast<HICON>(nullptr));
        StatusBar1.Panels(2).Picture(static_cast<HICON>(nullptr));
    }
}

void Form2_OrdnerDateien::Statustext(int seite, const std::wstring& text)
{
    // Panels count from 1; a number outside the bar, such as 0, is ignored.
    if (StatusBar1.Panels.Count() >= seite && seite >= 1)
        StatusBar1.Panels(seite).Text(text);
}

void Form2_OrdnerDateien::LEDSchalten(bool laeuft)
{
    // The Tag keeps the busy state apart from visibility, so NullschalterSeite can hide the light
    // and later decide whether it may reappear.
    PictureLED.Tag = laeuft ? L"1" : L"0";
    PictureLED.Visible(!laeuft);
    PictureLEDb.Visible(laeuft);
}

void Form2_OrdnerDateien::FortschrittKopierer(double, double schritt, bool zeigen, int seite)
{
    if (!zeigen) {
        // The next run starts from 10, because each step below builds on the bar's current value.
        ProgressBar1.Value(10);
        ProgressBar1.Visible(false);
        return;
    }
    // Lays the bar over the status panel of the pane concerned. Any other number leaves it where
    // it was.
    if (seite == 1)
        ProgressBar1.Move(0, StatusBar1.Top(), StatusBar1.Panels(1).Width(), StatusBar1.Height());
    else if (seite == 2)
        ProgressBar1.Move(StatusBar1.Panels(2).Left(), StatusBar1.Top(), StatusBar1.Panels(2).Width(),
                          StatusBar1.Height());
    ProgressBar1.Value(qx::Fortschrittswert(ProgressBar1.Value(), schritt, ProgressBar1.Max()));
    ProgressBar1.ZOrder(0);
    ProgressBar1.Visible(true);
    // Lets the bar paint and a waiting Escape reach Form_KeyUp during the operation. Other event
    // handlers can therefore run inside this call.
    kit::DoEvents();
}

void Form2_OrdnerDateien::NullschalterSeite(bool Seitelinks, bool Seiterechts)
{
    for (auto [seite, f] : {std::pair{&seite1_, Seitelinks}, std::pair{&seite2_, Seiterechts}}) {
        // A pane already in the wanted state is skipped, so the middle column follows the last
        // pane that changed. With both shown, a call with true and false skips the left pane,
        // hides the right one and hides the column with it.
        if (seite->Sichtbar() == f)
            continue;
        seite->Zeigen(f);
        for (kit::PictureBox& platz : Picture2)
            platz.Visible(f);
        for (kit::CommandButton& knopf : CommandK)
            knopf.Visible(f);
        LabelGleich.Visible(f);
        PictureLED.Visible(f && PictureLED.Tag != L"1");
        for (kit::OptionButton& knopf : Option2)
            knopf.Visible(false);
    }
}

void Form2_OrdnerDateien::DesignHintergrundLesen() { qx::DesignHintergrundLesen(*this, Image1); }

void Form2_OrdnerDateien::HervorhebungZuruecksetzen(const std::wstring& name)
{
    // Repeated calls for the same control end here. An empty name gets past the test and forces a
    // full reset.
    if (!name.empty() && name == LetztesSteuerelement)
        return;
    LetztesSteuerelement = name;
    for (Kopiererseite* seite : {&seite1_, &seite2_}) {
        seite->Adresspfeil.Visible(true);
        seite->Pfeilmini.Visible(true);
        seite->AdresseAus.BackStyle = kit::vbTransparent;
        seite->AdresseAus.Refresh();
        seite->Label1(5).Visible(seite->TreeView1.Visible());
        kit::Label& pfad = seite->Label1(0);
        // The Tag holds the caption to return to; text and colour are reset only where the caption
        // differs from it.
        if (pfad.Caption() != pfad.Tag) {
            pfad.Caption(pfad.Tag);
            pfad.ForeColor(standardtextfarbe_);
        }
        for (int i : {4, 5}) {
            seite->Label1(i).BackStyle = kit::vbTransparent;
            seite->Label1(i).Refresh();
        }
    }
    if (!FrameLinie.Visible())
        Labelschieber.BorderStyle = 0;
    LabelAbbrechen.BackStyle = kit::vbTransparent;
    LabelAbbrechen.Refresh();
    Labelinfo_.Caption(L"...");
    if (name.find(L"Picture2") != std::wstring::npos)
        SpeicherplatzZeigen(name);
}

void Form2_OrdnerDateien::FokusWiederherstellen()
{
    // For control arrays the stored name is the array name followed by the index: "Eingabefeld1b2"
    // means Eingabefeld1b(2). An empty or unlisted name leaves the focus alone.
    const std::wstring& l = LetzteListe_;
    if (l == L"ListView1")
        ListView1.SetFocus();
    else if (l == L"ListView1b")
        ListView1b.SetFocus();
    else if (l == L"Eingabefeld11")
        Eingabefeld1(1).SetFocus();
    else if (l == L"Eingabefeld12")
        Eingabefeld1(2).SetFocus();
    else if (l == L"Eingabefeld1b1")
        Eingabefeld1b(1).SetFocus();
    else if (l == L"Eingabefeld1b2")
        Eingabefeld1b(2).SetFocus();
}

int Form2_OrdnerDateien::AbbruchKopierer(const std::wstring& FMeldetext)
{
    // 0 means there was nothing to ask. Otherwise the result is the user's answer: 1 restores the
    // info line here, and the batch of file operations stops on 2.
    int antwort = 0;
    if (qx::EingabeWartet() || Abbruchwunsch_) {
        Labelinfo_.Caption(L"Abgebrochen durch Eingabe");
        Labelinfo_.ForeColor(kRot);
        Kopiererseite& seite = Seite(AktiveSeite_);
        seite.ListView1.BackColor(kRot);
        seite.Label1(3).Caption(L"Neu einlesen?");
        // The newest notice goes in front of the earlier ones in the Tag.
        Labelinfo_.Tag = Labelinfo_.Caption() + L"\r\n\r\n" + Labelinfo_.Tag;
        Refresh();
        std::wstring meldung = FMeldetext;
        antwort = WeiterNachUnterbrechung(meldung);
        if (antwort == 1) {
            Labelinfo_.Caption(L"...");
            Labelinfo_.ForeColor(standardtextfarbe_);
            Labelinfo_.Tag.clear();
            Refresh();
        }
    }
    // The request is used up whatever the answer; left set, it would raise the question again at
    // the next check.
    Abbruchwunsch_ = false;
    return antwort;
}

void Form2_OrdnerDateien::Statusklick(int panel)
{
    const std::wstring& ordner = panel == 2 ? Seitenordner1b : Seitenordner1;
    // Cancel is the default button, so pressing Enter opens nothing.
    if (Dialog().MsgBox(ordner + L"\r\n\r\nOrdner extern öffnen?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // If the folder yields no file, the folder itself is shown instead.
    const std::wstring erste = ErsteDateiZumMuster(ordner);
    ImExplorerZeigen(erste.empty() ? ordner : erste, true);
}
