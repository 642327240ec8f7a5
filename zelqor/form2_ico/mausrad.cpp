#include "zelqor/form2_ico/mausrad.h"

#include "zelqor/form2_ico/form2_ico.h"
#include "zelqor/form2_ico/ikonmacher.h"

namespace zelqor {

namespace {

Form2_ico* bedient = nullptr;
HWND fenster = nullptr;
WNDPROC vorherige = nullptr;

LRESULT CALLBACK MausradFensterprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC weiter = vorherige;
    if (msg == WM_MOUSEWHEEL && bedient)
        bedient->MausradBewegen(MausradKerben(wParam));
    return CallWindowProcW(weiter, hwnd, msg, wParam, lParam);
}

}  // namespace

void MausradEinschalten(Form2_ico& form)
{
    MausradAusschalten();
    if (!form.hWnd())
        return;
    bedient = &form;
    fenster = form.hWnd();
    vorherige = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(fenster, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MausradFensterprozedur)));
}

void MausradAusschalten()
{
    if (fenster && vorherige && IsWindow(fenster))
        SetWindowLongPtrW(fenster, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(vorherige));
    bedient = nullptr;
    fenster = nullptr;
    vorherige = nullptr;
}

}  // namespace zelqor
