// A pane's address field, its whole-line box, the drop list with its roll, and the pane's
// menus of folder commands.
#include "shared_windows/kopierer/kopiererseite.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/util/auswahldialoge.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "shared_windows/kopierer/merklisten.h"

std::wstring Kopiererseite::Eingabefeld_Seltext()
{
    // The tag holds "0" for as long as this method changes selection and formatting, and both
    // exits clear it again.
    Eingabefeld.Tag = L"0";
    const std::wstring text = Eingabefeld.Text();
    if (text.empty()) {
        Eingabefeld.Tag.clear();
        return L"";
    }
    // Formatting works through the selection and so moves the caret; its position is kept here and
    // restored at the end.
    const int stelle = Eingabefeld.SelStart();
    Eingabefeld.SelStart(0);
    Eingabefeld.SelLength(static_cast<int>(text.size()));
    // The whole text goes back to plain black first, otherwise the highlight of a previous folder
    // name would remain.
    Eingabefeld.SelColor(0);
    Eingabefeld.SelBold(false);
    const std::wstring ordner = OrdnerVonPfad(text);
    const std::wstring name = OrdnerVorhanden(ordner) ? TextTeil(ordner, L"\\", -1).value_or(L"") : L"";
    if (!name.empty()) {
        // Searching from the end picks the last folder when a name repeats: in "C:\Bilder\Bilder"
        // the match is at 10, not 3.
        const std::size_t ab = text.rfind(name);
        if (ab != std::wstring::npos) {
            Eingabefeld.SelStart(static_cast<int>(ab));
            Eingabefeld.SelLength(static_cast<int>(name.size()));
            Eingabefeld.SelColor(RGB(0, 0, 255));
            Eingabefeld.SelBold(true);
        }
    }
    Eingabefeld.SelLength(0);
    Eingabefeld.SelStart(stelle);
    Eingabefeld.Tag.clear();
    return name;
}

void Kopiererseite::AdresszeilenListeFuellen()
{
    ListView3.Visible(false);
    ListView3.ColumnHeaders.Clear();
    ListView3.ListItems.Clear();
    ListView3.Sorted(false);
    ListView3.ColumnHeaders.Add(L"", L"Ordner", ListView3.Width() / 3 * 2);
    ListView3.ColumnHeaders.Add(L"", L"Pfad", 30000);
    qx::Adressquellen quellen;
    quellen.Buch = HostVorhanden() ? Host().Buch : L"";
    // AdresszeilenBauen assigns pictures by position, so a folder that cannot be determined still
    // adds an empty entry rather than shifting the later ones.
    for (auto [id, anlegen] : {std::pair{32, true}, std::pair{39, true}, std::pair{5, true}, std::pair{46, false}})
        quellen.Spezialordner.push_back(SpezialordnerPfad(id, anlegen, true).value_or(L""));
    quellen.EingabeWartet = [] { return qx::EingabeWartet(); };
    for (const qx::Adresszeile& z : qx::AdresszeilenBauen(Nummer, quellen)) {
        kit::ListItem zeile = ListView3.ListItems.Add(L"", z.Text, z.Bild);
        zeile.SubItems(1, z.Pfad);
        // Black is a real colour here (0), so a separate marker value says that the row's colour
        // is to be left alone.
        if (z.Farbe != qx::kEigeneFarbe)
            zeile.ForeColor(z.Farbe);
        zeile.Bold(z.Fett);
    }
    ListView3.Visible(true);
}

// Sets the starting height and direction, then leaves the movement to Timer2; Rollschritt reads
// the direction from the timer's tag. Rolloben and Rollhoehe must already be set, which
// Listenpfeil_MouseUp does before it opens the list.
void Kopiererseite::Rolladen(const std::wstring& PlusMinus)
{
    ListView3.Top(static_cast<int>(umgebung_.Rolloben()));
    if (PlusMinus == L"-") {
        ListView3.Height(static_cast<int>(umgebung_.Rollhoehe()));
        Timer2.Tag = L"-";
    } else {
        ListView3.Height(0);
        ListView3.Visible(true);
        Timer2.Tag = L"+";
    }
    Timer2.Enabled(true);
}

