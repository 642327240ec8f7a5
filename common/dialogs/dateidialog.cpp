/*
 * Runs the platform's open or save dialog on a set of options and hands back the chosen path with
 * its filter entry. FilterListe turns the bar-separated filter into the dialog's NUL-separated
 * form; DateidialogZeigen fills the structure and lets Zeigen pick the call. The strings handed
 * over by pointer are locals or belong to optionen, so they outlive the modal call.
 */
#include "common/dialogs/plattformdialoge.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace qx {

std::wstring FilterListe(const std::wstring& filter)
{
    std::vector<std::wstring> teile;
    size_t anfang = 0;
    while (anfang < filter.size()) {
        const size_t strich = filter.find(L'|', anfang);
        const size_t ende = strich == std::wstring::npos ? filter.size() : strich;
        teile.push_back(filter.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    std::wstring liste;
    for (size_t i = 0; i + 1 < teile.size(); i += 2) {
        liste += teile[i];
        liste += L'\0';
        liste += teile[i + 1];
        liste += L'\0';
    }
    liste += L'\0';
    return liste;
}

namespace {

// Room for long paths.
constexpr DWORD Puffergroesse = 32768;

bool Zeigen(OPENFILENAMEW& ofn, bool speichern)
{
    return speichern ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
}

}  // namespace

std::optional<DateiAuswahl> DateidialogZeigen(HWND besitzer, const DateiDialogOptionen& optionen, bool speichern)
{
    const std::wstring filter = FilterListe(optionen.Filter);
    std::vector<wchar_t> datei(Puffergroesse, L'\0');
    // At most 32767 characters are copied, so the zero-filled buffer keeps its closing NUL.
    optionen.Dateiname.copy(datei.data(), Puffergroesse - 1);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = besitzer;
    // An empty filter yields a list of one NUL, which counts as no filter.
    ofn.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    ofn.nFilterIndex = static_cast<DWORD>(optionen.FilterIndex > 0 ? optionen.FilterIndex : 1);
    ofn.lpstrFile = datei.data();
    ofn.nMaxFile = Puffergroesse;
    ofn.lpstrInitialDir = optionen.Ordner.empty() ? nullptr : optionen.Ordner.c_str();
    ofn.lpstrTitle = optionen.Titel.empty() ? nullptr : optionen.Titel.c_str();
    ofn.lpstrDefExt = optionen.StandardEndung.empty() ? nullptr : optionen.StandardEndung.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    if (optionen.UeberschreibenFragen)
        ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (optionen.DateiMussExistieren)
        ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;

    bool gewaehlt = Zeigen(ofn, speichern);
    if (!gewaehlt && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // A proposed name the dialog refuses would keep it from opening at all.
        std::fill(datei.begin(), datei.end(), L'\0');
        gewaehlt = Zeigen(ofn, speichern);
    }
    if (!gewaehlt || datei[0] == L'\0')
        return std::nullopt;
    return DateiAuswahl{datei.data(), static_cast<int>(ofn.nFilterIndex)};
}

}  // namespace qx
