/*
 * Drives the main window's numbered designs from the outside: a number goes into the settings, is
 * applied, and the settings, the window's Tag, its colours and its pictures are read back. The
 * stored settings are the state that window, menu, F5 key and splash form share, so several tests
 * change a setting without applying it to see who reads it. The last part works on real pixels: it
 * copies the window from the screen until two shots agree, looks for colours in them and joins
 * four shots into one bitmap.
 */
#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/fenster.h"
#include "common/util/bildschirmfoto.h"
#include "quendrix/frmsplash/frmsplash.h"

#include "common/kit/twips.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A picture file of the test's own: a 4 x 4 bitmap of one colour.
std::wstring Bilddatei(const Testordner& ordner, const wchar_t* name, COLORREF farbe)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixel = nullptr;
    HBITMAP bild = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixel, nullptr, 0);
    // Rows of 32-bit pixels need no padding, so 4 x 4 pixels are 16 DWORDs on end. A DIB pixel is
    // 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so red and blue change places: RGB(0, 128, 255) is
    // 0x00FF8000 and is stored as 0x000080FF.
    for (int i = 0; i < 16; ++i)
        static_cast<DWORD*>(pixel)[i] = (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe);
    const std::wstring pfad = ordner / name;
    EXPECT_TRUE(qx::BitmapSpeichern(bild, pfad));
    DeleteObject(bild);
    return pfad;
}

class Design : public HauptfensterTest {
protected:
    // Stores the number before applying it, so that setting and window agree. Starten has to come
    // first, as form1 is used unchecked.
    void Anwenden(int n)
    {
        SaveSetting(L"Optionen", L"Design", std::to_wstring(n));
        form1->DesignAnwenden(n);
    }
};

}  // namespace

TEST_F(Design, UngueltigeNummerGibtDesignEins)
{
    // Too high, too low and not a number: the start has to repair the stored value as well as show
    // design 1, or the bad value would come back at the next start.
    for (const wchar_t* gespeichert : {L"29", L"0", L"Holz", L""}) {
        SCOPED_TRACE(gespeichert);
        SaveSetting(L"Optionen", L"Design", gespeichert);
        Starten();
        EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"fehlt"), L"1");
        EXPECT_EQ(form1->Tag, L"1");
        EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), L"STANDARD");
        form1->Unload();
    }
}

TEST_F(Design, FarbUndBilddesigns)
{
    Starten();
    Anwenden(2);
    EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), L"GRAU");
    EXPECT_TRUE(form1->Image1().Picture());
    EXPECT_TRUE(form1->Ordner1.Picture());
    EXPECT_TRUE(form1->AusB.Picture());
    const COLORREF vorher = form1->BackColor();

    Anwenden(19);
    // A colour design stores its COLORREF as a decimal number: 16448250 is 0x00FAFAFA, 250 for
    // red, green and blue alike.
    EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), L"16448250");
    EXPECT_FALSE(form1->Image1().Picture());
    EXPECT_EQ(form1->BackColor(), 0x00FAFAFAu);
    EXPECT_EQ(form1->Picture1.BackColor(), 0x00FAFAFAu);
    EXPECT_NE(vorher, 0x00FAFAFAu);

    // A picture design keeps the colour of the colour design before it, and so does design 1.
    Anwenden(5);
    EXPECT_EQ(form1->BackColor(), 0x00FAFAFAu);
    Anwenden(1);
    EXPECT_EQ(form1->Picture1.BackColor(), 0x00FAFAFAu);
    EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), L"STANDARD");
    EXPECT_TRUE(form1->FehlermeldungEN.empty()) << std::string(form1->FehlermeldungEN.begin(), form1->FehlermeldungEN.end());
}

// Every design applies without an error, and a switch back shows the very bitmaps
// loaded before.
TEST_F(Design, AlleDesignsUndKeinBildZweimalGeladen)
{
    Starten();
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE(n);
        Anwenden(n);
        EXPECT_EQ(GetSetting(L"Optionen", L"Design", L""), n == 18 ? L"18" : std::to_wstring(n));
        EXPECT_EQ(form1->Tag, std::to_wstring(n));
        EXPECT_TRUE(form1->Speichern.Picture());
        EXPECT_TRUE(form1->Picture5b.Picture());
    }
    Anwenden(2);
    // Equal handles mean the same GDI bitmap, which equal pixels would not prove. Design 3 comes
    // in between so that the pictures really have to be exchanged and put back.
    const HBITMAP grau = form1->Image1().Picture().Handle();
    const HBITMAP knopf = form1->SpeichernB.Picture().Handle();
    Anwenden(3);
    Anwenden(2);
    EXPECT_EQ(form1->Image1().Picture().Handle(), grau);
    EXPECT_EQ(form1->SpeichernB.Picture().Handle(), knopf);
}

