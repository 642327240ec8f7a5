/*
 * Copies the marked files into a chosen folder and checks the result. The edit menu builds the
 * list of targets, a click on one settles the folder, and Kopieren collects the sources, plans
 * free names, runs one shell copy and compares what arrived. KopienMarkieren highlights the
 * verified copies in the visible view, and Kontrollliste lists the outcome when the count falls
 * short. Which view is active is read from the visibility of File1_ and PictureExplo_, so sources
 * and marks depend on the page shown at that moment.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/dateiaktionen/kopierplan.h"
#include "quendrix/detailliste/spalten.h"

#include <unordered_map>
#include <unordered_set>

namespace quendrix {

namespace {

// COLORREF stores blue in the high byte, so this equals RGB(0, 0, 128).
constexpr COLORREF kNavy = 0x800000;
constexpr COLORREF kBlau = RGB(0, 0, 255);
constexpr COLORREF kRot = RGB(255, 0, 0);

// Returns the last n characters, or the whole text if it is shorter: "abcdef" with n = 3 gives
// "def". Used for captions, where the end of a path tells more than its start.
std::wstring Rechts(const std::wstring& text, std::size_t n) { return text.size() > n ? text.substr(text.size() - n) : text; }

// The folder of the address line, lower case, ending in "\"; the windows folder likewise.
std::wstring KleinerOrdner(const std::wstring& pfad) { return qx::Klein(qx::MitSchraegstrich(pfad)); }

}  // namespace

// Rebuilds the target menu whenever the edit menu opens: first the recent folders, then the last
// used target, then the current folder. The path travels in the Tag, because the caption may hold
// just its end.
void Form1::mnuBearbeiten_Click()
{
    if (mnuRecentOrdner.Loaded(1) && mnuRecentOrdner(1).Tag.empty())
        Recent_einlesen(1);
    else if (!mnuRecentOrdner.Loaded(1))
        Recent_einlesen(1);
    // The old entries must go before Load creates the same indices again. Entry 0 stays, as the
    // loop stops at 1.
    for (int i = mnuKopiereninOrdner.UBound(); i >= 1; --i)
        mnuKopiereninOrdner.Unload(i);
    // The count includes entry 0. With n = 5 the copies take indices 1 to 4 and the two fixed
    // entries take 6 and 7, so they cannot collide.
    const int n = mnuRecentOrdner.Count();
    for (int i = 1; i <= n - 1; ++i) {
        if (!mnuRecentOrdner.Loaded(i))
            continue;
        const kit::Menu& vorlage = mnuRecentOrdner(i);
        mnuKopiereninOrdner.Load(i);
        kit::Menu& eintrag = mnuKopiereninOrdner(i);
        eintrag.Caption(vorlage.Caption());
        eintrag.Tag = vorlage.Tag;
        eintrag.Visible(vorlage.Visible());
        eintrag.Enabled(vorlage.Enabled());
    }
    const std::wstring erster = mnuRecentOrdner.Loaded(1) ? mnuRecentOrdner(1).Tag : L"";
    mnuKopiereninOrdner.Load(n + 1);
    kit::Menu& gemerkt = mnuKopiereninOrdner(n + 1);
    // Without a remembered target the first recent folder is offered, or an empty path if there is
    // none.
    gemerkt.Tag = GetSetting(L"Optionen", L"LetzterKopierpfad", erster);
    gemerkt.Caption(L"zuletzt gemerkter Zielordner: \t" + Rechts(gemerkt.Tag, 300) + L"..");
    gemerkt.Visible(true);
    gemerkt.Enabled(true);
    mnuKopiereninOrdner.Load(n + 2);
    kit::Menu& selbst = mnuKopiereninOrdner(n + 2);
    selbst.Tag = AktuellerOrdner();
    selbst.Caption(L"Quellordner = Zielordner (Kopie im selben Ordner): \t" + Rechts(selbst.Tag, 100) + L"..");
    selbst.Visible(true);
    selbst.Enabled(true);
}

void Form1::FilterTipp(const std::wstring& text, int knoepfe)
{
    Dialog().MsgBox(text + L"\r\n\r\nTipp: Filter ändern", knoepfe);
    // Selects the whole filter text and sets the focus there, so that typing replaces it at once.
    Text1b_.SelStart(0);
    Text1b_.SelLength(static_cast<int>(Text1b_.Text().size()));
    Text1b_.SetFocus();
}

// An Index of 1 or more takes the folder from that menu entry, while other values use the
// remembered target. Index -1 also skips the question and copies at once. Both ways end in the
// folder test before Kopieren.
void Form1::mnuKopiereninOrdner_Click(int Index)
{
    const bool leer = PictureExplo_.Visible() ? ListView1_.ListItems.Count() == 0 : File1_.ListCount() == 0;
    if (leer) {
        FilterTipp(L"Leere Liste.", vbInformation);
        return;
    }
    LetzterKopierpfad = GetSetting(L"Optionen", L"LetzterKopierpfad");
    if (Index >= 1 && mnuKopiereninOrdner.Loaded(Index)) {
        LetzterKopierpfad = mnuKopiereninOrdner(Index).Tag;
        if (!OrdnerVorhanden(LetzterKopierpfad))
            LetzterKopierpfad = AktuellerOrdner();
    }
    // Catches the remembered path, which may be empty or gone when no menu entry supplied one.
    if (!OrdnerVorhanden(LetzterKopierpfad))
        LetzterKopierpfad = AktuellerOrdner();

    std::wstring ziel = LetzterKopierpfad;
    if (Index != -1) {
        // Kopieren is called below with Liste set, which turns off its own test of the address
        // line, so a missing file is caught here.
        if (Eingabefeld_.Text() == AktuelleDatei() && !DateiVorhanden(Eingabefeld_.Text())) {
            FilterTipp(L"Keine vorhandene Datei markiert. Abbruch.", vbOKOnly);
            return;
        }
        const int antwort = Dialog().MsgBox(
            L"(Tipp: Schnellkopie mit Taste [F11] )\r\n(Bei gleichen Namen wird nicht überschrieben, sondern mit (x) "
            L"erweitert.)\r\n(Tipp: Ordner vorher merken, mit Schalter zurück, Bearbeiten > kopieren nach...)\r\n\r\n\r\n"
                + LetzterKopierpfad + L"  ...\r\n\r\nJa = ... in diesen Ordner kopieren?\r\n\r\nNein = Ordner auswählen...\r\n",
            vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
            Programm().Produktname + L" - kopiere in ...");
        if (antwort == vbCancel)
            return;
        if (antwort == vbNo) {
            std::wstring titel = L"Kopiere Datei(en) nach:";
            ziel = OrdnerWählen(titel, false);
        }
    }
    // An abandoned folder choice comes back empty and ends here as well, before the setting is
    // touched.
    if (ziel.empty() || !OrdnerVorhanden(ziel)) {
        Dialog().MsgBox(L"Zielordner fehlt? (verschoben, umbenannt, gelöscht?). Kopieren abgebrochen", vbInformation);
        return;
    }
    // ziel is passed by reference and comes back in lower case with a closing backslash, and that
    // form is what gets stored. Kopieren returns no result, so the target is remembered even if
    // the user stops the copy.
    Kopieren(ziel, true, true, false);
    LetzterKopierpfad = ziel;
    SaveSetting(L"Optionen", L"LetzterKopierpfad", ziel);
}

// Ordner2 is both input and output: it is normalised in place. Liste skips the existence test of
// the source. X suppresses the closing questions and the marking, so the control list is then
// filled without being shown.
void Form1::Kopieren(std::wstring& Ordner2, bool Überschreiben, bool Liste, bool X)
{
    const auto arbeit = Arbeit();
    FortschrittZeigen(100, 10, true);
    const std::wstring windows = qx::Klein(OrdnerVonPfad(SystemordnerPfad(0)));
    const std::wstring adresse = Eingabefeld_.Text();
    const std::wstring quellordner = KleinerOrdner(File1_.Visible() ? File1_.Path() : OrdnerTeil(adresse));
    Ordner2 = KleinerOrdner(Ordner2);
    std::wstring quellListe, zielListe;
    // Each exit below must call this, or the progress display and List1_ would stay on screen.
    auto ende = [&] {
        List1_.Visible(false);
        List1_.Clear();
        FortschrittZeigen(100, 0, false);
    };

    // Existence test.
    std::wstring notiz;
    if (!Liste) {
        if (!DateiVorhanden(adresse))
            notiz += adresse + L"\r\n\r\nDatei so nicht mehr vorhanden.\r\n\r\n";
        if (!OrdnerVorhanden(quellordner))
            notiz += quellordner + L"\r\n\r\nOrdner so nicht mehr vorhanden.\r\n\r\n";
    }
    if (!OrdnerVorhanden(Ordner2))
        notiz += Ordner2 + L"\r\n\r\nOrdner so nicht mehr vorhanden.";
    if (!notiz.empty()) {
        Dialog().MsgBox(notiz + L"\r\n\r\n(Tipp: Liste neu einlesen)\r\n\r\nAbbruch", vbInformation);
        ende();
        return;
    }
    // Both paths are in lower case because find compares exactly. An empty windows path has to be
    // excluded, since an empty search text is found in every string and each target would count as
    // a system folder.
    if (!windows.empty() && Ordner2.find(windows) != std::wstring::npos) {
        TonSpielen(L"abgebrochen");
        if (Dialog().MsgBox(quellordner + L"\r\n\r\n" + Ordner2 + L"System-Ordner. Abbruch empfohlen!\r\n\r\nWeiter? (Nur für "
                                                                L"Fortgeschrittene)",
                            vbOKCancel | vbCritical | vbDefaultButton2 | vbMsgBoxSetForeground,
                            Programm().Produktname + L"  -  " + mnuKopierenDateiNach.Caption())
            == vbCancel) {
            ende();
            return;
        }
    }
    const bool selberOrdner = GleicherOrdner(quellordner, Ordner2);
    if (selberOrdner
        && Dialog().MsgBox(quellordner + L"\r\n" + Ordner2 + L"\r\n\r\nIn den selben Ordner kopieren?\r\n",
                           vbOKCancel | vbQuestion | vbDefaultButton2,
                           Programm().Produktname + L" - kopiere von... nach...")
               == vbCancel) {
        ende();
        return;
    }

    // The marked files.
    std::vector<qx::Kopierquelle> quellen;
    if (File1_.Visible()) {
        for (int i = 0; i < File1_.ListCount(); ++i)
            if (File1_.Selected(i))
                quellen.push_back({quellordner + File1_.List(i), File1_.List(i)});
    }
    // The explorer list is consulted just when the file list yielded nothing.
    if (quellen.empty() && PictureExplo_.Visible()) {
        std::unordered_set<std::wstring> genommen;
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
            const kit::ListItem zeile = ListView1_.ListItems(i);
            // Pale rows cannot be copied, even when selected; select-all leaves them out too.
            if (!zeile.Selected() || zeile.ForeColor() == qx::kBlasseZeile)
                continue;
            const std::wstring pfad = zeile.SubItems(qx::kSpalteOrdner);
            // The column holds the full file path here. insert reports false for a path already
            // taken, so the same file in two rows, or in different case, is copied once. The disk
            // is asked for first occurrences alone.
            if (genommen.insert(qx::Klein(pfad)).second && DateiVorhanden(pfad))
                quellen.push_back({pfad, zeile.Text()});
        }
    }
    if (quellen.empty()) {
        Dialog().MsgBox(L"0 Filter-Dateien.\r\n\r\nTipp: Filter ändern\r\nAbbruch", vbInformation);
        ende();
        return;
    }

    // What the target holds, and a name for each file.
    Schleifentakt schritt(kSchrittAbstandMs);
    const auto weiter = [&] {
        if (schritt.Faellig())
            FortschrittZeigen(100, 10, true);
        // Abbrechen is reached just when input is waiting, so an undisturbed run is never
        // interrupted. Reading goes on unless it then returns true.
        return !qx::EingabeWartet() || !Abbrechen();
    };
    qx::Pfadmenge belegt;
    if (!belegt.OrdnerEinlesen(Ordner2, weiter)) {
        ende();
        return;
    }
    const qx::Kopierplan plan = qx::KopienPlanen(quellen, Ordner2, belegt, [this] { return !Abbrechen(); });
    if (plan.Abgebrochen) {
        ende();
        return;
    }
    // The plan already carries the new names, so this question informs and lets the user stop; OK
    // copies under those names.
    if (!plan.Kollisionen.empty()
        && Dialog().MsgBox(L"Hinweis:\r\nFolgende Datei-Namen sind im Zielordner schon vorhanden:\r\n\r\n"
                               + qx::AnzeigelisteKuerzen(plan.Kollisionen)
                               + L"\r\n\r\nDateien werden nicht überschrieben.\r\nDie Kopie kann mit einer Zahl etwas anders "
                                 L"benannt werden.\r\nEin Beispiel für eine Kopie im Zielordner: Datei.txt > "
                                 L"Datei(1).txt\r\n\r\nWeiter?",
                           vbOKCancel | vbQuestion | vbDefaultButton2, L"Kopiervorbereitung")
               == vbCancel) {
        ende();
        return;
    }

    // One shell copy over all files.
    for (const qx::Kopie& kopie : plan.Kopien) {
        // The shell expects paths that each end in a null character, with one more null closing
        // the list: A and B become A\0B\0\0. Both lists are filled in the same pass because source
        // and target are paired by position.
        quellListe += kopie.Quelle + L'\0';
        zielListe += kopie.Ziel + L'\0';
    }
    quellListe += L'\0';
    zielListe += L'\0';
    int modus = 2;
    const int ergebnis = ShellKopieren(quellListe, zielListe, modus, Überschreiben);
    // A failure does not end the method: some files may have arrived, and the checks below find
    // out which. The nulls become blanks because the text would otherwise break off at the first
    // path.
    if (ergebnis != 0) {
        const Fehlerwert fehler = FehlerAusWin32(static_cast<DWORD>(ergebnis));
        Fehlerliste(FehlerText(fehler, L" Kopieren von \r\n" + qx::ErsetzenAlle(quellListe, std::wstring(1, L'\0'), L" ")
                                           + L"\r\n Nach: \r\n"
                                           + qx::ErsetzenAlle(zielListe, std::wstring(1, L'\0'), L" ")));
    }

    // front() needs a plan with at least one copy; empty sources and an aborted plan have already
    // returned above.
    const std::wstring erstes = plan.Kopien.front().Ziel;
    // Decides which folder is shown next. With X it is the source, or the first copy if both
    // folders are the same. Without X the same folder is refreshed unasked, while another target
    // is opened just after OK.
    if (X) {
        Aktualisieren(selberOrdner ? erstes : plan.Kopien.front().Quelle);
    } else if (selberOrdner
               || Dialog().MsgBox(L"Im Ziel-Ordner nachsehen?", vbOKCancel | vbInformation | vbDefaultButton2,
                                  L"Kopiervorgang beendet")
                      == vbOK) {
        Aktualisieren(erstes);
    }
    // The marks are set in the view that is now visible, so this must follow the refresh. Copies
    // whose folder is not on display are not counted, and the control list then checks them one by
    // one.
    const std::size_t bestaetigt = X ? 0 : KopienMarkieren(plan.Kopien);
    if (bestaetigt != plan.Kopien.size())
        Kontrollliste(plan.Kopien, Ordner2, !X);
    ende();
}

// Puts the verified copies into a map keyed by lower-case target path and then walks the visible
// view once, so each row costs one lookup instead of a search through all copies. Returns the
// number of rows marked, not the number of copies verified.
std::size_t Form1::KopienMarkieren(const std::vector<qx::Kopie>& kopien)
{
    // The verified copies by target path.
    const std::vector<bool> geprueft = qx::KopienBestaetigen(kopien);
    std::unordered_map<std::wstring, std::size_t> nummer;
    for (std::size_t k = 0; k < kopien.size(); ++k)
        if (geprueft[k])
            nummer.emplace(qx::Klein(kopien[k].Ziel), k);
    std::size_t bestaetigt = 0;
    Schleifentakt schritt(kSchrittAbstandMs);
    if (PictureExplo_.Visible()) {
        kit::ListItem letzte;
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
            kit::ListItem zeile = ListView1_.ListItems(i);
            const auto gefunden = nummer.find(qx::Klein(zeile.SubItems(qx::kSpalteOrdner)));
            if (gefunden == nummer.end())
                continue;
            if (schritt.Faellig())
                FortschrittZeigen(100, 10, true);
            zeile.SmallIcon(L"ICONKOPIEREN");
            zeile.Selected(true);
            zeile.ForeColor(kNavy);
            // The map holds the position from 0, so the first copy shows as number 1 in the rank
            // column.
            zeile.SubItems(qx::kSpalteRang, qx::Laufnummer(static_cast<long long>(gefunden->second) + 1));
            letzte = zeile;
            ++bestaetigt;
        }
        // letzte stays unset if no row matched; otherwise the list scrolls to the last marked row.
        if (letzte)
            letzte.EnsureVisible();
        return bestaetigt;
    }
    const std::wstring ordner = qx::MitSchraegstrich(File1_.Path());
    int letzte = -1;
    // The list is drawn once at the end, not once per marked entry.
    SendMessageW(File1_.hWnd(), WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < File1_.ListCount(); ++i) {
        // The file list holds bare names, so the folder is put in front before the lookup.
        if (nummer.contains(qx::Klein(ordner + File1_.List(i)))) {
            File1_.Selected(i, true);
            letzte = i;
            ++bestaetigt;
        }
    }
    SendMessageW(File1_.hWnd(), WM_SETREDRAW, TRUE, 0);
    // Switching redraw back on does not paint what changed meanwhile; the invalidation makes the
    // marks appear.
    InvalidateRect(File1_.hWnd(), nullptr, TRUE);
    if (letzte >= 0)
        File1_.TopIndex(letzte);
    return bestaetigt;
}

// Fills ListView2_ with a heading, one row per copy and a total, and makes it visible just if
// fragen is set and the user agrees. Each pair is compared anew, so the rows do not depend on what
// KopienMarkieren found.
void Form1::Kontrollliste(const std::vector<qx::Kopie>& kopien, const std::wstring& Ordner2, bool fragen)
{
    ListView2_.ListItems.Clear();
    ListView2_.ColumnHeaders.Clear();
    ListView2_.Checkboxes(false);
    ListView2_.FontSize(Eingabefeld_.Font().Size);
    ListView2_.BackColor(kit::vbButtonFace);
    ListView2_.ColumnHeaders.Add(L"", L"", std::max(0, ListView2_.Width() - 400));
    // The second column has width 0: it carries the target path of a row without showing it.
    ListView2_.ColumnHeaders.Add(L"", L"", 0);
    const auto zeile = [&](const std::wstring& text, const wchar_t* bild, COLORREF farbe, bool fett,
                           const std::wstring& pfad) {
        kit::ListItem eintrag = ListView2_.ListItems.Add(L"", text, bild);
        eintrag.ForeColor(farbe);
        eintrag.Bold(fett);
        if (!pfad.empty())
            eintrag.SubItems(1, pfad);
    };
    zeile(L"Kontroll-Liste für Zielordner " + Ordner2 + L"  (Rot = Fehler!?, Blau = umbenannt(x))", L"ICONGELB",
          kBlau, true, L"");
    std::size_t fertig = 0;
    Schleifentakt eingabe(kEingabeAbstandMs);
    for (std::size_t k = 0; k < kopien.size(); ++k) {
        // Stopping here leaves the list partly filled, without a total and without the closing
        // question.
        if (eingabe.Faellig() && qx::EingabeWartet() && Abbrechen())
            return;
        const qx::Kopie& kopie = kopien[k];
        const std::wstring nr = std::to_wstring(k + 1);
        if (qx::KopieVollstaendig(kopie.Quelle, kopie.Ziel)) {
            zeile(nr + L". " + kopie.Zielname, L"ICONDATEI", kNavy, false, kopie.Ziel);
            ++fertig;
            continue;
        }
        zeile(nr + L". " + kopie.Zielname, L"ICONFRAGE", kRot, true, kopie.Ziel);
        // A failed copy with a very long name gets a second row giving the length: 231 characters
        // add it, 230 do not.
        if (kopie.Zielname.size() > 230)
            zeile(nr + L". " + std::to_wstring(kopie.Zielname.size()) + L" Zeichen. Datei-Name zu lang?", L"ICONFRAGE",
                  kRot, true, kopie.Ziel);
    }
    zeile(std::to_wstring(fertig) + L" von " + std::to_wstring(kopien.size()) + L" Dateien kopiert.", L"ICONGELB",
          kBlau, true, L"");
    if (fragen
        && Dialog().MsgBox(L"Fehlerliste zeigen?", vbOKCancel | vbInformation | vbDefaultButton2, L"Kopiervorgang beendet")
               == vbOK) {
        ListView2_.Height(Rolladenhöhe);
        ListView2_.Visible(true);
        ListView2_.SetFocus();
    }
}

void Form1::mnuAllesauswählen_Click()
{
    const auto arbeit = Arbeit();
    int gewaehlt = 0;
    Schleifentakt schritt(kSchrittAbstandMs);
    // Waiting input ends the selection without a question, unlike in Kopieren. Entries selected up
    // to then stay selected.
    const auto abbruch = [&] {
        if (schritt.Faellig())
            FortschrittZeigen(100, 10, true);
        if (!qx::EingabeWartet())
            return false;
        Fehler();
        return true;
    };
    if (File1_.Visible()) {
        for (int i = 0; i < File1_.ListCount(); ++i) {
            if (abbruch())
                return;
            File1_.Selected(i, true);
            ++gewaehlt;
        }
    } else if (PictureExplo_.Visible()) {
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
            if (abbruch())
                return;
            kit::ListItem zeile = ListView1_.ListItems(i);
            // Pale rows are neither selected nor counted, so a list made up of them alone leads to
            // the message below.
            if (zeile.ForeColor() == qx::kBlasseZeile)
                continue;
            zeile.Selected(true);
            ++gewaehlt;
        }
    }
    if (gewaehlt == 0)
        Dialog().MsgBox(Text1_.Text() + Text1b_.Text()
                            + L"\r\n\r\nEs sind keine Filter-Dateien in der Liste.\r\n\r\nTipp: Auswahl nach Filter.",
                        vbQuestion | vbOKOnly);
    FortschrittZeigen(100, 0, false);
}

}  // namespace quendrix
