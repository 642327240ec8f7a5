/*
 * Drives the icon maker through its handlers and menu entries and checks what the user sees
 * against the temporary icon file, which is rebuilt when size, depth or source change. The fixture
 * opens the window with its own settings and scripted dialogs and waits for the first activation,
 * which builds the first icon. Expected icon lengths add up 62 bytes of headers, a palette of 4
 * bytes a colour up to 8 bit, and the pixel and mask rows, each filled up to a multiple of 4
 * bytes. Further cases cover the picker, recent files, the remembered format and the picture
 * strip.
 */
#include "common/kit/form.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_starter.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/zelqor/schnappschuss_fixture.h"
#include "common/kit/fenster.h"
#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/bild/bildschirm.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using zelqor::Form2_ico;

namespace {

// Polls the condition while it keeps the message loop running, because the activation arrives as a
// message. Each round sleeps at most 20 milliseconds, so a change that brings no message is
// noticed too. After the time limit the condition is asked once more, and that answer is returned.
bool Warten(const std::function<bool()>& bedingung, DWORD millisekunden = 30000)
{
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    while (!bedingung() && GetTickCount64() < ende) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        kit::DoEvents();
    }
    return bedingung();
}

// The icon maker opened as the snapshot window opens it, after its first activation.
class IconMacher : public testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        // Tag becomes 1 at the first activation. A fatal failure here makes the test framework
        // skip the test body, so no test runs on a window without an icon.
        ASSERT_TRUE(Warten([this] { return form.Tag == L"1"; })) << "the first activation did not come";
    }
    void TearDown() override { form.Unload(); }

    std::string TempIcon() const { return Testordner::Inhalt(form.TempIconPfad); }

    // Declared before the form, so the settings and the scripted dialogs exist when it is built
    // and are still there when it is destroyed.
    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    Form2_ico form;
};

TEST_F(IconMacher, ErsteOeffnungOhneEinstellungenBautZweiunddreissigBeiAchtBit)
{
    EXPECT_EQ(TempIcon().size(), 2238u);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"32x32x8");
    EXPECT_EQ(form.Command1(1).Caption(), L"32x32 Kopieren");
    EXPECT_EQ(form.Label1(2).BorderStyle, 1);
    EXPECT_EQ(form.Label2(2).BorderStyle, 1);
    EXPECT_EQ(form.Text1(0).Text(), L"256");
    EXPECT_EQ(form.Text1(1).Text(), L"256");
    EXPECT_EQ(form.LabelEinzelbild.BorderStyle, 0) << "the switch looks off without the setting";
    // The transparent colour is the source's top-left colour: its pixels are masked.
    const std::string icon = TempIcon();
    // Rows are stored from the bottom up, so the top row of the mask is the last of 32: 62 + 1024
    // + 1024 + 31 * 4 = byte 2234. Its highest bit belongs to the leftmost pixel.
    const size_t maske = 62 + 1024 + 32 * 32;
    EXPECT_EQ(uint8_t(icon[maske + 31 * 4]) & 0x80, 0x80) << "top-left pixel transparent";
}

TEST_F(IconMacher, OhneQuelldateiBleibtDerPfadLeer)
{
    // The test picture has no file: no size stands alone in the path label.
    EXPECT_EQ(form.Label12.Caption(), L"");
}

// The small pictures read from the screen.
using IconMacherExklusiv = IconMacher;

