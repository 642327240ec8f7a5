#include "tests/quendrix/menuefenster.h"

#include "common/platform/befehlszeile.h"
#include "common/util/pfade.h"

#include <shlwapi.h>

namespace {

using ProgrammleisteFenster = MenueFenster;

// Converts character by character, so it only suits plain ASCII such as "doc" or "101"; it serves
// the failure messages alone.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// endung comes without its dot: L"htm" gives "datei.htm" in the product's temp folder. The same
// string is both the file's path and the key of its button, so tests use it for either.
std::wstring Musterdokument(const wchar_t* endung)
{
    return ProgrammTempOrdner(Programm().Produktname) + L"datei." + endung;
}

// With defaults off and no slot stored: the browser button and "Menue".
TEST_F(ProgrammleisteFenster, OhneVorgabenBrowserUndMenue)
{
    Starten();
    kit::Toolbar& leiste = form1->Toolbar2;
    // Stops the test on a wrong count, since the lines below address buttons 1 and 2; the
    // collection counts from 1.
    ASSERT_EQ(leiste.Buttons.Count(), 2);
    EXPECT_EQ(leiste.Buttons(1).Key(), Musterdokument(L"htm"));
    EXPECT_EQ(leiste.Buttons(1).Caption(), L"Brows");
    EXPECT_EQ(leiste.Buttons(2).Key(), L"Menue2");
    EXPECT_EQ(leiste.Buttons(2).Caption(), L"Menue");
    EXPECT_TRUE(DateiVorhanden(Musterdokument(L"htm")));
    // The menu ends with its four fixed entries.
    kit::MenuArray& menue = form1->Menues.mnuMenuleiste2;
    // Counted back from UBound(), so the entries in front may vary in number.
    EXPECT_EQ(menue(menue.UBound()).Tag, L"Abbrechen");
    EXPECT_EQ(menue(menue.UBound() - 2).Tag, L"Icongroesse");
}

// Sizes from 10 to 100 are taken; 9, 101 and no number are refused.
TEST_F(ProgrammleisteFenster, IcongroesseWirdGeprueft)
{
    Starten();
    const struct {
        const wchar_t* eingabe;
        bool gut;
    } faelle[] = {{L"101", false}, {L"9", false}, {L"abc", false}, {L"100", true}, {L"10", true}};
    for (const auto& fall : faelle) {
        // Put back to 20 for each case: a refused entry must leave exactly this value, and an
        // accepted one must replace it.
        SaveSetting(L"Optionen", L"SymbolleisteIcongroesse", L"20");
        // Both answers are queued in the order the click asks for them: first the number, then the
        // confirmation or the error box.
        dialoge.Erwarte(EingabeFrage{L"Zahl eingeben von 10 bis 100", true}, std::wstring(fall.eingabe));
        if (fall.gut)
            dialoge.Erwarte(MsgBoxFrage{L"Die Einstellung wird sichtbar", true}, vbOK);
        else
            dialoge.Erwarte(MsgBoxFrage{L"Eingabe-Fehler.", false, vbExclamation}, vbOK);
        form1->mnuSymbolleisteIcongröße_Click();
        EXPECT_EQ(GetSetting(L"Optionen", L"SymbolleisteIcongroesse"), fall.gut ? fall.eingabe : L"20")
            << Schmal(fall.eingabe);
    }
}

// An association of a file kind the machine does not know yet, in the machine's classes
// (this Wine reads no per-user classes), removed at the end; programm empty registers a
// kind whose class has no open command.
class Zuordnung {
public:
    // Writes two levels: the extension's default value names the class, such as "QxTest.doc", and
    // the class holds the open command. Whether both writes worked is kept for Eingetragen(),
    // which a test must ask before relying on the association.
    Zuordnung(const std::wstring& endung, const std::wstring& programm)
        : endung_(L"Software\\Classes\\." + endung), klasse_(L"Software\\Classes\\QxTest." + endung)
    {
        HKEY schluessel = nullptr;
        // A key that opens means the kind is known already. Returning here leaves eingetragen_
        // false, so the destructor does not delete an association that was there before.
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, endung_.c_str(), 0, KEY_READ, &schluessel) == ERROR_SUCCESS) {
            RegCloseKey(schluessel);
            return;
        }
        const std::wstring name = L"QxTest." + endung;
        // Program and "%1" are quoted separately, so a space in either path does not split it into
        // two arguments.
        const std::wstring befehl = L"\"" + programm + L"\" \"%1\"";
        // The sizes are in bytes and include the closing NUL, as REG_SZ requires. For an empty
        // programm the "or" stops at its first half, and no command key is written.
        eingetragen_ = RegSetKeyValueW(HKEY_LOCAL_MACHINE, endung_.c_str(), nullptr, REG_SZ, name.c_str(),
                                       static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS
                       && (programm.empty()
                           || RegSetKeyValueW(HKEY_LOCAL_MACHINE, (klasse_ + L"\\shell\\open\\command").c_str(),
                                              nullptr, REG_SZ, befehl.c_str(),
                                              static_cast<DWORD>((befehl.size() + 1) * sizeof(wchar_t)))
                                  == ERROR_SUCCESS);
    }
    ~Zuordnung()
    {
        if (!eingetragen_)
            return;
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, endung_.c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, klasse_.c_str());
    }
    // A copy would delete the keys in its own destructor while the first object still needs them.
    Zuordnung(const Zuordnung&) = delete;
    Zuordnung& operator=(const Zuordnung&) = delete;

    bool Eingetragen() const { return eingetragen_; }

