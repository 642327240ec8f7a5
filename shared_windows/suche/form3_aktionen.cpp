// What the user does with a found folder or file: hand its path to another window, copy it,
// open it, show its properties or its folder, move it to the recycle bin, collect copies.
#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/abbruch.h"
#include "common/util/auswahldialoge.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/papierkorbzeile.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/kopierer/form2_ordnerdateien.h"
#include "shared_windows/suche/sammelkopie.h"

namespace {

constexpr COLORREF kHellgruen = RGB(192, 255, 192);

}  // namespace

// Sub-item 2 holds the full path of a row. Without a marked row the result is empty, and callers
// pass that on or test it themselves.
std::wstring Form3_Ordnersuche::MarkierterPfad() const
{
    const kit::ListItem zeile = ListView2.SelectedItem();
    return zeile ? zeile.SubItems(2) : std::wstring();
}

// Takes the path from the text field, not from the marked row, so what stands in the field is what
// gets handed over. Line breaks are removed because the receiving fields take a single path.
std::wstring Form3_Ordnersuche::Uebergabepfad() const { return qx::ErsetzenAlle(Text1.Text(), L"\r\n", L""); }

// Every button copies the path to Text1b, but only the left one changes Text1, the field the
// hand-over reads. Another button therefore leaves the path to be handed over as it was and goes
// on to open the file, provided the row names one that exists.
void Form3_Ordnersuche::ListView2_MouseUp(int button)
{
    ListView2.MultiSelect(true);
    Label7(1).BackColor(kHellgruen);
    const kit::ListItem zeile = ListView2.SelectedItem();
    if (!zeile)
        return;
    Text1b.Text(zeile.SubItems(2));
    if (button == kit::vbLeftButton) {
        Text1.Text(zeile.SubItems(2));
        SuchwoerterMarkieren();
        return;
    }
    if (!Oeffnungsdatei(zeile).empty())
        MitProgrammOeffnen();
}

void Form3_Ordnersuche::ListView2_DblClick()
{
    const kit::ListItem zeile = ListView2.SelectedItem();
    if (!zeile)
        return;
    Label7(1).BackColor(kHellgruen);
    Text1b.Text(zeile.SubItems(2));
    const std::wstring datei = Oeffnungsdatei(zeile);
    // A row that names no existing file ends here, before the search window gives up the
    // foreground.
    if (datei.empty())
        return;
    SucheImVordergrund(false);
    OeffnenMitDialog(datei);
}

// Tries the displayed text in sub-item 1 first and the path in sub-item 2 after it; the first that
// is an existing file wins. An empty result means there is nothing to open, which both mouse
// handlers use as their test.
std::wstring Form3_Ordnersuche::Oeffnungsdatei(const kit::ListItem& zeile) const
{
    for (const int spalte : {1, 2})
        if (const std::wstring pfad = zeile.SubItems(spalte); DateiVorhanden(pfad))
            return pfad;
    return {};
}

// Labels 1 to 3 act on this window, 4 to 7 hand the path to another one. The frames of 4 to 7 are
// cleared first and set again only by the branch that has done its hand-over, so the frame shows
// the last receiver.
void Form3_Ordnersuche::Label7_MouseUp(int Index, int button)
{
    for (int i = 4; i <= 7; ++i) {
        Label7(i).ForeColor(RGB(0, 0, 0));
        Label7(i).BorderStyle = 0;
        Label7(i).Refresh();
    }
    // Labels 1 to 3 open message boxes or other windows or close this one, so the search window
    // gives up the foreground before the branch runs.
    if (Index <= 3)
        SucheImVordergrund(false);
    const std::wstring pfad = Uebergabepfad();
    const auto umrahmen = [this](int i) {
        Label7(i).BorderStyle = 1;
        Label7(i).Refresh();
    };
    switch (Index) {
    case 1:
        PfadKopieren();
        break;
    case 2: {
        if (const kit::ListItem zeile = ListView2.SelectedItem())
            zeile.EnsureVisible();
        std::wstring ziel = MarkierterPfad();
        if (button == kit::vbLeftButton)
            EigenschaftenZeigen(ziel);
        else
            OeffnenMitDialog(ziel);
        break;
    }
    case 3:
        // Set before Unload, so that whatever reads the flag while the window closes already finds
        // the search cancelled.
        AbbruchSuche = true;
        Unload();
        break;
    case 4:
        AnHauptfensterUebergeben(pfad);
        break;
    case 5: {
        Form2_DiaOrdner& album = kit::Fenster<Form2_DiaOrdner>();
        album.Show();
        // OrdnerKlick gets no argument, so the path has to be in the field before the call.
        album.Text1.Text(pfad);
        album.OrdnerKlick();
        album.SetFocus();
        umrahmen(5);
        break;
    }
    case 6:
    // The receiving window has two sides with a field and a load method each: label 6 fills the
    // first, label 7 the one marked B. Field and method must be changed as a pair.
    case 7: {
        Form2_OrdnerDateien& kopierer = kit::Fenster<Form2_OrdnerDateien>();
        kopierer.Show();
        std::wstring leer;
        if (Index == 6) {
            kopierer.Eingabefeld.Text(pfad);
            kopierer.OrdnerAlles1(leer);
        } else {
            kopierer.EingabefeldB.Text(pfad);
            kopierer.OrdnerAlles1b(leer);
        }
        kopierer.SetFocus();
        umrahmen(Index);
        break;
    }
    default:
        break;
    }
}

