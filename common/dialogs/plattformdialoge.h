#pragma once

#include "common/dialogs/dialoge.h"

#include <string>

// The platform's boxes behind the real dialogs layer, one file each. Every one is
// modal to besitzer (none: to nothing).
namespace qx {

std::optional<std::wstring> EingabeboxZeigen(HWND besitzer, const std::wstring& prompt, const std::wstring& titel,
                                             const std::wstring& standard);

std::optional<DateiAuswahl> DateidialogZeigen(HWND besitzer, const DateiDialogOptionen& optionen, bool speichern);

std::optional<std::wstring> OrdnerdialogZeigen(HWND besitzer, const std::wstring& titel,
                                               const std::wstring& startordner, bool mitDateien);

std::optional<COLORREF> FarbdialogZeigen(HWND besitzer, COLORREF start, const std::wstring& titel);

std::optional<std::wstring> DruckerdialogZeigen(HWND besitzer);

std::optional<IconAuswahl> IcondialogZeigen(HWND besitzer, const std::wstring& pfad, int index);

// "Name|*.a|Name|*.b|" as the NUL-separated, double-NUL-ended list of the file dialogs.
// A name without pattern at the end is dropped.
std::wstring FilterListe(const std::wstring& filter);

}  // namespace qx