// The alias gives this case a suite name of its own over the same fixture.
TEST_F(IconMacherExklusiv, KleineBilderZeigenKeineSchluesselfarbe)
{
    // The pictures are read from the screen, so no other window may cover this one.
    SetWindowPos(form.hWnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (kit::Image* bild : {&form.Image8, &form.Image6, &form.Image7, &form.Image5}) {
        RECT r = bild->PixelRechteck();
        // The rectangle is relative to the window, while the screen copy needs screen coordinates;
        // a RECT converts as two points.
        MapWindowPoints(form.hWnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        // Painted (not all one colour) and without a magenta pixel.
        EXPECT_TRUE(WartenBis(
            [&] {
                const auto pixel = zelqor::Bildschirmkopie(r);
                if (!pixel || pixel->Leer())
                    return false;
                bool bunt = false;
                for (uint32_t p : pixel->pixel) {
                    if ((p & 0xFFFFFF) == 0xFF00FF)
                        return false;
                    // One pixel unlike the first is enough. Without this an area not yet painted
                    // would pass, as it has no magenta either.
                    bunt = bunt || (p & 0xFFFFFF) != (pixel->pixel[0] & 0xFFFFFF);
                }
                return bunt;
            },
            "the small picture without its key colour"));
    }
}

TEST_F(IconMacher, RandkanteWirdBegrenztUndGespiegelt)
{
    struct Fall {
        const wchar_t* getippt;
        const wchar_t* box0;
        const wchar_t* box1;
        // A mask row of 256 pixels is 32 bytes, and 256 rows make 8192; one of 40 pixels is 5
        // bytes, filled up to 8. A typed 0 stays in the boxes, but the length is that of a 1 by 1
        // icon, with one pixel row and one mask row of 4 bytes each.
        size_t laenge;  // 8 bit: 62 + 1024 + n * row + n * mask row
    } faelle[] = {
        {L"300", L"256", L"256", 62 + 1024 + 65536 + 8192},
        {L"40", L"40", L"40", 62 + 1024 + 40 * 40 + 40 * 8},
        {L"0", L"0", L"0", 62 + 1024 + 4 + 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "getippt " << std::string(fall.getippt, fall.getippt + wcslen(fall.getippt)));
        // Setting the text runs the change handler, which limits the number, copies it to the
        // other box and builds the icon.
        form.Text1(0).Text(fall.getippt);
        EXPECT_EQ(form.Text1(0).Text(), fall.box0);
        EXPECT_EQ(form.Text1(1).Text(), fall.box1);
        EXPECT_EQ(TempIcon().size(), fall.laenge);
        EXPECT_EQ(GetSetting(L"Optionen", L"BildformatAuswahl"), L"6");
    }
    form.Text1(1).Text(L"300");
    EXPECT_EQ(form.Text1(0).Text(), L"256");
    // Byte 6 is the width in the first directory entry, a single byte that can hold no more than
    // 255.
    EXPECT_EQ(uint8_t(TempIcon()[6]), 0) << "an edge of 256 is written as 0";
    EXPECT_EQ(form.CommandIco32.Caption(), L"");
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"256x256x8");
}

TEST_F(IconMacher, FaviconJaSchaltetUmNeinSpeichertDasTemporaereIcon)
{
    Testordner ordner;
    // The 16 colours in the question are 4 bit in the status bar: 62 + 64 + 16 * 8 + 16 * 4 = 318
    // bytes.
    dialoge.Erwarte(MsgBoxFrage{L"Ja = favicon.ico mit 16x16x16 anzeigen", true}, vbYes);
    form.Label11.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"16x16x4");
    EXPECT_EQ(TempIcon().size(), 318u);
    EXPECT_EQ(form.Label11.BorderStyle, 0);

    const std::wstring ziel = ordner / L"favicon.ico";
    // The answers are queued in the order the dialogs open: the favicon question, the file name
    // and, for a file that exists, the overwrite question.
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Bild als Favicon.ico", true}, vbNo);
    dialoge.Erwarte(DateiFrage{true, L"Favicon speichern unter..."}, DateiAuswahl{ziel, 1});
    form.Label11.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Testordner::Inhalt(ziel), TempIcon());
    EXPECT_EQ(Testordner::Inhalt(ziel).size(), 318u);

    // Cancel at the overwrite question leaves the file and the label's border.
    ordner.Datei(L"alt.ico", "alt");
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Bild als Favicon.ico", true}, vbNo);
    dialoge.Erwarte(DateiFrage{true}, DateiAuswahl{ordner / L"alt.ico", 1});
    dialoge.Erwarte(MsgBoxFrage{L"Die Datei ist schon vorhanden.", true}, vbCancel);
    form.Label11.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Testordner::Inhalt(ordner / L"alt.ico"), "alt");
    EXPECT_EQ(form.Label11.BorderStyle, 1);
}

