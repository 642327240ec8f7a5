/*
 * Checks how the main window looks: which picture stands for an address, whether neighbouring
 * controls keep apart, whether the key colour stays out of drawn pictures, and what captions and
 * tool tips say. Positions are compared as pixel rectangles inside the container, after the
 * start-up and both layout passes have finished. Pictures are compared pixel by pixel: the
 * expected one is drawn into a memory bitmap on the same background colour and set against what
 * the control's device context holds. The address rules are tested alone first, with made-up
 * paths.
 */
#include "common/kit/farbe.h"
#include "common/kit/form.h"
#include "common/runtime/ressourcen.h"
#include "quendrix/adresse/adressbild.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Whether the address is a file or a folder comes in as two flags, so the paths need not exist. A
// folder gets one picture if it is the list's folder and another if not; with neither flag the
// question mark is chosen.
TEST(Adressbild, KindOfTheAddress)
{
    struct Fall {
        const wchar_t* adresse;
        bool istDatei;
        bool istOrdner;
        const wchar_t* bild;
    };
    // The rows compare against this folder regardless of case and of a closing backslash.
    // "C:\Daten2" begins with the same characters but counts as another folder.
    const wchar_t* liste = L"C:\\Daten";
    const Fall faelle[] = {
        {L"C:\\Daten\\brief.txt", true, false, L"ICONDATEI"},
        {L"C:\\Daten", false, true, L"ICONORDNER_"},
        {L"c:\\daten\\", false, true, L"ICONORDNER_"},
        {L"C:\\Daten\\Unter", false, true, L"ICONORDNER-"},
        {L"C:\\Daten2", false, true, L"ICONORDNER-"},
        {L"C:\\", false, true, L"ICONORDNER-"},
        {L"C:\\Daten\\fehlt", false, false, L"ICONFRAGE"},
        {L"", false, false, L"ICONFRAGE"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(qx::Adressbild(fall.adresse, liste, fall.istDatei, fall.istOrdner), fall.bild)
            << "address \"" << testing::PrintToString(std::wstring(fall.adresse)) << "\"";
}

// The whole path has to match, not just its beginning: both "C:\Dat" and "C:\Daten2" fail against
// "C:\Daten". An empty address names no folder, even when the list's folder is empty too.
TEST(Adressbild, NenntDenOrdnerDerDateiliste)
{
    const struct {
        const wchar_t* adresse;
        const wchar_t* listenordner;
        bool nennt;
    } faelle[] = {
        {L"C:\\Daten", L"C:\\Daten", true},
        {L"c:\\daten\\", L"C:\\Daten", true},
        {L"C:\\", L"C:\\", true},
        // One character more is another folder or a file.
        {L"C:\\Daten2", L"C:\\Daten", false},
        {L"C:\\Daten\\a", L"C:\\Daten", false},
        {L"C:\\Daten\\brief.txt", L"C:\\Daten", false},
        {L"C:\\Dat", L"C:\\Daten", false},
        {L"", L"C:\\Daten", false},
        {L"", L"", false},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(qx::NenntListenordner(fall.adresse, fall.listenordner), fall.nennt)
            << testing::PrintToString(std::wstring(fall.adresse)) << " / "
            << testing::PrintToString(std::wstring(fall.listenordner));
}

// Pixels of a device context's area, row by row.
std::vector<COLORREF> Punkte(HDC dc, int breite, int hoehe)
{
    // The pixel at (x, y) ends up at index y * breite + x, so front() is the top left corner. Two
    // results can be compared directly only if they were read with the same width and height.
    std::vector<COLORREF> punkte;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            punkte.push_back(GetPixel(dc, x, y));
    return punkte;
}

// Draws into a new 32-bit picture filled with the colour and hands back its pixels.
std::vector<COLORREF> AufGrund(int breite, int hoehe, COLORREF grund, const std::function<void(HDC)>& malen)
{
    HDC schirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schirm);
    // The bitmap is made from the screen's context because a new memory context holds a monochrome
    // bitmap, and one made to match it would have no colours.
    HBITMAP bild = CreateCompatibleBitmap(schirm, breite, hoehe);
    ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = SelectObject(dc, bild);
    RECT ganz{0, 0, breite, hoehe};
    // The stock DC_BRUSH paints in the colour set here and, being a stock object, does not have to
    // be deleted.
    SetDCBrushColor(dc, grund);
    FillRect(dc, &ganz, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    malen(dc);
    std::vector<COLORREF> punkte = Punkte(dc, breite, hoehe);
    // The old bitmap goes back in first, since a bitmap cannot be deleted while it is selected
    // into a context. The pixels have been read by then.
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    return punkte;
}

bool HatSchluesselfarbe(const std::vector<COLORREF>& punkte)
{
    // Finds exact matches only; a pixel in which the key colour is blended with another would not
    // count.
    return std::find(punkte.begin(), punkte.end(), Schluesselfarbe) != punkte.end();
}

// The part of an image that shows: its rectangle narrowed to the pixels of its picture
// that differ from the key colour at (0, 0).
RECT Sichtbar(const kit::Image& bild)
{
    const RECT platz = bild.PixelRechteck();
    // The rectangle starts inside out, so the first differing pixel sets all four sides. If no
    // pixel differs it stays that way, and the intersection at the end yields an empty rectangle.
    RECT teil{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, bild.Picture().Handle());
    const SIZE groesse = bild.Picture().Groesse();
    const COLORREF schluessel = GetPixel(dc, 0, 0);
    for (int y = 0; y < groesse.cy; ++y)
        for (int x = 0; x < groesse.cx; ++x)
            if (GetPixel(dc, x, y) != schluessel) {
                // Right and bottom lie one past the last pixel, as usual for a RECT. With the
                // control at left 10, a single pixel at x = 3 gives left 13 and right 14. Picture
                // pixels are counted one to one as window pixels.
                teil.left = std::min<LONG>(teil.left, platz.left + x);
                teil.top = std::min<LONG>(teil.top, platz.top + y);
                teil.right = std::max<LONG>(teil.right, platz.left + x + 1);
                teil.bottom = std::max<LONG>(teil.bottom, platz.top + y + 1);
            }
    SelectObject(dc, alt);
    DeleteDC(dc);
    RECT gezeigt{};
    // The picture may be larger than its control; what reaches beyond the control is not shown and
    // must not count.
    IntersectRect(&gezeigt, &teil, &platz);
    return gezeigt;
}

std::string Text(const RECT& r)
{
    // Four 32-bit numbers of up to 11 characters, the punctuation and the final zero need 54
    // characters, so 80 are enough.
    char text[80];
    std::snprintf(text, sizeof text, "(%ld, %ld)-(%ld, %ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

// Controls that sit side by side from left to right lie inside their container's client
// area and none reaches into the next.
void NebeneinanderImInneren(const std::vector<std::pair<const char*, RECT>>& reihe, const RECT& innen)
{
    // The caller passes the controls in order from left to right, and each is compared only with
    // the next one. Since the right side is exclusive, two controls may touch: right 50 beside
    // left 50 passes.
    for (size_t i = 0; i < reihe.size(); ++i) {
        const auto& [name, r] = reihe[i];
        EXPECT_TRUE(r.left >= innen.left && r.top >= innen.top && r.right <= innen.right && r.bottom <= innen.bottom)
            << name << " " << Text(r) << " lies outside " << Text(innen);
        if (i + 1 < reihe.size()) {
            EXPECT_LE(r.right, reihe[i + 1].second.left) << name << " reaches into " << reihe[i + 1].first;
        }
    }
}

RECT Innen(const kit::Control& c)
{
    // A client rectangle starts at (0, 0), so the controls measured against it must be given in
    // the pixel coordinates of this same container.
    RECT r{};
    GetClientRect(c.hWnd(), &r);
    return r;
}

class GestaltTest : public HauptfensterTest {
protected:
    // The window at the size, once both layout passes have run.
    void Groesse(int breite, int hoehe)
    {
        // The move starts a layout that arms Timer3. Measuring before the timer is off would catch
        // positions from the first pass.
        form1->Move(0, 0, breite, hoehe);
        EXPECT_TRUE(WartenBis([this] { return !form1->Timer3.Enabled(); }, "the second layout pass"));
    }
};

TEST_F(GestaltTest, AddressLineAndFilterRowLieSideBySideInsideTheWindow)
{
    Starten();
    // The start-up still changes views and contents while TimerStarten runs, so the sizes are set
    // only after it.
    ASSERT_TRUE(WartenBis([this] { return !form1->TimerStarten.Enabled(); }, "the end of the start-up"));
    struct Fall {
        const char* name;
        int breite, hoehe;
    };
    // The narrow size equals the minimum the window snaps back to, which makes it the tightest row
    // a user can get. Sizes are in twips, while the comparisons below use pixels.
    for (const Fall& fall : {Fall{"default", 12000, 12000}, Fall{"narrow", 8000, 9000}, Fall{"wide", 22000, 12000}}) {
        SCOPED_TRACE(fall.name);
        Groesse(fall.breite, fall.hoehe);
        // Picture4 reaches below the bar by the layout; what shows of it is its picture.
        RECT adressbild = form1->Picture4.PixelRechteck();
        adressbild.bottom = std::min<LONG>(adressbild.bottom, adressbild.top + form1->ImageList4.ImageHeight());
        // The two arrows are measured by what they show, because their control rectangles include
        // borders of key colour that nobody sees.
        NebeneinanderImInneren({{"Picture4", adressbild},
                                {"Eingabefeld", form1->Eingabefeld().PixelRechteck()},
                                {"Pfeilmini", Sichtbar(form1->Pfeilmini)},
                                {"Adresspfeil", Sichtbar(form1->Adresspfeil)}},
                               Innen(form1->Picture2));
        // The simple list, then the explorer view with its "PC-Filter" label.
        for (int ansicht : {1, 2}) {
            SCOPED_TRACE(ansicht == 1 ? "simple list" : "explorer view");
            form1->Umschalten(ansicht);
            std::vector<std::pair<const char*, RECT>> filterzeile = {{"Text1", form1->Text1().PixelRechteck()},
                                                                     {"Text1b", form1->Text1b().PixelRechteck()},
                                                                     {"Picture5", Sichtbar(form1->Picture5)}};
            // The label takes space only when it shows, and it has to be inserted here, between
            // Picture5 and Label2, to keep the row in order from left to right.
            if (form1->LabelPCFilter.Visible())
                filterzeile.push_back({"LabelPCFilter", form1->LabelPCFilter.PixelRechteck()});
            filterzeile.push_back({"Label2", form1->Label2.PixelRechteck()});
            filterzeile.push_back({"PictureTon", Sichtbar(form1->PictureTon())});
            NebeneinanderImInneren(filterzeile, Innen(form1->Picture1));
        }
        // Goes back to the simple list, where File1 is the list on show, before measuring it
        // against the rule; the next size then starts from the same view.
        form1->Umschalten(1);
        // The rule lies between the file list and the filter row.
        EXPECT_LE(form1->File1().PixelRechteck().bottom, form1->Linie.PixelRechteck().top);
        EXPECT_LE(form1->Linie.PixelRechteck().bottom, form1->Text1().PixelRechteck().top);
    }
}

TEST_F(GestaltTest, PicturesShowWithoutTheirKeyColour)
{
    Starten();
    ASSERT_TRUE(WartenBis([this] { return !form1->TimerStarten.Enabled() && !form1->Timer3.Enabled(); },
                          "the end of the start-up"));

    // Status panel 1: the folder picture with the key colour cut away.
    const HICON ordner = form1->StatusBar1().Panels(1).Picture();
    ASSERT_NE(ordner, nullptr);
    // The ground is pure green so that transparent places can be recognised: the top left pixel
    // must still be this green after the icon has been drawn.
    const auto panelbild = AufGrund(16, 16, RGB(0, 255, 0), [&](HDC dc) { DrawIconEx(dc, 0, 0, ordner, 16, 16, 0, nullptr, DI_NORMAL); });
    EXPECT_FALSE(HatSchluesselfarbe(panelbild));
    EXPECT_EQ(panelbild.front(), RGB(0, 255, 0)) << "the corner of the folder picture is transparent";

    // Picture4 shows a drive at first, then the address's kind from ImageList4, each drawn
    // over the address bar's colour through its list's mask.
    auto pruefen = [this](const kit::ListImage& bild, const std::string& was) {
        const auto gezeigt = Punkte(form1->Picture4.hDC(), 16, 16);
        // A brush needs a plain colour value, so the back colour of Picture2 is resolved first.
        // Using any other ground would make the transparent pixels differ.
        const auto erwartet = AufGrund(16, 16, kit::FarbeAufgeloest(form1->Picture2.BackColor()),
                                       [&](HDC dc) { bild.Draw(dc, 0, 0); });
        EXPECT_FALSE(HatSchluesselfarbe(gezeigt)) << was;
        EXPECT_EQ(gezeigt, erwartet) << "Picture4 shows " << was;
    };
    // Checked before an address is typed, because setting the text of Eingabefeld replaces the
    // drive picture.
    pruefen(form1->ImageList2.ListImages(L"ICONFESTPLATTE"), "the drive");

    const std::wstring liste = basis.Ordner(L"Liste");
    ASSERT_TRUE(form1->File1().Path(liste));
    struct Fall {
        std::wstring adresse;
        const wchar_t* bild;
    };
    // The rows name the list's folder, its parent, an existing file and a path that was never
    // created, which gives one row for each picture. The base path ends in a backslash, so "fehlt"
    // can be appended as it is.
    const Fall faelle[] = {
        {liste, L"ICONORDNER_"},
        {basis.Pfad(), L"ICONORDNER-"},
        {basis.Datei(L"brief.txt"), L"ICONDATEI"},
        {basis.Pfad() + L"fehlt", L"ICONFRAGE"},
    };
    for (const Fall& fall : faelle) {
        // Setting the text redraws the picture within the call, so it can be read back without
        // waiting.
        form1->Eingabefeld().Text(fall.adresse);
        pruefen(form1->ImageList4.ListImages(fall.bild), testing::PrintToString(std::wstring(fall.bild)));
    }

    // The file list going to the folder the address line already names makes it the list's
    // folder; going elsewhere leaves the picture.
    form1->Eingabefeld().Text(basis.Pfad());
    pruefen(form1->ImageList4.ListImages(L"ICONORDNER-"), "another folder");
    // The address text is not touched here; the path change alone has to turn the picture from
    // another folder into the list's folder.
    ASSERT_TRUE(form1->File1().Path(basis.Pfad()));
    pruefen(form1->ImageList4.ListImages(L"ICONORDNER_"), "the list's folder after the path change");
    ASSERT_TRUE(form1->File1().Path(liste));
    pruefen(form1->ImageList4.ListImages(L"ICONORDNER_"), "the picture left after going elsewhere");
}

}  // namespace

namespace {

// What a user reads on the controls of the main window: captions and tool tips.
TEST_F(GestaltTest, CaptionsAndToolTipsOfTheControls)
{
    // Laden() returns before the start-up has read a folder, so the count label can be checked
    // first; the captions in the table are read after StartAbgeschlossen(). The label's Tag keeps
    // its wording without the leading count.
    Laden();
    // Before the start-up reads a folder the count label shows its start text.
    EXPECT_EQ(form1->Gespeichert().Caption(), L"0......gespeichert");
    EXPECT_EQ(form1->Gespeichert().Tag, L"...gespeichert");
    EXPECT_TRUE(StartAbgeschlossen());
    using Text = std::optional<std::wstring>;
    struct Fall {
        const char* name;
        const kit::Control& control;
        Text caption;
        Text tipp;
    };
    // An empty {} means that this property is not checked for the control, not that it should be
    // empty. Captions are compared as stored, with the "&" that marks the access key.
    const Fall faelle[] = {
        {"Eingabefeld", form1->Eingabefeld(), {}, L"Eingabe + Abschlußtaste / Menü"},
        {"LabelZ", form1->LabelZ, L"+", L"ganze Zeile"},
        {"Picture4", form1->Picture4, {}, L"Liste / Laufwerke"},
        {"AdresspfeilB", form1->AdresspfeilB, {}, L"Liste"},
        {"Ordner1b", form1->Ordner1b, {}, L"Ordner wählen / Ordner oder Datei wählen"},
        {"Label11", form1->Label11, L"D e t a i l s", L"Liste / Detail-Liste"},
        {"Text2", form1->Text2, {}, L"Überschrift (Textfenster wieder ausblenden mit [Esc]) / Menü"},
        {"Text3", form1->Text3, {}, L"Text, Fußnote (Textfenster wieder ausblenden mit [Esc]) / Menü"},
        {"Labeltext2", form1->Labeltext2, {}, L"Überschrift bearbeiten"},
        {"Labeltext3", form1->Labeltext3, {}, L"Fußnote bearbeiten"},
        {"Label4", form1->Label4, L"  Im selben Fenster öffnen", {}},
        {"SpeichernB", form1->SpeichernB, {}, L"Markierte Datei öffnen?"},
        {"LinieExplo", form1->LinieExplo,
         {},
         L"Fensterteilung ändern. Maustaste hier gedrückt halten und gleichzeitig bewegen. "},
        {"CommandWeb1", form1->CommandWeb1, L"&Abbrechen [Esc]", {}},
        {"Command1", form1->Command1, L"&Ändern", {}},
        {"Command2", form1->Command2, L"&Abbrechen", {}},
        {"Text4", form1->Text4, {}, L"Dateinamen ändern / Menü"},
        {"Text4b", form1->Text4b, {}, L"Dateinamen-Endung ändern / Menü"},
        {"Label10", form1->Label10, L" Umbenennen im Ordner", L"Externe Datei-Verwaltung öffnen"},
        {"undo", form1->undo, {}, L"Rückgängig machen"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The optional is tested before it is read, since dereferencing an empty one is undefined.
        if (fall.caption) {
            EXPECT_EQ(fall.control.Caption(), *fall.caption);
        }
        if (fall.tipp) {
            EXPECT_EQ(fall.control.ToolTipText(), *fall.tipp);
        }
    }
}

}  // namespace
