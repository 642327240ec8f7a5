/*
 * Turns the rows of the file list into album pages and keeps the settings that shape them.
 * AlbumErstellenOeffnen checks the folder, lets speichernunterAlbumDia write the pages and then
 * starts the first one; an empty path coming back means there is nothing to open. The dialogs for
 * pictures per page and frame size store their values under "Optionen", and the writer reads them
 * from the settings, not from the labels. Whether pages go to the chosen folder or to the temp
 * folder depends on Text2 being visible, which Check1_Click switches.
 */
#include "shared_windows/album/form2_diaordner.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/controls/progressbar.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/auswahldialoge.h"
#include "common/util/farben.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/runtime/ressourcen.h"
#include "shared_windows/album/albumseiten_editor.h"
#include "shared_windows/farbnamen/farbauswahl.h"

namespace {

constexpr COLORREF kHellgruen = RGB(192, 255, 192);
constexpr COLORREF kWeissWert = 16777215;

// Read from the settings at each call, so a changed colour counts for the next album; without an
// entry the background is white.
COLORREF Hintergrund() { return static_cast<COLORREF>(GetSettingZahl(L"Optionen", L"Albumhintergrundfarbe", kWeissWert)); }

}  // namespace

std::wstring Form2_DiaOrdner::FußzeileSoftware() const
{
    return qx::FusszeileSoftware(Programm().Produktname, Jetzt().wYear, qx::HerstellerLesen().Domain);
}

void Form2_DiaOrdner::Label2Setzen(long n)
{
    // The plural starts at 2: 12 gives "1 Seite = 12 Bilder", 1 gives "1 Seite = 1 Bild".
    Label2.Caption(L"1 Seite = " + std::to_wstring(n) + (n > 1 ? L" Bilder" : L" Bild"));
}

void Form2_DiaOrdner::Check1_Click()
{
    const bool an = Check1.Value() == kit::vbChecked;
    Check1.Picture = kit::Bild::Uebernehmen(BildLaden(an ? L"INORDNER_" : L"INORDNER-"));
    Check1.Refresh();
    // Text2 is more than an input box here: AlbumErstellenOeffnen takes its visibility as the sign
    // for saving into the folder, so hiding it elsewhere would send the pages to the temp folder.
    for (kit::Control* c : std::initializer_list<kit::Control*>{&Text2, &Text2b, &Command1(5), &Command1(6)})
        c->Visible(an);
    if (an) {
        TitelEditorUmschalten();
        Command1(2).Caption(L"Speichern...");
        Command1(2).Visible(false);
        Command1(11).BackColor(kHellgruen);
    } else {
        TitelAbbrechen();
        Command1(2).Caption(L"&OK");
        Command1(2).Visible(true);
        Check1.BackColor(kit::vbButtonFace);
        Command1(11).BackColor(kit::vbButtonFace);
    }
}

void Form2_DiaOrdner::AlbumErstellenOeffnen(bool OeffnenMit)
{
    const std::wstring ordner = qx::MitSchraegstrich(Label1.Tag);
    // Temporary pages ignore what Text2 still holds; the empty name makes speichernunterAlbumDia
    // fill in its default.
    const bool temporaer = !Text2.Visible();
    std::wstring basis = temporaer ? L"" : Text2.Text();
    // The shown folder must be the one the list was read from, else names from one folder would be
    // written into another. Both sides get the same ending and case is ignored, so "C:\Fotos"
    // matches "c:\fotos\".
    if (!OrdnerVorhanden(ordner) || !qx::GleichOhneGross(qx::MitSchraegstrich(OrdnerVonPfad(AlbumOrdner)), ordner)) {
        Dialog().MsgBox(L"Die Ordnerauswahl fehlt oder wurde nicht erkannt.", vbInformation);
        return;
    }
    if (!temporaer &&
        Dialog().MsgBox(ordner + L"\r\n\r\nAlbumdateien in diesen Ordner speichern?\r\n\r\nTipp: Albumseiten + Bilddateien "
                                 L"u.a. zusammen verschieben oder kopieren in andere Ordner (Speicher, Homepage)",
                        vbQuestion | vbOKCancel | vbDefaultButton2) != vbOK)
        return;
    // basis goes in by reference: an empty name comes back as the default one, and the filter
    // below needs that final name.
    const std::wstring erste = speichernunterAlbumDia(qx::Klein(ordner), basis, temporaer);
    if (erste.empty())
        return;
    if (!temporaer) {
        Text1.Text(erste);
        std::wstring filter = Text3.Text();
        // With a narrower filter the new pages would be left out of the list, so their pattern is
        // added: "*.jpg" with the base name "Urlaub_" becomes "*.jpg;Urlaub_*.htm*". A filter
        // holding "*.*" stays as it is.
        if (filter.find(L"*.*") == std::wstring::npos) {
            filter = qx::ErsetzenAlle(filter, DateinameTeil(erste) + L";", L"");
            Text3.Text(filter + L";" + basis + L"*.htm*");
        }
        OrdnerKlick();
    }
    kit::DoEvents();
    if (OeffnenMit)
        OeffnenMitDialog(erste);
    else
        ProgrammStarten(L"", erste);
}