TEST_F(IconMacher, SpeichernUnterHaengtDieEndungAnUndKopiertByteGleich)
{
    Testordner ordner;
    // The extension comes from the filter and is added unless the name already has it, in whatever
    // letter case: zwei.ICO stays, while vier.ico under filter 3 becomes vier.ico.bmp. The content
    // is the temporary icon in each case, whatever the extension says.
    struct Fall {
        const wchar_t* name;
        int filter;
        const wchar_t* datei;
    } faelle[] = {
        {L"eins", 1, L"eins.ico"},
        {L"zwei.ICO", 1, L"zwei.ICO"},
        {L"drei", 2, L"drei.bmp"},
        {L"vier.ico", 3, L"vier.ico.bmp"},
    };
    for (const auto& fall : faelle) {
        dialoge.Erwarte(DateiFrage{true, L"Speichern unter..."}, DateiAuswahl{ordner / fall.name, fall.filter});
        form.Command1(2).Click();
        EXPECT_EQ(Testordner::Inhalt(ordner / fall.datei), TempIcon()) << std::wstring(fall.datei).size();
    }
    dialoge.Erwarte(DateiFrage{true}, std::nullopt);
    form.Command1(2).Click();
}

TEST_F(IconMacher, EinBitZeigtDieSchwarzweissKaestchenUndSchwaerztDenTransparentenBereich)
{
    form.Picture6(1).Click();  // white as the transparent colour, 1 bit
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"32x32x1");
    EXPECT_EQ(form.TransparenteFarbe, RGB(255, 255, 255));
    EXPECT_TRUE(form.Picture6(2).Visible());
    EXPECT_TRUE(form.Picture6(3).Visible());
    EXPECT_FALSE(form.Picture4.Visible());
    EXPECT_EQ(TempIcon().size(), 62u + 8 + 32 * 4 + 32 * 4);
    for (uint32_t p : form.Ergebnis().pixel)
        ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0xFFFFFF);
}

TEST_F(IconMacher, PipetteNimmtDieFarbeUnterDerMaus)
{
    form.FarbtiefeWaehlen(4);  // 24 bit: the work area's colour
    // The built-in landscape's hills fill the bottom rows of the work area.
    const auto farbe = [&](int x, int y) {
        // Pixels hold red in the high colour byte and a COLORREF holds it in the low one, so the
        // two are swapped before the comparison.
        return zelqor::ikon::RotBlauTauschen(zelqor::BitmapPixel(form.Picture1.Picture().Handle())->at(x, y) & 0xFFFFFF);
    };
    const COLORREF unten = farbe(128, 250);
    // The mouse handler takes twips while the bitmap is read in pixels; both must mean the point
    // (128, 250).
    form.Picture1.MouseUp(kit::vbLeftButton, 0, kit::PixelZuTwipsX(128), kit::PixelZuTwipsY(250));
    EXPECT_EQ(form.TransparenteFarbe, unten);
    EXPECT_EQ(form.Picture4.BackColor(), unten);
}

}  // namespace

namespace {

TEST_F(IconMacher, MausradBewegtDieBildleiste)
{
    // A delta of exactly 120 subtracts the step of 20, the other three add it, and delta / 120 is
    // added on top: 40 - 20 + 1 = 21, 40 + 20 - 1 = 59, 40 + 20 + 2 = 62 and 40 + 20 + 0 = 60.
    struct Fall {
        short delta;
        int erwartet;
    } faelle[] = {{120, 40 - 20 + 1}, {-120, 40 + 20 - 1}, {240, 40 + 20 + 2}, {0, 40 + 20}};
    for (const auto& fall : faelle) {
        form.VScroll1 = {1, 32767, 40, 20};
        // The delta is signed and sits in the high word; WORD keeps its bits, so -120 arrives as
        // -120.
        SendMessageW(form.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(fall.delta)), MAKELPARAM(100, 100));
        EXPECT_EQ(form.VScroll1.Value, fall.erwartet) << fall.delta;
    }
    form.VScroll1 = {1, 32767, 32767, 20};
    // 32767 + 20 - 1 lies past the end, so the value stays at Max.
    SendMessageW(form.hWnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    EXPECT_EQ(form.VScroll1.Value, form.VScroll1.Max);
}

}  // namespace

