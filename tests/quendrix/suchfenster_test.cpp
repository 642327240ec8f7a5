#include "shared_windows/suche/form3_ordnersuche.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

namespace {

// The search window is kept above all others and released again, where it stands.
TEST(Suchfenster, SucheImVordergrundHaeltEsObenOhneEsZuVerschieben)
{
    const EigeneEinstellungen einstellungen;
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.Move(1500, 1200, 4000, 3000);
    RECT vorher{};
    GetWindowRect(suche.hWnd(), &vorher);
    for (const bool ein : {true, false}) {
        SucheImVordergrund(ein);
        EXPECT_EQ((GetWindowLongPtrW(suche.hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, ein);
        RECT jetzt{};
        GetWindowRect(suche.hWnd(), &jetzt);
        EXPECT_TRUE(EqualRect(&jetzt, &vorher));
    }
    suche.Unload();
}

}  // namespace
