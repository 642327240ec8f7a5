#pragma once

#include <windows.h>

#include <functional>

// Command ids for menu items and other WM_COMMAND sources without a control:
// each id stands for one action until it is released.
namespace kit {

int BefehlRegistrieren(std::function<void()> aktion);
void BefehlFreigeben(int id);
// Runs the action of the id; false when the id is not (or no longer) registered.
bool BefehlAusfuehren(int id);

// Shortcut keys: the message loops offer every message to the installed handler first
// (menu bars install theirs with the first bar); it returns true when it ran a command
// for the key, and the loop then drops the message.
using Tastenkuerzel = bool (*)(const MSG& msg);
void TastenkuerzelSetzen(Tastenkuerzel behandlung);
bool TastenkuerzelAusfuehren(const MSG& msg);

}  // namespace kit
