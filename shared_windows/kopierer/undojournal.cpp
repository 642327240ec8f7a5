/*
 * Turns finished file jobs into journal rows and works out from such a row how to undo or redo the
 * job. JournalzeileAus stores sources, targets and sizes as text lists together with the state of
 * each target. Journalblock finds the rows at the end of the journal that belong together.
 * RueckschrittPlanen and Rueckfrage split the stored lists again, one to build the reverse file
 * operation, the other to word the question for it. Nothing here moves, copies or deletes a file;
 * the functions only read file states and return data.
 */
#include "shared_windows/kopierer/undojournal.h"

#include "common/util/dateizugriff.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/dateistapel.h"
#include "shared_windows/kopierer/vorgaenge.h"

namespace qx {

namespace {

// One entry per line plus an empty line at the end: a and b become "a\r\nb\r\n\r\n".
std::wstring CrlfListe(const std::vector<std::wstring>& eintraege)
{
    std::wstring liste;
    for (const std::wstring& eintrag : eintraege)
        liste += eintrag + L"\r\n";
    return liste + L"\r\n";
}

// Each entry ends with a null and the list with one more, the form Windows shell file operations
// expect. The null is added as a character, since a literal L"\0" would append nothing. An empty
// list yields a single null.
std::wstring NulListe(const std::vector<std::wstring>& eintraege)
{
    std::wstring liste;
    for (const std::wstring& eintrag : eintraege)
        liste += eintrag + L'\0';
    return liste + L'\0';
}

// The first entry's folder stands for the whole list; an empty list gives "".
std::wstring Ordner(const std::vector<std::wstring>& eintraege)
{
    return eintraege.empty() ? std::wstring() : OrdnerVonPfad(eintraege.front());
}

const wchar_t* Wort(const std::wstring& funktion)
{
    if (funktion == L"0")
        return L"Verschieben ";
    if (funktion == L"1")
        return L"Kopieren ";
    if (funktion == L"3")
        return L"Umbenennen ";
    // Functions without a word here, "2" among them, make Rueckfrage return an empty question.
    return nullptr;
}

}  // namespace

Journalzeile JournalzeileAus(const Stapelplan& plan, const std::wstring& blockNr, int funktion,
                             const std::wstring& muster1, const std::wstring& muster1b, int richtung, bool ersetzen)
{
    Journalzeile zeile;
    zeile.BlockNr = blockNr;
    zeile.Quelldatei = CrlfListe(plan.Quellen);
    zeile.Zieldatei = CrlfListe(plan.Ziele);
    zeile.Funktion = std::to_wstring(funktion);
    zeile.Muster1 = muster1;
    zeile.Muster1b = muster1b;
    zeile.Richtung = std::to_wstring(richtung);
    for (unsigned long long b : plan.Bytes)
        zeile.FileLen += L" " + std::to_wstring(b) + L"\r\n";
    zeile.FileLen += L"\r\n";
    zeile.Ersetzen = ersetzen ? L"4" : L"";
    // One state per target, with a default one for an unreadable file, so indexes match the target
    // list. The states are read now, so the call belongs after the job has written its files.
    for (const std::wstring& ziel : plan.Ziele)
        zeile.Zielstand.push_back(DateistandLesen(ziel).value_or(Dateistand{}));
    return zeile;
}

// Returns a range whose end is exclusive. Block numbers 7, 8, 8 give {1, 3}; an empty journal
// gives {0, 0}.
std::pair<std::size_t, std::size_t> Journalblock(const Journal& liste)
{
    if (liste.empty())
        return {0, 0};
    std::size_t anfang = liste.size() - 1;
    while (anfang > 0 && liste[anfang - 1].BlockNr == liste.back().BlockNr)
        --anfang;
    return {anfang, liste.size()};
}

std::wstring Undoknopftext(const Journal& undo, const Journal& redo)
{
    std::wstring funktion, verb;
    // Undo takes precedence and uses its last row; redo uses its first. With both empty the text
    // is empty.
    if (!undo.empty()) {
        funktion = undo.back().Funktion;
        verb = L"rückgängig machen";
    } else if (!redo.empty()) {
        funktion = redo.front().Funktion;
        verb = L"wiederherstellen";
    }
    if (funktion.empty())
        return {};
    if (funktion == L"0")
        return L"Verschieben " + verb + L"?";
    if (funktion == L"1")
        return L"Kopieren " + verb + L"?";
    if (funktion == L"2")
        return L"Löschen siehe Papierkorb";
    if (funktion == L"3")
        return L"NeuName " + verb + L"?";
    return funktion;
}

Rueckschritt RueckschrittPlanen(const Journalzeile& zeile, bool rueckgaengig)
{
    Rueckschritt schritt;
    const std::vector<std::wstring> quellen = StapelEintraege(zeile.Quelldatei);
    const std::vector<std::wstring> ziele = StapelEintraege(zeile.Zieldatei);
    if (zeile.Funktion == L"0" || zeile.Funktion == L"3") {
        // Moving and renaming reverse alike: undo swaps the two lists, redo keeps them.
        schritt.Modus = kVerschieben;
        schritt.Von = NulListe(rueckgaengig ? ziele : quellen);
        schritt.Nach = NulListe(rueckgaengig ? quellen : ziele);
    } else if (zeile.Funktion == L"1" && !rueckgaengig) {
        schritt.Modus = kKopieren;
        schritt.Von = NulListe(quellen);
        schritt.Nach = NulListe(ziele);
    } else if (zeile.Funktion == L"1") {
        // Undoing a copy deletes the targets, but only those still in the recorded state. A target
        // that is gone is skipped, and a changed one goes to Behalten.
        schritt.Modus = kLoeschen;
        std::vector<std::wstring> loeschen;
        for (std::size_t i = 0; i < ziele.size(); ++i) {
            if (ziele[i].empty())
                continue;
            const auto jetzt = DateistandLesen(ziele[i]);
            if (!jetzt)
                continue;
            // A target without a recorded state counts as changed and is kept.
            if (i < zeile.Zielstand.size() && *jetzt == zeile.Zielstand[i])
                loeschen.push_back(ziele[i]);
            else
                schritt.Behalten.push_back(ziele[i]);
        }
        schritt.Von = NulListe(loeschen);
        schritt.Nach = NulListe({Ordner(ziele)});
    }
    // Any other function, such as "2", returns the step as it was default-constructed.
    return schritt;
}

std::wstring Rueckfrage(const Journalzeile& zeile, bool rueckgaengig)
{
    const wchar_t* wort = Wort(zeile.Funktion);
    if (!wort)
        return {};
    const std::vector<std::wstring> quellen = StapelEintraege(zeile.Quelldatei);
    const std::vector<std::wstring> ziele = StapelEintraege(zeile.Zieldatei);
    const std::wstring quellordner = Ordner(quellen), zielordner = Ordner(ziele);
    // Cuts both folders out of the paths so that the question lists bare names below each folder.
    const auto namen = [&](const std::vector<std::wstring>& pfade) {
        std::wstring liste;
        for (const std::wstring& pfad : pfade)
            liste += ErsetzenAlle(ErsetzenAlle(pfad, quellordner, L""), zielordner, L"") + L'\0';
        // The separator is built as one null character; the literal L"\0" would become an empty
        // string.
        return Kurzliste(liste, std::wstring(1, L'\0'));
    };
    return L"Quelle:\r\n" + quellordner + L"\r\n" + namen(quellen) + L"\r\n\r\nZiel:\r\n" + zielordner + L"\r\n" +
           namen(ziele) + L"\r\n\r\n" + wort + (rueckgaengig ? L"rückgängig machen" : L"wiederherstellen") + L"?\r\n";
}

}  // namespace qx