// Puts the path into the main window's field, frames label 4 and then offers to copy the path as
// well. Without a host nothing happens and the label stays unframed.
void Form3_Ordnersuche::AnHauptfensterUebergeben(const std::wstring& pfad)
{
    if (!HostVorhanden())
        return;
    kit::Form& haupt = Host().Fenster();
    haupt.Show();
    kit::TextBox& feld = Host().Eingabefeld();
    feld.Text(pfad);
    if (!Zelqorbau) {
        // Zelqor's field is hidden: the path is only kept there.
        feld.BackColor(RGB(255, 255, 0));
        feld.SetFocus();
    }
    haupt.SetFocus();
    Label7(4).BorderStyle = 1;
    Label7(4).Refresh();
    // PfadKopieren moves the focus to Text1 and shows a message box, so the main window needs the
    // focus a second time. A refusal, or a path that does not exist, brings the search window back
    // to the front instead.
    if (PfadKopieren() == vbCancel)
        SucheImVordergrund(true);
    else
        haupt.SetFocus();
}

// Returns only vbOK or vbCancel, and vbOK only after the path was sent to the clipboard. The whole
// field is selected first, so the user sees which text the question is about.
int Form3_Ordnersuche::PfadKopieren()
{
    const std::wstring pfad = Text1.Text();
    Text1.SetFocus();
    Text1.SelStart(0);
    Text1.SelLength(static_cast<int>(pfad.size()));
    // With neither a file nor a folder there is nothing worth copying: the user gets a notice
    // instead of the question, and the caller sees the same vbCancel as for a refusal.
    if (!DateiVorhanden(pfad) && !OrdnerVorhanden(pfad)) {
        Dialog().MsgBox(pfad + L"\r\n\r\nDer Pfad ist kein Ordner und keine Datei. Abbruch.\r\nTipp: Erst die Suche "
                               L"starten, danach eine Zeile in der Ergebnisliste markieren.",
                        vbInformation | vbMsgBoxSetForeground);
        return vbCancel;
    }
    // The second button is the default, so pressing Return declines and leaves the clipboard
    // alone.
    const int antwort = Dialog().MsgBox(pfad + L"\r\n\r\nTipp: Einfügen in eine Adresszeile im Programm und "
                                               L"Abschlußtaste(Return) drücken\r\n\r\nDie Pfadzeile in die "
                                               L"Zwischenablage kopieren? (nur Zeile, ohne Inhalt)\r\n",
                                        vbOKCancel | vbQuestion | vbDefaultButton2);
    if (antwort == vbOK)
        qx::TextInZwischenablage(pfad);
    return antwort == vbOK ? vbOK : vbCancel;
}

// Colours the part after the last backslash: in "C:\Bilder\a.jpg" the backslash is at 9, so the
// selection starts at 10 and is 5 long. The field is reset first, which also clears the marking
// when there is no name part.
void Form3_Ordnersuche::DateinameMarkieren()
{
    const std::wstring text = Text1.Text();
    Text1Zuruecksetzen();
    const std::size_t schnitt = text.rfind(L'\\');
    if (schnitt == std::wstring::npos || schnitt + 1 >= text.size())
        return;  // a folder path has no name part
    Text1.SelStart(static_cast<int>(schnitt + 1));
    Text1.SelLength(static_cast<int>(text.size() - schnitt - 1));
    // Colour and bold apply to the current selection, so start and length have to be set before
    // them.
    Text1.SelColor(RGB(0, 0, 255));
    Text1.SelBold(true);
}

void Form3_Ordnersuche::MitProgrammOeffnen()
{
    SucheImVordergrund(false);
    OeffnenMitDialog(MarkierterPfad());
}

void Form3_Ordnersuche::DateiDirektStarten()
{
    SucheImVordergrund(false);
    ProgrammStarten(L"", MarkierterPfad());
}

void Form3_Ordnersuche::Command3_MouseUp(int Index, int button)
{
    switch (Index) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Buttons 0 to 3 are the views 4 to 7. Buttons 2 and 3 thus reach views 6 and 7, for which
        // ErgebnisSpalten fills missing details first, so a click on them can take longer.
        zustand_.Befehl(L"Ansicht", [this, Index] { ErgebnisSpalten(4 + Index); });
        break;
    case 4:
        InfoOderOeffnen(button);
        break;
    case 5:
        SucheImVordergrund(false);
        ImExplorerZeigen(MarkierterPfad(), true);
        break;
    case 6:
        zustand_.Befehl(L"Sammelkopie", [this] { SammelKopieren(); });
        break;
    case 7:
        VorschauEinAus(true);
        break;
    default:
        break;
    }
}

