/*
 * Connects the filter menus with the boxes Text1_ and Text1b_. A chosen entry is split into a name
 * part and an ending part, written into the boxes and applied with Filtern. The stored slots live
 * in the settings and are copied into two menus by Filterspeichercheck, while the filters of this
 * run exist only as captions of mnuFilterRecent. Filter_Recent runs before a menu or slot filter
 * is set, to keep the old one, and again afterwards, to enter the new one.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/ton.h"
#include "quendrix/filter/filtermenue.h"

// The filter menus: example filters, the twenty remembered slots, storing the current
// filter, the filters of this run, all files, and the PC filter's entries.
namespace quendrix {
namespace {

constexpr wchar_t kFilterAbschnitt[] = L"Recent_Filter";
// Slots are numbered from 1 to 20, in the settings as well as in the menus.
constexpr int kFilterslots = 20;
constexpr int kLaufzeitfilter = 21;  // entries 0 to 20; entry 21 is "Löschen..."

}  // namespace

void Form1::FilterMenueEreignisse()
{
    Menueleiste& m = Menues;
    m.mnuFilterBeispiele.Click = [this] { mnuFilterBeispiele_Click(); };
    m.mnuFilter.Click = [this](int index) { Befehl(L"mnuFilter", [this, index] { mnuFilter_Click(index); }); };
    // Runs under the same command name as mnuFilter, whose handler it ends up in.
    m.mnuAlleDateien.Click = [this] { Befehl(L"mnuFilter", [this] { mnuAlleDateien_Click(); }); };
    m.mnuFilterspeicher.Click = [this](int index) {
        Befehl(L"mnuFilterspeicher", [this, index] { mnuFilterspeicher_Click(index); });
    };
    m.mnuFilterbearbeiten.Click = [this](int index) {
        Befehl(L"mnuFilterbearbeiten", [this, index] { mnuFilterbearbeiten_Click(index); });
    };
    m.mnuFilterRecent.Click = [this](int index) {
        Befehl(L"mnuFilterRecent", [this, index] { mnuFilterRecent_Click(index); });
    };
    LabelPCFilter.Click = [this] { Befehl(L"LabelPCFilter", [this] { LabelPCFilter_Click(); }); };
    // The left button starts the PC filter; the others show details of the search engine file.
    Picture5b.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton)
            Befehl(L"Buttonclick", [this] { Buttonclick(L"PC-Filter"); });
        else
            Befehl(L"SuchmaschinendateiInfo", [this] { SuchmaschinendateiInfo(); });
    };
}

// Loads the slots' entries and the entries of this run's filters.
void Form1::Filterspeichercheck()
{
    RichTextBox1.Visible(false);
    Menueleiste& m = Menues;
    for (int n = 1; n <= kFilterslots; ++n) {
        // A slot that was not stored yet reads as kLeererFilter, so each of the 20 entries has a
        // caption.
        const std::wstring wert = GetSetting(kFilterAbschnitt, qx::Filterslot(n), qx::kLeererFilter);
        m.mnuFilterspeicher.Load(n);
        m.mnuFilterspeicher(n).Caption(wert);
        m.mnuFilterspeicher(n).Tag = wert;
        m.mnuFilterspeicher(n).Visible(true);
        m.mnuFilterbearbeiten.Load(n);
        m.mnuFilterbearbeiten(n).Caption(L"> " + wert + L" ...");
        // The caption is decorated with "> " and " ..."; the Tag keeps the plain value.
        m.mnuFilterbearbeiten(n).Tag = wert;
        m.mnuFilterbearbeiten(n).Visible(true);
    }
}

void Form1::mnuFilterBeispiele_Click()
{
    Filterspeichercheck();
    std::wstring filter = Text1_.Text() + Text1b_.Text();
    // A filter of 25 characters is shown as its first 20 followed by "...", which keeps the menu
    // narrow.
    if (filter.size() > 20)
        filter = filter.substr(0, 20) + L"...";
    kit::Menu& speichern = Menues.mnuFilterspeicherbearbeiten;
    // The bare caption is saved at the first opening. Without it each opening would append the
    // filter to the text of the one before.
    if (speichern.Tag.empty())
        speichern.Tag = speichern.Caption();
    speichern.Caption(speichern.Tag + L"   " + filter);
}

void Form1::mnuFilter_Click(int Index)
{
    Filter_Recent();
    // The caption may carry a description, which has to go before the filter is split.
    const auto [name, endung] = qx::FilterTeilen(qx::OhneBeschreibung(Menues.mnuFilter(Index).Caption()));
    Text1_.Text(name);
    Text1b_.Text(endung);
    Text1b_.SelStart(static_cast<int>(endung.size()));
    Text1b_.SetFocus();
    Filter_Recent();
    Filtern();
}

// Runs entry 1 of mnuFilter, so reordering that menu changes what this command does.
void Form1::mnuAlleDateien_Click() { mnuFilter_Click(1); }

void Form1::mnuFilterspeicher_Click(int Index)
{
    Filter_Recent();
    kit::Menu& eintrag = Menues.mnuFilterspeicher(Index);
    // The settings are read again at the click; the caption only serves when the slot has no
    // stored value.
    const auto [name, endung] = qx::FilterTeilen(GetSetting(kFilterAbschnitt, qx::Filterslot(Index), eintrag.Caption()));
    Text1_.Text(name);
    Text1b_.Text(endung);
    Text1_.SelStart(static_cast<int>(name.size()));
    Text1_.SetFocus();
    Filter_Recent();
    Filtern();
}

void Form1::mnuFilterbearbeiten_Click(int Index)
{
    std::wstring wert = Text1_.Text() + Text1b_.Text();
    // Empty boxes are stored as the same text that an unused slot shows.
    if (wert.empty())
        wert = qx::kLeererFilter;
    // Cancel is the default button, since OK overwrites what the slot held.
    if (Dialog().MsgBox(L"Neuen Filter \r\n" + wert + L"\r\n\r\nmerken in Zeile\r\n" + Menues.mnuFilterbearbeiten(Index).Caption()
                            + L"\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2, Programm().Produktname)
        != vbOK)
        return;
    SaveSetting(kFilterAbschnitt, qx::Filterslot(Index), wert);
    // Reads the slots back, so that both menus show the new value at once.
    Filterspeichercheck();
    TonSpielen(L"standard");
}

void Form1::Filter_Recent()
{
    // The menu itself is the store: captions 0 to 20 are read, FilterVorne works the current
    // filter in, and the result is written back. Whatever lies beyond 21 entries is dropped, and
    // unused entries are emptied and hidden.
    kit::MenuArray& liste = Menues.mnuFilterRecent;
    std::vector<std::wstring> eintraege;
    for (int i = 0; i < kLaufzeitfilter; ++i)
        eintraege.push_back(liste.Loaded(i) ? liste(i).Caption() : L"");
    const std::vector<std::wstring> neu = qx::FilterVorne(eintraege, qx::Laufzeitfilter(Text1_.Text(), Text1b_.Text()));
    for (int i = 0; i < kLaufzeitfilter; ++i) {
        // An entry has to be loaded before its caption can be set; on the first call many are not.
        liste.Load(i);
        const bool belegt = i < static_cast<int>(neu.size());
        liste(i).Caption(belegt ? neu[static_cast<size_t>(i)] : L"");
        liste(i).Visible(belegt);
    }
    liste.Load(kLaufzeitfilter);
    liste(kLaufzeitfilter).Caption(L"Löschen...");
    liste(kLaufzeitfilter).Visible(true);
}

void Form1::mnuFilterRecent_Click(int Index)
{
    kit::MenuArray& liste = Menues.mnuFilterRecent;
    // The last entry is the delete command that Filter_Recent puts behind the filters; it must
    // stay last for this test to hold.
    if (Index == liste.UBound()) {
        std::wstring t;
        for (int i = 0; i < kLaufzeitfilter - 1; ++i)
            t += std::to_wstring(i + 1) + L". " + (liste.Loaded(i) ? liste(i).Caption() : L"") + L"\r\n";
        if (Dialog().MsgBox(L"Diese temporäre Filter-Liste löschen?\r\n(Ordner und Dateien bleiben unberührt.)\r\n\r\n" + t,
                            vbOKCancel | vbQuestion | vbDefaultButton2)
            != vbOK)
            return;
        liste(0).Caption(L"leer");
        for (int i = 1; i < kLaufzeitfilter; ++i)
            if (liste.Loaded(i)) {
                liste(i).Caption(L"");
                liste(i).Visible(false);
            }
        return;
    }
    const std::wstring text = liste(Index).Caption();
    // Three spaces part the name from the ending: "brief*   *.doc" gives "brief*" and "*.doc".
    // Without them the whole caption is the name, and an empty part leaves its box unchanged.
    const auto trenner = text.find(L"   ");
    const std::wstring name = text.substr(0, trenner);
    const std::wstring endung = trenner == std::wstring::npos ? L"" : text.substr(trenner + 3);
    if (!name.empty())
        Text1_.Text(name);
    if (!endung.empty())
        Text1b_.Text(endung);
    FilterSperren();
    Filter_Recent();
    Filtern();
}

void Form1::LabelPCFilter_Click()
{
    // The tree may not hold this node, and then the click does nothing.
    if (!TreeView1_.Nodes.Exists(L"PC-FILTER"))
        return;
    kit::Node knoten = TreeView1_.Nodes(L"PC-FILTER");
    knoten.Expanded(true);
    knoten.Checked(true);
    knoten.Selected(true);
    // Takes the same path as a click on the node in the tree, after marking it as chosen.
    Treeview1_Klick(L"PC-FILTER");
}

void Form1::SuchmaschinendateiInfo()
{
    const std::wstring datei = Suchmaschinenliste;
    // Size and time are taken at the click, so they describe the file as it is now.
    const std::wstring info = DateiGroesseText(datei) + L"  " + DateiZeitText(datei);
    if (Dialog().MsgBox(L"Suchmaschinendatei:\r\n" + datei + L"\r\n" + info
                            + L"\r\n\r\n(Hinweis: Die Datei wird automatisch erstellt. Siehe unter Liste.)\r\n\r\nIm "
                              L"Textprogramm öffnen?",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                        Programm().Produktname + L" - Suchmaschine.txt")
        == vbOK)
        ProgrammMitDateiStarten(L"notepad", datei);
}

}  // namespace quendrix
