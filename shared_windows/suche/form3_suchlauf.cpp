// Starting a build or a search, the run around both, the modes and the index menus.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/abbruch.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/recentabschnitt.h"
#include "common/util/texte.h"
#include "shared_windows/suche/suchtexte.h"

namespace {

// Carries an index build or a search from start to end. The labels and menus lead to
// SuchlaufAusfuehren, with 1 for a build and 2 for a search; it resets the hits, does the work and
// hands over to Abschliessen. Meanwhile the search calls Takt to refresh the display and Weiter to
// learn whether to go on. AbbruchSuche and schliessen_ carry the wish to stop, and starting a
// search during a run only sets the first of them.
constexpr wchar_t kRecent[] = L"Recent_OrdnerDateienSuche";
// Light red marks a stopped run and light green a finished one; the stronger green colours the
// result list while the job works.
constexpr COLORREF kHellrot = RGB(255, 192, 192);
constexpr COLORREF kHellgruen = RGB(192, 255, 192);
constexpr COLORREF kLaufgruen = RGB(128, 255, 128);

long long SekundenZwischen(const SYSTEMTIME& von, const SYSTEMTIME& bis)
{
    FILETIME a{}, b{};
    SystemTimeToFileTime(&von, &a);
    SystemTimeToFileTime(&bis, &b);
    const auto zahl = [](const FILETIME& f) {
        return static_cast<long long>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
    };
    // A FILETIME counts steps of 100 nanoseconds, 10,000,000 to the second. Fractions are cut off:
    // a span of 1.2 seconds is 12,000,000 steps and gives 1.
    return (zahl(b) - zahl(a)) / 10000000;
}

}  // namespace

void Form3_Ordnersuche::SucheStarten()
{
    // The same click starts a search and stops a running job. A second run is never begun from
    // here while one is busy.
    if (zustand_.Beschaeftigt()) {
        // The running job stops at its next pause test and ends the run itself.
        AbbruchSuche = true;
        return;
    }
    ComboListView3.Visible(false);
    SuchmodusLesen();
    // Mode 1 is folders only, 2 files only, 3 both. The value is held aside and written back after
    // the boxes are set, so whatever their change sets off cannot alter the mode of this search.
    const int modus = Suchmodus;
    Check1.Value(modus != 2 ? 1 : 0);
    Check2.Value(modus != 1 ? 1 : 0);
    Suchmodus = modus;
    // Saved before SuchlaufAusfuehren tidies the text, so it is kept as typed. The template list
    // reads the same section.
    SaveSetting(kRecent, L"Recent00", Text2.Text());
    qx::RecentAbschnittVerdichten(kRecent);
    SuchlaufAusfuehren(2);
}

void Form3_Ordnersuche::SuchmodusLesen() { Suchmodus = qx::SuchmodusLesen(Check1.Value() == 1, Check2.Value() == 1); }

void Form3_Ordnersuche::SuchlaufAusfuehren(int art)
{
    LabelSuche.BackColor(GetSysColor(COLOR_INFOBK));
    Label7(1).BackColor(GetSysColor(COLOR_BTNFACE));
    Text2.Text(qx::SuchtextBereinigt(Text2.Text()));
    SucheImVordergrund(true);
    // Cleared before the work starts; a flag left over from an earlier Esc would make the first
    // Weiter ask at once.
    AbbruchSuche = false;
    Text1b.ZOrder(0);
    Text1b.Visible(true);
    LEDSchalten(true);
    IndexlisteStatusZeigen();
    Startzeit = Jetzt();
    Label4.Caption(L"Ergebnisse:");
    // These belong together: gezeigt_ has to match the size of treffer_, or TrefferZeigen would
    // misjudge whether the display is current.
    ergebnisse_.Leeren();
    treffer_.clear();
    gezeigt_ = 0;
    ErgebnisSpalten(art == 1 ? 1 : 2);
    Trefferzahl = 0;
    ListView2.BackColor(kLaufgruen);

    // This object lives until the function returns, so Abschliessen still runs within its
    // lifetime.
    const auto arbeit = zustand_.Beginnen();
    bool bauen = art == 1;
    if (!bauen) {
        if (DateiVorhanden(PfadIndexliste)) {
            LabelSuche.Caption(L"Suche. Abbrechen mit [Esc]");
            SucheTextinSuchmaschinenDatei(PfadIndexliste, Text2.Text(), L"*", 1, 0, L"\n", L"\r\n", L"\t");
        } else {
            // Only Yes turns the search into a build. No and Cancel leave bauen false, and the run
            // goes straight to its end.
            bauen = Dialog().MsgBox(PfadIndexliste + L"\r\n\r\nListe (noch) nicht gefunden. Die Index-Liste als Vorlage "
                                                     L"zur Suche aktualisieren?\r\n",
                                    vbYesNoCancel | vbQuestion | vbDefaultButton3, Programm().Produktname) == vbYes;
        }
    }
    // The close request is tested again here because it may have come while the search or the
    // question was on.
    if (bauen && !schliessen_) {
        LabelSuche.Caption(L"Indexliste erstellen. Abbrechen mit [Esc]");
        std::wstring suchtext;
        Suchmaschine(PfadIndexliste, suchtext);
    }
    // A close asked for meanwhile unloads the window once the job has ended.
    if (!schliessen_)
        Abschliessen();
}

