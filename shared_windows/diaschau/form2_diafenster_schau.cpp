/*
 * Shows slides and moves through the album list, whose selected row is the one record of the
 * current slide. AktuellesDiaZeigen picks between two paths: effects 0 to 28 write an HTML page
 * that this window's browser opens, and effects above 28 hand the picture to the overlay window.
 * Stepping, the slide clock and the slider select the row first and show it afterwards, because
 * the display methods read the selection. TimerDia1 advances the slides of the first path, while
 * TimerBewegung moves and resizes the browser surface for effect 29.
 */
#include "shared_windows/diaschau/form2_diafenster.h"

#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/leeresfarbbild.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "shared_windows/diaschau/diaseite.h"
#include "shared_windows/diaschau/effekte.h"
#include "shared_windows/diaschau/form2_diafenstertrans.h"
#include "shared_windows/diaschau/ueberblendung.h"

#include <algorithm>

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kGruenListe = 49152;

// Row texts may carry quotation marks, which Windows does not allow in file names.
std::wstring OhneAnfuehrung(std::wstring text)
{
    std::erase(text, L'"');
    return text;
}

// A missing file, a folder or a file of no bytes.
bool LeerOderFehlt(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (pfad.empty() || !GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten))
        return true;
    // Both halves of the size are checked, since a file of exactly 4 GiB has a low half of 0.
    return (daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (daten.nFileSizeHigh == 0 && daten.nFileSizeLow == 0);
}

}  // namespace

// Rows count from 1, so 0 can stand for no list or no selection.
int Form2_DiaFenster::ZeilenIndex() const
{
    if (!AlbumListe)
        return 0;
    const kit::ListItem zeile = AlbumListe->SelectedItem();
    return zeile ? zeile.Index() : 0;
}

int Form2_DiaFenster::ZeilenAnzahl() const { return AlbumListe ? AlbumListe->ListItems.Count() : 0; }

std::wstring Form2_DiaFenster::ZeilenText(int index) const
{
    if (!AlbumListe)
        return L"";
    const kit::ListItem zeile = AlbumListe->ListItems(index);
    return zeile ? zeile.Text() : L"";
}

void Form2_DiaFenster::ZeileWaehlen(int index)
{
    if (!AlbumListe)
        return;
    // If the list has no such row, the selection stays where it was. TimerDia1_Timer counts on
    // this when it steps past the last row.
    if (const kit::ListItem zeile = AlbumListe->ListItems(index)) {
        AlbumListe->SelectedItem(zeile);
        zeile.EnsureVisible();
    }
}

std::wstring Form2_DiaFenster::mVorschaufensterWeb(std::wstring OrdnerDatei, int BrowserA1_BrowserB2)
{
    if (OrdnerDatei.empty())
        OrdnerDatei = AlbumOrdner + OhneAnfuehrung(ZeilenText(ZeilenIndex()));
    // The page gets a white picture in place of a file that is missing or empty, so a bad row does
    // not stop the show.
    if (LeerOderFehlt(OrdnerDatei))
        OrdnerDatei = qx::LeeresFarbbild(RGB(255, 255, 255));
    const int effekt = Übergangseffekt;
    // The height is converted because the layout works in twips and the page in pixels. Page text
    // depends on the bar and the height, so it has to be made again when the bar is switched.
    const std::wstring text = qx::DiaSeiteText(OrdnerDatei, effekt, PictureMenu.Visible(),
                                               kit::TwipsZuPixelY(PictureWeb1.Height()));
    // Numbers outside the three pages are pulled to the nearest one, for example 5 to 2.
    const int nummer = std::clamp(BrowserA1_BrowserB2, 0, 2);
    const std::wstring seite = ProgrammTempOrdner(Programm().Produktname) + qx::kDiaSeiten[nummer];
    TextdateiSchreiben(seite, text, true);

    PictureWeb1.ZOrder(0);
    PictureWeb1.Visible(true);
    CommandWeb1(6).Caption(L"Effekt " + std::to_wstring(effekt));
    KnopfFarbe(6, CommandWeb1(6).BackColor());
    WebFlaeche.Visible(effekt != 32);
    // Effect 28 ends a zoom that is still running and puts the surface back to its normal place;
    // effect 29 starts the movement if it stands still.
    if (effekt == 28) {
        TimerBewegung.Enabled(false);
        Form_Resize();
    } else if (effekt == 29 && !TimerBewegung.Enabled()) {
        TimerBewegung.Enabled(true);
    }
    // Pages 1 and 2 are just written here, and the caller uses the returned path. Page 0 must be
    // on disk before the browser is sent to it.
    if (nummer == 0) {
        WebBrowser2->Navigate(seite);
        WebBrowser2->Tag = seite;
    }
    DiaDatei_Position();
    return seite;
}

