/*
 * Lays a popup window over the picture area of the slide-show window and changes slides by fading
 * it. Bildladen picks the row, prepares the slide in the hidden overlay and starts Timer1. Each
 * Timer1 tick advances Blende, moves the panel and sets the window's alpha; at the peak the slide
 * goes to the window below, and the falling alpha then uncovers it there. Timer2 counts the
 * seconds and calls Bildladen when the slide's time is up. Pending keyboard or mouse input halts
 * the fade, and UeberblendenStoppen turns both timers off.
 */
#include "shared_windows/diaschau/form2_diafenstertrans.h"

#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "common/util/bilddatei.h"
#include "common/util/bildeingepasst.h"
#include "common/util/fenstereffekte.h"
#include "shared_windows/diaschau/form2_diafenster.h"
#include "shared_windows/webansicht/navigationsschutz.h"

#include <random>

namespace {

constexpr COLORREF kFastSchwarz = RGB(0, 0, 10);
constexpr COLORREF kWeiss = RGB(255, 255, 255);

Form2_DiaFenster& Dia() { return kit::Fenster<Form2_DiaFenster>(); }

}  // namespace

Form2_DiaFensterTrans::Form2_DiaFensterTrans()
    : Uhr(Jetzt),
      Zufall([](int n) {
          static std::mt19937 zufall{std::random_device{}()};
          return n > 0 ? int(zufall() % unsigned(n)) : 0;
      }),
      EingabeWartet([] { return GetInputState() != 0; })
{
    KeyPreview = true;
    Timer1.Interval(1);
    Timer1.Enabled(false);
    Timer2.Interval(60);
    Timer2.Enabled(false);
}

void Form2_DiaFensterTrans::Form_Load()
{
    BackColor(kWeiss);
    Image1.Stretch(true);
    Image1.ToolTipText(L"Stopp");
    Image1.Erstellen(*this, 0, 0, 6000, 4000);
    WebFlaeche.BorderStyle(kit::vbBSNone);
    WebFlaeche.BackColor(RGB(0, 0, 0x30));
    WebFlaeche.Visible(false);
    WebFlaeche.Erstellen(*this, 0, 0, 6000, 4000);
    WebBrowser2 = qx::WebansichtErstellen(WebFlaeche);
    qx::NavigationsschutzSetzen(*WebBrowser2);
    PictureWischer.BorderStyle(kit::vbBSNone);
    PictureWischer.BackColor(kWeiss);
    PictureWischer.Erstellen(*this, 0, 0, 6000, 4000);
    ImageWischer.Stretch(true);
    ImageWischer.Erstellen(PictureWischer, 0, 0, 6000, 4000);
    Label1.Caption(L" 1 ");
    Label1.Visible(false);
    Label1.Erstellen(*this, 0, 0, 600, 300);

    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    // Toggles only Timer1: the fade freezes at its present alpha while Timer2 goes on counting.
    auto pause = [this](int, int, int, int) { Timer1.Enabled(!Timer1.Enabled()); };
    PictureWischer.MouseUp = pause;
    ImageWischer.MouseUp = pause;
    Image1.MouseUp = [this](int, int, int, int) {
        UeberblendenStoppen();
        Form2_DiaFenster& dia = Dia();
        // Decoded again at the size of the lower window's own image; when decoding fails, that
        // window keeps the picture it has.
        if (const auto bild = qx::BilddateiEingepasst(Pfad, kit::TwipsZuPixelX(dia.Image1.Width()),
                                                      kit::TwipsZuPixelY(dia.Image1.Height())))
            dia.Image1.Picture(kit::Bild::Uebernehmen(qx::BildpunkteBitmap(*bild)));
        dia.SchalterAusEinblenden(L"1");
        Unload();
    };
    WebBrowser2->Navigate(L"about:blank");
}

void Form2_DiaFensterTrans::Form_KeyUp(int&, int)
{
    UeberblendenStoppen();
    Unload();
}

void Form2_DiaFensterTrans::UeberblendenStoppen()
{
    Timer1.Enabled(false);
    Timer2.Enabled(false);
}

