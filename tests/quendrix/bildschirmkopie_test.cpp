/*
 * Drives the main window's screen copy, window photo and file name copy as a user would, and
 * checks the results on disk and in the clipboard. The tests first queue the answers to the
 * message boxes they expect, then call the command, then look at folder, clipboard and recorded
 * program starts. The fixture's constructor starts the window and shows a folder that holds no
 * screen copy yet. Kopien finds the written files by their name's beginning, and
 * GueltigesBildschirmbild then judges their contents by the bitmap headers.
 */
#include "common/kit/form.h"
#include "common/runtime/format.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/zwischenablage.h"
#include "quendrix/dateiaktionen/bildschirmkopie.h"
#include "tests/quendrix/hauptfenster_fixture.h"
#include "tests/support/recording_starter.h"
#include "tests/support/warten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The files of a folder whose names begin with the screen copies' word.
std::vector<std::wstring> Kopien(const std::wstring& ordner)
{
    std::vector<std::wstring> namen;
    WIN32_FIND_DATAW eintrag;
    // The pattern is glued straight to the folder, so the folder must end with a backslash. The
    // names come back without their folder; callers put it in front again.
    const HANDLE suche = FindFirstFileW((ordner + L"~QXBildschirmkopie*").c_str(), &eintrag);
    // No match gives this handle too, so an empty list means "no copy yet", which the waiting test
    // polls for.
    if (suche == INVALID_HANDLE_VALUE)
        return namen;
    // FindFirstFileW has already filled in the first entry. The body must run before
    // FindNextFileW, or that entry would be lost.
    do
        namen.push_back(eintrag.cFileName);
    while (FindNextFileW(suche, &eintrag));
    FindClose(suche);
    return namen;
}

// A Windows bitmap file of the screen's size with 24 bits per pixel, as long as its header says.
void GueltigesBildschirmbild(const std::wstring& pfad)
{
    const std::string bytes = Testordner::Inhalt(pfad);
    // Keeps the two memcpy calls below from reading past the end of a short file. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_GT(bytes.size(), sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    BITMAPFILEHEADER datei{};
    BITMAPINFOHEADER kopf{};
    // Copied instead of cast, as the string's bytes need not be aligned for these structures. The
    // info header follows directly after the 14 bytes of the file header.
    std::memcpy(&datei, bytes.data(), sizeof datei);
    std::memcpy(&kopf, bytes.data() + sizeof datei, sizeof kopf);
    // The file begins with "BM": 'B' is 0x42 and comes first, which makes 0x4D42 when read as a
    // little-endian word.
    EXPECT_EQ(datei.bfType, 0x4D42);
    EXPECT_EQ(datei.bfSize, bytes.size());
    EXPECT_EQ(kopf.biBitCount, 24);
    // The virtual screen spans all monitors: two of 1920 pixels side by side must give a width of
    // 3840.
    EXPECT_EQ(kopf.biWidth, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(kopf.biHeight, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // Also demands that biSizeImage is filled in. The format allows 0 there for uncompressed
    // pictures, but the sum would then miss the pixels.
    EXPECT_EQ(bytes.size(), datei.bfOffBits + kopf.biSizeImage);
}

// Screen copies and the clipboard: one test at a time.
class BildschirmkopieExklusiv : public HauptfensterTest {
protected:
    BildschirmkopieExklusiv()
    {
        Starten();
        ordner = basis.Ordner(L"Fotos") + L"\\";
        // Its name does not begin with the copies' word, so Kopien(ordner) starts out empty.
        basis.Datei(L"Fotos\\notiz.txt");
        form1->Aktualisieren(ordner);
    }
    std::wstring ordner;
};

TEST_F(BildschirmkopieExklusiv, F12UndJaSpeichertEinBitmapImOrdner)
{
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Bild im Ordner speichern\r\n\r\nNein = Nur mit Album ansehen\r\n\r\nEine Kopie ist in der "
                                L"Zwischenablage\r\n\r\n",
                                false, vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
                                einstellungen.Produkt() + L"  -  Bildschirmkopie"},
                    vbYes);
    // Taken before the click. Later only the date part and the length of the name are compared, as
    // seconds may pass until the copy is written.
    const SYSTEMTIME vorher = Jetzt();
    form1->mnuBildschirmfoto_Click(0);
    EXPECT_EQ(form1->WindowState(), kit::vbMinimized);
    // The click may return before the file exists, so the test waits for it instead of looking
    // once.
    ASSERT_TRUE(WartenBis([&] { return !Kopien(ordner).empty(); }, "the screen copy in the folder"));
    const std::vector<std::wstring> kopien = Kopien(ordner);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_TRUE(kopien[0].starts_with(L"~QXBildschirmkopie  " + FormatDatum(vorher, L"yyyy-mm-dd Ddd ")))
        << std::string(kopien[0].begin(), kopien[0].end());
    // Day, weekday and time have fixed widths in the name, so another second still gives the same
    // length.
    EXPECT_EQ(kopien[0].size(), qx::BildschirmkopieName(vorher).size());
    EXPECT_TRUE(kopien[0].ends_with(L"h.bmp"));
    GueltigesBildschirmbild(ordner + kopien[0]);
    EXPECT_EQ(ZwischenablageArt(), 2);
    EXPECT_TRUE(qx::GleichOhneGross(form1->Eingabefeld().Text(), ordner + kopien[0]));
    EXPECT_FALSE(form1->TimerFoto.Enabled());
    EXPECT_EQ(form1->WindowState(), kit::vbMinimized);
}

