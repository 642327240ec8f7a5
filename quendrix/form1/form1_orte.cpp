#include "quendrix/form1/form1.h"

#include "quendrix/listen/recent.h"

// Members whose work belongs to later parts of the main window: the start-up, the
// timers and the host surface already call them at their places.
namespace quendrix {

void Form1::Menuladen() {}
void Form1::DesignAnwenden(int) {}
void Form1::MenuRecent() {}
void Form1::SymbolenleisteProgramme() {}
void Form1::OrdnerBearbeiten() {}
void Form1::EinstellungenDateiLesen() {}
void Form1::Hilfefenstercheck() {}
void Form1::OeffnenListeStarten(const std::wstring&, const std::wstring&, const std::wstring&) {}
void Form1::Recent_einlesen(int) {}
void Form1::Rolladen(const std::wstring&) {}
void Form1::PCFilterLaden() {}
void Form1::ListVHinzufuegen(const std::wstring&) {}
void Form1::VerlaufSchalten() {}

void Form1::Recent_speichern(int Index) { qx::RecentSpeichern(Index, qx::RecentGrenze(Index) + 1); }

}  // namespace quendrix
