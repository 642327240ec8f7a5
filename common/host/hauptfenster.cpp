/*
 * Keeps a non-owning pointer; Host() dereferences it, so HostSetzen must come first.
 */
#include "common/host/hauptfenster.h"

namespace {
Hauptfenster* aktuell = nullptr;
}

Hauptfenster& Host() { return *aktuell; }
bool HostVorhanden() { return aktuell != nullptr; }
void HostSetzen(Hauptfenster* host) { aktuell = host; }
