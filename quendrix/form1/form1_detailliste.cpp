/*
 * Fills the detail list and the folder tree next to it. DetaillisteLaden takes an address that is
 * either a keyword or a path; for a path Ordnerweg walks down level by level, adds subfolders to
 * the tree and the files of the last level to the list. Listeeinlesen later reads the details of
 * those rows and shows the wide columns. The long loops watch for input and for rows replaced in
 * the meantime, and give up when either happens.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/controls/bild.h"
#include "common/kit/farbe.h"
#include "common/runtime/fehler.h"
#include "common/runtime/ressourcen.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/detailzeile.h"
#include "quendrix/detailliste/listsuche.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/detailliste/textmarker.h"

#include <cstdint>
#include <memory>

namespace quendrix {

namespace {

// Closes a directory enumeration when the walk leaves it, however it leaves.
class Verzeichnissuche {
public:
    // Opening the search already fetches the first entry, so Eintrag is valid before the first
    // Weiter, provided Offen is true. The basic info level leaves out the short 8.3 names, and the
    // large fetch asks for bigger blocks per query.
    explicit Verzeichnissuche(const std::wstring& muster)
        : handle_(FindFirstFileExW(muster.c_str(), FindExInfoBasic, &daten_, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH))
    {
    }
    ~Verzeichnissuche()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            FindClose(handle_);
    }
    // A copy would close the same handle a second time.
    Verzeichnissuche(const Verzeichnissuche&) = delete;
    Verzeichnissuche& operator=(const Verzeichnissuche&) = delete;

    bool Offen() const { return handle_ != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAW& Eintrag() const { return daten_; }
    bool Weiter() { return FindNextFileW(handle_, &daten_) != 0; }

private:
    // Must be declared before handle_: members are initialised in this order, and the zeroing
    // would otherwise wipe the first entry that the search has just written.
    WIN32_FIND_DATAW daten_{};
    HANDLE handle_;
};

bool IstOrdner(const WIN32_FIND_DATAW& eintrag)
{
    return (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Matches exactly "." and "..", so a folder such as ".abc" is kept.
bool IstPunktordner(const wchar_t* name)
{
    return (name[0] == L'.' && name[1] == 0) || (name[0] == L'.' && name[1] == L'.' && name[2] == 0);
}

}  // namespace

// Switches between the narrow and the wide column set. The headers are built only while there are
// eight or fewer of them; later calls change just the widths and the last icon.
void Form1::Listspalten(bool Alle)
{
    auto& spalten = ListView1_.ColumnHeaders;
    if (spalten.Count() <= 8) {
        spalten.Clear();
        ListView1_.ColumnHeaderIcons(&ImageList3);
        bool erste = true;
        for (const qx::Spaltenkopf& kopf : qx::Spaltenkoepfe()) {
            spalten.Add(L"", kopf.Text, erste ? ListView1_.Width() : 0,
                        kopf.Rechtsbuendig ? kit::lvwColumnRight : kit::lvwColumnLeft);
            erste = false;
        }
        spalten(1).Icon(L"ICONPFEILUNTEN");
    }
    const std::vector<int> breiten = qx::Spaltenbreiten(Alle, ListView1_.Width());
    // Columns count from 1, the widths from 0. The double bound keeps the loop inside both.
    for (int k = 1; k <= spalten.Count() && k <= qx::kSpaltenAnzahl; ++k)
        spalten(k).Width(breiten[k - 1]);
    if (spalten.Count() >= qx::kSpaltenAnzahl)
        spalten(qx::kSpaltenAnzahl).Icon(Alle ? L"ICONPFEILLINKS" : L"ICONPFEILRECHTS");
}

// Empties the list and returns it to the narrow set; a width above 0 in column 4 is the sign that
// the wide set is showing. List and tree are left hidden, so the caller has to show them again.
void Form1::DetaillisteVorbereiten()
{
    ListView1_.Visible(false);
    ListView1_.ListItems.Clear();
    if (ListView1_.ColumnHeaders(4).Width() > 0)
        Listspalten(false);
    ListView1_.SortOrder(kit::lvwAscending);
    ListView1_.Sorted(true);
    ListView1_.ColumnHeaders(5).Alignment(kit::lvwColumnRight);
    TreeView1_.Visible(false);
}

void Form1::DetaillisteLaden(const std::wstring& Adresse)
{
    const auto arbeit = Arbeit();
    FortschrittZeigen(100, 33, true);
    MousePointer(kit::vbHourglass);
    VorschauAusblenden();
    if (ListView1_.ColumnHeaders.Count() <= 8)
        Listspalten(false);
    if (ListView1_.ColumnHeaders(1).Text().empty())
        ListView1_.ColumnHeaders(1).Text(L"< Auswählen");

    std::wstring pfad = Adresse;
    // Keywords are compared in capitals, so their spelling does not matter, while pfad keeps the
    // address as it was given.
    const std::wstring wort = qx::Gross(Adresse);
    if (wort == L"ARBEITSPLATZ") {
        Laufwerke();
    } else if (wort == L"LUPE") {
        Lupe();
    } else if (wort == L"EXTERN") {
        OrdnerSehen(L"", L"");
        TonSpielen(L"blubb");
    } else if (wort == L"SUCHE") {
        WindowsSucheOeffnen(File1_.Path());
        TonSpielen(L"suchen");
    } else {
        // MYDOCUMENTS is only exchanged for the real folder and then goes the way of an ordinary
        // path, since none of the words tested below matches.
        if (wort == L"MYDOCUMENTS") {
            pfad = EigeneDateienOrdner();
            TonSpielen(L"blubb");
        }
        DetaillisteVorbereiten();
        if (wort == L"PAPIERKORB") {
            PapierkorbZeigen();
        } else if (wort == L"PC-FILTER") {
            PCFilterLaden();
        } else {
            Ordnerweg(pfad);
        }
    }

    // Runs for every branch, also after an early return of Ordnerweg, so the controls hidden by
    // DetaillisteVorbereiten come back.
    ListView1_.Visible(true);
    TreeView1_.Visible(true);
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
}

void Form1::PapierkorbZeigen()
{
    GespeichertText(L"Papierkorb");
    Label1_.Caption(L"\r\nPAPIERKORB");
    ImageExplo.Picture(kit::Bild::Uebernehmen(BildLaden(L"PAPIERKORBVOLL")));
    LabelExplo.Visible(true);
    ImageExplo.Visible(true);
    PictureWeb1.Visible(false);
    // mnuDateiöffnen_Click compares the marked name with this same text to open the recycle bin,
    // so both must stay equal.
    Detailzeilen.Hinzufuegen(qx::Textzeile(L"Papierkorb", ListView1_.ForeColor()));
    ListView1_.ColumnHeaders(1).Text(L"PAPIERKORB *.*");
}

void Form1::Ordnerweg(std::wstring pfad)
{
    pfad = OrdnerVonPfad(pfad);
    if (pfad.empty())
        return;
    // The steps below rely on the closing backslash: the length test for the last level and the
    // final comparison both use the whole path.
    if (pfad.back() != L'\\')
        pfad += L'\\';

    kit::ListenModell& zeilen = ListView1_.Modell();
    std::wstring vorige;
    std::wstring letzteStufe;
    long long dateien = 0;
    Fehlerwert fehler;
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    // Messages run at the input tests and progress steps; a command they start may fill the
    // list anew, and the walk then leaves it alone.
    std::uint64_t stand = zeilen.Stand();
    auto fremdGefuellt = [&] { return zeilen.Stand() != stand; };
    // The input test stands first because it may run messages that refill the list; the state is
    // compared afterwards and catches that.
    auto abgebrochen = [&] { return (eingabe.Faellig() && EscAbbruch()) || fremdGefuellt(); };

    for (const std::wstring& stufe : qx::Pfadstufen(pfad)) {
        if (abgebrochen())
            return;
        // An empty or repeated level ends the walk, but the selection and headings below are still
        // done.
        if (stufe.empty() || stufe == vorige)
            break;
        vorige = stufe;
        letzteStufe = stufe;
        const std::wstring stufenKey = qx::Klein(stufe);
        kit::Node knoten = TreeView1_.Nodes(stufenKey);
        if (knoten)
            knoten.Expanded(true);
        const bool letzte = stufe.size() == pfad.size();
        if (letzte)
            Filtercheck();
        // One string for all files of this level, handed on without a copy for each row.
        const auto ordner = std::make_shared<const std::wstring>(stufe);

        Verzeichnissuche suche(stufe + L"*.*");
        if (!suche.Offen())
            return;
        // Lives for one level and ends with it, also on the early returns.
        kit::ListenModell::Massenaenderung sammeln(zeilen);
        do {
            if (abgebrochen())
                return;
            const WIN32_FIND_DATAW& eintrag = suche.Eintrag();
            if (IstOrdner(eintrag)) {
                // In a do loop continue jumps to the condition, so the next entry is still
                // fetched.
                if (IstPunktordner(eintrag.cFileName))
                    continue;
                const std::wstring key = stufenKey + qx::Klein(eintrag.cFileName) + L"\\";
                // A folder already in the tree keeps its node, so loading a path again adds no
                // duplicates.
                if (TreeView1_.Nodes.Exists(key))
                    continue;
                kit::Node neu = TreeView1_.Nodes.Add(stufenKey, kit::tvwChild, key, eintrag.cFileName, L"ICONORDNER-",
                                                     L"ICONORDNER_");
                if (!neu) {
                    fehler = FehlerAusNummer(35601);  // the node of the level above is missing
                    continue;
                }
                const bool markiert = qx::KnotenMarkiert(Textmarker, key);
                neu.ForeColor(markiert ? qx::kMarkiert : kit::vbWindowText);
                neu.Bold(markiert);
            } else if (letzte) {
                // The clock is asked only at every hundredth file, so most files cost no more than
                // a count.
                if (++dateien % 100 == 0 && schritt.Faellig()) {
                    FortschrittZeigen(100, 10, true);
                    if (fremdGefuellt())
                        return;
                    if (qx::EingabeWartet()) {
                        Fehler();
                        return;
                    }
                }
                zeilen.Hinzufuegen(qx::Dateizeile(ordner, eintrag.cFileName, dateien, Textmarker));
                // Adding a row changes the state too. Without reading it again, the next test
                // would take this row for a foreign refill and stop.
                stand = zeilen.Stand();
            }
        } while (suche.Weiter());
        if (knoten)
            knoten.Sorted(true);
        if (stufenKey == qx::Klein(pfad))
            break;
    }

    kit::Node gewaehlt = TreeView1_.Nodes(qx::Klein(letzteStufe));
    if (gewaehlt) {
        TreeView1_.SelectedItem(gewaehlt);
        gewaehlt.Bold(true);
        gewaehlt.EnsureVisible();
    }
    const std::wstring muster = File1_.Pattern();
    // Keys are in small letters, so one spelling is enough for the search.
    if (gewaehlt && gewaehlt.Key().find(L"\\recycle") != std::wstring::npos) {
        ListView1_.ColumnHeaders(1).Text(L"Tipp: Klick Papierkorb!  Datei - Filter " + muster);
        LabelExplo.Visible(true);
        ImageExplo.Visible(true);
        PictureWeb1.Visible(false);
    } else {
        ListView1_.ColumnHeaders(1).Text(L"Datei - Filter " + muster);
    }
    SortierpfeilSetzen();
    // Kept for mnuDateiöffnen_Click, which recognises the recycle bin by this path.
    ImageExplo.Tag = pfad;
    // A larger font for a moment makes the tree scroll the selected node fully into view.
    const double schrift = TreeView1_.Font().Size;
    TreeView1_.FontSize(schrift + 2);
    if (gewaehlt)
        gewaehlt.EnsureVisible();
    TreeView1_.FontSize(schrift);
    Filtern();
    if (fehler.Nummer != 0)
        Fehlerliste(FehlerText(fehler, L". Laufwerke " + letzteStufe));
}

// Reads the details for the rows already in the list and does not search the folder again.
void Form1::Listeeinlesen()
{
    const auto arbeit = Arbeit();
    MousePointer(kit::vbHourglass);
    VorschauAusblenden();
    FortschrittZeigen(100, 33, true);
    ListView1_.Visible(false);
    if (ListView1_.ColumnHeaders(4).Width() == 0)
        Listspalten(true);
    ListView1_.SortOrder(kit::lvwAscending);
    ListView1_.Sorted(true);
    ListView1_.ColumnHeaders(5).Alignment(kit::lvwColumnRight);

    kit::ListenModell& zeilen = ListView1_.Modell();
    const std::size_t anzahl = zeilen.Anzahl();
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    const qx::Schleifenende ende = qx::DetailsEinlesen(zeilen, Textmarker, [&](std::size_t i) {
        // A step is shown at most every 300 rows: with 600 rows, i = 299 gives 300 * 100 / 600 =
        // 50 percent.
        if ((i + 1) % 300 == 0 && schritt.Faellig())
            FortschrittZeigen(100, static_cast<double>((i + 1) * 100 / anzahl), true);
        return eingabe.Faellig() && qx::EingabeWartet();
    });
    if (ende != qx::Schleifenende::Fertig) {
        // Stopped by input, or the rows were replaced meanwhile: the list stays as it is.
        if (ende == qx::Schleifenende::Angehalten)
            Fehler();
        ListView1_.Visible(true);
        ProgressBar1_.Visible(false);
        MousePointer(kit::vbDefault);
        return;
    }

    ListView1_.SortKey(qx::kSpalteNummer);
    ListView1_.ColumnHeaders(1).Text(L"Datei - Filter " + File1_.Pattern());
    SortierpfeilSetzen();
    ProgressBar1_.Visible(false);
    ListView1_.Visible(true);
    // The search is repeated only if one of the two fields is narrower than "*" and "*.*", and not
    // while the PC filter is active.
    if (!PCFilterAktiv() && !(Text1_.Text() == L"*" && Text1b_.Text() == L"*.*"))
        Listsuche();
    MousePointer(kit::vbDefault);
}

}  // namespace quendrix