TEST_F(Design, MenueEinmalGebautUndHaken)
{
    Starten();
    form1->DesignAnwenden(3);
    form1->DesignAnwenden(3);
    // The entries run from 0 to 28, and entry 0 is hidden, so an entry's index is its design
    // number. A second build would have changed the count.
    EXPECT_EQ(form1->Menues.mnuDesign.Count(), 29);
    EXPECT_FALSE(form1->Menues.mnuDesign(0).Visible());
    EXPECT_EQ(form1->Menues.mnuDesign(2).Caption(), L"Grau        Rahmen 3D");
    EXPECT_EQ(form1->Menues.mnuDesign(28).Tag, L"FANDERE");
    // Design 3 stays applied while the setting says 7, so a check mark at 7 shows that opening the
    // menu goes by the stored number.
    SaveSetting(L"Optionen", L"Design", L"7");
    form1->Menues.mnuDesignMenue.Click();
    EXPECT_TRUE(form1->Menues.mnuDesign(7).Checked());
    EXPECT_FALSE(form1->Menues.mnuDesign(3).Checked());
}

TEST_F(Design, F5GehtZumNaechstenUndNach28ZuEins)
{
    Starten();
    const struct {
        const wchar_t* vorher;
        const wchar_t* nachher;
    } faelle[] = {{L"1", L"2"}, {L"27", L"28"}, {L"28", L"1"}, {L"Holz", L"1"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorher);
        // The setting alone is changed here, so the key has to count on from it and not from the
        // design on show. Text that is no number leads to 1, not to 2.
        SaveSetting(L"Optionen", L"Design", f.vorher);
        int taste = VK_F5;
        form1->Form_KeyUp(taste, 0);
        EXPECT_EQ(GetSetting(L"Optionen", L"Design", L""), f.nachher);
        EXPECT_EQ(form1->Tag, f.nachher);
    }
}

TEST_F(Design, AndereFarbeAusDemFarbdialog)
{
    Starten();
    const FarbFrage frage{12632256u, L"Ansicht. Andere Farbe wählen..."};
    // The answer must be waiting before the click, which opens the dialog and returns after it.
    // nullopt is a cancelled dialog: the design stays 4. The colour the question expects,
    // 12632256, is 0x00C0C0C0.
    dialoge.Erwarte(frage, std::nullopt);
    SaveSetting(L"Optionen", L"Design", L"4");
    form1->mnuDesign_Click(28);
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L""), L"4");

    dialoge.Erwarte(frage, RGB(10, 20, 30));
    form1->mnuDesign_Click(28);
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L""), L"28");
    EXPECT_EQ(form1->BackColor(), RGB(10, 20, 30));
    EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), std::to_wstring(RGB(10, 20, 30)));
}

// The user's own picture: too large a file is refused; a chosen one is the background and
// stays the design after a restart; a file gone since is reported.
TEST_F(Design, EigenesBildUeberlebtDenNeustart)
{
    Starten();
    // 2000001 bytes / 1024 = 1953.1, which the message shows as 1.953 KB with the German thousands
    // point.
    const std::wstring gross = basis.Datei(L"gross.jpg", std::string(2000001, 'x'));
    dialoge.Erwarte(DateiFrage{false, L"Ein Hintergrundbild auswählen...",
                               L"Hintergrund-Bild (*.bmp;*.jpg)|*.bmp;*.jpg|Alle Dateien (*.*)|*.*|"},
                    DateiAuswahl{gross, 1});
    dialoge.Erwarte(MsgBoxFrage{L"gross.jpg = 1.953 KB\r\n\r\nHinweis: Die Datei ist zu groß.\r\n"
                                L"Tipp: Das Bild vorher in einem Bildbearbeitungsprogramm komprimieren (*.jpg) < 2 MB",
                                false, vbInformation, L"Hintergrund-Bild"},
                    vbOK);
    form1->mnuDesign_Click(18);
    EXPECT_NE(GetSetting(L"Optionen", L"Design", L""), L"18");

    const std::wstring bild = Bilddatei(basis, L"eigen.bmp", RGB(0, 128, 255));
    dialoge.Erwarte(DateiFrage{false}, DateiAuswahl{bild, 1});
    form1->mnuDesign_Click(18);
    EXPECT_EQ(GetSetting(L"Optionen", L"FHINTERGRUNDBILD", L""), bild);
    EXPECT_EQ(GetSetting(L"Optionen", L"Hintergrund", L""), L"FHINTERGRUNDBILD");
    EXPECT_EQ(form1->Image1().Picture().Groesse().cx, 4);

    // Window and kit state are dropped before the new start, so that the picture has to come back
    // by way of the settings and the file.
    form1->Unload();
    kit::FensterVerwerfen();
    Starten();
    EXPECT_EQ(GetSetting(L"Optionen", L"Design", L""), L"18");
    EXPECT_EQ(form1->Tag, L"18");
    EXPECT_EQ(form1->Image1().Picture().Groesse().cx, 4);

    DeleteFileW(bild.c_str());
    // Earlier messages are cleared so that the text found below can come from this call alone. The
    // file is gone by now, and no picture loaded before may stand in for it.
    form1->FehlermeldungEN.clear();
    form1->DesignAnwenden(18);
    EXPECT_FALSE(form1->Image1().Picture());
    EXPECT_NE(form1->FehlermeldungEN.find(L"Designauswahl Anderes Hintergrund-Bild... = Hintergrund-Bild nicht gefunden. "
                                          L"Verschoben, gelöscht, umbenannt?"),
              std::wstring::npos);
}

