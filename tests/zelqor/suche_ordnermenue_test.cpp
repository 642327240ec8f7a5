#include "common/kit/controls/filelistbox.h"
#include "common/util/texte.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "tests/zelqor/schnappschuss_fixture.h"

#include <gtest/gtest.h>

namespace {

using SucheInZelqor = SchnappschussTest;

// The folder menu's "current folder of the main program" is the folder the gallery shows.
TEST_F(SucheInZelqor, AktuellerOrdnerIstDerGalerieordner)
{
    Starten();
    form1->GalerieEinlesen(form1->OrdnerBilderTemp, 0);
    Form3_Ordnersuche& suche = kit::Fenster<Form3_Ordnersuche>();
    suche.Show();
    suche.mnuOrdnerX_Click(8);
    EXPECT_EQ(qx::Klein(qx::MitSchraegstrich(suche.Text2.Text())), qx::Klein(Cache()));
    suche.Unload();
}

}  // namespace