void Form2_DiaFensterTrans::Einblenden()
{
    Form2_DiaFenster& dia = Dia();
    if (!Loaded())
        Load();
    // An owned window stays above its owner, which keeps the overlay over the slide window without
    // making it topmost.
    if (GetWindow(hWnd(), GW_OWNER) != dia.hWnd())
        SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(dia.hWnd()));
    ShowWindow(hWnd(), SW_SHOWNOACTIVATE);
}

bool Form2_DiaFensterTrans::Bildmodus() const { return Dia().Übergangseffekt == 32; }

void Form2_DiaFensterTrans::Bildladen(int PlusMinus)
{
    Form2_DiaFenster& dia = Dia();
    if (!Loaded())
        Load();
    // The running fade is stopped before its state changes; the last line starts it afresh.
    Timer1.Enabled(false);
    Zeile = dia.ZeilenIndex();
    Visible(false);
    leiste_ = dia.PictureMenu.Visible() ? dia.PictureMenu.Height() : 0;
    const int effekt = dia.Übergangseffekt;
    // Effects 29, 30 and 33 keep the panel at full size; the others draw a mode from 0 to 4.
    Wischmodus = effekt == 29 || effekt == 30 || effekt == 33 ? 0 : Zufall(5);

    const bool bildmodus = Bildmodus();
    dia.PictureWeb1.Visible(!bildmodus);
    WebFlaeche.Visible(!bildmodus);
    dia.Image1.Visible(bildmodus);
    Image1.Visible(bildmodus);
    Label1.Visible(false);
    dia.Label1.Visible(bildmodus);
    ImageWischer.Visible(bildmodus);

    // Modes 3 and 4 set no colour here, so their panel keeps the one it already has.
    if (Wischmodus == 1 || Wischmodus == 2) {
        PictureWischer.BackColor(RGB(Zufall(256), Zufall(256), Zufall(256)));
        if (Zufall(2) == 0)
            ImageWischer.Visible(false);
    } else if (Wischmodus == 0) {
        PictureWischer.BackColor(effekt == 33 || Zufall(2) == 0 ? kFastSchwarz : kWeiss);
    }
    // Resizing puts the panel back to full size, so modes 3 and 4 can set their starting size of 1
    // only after it. The picture is also decoded at the size set here.
    Form_ResizeTrans();
    if (Wischmodus == 3)
        PictureWischer.Width(1);
    else if (Wischmodus == 4)
        PictureWischer.Height(1);

    const int anzahl = dia.ZeilenAnzahl();
    // With 10 rows, 10 + 1 wraps to 1 and 1 - 1 to 10. The fade looks at PlusMinus, not at the
    // row, so a wrap keeps its direction.
    Zeile += PlusMinus;
    Blende.Starten(PlusMinus);
    if (Zeile > anzahl)
        Zeile = 1;
    if (Zeile < 1)
        Zeile = anzahl;
    dia.ZeileWaehlen(Zeile);
    dia.Tag = std::to_wstring(Zeile);
    if (dia.Label1.Tag.empty())
        dia.Label1.Caption(L" " + std::to_wstring(Zeile) + L" ");
    else
        dia.Label1.Tag = L" " + std::to_wstring(Zeile) + L" ";
    const std::wstring text = dia.ZeilenText(Zeile);
    Pfad = dia.AlbumOrdner + text;

    if (!bildmodus) {
        WebBrowser2->Navigate(dia.mVorschaufensterWeb(Pfad, 2));
    } else {
        dia.PictureWeb1.Visible(false);
        // Emptied first, so that a file that cannot be decoded does not leave the previous slide
        // in view.
        Image1.Picture(kit::Bild());
        // One decode at the size shown serves the overlay, its panel and the hand-over.
        const auto bild =
            qx::BilddateiEingepasst(Pfad, kit::TwipsZuPixelX(Image1.Width()), kit::TwipsZuPixelY(Image1.Height()));
        if (bild) {
            const kit::Bild geladen = kit::Bild::Uebernehmen(qx::BildpunkteBitmap(*bild));
            Image1.Picture(geladen);
            if (ImageWischer.Visible())
                ImageWischer.Picture(geladen);
        } else {
            dia.Label1.Caption(std::to_wstring(Zeile) + L". " + text
                               + L"\r\nEffekt oder Filter ändern für Bildformate: *.jpg;*.bmp");
        }
    }
    dia.Caption(std::to_wstring(Zeile) + L". " + Pfad);
    if (dia.PictureMenu.Visible())
        dia.DiaDatei_Position();
    Timer1.Enabled(true);
}

