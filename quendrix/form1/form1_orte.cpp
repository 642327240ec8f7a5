#include "quendrix/form1/form1.h"

// Members whose work belongs to later parts of the main window: the start-up, the
// timers and the host surface already call them at their places.
namespace quendrix {

void Form1::DesignAnwenden(int) {}
void Form1::SymbolenleisteProgramme() {}
void Form1::OrdnerBearbeiten() {}
void Form1::Hilfefenstercheck() {}
void Form1::PCFilterLaden() {}
void Form1::PCFilterSuche(const std::wstring&, const std::wstring&, long, int, const std::wstring&,
                          const std::wstring&)
{
}
void Form1::SuchmaschinenlisteErstellen(const std::wstring&, const std::wstring&) {}
std::wstring Form1::FilterSucheInUnterordnern(const std::wstring&) { return L""; }
void Form1::Filterspeichercheck() {}
void Form1::ListVHinzufuegen(const std::wstring&) {}
void Form1::VerlaufSchalten() {}

}  // namespace quendrix
