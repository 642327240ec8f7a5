/*
 * Builds the main toolbar from the command table and keeps both toolbars, their overflow menus and
 * the stored settings in step. A button's key is also the Tag of its overflow entry, so a press
 * and a menu click end in the same command method. Menuladen creates buttons and entries;
 * Timer2Rezise_Timer then applies the saved arrangement and moves what does not fit into the
 * overflow menu. Changes by the user are stored first and take effect through a rebuild, a resize
 * or that timer. SymbolleistenEreignisse connects the controls to these methods, mostly through
 * Befehl.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <cstring>

// The main toolbar: its buttons and pictures from the table of keys, the overflow menu,
// fitting both toolbars to the window, customising and showing or hiding them.
namespace quendrix {
namespace {

constexpr int kZurueckVorwaertsEintraege = 12;

// The overflow entry that stands for a toolbar button (its Tag is the button's key).
kit::Menu* Ueberlaufeintrag(kit::MenuArray& menue, const std::wstring& key)
{
    // Loaded is asked before the entry is touched, since the array may have gaps. Index 0 never
    // matches, case is ignored, and a key without an entry gives nullptr, which the caller must
    // test.
    for (int i = menue.LBound(); i <= menue.UBound(); ++i)
        if (menue.Loaded(i) && i > 0 && _wcsicmp(menue(i).Tag.c_str(), key.c_str()) == 0)
            return &menue(i);
    return nullptr;
}

// The answers named in this text are tied to the vbYes and vbNo branches of SymbolleisteInfo;
// change them together.
const std::wstring kAnpassenFrage = L"Symbole:\r\n\r\n- Ausblenden\r\n\r\n- Verschieben\r\n\r\n- Symbole bis > Trennzeichen"
                                    L"\r\n\r\n- Zurücksetzen\r\n\r\n\r\nJa = Symbolanordnung ändern...\r\n\r\n"
                                    L"Nein = Standard wiederherstellen\r\n";

}  // namespace

// Rebuilds everything from nothing, so it can run again after the text setting changes or to
// restore the standard layout. An exception ends the build where it happens: what was added until
// then stays, and an error row is written.
void Form1::Menuladen()
{
    try {
        // These settings only hide here; a toolbar that is already hidden is not shown again by a
        // value of 1.
        if (GetSettingZahl(L"Optionen", L"Symbolleiste", 1) == 0)
            Toolbar1.Visible(false);
        if (GetSettingZahl(L"Optionen", L"Symbolleiste2", 1) == 0)
            Toolbar2.Visible(false);
        const bool mitText = GetSettingZahl(L"Optionen", L"SymbolleistemitText", 1) != 0;
        Toolbar1.Buttons.Clear();
        // The order must match the suffixes "-", "_" and "D" further down and the normal, hot and
        // disabled lists set on the toolbar.
        kit::ImageList* listen[] = {&ImageList1a, &ImageList1b, &ImageList1c};
        for (kit::ImageList* liste : listen) {
            liste->ListImages.Clear();
            liste->MaskColor(Schluesselfarbe);
        }

        kit::MenuArray& ueberlauf = Menues.mnuMenuleiste;
        const std::vector<Tastenbefehl>& tabelle = Befehlstabelle();
        // Entry i belongs to tabelle[i - 1], and the last key of the table gets no entry. Indexes
        // 19 to 21 are taken by the fixed entries below, so the table may hold at most 19 keys,
        // which fill 1 to 18.
        for (int i = 1; i < static_cast<int>(tabelle.size()); ++i) {
            ueberlauf.Load(i);
            ueberlauf(i).Caption(tabelle[i - 1].Key);
            ueberlauf(i).Tag = tabelle[i - 1].Key;
        }
        // The second texts are Tags that mnuMenuleiste_Click compares in lower case and handles
        // itself instead of passing them to Buttonclick.
        const std::pair<const wchar_t*, const wchar_t*> fest[] = {
            {L"Anpassen...", L"Anpassen"}, {L"Leiste mit/ohne Text", L"MitText"}, {L"[ Abbrechen ]", L"Abbrechen"}};
        for (int i = 0; i < 3; ++i) {
            ueberlauf.Load(19 + i);
            ueberlauf(19 + i).Caption(fest[i].first);
            ueberlauf(19 + i).Tag = fest[i].second;
            ueberlauf(19 + i).Visible(true);
        }
        ueberlauf(0).Visible(false);

        for (const Tastenbefehl& befehl : tabelle) {
            const std::wstring key = befehl.Key;
            const std::wstring endungen[] = {L"-", L"_", L"D"};
            // The key "Zurueck" needs the resources MENUZurueck-, MENUZurueck_ and MENUZurueckD; a
            // new key in the table needs all three as well.
            for (int i = 0; i < 3; ++i)
                listen[i]->ListImages.Add(key, L"MENU" + key + endungen[i]);
        }
        Toolbar1.ImageList(&ImageList1a);
        Toolbar1.HotImageList(&ImageList1b);
        Toolbar1.DisabledImageList(&ImageList1c);
        for (const Tastenbefehl& befehl : tabelle) {
            const std::wstring key = befehl.Key;
            const bool aufklappbar = key == L"Zurueck" || key == L"Vorwaerts";
            // Without text only the caption is empty. The key still identifies the button, names
            // its picture and fills the tooltip.
            kit::Button& knopf =
                Toolbar1.Buttons.Add(0, key, mitText ? key : L"", aufklappbar ? kit::tbrDropdown : kit::tbrDefault, key);
            knopf.ToolTipText = key;
            knopf.Description = key;
            // Gives sub-entries with keys such as Zurueck1 to Zurueck12, captioned with the number
            // alone.
            if (aufklappbar)
                for (int n = 1; n <= kZurueckVorwaertsEintraege; ++n)
                    knopf.ButtonMenus.Add(0, key + std::to_wstring(n), std::to_wstring(n));
        }

        ImageList4.ListImages.Clear();
        ImageList4.MaskColor(Schluesselfarbe);
        for (const wchar_t* name : {L"ICONORDNER-", L"ICONORDNER_", L"ICONUEBERORDNER", L"ICONUNTERORDNER", L"ICONDATEI",
                                    L"ICONFRAGE", L"ICONTEXT", L"ICONTON", L"ICONBILD", L"ICONGELB", L"ICONROT", L"ICONDOC",
                                    L"ICONTABELLE", L"ICONGRUEN"})
            ImageList4.ListImages.Add(name, name);
        MenuePicturesSetzen();
    } catch (const std::exception& fehler) {
        // Widens the message char by char, which is right for ASCII text.
        Fehlerliste(L"0 = " + std::wstring(fehler.what(), fehler.what() + std::strlen(fehler.what()))
                    + L" Programmstart Menuladen");
    }
}

// Copies the enabled state by position, button i to entry i, and so relies on the order in which
// Menuladen creates both. Index 18 is left out, and a shorter toolbar ends the loop early.
void Form1::MenueleisteAbgleichen()
{
    for (int i = 1; i <= 18 && i <= Toolbar1.Buttons.Count(); ++i)
        if (Menues.mnuMenuleiste.Loaded(i) && i != 18)
            Menues.mnuMenuleiste(i).Enabled(Toolbar1.Buttons(i).Enabled());
}

// Fits both toolbars to their current width. It runs once per start of the timer, because it
// switches the timer off at the end.
void Form1::Timer2Rezise_Timer()
{
    struct Leiste {
        kit::Toolbar& leiste;
        const wchar_t* wert;
        const wchar_t* menueknopf;
        kit::MenuArray& ueberlauf;
    };
    const Leiste leisten[] = {{Toolbar1, L"Toolbar1", L"Menue", Menues.mnuMenuleiste},
                              {Toolbar2, L"Toolbar2", L"Menue2", Menues.mnuMenuleiste2}};
    for (const Leiste& l : leisten) {
        // Has to precede the measuring, as the arrangement decides which buttons come first. An
        // empty setting leaves the order as it is.
        if (const std::wstring anordnung = GetSetting(L"Symbolleiste", l.wert, L""); !anordnung.empty())
            l.leiste.Anordnung(anordnung);
        kit::Button* menue = Knopf(l.leiste, l.menueknopf);
        if (menue && menue->Width() < 500)
            menue->Width(500);
        l.leiste.Refresh();
        // Keeps two thirds of the menu button's width free at the right edge. With a menu width of
        // 600 the reserve is 400, so a button at 9000 that is 900 wide needs a toolbar wider than
        // 10300.
        const int reserve = menue ? menue->Width() * 2 / 3 : 0;
        bool passt = true;
        for (int i = 1; i <= l.leiste.Buttons.Count(); ++i) {
            kit::Button& knopf = l.leiste.Buttons(i);
            if (&knopf == menue)
                continue;
            kit::Menu* eintrag = Ueberlaufeintrag(l.ueberlauf, knopf.Key());
            // Shown before it is measured, since an earlier pass may have hidden it and its
            // position should count as a visible button.
            knopf.Visible(true);
            // Once one button fails, passt stays false, so later ones are hidden too, even if they
            // are narrow enough. The overflow is thus always the tail of the toolbar.
            passt = passt && knopf.Left() + knopf.Width() + reserve < l.leiste.Width();
            knopf.Visible(passt);
            if (eintrag)
                eintrag->Visible(!passt);
        }
        if (menue)
            menue->Visible(true);
        // The last three entries are the fixed commands and stay visible whatever fits. With 22
        // entries, numbered 0 to 21, these are 19, 20 and 21.
        for (int i = l.ueberlauf.Count() - 3; i <= l.ueberlauf.Count() - 1; ++i)
            if (l.ueberlauf.Loaded(i))
                l.ueberlauf(i).Visible(true);
    }
    Timer2Rezise.Enabled(false);
}

// The customising question of a toolbar: Yes opens the toolbar control's dialog, No
// rebuilds the standard toolbar; either saves the arrangement under wert.
void Form1::SymbolleisteInfo(kit::Toolbar& leiste, const wchar_t* wert, void (Form1::*neuAufbauen)())
{
    // Brings the saved arrangement back first, so that the dialog starts from it and not from a
    // toolbar trimmed to the window.
    leiste.Refresh();
    if (const std::wstring anordnung = GetSetting(L"Symbolleiste", wert, L""); !anordnung.empty())
        leiste.Anordnung(anordnung);
    // Cancel is the default button, so Enter leaves the arrangement unchanged.
    const int antwort = Dialog().MsgBox(kAnpassenFrage, vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground,
                                        Programm().Produktname + L" - Info Symbolleiste");
    if (antwort == vbYes) {
        leiste.Customize();
        // Must be stored before the timer fires: Timer2Rezise_Timer applies the stored arrangement
        // and would otherwise undo the change.
        SaveSetting(L"Symbolleiste", wert, leiste.Anordnung());
    } else if (antwort == vbNo) {
        (this->*neuAufbauen)();
        leiste.Refresh();
        SaveSetting(L"Symbolleiste", wert, leiste.Anordnung());
        Form_Resize();
    }
    // Started after every answer, Cancel included, because the steps above can disturb the fitting
    // of the buttons.
    Timer2Rezise.Enabled(true);
}

// The name given here must be the one Timer2Rezise_Timer reads for the same toolbar.
void Form1::Symbolleiste1Info() { SymbolleisteInfo(Toolbar1, L"Toolbar1", &Form1::Menuladen); }

void Form1::Symbolleiste2Info() { SymbolleisteInfo(Toolbar2, L"Toolbar2", &Form1::SymbolenleisteProgramme); }

void Form1::Symbolleiste1Anpassen()
{
    Symbolleiste1Info();
    Form_Resize();
}

void Form1::Symbolleiste2Anpassen()
{
    Symbolleiste2Info();
    Form_Resize();
}

// Toggles by what is visible now, not by the stored value. The message for a low window only
// informs; the toggle follows in either case.
void Form1::Symbolleiste1AnAus()
{
    if (Height() < 8000)
        Dialog().MsgBox(L"Hinweis: Die Menü-Leiste wird ausgeblendet wegen zu kleiner Bildschirmauflösung. Siehe "
                        L"Einstellungen für den Bildschirm unter der Systemsteuerung.",
                        vbInformation);
    const bool zeigen = !Toolbar1.Visible();
    Toolbar1.Visible(zeigen);
    SaveSetting(L"Optionen", L"Symbolleiste", zeigen ? L"1" : L"0");
    Form_Resize();
}

void Form1::Symbolleiste2AnAus()
{
    const bool zeigen = !Toolbar2.Visible();
    Toolbar2.Visible(zeigen);
    SaveSetting(L"Optionen", L"Symbolleiste2", zeigen ? L"1" : L"0");
    Form_Resize();
}

void Form1::mnuSymbolleistemitText_Click()
{
    // Written before Menuladen, which reads it again to decide on the captions. A missing value
    // counts as 1, so the first click turns the text off.
    SaveSetting(L"Optionen", L"SymbolleistemitText",
                GetSettingZahl(L"Optionen", L"SymbolleistemitText", 1) == 0 ? L"1" : L"0");
    Menuladen();
    Form_Resize();
}

// Takes the next state from the stored value, not from the toolbar's visibility; with nothing
// stored the first click hides it.
void Form1::mnuMenüLeisteausblenden_Click()
{
    const bool zeigen = GetSettingZahl(L"Optionen", L"MenüLeiste", 1) == 0;
    SaveSetting(L"Optionen", L"MenüLeiste", zeigen ? L"1" : L"0");
    Toolbar1.Visible(zeigen);
    Form_Resize();
}

void Form1::mnuMenuleiste_Click(int Index)
{
    const std::wstring tag = Menues.mnuMenuleiste(Index).Tag;
    // The lower-cased copy serves only the comparisons; Buttonclick receives the Tag in its
    // original spelling.
    std::wstring klein = tag;
    CharLowerBuffW(klein.data(), static_cast<DWORD>(klein.size()));
    if (klein == L"anpassen")
        Symbolleiste1Anpassen();
    else if (klein == L"mittext")
        mnuSymbolleistemitText_Click();
    else if (klein != L"abbrechen")
        Buttonclick(tag);
}

// Works like the handler of the first menu, with one more fixed Tag for the icon size. "abbrechen"
// matches no branch, so the menu just closes.
void Form1::mnuMenuleiste2_Click(int Index)
{
    const std::wstring tag = Menues.mnuMenuleiste2(Index).Tag;
    std::wstring klein = tag;
    CharLowerBuffW(klein.data(), static_cast<DWORD>(klein.size()));
    if (klein == L"icongroesse")
        mnuSymbolleisteIcongröße_Click();
    else if (klein == L"anpassen")
        Symbolleiste2Anpassen();
    else if (klein == L"mittext")
        ProgrammleisteMitText();
    else if (klein != L"abbrechen")
        Buttonclick2(tag);
}

void Form1::SymbolleistenEreignisse()
{
    Menueleiste& m = Menues;
    Toolbar1.ButtonClick = [this](kit::Button& knopf) {
        // The key is copied so that the queued command holds no reference to the button, which a
        // rebuild of the toolbar may remove before the command runs.
        const std::wstring key = knopf.Key();
        Befehl(L"Buttonclick", [this, key] { Buttonclick(key); });
    };
    Toolbar2.ButtonClick = [this](kit::Button& knopf) {
        const std::wstring key = knopf.Key();
        // The button whose key is the path of datei.htm in the program's temp folder is treated as
        // an edit command; other keys go to Buttonclick2. Both sides are lower-cased, so the
        // spelling of the path does not matter.
        if (qx::Klein(key) == qx::Klein(ProgrammTempOrdner(Programm().Produktname) + L"datei.htm"))
            Befehl(L"mnuBearbeitenMit", [this] { mnuBearbeitenMit_Click(0); });
        else
            Befehl(L"Buttonclick2", [this, key] { Buttonclick2(key); });
    };
    m.mnuSymbolleisteIcongröße.Click = [this] {
        Befehl(L"mnuSymbolleisteIcongröße", [this] { mnuSymbolleisteIcongröße_Click(); });
    };
    mnuProgrammauswahl.Click = [this](int index) {
        Befehl(L"mnuProgrammauswahl", [this, index] { Programmauswahl.mnuProgrammauswahl_Click(index); });
    };
    m.mnuMenuleiste.Click = [this](int index) {
        Befehl(L"mnuMenuleiste", [this, index] { mnuMenuleiste_Click(index); });
    };
    m.mnuMenuleiste2.Click = [this](int index) {
        Befehl(L"mnuMenuleiste2", [this, index] { mnuMenuleiste2_Click(index); });
    };
    Toolbar1.DblClick = [this] { Befehl(L"Symbolleiste1Info", [this] { Symbolleiste1Info(); }); };
    Toolbar2.DblClick = [this] { Befehl(L"Symbolleiste2Info", [this] { Symbolleiste2Info(); }); };
    m.mnuSymbolleisteX.Click = [this](int index) {
        Befehl(L"mnuSymbolleisteX", [this, index] {
            switch (index) {
            case 0: Symbolleiste1AnAus(); break;
            case 1: Symbolleiste1Anpassen(); break;
            case 2: Symbolleiste2AnAus(); break;
            case 3: Symbolleiste2Anpassen(); break;
            default: break;
            }
        });
    };
    m.mnuSymbolleistemitText.Click = [this] {
        Befehl(L"mnuSymbolleistemitText", [this] { mnuSymbolleistemitText_Click(); });
    };
    // Calls its method directly, as the timer below does, without going through Befehl.
    m.mnuMenüLeisteausblenden.Click = [this] { mnuMenüLeisteausblenden_Click(); };
    Timer2Rezise.Timer = [this] { Timer2Rezise_Timer(); };
    m.mnuPCFilter1.Click = [this] { Befehl(L"Buttonclick", [this] { Buttonclick(L"PC-Filter"); }); };
}

}  // namespace quendrix