void Form2_DiaFenster::DiaDatei_Position()
{
    const int anzahl = ZeilenAnzahl(), index = ZeilenIndex();
    // With a bar of 18000, a slider of 1000 and 10 rows a step is 1700: row 3 puts the slider at
    // 5100 and row 10 at 17000, flush with the right end. An empty list gives step 0 instead of a
    // division by zero.
    schieberSchritt_ = anzahl > 0 ? double(PictureMenu.Width() - Labelschieber.Width()) / anzahl : 0;
    const int links = std::max(0, int(index * schieberSchritt_));
    // During a drag the slider belongs to the mouse; the line and the texts are still updated.
    if (!ziehen_)
        Labelschieber.Move(links, 0);
    FrameLinie.Move(Labelschieber.Left() + Labelschieber.Width() / 2 - 25, 0, 50, PictureMenu.Height() / 2);
    LabelPosInfo.Caption(std::to_wstring(index) + L" von " + std::to_wstring(anzahl) + L"  "
                         + ZeilenText(index));
    Labelschieber.Caption(anzahl <= 99 ? std::to_wstring(index) : L"");
}

void Form2_DiaFenster::DiaschauStoppen()
{
    TimerBewegung.Enabled(false);
    TimerDia1.Enabled(false);
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    trans.UeberblendenStoppen();
    trans.Unload();
    // Puts the browser surface back after a zoom that was stopped halfway.
    Form_Resize();
    if (Loaded() && Visible())
        SetFocus();
}

void Form2_DiaFenster::DiaschauBeenden()
{
    DiaschauStoppen();
    Unload();
}

void Form2_DiaFenster::AktuellesDiaZeigen()
{
    if (qx::UeberblendEffekt(Übergangseffekt))
        UeberblendenLaden(0);
    else
        mVorschaufensterWeb(AlbumOrdner + OhneAnfuehrung(ZeilenText(ZeilenIndex())), 0);
    ZoomStarten();
}

// Does nothing while the movement runs, so callers may call it at each step without a jump.
// Form_Resize comes before the timer because it records the rectangle the movement is measured
// from.
void Form2_DiaFenster::ZoomStarten()
{
    if (Übergangseffekt != 29 || TimerBewegung.Enabled())
        return;
    Form_Resize();
    kit::Fenster<Form2_DiaFensterTrans>().Form_ResizeTrans();
    zoomRichtung_[0] = zoomRichtung_[1] = zoomRichtung_[2] = zoomRichtung_[3] = 1;
    TimerBewegung.Enabled(true);
}

// The parameter goes on to the overlay: -1 is the previous slide, 0 the current one, 1 the next.
// TimerDia1 is stopped because fading shows run on the overlay's own clock.
void Form2_DiaFenster::UeberblendenLaden(int PlusMinus)
{
    CommandWeb1(6).Caption(L"Effekt " + std::to_wstring(Übergangseffekt));
    KnopfFarbe(6, CommandWeb1(6).BackColor());
    Tag = std::to_wstring(ZeilenIndex());
    TimerDia1.Enabled(false);
    ZoomStarten();
    auto& trans = kit::Fenster<Form2_DiaFensterTrans>();
    if (!trans.Loaded() || !trans.Visible()) {
        trans.Einblenden();
        trans.Visible(false);
    }
    trans.Bildladen(PlusMinus);
}

