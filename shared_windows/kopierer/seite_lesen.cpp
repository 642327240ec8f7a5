// A pane's reading of a folder, its path labels, counts, sort modes and list mouse handling.
#include "shared_windows/kopierer/kopiererseite.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "shared_windows/kopierer/dateizeilen.h"
#include "shared_windows/kopierer/merklisten.h"

#include <memory>

namespace {

constexpr COLORREF kRot = RGB(255, 0, 0);
const COLORREF kInfoHintergrund = kit::SystemFarbe(COLOR_INFOBK);

}  // namespace

// The mark "0" is set before the text changes. Taking it off is left to the caller, as
// OrdnerknotenOeffnen does.
void Kopiererseite::Adresse(const std::wstring& text)
{
    Eingabefeld.Tag = L"0";
    Eingabefeld.Text(text);
}

// Reads at once when no job runs, and SOrdner then holds the folder part of the request. While a
// job runs, the read is queued with a copy and the caller's string stays as it was. An empty
// SOrdner means the address field.
void Kopiererseite::OrdnerAlles(std::wstring& SOrdner)
{
    qx::Arbeitszustand& zustand = umgebung_.Zustand();
    if (!zustand.Beschaeftigt()) {
        OrdnerAllesImVorgang(SOrdner);
        return;
    }
    // A read now would replace the list the running job walks: it follows the job, with the
    // address as asked for now.
    zustand.Befehl(L"OrdnerAlles" + std::to_wstring(Nummer),
                   [this, ordner = SOrdner.empty() ? Eingabefeld.Text() : SOrdner]() mutable {
                       // The lambda is mutable because this call rewrites its string.
                       OrdnerAllesImVorgang(ordner);
                   });
}

// The request is kept in angefragt_ for the length of the read, so that Einlesen can name a folder
// that has vanished.
void Kopiererseite::OrdnerAllesImVorgang(std::wstring& SOrdner)
{
    Eingabefeld.Tag.clear();
    // A cancel left over from an earlier job would otherwise interrupt the new loop at its first
    // file.
    umgebung_.Abbruchwunsch() = false;
    angefragt_ = SOrdner.empty() ? Eingabefeld.Text() : SOrdner;
    SOrdner = OrdnerVonPfad(angefragt_);
    OrdnerEinlesen(SOrdner);
    angefragt_.clear();
    // Must follow the read, since it shows the counts and the byte total that Einlesen stores.
    AnzahlDateien();
}

// Prepares a read: address, filter, list of read folders and file box, then OrdnerInfos and
// Einlesen. An empty Wert keeps the address already in the field.
void Kopiererseite::OrdnerEinlesen(const std::wstring& Wert)
{
    // Lives until the method returns, so it spans the DoEvents calls and the tree rebuild too.
    const auto arbeit = umgebung_.Zustand().Beginnen();
    umgebung_.LEDSchalten(true);
    Eingabefeld.Tag = L"0";
    if (!Wert.empty())
        Eingabefeld.Text(Wert);
    const std::wstring adresse = Eingabefeld.Text();
    const std::wstring filter = Eingabefeld1(1).Text();

    // Paths are kept in lower case between @ signs for Knotenfarbe. A path already contained in a
    // longer entry is not added; it is found there anyway.
    std::wstring& gelesen = umgebung_.EingeleseneOrdner();
    if (gelesen.find(qx::Klein(adresse)) == std::wstring::npos)
        gelesen += L"@" + qx::Klein(adresse) + L"@";

    ListView1.Visible(false);
    umgebung_.Statustext(Nummer, L"Einlesen..." + adresse);
    umgebung_.AktiveSeite() = Nummer;

    const std::wstring muster = qx::Suchmuster(filter);
    File1.Pattern(muster);
    File1.Path(OrdnerTeil(adresse));
    kit::DoEvents();
    // The folder is taken from what File1 holds now, not from the typed address.
    std::wstring ordner = OrdnerVonPfad(File1.Path());
    // Has to run before Einlesen, because it may replace ordner with the folder of File1.
    OrdnerInfos(ordner);
    Einlesen(ordner, muster);
}