// Returns the path of the first page, or an empty string after a cancel, with no usable row or
// when overwriting is refused. Datei is input and output: an empty name is replaced by "Album_",
// the product name and "_". An empty Ordner is accepted only for the temp folder.
std::wstring Form2_DiaOrdner::speichernunterAlbumDia(const std::wstring& Ordner, std::wstring& Datei, bool InTempordner)
{
    if (Ordner.empty() && !InTempordner)
        return L"";
    const std::wstring produkt = Programm().Produktname;
    if (Datei.empty())
        Datei = L"Album_" + produkt + L"_";
    // Held until the function returns, because messages run during the loops below: a folder read
    // asked for meanwhile waits and cannot replace the list under the writer.
    const auto arbeit = zustand_.Beginnen();
    FortschrittAlbum(100, 10, true);

    qx::Editoralbum e;
    e.Produkt = produkt;
    e.Firma = Programm().Firmenname;
    e.Zeit = Jetzt();
    e.Jahr = e.Zeit.wYear;
    e.Temporaer = InTempordner;
    e.Zielordner = InTempordner ? qx::MitSchraegstrich(ProgrammTempOrdner(L"")) : Ordner;
    e.Basis = Datei;
    e.Bilderordner = AlbumOrdner;
    e.Titel = Text4.Text();
    e.Hintergrund = qx::FarbeAlsHtml(Hintergrund());
    e.RahmenHxB = GetSetting(L"Optionen", L"AlbumrahmenHxB", L"120x90");
    // The Tag of Option1(0) carries the current order number for the whole group; 5 stands for the
    // marked rows only. A number without a button of its own leaves the order text empty.
    const int ordnung = static_cast<int>(ValGanz(Option1(0).Tag));
    e.Reihenfolge = Option1.Vorhanden(ordnung) ? Option1(ordnung).ToolTipText() : L"";
    e.Muster = musterFile1_;
    e.OrdnerDateien = dateienFile2_;
    e.ProSeite = qx::BilderProSeiteLesen();
    e.Listenzeilen = ListView1.ListItems.Count();
    e.Farbe = qx::Albumfarbe();
    e.Macher = qx::HerstellerLesen();

    // The counted rows: every row, or the marked ones; a deleted file's empty row is skipped.
    const bool nurMarkierte = ordnung == 5;
    bool abgebrochen = false;
    Schleifentakt eingabe(kEingabeAbstandMs);
    // A set cancel flag leads to the question at once; otherwise the input queue is looked at only
    // when the interval has passed, which keeps the check cheap per row. Answer 2 stops. The same
    // check is handed to AlbumSchreiben, so collecting and writing stop alike.
    const auto abbrechen = [&] {
        return (Abbrechen || eingabe.Faellig()) && (Abbrechen || qx::EingabeWartet()) && AbbruchAlbum(L"") == 2;
    };
    for (int i = 1; i <= ListView1.ListItems.Count() && !abgebrochen; ++i) {
        if (abbrechen()) {
            abgebrochen = true;
            break;
        }
        const kit::ListItem zeile = ListView1.ListItems(i);
        if ((nurMarkierte && !zeile.Selected()) || zeile.Text().empty())
            continue;
        e.Namen.push_back(zeile.Text());
    }
    std::wstring ergebnis;
    if (!abgebrochen && e.Namen.empty()) {
        Dialog().MsgBox(L"Leer oder keine Auswahl\r\n\r\nOrdner oder Filter ändern oder Dateien markieren.\r\n", vbInformation);
    } else if (!abgebrochen) {
        const qx::Album album = qx::EditoralbumAufbauen(e);
        const long seiten = qx::AlbumSeiten(static_cast<long>(e.Namen.size()), album.ProSeite);
        bool weiter = true;
        // Only the chosen folder is searched for existing pages; temporary pages replace older
        // ones without a question.
        if (!InTempordner) {
            long vorhanden = 0;
            std::wstring letzte;
            for (long k = 1; k <= seiten; ++k) {
                wchar_t nummer[16];
                // The number is padded with zeros to album.Stellen digits: with 3 digits, page 7
                // of "Urlaub_" is looked for as "urlaub_007.html". This must match the names the
                // writer uses, or existing pages go unnoticed.
                swprintf(nummer, 16, L"%0*ld", album.Stellen, k);
                letzte = qx::Klein(album.Ordner + album.Basis + nummer + L".html");
                vorhanden += DateiVorhanden(letzte) ? 1 : 0;
            }
            weiter = vorhanden == 0 ||
                     Dialog().MsgBox(letzte + L"\r\n\r\n" + std::to_wstring(vorhanden) + L" von " + std::to_wstring(seiten) +
                                         L" vorhanden\r\n\r\nDer Dateiname ist im Ordner schon vorhanden. Tipp: Zuerst den "
                                         L"Eingabe-Name ändern oder Dateien löschen, umbenennen...\r\n\r\n\r\nÜberschreiben?\r\n",
                                     vbQuestion | vbOKCancel | vbDefaultButton2) == vbOK;
        }
        if (weiter) {
            const qx::Albumergebnis r = qx::AlbumSchreiben(
                album,
                [](int prozent) {
                    // The progress bar belongs to the main window, which may be absent. DoEvents
                    // follows in either case, so that Esc can still arrive while pages are
                    // written.
                    if (HostVorhanden())
                        Host().ProgressBar1().Value(prozent);
                    kit::DoEvents();
                },
                abbrechen);
            // A cancelled run leaves ergebnis empty, so the caller opens nothing. Fewer pages than
            // planned bring a message, but the first page is still returned.
            if (!r.Abgebrochen) {
                ergebnis = r.ErsteSeite;
                if (r.Seiten < seiten)
                    Dialog().MsgBox(L"Fehler. Die Datei ist noch in einem anderen Programm geöffnet?\r\n"
                                    L"(Schließen und danach neuen Versuch starten.)",
                                    vbInformation);
            }
        }
    }
    // The branches above set ergebnis instead of returning, so the progress display started at the
    // top is ended here in each case. Clearing Tag keeps the next activation from taking up an old
    // handover.
    FortschrittAlbum(100, 100, false);
    Tag.clear();
    return ergebnis;
}

