#pragma once

#include <functional>

// Command ids for menu items and other WM_COMMAND sources without a control:
// each id stands for one action until it is released.
namespace kit {

int BefehlRegistrieren(std::function<void()> aktion);
void BefehlFreigeben(int id);
// Runs the action of the id; false when the id is not (or no longer) registered.
bool BefehlAusfuehren(int id);

}  // namespace kit
