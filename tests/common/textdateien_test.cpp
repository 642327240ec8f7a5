/*
 * Checks writing and reading of ANSI text files, the target of an internet shortcut, and copying
 * program resources to disk. The tests work on real files, mostly in a temporary test folder, and
 * compare raw bytes, so that code page, line ends and leftovers of an older file show up. Results
 * tell cases apart: an empty text from writing means failure, while reading gives no value for a
 * missing or empty file and an empty text when waiting input broke it off. The last tests also
 * look at the host's error list, where a missing resource is reported.
 */
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Text = std::optional<std::wstring>;

// Builds numbered lines that each end in CR LF, so the count of line ends equals the count of
// lines asked for.
std::string Zeilen(int anzahl)
{
    std::string text;
    for (int i = 1; i <= anzahl; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

}  // namespace

TEST(TextdateiSchreiben, LegtEineOrdnerebeneAnUndSchreibtAnsiMitCrLf)
{
    Testordner t;
    const std::wstring pfad = t / L"neu\\seite.html";
    EXPECT_EQ(TextdateiSchreiben(pfad, L"Grüße €", true), pfad);
    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow; unsplit, "\xDFe" would be read as one number.
    EXPECT_EQ(Testordner::Inhalt(pfad), "Gr\xFC\xDF" "e \x80\r\n");

    // Only one level is made.
    const std::wstring tief = t / L"a\\b\\datei.txt";
    // Two levels are missing here, so the call fails with an empty text, and the upper folder is
    // not left behind either.
    EXPECT_EQ(TextdateiSchreiben(tief, L"x", true), L"");
    EXPECT_FALSE(OrdnerVorhanden(t / L"a"));
}

// The code page's bytes; what it cannot show becomes "?", a surrogate pair as the platform
// converts it.
TEST(Ansi, CodeSeite1252)
{
    const wchar_t paar[] = {0xD83D, 0xDE00, 0};  // one character outside the basic plane
    char umgewandelt[8] = {};
    // The expected bytes come from the platform itself, so the test does not fix how many "?" a
    // pair gives. With the length 2 passed in, the closing zero is not converted and n counts the
    // pair's bytes alone.
    const int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, paar, 2, umgewandelt, 8, "?", nullptr);
    const std::wstring mitPaar = std::wstring(L"x").append(paar).append(L"y");
    const std::string paarBytes = std::string("x").append(umgewandelt, static_cast<size_t>(n)).append("y");
    const struct {
        std::wstring text;
        std::string bytes;
    } faelle[] = {
        {L"", ""},
        {L"Anfang-Quendrix.html\r\n", "Anfang-Quendrix.html\r\n"},
        {L"Grüße € ¨þ", "Gr\xFC\xDF" "e \x80 \xA8\xFE"},
        {L"ä", "\xE4"},
        {L"a中b", "a?b"},
        {mitPaar, paarBytes},
        // Long ASCII stretches go in blocks: an umlaut at a block's last place, one past a
        // block, and a text that ends inside a block.
        {std::wstring(63, L'a') + L"ü" + std::wstring(64, L'b') + L"€" + std::wstring(70, L'c'),
         std::string(63, 'a') + "\xFC" + std::string(64, 'b') + "\x80" + std::string(70, 'c')},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.text));
        EXPECT_EQ(qx::Ansi(fall.text), fall.bytes);
    }
}

TEST(TextdateiSchreiben, AnhaengenUndErsetzen)
{
    Testordner t;
    const std::wstring pfad = t / L"liste.txt";
    EXPECT_EQ(TextdateiSchreiben(pfad, L"eins", false), pfad);
    // The first call made the file, the second adds to it; both close their text with CR LF, so
    // the entries stay on separate lines.
    EXPECT_EQ(TextdateiSchreiben(pfad, L"zwei", false), pfad);
    EXPECT_EQ(Testordner::Inhalt(pfad), "eins\r\nzwei\r\n");

    // The old content is far longer than the new, so a write that failed to shorten the file would
    // leave a tail of "x" behind "kurz".
    t.Datei(L"lang.txt", std::string(5000, 'x'));
    EXPECT_EQ(TextdateiSchreiben(t / L"lang.txt", L"kurz", true), t / L"lang.txt");
    EXPECT_EQ(Testordner::Inhalt(t / L"lang.txt"), "kurz\r\n");
}

TEST(TextdateiSchreiben, ZeichenAusserhalbDerCodepageWerdenFragezeichen)
{
    Testordner t;
    EXPECT_EQ(TextdateiSchreiben(t / L"x.txt", L"a\u0101\u4e2d", true), t / L"x.txt");
    EXPECT_EQ(Testordner::Inhalt(t / L"x.txt"), "a??\r\n");
}