private:
    std::wstring endung_, klasse_;
    bool eingetragen_ = false;
};

// A sample-document button gives the user's file to the program of the sample's kind, not
// the empty sample; with no program for the kind, the user's file opens with its own.
TEST_F(ProgrammleisteFenster, MusterdokumentOeffnetDieDateiMitDemZugeordnetenProgramm)
{
    SaveSetting(L"Optionen", L"SymbolleisteVorgabe", L"1");
    const std::wstring datei = basis.Datei(L"brief.txt", "Hallo");
    const std::wstring programm = basis.Datei(L"schreiber.exe", "");
    const Zuordnung doc(L"doc", programm);
    const Zuordnung xls(L"xls", L"");
    // ASSERT leaves only the test body, so both destructors still run and remove what was written.
    ASSERT_TRUE(doc.Eingetragen() && xls.Eingetragen()) << "the prefix knows .doc or .xls already";
    {
        // Prints how the shell and the registry resolve .doc; no check depends on it. The length
        // is set anew before each call because the calls overwrite it.
        wchar_t p[MAX_PATH] = {};
        DWORD l = MAX_PATH;
        HRESULT hr = AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L".doc", L"open", p, &l);
        wchar_t c[MAX_PATH] = {};
        l = MAX_PATH;
        HRESULT hr2 = AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, L".doc", L"open", c, &l);
        wchar_t v[MAX_PATH] = {};
        // RegGetValueW takes the buffer size in bytes, hence sizeof, while AssocQueryStringW above
        // takes it in characters.
        LONG r = RegGetValueW(HKEY_CLASSES_ROOT, L".doc", nullptr, RRF_RT_REG_SZ, nullptr, v, &(l = sizeof v));
        wchar_t u[MAX_PATH] = {};
        LONG r2 = RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.doc", nullptr, RRF_RT_REG_SZ, nullptr, u, &(l = sizeof u));
        printf("DBGU %ld %ls\n", r2, u);
        printf("DBG %lx %ls | %lx %ls | %ld %ls\n", hr, p, hr2, c, r, v);
    }
    Starten();
    // For .doc the program becomes the command and the quoted file its argument. For .xls, whose
    // class has no open command, the file itself is the command and the arguments are empty.
    const struct {
        const wchar_t* endung;
        qx::Befehlsteile befehl;
    } faelle[] = {
        {L"doc", {programm, L"\"" + datei + L"\""}},
        {L"xls", {datei, L""}},
    };
    for (const auto& fall : faelle) {
        ASSERT_NO_THROW(form1->Toolbar2.Buttons(Musterdokument(fall.endung))) << Schmal(fall.endung);
        form1->Eingabefeld().Text(datei);
        // The recorded calls add up over the cases; the old count is also the index of the call
        // this click adds.
        const size_t vorher = starter.Aufrufe().size();
        form1->Buttonclick2(Musterdokument(fall.endung));
        ASSERT_EQ(starter.Aufrufe().size(), vorher + 1) << Schmal(fall.endung);
        const StartAufruf& aufruf = starter.Aufrufe()[vorher];
        EXPECT_EQ(aufruf.Art, StartAufruf::Weg::Befehl);
        EXPECT_EQ(qx::BefehlszeileTeilen(aufruf.Befehlszeile), fall.befehl) << Schmal(fall.endung);
    }
}

}  // namespace
