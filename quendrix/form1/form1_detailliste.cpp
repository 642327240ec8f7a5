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
#include "quendrix/detailliste/dateiart.h"
#include "quendrix/detailliste/listsuche.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/detailliste/textmarker.h"

#include <shellapi.h>

namespace quendrix {

namespace {

constexpr COLORREF kMarkiert = 0x00C000;

// Closes a directory enumeration when the walk leaves it, however it leaves.
class Verzeichnissuche {
public:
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
    Verzeichnissuche(const Verzeichnissuche&) = delete;
    Verzeichnissuche& operator=(const Verzeichnissuche&) = delete;

    bool Offen() const { return handle_ != INVALID_HANDLE_VALUE; }
    const WIN32_FIND_DATAW& Eintrag() const { return daten_; }
    bool Weiter() { return FindNextFileW(handle_, &daten_) != 0; }

private:
    WIN32_FIND_DATAW daten_{};
    HANDLE handle_;
};

bool IstOrdner(const WIN32_FIND_DATAW& eintrag)
{
    return (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IstPunktordner(const wchar_t* name)
{
    return (name[0] == L'.' && name[1] == 0) || (name[0] == L'.' && name[1] == L'.' && name[2] == 0);
}

// Remembered entries are drawn green and bold.
void Markierfarbe(kit::Zeile& zeile, const std::wstring& textmarker)
{
    if (!qx::ZeileMarkiert(textmarker, zeile.Spalte(qx::kSpalteOrdner)))
        return;
    zeile.ForeColor = kMarkiert;
    zeile.Bold = true;
}

// The platform's type name of a file, as the file manager shows it.
std::wstring Typname(const std::wstring& pfad)
{
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(pfad.c_str(), 0, &info, sizeof info, SHGFI_TYPENAME))
        return L"";
    return info.szTypeName;
}

}  // namespace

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
    for (int k = 1; k <= spalten.Count() && k <= qx::kSpaltenAnzahl; ++k)
        spalten(k).Width(breiten[k - 1]);
    if (spalten.Count() >= qx::kSpaltenAnzahl)
        spalten(qx::kSpaltenAnzahl).Icon(Alle ? L"ICONPFEILLINKS" : L"ICONPFEILRECHTS");
}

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
    FortschrittZeigen(100, 33, true);
    MousePointer(kit::vbHourglass);
    VorschauAusblenden();
    if (ListView1_.ColumnHeaders.Count() <= 8)
        Listspalten(false);
    if (ListView1_.ColumnHeaders(1).Text().empty())
        ListView1_.ColumnHeaders(1).Text(L"< Auswählen");

    std::wstring pfad = Adresse;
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
    ListView1_.ListItems.Add(L"", L"Papierkorb");
    ListView1_.ColumnHeaders(1).Text(L"PAPIERKORB *.*");
}