// Lists the folder in one go, then builds the rows. Only a complete read updates totals, recent
// list and tree; after a cancel the rows built so far stay on a red background.
void Kopiererseite::Einlesen(const std::wstring& ordner, const std::wstring& muster)
{
    qx::Ordnerliste liste = qx::OrdnerLesen(ordner, muster);
    // Folder and subfolders are put aside for BaumEbeneFuellen, which the tree walk below calls.
    gelesenerOrdner_ = qx::Klein(ordner);
    unterordner_ = std::move(liste.Unterordner);
    kit::Label& info = umgebung_.Labelinfo();
    info.ForeColor(kRot);
    info.Caption(std::to_wstring(liste.Dateien.size()) + L" Datei(en) einlesen...");
    kit::DoEvents();

    ListView1.BackColor(kInfoHintergrund);
    ListView1.ColumnHeaders.Clear();
    Zeilen.Leeren();
    // Off while rows are added, so they stand in the order of reading.
    Zeilen.Sorted(false);
    const int w = ListView1.Width();
    static const int kSpalten = qx::kKSpaltenAnzahl;
    // Only the first and last columns are visible at first: a width of 5000 gives 4000, zeros,
    // 1000. SortierungAnwenden sets other widths later.
    for (int i = 0; i < kSpalten; ++i)
        ListView1.ColumnHeaders.Add(L"", i == kSpalten - 1 ? L"Eing." : L"Sortieren",
                                    i == 0 ? w - 1000 : i == kSpalten - 1 ? 1000 : 0, kit::lvwColumnLeft, L"PFEIL");

    const auto ordnerText = std::make_shared<const std::wstring>(ordner);
    const int stellen = qx::Stellenzahl(static_cast<long long>(liste.Dateien.size()));
    unsigned long long summe = 0;
    bool abgebrochen = false;
    {
        // The braces end this object's life before the finished list is used below.
        kit::ListenModell::Massenaenderung sammeln(Zeilen);
        Zeilen.Reservieren(liste.Dateien.size());
        long long n = 0;
        // The platform's input test costs a round trip under Wine: at most one per interval.
        Schleifentakt eingabe(kEingabeAbstandMs);
        for (qx::Dateieintrag& datei : liste.Dateien) {
            ++n;
            if (n % 300 == 0)
                umgebung_.FortschrittKopierer(100, 10, true, Nummer);
            // The order matters: the cancel flag is cheapest, and the input test runs only when
            // the interval is due. Any answer but 2 continues the loop, and the red background
            // stays until the read completes.
            if (umgebung_.Abbruchwunsch() || (eingabe.Faellig() && qx::EingabeWartet())) {
                ListView1.BackColor(kRot);
                if (umgebung_.AbbruchKopierer(L"") == 2) {
                    abgebrochen = true;
                    break;
                }
            }
            auto zeile = std::make_unique<qx::Kopiererzeile>();
            zeile->Text = std::move(datei.Name);
            zeile->Bytes = datei.Bytes;
            zeile->Geaendert = datei.Geaendert;
            // Uses zeile->Text because datei.Name has been moved from by now.
            zeile->Typname = typen_.Von(*ordnerText + zeile->Text);
            zeile->Nummer = n;
            zeile->Stellen = stellen;
            zeile->SmallIcon = qx::Punktsymbol(datei.Bytes);
            summe += datei.Bytes;
            Zeilen.Hinzufuegen(std::move(zeile));
        }
    }
    if (!abgebrochen) {
        ListView1.BackColor(kInfoHintergrund);
        Gesamtbytes = summe;
        Gelistet = static_cast<long long>(Zeilen.Anzahl());
        Alle = liste.Alle;
        // The total travels as text in the Tag; AnzahlDateien turns it back into a number.
        Label1(1).Tag = std::to_wstring(summe);
        // Takes back the white that SortierungAnwenden gives this button, as the new rows are
        // unsorted.
        CommandDatei1(1).BackColor(kit::vbButtonFace);
        SaveSetting(Sektion(), L"Recent00", ordner);
        qx::MerklisteVerdichten(Sektion());
        // The rebuild must precede the walk, which needs the drive nodes as parents. The
        // subfolders put aside are dropped right after it.
        OrdnerbaumAufbauen();
        OrdnerknotenOeffnen(ordner);
        gelesenerOrdner_.clear();
        unterordner_.clear();
        Eingabefeld_Seltext();
        umgebung_.SchieberEinrasten();
        // A folder asked for that is gone is named, not the folder part the list fell back to.
        const bool fehlt = !angefragt_.empty() && !OrdnerVorhanden(angefragt_) && !DateiVorhanden(angefragt_);
        OrdnerBereitPruefen(fehlt ? angefragt_ : Eingabefeld.Text());
    }
    ListView1.Visible(true);
    umgebung_.FortschrittKopierer(100, 10, false, Nummer);
    umgebung_.LEDSchalten(false);
    // Only for a folder that exists but could not be listed; a missing one is left to
    // OrdnerBereitPruefen.
    if (!liste.Lesbar && OrdnerVorhanden(ordner))
        Host().Fehlerliste(L"5 = Ordner nicht lesbar: " + ordner + L", AB-Kopierer Ordnerladen");
}

