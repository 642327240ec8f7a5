/*
 * Runs the album title editor: a text box, a browser pane showing the title as HTML, and six
 * buttons, all inside PictureTitel. An edit restarts a short countdown in TimerNeuName1; when it
 * runs out, mVorschauAlbumTitel writes the preview page and loads it. OK stores the title and
 * makes it the accepted one, while cancelling hides the editor and puts the accepted one back.
 * TitelGestalten has to run first, as it creates the controls and their handlers.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/farben.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/farbnamen/farbauswahl.h"
#include "shared_windows/webansicht/navigationsschutz.h"

namespace {

constexpr COLORREF kHellgruen = RGB(192, 255, 192);
constexpr COLORREF kBlau = RGB(128, 160, 255);

// The default 16777215 is 0xFFFFFF, white as a COLORREF; button 5 stores its choice as the same
// kind of decimal number.
COLORREF Hintergrund() { return static_cast<COLORREF>(GetSettingZahl(L"Optionen", L"Albumhintergrundfarbe", 16777215)); }

}  // namespace

void Form2_DiaOrdner::TitelGestalten()
{
    PictureTitel.BorderStyle(kit::vbFixedSingle);
    PictureTitel.Visible(false);
    PictureTitel.Erstellen(*this, 0, 0, 3000, 3000);
    WebFlaeche1.BorderStyle(kit::vbBSNone);
    WebFlaeche1.Erstellen(PictureTitel, 0, 0, 3000, 1500);
    WebBrowser1 = qx::WebansichtErstellen(WebFlaeche1);
    qx::NavigationsschutzSetzen(*WebBrowser1);
    Text4.MultiLine = true;
    Text4.Erstellen(PictureTitel, 0, 0, 3000, 1000);
    Text4.FontSize(12);
    // Green on button 2 means unsaved text. Zeroing the counter on each edit postpones the preview
    // until typing pauses.
    Text4.Change = [this] {
        CommandTitel(2).BackColor(kHellgruen);
        titelSekunden_ = 0;
        TimerNeuName1.Enabled(true);
    };
    Text4.KeyUp = [this](int& taste, int) {
        if (taste != VK_RETURN)
            return;
        // The tag is inserted in blue; without the switch back to black, what is typed next would
        // be blue too.
        Text4.SelColor(RGB(0, 0, 255));
        Text4.SelText(L"<br>");
        Text4.SelColor(RGB(0, 0, 0));
    };
    const std::wstring domain = qx::HerstellerLesen().Domain;
    const std::wstring texte[] = {L"Standardtitel", L"Vorl. / " + domain, L"&OK", L"&Abbrechen", L"?", L"HG-Farbe"};
    for (int i = 0; i <= 5; ++i) {
        CommandTitel(i).Caption(texte[i]);
        CommandTitel(i).Erstellen(PictureTitel, 0, 0, 540, 540);
    }
    CommandTitel(5).ToolTipText(L"Hintergrundfarbe: Farbskala / Farbnamen");
    CommandTitel.MouseUp = [this](int i, int button, int, int, int) { CommandTitel_MouseUp(i, button); };
}

void Form2_DiaOrdner::TitelEditorUmschalten()
{
    if (PictureTitel.Visible()) {
        TitelAbbrechen();
        Check1.BackColor(kit::vbButtonFace);
        return;
    }
    CommandTitel(2).BackColor(kit::vbButtonFace);
    // Kept so that TitelAbbrechen can put back the text the editor was opened with.
    akzeptierterTitel_ = Text4.Text();
    mVorschauAlbumTitel();
    PictureTitel.ZOrder(0);
    PictureTitel.Visible(true);
    Check1.BackColor(kHellgruen);
    Text4.SelStart(static_cast<int>(Text4.Text().size()));
    Text4.SetFocus();
}

void Form2_DiaOrdner::TitelAbbrechen()
{
    if (!PictureTitel.Visible())
        return;
    PictureTitel.Visible(false);
    TimerNeuName1.Enabled(false);
    Text4.Text(akzeptierterTitel_);
    if (WebBrowser1 && DateiVorhanden(WebBrowser1->Tag))
        DeleteFileW(WebBrowser1->Tag.c_str());
}

void Form2_DiaOrdner::mVorschauAlbumTitel()
{
    const COLORREF farbe = Hintergrund();
    CommandTitel(5).BackColor(farbe);
    Label4.BackColor(farbe);
    const std::wstring pfad = qx::MitSchraegstrich(ProgrammTempOrdner(Programm().Produktname)) + L"~VorschauAlbumTitel.html";
    // An empty result is taken as failure: the browser keeps its page, and Tag changes only
    // together with a navigation.
    if (!TextdateiSchreiben(pfad, qx::TitelVorschauseite(Text4.Text(), qx::FarbeAlsHtml(farbe)), true).empty() && WebBrowser1) {
        WebBrowser1->Navigate(pfad);
        WebBrowser1->Tag = pfad;
    }
}

void Form2_DiaOrdner::CommandTitel_MouseUp(int Index, int Button)
{
    const bool links = Button == kit::vbLeftButton;
    switch (Index) {
    case 0:
        Text4.Text(L"");
        Text4.FontSize(12);
        Text4.Text(Text4.Tag);
        mVorschauAlbumTitel();
        break;
    case 1: {
        const std::wstring vorlage = qx::Vorlagentitel(qx::HerstellerLesen());
        // The left button fetches the title last saved with OK, falling back to the template; any
        // other button takes the template itself.
        Text4.Text(links ? GetSetting(L"Optionen", L"letzteAlbumWebTitel", vorlage) : vorlage);
        // Set after the text, since the Change handler zeroes the counter: at 10 the next new
        // second already refreshes the preview.
        titelSekunden_ = 10;
        TimerNeuName1.Enabled(true);
        kit::DoEvents();
        mVorschauAlbumTitel();
        break;
    }
    case 2:
        // The editor stays open; from here on a cancel returns to this title.
        akzeptierterTitel_ = Text4.Text();
        CommandTitel(2).BackColor(kit::vbButtonFace);
        SaveSetting(L"Optionen", L"letzteAlbumWebTitel", Text4.Text());
        mVorschauAlbumTitel();
        break;
    case 3: TitelAbbrechen(); break;
    case 4:
        // The button's colour is the state: vbButtonFace saves the current text and shows the
        // examples, blue brings that text back.
        if (CommandTitel(4).BackColor() == kit::vbButtonFace) {
            beispielVorher_ = Text4.Text();
            CommandTitel(4).BackColor(kBlau);
            Text4.Text(qx::Titelbeispiele());
        } else {
            Text4.Text(beispielVorher_);
            CommandTitel(4).BackColor(kit::vbButtonFace);
        }
        break;
    case 5: {
        const COLORREF jetzt = Hintergrund();
        const std::optional<COLORREF> neu =
            links ? qx::FarbeWaehlen(jetzt, L"Andere Farbe wählen...") : FarbeAuswaehlen(jetzt, false);
        if (!neu)
            break;
        SaveSetting(L"Optionen", L"Albumhintergrundfarbe", std::to_wstring(*neu));
        mVorschauAlbumTitel();
        break;
    }
    default: break;
    }
}

void Form2_DiaOrdner::TimerNeuName1_Timer()
{
    const std::wstring sekunde = FormatDatum(Jetzt(), L"hh:nn:ss");
    if (sekunde == TimerNeuName1.Tag)
        return;
    TimerNeuName1.Tag = sekunde;
    // Counts changes of the clock second, not ticks: after an edit the first new second gives 1
    // and waits, the next gives 2 and refreshes.
    if (++titelSekunden_ <= 1)
        return;
    // With the editor hidden, the countdown just ends without writing a page.
    if (PictureTitel.Visible())
        mVorschauAlbumTitel();
    titelSekunden_ = 0;
    TimerNeuName1.Enabled(false);
}
