#include "zelqor/form2_ico/mausrad.h"

#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/form2_ico/ikonmacher.h"

#include <commctrl.h>

namespace zelqor {

namespace {

constexpr UINT_PTR MAUSRAD_ID = 0x4D52;  // "MR"

Form2_ico* bedient = nullptr;
HWND fenster = nullptr;

// Sits in the window's subclass chain (as the form kit's own handlers do), so that
// taking it out again leaves every other handler in place.
LRESULT CALLBACK MausradFensterprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_MOUSEWHEEL && bedient)
        bedient->MausradBewegen(MausradKerben(wParam));
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void MausradEinschalten(Form2_ico& form)
{
    MausradAusschalten();
    if (!form.hWnd() || !SetWindowSubclass(form.hWnd(), MausradFensterprozedur, MAUSRAD_ID, 0))
        return;
    bedient = &form;
    fenster = form.hWnd();
}

void MausradAusschalten()
{
    if (fenster && IsWindow(fenster))
        RemoveWindowSubclass(fenster, MausradFensterprozedur, MAUSRAD_ID);
    bedient = nullptr;
    fenster = nullptr;
}

}  // namespace zelqor