// Corrects Ordner in place and also returns it. A path that is no folder is replaced by the folder
// of File1; an empty one is first filled from the address field.
std::wstring Kopiererseite::OrdnerInfos(std::wstring& Ordner)
{
    if (Ordner.empty())
        Ordner = Eingabefeld.Text();
    Label1(3).Caption(L"Neu einlesen?");
    const bool vorhanden = OrdnerVorhanden(Ordner);
    kit::ImageList& bilder = umgebung_.ImageList2();
    if (const kit::ListImage b = bilder.ListImages(vorhanden ? L"ORDNER" : L"FRAGEROT"))
        Picture6.Picture(kit::Bild::Leihen(b.Picture()));
    // The path of an existing file is acceptable here and keeps the caption "Neu einlesen?".
    if (!vorhanden && !DateiVorhanden(Ordner))
        Label1(3).Caption(L"Ordnerpfad prüfen");
    if (!vorhanden)
        Ordner = File1.Path();
    Ordner = OrdnerVonPfad(Ordner);
    Label1(3).ToolTipText(L"Neu einlesen? " + Ordner);
    Label1(0).ToolTipText(L"Neu einlesen? " + Ordner);
    // ListView1_MouseUp joins this directly to a file name, without adding a separator.
    Seitenordner = Ordner;
    const std::wstring name = Praefix() + TextTeil(Ordner, L"\\", -1).value_or(L"");
    Label1(0).Caption(name);
    Label1(0).Tag = name;
    Eingabefeld_Seltext();
    Eingabefeld.Tag.clear();
    return Ordner;
}

// Writes the folder's count and keeps a copy in Anzahlkopie, so SortierartWaehlen can restore it
// after AnzahlAuswahl has used the same label. An empty Tag counts as 0 bytes.
void Kopiererseite::AnzahlDateien()
{
    const unsigned long long summe = std::wcstoull(Label1(1).Tag.c_str(), nullptr, 10);
    const std::wstring text = qx::AnzahlText(Gelistet, Alle, summe);
    Label1(1).Caption(text);
    Label1(1).ToolTipText(text + qx::GenauText(summe));
    Label1(1).ForeColor(Gelistet == 0 ? kRot : umgebung_.Standardtextfarbe());
    Anzahlkopie = text;
}

void Kopiererseite::SortierartWaehlen(int Modus)
{
    for (kit::OptionButton& knopf : Option1)
        knopf.BackColor(kit::vbButtonFace);
    if (Option1.Vorhanden(Modus))
        Option1(Modus).BackColor(kInfoHintergrund);
    // The mode is stored here so that Label1_MouseUp can apply it again after a new read.
    Option1(0).Tag = std::to_wstring(Modus);
    if (Label1(1).Caption() != Anzahlkopie && !Anzahlkopie.empty())
        Label1(1).Caption(Anzahlkopie);
    SortierungAnwenden(Modus);
    // Mode 5 replaces the folder's count just restored with the count of marked rows.
    if (Modus == 5)
        AnzahlAuswahl();
}

