/*
 * Builds the programs toolbar from the slots kept in the settings, fills the menu behind its
 * "Menue" button, and reacts to button clicks and to changes of the bar's own options.
 * SymbolenleisteProgramme is the one place here that builds bar and menu; the option methods store
 * a value and then call it again, so what lasts is in the settings and not in the controls. A
 * button carries its program's path as its key, and Buttonclick2 expects such a path, or the key
 * of the menu button, and starts the program with the current file.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/runtime/val.h"
#include "common/util/ansicht.h"
#include "common/util/bilddatei.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/util/textdateien.h"
#include "quendrix/listen/recent.h"
#include "common/util/ton.h"
#include "quendrix/programme/programmliste.h"
#include "quendrix/programme/programmleiste.h"

#include <shlobj.h>
#include <shlwapi.h>

// The programs toolbar: one button per remembered program with the program's icon, the
// "Menue" button, its menu and its settings.
namespace quendrix {
namespace {

// The program the system opens files of this extension with; empty when there is none.
std::wstring ZugeordnetesProgramm(const std::wstring& datei)
{
    // The extension is handed on with its dot, so "datei.txt" asks for ".txt". A name without a
    // dot has no extension to ask about and gives an empty result.
    const auto punkt = datei.find_last_of(L'.');
    if (punkt == std::wstring::npos)
        return L"";
    wchar_t programm[MAX_PATH] = {};
    DWORD laenge = MAX_PATH;
    if (FAILED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, datei.substr(punkt).c_str(), L"open", programm,
                                 &laenge)))
        return L"";
    return programm;
}

// True for a file that lies directly in the program's temp folder and whose name begins with
// "datei.". The search starts at position 0 and may go no further, which makes it a prefix test:
// "Datei.txt" passes, "meinedatei.txt" does not. Both sides are lower-cased, so case plays no
// part.
bool IstMusterdokument(const std::wstring& pfad)
{
    const std::wstring name = qx::Klein(DateinameTeil(pfad));
    return name.rfind(L"datei.", 0) == 0 && qx::Klein(OrdnerTeil(pfad)) == qx::Klein(ProgrammTempOrdner(Programm().Produktname));
}

}  // namespace

// Builds bar and menu from scratch at each call, so it may be called as often as the settings
// change. The order matters: old buttons go, the image list is filled, the bar gets the list, then
// the buttons name their pictures by key. An exception ends the build where it stands and is noted
// in the error list; it does not reach the caller.
void Form1::SymbolenleisteProgramme()
{
    try {
        qx::Programmordner ordner;
        ordner.Windows = SpezialordnerPfad(CSIDL_WINDOWS, false, false).value_or(L"");
        ordner.Programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, false).value_or(L"");
        ordner.System = SpezialordnerPfad(CSIDL_SYSTEM, false, false).value_or(L"");
        ordner.Temp = ProgrammTempOrdner(Programm().Produktname);
        // The bar lets go of its buttons and its image list before the pictures are emptied and
        // resized; it gets the list back once that is filled.
        Toolbar2.Buttons.Clear();
        Toolbar2.ImageList(nullptr);
        ImageList5icon.ListImages.Clear();
        const int groesse = static_cast<int>(GetSettingZahl(L"Optionen", L"SymbolleisteIcongroesse", 20));
        ImageList5icon.ImageWidth(groesse);
        ImageList5icon.ImageHeight(groesse);
        const bool mitText = GetSettingZahl(L"Optionen", L"SymbolleistemitText_Programme", 1) != 0;
        const bool vorgabe = GetSettingZahl(L"Optionen", L"SymbolleisteVorgabe", 0) > 0;

        // Empty slots are pushed too, so the position in this vector is the slot number.
        std::vector<std::wstring> gespeichert;
        for (int platz = 0; platz <= qx::kLetzterProgrammplatz; ++platz)
            gespeichert.push_back(GetSetting(qx::kProgrammAbschnitt, qx::RecentSchluessel(platz), L""));
        const auto programme = qx::Programmleiste(gespeichert, vorgabe, ordner, [](const std::wstring& pfad) {
            return DateiVorhanden(pfad);
        });
        for (const qx::Leistenprogramm& programm : programme) {
            // A sample document has to be on disk by the time of a click, because Buttonclick2
            // first checks that the button's path exists and only then looks whether it is a
            // sample.
            if (programm.Musterdokument)
                TextdateiSchreiben(programm.Pfad, L"", true);
            // The picture is filed under the program's path, the key the button loop looks for.
            // The icon handle is ours, so it is destroyed as soon as the list has taken the
            // picture.
            if (HICON icon = qx::DateiSymbol(programm.Pfad, false)) {
                ImageList5icon.ListImages.Add(programm.Pfad, icon);
                DestroyIcon(icon);
            }
        }
        ImageList5icon.ListImages.Add(L"Menue2", L"MenuMenue_");
        Toolbar2.ImageList(&ImageList5icon);
        for (const qx::Leistenprogramm& programm : programme) {
            // The label is cut to five characters, so "Notepad" becomes "Notep". A program that
            // yielded no icon gets an empty picture key, not one the list does not hold.
            kit::Button& knopf = Toolbar2.Buttons.Add(0, programm.Pfad, mitText ? programm.Label.substr(0, 5) : L"",
                                                      kit::tbrDefault,
                                                      ImageList5icon.ListImages.Exists(programm.Pfad) ? programm.Pfad : L"");
            knopf.Tag = programm.Pfad;
            knopf.Description = programm.Pfad;
            knopf.ToolTipText = qx::Leistentipp(programm);
        }
        kit::Button& menue = Toolbar2.Buttons.Add(0, L"Menue2", mitText ? L"Menue" : L"", kit::tbrDefault, L"Menue2");
        menue.Description = L"Menue2";
        menue.Tag = L"Menue";
        menue.ToolTipText = L"Menue";

        // The menu: the programs with a button from slot 2 on, then the four fixed entries.
        kit::MenuArray& eintraege = Menues.mnuMenuleiste2;
        // Entry 0 is the base of the array and stays loaded; the rest are unloaded from the top
        // down.
        for (int i = eintraege.UBound(); i > 0; --i)
            eintraege.Unload(i);
        int n = 0;
        for (const qx::Leistenprogramm& programm : programme) {
            if (programm.Platz < 2 || programm.Platz > static_cast<int>(programme.size()) - 1)
                continue;
            // n counts menu entries, not slots, so the indexes stay without gaps when a program is
            // skipped, and the fixed entries below simply carry on counting.
            eintraege.Load(++n);
            eintraege(n).Caption(programm.Label);
            eintraege(n).Tag = programm.Pfad;
            eintraege(n).Visible(true);
        }
        const std::pair<const wchar_t*, const wchar_t*> fest[] = {{L"Anpassen...", L"Anpassen"},
                                                                  {L"Icongröße...", L"Icongroesse"},
                                                                  {L"Leiste mit/ohne Text", L"MitText"},
                                                                  {L"[ Abbrechen ]", L"Abbrechen"}};
        for (auto [caption, tag] : fest) {
            eintraege.Load(++n);
            eintraege(n).Caption(caption);
            eintraege(n).Tag = tag;
            eintraege(n).Visible(true);
        }
        eintraege(0).Visible(false);
        Toolbar2.Refresh();
    } catch (const std::exception& fehler) {
        Fehlerliste(L"0 = " + std::wstring(fehler.what(), fehler.what() + strlen(fehler.what())) + L" Symbolleiste Programme");
    }
}

// Text is the menu button's key or a program path. For a path, the current file is checked first
// and the program second, and each missing piece leads to a question; answering no ends the click
// without starting anything.
void Form1::Buttonclick2(const std::wstring& Text)
{
    RichTextBox1.Visible(false);
    if (RichTextBox1.Text().empty())
        RichTextBox1.Text(L"Druckfenster leer");
    Toolbar2.Refresh();
    kit::DoEvents();
    if (Text == L"Menue2") {
        int x = 0;
        // The menu opens at the button's left edge, just below the bar; without the button it
        // opens at x = 0.
        if (const kit::Button* knopf = Knopf(Toolbar2, L"Menue2"))
            x = knopf->Left();
        kit::PopupMenu(*this, Menues.mnuMenuMenue2, kit::vbPopupMenuLeftAlign, x, Toolbar2.Top() + Toolbar2.Height());
        return;
    }
    std::wstring programm = Text;
    const std::wstring aktuell = AktuelleDatei();
    std::wstring datei = aktuell.empty() ? L"" : OrdnerTeil(aktuell) + DateinameTeil(aktuell);
    if (datei.empty()) {
        if (StartFrage(L"Keine Datei markiert?\r\n\r\nProgramm ohne Datei starten?\r\n"))
            ProgrammMitDateiStarten(programm, L"");
        return;
    }
    if (!DateiVorhanden(datei)) {
        if (!StartFrage(DateinameTeil(datei) + L"\r\n\r\nDatei nicht gefunden. Programm ohne Datei starten?\r\n"))
            return;
        datei.clear();
    }
    if (!DateiVorhanden(programm)) {
        if (!StartFrage(L"Programm nicht gefunden. Die Datei mit dem Standardprogramm starten?\r\n"))
            return;
        // An empty program name stands for the standard program of the file, as the question has
        // just offered.
        programm.clear();
    } else if (IstMusterdokument(programm)) {
        // A sample document stands for the program of its kind: the user's file goes to
        // that program, or, with none, opens with its own.
        programm = ZugeordnetesProgramm(programm);
    }
    ProgrammMitDateiStarten(programm, datei);
}

void Form1::mnuSymbolleisteIcongröße_Click()
{
    const auto antwort = Dialog().InputBox(L"Zahl eingeben von 10 bis 100 (groß).\r\n\r\n\r\nEmpfohlen: 20",
                                           L"Icongröße in der Symbolleiste Programme",
                                           GetSetting(L"Optionen", L"SymbolleisteIcongroesse", L"20"));
    if (!antwort || antwort->empty())
        return;
    // The range is tested before the fraction is cut off: 10.9 is accepted and stored as 10, while
    // 9.9 and 100.5 are refused.
    const double wert = Val(*antwort);
    if (wert < 10 || wert > 100) {
        Dialog().MsgBox(L"Eingabe-Fehler.", vbExclamation);
        TonSpielen(L"abgebrochen");
        return;
    }
    SaveSetting(L"Optionen", L"SymbolleisteIcongroesse", std::to_wstring(static_cast<int>(wert)));
    SymbolenleisteProgramme();
    Form_Resize();
    TonSpielen(L"standard");
    Dialog().MsgBox(L"Die Einstellung wird sichtbar, wenn das Programm neu gestartet wird.", vbInformation);
}

// Flips the stored value. A missing value counts as 1, the same default SymbolenleisteProgramme
// uses; with different defaults the first switch could seem to do nothing.
void Form1::ProgrammleisteMitText()
{
    SaveSetting(L"Optionen", L"SymbolleistemitText_Programme",
                GetSettingZahl(L"Optionen", L"SymbolleistemitText_Programme", 1) != 0 ? L"0" : L"1");
    SymbolenleisteProgramme();
    Form_Resize();
}

// Sets the option by answer instead of flipping it, with "[x]" marking the current state. The
// third button, Cancel, is the default, so a plain Enter changes nothing.
void Form1::ProgrammVorgabenSchalten()
{
    const bool an = GetSettingZahl(L"Optionen", L"SymbolleisteVorgabe", 0) != 0;
    const std::wstring text = std::wstring(an ? L"Vorgabe ist eingeschaltet." : L"Vorgabe ist ausgeschaltet.")
                              + L"\r\n\r\nJa = Bei leerem Merkplatz Vorgabe anzeigen " + (an ? L"[x]" : L"")
                              + L"\r\n\r\nNein = ohne Vorgaben " + (an ? L"" : L"[x]") + L"\r\n";
    const int antwort = Dialog().MsgBox(text, vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                        Programm().Produktname + L" - Symbolleiste Programme");
    if (antwort == vbCancel)
        return;
    SaveSetting(L"Optionen", L"SymbolleisteVorgabe", antwort == vbYes ? L"1" : L"0");
    SymbolenleisteProgramme();
}

}  // namespace quendrix