void Form1::Ordnerweg(std::wstring pfad)
{
    pfad = OrdnerVonPfad(pfad);
    if (pfad.empty())
        return;
    if (pfad.back() != L'\\')
        pfad += L'\\';

    kit::ListenModell& zeilen = ListView1_.Modell();
    std::wstring vorige;
    std::wstring letzteStufe;
    long long dateien = 0;
    Fehlerwert fehler;
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    auto abgebrochen = [&] { return eingabe.Faellig() && EscAbbruch(); };

    for (const std::wstring& stufe : qx::Pfadstufen(pfad)) {
        if (abgebrochen())
            return;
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

        Verzeichnissuche suche(stufe + L"*.*");
        if (!suche.Offen())
            return;
        kit::ListenModell::Massenaenderung sammeln(zeilen);
        do {
            if (abgebrochen())
                return;
            const WIN32_FIND_DATAW& eintrag = suche.Eintrag();
            if (IstOrdner(eintrag)) {
                if (IstPunktordner(eintrag.cFileName))
                    continue;
                const std::wstring key = stufenKey + qx::Klein(eintrag.cFileName) + L"\\";
                if (TreeView1_.Nodes.Exists(key))
                    continue;
                kit::Node neu = TreeView1_.Nodes.Add(stufenKey, kit::tvwChild, key, eintrag.cFileName, L"ICONORDNER-",
                                                     L"ICONORDNER_");
                if (!neu) {
                    fehler = FehlerAusNummer(35601);  // the node of the level above is missing
                    continue;
                }
                const bool markiert = qx::KnotenMarkiert(Textmarker, key);
                neu.ForeColor(markiert ? kMarkiert : kit::vbWindowText);
                neu.Bold(markiert);
            } else if (letzte) {
                if (++dateien % 100 == 0 && schritt.Faellig()) {
                    FortschrittZeigen(100, 10, true);
                    if (qx::EingabeWartet()) {
                        Fehler();
                        return;
                    }
                }
                kit::Zeile zeile;
                zeile.Text = eintrag.cFileName;
                const std::wstring endung = qx::Klein(EndungTeil(zeile.Text));
                zeile.SmallIcon = qx::ArtsymbolNachEndung(endung);
                zeile.SubItems.resize(qx::kSpaltenAnzahl - 1);
                zeile.SpalteSetzen(qx::kSpalteEndung, endung);
                zeile.SpalteSetzen(qx::kSpalteArt, zeile.SmallIcon);
                zeile.SpalteSetzen(qx::kSpalteOrdner, stufe + zeile.Text);
                zeile.SpalteSetzen(qx::kSpalteNummer, qx::Laufnummer(dateien));
                zeile.Tag = zeile.Text + L"@";
                Markierfarbe(zeile, Textmarker);
                zeilen.Hinzufuegen(std::move(zeile));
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
    if (gewaehlt && gewaehlt.Key().find(L"\\recycle") != std::wstring::npos) {
        ListView1_.ColumnHeaders(1).Text(L"Tipp: Klick Papierkorb!  Datei - Filter " + muster);
        LabelExplo.Visible(true);
        ImageExplo.Visible(true);
        PictureWeb1.Visible(false);
    } else {
        ListView1_.ColumnHeaders(1).Text(L"Datei - Filter " + muster);
    }
    SortierpfeilSetzen();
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

void Form1::Listeeinlesen()
{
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
    bool unterbrochen = false;
    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    {
        kit::ListenModell::Massenaenderung sammeln(zeilen);
        for (std::size_t i = 0; i < anzahl; ++i) {
            if ((i + 1) % 300 == 0 && schritt.Faellig())
                FortschrittZeigen(100, static_cast<double>((i + 1) * 100 / anzahl), true);
            if (eingabe.Faellig() && qx::EingabeWartet()) {
                unterbrochen = true;
                break;
            }
            zeilen.Aendern(zeilen[i], [&](kit::Zeile& zeile) {
                const std::wstring pfad = zeile.Spalte(qx::kSpalteOrdner);
                const std::wstring endung = EndungTeil(pfad);
                WIN32_FILE_ATTRIBUTE_DATA daten{};
                const bool vorhanden = GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten) &&
                                       !(daten.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
                std::wstring typ;
                if (vorhanden) {
                    const unsigned long long bytes =
                        (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
                    zeile.SpalteSetzen(qx::kSpalteGroesse, qx::GroesseKB(bytes));
                    zeile.SpalteSetzen(qx::kSpalteGeaendert, qx::AenderungText(daten.ftLastWriteTime));
                    zeile.SpalteSetzen(qx::kSpalteBytes, std::to_wstring(bytes));
                    typ = Typname(pfad);
                } else {
                    zeile.SpalteSetzen(qx::kSpalteGroesse, L"?");
                    zeile.SpalteSetzen(qx::kSpalteGeaendert, L"?");
                    zeile.SpalteSetzen(qx::kSpalteBytes, L"");
                }
                zeile.SpalteSetzen(qx::kSpalteEndung, endung.empty() ? L"" : L"." + endung);
                zeile.SpalteSetzen(qx::kSpalteRang, L"");
                zeile.SpalteSetzen(qx::kSpalteNummer, qx::Laufnummer(static_cast<long long>(i) + 1));
                zeile.SpalteSetzen(qx::kSpalteTypname, typ);
                zeile.SmallIcon = qx::ArtsymbolNachTyp(typ, !vorhanden);
                if (qx::IstSystemendung(endung)) {
                    zeile.SmallIcon = L"ICONROT";
                    zeile.ForeColor = kit::vbGrayText;
                }
                zeile.SpalteSetzen(qx::kSpalteArt, zeile.SmallIcon);
                zeile.Tag = zeile.Text + L"@" + zeile.Spalte(qx::kSpalteGeaendert);
                Markierfarbe(zeile, Textmarker);
            });
        }
    }
    if (unterbrochen) {
        Fehler();
        ListView1_.Visible(true);
        MousePointer(kit::vbDefault);
        return;
    }

    ListView1_.SortKey(qx::kSpalteNummer);
    ListView1_.ColumnHeaders(1).Text(L"Datei - Filter " + File1_.Pattern());
    SortierpfeilSetzen();
    ProgressBar1_.Visible(false);
    ListView1_.Visible(true);
    if (Label1_.Caption() != L"\r\nPC-FILTER" && !(Text1_.Text() == L"*" && Text1b_.Text() == L"*.*"))
        Listsuche();
    MousePointer(kit::vbDefault);
}

}  // namespace quendrix
