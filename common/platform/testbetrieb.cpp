/*
 * Stands in for the user and the shell while a built program is under test: questions are answered
 * from a script file, and program starts are only recorded. TestbetriebEinrichten puts one dialog
 * object and one starter into the two layers. From then on Naechster picks the script line for a
 * message, input, file or folder question, and the outcome goes through the shared Protokoll into
 * the log. The line functions at the end use one escaping for both files, so what one side writes
 * the other reads back unchanged.
 */
#include "common/platform/testbetrieb.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/programmstart.h"
#include "common/runtime/utf8.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace qx {
namespace {

// Both layers write into one log.
class Protokoll {
public:
    explicit Protokoll(std::wstring pfad) : pfad_(std::move(pfad)) {}
    void Zeile(std::initializer_list<std::wstring> felder) const { TestbetriebZeileAnhaengen(pfad_, felder); }

private:
    std::wstring pfad_;
};

// One counter serves every kind of question, so the script is a single sequence: a MsgBox step at
// the front holds back a DateiOeffnen step behind it until that box has been shown.
class SkriptDialoge final : public Dialoge {
public:
    SkriptDialoge(std::wstring skript, const Protokoll& protokoll) : skript_(std::move(skript)), protokoll_(protokoll) {}

    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& optionen) override
    {
        auto pfad = Pfadantwort(L"DateiOeffnen", optionen.Titel);
        // The script names no filter, so the caller's FilterIndex goes back unchanged.
        return pfad ? std::optional<DateiAuswahl>(DateiAuswahl{*pfad, optionen.FilterIndex}) : std::nullopt;
    }
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& optionen) override
    {
        auto pfad = Pfadantwort(L"DateiSpeichern", optionen.Titel);
        return pfad ? std::optional<DateiAuswahl>(DateiAuswahl{*pfad, optionen.FilterIndex}) : std::nullopt;
    }
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring&, bool) override
    {
        return Pfadantwort(L"Ordner", titel);
    }
    std::optional<COLORREF> FarbeWaehlen(COLORREF, const std::wstring& titel) override
    {
        // Colour, icon and printer questions have no script step. They are logged and answered as
        // cancelled, and the waiting step stays where it is.
        protokoll_.Zeile({L"Unerwartet", L"Farbe", titel, L"0"});
        return std::nullopt;
    }
    std::optional<IconAuswahl> IconWaehlen(const std::wstring& pfad, int) override
    {
        protokoll_.Zeile({L"Unerwartet", L"Icon", pfad, L"0"});
        return std::nullopt;
    }
    std::optional<std::wstring> DruckerWaehlen() override
    {
        protokoll_.Zeile({L"Unerwartet", L"Drucker", L"", L"0"});
        return std::nullopt;
    }

protected:
    int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring&) override
    {
        const auto schritt = Naechster(L"MsgBox", text);
        // Naechster has already counted a matching step at this point, so one without an answer
        // field is used up although the box is answered as cancelled.
        if (!schritt || schritt->size() < 3) {
            protokoll_.Zeile({L"Unerwartet", L"MsgBox", text, std::to_wstring(buttons)});
            return Abbruch(buttons);
        }
        // Text that is not a number reads as 0, and the answer is not compared with the buttons
        // shown.
        const int antwort = _wtoi((*schritt)[2].c_str());
        protokoll_.Zeile({L"Frage", L"MsgBox", text, std::to_wstring(buttons), std::to_wstring(antwort)});
        return antwort;
    }
    std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring&,
                                               const std::wstring&) override
    {
        const auto schritt = Naechster(L"InputBox", prompt);
        if (!schritt) {
            protokoll_.Zeile({L"Unerwartet", L"InputBox", prompt, L"0"});
            return std::nullopt;
        }
        // Nothing means cancelled, which the caller can tell from an empty text; the log line
        // shows both as an empty answer.
        std::optional<std::wstring> antwort;
        if (schritt->size() >= 3)
            antwort = (*schritt)[2];
        protokoll_.Zeile({L"Frage", L"InputBox", prompt, L"0", antwort.value_or(L"")});
        return antwort;
    }

private:
    // The answer closing the box without a choice stands for. Only the low four bits hold the
    // button set, the icon and default button lie above them: vbYesNo + vbQuestion is 4 + 32 = 36,
    // and 36 & 0xF is 4, so the answer is vbNo.
    static int Abbruch(int buttons)
    {
        switch (buttons & 0xF) {
        case vbAbortRetryIgnore: return vbAbort;
        case vbYesNo: return vbNo;
        case vbOKOnly: return vbOK;
        default: return vbCancel;
        }
    }

    std::optional<std::wstring> Pfadantwort(const wchar_t* art, const std::wstring& titel)
    {
        const auto schritt = Naechster(art, titel);
        if (!schritt) {
            protokoll_.Zeile({L"Unerwartet", art, titel, L"0"});
            return std::nullopt;
        }
        std::optional<std::wstring> pfad;
        // An empty path counts as cancelled, just like a missing third field.
        if (schritt->size() >= 3 && !(*schritt)[2].empty())
            pfad = (*schritt)[2];
        protokoll_.Zeile({L"Frage", art, titel, L"0", pfad.value_or(L"")});
        return pfad;
    }

    // The next step of the script when it is of this kind and its text is part of the
    // question's; a step that does not fit stays for the next question.
    std::optional<std::vector<std::wstring>> Naechster(const wchar_t* art, const std::wstring& text)
    {
        const auto zeilen = TestbetriebZeilen(skript_);
        // Also the way out when the script file yields no lines: the question is then unexpected,
        // not an error.
        if (benutzt_ >= zeilen.size())
            return std::nullopt;
        const std::vector<std::wstring>& felder = zeilen[benutzt_];
        // The size check comes first because a short line has no felder[1]. An empty second field
        // is found in every text, so such a step fits any question of its kind.
        if (felder.size() < 2 || felder[0] != art || text.find(felder[1]) == std::wstring::npos)
            return std::nullopt;
        // Counted only after a full match, which is what keeps an unfitting step for later.
        ++benutzt_;
        return felder;
    }

    std::wstring skript_;
    const Protokoll& protokoll_;
    // How many script lines are used up, and so the index of the next one. It is applied to a
    // fresh reading each time, so a test may append lines but must not remove or reorder used
    // ones.
    size_t benutzt_ = 0;
};