namespace {

bool Durchscheinend(HWND fenster) { return (GetWindowLongPtrW(fenster, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

TEST_F(IconMacher, PickerNimmtMitFEinsEinFotoUndWirdDeckend)
{
    auto& picker = form.Form2_ICONpicker_;
    form.Command6.MouseUp(kit::vbLeftButton, 0, 0, 0);
    // The picker counts as ready only once it is see-through as well as visible, because F1 is
    // checked below to end that state.
    ASSERT_TRUE(Warten([&] { return picker.Loaded() && picker.Visible() && Durchscheinend(picker.hWnd()); }));
    EXPECT_EQ(picker.ScaleWidth(), kit::PixelZuTwipsX(32)) << "as large as the icon edge";
    // Removed first, so that the length below proves F1 wrote the file.
    DeleteFileW(picker.IconTempdatei.c_str());
    const auto vorher = zelqor::BitmapPixel(form.Picture1.Picture().Handle());

    int taste = VK_F1;
    picker.Form_KeyUp(taste, 0);
    EXPECT_EQ(Testordner::Inhalt(picker.IconTempdatei).size(), 58u + 32 * 32 * 3);
    EXPECT_FALSE(Durchscheinend(picker.hWnd()));
    EXPECT_EQ(picker.Tag, L"1");
    const auto nachher = zelqor::BitmapPixel(form.Picture1.Picture().Handle());
    ASSERT_TRUE(vorher && nachher);
    EXPECT_NE(vorher->pixel, nachher->pixel) << "the copy became the source";

    // Another activation after the snapshot changes nothing; Esc closes the picker.
    picker.Form_Activate();
    EXPECT_FALSE(Durchscheinend(picker.hWnd()));
    taste = VK_ESCAPE;
    picker.Form_KeyUp(taste, 0);
    // The picker is a member of the form, so the reference stays good after its window has closed.
    EXPECT_FALSE(picker.Loaded());
    DeleteFileW(picker.IconTempdatei.c_str());
}

TEST_F(IconMacher, FotoknopfSchliesstDenOffenenPicker)
{
    auto& picker = form.Form2_ICONpicker_;
    form.Command6.MouseUp(kit::vbLeftButton, 0, 0, 0);
    ASSERT_TRUE(Warten([&] { return picker.Loaded() && picker.Visible(); }));
    EXPECT_EQ(form.Command6.BackColor(), RGB(0, 255, 0));
    form.Command6.MouseUp(kit::vbRightButton, 0, 0, 0);
    EXPECT_FALSE(picker.Loaded());
    EXPECT_EQ(form.Command6.BackColor(), GetSysColor(COLOR_BTNFACE));
}

}  // namespace

namespace {

TEST_F(IconMacher, BitmapBefehlSchreibtEchteVierundzwanzigBitBitmapDerKante)
{
    Testordner ordner;
    const std::wstring ziel = ordner / L"bild.bmp";
    dialoge.Erwarte(DateiFrage{true, L"Speichern unter..."}, DateiAuswahl{ziel, 1});
    form.mnuDateiX(4).Ausloesen();
    const std::string datei = Testordner::Inhalt(ziel);
    ASSERT_EQ(datei.size(), 58u + 32 * 32 * 3);
    EXPECT_EQ(datei.substr(0, 2), "BM");
    // Byte 28 is the low byte of the bits per pixel in the bitmap header.
    EXPECT_EQ(uint8_t(datei[28]), 24);
    // No transparent area: the top-left pixel (the last stored row) keeps the transparent colour.
    const size_t links_oben = 58 + 31 * 96;
    EXPECT_EQ(RGB(uint8_t(datei[links_oben + 2]), uint8_t(datei[links_oben + 1]), uint8_t(datei[links_oben])),
              form.TransparenteFarbe);
}

TEST_F(IconMacher, TestdateienLoeschenNurNachJa)
{
    SaveSetting(L"Optionen", L"LetzteDatei", L"C:\\bild.bmp");
    dialoge.Erwarte(MsgBoxFrage{L"Testbild auf Null zurücksetzen?\r\n"}, vbCancel);
    form.mnuDateiX(6).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), L"C:\\bild.bmp");
    dialoge.Erwarte(MsgBoxFrage{L"Testbild auf Null zurücksetzen?\r\n"}, vbOK);
    form.mnuDateiX(6).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), L"");
    EXPECT_EQ(form.Label12.Caption(), L"") << "no file, no path";
    EXPECT_EQ(TempIcon().size(), 2238u) << "rebuilt from the empty source";
}