void Form3_Ordnersuche::Abschliessen()
{
    // Hits found since the last refresh in Takt are not in the table yet, so they are brought in
    // before the rows are counted.
    TrefferZeigen();
    IndexlisteStatusZeigen();
    ListView2.BackColor(GetSysColor(COLOR_INFOBK));
    Text1b.Visible(false);
    ListView2.Visible(true);
    Endzeit = Jetzt();
    Label4.Caption(Ergebnistext + L", Dauer " + ZeitspanneText(SekundenZwischen(Startzeit, Endzeit), L"hh:nn:ss"));
    LEDSchalten(false);
    // The flag is still set only if the run was not continued after the last interruption.
    LabelSuche.BackColor(AbbruchSuche ? kHellrot : kHellgruen);
    MousePointer(kit::vbDefault);
    FortschrittSuche(100, false);
    Label7(1).Enabled(ListView2.ListItems.Count() > 0);
    // Rows can also be the explanation of an empty result, so Trefferzahl is tested too. Row 1 is
    // the newest hit, since the table runs backwards, and its column 2 holds the path.
    if (Trefferzahl > 0 && ListView2.ListItems.Count() > 0) {
        const kit::ListItem erste = ListView2.ListItems(1);
        ListView2.SelectedItem(erste);
        Text1.Text(erste.SubItems(2));
        SuchwoerterMarkieren();
        ListView2.SetFocus();
    }
    LabelSuche.Caption(L"&Suche");
    Label7(1).BackColor(kHellgruen);
    IndexlistenHinweisZeigen();
}

// The pause test: false ends the job. A close request wins without a question and is looked at
// again after it, as it may arrive while the user is being asked. OK clears AbbruchSuche, so the
// job goes on until the next interruption.
bool Form3_Ordnersuche::Weiter()
{
    if (schliessen_)
        return false;
    if (!AbbruchSuche)
        return true;
    std::wstring meldung;
    const int antwort = WeiterNachUnterbrechung(meldung);
    if (schliessen_)
        return false;
    AbbruchSuche = antwort != vbOK;
    return !AbbruchSuche;
}

void Form3_Ordnersuche::Takt(double wert)
{
    // Cheap to call often, since a call that comes too early does nothing. The table has a second
    // clock of its own because each refresh rebuilds all its rows.
    if (!takt_.Faellig())
        return;
    // Zelqor's build also pauses on input that waits.
    if (Zelqorbau && GetInputState())
        AbbruchSuche = true;
    if (anzeigeTakt_.Faellig())
        TrefferZeigen();
    FortschrittSuche(wert, true);
}

std::wstring Form3_Ordnersuche::Indexlistezeitdifferenz() const
{
    return qx::Indexlistezeitdifferenz(qx::Dateizeit(PfadIndexliste), Jetzt());
}

