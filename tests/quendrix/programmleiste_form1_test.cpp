#include "tests/quendrix/menuefenster.h"

#include "common/platform/befehlszeile.h"
#include "common/util/pfade.h"

#include <shlwapi.h>

namespace {

using ProgrammleisteFenster = MenueFenster;

std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::wstring Musterdokument(const wchar_t* endung)
{
    return ProgrammTempOrdner(Programm().Produktname) + L"datei." + endung;
}

// With defaults off and no slot stored: the browser button and "Menue".
TEST_F(ProgrammleisteFenster, OhneVorgabenBrowserUndMenue)
{
    Starten();
    kit::Toolbar& leiste = form1->Toolbar2;
    ASSERT_EQ(leiste.Buttons.Count(), 2);
    EXPECT_EQ(leiste.Buttons(1).Key(), Musterdokument(L"htm"));
    EXPECT_EQ(leiste.Buttons(1).Caption(), L"Brows");
    EXPECT_EQ(leiste.Buttons(2).Key(), L"Menue2");
    EXPECT_EQ(leiste.Buttons(2).Caption(), L"Menue");
    EXPECT_TRUE(DateiVorhanden(Musterdokument(L"htm")));
    // The menu ends with its four fixed entries.
    kit::MenuArray& menue = form1->Menues.mnuMenuleiste2;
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
        SaveSetting(L"Optionen", L"SymbolleisteIcongroesse", L"20");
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

// A sample-document button gives the user's file to the program of the sample's kind,
// not the empty sample.
TEST_F(ProgrammleisteFenster, MusterdokumentOeffnetDieDateiMitDemZugeordnetenProgramm)
{
    SaveSetting(L"Optionen", L"SymbolleisteVorgabe", L"1");
    const std::wstring datei = basis.Datei(L"brief.txt", "Hallo");
    Starten();
    ASSERT_NE(form1->Toolbar2.Buttons.Count(), 0);
    wchar_t programm[MAX_PATH] = {};
    DWORD laenge = MAX_PATH;
    if (FAILED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L".txt", L"open", programm, &laenge)))
        programm[0] = 0;
    form1->Eingabefeld().Text(datei);
    const size_t vorher = starter.Aufrufe().size();
    form1->Buttonclick2(Musterdokument(L"txt"));
    ASSERT_GT(starter.Aufrufe().size(), vorher);
    const StartAufruf& aufruf = starter.Aufrufe()[vorher];
    if (programm[0]) {
        EXPECT_EQ(aufruf.Art, StartAufruf::Weg::Befehl);
        EXPECT_EQ(qx::BefehlszeileTeilen(aufruf.Befehlszeile), (qx::Befehlsteile{programm, L"\"" + datei + L"\""}));
    } else {
        // No program for the kind: the user's file opens with its own.
        EXPECT_TRUE(aufruf.Datei == datei || aufruf.Befehlszeile.find(datei) != std::wstring::npos);
    }
    EXPECT_EQ(aufruf.Befehlszeile.find(L"datei.txt"), std::wstring::npos) << "the sample itself is not opened";
}

}  // namespace