TEST(TextdateiSchreiben, VersteckteDateiWirdErsetztUndBleibtVersteckt)
{
    Testordner t;
    const std::wstring pfad = t.Datei(L"versteckt.txt", "alt und lang");
    // Windows refuses to create a file anew over a hidden one unless the hidden attribute is
    // passed too, so a plain overwrite would fail here.
    SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(TextdateiSchreiben(pfad, L"neu", true), pfad);
    EXPECT_EQ(Testordner::Inhalt(pfad), "neu\r\n");
    EXPECT_TRUE(GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST(TextdateiSchreiben, GesperrteDateiBleibtUndMeldetLeer)
{
    Testordner t;
    const std::wstring pfad = t.Datei(L"gesperrt.txt", "bleibt");
    // Share mode 0 keeps others from opening the file while this handle is open. It must be closed
    // before the content can be read back below.
    HANDLE sperre = CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    EXPECT_EQ(TextdateiSchreiben(pfad, L"neu", true), L"");
    EXPECT_EQ(TextdateiSchreiben(pfad, L"mehr", false), L"");
    CloseHandle(sperre);
    EXPECT_EQ(Testordner::Inhalt(pfad), "bleibt");
    // A folder's path cannot be written as a file; both replacing and appending report that with
    // an empty text.
    EXPECT_EQ(TextdateiSchreiben(t.Pfad(), L"in einen Ordner", true), L"");
    EXPECT_EQ(TextdateiSchreiben(t.Pfad(), L"in einen Ordner", false), L"");
}

// A file made ahead while its content is built: written new or over the file found there
// (a hidden one stays hidden, a locked one as it was); dropped unwritten, a file it made goes
// again and a file found there stays.
TEST(Vorausdatei, SchreibtNeuOderErsetztUndRaeumtUngeschriebenAuf)
{
    enum class Vorher { Keine, Alt, Versteckt, Gesperrt };
    const struct {
        const char* name;
        Vorher vorher;
        bool schreiben;
        std::string danach;  // "<fehlt>": no file
    } faelle[] = {
        {"new, written", Vorher::Keine, true, "neu\r\n"},
        {"new, dropped", Vorher::Keine, false, "<fehlt>"},
        {"old, written", Vorher::Alt, true, "neu\r\n"},
        {"old, dropped", Vorher::Alt, false, "alt und lang"},
        {"hidden, written", Vorher::Versteckt, true, "neu\r\n"},
        {"locked, written", Vorher::Gesperrt, true, "alt und lang"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testordner t;
        const std::wstring pfad = t / L"seite.html";
        if (fall.vorher != Vorher::Keine)
            t.Datei(L"seite.html", "alt und lang");
        if (fall.vorher == Vorher::Versteckt)
            SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_HIDDEN);
        // The lock is taken before the Vorausdatei exists, so that its constructor already meets
        // the locked file.
        HANDLE sperre = fall.vorher == Vorher::Gesperrt
                            ? CreateFileW(pfad.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                            : INVALID_HANDLE_VALUE;
        {
            // The inner block ends the object's life before the checks: what happens to an
            // unwritten file is settled in the destructor. Read earlier, a dropped new file could
            // still be there.
            qx::Vorausdatei datei(pfad);
            if (fall.schreiben) {
                // Success is tied to the expected content. In the locked case both sides are
                // false: the write must not report Geschrieben, and the old text stays.
                EXPECT_EQ(datei.Schreiben("neu\r\n") == qx::Schreibergebnis::Geschrieben, fall.danach == "neu\r\n");
            }
        }
        // The lock would also shut out the reading of the content in the next check.
        if (sperre != INVALID_HANDLE_VALUE)
            CloseHandle(sperre);
        EXPECT_EQ(Testordner::Inhalt(pfad), fall.danach);
        if (fall.vorher == Vorher::Versteckt) {
            EXPECT_TRUE(GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        }
    }

    // A folder that is not there: nothing written, and the reason is the platform's.
    Testordner t;
    qx::Vorausdatei datei(t / L"fehlt\\seite.html");
    EXPECT_EQ(datei.Schreiben("neu"), qx::Schreibergebnis::Fehler);
    // The error code is read right after the failed write, since a later platform call could
    // replace it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(TextdateiLesen, ZeilenendenUndGrenzen)
{
    Testordner t;
    struct Fall {
        const char* name;
        std::string inhalt;
        int maxZeilen;
        Text ergebnis;
    };
    // A limit of 0 reads the whole file, while 2 gives three lines, one more than asked. CR ends a
    // line with or without LF and comes back as CR LF; a lone LF stays inside its line. A last
    // line without an end gets one.
    const Fall faelle[] = {
        {"ohne Ende", "a\r\nb", 0, L"a\r\nb\r\n"},
        {"CR allein", "a\rb\r", 0, L"a\r\nb\r\n"},
        {"LF bleibt", "a\nb\r\nc", 0, L"a\nb\r\nc\r\n"},
        {"Leerzeilen", "\r\n\r\nx\r\n", 0, L"\r\n\r\nx\r\n"},
        {"ANSI", "\xE4\xF6\xFC\x80", 0, L"äöü€\r\n"},
        {"leer", "", 0, std::nullopt},
        {"eine Zeile mehr", "1\r\n2\r\n3\r\n4\r\n", 2, L"1\r\n2\r\n3\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(TextdateiLesen(t.Datei(L"f.txt", f.inhalt), f.maxZeilen), f.ergebnis);
    }

    const std::wstring hundert = t.Datei(L"hundert.txt", Zeilen(100));
    // The limit 20 lets 21 lines through, and as they all end in CR LF the line ends can be
    // counted instead.
    EXPECT_EQ(AnzahlVorkommen(TextdateiLesen(hundert, 20).value_or(L""), L"\r\n"), 21);
    EXPECT_EQ(TextdateiLesen(hundert, 0), qx::AusAnsi(Zeilen(100)));
    EXPECT_EQ(TextdateiLesen(t / L"fehlt.txt", 0), std::nullopt);
}

TEST(TextdateiLesen, PfadOhneSchraegstrichHatKeinenWert)
{
    Testordner t;
    t.Datei(L"hier.txt", "da\r\n");
    // The test folder becomes the working folder, so the file can be reached by a relative path,
    // as ".\hier.txt" shows. The bare name still gives no value, because it has no backslash.
    Arbeitsordner hier(t.Pfad());
    EXPECT_EQ(TextdateiLesen(L"hier.txt", 0), std::nullopt);
    EXPECT_EQ(TextdateiLesen(L".\\hier.txt", 0), Text(L"da\r\n"));
}

TEST(TextdateiLesenExklusiv, WartendeEingabeBeendetDasLesen)
{
    Testordner t;
    const std::wstring pfad = t.Datei(L"lang.txt", Zeilen(5000));
    WartendeEingabe taste;
    ASSERT_TRUE(qx::EingabeWartet());
    // Breaking off gives an empty text, not a missing value, so a caller can tell it from a file
    // that could not be read. Lines read up to then are not handed back.
    EXPECT_EQ(TextdateiLesen(pfad, 0), Text(L""));
}

TEST(TextdateiErstellen, UeberschreibtNurAufWunsch)
{
    Testordner t;
    const std::wstring pfad = t.Datei(L"da.txt", "alt");
    // A refusal to overwrite is the text "0", distinct from the path on success and from no value
    // on failure.
    EXPECT_EQ(TextdateiErstellen(pfad, L"neu", false), Text(L"0"));
    EXPECT_EQ(Testordner::Inhalt(pfad), "alt");
    EXPECT_EQ(TextdateiErstellen(pfad, L"neu", true), Text(pfad));
    EXPECT_EQ(Testordner::Inhalt(pfad), "neu\r\n");

    const std::wstring frisch = t / L"frisch.txt";
    EXPECT_EQ(TextdateiErstellen(frisch, L"ä", false), Text(frisch));
    EXPECT_EQ(Testordner::Inhalt(frisch), "\xE4\r\n");
    // No folder is made.
    EXPECT_EQ(TextdateiErstellen(t / L"fehlt\\x.txt", L"x", true), std::nullopt);
    EXPECT_FALSE(OrdnerVorhanden(t / L"fehlt"));
}

TEST(Internetverknuepfung, AdresseBisZeilenende)
{
    Testordner t;
    struct Fall {
        const char* inhalt;
        Text url;
    };
    // The address runs to the line's end, so the blank in "a b" stays and the following line is
    // left out. The key is found in lower case too, and the last line needs no line end.
    const Fall faelle[] = {
        {"[InternetShortcut]\r\nURL=http://example.invalid/a b\r\nIconIndex=0\r\n", L"http://example.invalid/a b"},
        {"[InternetShortcut]\r\nurl=file:///C:/x.htm", L"file:///C:/x.htm"},
        {"[InternetShortcut]\r\nIconIndex=0\r\n", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        EXPECT_EQ(UrlAusInternetVerknuepfung(t.Datei(L"v.url", f.inhalt)), f.url);
    }
    EXPECT_EQ(UrlAusInternetVerknuepfung(L""), std::nullopt);
    // Only the first 21 lines are read.
    const std::wstring weit = t.Datei(L"weit.url", Zeilen(21) + "URL=http://x\r\n");
    EXPECT_EQ(UrlAusInternetVerknuepfung(weit), std::nullopt);
}

TEST(RessourceAlsDatei, SchreibtDieBytesGanz)
{
    Testordner t;
    // In the platform's resource calls "#24" means the number 24, not a name. An empty result
    // would make the comparison below worthless, hence the assertion.
    const std::string_view daten = RessourceDaten(L"#1", L"#24");
    ASSERT_FALSE(daten.empty());
    // The target starts 100 bytes longer than the resource, so leftovers of the old content would
    // show.
    const std::wstring ziel = t.Datei(L"manifest.xml", std::string(daten.size() + 100, 'x'));
    std::wstring typ = L"#24";
    EXPECT_EQ(RessourceAlsDatei(L"#1", typ, ziel), ziel);
    EXPECT_EQ(Testordner::Inhalt(ziel), daten);
}

TEST(RessourceAlsDatei, OhnePfadInDenPrivatenTempOrdner)
{
    EigeneEinstellungen eigene;
    const std::wstring ordner = ProgrammTempOrdner(eigene.Produkt());
    std::wstring typ = L"#24";
    const std::wstring datei = RessourceAlsTempDatei(L"#1", typ);
    EXPECT_EQ(OrdnerTeil(datei), ordner);
    EXPECT_TRUE(DateiVorhanden(datei));
    EXPECT_EQ(Testordner::Inhalt(datei), RessourceDaten(L"#1", L"#24"));
    DeleteFileW(datei.c_str());
    // The file has to go first, because RemoveDirectoryW removes empty folders only.
    RemoveDirectoryW(ordner.c_str());
}

TEST(RessourceAlsDatei, LeererTypWirdCustomUndFehlendeRessourceSchreibtNichts)
{
    Testordner t;
    const std::wstring ziel = t.Datei(L"bleibt.bin", "alt");
    // The type is passed as a variable because the call changes it: an empty one comes back as
    // "Custom", even though the resource is then not found.
    std::wstring typ;
    EXPECT_EQ(RessourceAlsDatei(L"GIBTSNICHT", typ, ziel), L"");
    EXPECT_EQ(typ, L"Custom");
    EXPECT_EQ(Testordner::Inhalt(ziel), "alt");
}

TEST(RessourceSchreiben, HilfetextByteFuerByteInEineNeueTempdatei)
{
    TestHost host;
    std::wstring typ = L"RTF";
    // An empty target asks for a new temporary file; the call writes its path into this variable
    // and returns the same path.
    std::wstring ziel;
    const std::wstring datei = RessourceSchreiben(L"HILFE_RTF", typ, ziel);
    EXPECT_EQ(datei, ziel);
    EXPECT_EQ(OrdnerTeil(ziel), ProgrammTempOrdner(L""));
    EXPECT_EQ(Testordner::Inhalt(ziel), RessourceDaten(L"HILFE_RTF", L"RTF"));
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    DeleteFileW(ziel.c_str());
}

TEST(RessourceSchreiben, UeberschreibtEineLaengereDateiGanz)
{
    TestHost host;
    Testordner t;
    const std::string_view daten = RessourceDaten(L"HILFE_RTF", L"RTF");
    std::wstring ziel = t.Datei(L"hilfe.rtf", std::string(daten.size() + 500, 'x'));
    // Type and name are in lower case here, unlike above: the platform finds resources without
    // regard to case.
    std::wstring typ = L"rtf";
    EXPECT_EQ(RessourceSchreiben(L"hilfe_rtf", typ, ziel), ziel);
    EXPECT_EQ(Testordner::Inhalt(ziel), daten);
}

TEST(RessourceSchreiben, FehlendeRessourceSchreibtKeineDateiUndMeldetSie)
{
    TestHost host;
    Testordner t;
    std::wstring typ;
    std::wstring neu = t / L"neu.bin";
    // The path comes back even though nothing was written, so the return value does not show the
    // failure; the file's absence and the host's error list do.
    EXPECT_EQ(RessourceSchreiben(L"GIBTSNICHT", typ, neu), neu);
    EXPECT_EQ(typ, L"Custom");
    EXPECT_FALSE(DateiVorhanden(neu));
    std::wstring alt = t.Datei(L"alt.bin", "alt");
    // An existing target keeps its content, and this second failure adds the second of the two
    // entries expected below.
    RessourceSchreiben(L"GIBTSNICHT", typ, alt);
    EXPECT_EQ(Testordner::Inhalt(alt), "alt");
    ASSERT_EQ(host.Fehlermeldungen.size(), 2u);
    EXPECT_EQ(host.Fehlermeldungen[0],
              L"326 = Ressource mit Bezeichner 'GIBTSNICHT' nicht gefunden Ressource GIBTSNICHT > " + neu);
}