void Form2_DiaFensterTrans::Timer1_Timer()
{
    if (EingabeWartet()) {
        Timer1.Enabled(false);
        return;
    }
    Form2_DiaFenster& dia = Dia();
    // Follows the slide window when it was moved or resized since the last layout; versatz_ is the
    // border on either side.
    if (Left() - versatz_ != dia.Left() || 2 * versatz_ + Width() != dia.Width())
        Form_ResizeTrans();
    // Read before Weiter, which turns the direction at the hand-over. A fade started at 254 hands
    // over on its first tick and would otherwise never be shown.
    const bool steigend = Blende.Steigend();
    const qx::Ueberblendung::Schritt schritt = Blende.Weiter();
    if (steigend && !Visible())
        Einblenden();
    const SIZE panel = qx::WischerSchritt(Wischmodus, {PictureWischer.Width(), PictureWischer.Height()},
                                          {ScaleWidth(), ScaleHeight()});
    PictureWischer.Move(PictureWischer.Left(), PictureWischer.Top(), panel.cx, panel.cy);
    if (schritt == qx::Ueberblendung::Schritt::Uebergabe) {
        if (Bildmodus()) {
            dia.Image1.Picture(Image1.Picture());
            dia.PictureWeb1.Visible(false);
        } else {
            dia.WebBrowser2->Navigate(dia.mVorschaufensterWeb(Pfad, 1));
        }
    }
    // Alpha is below 0 here (4 - 5 = -1), so the tick must end before it is applied to the window.
    if (schritt == qx::Ueberblendung::Schritt::Ende) {
        Timer1.Enabled(false);
        Visible(false);
        return;
    }
    SetWindowPos(hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    qx::FensterDurchsichtig(hWnd(), Blende.Alpha());
    if (AlphaGesetzt)
        AlphaGesetzt(Blende.Alpha());
}

// The show clock of the fading effects: once per clock second.
void Form2_DiaFensterTrans::Timer2_Timer()
{
    const std::wstring jetzt = FormatDatum(Uhr(), L"hh:mm:ss");
    if (jetzt == Timer2.Tag)
        return;
    Timer2.Tag = jetzt;
    ++Sekunden;
    Form2_DiaFenster& dia = Dia();
    const int dauer = int(Val(dia.PictureMenuText.Text()));
    dia.CommandWeb1(5).Caption(std::to_wstring(Sekunden) + L"/" + std::to_wstring(dauer) + L" Sek.");
    dia.CommandWeb1(5).Refresh();
    if (Sekunden >= dauer) {
        // Asked before Bildladen, which turns Timer1 on again; the stop itself therefore has to
        // follow that call.
        const bool stopp = EingabeWartet();
        Bildladen(1);
        if (stopp)
            UeberblendenStoppen();
        Sekunden = 0;
    }
}

void Form2_DiaFensterTrans::Form_ResizeTrans()
{
    Form2_DiaFenster& dia = Dia();
    if (!Loaded() || !dia.Loaded())
        return;
    const int breite = dia.Image1.Width(), hoehe = dia.Image1.Height();
    versatz_ = dia.Width() > breite ? (dia.Width() - breite) / 2 : 0;
    // The lower border is taken to be as wide as a side border. With top 0, height 7000, versatz_
    // 120, bar 300 and picture 6000, the overlay starts at 580.
    const int oben = dia.Top() + dia.Height() - (versatz_ + leiste_ + hoehe);
    Move(dia.Left() + versatz_, oben, breite, hoehe);
    Image1.Move(0, 0, ScaleWidth(), ScaleHeight());
    PictureWischer.Move(0, 0, ScaleWidth(), ScaleHeight());
    ImageWischer.Move(0, 0, ScaleWidth(), ScaleHeight());
    // Takes the place and size of the lower window's surface, so that the page does not jump at
    // the hand-over.
    WebFlaeche.Move(dia.WebFlaeche.Left(), dia.WebFlaeche.Top(), dia.WebFlaeche.Width(), dia.WebFlaeche.Height());
    WebBrowser2->Anordnen();
    Label1.Move(0, 0);
}
