/*
 * Lets the user choose a folder or a filter from drop-down lists, dialogs or the path editor. The
 * folder list is filled, then Rolladen sets direction and start height, and the ticks of Timer2
 * roll it open or shut. A chosen folder goes into Text1; it is read directly or, if the list is
 * open, when it has rolled up and the path differs from GelesenerPfad. A chosen filter goes into
 * Text3 and through FilterAnwenden. Filling either list stops early when user input is waiting.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/auswahldialoge.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/album/recentalbum.h"

#include <algorithm>
#include <set>

namespace {

constexpr COLORREF kBlau = RGB(0, 0, 255);
constexpr int kRollschritt = 1000;

}  // namespace

// Measures the room below the path line on each call, since the window may have changed its size
// since the last one.
void Form2_DiaOrdner::RolladenUmschalten()
{
    ListView3.ZOrder(0);
    rolladenOben_ = Text1.Top() + Text1.Height();
    rolladenHoehe_ = ScaleHeight() - rolladenOben_;
    if (ListView3.Visible()) {
        Rolladen(L"-");
    } else {
        RolladenListeFuellen();
        Rolladen(L"+");
    }
}

// Only prepares the movement and returns; Timer2_Timer carries it out. Closing starts from full
// height, opening from 0.
void Form2_DiaOrdner::Rolladen(const std::wstring& PlusMinus)
{
    // Needed when a caller gets here before RolladenUmschalten has measured the room.
    if (rolladenHoehe_ <= 0) {
        rolladenOben_ = Text1.Top() + Text1.Height();
        rolladenHoehe_ = ScaleHeight() - rolladenOben_;
    }
    if (PlusMinus == L"-") {
        ListView3.Move(ListView3.Left(), rolladenOben_, ListView3.Width(), rolladenHoehe_);
        rolladenRichtung_ = L'-';
    } else {
        ListView3.Move(ListView3.Left(), rolladenOben_, ListView3.Width(), 0);
        ListView3.Visible(true);
        rolladenRichtung_ = L'+';
    }
    Timer2.Enabled(true);
}

void Form2_DiaOrdner::Timer2_Timer()
{
    // The tick is dropped but the timer stays on, so rolling goes on once the input has been
    // handled.
    if (qx::EingabeWartet())
        return;
    if (rolladenRichtung_ == L'-') {
        const int hoehe = ListView3.Height() - kRollschritt;
        // A rest of one step or less is not drawn any more. From 3500 the list shrinks to 2500 and
        // 1500, and the third tick hides it.
        if (hoehe <= kRollschritt) {
            Timer2.Enabled(false);
            ListView3.Visible(false);
            TonSpielen(L"ausblenden");
            // The folder choices in ListView3_MouseUp rely on this: they set Text1 and roll up,
            // and the read starts here. If the folder is unchanged, no read is made.
            if (!qx::GleichOhneGross(qx::MitSchraegstrich(OrdnerVonPfad(Text1.Text())), GelesenerPfad))
                OrdnerEinlesen(L"");
            ListView1.SetFocus();
            return;
        }
        ListView3.Height(hoehe);
        return;
    }
    ListView3.Visible(true);
    const int hoehe = ListView3.Height() + kRollschritt;
    // The last step is cut to the full height: with 3500 the ticks give 1000, 2000, 3000 and 3500.
    if (hoehe > rolladenHoehe_) {
        ListView3.Height(rolladenHoehe_);
        Timer2.Enabled(false);
        TonSpielen(L"einblenden");
        return;
    }
    ListView3.Height(hoehe);
}

// Fills the folder list from the stored sections, then adds special folders and command rows. A
// folder listed under several sections appears once, with the symbol of the first section that has
// it.
void Form2_DiaOrdner::RolladenListeFuellen()
{
    ListView3.Visible(false);
    ListView3.ListItems.Clear();
    ListView3.ColumnHeaders.Clear();
    ListView3.ColumnHeaders.Add(L"", L"Ordner", ListView3.Width() / 2);
    ListView3.ColumnHeaders.Add(L"", L"Pfad", 30000);
    std::set<std::wstring> gelistet;
    // The row shows the last path part; the full value goes into sub-item 1, where
    // ListView3_MouseUp fetches it.
    auto zeile = [&](std::wstring wert, const wchar_t* symbol) -> kit::ListItem {
        const std::wstring name = TextTeil(wert, L"\\", -1).value_or(wert);
        kit::ListItem z = ListView3.ListItems.Add(L"", name, symbol);
        z.SubItems(1, wert);
        return z;
    };
    bool abgebrochen = false;
    const wchar_t* abschnitte[] = {L"Recent_ListeAlbum", L"Recent_OrdnerMerkenAlbum", L"Recent_Ordner", L"Recent_Dateien",
                                   L"Recent_Liste"};
    for (const wchar_t* abschnitt : abschnitte) {
        for (const auto& [key, wert] : GetAllSettings(abschnitt)) {
            if (abgebrochen || key == L"Recent00" || wert.empty())
                continue;
            // The flag makes both loops run out without adding rows, and the closing rows are left
            // out as well.
            if (qx::EingabeWartet()) {
                abgebrochen = true;
                continue;
            }
            if (!gelistet.insert(qx::Klein(qx::MitSchraegstrich(OrdnerVonPfad(wert)))).second)
                continue;
            const std::wstring a = abschnitt;
            const bool album = a == L"Recent_ListeAlbum" || a == L"Recent_OrdnerMerkenAlbum";
            kit::ListItem z = zeile(wert, a == L"Recent_ListeAlbum" || a == L"Recent_Liste" ? L"ORDNER" : L"GEMERKT");
            if (album)
                z.ForeColor(kBlau);
            if (!OrdnerVorhanden(OrdnerTeil(wert))) {
                z.SmallIcon(L"FRAGEROT");
                z.ForeColor(kit::vbGrayText);
            }
        }
    }
    if (!abgebrochen) {
        if (HostVorhanden())
            zeile(Host().Buch, L"ORDNEROFFEN");
        for (auto [csidl, symbol] : {std::pair{32, L"ORDNERKLEIN"}, std::pair{39, L"ORDNERGRUEN"},
                                     std::pair{5, L"ORDNERGRUEN"}})
            if (auto pfad = SpezialordnerPfad(csidl, true, true); pfad && !pfad->empty())
                zeile(*pfad, symbol);
        // One row for each section, with the section name in sub-item 1 as the argument for
        // OeffnenListeStarten.
        for (const wchar_t* abschnitt : abschnitte) {
            kit::ListItem z = ListView3.ListItems.Add(L"", L"Öffnen-Liste...", L"MINUS");
            z.SubItems(1, abschnitt);
        }
        ListView3.ListItems.Add(L"", L"Anderen Ordner...", L"PUNKTE");
        ListView3.ListItems.Add(L"", L"Anderen Ordner...2.Alternativversion", L"PUNKTE");
        ListView3.ListItems.Add(L"", L"[Abbrechen]").Bold(true);
    }
    ListView3.Visible(true);
}

// Tells the command rows apart by their text, so a caption changed in RolladenListeFuellen has to
// be changed here too. Other rows are folders and deliver their path from sub-item 1.
void Form2_DiaOrdner::ListView3_MouseUp(int)
{
    kit::ListItem gewaehlt = ListView3.SelectedItem();
    if (!gewaehlt)
        return;
    gewaehlt.SmallIcon(L"GELESEN");
    const std::wstring text = gewaehlt.Text();
    if (text.find(L"[Abbrechen]") != std::wstring::npos) {
        ListView3.Visible(false);
        Command4(0).Picture = kit::Bild::Uebernehmen(BildLaden(L"PFEIL-"));
        Command4(0).Refresh();
    } else if (text.find(L"Öffnen-Liste...") != std::wstring::npos) {
        if (HostVorhanden())
            Host().OeffnenListeStarten(gewaehlt.SubItems(1), L"", L"");
    } else if (text.find(L"Anderen Ordner...2") != std::wstring::npos) {
        const std::wstring ordner = OrdnerAuswahlDialog(L"Bitte eine Datei auswählen", false);
        if (OrdnerVorhanden(ordner))
            Text1.Text(ordner);
        Rolladen(L"-");
    } else if (text.find(L"Anderen Ordner...") != std::wstring::npos) {
        OrdnerUeberDateiWaehlen();
        Rolladen(L"-");
    } else {
        Text1.Text(gewaehlt.SubItems(1));
        // The list is still open here, so OrdnerKlick rolls it up and the read follows from the
        // timer.
        OrdnerKlick();
    }
}

// Offers the fixed filters first, then the stored ones that are not among them. Stored filters
// take the text colour of Text3.
void Form2_DiaOrdner::FilterListeFuellen()
{
    ComboListView3.Visible(false);
    ComboListView3.ListItems.Clear();
    ComboListView3.ColumnHeaders.Clear();
    // Keeps the column width from going negative: a list 300 wide gives 0 instead of -100.
    ComboListView3.ColumnHeaders.Add(L"", L"Ordner", std::max(0, ComboListView3.Width() - 400));
    const std::vector<std::wstring> feste = qx::FesteFilter(Jetzt().wYear);
    for (const std::wstring& f : feste)
        ComboListView3.ListItems.Add(L"", f);
    for (const auto& [key, wert] : GetAllSettings(L"Recent_FilterAlbum")) {
        if (key == L"Recent00" || wert.empty() || std::find(feste.begin(), feste.end(), wert) != feste.end())
            continue;
        // Ends just the stored filters; the two closing rows are still added, so the list can be
        // left.
        if (qx::EingabeWartet())
            break;
        ComboListView3.ListItems.Add(L"", wert).ForeColor(Text3.ForeColor());
    }
    ComboListView3.ListItems.Add(L"", L"Öffnen-Liste...").Bold(true);
    ComboListView3.ListItems.Add(L"", L"[Abbrechen]").Bold(true);
    ComboListView3.ZOrder(0);
    ComboListView3.Visible(true);
}

void Form2_DiaOrdner::ComboListView3_MouseUp(int Button)
{
    const kit::ListItem gewaehlt = ComboListView3.SelectedItem();
    // A click with another button opens the stored filters even if no row is selected, hence the
    // check of gewaehlt before its text is read.
    if (Button != kit::vbLeftButton || (gewaehlt && gewaehlt.Text() == L"Öffnen-Liste...")) {
        if (HostVorhanden())
            Host().OeffnenListeStarten(L"Recent_FilterAlbum", L"", L"");
        return;
    }
    if (!gewaehlt)
        return;
    ComboListView3.Visible(false);
    if (gewaehlt.Text() == L"[Abbrechen]")
        return;
    Text3.Text(gewaehlt.Text());
    FilterAnwenden();
}

// Stores the filter and reads the folder again; OrdnerLesen takes the pattern from Text3 itself.
void Form2_DiaOrdner::FilterAnwenden()
{
    qx::RecentAlbumEintragen(L"Recent_FilterAlbum", Text3.Text());
    OrdnerEinlesen(L"");
}

// The first call opens the editor over the path line, the next one takes its text over and closes
// it.
void Form2_DiaOrdner::PfadzeileUmschalten()
{
    if (!Text1b.Visible()) {
        Text1b.Text(Text1.Text());
        kit::Schrift schrift = Text1.Font();
        Text1b.Font(schrift);
        Text1b.ZOrder(0);
        Text1b.Visible(true);
        Text1b.SetFocus();
        return;
    }
    // The Enter that ends editing can leave a line break in the multi-line field, which must not
    // get into the path.
    const std::wstring pfad = OrdnerVonPfad(qx::ErsetzenAlle(qx::ErsetzenAlle(Text1b.Text(), L"\r", L""), L"\n", L""));
    Text1.Text(pfad);
    Text1b.Visible(false);
    if (!qx::GleichOhneGross(qx::MitSchraegstrich(pfad), GelesenerPfad))
        OrdnerKlick();
    ListView1.SetFocus();
}

// Picks a folder by way of any file in it. Text1 receives the whole file path, so that OrdnerLesen
// can select that file's row. Tag holds it too, until OrdnerLesen clears it.
void Form2_DiaOrdner::OrdnerUeberDateiWaehlen()
{
    std::wstring start = OrdnerVonPfad(Text1.Text());
    if (start.empty() || !OrdnerVorhanden(start))
        start = OrdnerVonPfad(SpezialordnerNr(11));
    const auto datei = DateiOeffnenWaehlen(qx::MitSchraegstrich(start) + L"eine beliebige Datei markieren", L"Ordner öffnen...",
                                           L"Alle Dateien", L"*.*");
    if (!datei || datei->empty() || !DateiVorhanden(*datei))
        return;
    Text1.Text(*datei);
    Tag = *datei;
    SetFocus();
    Form_Activate();
}

void Form2_DiaOrdner::AnderenOrdnerWaehlen()
{
    const std::wstring ordner = OrdnerAuswahlDialog(L"Bitte eine Datei auswählen", false);
    // Without an existing folder, path line and list stay as they are.
    if (!OrdnerVorhanden(ordner))
        return;
    Text1.Text(ordner);
    OrdnerEinlesen(L"");
}

// Copies Label1.Tag, the full folder set by Ordnerpfad, as the caption shows just the last part.
// Cancel is the default button, so a quick Enter does not overwrite the clipboard.
void Form2_DiaOrdner::PfadzeileKopieren()
{
    if (Dialog().MsgBox(Label1.Tag + L"\r\n\r\nPfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)",
                        vbQuestion | vbOKCancel | vbDefaultButton2) == vbOK)
        qx::TextInZwischenablage(Label1.Tag);
}

// Reached by a click on a sort button with other than the left mouse button. The adjacent literals
// join into one string, so a piece that breaks between words must carry its own space.
void Form2_DiaOrdner::GroessenInfo()
{
    Dialog().MsgBox(
        L"Dateien sortieren von A bis Z, nach Datum+Uhrzeit, nach Dateigröße in KB, nach Dateiformat.Endung, nach "
        L"Datei-Typ wie Bild oder Text usw., nach Eingangs-Reihenfolge\r\n\r\nKleine Info zu Bit und Byte bzw. "
        L"Dateigröße:\r\n1000 KB oder 1024 KB = 1 MB\r\n(je nach Berechnungsgrundlage sind deshalb unterschiedliche "
        L"Größenangaben möglich)\r\n1.000.000 Bytes = 1.000 KiloBytes = 1 MegaByte\r\n1Bit=Wie Aus/Ein-Lichtschalter "
        L"0/1, 1 Byte=8 Bit Datenpäckchen für ein Zeichen wie A,b,c..1,2,3.... \r\nBilder bestehen aus vielen Pixeln "
        L"(Bildpunkte). Ein Pixel ist wie ein Byte-Päckchen mit Buchstaben bzw. Zeichen. Bilder sind deshalb wie große "
        L"Textseiten mit Buchstabensalat und oft viel größer als Text-Dateien ohne Bilder. Tipp: Große Bilder "
        L"komprimieren oder verkleinern in einem Bildbearbeitsprogramm oder siehe Glimmerfax.exe",
        vbInformation, Programm().Produktname + L" - Info");
}
