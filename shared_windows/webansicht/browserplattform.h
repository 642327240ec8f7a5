#pragma once

#include <unknwn.h>

#include <functional>

// What the choice of the web view rests on: whether the program runs under Wine, which has no
// browser engine, and where the browser control comes from. The platform's by default; tests
// put in their own.

namespace qx {

struct Browserplattform {
    std::function<bool()> UnterWine;
    // A new browser control with one reference for the caller; nullptr when there is none.
    std::function<IUnknown*()> Steuerelement;
};

// The platform the web views created from now on use; returns the one used before.
Browserplattform BrowserplattformSetzen(Browserplattform plattform);

// The platform's own: Wine is known by ntdll's export wine_get_version, looked up once per process.
Browserplattform SystemBrowserplattform();

}  // namespace qx
