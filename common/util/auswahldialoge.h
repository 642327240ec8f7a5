#pragma once

#include <optional>
#include <string>

// File, folder and input dialogs of every window, shown through the dialogs layer.
// The file dialogs start in the folder part of Pfad (up to and including its last "\",
// nothing without one) with the name after its last "\" (the whole Pfad without one)
// proposed, the first filter entry preselected; they give the chosen full path, or no
// value on Cancel or an empty choice.

// Open dialog with the filters FilterName(FilterMuster), "Nur-Text (*.txt)" and
// "Alle Dateien (*.*)".
std::optional<std::wstring> DateiOeffnenWaehlen(const std::wstring& Pfad, const std::wstring& Titel,
                                                const std::wstring& FilterName, const std::wstring& FilterMuster);

// Save dialog with the filters FilterName(FilterMuster), "Text (*.txt)" and
// "Alle Dateien (*.*)".
std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& Pfad, const std::wstring& Titel,
                                                  const std::wstring& FilterName, const std::wstring& FilterMuster);

// Open dialog titled "Öffnen" that starts in the whole Pfad, with the filters
// FilterName(FilterMuster) and "Alle Dateien (*.*)".
std::optional<std::wstring> DateiOeffnenDialog(const std::wstring& Pfad, const std::wstring& FilterName,
                                               const std::wstring& FilterMuster);

// The folder browse dialog (file-system folders only; files listed and choosable too
// with MitDateien): the chosen path, "" on Cancel.
std::wstring OrdnerAuswahlDialog(const std::wstring& Titel, bool MitDateien);

// The main window's folder dialog: as OrdnerAuswahlDialog, but an empty title becomes
// "Wählen Sie einen Ordner:", which the caller's variable receives.
std::wstring OrdnerWählen(std::wstring& Titel, bool MitDateien);
std::wstring OrdnerWählen(const std::wstring& Titel, bool MitDateien);

// The input box with the prompt, the title and the default text: what was entered,
// "" on Cancel.
std::wstring EingabeDialog(const std::wstring& Standard, const std::wstring& Titel, const std::wstring& Prompt);
