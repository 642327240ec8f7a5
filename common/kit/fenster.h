#pragma once

// Every window class has one instance per program, created on first use and loaded
// only when it is shown or loaded, as VB's forms are.
namespace kit {

template <class F>
F& Fenster()
{
    static F form;
    return form;
}

}  // namespace kit
