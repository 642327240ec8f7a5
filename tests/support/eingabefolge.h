#pragma once

#include "tests/support/eingabe.h"

#include <windows.h>

#include <initializer_list>
#include <thread>
#include <vector>

// Input as a person gives it (tests/support/eingabe.h), sent from a thread of its own: a
// message loop the first input opens in a window of the test's own process (a menu) takes
// the rest while the test waits (WartenBis) for what they do. For suites whose name ends in
// "Exklusiv".
struct Tastendruck {
    WORD taste;
    bool alt = false;
};

// The keys one after the other, each down, held, up; with Alt held around it where asked.
class Tasten {
public:
    Tasten(std::initializer_list<Tastendruck> liste)
        : faden_([folge = std::vector<Tastendruck>(liste)] {
              for (const Tastendruck& t : folge) {
                  if (t.alt)
                      Senden({Tasteneingabe(VK_MENU, false)});
                  Senden({Tasteneingabe(t.taste, false)});
                  Halten();
                  Senden({Tasteneingabe(t.taste, true)});
                  if (t.alt)
                      Senden({Tasteneingabe(VK_MENU, true)});
                  Halten();
              }
          })
    {
    }
    ~Tasten() { faden_.join(); }

private:
    std::thread faden_;
};

// A left click at the screen point, as MausKlick gives it.
class Mausklick {
public:
    explicit Mausklick(POINT punkt) : faden_([punkt] { MausKlick(punkt); }) {}
    ~Mausklick() { faden_.join(); }

private:
    std::thread faden_;
};