void Kopiererseite::SortierungAnwenden(int Modus)
{
    CommandDatei1(1).BackColor(RGB(255, 255, 255));
    // A mode without a sort type leaves columns and order as they are.
    if (const auto art = qx::SortierartVon(Modus, ListView1.Width())) {
        // Stops at the shorter of the two lists. Widths count from 0 and columns from 1; a
        // negative width becomes 0.
        for (int i = 0; i < ListView1.ColumnHeaders.Count() && i < static_cast<int>(art->Breiten.size()); ++i)
            ListView1.ColumnHeaders(i + 1).Width(std::max(0, art->Breiten[i]));
        Zeilen.SortKey(art->Spalte);
        Zeilen.SortOrder(art->Absteigend ? kit::lvwDescending : kit::lvwAscending);
        Zeilen.Sorted(true);
    }
    ListView1.SetFocus();
    if (const kit::ListItem zeile = ListView1.SelectedItem())
        zeile.EnsureVisible();
}

// The direction flips on each click, even when another column is clicked than before.
void Kopiererseite::Spaltenklick(int spalte)
{
    Zeilen.SortKey(qx::SortierspalteVonKopf(spalte));
    Zeilen.SortOrder(Zeilen.SortOrder() == kit::lvwAscending ? kit::lvwDescending : kit::lvwAscending);
    Zeilen.Sorted(true);
}

// The info label's Tag holds the error text while the folder is missing and is empty otherwise.
void Kopiererseite::OrdnerBereitPruefen(const std::wstring& Ordner)
{
    kit::Label& info = umgebung_.Labelinfo();
    if (OrdnerVorhanden(Ordner)) {
        info.Caption(L"...");
        info.Tag.clear();
        info.ForeColor(umgebung_.Infotextfarbe());
    } else {
        const std::wstring text = L"Nicht bereit: " + Ordner;
        info.Caption(text);
        info.ForeColor(kRot);
        info.Tag = text;
        Host().Fehlerliste(text);
    }
    kit::DoEvents();
}

// Uses a file dialog to choose a folder: the user marks any file and its folder is opened. The
// hint text stands in as the suggested file name.
void Kopiererseite::OrdnerOeffnenDialog()
{
    std::wstring start = OrdnerVonPfad(Eingabefeld.Text());
    if (start.empty() || !OrdnerVorhanden(start))
        start = OrdnerVonPfad(SpezialordnerNr(11));
    const auto datei =
        DateiOeffnenWaehlen(qx::MitSchraegstrich(start) + L"eine beliebige Datei markieren", L"Ordner öffnen...",
                            L"Alle Dateien", L"*.*");
    // An existing file is required, so confirming the hint text unchanged opens nothing.
    if (!datei || !DateiVorhanden(*datei))
        return;
    OrdnerAlles(OrdnerTeil(*datei));
}

// Counts from 1: with three folders stored, 3 gives ordner[2] and 4 gives "". The list is fetched
// anew on each call.
std::wstring Kopiererseite::RecentPfad(int eintrag)
{
    const std::vector<std::wstring> ordner = qx::RecentOrdner(Sektion());
    return eintrag >= 1 && eintrag <= static_cast<int>(ordner.size()) ? ordner[eintrag - 1] : std::wstring();
}

void Kopiererseite::Label1_MouseUp(int Index)
{
    std::wstring ordner;
    // Labels 0 and 3 reread the current address, 4 and 5 open the second and third recent folder.
    // With no such entry nothing is read.
    if (Index == 0 || Index == 3)
        ordner = Eingabefeld.Text();
    else if (Index == 4)
        ordner = RecentPfad(2);
    else if (Index == 5)
        ordner = RecentPfad(3);
    if (!ordner.empty()) {
        OrdnerAlles(ordner);
        // A read leaves the rows unsorted, so the stored sort mode is applied again.
        SortierartWaehlen(static_cast<int>(Val(Option1(0).Tag)));
    }
    if (Label1.Vorhanden(Index)) {
        Label1(Index).BackStyle = kit::vbTransparent;
        Label1(Index).Refresh();
    }
}