void Form3_Ordnersuche::IndexlistenHinweisZeigen()
{
    const qx::Indexhinweis hinweis = qx::IndexlistenHinweis(qx::Dateizeit(PfadIndexliste), Jetzt());
    LabelIndexliste.Caption(hinweis.Text);
    LabelIndexliste.ForeColor(hinweis.Rot ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

void Form3_Ordnersuche::LabelSuche_Click()
{
    SucheStarten();
    TreeView1.Visible(false);
    Command5.Visible(false);
}

void Form3_Ordnersuche::LabelIndexliste_Click()
{
    zustand_.Befehl(L"Indexliste", [this] {
        SucheImVordergrund(false);
        const std::wstring frage =
            L"Dateigröße: " + DateiGroesseText(PfadIndexliste) + L"\r\nVerändert: " +
            DateiDatumText(PfadIndexliste, L"ddd dd.mm.yyyy hh:mm:ss") + L"          (-" + Indexlistezeitdifferenz() +
            L")\r\n\r\n\r\nDie Indexliste wird aktualisiert und dient als Vorlage für spätere Such-Eingaben.\r\n"
            L"Die Aktualisierung der Index-Liste für die Funktion ''Suche'' kann einige Minuten dauern, gemessen an der "
            L"Anzahl der Dateien und Leistung des Computers.\r\n\r\n\r\nJa = Standard, System-Festplatte ohne Systemordner "
            L"(schneller)\r\n\r\nNein = Alle verfügbaren Ordner und Dateien im Computer suchen\r\n";
        const int antwort = Dialog().MsgBox(frage, vbYesNoCancel | vbQuestion | vbDefaultButton3, Programm().Produktname);
        // Cancel leaves AlleLaufwerke as it was. No is a real answer here and means all drives.
        if (antwort != vbYes && antwort != vbNo)
            return;
        AlleLaufwerke = antwort == vbNo;
        SuchlaufAusfuehren(1);
    });
}

void Form3_Ordnersuche::LabelG_Click()
{
    Exaktmodus = !Exaktmodus;
    LabelG.BackStyle = Exaktmodus ? kit::vbOpaque : kit::vbTransparent;
    LabelG.Refresh();
}

void Form3_Ordnersuche::Label6_MouseUp(int Index)
{
    kit::CheckBox& box = Index == 0 ? Check1 : Check2;
    box.Value(box.Value() == 1 ? 0 : 1);
}

void Form3_Ordnersuche::mnuIndexListe_Click()
{
    kit::Menu& eintrag = mnuIndexListeX(2);
    const std::wstring text = eintrag.Caption();
    // The caption is cut at its first "..." and built anew, so repeated openings replace size and
    // age instead of adding them again.
    eintrag.Caption(text.substr(0, text.find(L"...")) + L"..." + std::wstring(10, L' ') + L"Datei: " +
                    DateiGroesseText(PfadIndexliste) + L" " + DateiDatumText(PfadIndexliste, L"ddd dd.mm.yyyy hh:mm:ss") +
                    L" (-" + Indexlistezeitdifferenz() + L")");
}

void Form3_Ordnersuche::mnuIndexListeX_Click(int Index)
{
    zustand_.Befehl(L"Indexmenue", [this, Index] {
        SucheImVordergrund(false);
        switch (Index) {
        case 0:
        case 1:
            // Entry 0 is the standard run and entry 1 takes all drives, the same choice as Yes and
            // No in LabelIndexliste_Click.
            AlleLaufwerke = Index == 1;
            SuchlaufAusfuehren(1);
            break;
        case 2: OeffnenMitDialog(PfadIndexliste); break;
        case 3: ImExplorerZeigen(PfadIndexliste, true); break;
        default: break;
        }
    });
}

void Form3_Ordnersuche::mnuSucheX_Click(int Index)
{
    if (Index <= 2) {
        // Entry 1, files only, gives Check1 = 0, Check2 = 1 and mode 2. The boxes must agree with
        // the mode because SucheStarten reads it from them again.
        Check1.Value(Index != 1 ? 1 : 0);
        Check2.Value(Index != 0 ? 1 : 0);
        Suchmodus = Index + 1;
        SucheStarten();
    } else if (Index == 4) {
        WindowsSucheOeffnen(OrdnerVonPfad(Text1.Text()));
    }
}

void Form3_Ordnersuche::SuchwoerterMarkieren()
{
    std::vector<std::wstring> woerter;
    // Stars only separate words: "c:\*Filter*.*" yields "c:\", "filter" and ".". Empty parts have
    // to go, because an empty word would be found without the search ever moving forward.
    for (const std::wstring& teil : qx::Teilen(qx::ErsetzenAlle(Text2.Text(), L"*", L" "), L" "))
        if (!teil.empty())
            woerter.push_back(qx::Klein(teil));
    const std::wstring text = Text1.Text();
    if (text.empty())
        return;
    const int stelle = Text1.SelStart();
    Text1Zuruecksetzen();
    const std::wstring klein = qx::Klein(text);
    for (const std::wstring& wort : woerter) {
        std::size_t ab = 0;
        for (std::size_t n = 0; n < text.size(); ++n) {
            // The high word tells which kinds of input wait now. A waiting key or mouse button
            // ends the marking, so a long text does not hold up the user.
            if (HIWORD(GetQueueStatus(QS_KEY | QS_MOUSEBUTTON)) != 0)
                return;
            // Searches the lower-case copy but marks in Text1, so both must agree position by
            // position. Each search starts behind the last hit, and the loop normally ends when
            // none is left.
            const std::size_t fund = klein.find(wort, ab);
            if (fund == std::wstring::npos)
                break;
            Text1.SelStart(static_cast<int>(fund));
            Text1.SelLength(static_cast<int>(wort.size()));
            Text1.SelColor(RGB(0, 0, 255));
            Text1.SelBold(true);
            ab = fund + wort.size();
        }
    }
    Text1.SelLength(0);
    // Marking moves the selection about, so the caret goes back to where it stood before.
    Text1.SelStart(stelle);
}

void Form3_Ordnersuche::Text1Zuruecksetzen()
{
    // Colour and bold act on the selection, so the whole text is selected first and the selection
    // dropped at the end.
    Text1.SelStart(0);
    Text1.SelLength(static_cast<int>(Text1.Text().size()));
    Text1.SelBold(false);
    Text1.SelColor(RGB(0, 0, 0));
    Text1.SelLength(0);
}