TEST_F(IconMacher, ProgrammIconWirdDieQuelle)
{
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring programm = std::wstring(windows) + L"\\notepad.exe";
    dialoge.Erwarte(DateiFrage{false, L"Öffnen"}, DateiAuswahl{programm, 1});
    form.mnuDateiX(1).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), programm);
    EXPECT_TRUE(form.Label12.Caption().ends_with(L"  32x32")) << std::string(form.Label12.Caption().begin(), form.Label12.Caption().end());
}

TEST_F(IconMacher, PaintBekommtDieArbeitsflaeche)
{
    RecordingStarter starter;
    form.mnuBearbeitenX(2).Ausloesen();
    ASSERT_EQ(starter.Aufrufe().size(), 1u);
    EXPECT_NE(starter.Aufrufe()[0].Befehlszeile.find(L"mspaint"), std::wstring::npos);
    EXPECT_NE(starter.Aufrufe()[0].Befehlszeile.find(L"~tempiconbearbeiten.ico"), std::wstring::npos);
    // The name ends in .ico, but the length is that of a 24 bit bitmap of the whole work area: 58
    // + 196608 = 196666.
    EXPECT_EQ(Testordner::Inhalt(form.TempBearbeitenPfad).size(), 58u + 256 * 256 * 3);
}

}  // namespace

namespace {

TEST_F(IconMacher, ZweitesLadenBautDasFensterWieBeimErstenMal)
{
    const int eintraege = GetMenuItemCount(GetSubMenu(GetMenu(form.hWnd()), 0));
    form.FormatWaehlen(0);
    form.Unload();
    EXPECT_FALSE(DateiVorhanden(form.TempMaskePfad)) << "the mask scratch file goes with the window";
    // A Tag still at 1 from the first load would end the wait below before the second activation.
    form.Tag.clear();
    form.Show();
    ASSERT_TRUE(Warten([this] { return form.Tag == L"1"; }));
    EXPECT_EQ(form.StatusBar1.Panels.Count(), 3);
    // Entries added on top of those from the first load would show up here as higher counts.
    EXPECT_EQ(GetMenuItemCount(GetMenu(form.hWnd())), 4);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetMenu(form.hWnd()), 0)), eintraege);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"16x16x8") << "the stored size comes back";
    EXPECT_EQ(TempIcon().size(), 62u + 1024 + 16 * 16 + 16 * 4);
}

}  // namespace