TEST_F(Design, SplashZeigtDenHintergrund)
{
    const struct {
        const wchar_t* hintergrund;
        bool bild;
        const wchar_t* designDanach;
    } faelle[] = {
        {L"16777215", false, L"5"},
        {L"GRAU", true, L"5"},
        {L"STANDARD", false, L"5"},
        {L"FHINTERGRUNDBILD", false, L"5"},
        {L"GIBTSNICHT", false, L""},
        {L"", false, L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hintergrund);
        SaveSetting(L"Optionen", L"Hintergrund", f.hintergrund);
        SaveSetting(L"Optionen", L"Design", L"5");
        auto& splash = kit::Fenster<quendrix::frmSplash>();
        splash.Load();
        EXPECT_EQ(static_cast<bool>(splash.Image1.Picture()), f.bild);
        EXPECT_EQ(GetSetting(L"Optionen", L"Design", L"fehlt"), f.designDanach);
        EXPECT_EQ(splash.Produkt.Caption(), Programm().Produktname);
        EXPECT_EQ(splash.Hersteller.Caption(), Programm().Firmenname);
        EXPECT_EQ(splash.Label1.Caption(), L"...wird geladen...");
        EXPECT_EQ(splash.DatumB.Caption(), splash.Datum.Caption());
        // The conversion to wstring makes this compare characters; two wchar_t pointers would
        // compare addresses.
        if (std::wstring(f.hintergrund) == L"16777215") {
            EXPECT_EQ(splash.BackColor(), 16777215u);
        }
        splash.Unload();
    }
}

namespace {

// The window's pixels as the screen shows them (BGRA, top row first).
struct Bildschirmbild {
    int Breite = 0, Hoehe = 0;
    // Holds Breite * Hoehe entries row by row, so pixel (x, y) is at y * Breite + x. Farbe does
    // not check the range: x and y must lie inside the picture.
    std::vector<DWORD> Pixel;
    bool operator==(const Bildschirmbild&) const = default;
    COLORREF Farbe(int x, int y) const
    {
        const DWORD p = Pixel[static_cast<size_t>(y * Breite + x)];
        return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
    }
};

// Copies from the screen and not from the window's own DC, so whatever covers the window is in the
// shot too.
Bildschirmbild Aufnehmen(HWND fenster)
{
    RECT r;
    GetWindowRect(fenster, &r);
    Bildschirmbild bild;
    bild.Breite = r.right - r.left;
    bild.Hoehe = r.bottom - r.top;
    bild.Pixel.resize(static_cast<size_t>(bild.Breite * bild.Hoehe));
    HDC schirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schirm);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bild.Breite;
    // A negative height makes the DIB top-down, so that its first row is the top row of the
    // window.
    info.bmiHeader.biHeight = -bild.Hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixel = nullptr;
    HBITMAP dib = CreateDIBSection(schirm, &info, DIB_RGB_COLORS, &pixel, nullptr, 0);
    HGDIOBJ alt = SelectObject(dc, dib);
    BitBlt(dc, 0, 0, bild.Breite, bild.Hoehe, schirm, r.left, r.top, SRCCOPY);
    // GDI may still hold the BitBlt in its batch; without the flush the pixels read next could be
    // old ones.
    GdiFlush();
    std::copy_n(static_cast<DWORD*>(pixel), bild.Pixel.size(), bild.Pixel.begin());
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    // The pixel memory goes with the DIB, hence the copy before this.
    SelectObject(dc, alt);
    DeleteObject(dib);
    DeleteDC(dc);
    ReleaseDC(nullptr, schirm);
    return bild;
}