void Kopiererseite::Label1_MouseMove(int Index)
{
    // The transparent background doubles as a flag: the preview is built once per hover, not on
    // each mouse move. Label1_MouseUp makes the label transparent again.
    if ((Index == 4 || Index == 5) && Label1(Index).BackStyle == kit::vbTransparent) {
        const std::wstring pfad = RecentPfad(Index == 4 ? 2 : 3);
        Label1(0).Caption(TextTeil(pfad, L"\\", -1).value_or(L"") + L"?");
        Label1(0).ForeColor(RGB(0, 0, 255));
        Label1(Index).ToolTipText(qx::ErsetzenAlle(qx::RecentMenuetext(Index == 4 ? 2 : 3, pfad), L"\t", L"          "));
        Label1(Index).BackStyle = kit::vbOpaque;
        Label1(Index).Refresh();
    }
    umgebung_.HervorhebungZuruecksetzen(Nummer == 1 ? L"Label1" : L"Label1b");
}

void Kopiererseite::ListView1_MouseUp(int Button)
{
    umgebung_.LetzteListe() = Nummer == 1 ? L"ListView1" : L"ListView1b";
    AnzahlAuswahl();
    const std::wstring name = GewaehlteDatei();
    if (Nummer == 1) {
        umgebung_.Labelinfo().Caption(
            L"Zeile-1x=[Strg]+Maustaste, Zeilen-Block=gedrückte Großschreibt.+ Maustaste");
        umgebung_.Labelinfo().ForeColor(0x808000);
    }
    // A left click only updates the count of marks; another button goes on to ask how to open the
    // file. Cancel is the default there.
    if (Button == kit::vbLeftButton || name.empty())
        return;
    const int antwort = Dialog().MsgBox(name + L"\r\n\r\n\r\nJa = Datei öffnen mit Standardprogramm\r\n\r\nNein = Programm wählen...\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3);
    if (antwort == vbYes)
        ProgrammStarten(L"", Seitenordner + name);
    else if (antwort == vbNo)
        OeffnenMitDialog(Seitenordner + name);
}

void Kopiererseite::Option1_MouseUp(int Index, int Button)
{
    if (Button == kit::vbLeftButton) {
        SortierartWaehlen(Index);
        return;
    }
    // Any button but the left: index 5 marks all rows, index 2 shows the help text.
    if (Index == 5)
        AllesMarkieren();
    if (Index == 2)
        Dialog().MsgBox(
            L"Dateien sortieren von A bis Z, nach Datum+Uhrzeit, nach Dateigröße in KB, nach Dateiformat.Endung, nach "
            L"Datei-Typ wie Bild oder Text usw., nach Eingangs-Reihenfolge\r\n\r\n"
            L"Kleine Info zu Bit und Byte bzw. Dateigröße:\r\n"
            L"1000 KB oder 1024 KB = 1 MB\r\n"
            L"(je nach Berechnungsgrundlage sind deshalb unterschiedliche Größenangaben möglich)\r\n"
            L"1.000.000 Bytes = 1.000 KiloBytes = 1 MegaByte\r\n"
            L"1Bit=Wie Aus/Ein-Lichtschalter 0/1, 1 Byte=8 Bit Datenpäckchen für ein Zeichen wie A,b,c..1,2,3.... \r\n"
            L"Bilder bestehen aus vielen Pixeln (Bildpunkte). Ein Pixel ist wie ein Byte-Päckchen mit Buchstaben bzw. "
            L"Zeichen. Bilder sind deshalb oft viel größer als Textdateien und sollten in einem Bildprogramm "
            L"komprimiert oder verkleinert werden, oder siehe Glimmerfax.exe",
            vbInformation, Programm().Produktname + L" - Info");
}