namespace {

class IconFensterAusDemSchnappschussfenster : public SchnappschussTest {};

TEST_F(IconFensterAusDemSchnappschussfenster, IconKnopfZeigtDenIconMacherUndNimmtDasFensterAusDemVordergrund)
{
    Starten();
    form1->HauptfensterImVordergrund(true);
    ASSERT_TRUE(GetWindowLongPtrW(form1->hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The snapshot window opens the instance that kit holds, not one of the test's own, so the
    // test unloads it at the end.
    auto& iconMacher = kit::Fenster<Form2_ico>();
    form1->GallerieMenu(13).MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(iconMacher.Visible());
    EXPECT_FALSE(GetWindowLongPtrW(form1->hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(WartenBis([&] { return iconMacher.Tag == L"1"; }, "the first activation to build the icon"));
    iconMacher.Unload();
}

}  // namespace

namespace {

// A small bitmap file of one colour.
std::wstring BildDatei(const Testordner& ordner, const std::wstring& name, COLORREF farbe)
{
    const std::wstring pfad = ordner / name;
    // farbe is a COLORREF and the picture wants red in the high colour byte, hence the swap. The
    // size of 8 by 6 comes back in the tests as the 8x6 in the path label.
    const kit::Bild bild = kit::Bild::Uebernehmen(
        zelqor::PixelAlsBitmap(zelqor::ikon::Pixelbild(8, 6, zelqor::ikon::RotBlauTauschen(farbe))));
    zelqor::BitmapSchreiben(bild.Handle(), 24, pfad);
    return pfad;
}

TEST_F(IconMacher, GeoeffneteDateienKommenInDieListeUndAusDemMenueZurueck)
{
    Testordner ordner;
    const std::wstring rot = BildDatei(ordner, L"rot.bmp", RGB(255, 0, 0));
    const std::wstring blau = BildDatei(ordner, L"blau.bmp", RGB(0, 0, 255));
    // Opening the red file a second time moves it to the front and adds no second entry: the list
    // is red, blue, empty.
    for (const auto& datei : {rot, blau, rot}) {
        dialoge.Erwarte(DateiFrage{false, L"Eine Datei öffnen..."}, DateiAuswahl{datei, 1});
        form.mnuDateiX(0).Ausloesen();
    }
    EXPECT_EQ(GetSetting(L"Recent_ListeIcon", L"Recent01"), rot);
    EXPECT_EQ(GetSetting(L"Recent_ListeIcon", L"Recent02"), blau);
    EXPECT_EQ(GetSetting(L"Recent_ListeIcon", L"Recent03"), L"");

    DeleteFileW(blau.c_str());
    // The click refreshes the entries, so the blue file has to be deleted before it for its entry
    // to be disabled.
    form.mnuDatei.Click();
    EXPECT_EQ(form.mnuOrdner1X(1).Caption(), L"1. rot.bmp\t" + rot);
    EXPECT_TRUE(form.mnuOrdner1X(1).Enabled());
    EXPECT_FALSE(form.mnuOrdner1X(2).Enabled()) << "a file no longer there";
    EXPECT_EQ(form.mnuOrdner1X(3).Caption(), L"3. -");
    EXPECT_EQ(form.mnuOrdner1X.UBound(), 20);

    // Emptied, so that the value checked next can come only from the menu entry.
    SaveSetting(L"Optionen", L"LetzteDatei", L"");
    form.mnuOrdner1X(1).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), rot);
    EXPECT_EQ(form.Label12.Caption(), rot + L"  8x6");
    form.mnuOrdner1X(2).Ausloesen();  // missing: nothing changes
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), rot);
}

TEST_F(IconMacher, FormatmerkerMerktUndLaedtGroesseUndFarbtiefe)
{
    form.mnuFormatmerker.Click();
    EXPECT_FALSE(form.mnuFormatmerkerX(0).Enabled()) << "nothing stored yet";
    SaveSetting(L"Optionen", L"LetzteDatei", L"C:\\quelle.bmp");
    // Entry 4 is 64x64 and entry 5 is 32 bit; these two numbers, not the sizes, are stored behind
    // the path, separated by tabs.
    form.FormatWaehlen(4);
    form.FarbtiefeWaehlen(5);
    dialoge.Erwarte(MsgBoxFrage{L"C:\\quelle.bmp\r\nBreite: 64x64\r\nFarbtiefe: 32 Bit\r\n\r\nMerken?"}, vbCancel);
    form.mnuFormatmerkerX(1).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"IconFormatMerker"), L"");
    dialoge.Erwarte(MsgBoxFrage{L"Merken?", true}, vbOK);
    form.mnuFormatmerkerX(1).Ausloesen();
    EXPECT_EQ(GetSetting(L"Optionen", L"IconFormatMerker"), L"C:\\quelle.bmp\t4\t5");

    // Both are changed, so the loaded format has to bring both back.
    form.FormatWaehlen(0);
    form.FarbtiefeWaehlen(1);
    form.mnuFormatmerker.Click();
    EXPECT_EQ(form.mnuFormatmerkerX(0).Caption(), L"Format laden  64x64     32 Bit");
    form.mnuFormatmerkerX(0).Ausloesen();
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), L"64x64x32");
    EXPECT_EQ(TempIcon().size(), 62u + 64 * 64 * 4 + 64 * 8);
}

