/*
 * Chooses between the browser control and the drawn substitute. Each new view consults one
 * process-wide Browserplattform, which BrowserplattformSetzen can exchange; views that already
 * exist are not rebuilt.
 */
#include "shared_windows/webansicht/browseransicht.h"
#include "shared_windows/webansicht/browserplattform.h"
#include "shared_windows/webansicht/ersatzansicht.h"
#include "shared_windows/webansicht/webansicht.h"

#include <windows.h>
#include <exdisp.h>

namespace qx {

namespace {

bool WineErkannt()
{
    // The static keeps the first answer, so later calls do no lookup.
    static const bool wine = [] {
        HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

IUnknown* BrowserErzeugen()
{
    IUnknown* steuerelement = nullptr;
    // On success the single reference passes to the caller, who must release it.
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&steuerelement))))
        return nullptr;
    return steuerelement;
}

Browserplattform& Plattform()
{
    // Filled with the system's functions on first use, whether by a view or by an exchange.
    static Browserplattform plattform = SystemBrowserplattform();
    return plattform;
}

}  // namespace

Browserplattform SystemBrowserplattform() { return {WineErkannt, BrowserErzeugen}; }

Browserplattform BrowserplattformSetzen(Browserplattform plattform)
{
    // The old functions are moved out before the new ones take their place, so the caller can put
    // them back later.
    Browserplattform vorher = std::move(Plattform());
    Plattform() = std::move(plattform);
    return vorher;
}

std::unique_ptr<Webansicht> WebansichtErstellen(kit::PictureBox& flaeche)
{
    const Browserplattform& plattform = Plattform();
    // UnterWine must hold a function, as calling an empty one throws. Under Wine the control is
    // not even requested; elsewhere a null view leads to the substitute.
    if (!plattform.UnterWine())
        if (std::unique_ptr<Webansicht> ansicht = BrowseransichtErstellen(flaeche, plattform.Steuerelement))
            return ansicht;
    return ErsatzansichtErstellen(flaeche);
}

}  // namespace qx