void Form2_DiaFenster::DiaBlaettern(const std::wstring& richtung)
{
    ZoomStarten();
    const int anzahl = ZeilenAnzahl();
    int index = ZeilenIndex();
    // The ends hold: with 10 rows "+" on row 10 stays at 10, and "-" on row 1 stays at 1. Any text
    // other than "+" steps back.
    index = richtung == L"+" ? std::min(index + 1, anzahl) : std::max(index - 1, 1);
    ZeileWaehlen(index);
    KnopfFarbe(0, index == 1 ? kRot : GetSysColor(COLOR_BTNFACE));
    KnopfFarbe(7, index == anzahl ? kRot : GetSysColor(COLOR_BTNFACE));
    mVorschaufensterWeb(AlbumOrdner + OhneAnfuehrung(ZeilenText(index)), 0);
}

// The slide clock of effects 0 to 28: once per clock second; a slide of n seconds stays
// for n + 1 second changes, and the show ends on the last row.
void Form2_DiaFenster::TimerDia1_Timer()
{
    const std::wstring jetzt = FormatDatum(Uhr(), L"hh:mm:ss");
    // An open effect list or a minimised window halts the count, and the slide goes on from the
    // same second later.
    if (jetzt == TimerDia1.Tag || ComboListView1.Visible() || WindowState() == kit::vbMinimized)
        return;
    TimerDia1.Tag = jetzt;
    TippVerbergen();
    ++DiaSekunden;
    const int dauer = int(Val(PictureMenuText.Text()));
    auto zeigen = [&] {
        CommandWeb1(5).Caption(std::to_wstring(DiaSekunden) + L" / " + std::to_wstring(dauer) + L" Sek.");
        KnopfFarbe(5, CommandWeb1(5).BackColor());
    };
    // With a duration of 4 the counter shows 1 to 4; the fifth second makes it 5, which selects
    // the next row and sets it to 0.
    if (DiaSekunden <= dauer) {
        zeigen();
        return;
    }
    const int anzahl = ZeilenAnzahl(), index = ZeilenIndex() + 1;
    ZeileWaehlen(index);
    KnopfFarbe(0, index == 1 ? kRot : GetSysColor(COLOR_BTNFACE));
    KnopfFarbe(7, index > anzahl ? kRot : GetSysColor(COLOR_BTNFACE));
    DiaSekunden = 0;
    if (index > anzahl) {
        TimerDia1.Enabled(false);
        return;
    }
    PictureWeb1.ZOrder(0);
    // The clock is off while the page is written and opened, so no tick can step on in the middle
    // of it.
    TimerDia1.Enabled(false);
    mVorschaufensterWeb(AlbumOrdner + OhneAnfuehrung(ZeilenText(index)), 0);
    TimerDia1.Enabled(true);
    // The display is skipped while keyboard or mouse input is waiting, so that input is handled
    // sooner.
    if (!GetInputState())
        zeigen();
}

// Effect 29: the browser drifts up and left inside its box while it grows, and returns.
void Form2_DiaFenster::TimerBewegung_Timer()
{
    constexpr int kSchritt = 5, kWeite = 1000;
    int l = WebFlaeche.Left(), t = WebFlaeche.Top(), b = WebFlaeche.Width(), h = WebFlaeche.Height();
    const int sl = zoomStart_.left, st = zoomStart_.top, sb = zoomStart_.right, sh = zoomStart_.bottom;
    // A direction turns once the value has passed its limit, so each value overshoots by one step
    // of 5. The left edge needs about 200 steps for its 1000 twips and the width about 400 for its
    // 2000; the position thus goes out and back while the surface grows once.
    auto wenden = [](int& richtung, int wert, int unten, int oben) {
        if (richtung < 0 && wert < unten)
            richtung = 1;
        else if (richtung > 0 && wert > oben)
            richtung = -1;
    };
    wenden(zoomRichtung_[0], l, sl - kWeite, sl);
    wenden(zoomRichtung_[1], t, st - kWeite, st);
    wenden(zoomRichtung_[2], b, sb, sb + 2 * kWeite);
    wenden(zoomRichtung_[3], h, sh, sh + 2 * kWeite);
    l += zoomRichtung_[0] * kSchritt;
    t += zoomRichtung_[1] * kSchritt;
    b += zoomRichtung_[2] * kSchritt;
    h += zoomRichtung_[3] * kSchritt;
    // Back at the start all four values are set exactly, so overshoots do not add up over the
    // rounds.
    if (l <= sl && b <= sb) {
        l = sl;
        t = st;
        b = sb;
        h = sh;
    }
    WebFlaeche.Move(l, t, b, h);
    // The view is drawn again every 20 steps (100 twips), not at each: a drawing decodes
    // the picture at the new size.
    if (++zoomTakt_ % 20 == 0)
        WebBrowser2->Anordnen();
}