void Kopiererseite::Rollschritt()
{
    if (Timer2.Tag == L"-") {
        // A height of 3500 shrinks to 2500, 1500 and 500, where the roll ends. The lower bound of
        // 0 prevents a negative height.
        ListView3.Height(std::max(ListView3.Height() - 1000, 0));
        // With input waiting, the step returns before the end check; the timer stays enabled and a
        // later step finishes the roll.
        if (qx::EingabeWartet())
            return;
        if (ListView3.Height() <= 1000) {
            // The timer is switched off before DoEvents, which handles pending messages and could
            // otherwise start another step in the middle of this one.
            Timer2.Enabled(false);
            ListView3.Visible(false);
            TonSpielen(L"ausblenden");
            kit::DoEvents();
            // The folder is loaded only now, once the list is hidden. A row click merely sets the
            // address and starts the roll, so its load happens here.
            OrdnerAlles(std::wstring());
        }
        return;
    }
    ListView3.Height(ListView3.Height() + 1000);
    ListView3.Visible(true);
    if (qx::EingabeWartet())
        return;
    // With a target of 2500 the height goes 1000, 2000, 3000 and is then cut back to 2500, so the
    // list does not extend beyond the window.
    if (ListView3.Height() > umgebung_.Rollhoehe()) {
        ListView3.Height(static_cast<int>(umgebung_.Rollhoehe()));
        Timer2.Enabled(false);
        TonSpielen(L"einblenden");
    }
}

void Kopiererseite::Listenpfeil_MouseUp(int Button)
{
    if (Button != kit::vbLeftButton) {
        Host().OeffnenListeStarten(Sektion(), L"", L"");
        return;
    }
    ListView3.ZOrder(0);
    // The geometry is computed afresh on each left click, so it follows a resized window, and it
    // must precede both Rolladen calls, which read it.
    umgebung_.Rolloben() = Picture5.Top() + Picture5.Height();
    umgebung_.Rollhoehe() = umgebung_.Fenster().ScaleHeight() - umgebung_.Rolloben();
    if (ListView3.Visible()) {
        Rolladen(L"-");
        return;
    }
    // Filling leaves the list visible; Rolladen then sets its height to 0 so that it can unroll.
    AdresszeilenListeFuellen();
    Rolladen(L"+");
}

void Kopiererseite::Adressliste_MouseUp()
{
    kit::ListItem zeile = ListView3.SelectedItem();
    if (!zeile)
        return;
    zeile.SmallIcon(L"GELESEN");
    // Command rows are recognised by their lower-cased caption, not by position, so the search
    // texts below must be lower case and match the captions from AdresszeilenBauen.
    const std::wstring text = qx::Klein(zeile.Text());
    if (text.empty() || text.find(L"[abbrechen]") != std::wstring::npos) {
        // Cancelling hides the list directly instead of rolling it up, because the end of a roll
        // would load a folder.
        ListView3.Visible(false);
        return;
    }
    if (text.find(L"öffnen-liste...") != std::wstring::npos) {
        Host().OeffnenListeStarten(zeile.SubItems(1), L"", L"");
        return;
    }
    if (text.find(L"anderen ordner...") != std::wstring::npos) {
        OrdnerOeffnenDialog();
        return;
    }
    // The address is set before the roll starts, since the last roll step triggers the loading.
    Adresse(zeile.SubItems(1));
    if (ListView3.Visible())
        Rolladen(L"-");
}