// The limit counts for each channel and is inclusive: with RGB(198, 200, 205) and 24, red may be
// 174 to 222, green 176 to 224 and blue 181 to 229.
bool Nah(COLORREF a, COLORREF b, int abstand)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= abstand && std::abs(GetGValue(a) - GetGValue(b)) <= abstand &&
           std::abs(GetBValue(a) - GetBValue(b)) <= abstand;
}

class DesignExklusiv : public Design {
protected:
    // The window once two shots in a row agree (the repaint has reached the screen).
    Bildschirmbild Ruhig()
    {
        // The first shot meets an empty picture and cannot equal it, so at least two rounds are
        // needed. After a timeout the test has failed, but the last shot is still returned.
        Bildschirmbild letztes, jetzt;
        EXPECT_TRUE(WartenBis(
            [&] {
                RedrawWindow(form1->hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                jetzt = Aufnehmen(form1->hWnd());
                const bool gleich = jetzt == letztes;
                letztes = jetzt;
                return gleich;
            },
            "a still picture of the window"));
        return jetzt;
    }
};

}  // namespace

// Designs 1, 2, 10 and 20 side by side in build/designs.bmp for a person to look at: the
// backgrounds and button pairs show, no pixel of the pictures' key colour does.
TEST_F(DesignExklusiv, VierDesignsNebeneinander)
{
    Starten();
    form1->Move(0, 0, 9600, 7200);
    // Windows of tests running beside this one must not cover it.
    SetWindowPos(form1->hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(form1->hWnd());
    std::vector<Bildschirmbild> bilder;
    for (int n : {1, 2, 10, 20}) {
        SCOPED_TRACE(n);
        Anwenden(n);
        bilder.push_back(Ruhig());
        // The point's colour once the screen shows the design.
        auto inhaltsfarbe = [&](const Bildschirmbild& b) {
            // The point lies 60 twips inside Picture1. It goes from client to screen coordinates
            // and then relative to the window's corner, frame included, because that is where a
            // shot begins.
            POINT innen{kit::TwipsZuPixelX(form1->Picture1.Left() + 60), kit::TwipsZuPixelY(form1->Picture1.Top() + 60)};
            ClientToScreen(form1->hWnd(), &innen);
            RECT r;
            GetWindowRect(form1->hWnd(), &r);
            return b.Farbe(innen.x - r.left, innen.y - r.top);
        };
        // Two equal shots may both show the state before the design, so these two also wait for
        // their background. Design 2 is allowed a tolerance; design 20 must be exactly 0x00C0C0FF,
        // which is RGB(255, 192, 192).
        if (n == 2 || n == 20) {
            EXPECT_TRUE(WartenBis(
                [&] {
                    bilder.back() = Aufnehmen(form1->hWnd());
                    const COLORREF f = inhaltsfarbe(bilder.back());
                    return n == 2 ? Nah(f, RGB(198, 200, 205), 24) : f == 0x00C0C0FFu;
                },
                "the design's background on the screen"));
        }
        const Bildschirmbild& b = bilder.back();
        // The top byte of a screen pixel may be 0 or 255, so magenta is counted in both forms.
        EXPECT_EQ(std::count(b.Pixel.begin(), b.Pixel.end(), 0x00FF00FFu) +
                      std::count(b.Pixel.begin(), b.Pixel.end(), 0xFFFF00FFu),
                  0);
    }
    const int breite = bilder[0].Breite, hoehe = bilder[0].Hoehe;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 4 * breite;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixel = nullptr;
    HBITMAP alle = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixel, nullptr, 0);
    // Each target row holds four window rows: with a width of 640, row 2 of the third picture
    // starts at 2 * 2560 + 2 * 640 = 6400.
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < hoehe; ++y)
            std::copy_n(&bilder[static_cast<size_t>(i)].Pixel[static_cast<size_t>(y * breite)], breite,
                        static_cast<DWORD*>(pixel) + static_cast<size_t>(y * 4 * breite + i * breite));
    const char* build = std::getenv("QX_BUILD_DIR");
    std::wstring ziel = L"designs.bmp";
    if (build)
        ziel = L"\\\\?\\unix" + std::wstring(build, build + std::strlen(build)) + L"/designs.bmp";
    // Windows does not turn slashes into backslashes in a path that begins with \\?\, so it is
    // done here.
    for (auto& z : ziel)
        if (z == L'/')
            z = L'\\';
    DeleteFileW(ziel.c_str());
    EXPECT_TRUE(qx::BitmapSpeichern(alle, ziel));
    DeleteObject(alle);
}