void Form2_DiaFenster::EffektlisteFuellen()
{
    ComboListView1.Visible(false);
    ComboListView1.ColumnHeaders.Clear();
    ComboListView1.ListItems.Clear();
    ComboListView1.Sorted(false);
    ComboListView1.ColumnHeaders.Add(L"", L"Nr.", 1200);
    ComboListView1.ColumnHeaders.Add(L"", L"Bildübergänge", std::max(1000, ComboListView1.Width() - 800));
    for (int i = 0; i < qx::kEffekte; ++i) {
        kit::ListItem zeile = ComboListView1.ListItems.Add(L"", qx::EffektNummer(i));
        zeile.SubItems(1, qx::Bildübergang(i));
        zeile.ForeColor(i == Übergangseffekt ? kGruenListe : RGB(0, 0, 0));
        zeile.Bold(qx::EffektFett(i));
    }
    // The empty number marks the cancel row; ComboListView1_MouseUp changes nothing when it finds
    // one.
    ComboListView1.ListItems.Add(L"", L"").SubItems(1, L"[Abbrechen]");
    ComboListView1.ZOrder(0);
}

void Form2_DiaFenster::ComboListView1_MouseUp()
{
    ComboListView1.Visible(false);
    KnopfFarbe(6, GetSysColor(COLOR_BTNFACE));
    const kit::ListItem zeile = ComboListView1.SelectedItem();
    if (!zeile || zeile.Text().empty())
        return;
    // The effect is read from the number in the first column, not from the row's position.
    Übergangseffekt = int(Val(zeile.Text()));
    CommandWeb1(6).Caption(L"Effekt " + std::to_wstring(Übergangseffekt));
    KnopfFarbe(6, GetSysColor(COLOR_BTNFACE));
    SaveSetting(L"Optionen", L"DiaFensterDauerSekunden", PictureMenuText.Text());
    SaveSetting(L"Optionen", L"DiaFensterÜbergangseffekt", std::to_wstring(Übergangseffekt));
    // A movement still running would make ZoomStarten return at once, so it is stopped and the
    // surface reset before the slide is shown.
    if (Übergangseffekt == 29) {
        TimerBewegung.Enabled(false);
        Form_Resize();
    }
    AktuellesDiaZeigen();
}

void Form2_DiaFenster::Schieber_MouseDown(int x)
{
    greifX_ = x;
    ziehen_ = true;
    FrameLinie.Visible(true);
    Labelschieber.BorderStyle = 1;
    FrameLinie.Tag = L"0";
}

void Form2_DiaFenster::Schieber_MouseMove(int x)
{
    if (!ziehen_)
        return;
    const int halb = Labelschieber.Width() / 2;
    // The x value is relative to the slider, so the difference to the grab point is the distance
    // to move. Half the slider may hang over at either end: with a width of 1000 on 18000 the
    // range is -500 to 17500.
    const int links = std::clamp(Labelschieber.Left() + x - greifX_, -halb, ImageMenu.Width() - halb);
    Labelschieber.Move(links, 0);
    FrameLinie.Move(links + halb - 25, 0, 50, ImageMenu.Height());
    FrameLinie.ZOrder(0);
}

void Form2_DiaFenster::Schieber_MouseUp()
{
    if (!ziehen_)
        return;
    ziehen_ = false;
    Labelschieber.BorderStyle = 0;
    const int rand = PictureMenu.Width() - Labelschieber.Width();
    // The row is worked out from the place where the slider was dropped, before the next line
    // pulls it back inside the bar.
    const int zeile = qx::SchieberZeile(Labelschieber.Left(), PictureMenu.Width(), Labelschieber.Width(), ZeilenAnzahl());
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
    Labelschieber.Move(std::clamp(Labelschieber.Left(), 1, std::max(1, rand)), 0);
    if (zeile >= 1)
        ZeileWaehlen(zeile);
    DiaDatei_Position();
    AktuellesDiaZeigen();
    Labelschieber.Tag.clear();
}
