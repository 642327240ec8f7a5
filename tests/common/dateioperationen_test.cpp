/*
 * Runs the file and folder operations (copy, move, rename, delete, search) on real files below a
 * temporary folder and checks both the returned text and what is left on disk. Questions to the
 * user are scripted beforehand in the order in which they must come, so a call with nothing
 * scripted must stay silent. Refusals mostly show as the text "0", while an operation the user
 * cancels at its first question can give no value at all. Several tests build on the files left by
 * their earlier steps, so the order of statements matters.
 */
#include "common/util/dateioperationen.h"
#include "common/util/dateisuche.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/unixlink.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace {

bool Vorhanden(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Gives each test its own settings, dialog script and folder. The members are destroyed in reverse
// order: basis goes first, and dialoge, which reports scripted questions that were never asked,
// goes before einstellungen.
class Dateioperation : public testing::Test {
protected:
    // Expected box titles are the product name followed directly by art, so the separator has to
    // be part of art, as in L" - Suche Datei".
    std::wstring Titel(const wchar_t* art) const { return einstellungen.Produkt() + art; }

    EigeneEinstellungen einstellungen;
    ScriptedDialogs dialoge;
    Testordner basis;
};

TEST_F(Dateioperation, KopierenGibtDemVorhandenenZielDieNaechsteKopieNummer)
{
    // 1 copies and 2 moves. Each mode gets a new folder because the first run changes the target,
    // and the numbering would otherwise start from different files.
    for (const int modus : {1, 2}) {
        SCOPED_TRACE(modus);
        Testordner ordner;
        const std::wstring quelle = ordner.Ordner(L"Quelle") + L"\\";
        const std::wstring ziel = ordner.Ordner(L"Ziel") + L"\\";
        ordner.Datei(L"Quelle\\a.txt", "neu");
        ordner.Datei(L"Quelle\\README", "ohne Punkt");
        ordner.Datei(L"Ziel\\a.txt", "alt");
        // This name being taken forces the next number: the old a.txt has to become "Kopie (2) von
        // a.txt", and the file already called "Kopie (1) von a.txt" must keep its content.
        ordner.Datei(L"Ziel\\Kopie (1) von a.txt", "kopie 1");
        const wchar_t* titel = modus == 1 ? L" - Datei(en) kopieren =" : L" - Datei(en) verschieben >";
        // The count is 1 of 1 although the source holds two files, because README does not match
        // "*.*". The target is shown without "egal.txt", so only the folder part of the target
        // argument counts.
        dialoge.Erwarte(MsgBoxFrage{L"Quelle: " + quelle + L"*.*\r\nZiel: " + ziel
                                        + L"\r\n\r\n1 von 1 Dateien sind im Ziel schon vorhanden.\r\nVorhandene Dateien im "
                                          L"Zielordner werden umbenannt in ''Kopie (1) von ...'' (Ohne Rückgang)\r\n"
                                          L"Hinweis: Gleiche Datei-Namen können verschiedene Inhalte haben.\r\n\r\nWeiter?\r\n",
                                    false, vbOKCancel | vbQuestion | vbDefaultButton2, Titel(titel)},
                        vbOK);
        const std::wstring bericht = L"Datei-Muster : " + quelle + L"*.*\r\nZielordner: " + ziel
                                     + L"\r\n\r\nGefundene Datei(en) im Quellordner: 1\r\nDavon Datei(en) im Zielordner: 1\r\n";
        dialoge.Erwarte(MsgBoxFrage{bericht, false, vbInformation, Titel(titel)}, vbOK);

        // The same report is both shown in the last box and returned. The new file takes the plain
        // name, and the file that was there is the one renamed.
        EXPECT_EQ(DateienKopierenVerschieben(modus, quelle + L"*.*", ziel + L"egal.txt", true), bericht);
        EXPECT_EQ(Testordner::Inhalt(ziel + L"a.txt"), "neu");
        EXPECT_EQ(Testordner::Inhalt(ziel + L"Kopie (1) von a.txt"), "kopie 1");
        EXPECT_EQ(Testordner::Inhalt(ziel + L"Kopie (2) von a.txt"), "alt");
        // The source file survives only the copy; after a move it must be gone.
        EXPECT_EQ(Vorhanden(quelle + L"a.txt"), modus == 1);
        // "*.*" takes only names with a dot.
        EXPECT_FALSE(Vorhanden(ziel + L"README"));
    }
}

TEST_F(Dateioperation, KopierenVerweigertUndMeldet)
{
    const std::wstring quelle = basis.Ordner(L"Q") + L"\\";
    const std::wstring ziel = basis.Ordner(L"Z") + L"\\";
    basis.Datei(L"Q\\a.txt", "a");
    // Scripts one refusal box. The calls that follow a bericht must show exactly that text, while
    // the two calls before the first bericht must return "0" without asking or telling anything.
    const auto bericht = [&](const std::wstring& text, const wchar_t* art = L" - Datei(en) kopieren =") {
        dialoge.Erwarte(MsgBoxFrage{text + L"\r\n\r\nNicht ausgeführt.", false, vbInformation, Titel(art)}, vbOK);
    };

    // A wildcard in the folder part is refused, and so is a source without a folder on the next
    // line.
    EXPECT_EQ(DateienKopierenVerschieben(1, basis / L"*\\a.txt", ziel, true), L"0");
    EXPECT_EQ(DateienKopierenVerschieben(1, L"a.txt", ziel, true), L"0");
    bericht(L"Quell-Fehler: " + basis.Pfad() + L"fehlt\\");
    EXPECT_EQ(DateienKopierenVerschieben(1, basis / L"fehlt\\*.txt", ziel, true), L"0");
    bericht(L"\r\nZiel-Fehler: " + basis.Pfad() + L"fehlt\\");
    EXPECT_EQ(DateienKopierenVerschieben(1, quelle + L"*.txt", basis / L"fehlt\\", true), L"0");
    // Source and target being the same folder is refused before any file is touched, so a.txt is
    // still there for the cancelled move below.
    bericht(L"Quelle und Ziel sind derselbe Ordner: " + quelle, L" - Datei(en) verschieben >");
    EXPECT_EQ(DateienKopierenVerschieben(2, quelle + L"*.txt", quelle, true), L"0");
    // A target without "\" on a drive that does not exist: no result.
    EXPECT_EQ(DateienKopierenVerschieben(1, quelle + L"*.txt", L"Q:", true), std::nullopt);

    // Teiltext is true here, so only the part "Weiter?" has to occur in the question. Cancelling
    // gives nullopt, not "0", and leaves both folders as they were.
    dialoge.Erwarte(MsgBoxFrage{L"Weiter?", true}, vbCancel);
    EXPECT_EQ(DateienKopierenVerschieben(2, quelle + L"*.txt", ziel, true), std::nullopt);
    EXPECT_EQ(Testordner::Inhalt(quelle + L"a.txt"), "a");
    EXPECT_FALSE(Vorhanden(ziel + L"a.txt"));
}

TEST_F(Dateioperation, EinFehlerFragtNachUndEinAbbruchGibtDenFehlertext)
{
    const std::wstring quelle = basis.Ordner(L"Q") + L"\\";
    const std::wstring ziel = basis.Ordner(L"Z") + L"\\";
    basis.Datei(L"Q\\gesperrt.txt", "g");
    // Share mode 0 keeps every other open of the file out while the handle lives, which makes the
    // move fail. The handle has to be closed before the content can be read back.
    const HANDLE sperre = CreateFileW((quelle + L"gesperrt.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sperre, INVALID_HANDLE_VALUE);
    dialoge.Erwarte(MsgBoxFrage{L"Weiter?", true}, vbOK);
    // One file was found and none moved, so the box offers another try. Cancelling it ends the run
    // with a text starting "Fehler: " instead of nullopt, which is how a caller tells this from a
    // cancel at the first question.
    dialoge.Erwarte(MsgBoxFrage{L"Gefundene Dateien 1\r\nDavon verschoben 0\r\n\r\nFehler korrigiert? Weiter?\r\n", true,
                                vbOKCancel | vbCritical | vbDefaultButton2},
                    vbCancel);
    const auto ergebnis = DateienKopierenVerschieben(2, quelle + L"*.txt", ziel, true);
    CloseHandle(sperre);
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_TRUE(ergebnis->starts_with(L"Fehler: ")) << *ergebnis;
    EXPECT_EQ(Testordner::Inhalt(quelle + L"gesperrt.txt"), "g");
    EXPECT_FALSE(Vorhanden(ziel + L"gesperrt.txt"));

    // Without melden a failed file is passed over and the summary counts the rest.
    basis.Datei(L"Q\\frei.txt", "f");
    const HANDLE wieder = CreateFileW((quelle + L"gesperrt.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    // With the last argument false no question is scripted, so none may come. Two files match, the
    // locked one stays behind and frei.txt arrives, hence the counts 2 and 1.
    const auto still = DateienKopierenVerschieben(2, quelle + L"*.txt", ziel, false);
    CloseHandle(wieder);
    ASSERT_TRUE(still.has_value());
    EXPECT_TRUE(still->ends_with(L"Gefundene Datei(en) im Quellordner: 2\r\nDavon Datei(en) im Zielordner: 1\r\n"));
    EXPECT_EQ(Testordner::Inhalt(ziel + L"frei.txt"), "f");
}

TEST_F(Dateioperation, OrdnerWerdenMitInhaltKopiertUndNieInSichSelbst)
{
    const std::wstring quelle = basis.Ordner(L"Q") + L"\\";
    const std::wstring ziel = basis.Ordner(L"Z") + L"\\";
    basis.Ordner(L"Q\\Bilder");
    basis.Datei(L"Q\\Bilder\\b.jpg", "bild");
    basis.Ordner(L"Q\\Texte");
    basis.Ordner(L"Z\\Bilder");
    basis.Datei(L"Z\\Bilder\\alt.jpg", "alt");

    // "B*" matches Bilder but not Texte, so one folder is found and one arrives. The Bilder
    // already in the target is not merged with the new one: it is renamed as a whole to "Kopie (1)
    // von Bilder", and alt.jpg moves along with it.
    const auto ergebnis = OrdnerKopierenVerschieben(1, quelle + L"B*", ziel, false);
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_TRUE(ergebnis->ends_with(L"Gefundene Ordner im Quellordner: 1\r\nDavon Ordner im Zielordner: 1\r\n"));
    EXPECT_EQ(Testordner::Inhalt(ziel + L"Bilder\\b.jpg"), "bild");
    EXPECT_EQ(Testordner::Inhalt(ziel + L"Kopie (1) von Bilder\\alt.jpg"), "alt");
    EXPECT_FALSE(Vorhanden(ziel + L"Texte"));

    // Into one of its own sub-folders: refused, the folder stays whole.
    const auto insich = OrdnerKopierenVerschieben(2, quelle + L"Bilder", quelle + L"Bilder\\", false);
    ASSERT_TRUE(insich.has_value());
    EXPECT_TRUE(insich->ends_with(L"Davon Ordner im Zielordner: 0\r\n"));
    EXPECT_EQ(Testordner::Inhalt(quelle + L"Bilder\\b.jpg"), "bild");
}

TEST_F(Dateioperation, DateiUmbenennenGibtDenNeuenNamenNurWennUmbenanntWurde)
{
    const std::wstring a = basis.Datei(L"a.txt", "a");
    const std::wstring system = basis.Datei(L"system.txt", "s");
    SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_SYSTEM);
    basis.Datei(L"belegt.txt", "belegt");
    const std::wstring anderswo = basis.Ordner(L"anderswo") + L"\\b.txt";
    // The cases run in this order on the same files. The refused ones for a.txt must come before
    // the last, which renames it away, and system.txt is tried without permission before it is
    // renamed with it.
    struct Fall {
        std::wstring alt, neu;
        bool systemErlaubt;
        bool umbenannt;
    } const faelle[] = {
        {a, anderswo, true, false},                        // another folder
        {a, basis / L"belegt.txt", true, false},           // the name is taken
        {basis / L"fehlt.txt", basis / L"x.txt", true, false},
        {system, basis / L"system2.txt", false, false},
        {system, basis / L"system2.txt", true, true},
        {a, basis / L"a neu.txt", false, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.neu.begin(), fall.neu.end()));
        EXPECT_EQ(DateiUmbenennen(fall.alt, fall.neu, fall.systemErlaubt), fall.umbenannt ? fall.neu : L"0");
        // belegt.txt exists before the call, so it is present although the rename onto it is
        // refused. Its content is checked after the loop to show it was not overwritten.
        EXPECT_EQ(Vorhanden(fall.neu), fall.umbenannt || fall.neu == basis / L"belegt.txt");
    }
    EXPECT_EQ(Testordner::Inhalt(basis / L"belegt.txt"), "belegt");
    EXPECT_EQ(Testordner::Inhalt(basis / L"a neu.txt"), "a");
}

TEST_F(Dateioperation, FreierKopieNameZaehltMitErstemWortUndZweiBlanks)
{
    const std::wstring pfad = basis / L"Einstellungen.txt";
    // The prefix is used as it stands while that name is free, even though Einstellungen.txt
    // itself does not exist yet.
    EXPECT_EQ(FreierKopieName(pfad, L"Sicherungskopie von "), basis / L"Sicherungskopie von Einstellungen.txt");
    basis.Datei(L"Sicherungskopie von Einstellungen.txt");
    // Once the plain name is taken, the number goes in after the first word of the prefix, and two
    // blanks stand before the file name. Callers that look for such copies have to expect both
    // blanks.
    EXPECT_EQ(FreierKopieName(pfad, L"Sicherungskopie von "), basis / L"Sicherungskopie (1) von  Einstellungen.txt");
    basis.Datei(L"Sicherungskopie (1) von  Einstellungen.txt");
    EXPECT_EQ(FreierKopieName(pfad, L"Sicherungskopie von "), basis / L"Sicherungskopie (2) von  Einstellungen.txt");
    // With an empty prefix the plain name is the file itself, so it has to exist before a number
    // is needed.
    basis.Datei(L"Einstellungen.txt");
    EXPECT_EQ(FreierKopieName(pfad, L""), basis / L"(1)  Einstellungen.txt");
}

TEST_F(Dateioperation, OrdnerLoeschen)
{
    const std::wstring ordner = basis.Ordner(L"weg");
    const std::wstring schreibgeschuetzt = basis.Datei(L"weg\\fest.txt");
    // The read-only file is the obstacle that separates a forced deletion from an ordinary one in
    // the steps below.
    SetFileAttributesW(schreibgeschuetzt.c_str(), FILE_ATTRIBUTE_READONLY);
    basis.Ordner(L"weg\\unter");
    basis.Datei(L"weg\\unter\\u.txt");

    EXPECT_EQ(OrdnerLoeschen(basis / L"fehlt\\auch\\", true, true), L"0");
    // A drive root must be refused even with erzwingen set and without any question to stop it.
    EXPECT_EQ(OrdnerLoeschen(L"C:\\", true, false), L"0");
    dialoge.Erwarte(MsgBoxFrage{ordner + L"\r\n\r\nSoll dieser Ordner gelöscht werden? (Ohne Rückgang)\r\n", false,
                                vbOKCancel | vbQuestion | vbDefaultButton2},
                    vbCancel);
    EXPECT_EQ(OrdnerLoeschen(ordner, true, true), L"0");
    EXPECT_TRUE(Vorhanden(schreibgeschuetzt));
    // Without erzwingen the read-only file stops it, and the user is told.
    dialoge.Erwarte(MsgBoxFrage{L"", true}, vbOK);
    dialoge.Erwarte(MsgBoxFrage{L"\r\nFehler. Abgebrochen", true, vbInformation}, vbOK);
    EXPECT_EQ(OrdnerLoeschen(ordner + L"\\", false, true), L"0");
    EXPECT_TRUE(Vorhanden(schreibgeschuetzt));
    // Forced and silent, the call removes the read-only file and the subfolder too. It returns the
    // path exactly as passed, with its closing backslash.
    EXPECT_EQ(OrdnerLoeschen(ordner + L"\\", true, false), ordner + L"\\");
    EXPECT_FALSE(Vorhanden(ordner));

    basis.Ordner(L"x1");
    basis.Ordner(L"x2");
    basis.Ordner(L"y1");
    // A pattern in the last part deletes every folder that matches: x1 and x2 go and y1 stays. The
    // result is the pattern, not the names of the deleted folders.
    EXPECT_EQ(OrdnerLoeschen(basis / L"x*", false, false), basis / L"x*");
    EXPECT_FALSE(Vorhanden(basis / L"x1"));
    EXPECT_FALSE(Vorhanden(basis / L"x2"));
    EXPECT_TRUE(Vorhanden(basis / L"y1"));
}

// Links inside the folder (to a folder with files and to an empty one) are never entered
// nor deleted through: the folders they point to stay whole. A link the platform cannot
// remove by itself keeps its folder, and the deletion is not reported as done.
TEST_F(Dateioperation, OrdnerLoeschenFolgtKeinemLink)
{
    const std::wstring draussen = basis.Ordner(L"draussen");
    basis.Datei(L"draussen\\wert.txt", "behalten");
    const std::wstring leer = basis.Ordner(L"leer");
    const std::wstring privat = basis.Ordner(L"privat");
    basis.Datei(L"privat\\eigen.txt");
    const std::wstring links[] = {privat + L"\\zu-draussen", privat + L"\\zu-leer"};
    ASSERT_TRUE(qxtest::UnixLinkAnlegen(draussen, links[0]));
    ASSERT_TRUE(qxtest::UnixLinkAnlegen(leer, links[1]));

    const std::wstring ergebnis = OrdnerLoeschen(privat, true, false);
    EXPECT_EQ(Testordner::Inhalt(draussen + L"\\wert.txt"), "behalten");
    EXPECT_TRUE(OrdnerVorhanden(leer));
    EXPECT_FALSE(Vorhanden(privat + L"\\eigen.txt"));
    // Both outcomes are accepted, but they must agree: "0" if the folder is still there, any other
    // result only if it is gone.
    EXPECT_EQ(ergebnis == L"0", Vorhanden(privat));
    // Takes away links the deletion may have left behind, before the fixture's own folder is torn
    // down.
    for (const std::wstring& link : links)
        qxtest::UnixLinkEntfernen(link);
}

TEST_F(Dateioperation, DateienLoeschenUndOrdnerInhalt)
{
    basis.Datei(L"a.log");
    basis.Datei(L"b.log");
    basis.Datei(L"c.txt");
    basis.Datei(L"LIESMICH");
    // A folder without a file name or pattern is no order to delete its files; it gives "0".
    EXPECT_EQ(DateienLoeschen(basis.Pfad(), false, false), L"0");
    EXPECT_EQ(DateienLoeschen(basis / L"*.log", false, false), basis / L"*.log");
    EXPECT_FALSE(Vorhanden(basis / L"a.log"));
    EXPECT_TRUE(Vorhanden(basis / L"c.txt"));
    dialoge.Erwarte(MsgBoxFrage{basis.Pfad() + L"*.*\r\n\r\nDatei(en) löschen? (Ohne Rückgang)\r\n"}, vbOK);
    // The path of a file stands for its folder here: the question and the result name "*.*" in
    // that folder. LIESMICH survives because it has no dot.
    EXPECT_EQ(OrdnerInhaltLoeschen(basis / L"c.txt", false, true), basis.Pfad() + L"*.*");
    EXPECT_FALSE(Vorhanden(basis / L"c.txt"));
    EXPECT_TRUE(Vorhanden(basis / L"LIESMICH"));
}

TEST_F(Dateioperation, OrdnerUmbenennenUndSicherungskopie)
{
    basis.Ordner(L"alt");
    basis.Datei(L"alt\\drin.txt", "d");
    // The new path is returned with a closing backslash that the argument did not have.
    EXPECT_EQ(OrdnerUmbenennen(basis / L"alt", basis / L"neu"), basis / L"neu\\");
    EXPECT_EQ(Testordner::Inhalt(basis / L"neu\\drin.txt"), "d");
    // The folder alt has already become neu, so its old path no longer exists and nothing can be
    // renamed.
    EXPECT_EQ(OrdnerUmbenennen(basis / L"alt", basis / L"neu2"), L"0");
    EXPECT_EQ(OrdnerUmbenennen(SystemordnerPfad(0) + L"temp", basis / L"x"), L"0");

    const std::wstring quelle = basis.Datei(L"Bericht.txt", "b");
    // The test does not create the folder Sicherung, so the call has to. The name is "~", the full
    // file name, the date and the ending once more: in 2024 that is "~Bericht.txt2024.txt". With
    // only the year in the format, the two clock readings differ only if the year turns between
    // them.
    const std::wstring kopie = SicherungskopieMitDatum(quelle, L"Sicherung", L"yyyy");
    EXPECT_EQ(kopie, basis / (L"Sicherung\\~Bericht.txt" + FormatDatum(Jetzt(), L"yyyy") + L".txt"));
    EXPECT_EQ(Testordner::Inhalt(kopie), "b");
}

TEST_F(Dateioperation, ErsteDateiZumMusterUndVerwandte)
{
    basis.Datei(L"README");
    basis.Datei(L"photo.jpg");
    basis.Ordner(L"Bilder");
    basis.Ordner(L"Briefe");
    basis.Ordner(L"Texte");
    for (int i = 1; i <= 5; ++i)
        basis.Datei(L"Bilder\\b" + std::to_wstring(i) + L".png");
    // Drops the closing backslash, so the first case passes the folder as a bare path.
    const std::wstring ohne = basis.Pfad().substr(0, basis.Pfad().size() - 1);
    struct Fall {
        std::wstring muster, erwartet;
    } const faelle[] = {
        {ohne, basis / L"photo.jpg"},  // the folder itself: "*.*" never takes README
        {basis / L"*.JPG", basis / L"photo.jpg"},
        {basis / L"READ*", basis / L"README"},
        {basis / L"*.gif", L""},
        {L"photo.jpg", L""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ErsteDateiZumMuster(fall.muster), fall.erwartet) << std::string(fall.muster.begin(), fall.muster.end());

    // Each name is followed by the separator, so counting the separators counts the names: 3 of
    // the 5 pictures. The order is not fixed, so only the common start "b" is checked.
    const std::wstring drei = DateienZumMuster(basis / L"Bilder\\*.png", L"|", 3);
    EXPECT_EQ(std::count(drei.begin(), drei.end(), L'|'), 3);
    EXPECT_TRUE(drei.starts_with(basis / L"Bilder\\b"));
    // A limit of 0 still gives one name, not none and not all five.
    const std::wstring einer = DateienZumMuster(basis / L"Bilder\\*.png", L"|", 0);
    EXPECT_EQ(std::count(einer.begin(), einer.end(), L'|'), 1);
    const std::wstring ordner = UnterordnerSuchen(basis / L"B*");
    EXPECT_NE(ordner.find(basis / L"Bilder\\\r\n"), std::wstring::npos);
    EXPECT_NE(ordner.find(basis / L"Briefe\\\r\n"), std::wstring::npos);
    EXPECT_EQ(ordner.find(L"Texte"), std::wstring::npos);
}

TEST_F(Dateioperation, DateiAufLaufwerkenSuchenFindetUnterDemStartordner)
{
    basis.Ordner(L"tief");
    const std::wstring ziel = basis.Datei(L"tief\\gesucht_einmalig.txt");
    dialoge.Erwarte(MsgBoxFrage{L"Gefunden:\r\n" + ziel + L"\r\n\r\nWeiter suchen?", false,
                                vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground, Titel(L" - Suche Datei")},
                    vbOK);
    // The start folder comes from the second path, whose file x.txt does not exist, and the search
    // goes down into tief. The box is answered with OK, and the result is still the path found.
    // Case is ignored in the comparison.
    EXPECT_TRUE(qx::GleichOhneGross(DateiAufLaufwerkenSuchen(L"gesucht_einmalig.txt", basis / L"x.txt"), ziel));
}

}  // namespace
