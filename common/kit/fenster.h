#pragma once

#include <memory>

// Every window class has one instance per program, created on first use and loaded
// only when it is shown or loaded, as VB's forms are.
namespace kit {

// Registers how to drop an instance of the registry (FensterVerwerfen).
void FensterAnmelden(void (*verwerfen)());

template <class F>
std::unique_ptr<F>& Fensterplatz()
{
    static std::unique_ptr<F> form;
    return form;
}

template <class F>
F& Fenster()
{
    auto& form = Fensterplatz<F>();
    if (!form) {
        form = std::make_unique<F>();
        FensterAnmelden([] { Fensterplatz<F>().reset(); });
    }
    return *form;
}

// Destroys every instance the registry made (their windows with them, without their
// unload events); the next use makes a new one with fresh member state. For tests,
// which must not inherit a window's state from the test before.
void FensterVerwerfen();

}  // namespace kit