TEST_F(BildschirmkopieExklusiv, EineKopieInDerselbenSekundeUeberschreibtNichts)
{
    // Setting the picture and calling BildschirmfotoinOrdner directly leaves out the click with
    // its minimizing, so no wait is needed.
    form1->ImageExplo.Picture(kit::Bild::Uebernehmen(FensterFoto(nullptr)));
    // Files of the names the next seconds would give.
    SYSTEMTIME zeit = Jetzt();
    std::vector<std::wstring> belegt;
    // Blocks the names of this second and the two after it, so the copy still meets a taken name
    // when it is written a little later.
    for (int i = 0; i < 3; ++i) {
        FILETIME ft;
        SystemTimeToFileTime(&zeit, &ft);
        belegt.push_back(basis.Datei(L"Fotos\\" + qx::BildschirmkopieName(zeit), "schon da"));
        ULARGE_INTEGER wert{{ft.dwLowDateTime, ft.dwHighDateTime}};
        // A FILETIME counts steps of 100 ns, so ten million are one second. Adding in 64 bits
        // carries into minutes, hours and days.
        wert.QuadPart += 10000000ULL;
        ft = {wert.LowPart, wert.HighPart};
        FileTimeToSystemTime(&ft, &zeit);
    }
    dialoge.Erwarte(MsgBoxFrage{L"Ja = Bild im Ordner speichern", true}, vbYes);
    form1->BildschirmfotoinOrdner();
    // The three files put there before share the copies' word, so one new copy makes four.
    EXPECT_EQ(Kopien(ordner).size(), 4u);
    for (const std::wstring& pfad : belegt)
        EXPECT_EQ(Testordner::Inhalt(pfad), "schon da");
}