TEST_F(IconMacher, FarbcodeLeisteZeigtDieFarbeUndBietetKopienAn)
{
    form.Picture4.BackColor(RGB(10, 0, 255));
    form.Picture4.Click();
    ASSERT_TRUE(form.Picture5.Visible());
    EXPECT_EQ(form.TransparenteFarbe, RGB(10, 0, 255));
    // The decimal number is the COLORREF, with red lowest: 10 + 0 * 256 + 255 * 65536 = 16711690.
    // The HTML code has red first: 0A, 00, FF.
    const wchar_t* erwartet[] = {L"10", L"0", L"255", L"#0A00FF", L"16711690", L"Andere Farbe..."};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(form.Label5(i).Caption(), erwartet[i]);
    EXPECT_EQ(form.Picture5.BackColor(), RGB(10, 0, 255));

    struct Fall {
        int label;
        const wchar_t* frage;
    } faelle[] = {
        {1, L"RGB-Farbanteile:\r\n\r\nRGB(10,0,255)\r\n\r\n\r\nZeile kopieren?\r\n"},
        {3, L"HTML-Farbe:\r\n\r\n#0A00FF\r\n\r\n\r\nZeile kopieren?\r\n"},
        {4, L"Dezimal-Farbe:\r\n\r\n16711690\r\n\r\n\r\nZeile kopieren?\r\n"},
    };
    for (const auto& fall : faelle) {
        // The second button, Cancel, is the default, so Enter alone copies nothing.
        dialoge.Erwarte(MsgBoxFrage{fall.frage, false, vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground}, vbCancel);
        form.Label5(fall.label).Click();
    }

    // "Andere Farbe...": the colour dialog, then the bar goes and the readout shows the colour.
    dialoge.Erwarte(FarbFrage{}, RGB(0, 128, 0));
    form.Label5(5).Click();
    EXPECT_FALSE(form.Picture5.Visible());
    EXPECT_EQ(form.TransparenteFarbe, RGB(0, 128, 0));
    EXPECT_EQ(GetSetting(L"Optionen", L"IconTransparentFarbe"), std::to_wstring(RGB(0, 128, 0)));
    EXPECT_NE(form.Label4.Caption().find(L"HTML-Farbe=#008000"), std::wstring::npos);
    form.Label4.Click();
    EXPECT_TRUE(form.Picture5.Visible());
    form.Command5.Click();
    EXPECT_FALSE(form.Picture5.Visible());
}

TEST_F(IconMacher, InfoUndHinweis)
{
    dialoge.Erwarte(MsgBoxFrage{L"- Icon\r\n\r\nDies ist ein einfaches Programm zur Erstellung von \r\n", true,
                                vbInformation},
                    vbOK);
    form.mnuHilfe.Ausloesen();
    const std::wstring text = dialoge.Gefragt().back().Text;
    EXPECT_TRUE(text.starts_with(L"Produktname: \n")) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"Letzte Änderung: "), std::wstring::npos);
    EXPECT_TRUE(dialoge.Gefragt().back().Titel.ends_with(L"  -  Info"));
}

}  // namespace