// Works as a toggle: the first call lays the box over the field with a copy of its text, and the
// next call takes the text back and closes the box.
void Kopiererseite::GanzeZeile()
{
    if (!Adresszeile.Visible()) {
        Adresszeile.Font(Eingabefeld.Font());
        Adresszeile.BackColor(Eingabefeld.BackColor());
        Adresszeile.ToolTipText(Eingabefeld.ToolTipText());
        Adresszeile.ZOrder(0);
        Adresszeile.Text(Eingabefeld.Text());
        // The tag remembers the text from before editing, for the comparison on closing and for
        // restoring it after a refusal.
        Adresszeile.Tag = Eingabefeld.Text();
        Adresszeile.Visible(true);
        return;
    }
    Eingabefeld.Text(Adresszeile.Text());
    Adresszeile.Visible(false);
    const std::wstring alt = Adresszeile.Tag, neu = Adresszeile.Text();
    // A change in upper or lower case alone is taken over into the field without a question or a
    // reload.
    if (qx::GleichOhneGross(alt, neu))
        return;
    // Cancel is the default button, so pressing Enter does not open the changed folder.
    if (Dialog().MsgBox(alt + L"\r\n\r\n" + neu + L"\r\n\r\nDie Adresszeile wurde verändert.\r\n\r\nOrdner öffnen?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK) {
        OrdnerAlles(std::wstring());
    } else {
        Adresszeile.Text(alt);
        std::wstring ordner = alt;
        OrdnerInfos(ordner);
    }
}

void Kopiererseite::PfadzeileKopieren()
{
    const std::wstring text = Eingabefeld.Text();
    if (Dialog().MsgBox(text + L"\r\n\r\nPfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)",
                        vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        qx::TextInZwischenablage(text);
}

void Kopiererseite::Picture6_MouseUp(int Button)
{
    if (Button != kit::vbLeftButton) {
        PfadzeileKopieren();
        return;
    }
    OrdnerOeffnenDialog();
    if (ListView3.Visible())
        Rolladen(L"-");
}

void Kopiererseite::RecentOrdnerLesen()
{
    const std::vector<std::wstring> ordner = qx::RecentOrdner(Sektion());
    // Menu items count from 1 and the vector from 0. With three folders, items from 4 on show "4.
    // -" and so forth with an empty tag, which clears paths from an earlier filling; folders
    // beyond the last item are not shown.
    for (int i = 1; i <= mnuOrdner1X.UBound(); ++i) {
        kit::Menu& eintrag = mnuOrdner1X(i);
        const std::wstring pfad = i <= static_cast<int>(ordner.size()) ? ordner[i - 1] : L"";
        eintrag.Enabled(true);
        eintrag.Caption(qx::RecentMenuetext(i, pfad));
        eintrag.Tag = pfad;
    }
}

void Kopiererseite::MehrOrdner_Click(int Index)
{
    const std::wstring datei = Seitenordner + GewaehlteDatei();
    const auto spezial = [this](int id, bool anlegen) {
        OrdnerAlles(OrdnerVonPfad(SpezialordnerPfad(id, anlegen, true).value_or(L"")));
    };
    switch (Index) {
    case 2: NeuenOrdnerErstellen(); break;
    case 3: AllesMarkieren(); break;
    case 4: ImExplorerZeigen(datei, true); break;
    case 5: Andere().OrdnerAlles(umgebung_.Seite(1).Seitenordner); break;
    case 6: umgebung_.Seite(1).OrdnerAlles(umgebung_.Seite(2).Seitenordner); break;
    case 7: OrdnerAlles(Eingabefeld.Text()); break;
    case 8: spezial(39, true); break;
    case 9: spezial(5, true); break;
    case 10: spezial(46, false); break;
    case 11: umgebung_.MarkierteVergleichen(Nummer); break;
    default: break;  // the preview belongs to the copier's other commands
    }
}

void Kopiererseite::OrdnerMenu_Click(int Index)
{
    // The first six items carry their folder in the tag; if it no longer exists, the click does
    // nothing. Higher indexes are fixed commands.
    if (Index >= 1 && Index <= 6) {
        const std::wstring pfad = mnuOrdnerMenu1X(Index).Tag;
        if (OrdnerVorhanden(pfad))
            OrdnerAlles(pfad);
        return;
    }
    switch (Index) {
    case 7: AllesMarkieren(); break;
    case 8: ImExplorerZeigen(Seitenordner + GewaehlteDatei(), true); break;
    // The pane being called is the target and the argument is the source: 9 shows pane 1's folder
    // in pane 2, and 10 does the reverse.
    case 9: umgebung_.Seite(2).OrdnerAlles(umgebung_.Seite(1).Seitenordner); break;
    case 10: umgebung_.Seite(1).OrdnerAlles(umgebung_.Seite(2).Seitenordner); break;
    default: break;
    }
}