void Form2_DiaOrdner::BilderProSeiteEingeben()
{
    // The label is opaque while the dialog is open, which marks the setting being edited.
    Label2.BackStyle = kit::vbOpaque;
    Label2.Refresh();
    const std::wstring antwort =
        EingabeDialog(std::to_wstring(qx::BilderProSeiteLesen()), L"Anzahl Bilder pro Albumseite - " + Programm().Produktname,
                      L"Anzahl eingeben:");
    Label2.BackStyle = kit::vbTransparent;
    Label2.Refresh();
    // An empty answer counts as cancel and keeps the stored number.
    if (antwort.empty())
        return;
    const std::optional<long> wert = qx::BilderProSeite(antwort);
    if (!wert) {
        Dialog().MsgBox(antwort + L"\r\n\r\nFehler. Abbruch", vbOKOnly);
        return;
    }
    // 100 is taken without a question, 101 asks first, with Cancel as the default button.
    if (*wert > 100 &&
        Dialog().MsgBox(antwort + L"\r\n\r\nHinweis: Hohe Anzahl pro Seite. Computerleistung beachten.\r\n\r\nÜbernehmen?",
                        vbQuestion | vbOKCancel | vbDefaultButton2) != vbOK)
        return;
    SaveSetting(L"Optionen", L"AlbumbilderproSeite", std::to_wstring(*wert));
    Label2Setzen(*wert);
    // Under order 5 the marked rows are what counts, so the selection is counted again instead of
    // the whole list.
    if (Option1(0).Tag == L"5")
        AuswahlAnzahl();
    else
        AlbumseitenAnzahl();
}

void Form2_DiaOrdner::RahmenlisteUmschalten()
{
    // The list is filled anew at each opening, so its tick follows the stored size. Closing it
    // here also renews both counts.
    if (!ListView2.Visible()) {
        RahmenListeFuellen();
        ListView2.ZOrder(0);
        ListView2.Visible(true);
        Label5.BackStyle = kit::vbOpaque;
    } else {
        ListView2.Visible(false);
        Label5.BackStyle = kit::vbTransparent;
        AuswahlAnzahl();
        AlbumseitenAnzahl();
    }
    Label5.Refresh();
}

void Form2_DiaOrdner::RahmenListeFuellen()
{
    ListView2.ListItems.Clear();
    ListView2.ColumnHeaders.Clear();
    ListView2.ColumnHeaders.Add(L"", L"Ordner", 2000);
    ListView2.ColumnHeaders.Add(L"", L"", 4000);
    const std::wstring gespeichert = GetSetting(L"Optionen", L"AlbumrahmenHxB");
    const auto zeilen = qx::Rahmenliste();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const auto& [text, erklaerung] = zeilen[i];
        // With nothing stored no row gets a symbol, though the writer then uses 120x90. Otherwise
        // the row whose text equals the stored value gets the tick and the others the minus.
        const wchar_t* symbol = gespeichert.empty() ? L"" : (text == gespeichert ? L"HAKEN" : L"MINUS");
        kit::ListItem z = ListView2.ListItems.Add(L"", text, symbol);
        z.SubItems(1, erklaerung);
        if (i + 1 == zeilen.size())
            z.Bold(true);
    }
}

void Form2_DiaOrdner::ListView2_MouseUp(int Button)
{
    if (Button != kit::vbLeftButton)
        return;
    const kit::ListItem gewaehlt = ListView2.SelectedItem();
    // The row text is stored unchanged, since RahmenListeFuellen finds the ticked row by comparing
    // it. A click beside the rows or on "[Abbrechen]" stores nothing, yet the list closes all the
    // same.
    if (gewaehlt && gewaehlt.Text() != L"[Abbrechen]") {
        Label5.Caption(gewaehlt.Text());
        SaveSetting(L"Optionen", L"AlbumrahmenHxB", gewaehlt.Text());
    }
    ListView2.Visible(false);
    Label5.BackStyle = kit::vbTransparent;
    Label5.Refresh();
}