class ProtokollStarter final : public Programmstarter {
public:
    explicit ProtokollStarter(const Protokoll& protokoll) : protokoll_(protokoll) {}

    StartErgebnis ShellAusfuehren(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                  const std::wstring&, int, HWND) override
    {
        protokoll_.Zeile({L"Start", L"Shell", verb, datei, parameter});
        // Reports success to the caller: 42 lies above the limit of 32, and the process id is 0
        // because no process exists.
        return {true, 0, 42, 0};
    }
    StartErgebnis BefehlAusfuehren(const std::wstring& befehlszeile, int) override
    {
        protokoll_.Zeile({L"Start", L"Befehl", befehlszeile});
        return {true, 0, 42, 0};
    }
    StartErgebnis ProzessStarten(const std::wstring& befehlszeile, const std::wstring&, int) override
    {
        protokoll_.Zeile({L"Start", L"Prozess", befehlszeile});
        return {true, 0, 42, 0};
    }

private:
    const Protokoll& protokoll_;
};

}  // namespace

// Keeps TAB free as the field separator and line breaks free as the line end. The backslash is
// doubled so that the way back is unambiguous: C:\neu is written C:\\neu, while a single backslash
// before the n would be read as a line feed.
std::wstring TestbetriebMaskiert(const std::wstring& text)
{
    std::wstring ergebnis;
    for (wchar_t zeichen : text) {
        switch (zeichen) {
        case L'\\': ergebnis += L"\\\\"; break;
        case L'\n': ergebnis += L"\\n"; break;
        case L'\r': ergebnis += L"\\r"; break;
        case L'\t': ergebnis += L"\\t"; break;
        default: ergebnis += zeichen;
        }
    }
    return ergebnis;
}

std::wstring TestbetriebDemaskiert(const std::wstring& text)
{
    std::wstring ergebnis;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept.
        if (text[i] != L'\\' || i + 1 == text.size()) {
            ergebnis += text[i];
            continue;
        }
        switch (text[++i]) {
        case L'n': ergebnis += L'\n'; break;
        case L'r': ergebnis += L'\r'; break;
        case L't': ergebnis += L'\t'; break;
        // Covers the doubled backslash; before any other character the backslash is dropped, so \q
        // becomes q.
        default: ergebnis += text[i];
        }
    }
    return ergebnis;
}

std::vector<std::vector<std::wstring>> TestbetriebZeilen(const std::wstring& pfad)
{
    std::vector<std::vector<std::wstring>> zeilen;
    for (const std::wstring& zeile : Utf8Zeilen(pfad)) {
        std::vector<std::wstring>& felder = zeilen.emplace_back();
        std::wstringstream strom(zeile);
        std::wstring feld;
        // Splitting comes before unescaping, so an escaped TAB inside a field does not split it.
        // An empty line gives no fields at all.
        while (std::getline(strom, feld, L'\t'))
            felder.push_back(TestbetriebDemaskiert(feld));
    }
    return zeilen;
}

void TestbetriebZeileAnhaengen(const std::wstring& pfad, std::initializer_list<std::wstring> felder)
{
    std::wstring zeile;
    for (const std::wstring& feld : felder) {
        // Compares addresses, not contents, so an empty or repeated field still gets its
        // separator.
        if (&feld != felder.begin())
            zeile += L'\t';
        zeile += TestbetriebMaskiert(feld);
    }
    // Opened for each line, so that a reader sees every line written so far.
    std::ofstream datei(std::filesystem::path(pfad), std::ios::binary | std::ios::app);
    // Binary mode writes the line end as it stands; text mode would turn the \n into a second \r\n
    // pair.
    datei << Utf8(zeile) << "\r\n";
}

std::optional<std::wstring> TestbetriebEinrichten()
{
    wchar_t ordner[MAX_PATH] = {};
    const DWORD laenge = GetEnvironmentVariableW(L"QX_TESTORDNER", ordner, MAX_PATH);
    // 0 means unset or empty; a value too long for the buffer returns the size needed, which is at
    // least MAX_PATH. Both leave the real layers installed.
    if (laenge == 0 || laenge >= MAX_PATH)
        return std::nullopt;
    const std::wstring pfad = ordner;
    // They live as long as the process.
    static const Protokoll protokoll(pfad + L"\\protokoll.txt");
    // Both objects keep a reference to protokoll, so it has to be constructed before them; statics
    // are destroyed in reverse order, so it also outlives them.
    static SkriptDialoge dialoge(pfad + L"\\skript.txt", protokoll);
    static ProtokollStarter starter(protokoll);
    DialogeSetzen(&dialoge);
    StarterSetzen(&starter);
    return pfad;
}

}  // namespace qx