void Form3_Ordnersuche::InfoOderOeffnen(int button)
{
    if (button != kit::vbLeftButton) {
        MitProgrammOeffnen();
        return;
    }
    SucheImVordergrund(false);
    std::wstring pfad = MarkierterPfad();
    EigenschaftenZeigen(pfad);
}

// The foreground is given up only when the file exists. The preview page is emptied only after
// ZeileInPapierkorb reports success, so a refused or failed removal keeps the preview.
void Form3_Ordnersuche::DateiInPapierkorb()
{
    kit::ListItem zeile = ListView2.SelectedItem();
    const std::wstring pfad = zeile ? zeile.SubItems(2) : std::wstring();
    if (DateiVorhanden(pfad))
        SucheImVordergrund(false);
    if (qx::ZeileInPapierkorb(zeile, pfad))
        VorschauSeiteSchreiben(L"");
}

// Runs in fixed stages: ask for all or marked rows, gather the paths, choose the folder, build the
// source and target lists, copy, check the disk, report. Each stage before the copy can end the
// command without ShellKopieren having run.
void Form3_Ordnersuche::SammelKopieren()
{
    const int antwort = Dialog().MsgBox(
        L"Sammelfunktion: Es werden Datei-Kopien in einem hiernach auswählbaren Ordner zentral gespeichert. Die "
        L"vorhandenen Dateien bleiben unberührt.\r\n\r\n\r\nJa = Alle Dateien kopieren\r\n\r\nNein = nur markierte "
        L"Zeilen/Dateien kopieren\r\n\r\nTipp: 'Ordner+Datum' kann markiert und komplett in den Papierkorb "
        L"verschoben werden (Rückgängigmachen im Papierkorb).\r\nHinweis: Ein Ordnerfenster wird geöffnet.",
        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
        Programm().Produktname + L" - In einen neuen Über-Ordner kopieren (Backup)");
    if (antwort != vbYes && antwort != vbNo)
        return;
    // The paths are copied out of the list now because the folder dialog and the progress calls
    // below process messages, during which the rows can change.
    std::vector<std::wstring> pfade;
    for (int i = 1; i <= ListView2.ListItems.Count(); ++i) {
        const kit::ListItem zeile = ListView2.ListItems(i);
        if (antwort == vbYes || zeile.Selected())
            pfade.push_back(zeile.SubItems(2));
    }
    if (antwort == vbNo && pfade.empty()) {
        Dialog().MsgBox(L"Keine markierten Dateien gefunden. Abbruch.", vbInformation);
        return;
    }
    const std::wstring datum = FormatDatum(Jetzt(), L"yyyy-mm-dd-ddd");
    SucheImVordergrund(false);
    const std::wstring gewaehlt = OrdnerAuswahlDialog(L"Sammelfunktion > Ordner+Datum. Bitte einen Ordner wählen:", false);
    // An empty text is a cancelled choice; the command ends without a message.
    if (gewaehlt.empty() || !OrdnerVorhanden(gewaehlt))
        return;
    const std::wstring zielordner = qx::Sammelordner(gewaehlt, datum);
    const qx::Sammelliste liste = qx::SammellisteBilden(
        pfade, gewaehlt, zielordner, [](const std::wstring& pfad) { return DateiVorhanden(pfad); },
        [this](std::size_t fertig, std::size_t alle) {
            // Done out of all as a percentage: 3 of 4 gives 75. The callback returns true to go
            // on.
            FortschrittSuche(100.0 * static_cast<double>(fertig) / static_cast<double>(alle), true);
            // GetInputState is nonzero only while key or mouse button input waits in this thread's
            // queue, so the user is asked about stopping only after pressing something.
            if (!GetInputState())
                return true;
            std::wstring meldung;
            return WeiterNachUnterbrechung(meldung) == vbOK;
        });
    if (liste.Abgebrochen) {
        FortschrittSuche(0, false);
        return;
    }
    // Only copies the disk shows count; the folder is opened when any arrived.
    std::vector<std::wstring> nichtKopiert;
    if (liste.Dateien > 0) {
        FortschrittSuche(50, true);
        int modus = 2;
        std::vector<std::wstring> kopien;
        // The added NUL closes each list, since shell file lists end with one more NUL after the
        // last path.
        ShellKopieren(liste.Quellen + L'\0', liste.Ziele + L'\0', modus, true, &kopien);
        const std::vector<std::wstring> quellen = qx::Pfadliste(liste.Quellen);
        // Sources and copies are matched by position. With three sources and two reported copies,
        // the second of them empty, sources two and three count as not copied.
        for (std::size_t i = 0; i < quellen.size(); ++i)
            if (i >= kopien.size() || kopien[i].empty() || !DateiVorhanden(kopien[i]))
                nichtKopiert.push_back(quellen[i]);
        if (nichtKopiert.size() < quellen.size())
            ImExplorerZeigen(zielordner, true);
    }
    FortschrittSuche(0, false);
    const std::wstring bericht = qx::Sammelbericht(nichtKopiert, liste.Fehlend);
    // An empty report means nothing failed and nothing was missing, so success stays silent.
    if (!bericht.empty()) {
        Dialog().MsgBox(bericht, vbInformation);
        TonSpielen(1);
    }
}