namespace {

TEST_F(IconMacher, BilderleisteZeigtDieBilderDesOrdnersUmDiePosition)
{
    Testordner ordner;
    // Three digits in each name make the order by name the order by number. RGB keeps only the low
    // byte of i * 8, so the colours repeat after 32 files, which does no harm as only names and
    // sizes are compared.
    for (int i = 0; i < 60; ++i)
        BildDatei(ordner, L"b" + std::to_wstring(100 + i) + L".bmp", RGB(i * 8, 0, 0));
    ordner.Datei(L"text.txt", "kein Bild");
    form.BildergalerieICON(ordner / L"b100.bmp", 1, 0);
    ASSERT_TRUE(form.PictureGalerieRahmen.Visible());
    EXPECT_EQ(form.Image6.BorderStyle(), 1);
    // Thumbnails are as high as the strip is wide, so this many fit into the frame.
    const int proRahmen = kit::TwipsZuPixelY(form.PictureGalerieRahmen.Height()) / kit::TwipsZuPixelY(form.PictureGalerie.Width());
    ASSERT_GT(proRahmen, 0);
    // The strip holds proRahmen files on either side of the position. These limits keep it smaller
    // than the folder and give position 20 a full half before it.
    ASSERT_LT(2 * proRahmen + 1, 60);
    ASSERT_LE(proRahmen, 20);
    EXPECT_EQ(form.ImageBild.Count(), 2 * proRahmen + 1) << "the files around the position, however many there are";
    EXPECT_EQ(form.ImageBild(0).Tag, ordner / L"b100.bmp");
    EXPECT_EQ(form.ImageBild(1).ToolTipText(), L"2. b101.bmp");
    // Near the start the position is raised to proRahmen, so that the strip is full; the number
    // behind the slash is the last index, 59 for 60 files.
    EXPECT_EQ(form.Label13.Caption(), std::to_wstring(proRahmen) + L"/59");

    form.BildergalerieICON(ordner.Pfad(), 1, 20);
    // With 5 to a frame, position 20 shows the files 15 to 25, and b115.bmp comes first.
    EXPECT_EQ(form.ImageBild(0).Tag, ordner / (L"b" + std::to_wstring(120 - proRahmen) + L".bmp"));
    EXPECT_EQ(form.Label13.Caption(), L"20/59");

    // A pick becomes the source without entering the remembered list.
    form.ImageBild(1).Click();
    EXPECT_EQ(form.ImageBild(1).BorderStyle(), 1);
    EXPECT_EQ(GetSetting(L"Optionen", L"LetzteDatei"), form.ImageBild(1).Tag);
    EXPECT_TRUE(form.Label12.Caption().ends_with(L"8x6"));
    EXPECT_EQ(GetSetting(L"Recent_ListeIcon", L"Recent01"), L"");

    // The slider stands at a file index and reads it back; its release fills the strip there.
    form.PfeilbewegenmitValue(10);
    EXPECT_EQ(form.PfeilposIndex(), 10);
    EXPECT_EQ(form.PfeilLabel.Top(), form.Pfeilindex.Top());
    form.Pfeilindex.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(form.Label13.Caption(), L"10/59");

    // An empty folder builds nothing and keeps the first thumbnail.
    const std::wstring leer = ordner.Ordner(L"leer");
    const std::wstring tag = form.ImageBild(0).Tag;
    form.BildergalerieICON(leer, 1, 0);
    EXPECT_EQ(form.ImageBild.Count(), 1);
    EXPECT_EQ(form.ImageBild(0).Tag, tag);
    EXPECT_EQ(form.Label13.Caption(), std::to_wstring(proRahmen) + L"/-1");

    // The switch hides the strip; the right button shows the folder's file list.
    form.Image6.MouseUp(kit::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(form.PictureGalerieRahmen.Visible());
    EXPECT_EQ(form.Image6.BorderStyle(), 0);
    form.Image6.MouseUp(kit::vbRightButton, 0, 0, 0);
    EXPECT_TRUE(form.File1.Visible());
}

TEST_F(IconMacher, OrdnerWaehlenOeffnetUndFuelltDieLeisteMitDemMusterDesFilters)
{
    Testordner ordner;
    const std::wstring bild = BildDatei(ordner, L"a.bmp", RGB(0, 255, 0));
    // Filter 3 limits the strip to *.bmp, so this file must not be counted.
    ordner.Datei(L"b.ico", "kein Icon");
    dialoge.Erwarte(DateiFrage{false, L"Eine Datei öffnen..."}, DateiAuswahl{bild, 3});
    form.Image8.Click();
    EXPECT_TRUE(form.PictureGalerieRahmen.Visible());
    EXPECT_EQ(form.File1.Pattern(), L"*.bmp");
    EXPECT_EQ(form.ImageBild.Count(), 1);
    EXPECT_EQ(form.ImageBild(0).Tag, bild);
    // Only the part behind the slash is fixed, as the number before it may depend on the height of
    // the frame. 0 is the last index of a single file.
    EXPECT_EQ(form.Label13.Caption().substr(form.Label13.Caption().find(L'/')), L"/0");
}

}  // namespace

namespace {

TEST_F(IconMacher, StatusleisteUndEscape)
{
    dialoge.Erwarte(MsgBoxFrage{OrdnerTeil(form.TempIconPfad) + L"\r\n\r\nOrdner öffnen?\r\n"}, vbCancel);
    form.StatusBar1.PanelClick(form.StatusBar1.Panels(1));
    form.OrdnerlisteEinAus();
    // Without this check the last one could pass because the list was never shown.
    ASSERT_TRUE(form.File1.Visible());
    int taste = VK_ESCAPE;
    form.Form_KeyUp(taste, 0);
    EXPECT_FALSE(form.File1.Visible());
}

}  // namespace