TEST_F(BildschirmkopieExklusiv, NeinSchreibtDieKopieUndDasAlbumInDenTempOrdnerUndZeigtDasAlbum)
{
    RecordingStarter starter;
    form1->ImageExplo.Picture(kit::Bild::Uebernehmen(FensterFoto(nullptr)));
    dialoge.Erwarte(MsgBoxFrage{L"Nein = Nur mit Album ansehen", true}, vbNo);
    form1->BildschirmfotoinOrdner();
    EXPECT_TRUE(Kopien(ordner).empty());
    const std::wstring temp = ProgrammTempOrdner(L"");
    const std::vector<std::wstring> kopien = Kopien(temp);
    ASSERT_FALSE(kopien.empty());
    // The album page of the temp folder is shown, not the bitmap, and it shows the copy.
    ASSERT_FALSE(starter.Aufrufe().empty());
    // The page may be named in the command line or in the file part, so both are joined. Lower
    // case and no quotes make the comparisons below work.
    std::wstring seite = qx::Klein(starter.Aufrufe().back().Befehlszeile + starter.Aufrufe().back().Datei);
    std::erase(seite, L'"');
    EXPECT_NE(seite.find(qx::Klein(temp) + L"album-quendrix"), std::wstring::npos) << std::string(seite.begin(), seite.end());
    EXPECT_TRUE(seite.ends_with(L".html")) << std::string(seite.begin(), seite.end());
    EXPECT_EQ(seite.find(L".bmp"), std::wstring::npos);
    // The name is in lower case by now, which still opens the file because Windows ignores case in
    // names.
    const std::string inhalt = Testordner::Inhalt(temp + DateinameTeil(seite));
    const std::string kopie(kopien.back().begin(), kopien.back().end());
    EXPECT_NE(inhalt.find(kopie), std::string::npos) << kopie;
    // The temp folder may hold copies of earlier runs, so all found are checked and then removed.
    for (const std::wstring& name : kopien) {
        GueltigesBildschirmbild(temp + name);
        DeleteFileW((temp + name).c_str());
    }
}

TEST_F(BildschirmkopieExklusiv, FensterfotoFragtUndOeffnetDasBild)
{
    RecordingStarter starter;
    dialoge.Erwarte(MsgBoxFrage{L"Das Programm-Fenster fotografieren?\r\n\r\nTipp: Das Foto-Bild aus der Zwischenablage irgendwo "
                                L"einfügen. Vorgang evtl. wiederholen.",
                                false, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                                einstellungen.Produkt() + L" - Foto vom Fenster"},
                    vbOK);
    form1->mFoto();
    EXPECT_EQ(ZwischenablageArt(), 2);
    // The photo went into the program's temp folder and was handed to its program.
    ASSERT_FALSE(starter.Aufrufe().empty());
    const StartAufruf& aufruf = starter.Aufrufe().back();
    const std::wstring befehl = aufruf.Befehlszeile + aufruf.Datei;
    const std::wstring temp = ProgrammTempOrdner(einstellungen.Produkt());
    const std::size_t stelle = befehl.find(temp);
    ASSERT_NE(stelle, std::wstring::npos) << std::string(befehl.begin(), befehl.end());
    // Cuts from the temp folder through ".bmp"; the 4 takes in the extension, and subtracting
    // stelle turns an end position into a length. With stelle 10 and ".bmp" at 40, 34 characters
    // are taken.
    const std::wstring pfad = befehl.substr(stelle, befehl.find(L".bmp", stelle) + 4 - stelle);
    EXPECT_EQ(Testordner::Inhalt(pfad).substr(0, 2), "BM");
    DeleteFileW(pfad.c_str());
}

TEST_F(BildschirmkopieExklusiv, DateinameInDieZwischenablage)
{
    // The blanks and the "&" must reach both the message and the clipboard unchanged.
    const std::wstring datei = basis.Datei(L"Fotos\\bild & text.txt");
    form1->Aktualisieren(datei);
    dialoge.Erwarte(MsgBoxFrage{datei + L"\r\n\r\nDer Datei-Name ist als kopierter Text in der Zwischenablage.\r\nDie "
                                        L"Zwischenablage kann in Textprogrammen oder in die Adresszeile eingefügt werden.",
                                false, vbOKOnly | vbInformation,
                                form1->Caption() + L"  -  Kopiere Dateinamen   (x:\\Ordner\\Datei)"},
                    vbOK);
    form1->mnuDateiNamekopieren_Click();
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE daten = GetClipboardData(CF_UNICODETEXT);
    // The memory belongs to the clipboard: it is copied while locked and before CloseClipboard,
    // and is not freed here. Without a text handle the empty string makes the comparison fail
    // instead of locking null.
    const std::wstring text = daten ? static_cast<const wchar_t*>(GlobalLock(daten)) : L"";
    if (daten)
        GlobalUnlock(daten);
    CloseClipboard();
    EXPECT_EQ(text, datei);
}

}  // namespace
