/*
 * Starts OLE and the common controls, runs one main window through its message loop, then shuts
 * OLE down.
 */
#include "common/host/hauptfenster.h"
#include "common/kit/orte.h"
#include "common/platform/testbetrieb.h"
#include "shared_windows/suche/form3_ordnersuche.h"
#include "zelqor/form1/form1.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&icc);
    if (const auto testordner = qx::TestbetriebEinrichten())
        kit::OrteDateiSetzen(*testordner + L"\\orte.txt");
    Form3_Ordnersuche::Zelqorbau = true;
    {
        // This block destroys the form before OleUninitialize runs; the host pointer is cleared
        // first, so it does not outlive the form.
        zelqor::Form1 form1;
        HostSetzen(&form1);
        form1.Show();
        kit::Nachrichtenschleife(form1);
        HostSetzen(nullptr);
    }
    OleUninitialize();
    return 0;
}
