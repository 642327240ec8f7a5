/*
 * Keeps a program's settings as text values in the current user's registry. The functions first
 * build a key path from product and section, which yields nothing when a name is empty, and then
 * open the key with only the rights they need. Reads go through TextWert or the enumeration in
 * GetAllSettings and share Text for trimming the terminator; writes go through
 * Einstellungsschreiber, which holds its key open between calls. Registry errors end in a default,
 * a skipped entry or no action.
 */
#include "common/runtime/einstellungen.h"

#include "common/runtime/programm.h"
#include "common/runtime/val.h"

#include <windows.h>

#include <optional>

namespace {

// Relative to HKEY_CURRENT_USER and ending in a backslash, so names are appended directly: product
// Demo and section Fenster give Software\VB and VBA Program Settings\Demo\Fenster.
const std::wstring Wurzel = L"Software\\VB and VBA Program Settings\\";

// The registry path of the product's tree; nothing for an empty product name, so that
// no call ever reaches the keys above it.
std::optional<std::wstring> Produktpfad()
{
    const std::wstring& produkt = Programm().Produktname;
    if (produkt.empty())
        return std::nullopt;
    return Wurzel + produkt;
}

std::optional<std::wstring> Schluesselpfad(const std::wstring& section, const std::wstring& anwendung)
{
    // Without this check an empty section would leave a path that points at the product's key, and
    // DeleteSetting(section) works on whole trees.
    if (anwendung.empty() || section.empty())
        return std::nullopt;
    return Wurzel + anwendung + L"\\" + section;
}

std::optional<std::wstring> Schluesselpfad(const std::wstring& section)
{
    return Schluesselpfad(section, Programm().Produktname);
}

// An open registry key that closes itself.
class Schluessel {
public:
    Schluessel() = default;
    Schluessel(const Schluessel&) = delete;
    Schluessel& operator=(const Schluessel&) = delete;
    ~Schluessel()
    {
        if (hkey_)
            RegCloseKey(hkey_);
    }
    // For an object that holds no key yet: a second open through the same address would overwrite
    // the first handle without closing it.
    HKEY* Adresse() { return &hkey_; }
    operator HKEY() const { return hkey_; }

private:
    HKEY hkey_ = nullptr;
};

// Opens existing keys only, so reading or deleting never creates a section.
bool Oeffnen(const std::wstring& pfad, REGSAM rechte, Schluessel& schluessel)
{
    return RegOpenKeyExW(HKEY_CURRENT_USER, pfad.c_str(), 0, rechte, schluessel.Adresse()) == ERROR_SUCCESS;
}

// The text of REG_SZ data of the given size in bytes: its terminator goes; every other NUL,
// inside the value or at its end, stays as it was written.
std::wstring Text(const wchar_t* daten, DWORD bytes)
{
    // The registry counts bytes, the string characters: "ab" with its terminator is 6 bytes, 3
    // characters, and 2 after the terminator is removed. Data stored without a terminator is kept
    // whole.
    std::wstring wert(daten, bytes / sizeof(wchar_t));
    if (!wert.empty() && wert.back() == L'\0')
        wert.pop_back();
    return wert;
}

// A REG_SZ value; nothing when it is missing or not text.
std::optional<std::wstring> TextWert(HKEY hkey, const wchar_t* name)
{
    for (;;) {
        DWORD typ = 0, bytes = 0;
        // The first call asks only for type and size, so the buffer can be made to fit.
        if (RegQueryValueExW(hkey, name, nullptr, &typ, nullptr, &bytes) != ERROR_SUCCESS || typ != REG_SZ)
            return std::nullopt;
        // One character more than the size needs: it covers an odd byte count (5 bytes give 2 + 1
        // characters, 6 bytes) and keeps the buffer from being empty.
        std::wstring wert(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD gelesen = static_cast<DWORD>(wert.size() * sizeof(wchar_t));
        const LONG ergebnis =
            RegQueryValueExW(hkey, name, nullptr, &typ, reinterpret_cast<BYTE*>(wert.data()), &gelesen);
        if (ergebnis == ERROR_MORE_DATA)
            continue;  // the value grew in between
        // The type is checked again because another process may have replaced the value between
        // the two calls.
        if (ergebnis != ERROR_SUCCESS || typ != REG_SZ)
            return std::nullopt;
        return Text(wert.data(), gelesen);
    }
}

}  // namespace

std::wstring GetSetting(const std::wstring& section, const std::wstring& key, const std::wstring& standard)
{
    return GetSettingVon(Programm().Produktname, section, key, standard);
}

std::wstring GetSettingVon(const std::wstring& anwendung, const std::wstring& section, const std::wstring& key,
                           const std::wstring& standard)
{
    const auto pfad = Schluesselpfad(section, anwendung);
    Schluessel schluessel;
    // The path is tested before it is dereferenced; the order of these conditions matters.
    if (!pfad || key.empty() || !Oeffnen(*pfad, KEY_QUERY_VALUE, schluessel))
        return standard;
    return TextWert(schluessel, key.c_str()).value_or(standard);
}

void SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    // The temporary writer closes its key at the end of this statement. For many values in a row
    // one writer saves the repeated opening.
    Einstellungsschreiber().Speichern(section, key, value);
}

Einstellungsschreiber::~Einstellungsschreiber()
{
    if (schluessel_)
        RegCloseKey(static_cast<HKEY>(schluessel_));
}

void Einstellungsschreiber::Speichern(const std::wstring& section, const std::wstring& key, const std::wstring& value)
{
    const auto pfad = Schluesselpfad(section);
    if (!pfad || key.empty())
        return;
    // The path contains the product name, so a changed product also leads to a new key, not just a
    // changed section.
    if (!schluessel_ || *pfad != pfad_) {
        if (schluessel_)
            RegCloseKey(static_cast<HKEY>(schluessel_));
        // Cleared before the new key is created: if that fails, the destructor must not close the
        // old handle again, and the next call must try anew even for the path still in pfad_.
        schluessel_ = nullptr;
        HKEY neu = nullptr;
        // Opens the key if it exists, otherwise creates it together with missing parent keys.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, pfad->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                            nullptr, &neu, nullptr) != ERROR_SUCCESS)
            return;
        schluessel_ = neu;
        pfad_ = *pfad;
    }
    // The size is in bytes and includes the terminator: "ab" is written as (2 + 1) * 2 = 6 bytes.
    // NULs inside the value count in size() and are stored too.
    RegSetValueExW(static_cast<HKEY>(schluessel_), key.c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void DeleteSetting(const std::wstring& section, const std::wstring& key)
{
    const auto pfad = Schluesselpfad(section);
    Schluessel schluessel;
    if (pfad && !key.empty() && Oeffnen(*pfad, KEY_SET_VALUE, schluessel))
        RegDeleteValueW(schluessel, key.c_str());
}

void DeleteSetting(const std::wstring& section)
{
    // Deletes the section's key itself along with its values and subkeys.
    if (const auto pfad = Schluesselpfad(section))
        RegDeleteTreeW(HKEY_CURRENT_USER, pfad->c_str());
}

void DeleteAllSettings()
{
    if (const auto pfad = Produktpfad())
        RegDeleteTreeW(HKEY_CURRENT_USER, pfad->c_str());
}

std::vector<std::pair<std::wstring, std::wstring>> GetAllSettings(const std::wstring& section)
{
    std::vector<std::pair<std::wstring, std::wstring>> paare;
    const auto pfad = Schluesselpfad(section);
    Schluessel schluessel;
    if (!pfad || !Oeffnen(*pfad, KEY_QUERY_VALUE, schluessel))
        return paare;
    DWORD anzahl = 0, laengsterName = 0, laengsterWert = 0;
    // The longest name comes back in characters without its terminator, the longest value in
    // bytes; the two buffers below are sized accordingly.
    if (RegQueryInfoKeyW(schluessel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &anzahl, &laengsterName,
                         &laengsterWert, nullptr, nullptr) != ERROR_SUCCESS)
        return paare;
    paare.reserve(anzahl);
    std::wstring name(laengsterName + 1, L'\0');
    std::wstring daten(laengsterWert / sizeof(wchar_t) + 1, L'\0');
    // Name and value in one call each; a value that grew since the count is read on its own.
    for (DWORD i = 0; i < anzahl; ++i) {
        // Both lengths are capacity on the way in and actual length on the way out, so they must
        // be set again for each value.
        DWORD laenge = static_cast<DWORD>(name.size()), typ = 0;
        DWORD bytes = static_cast<DWORD>(daten.size() * sizeof(wchar_t));
        const LONG ergebnis = RegEnumValueW(schluessel, i, name.data(), &laenge, nullptr, &typ,
                                            reinterpret_cast<BYTE*>(daten.data()), &bytes);
        if (ergebnis == ERROR_MORE_DATA) {
            // The failed call may have changed the length, so the full capacity is restored before
            // asking for the name alone. If that fails too, the entry is skipped.
            laenge = static_cast<DWORD>(name.size());
            if (RegEnumValueW(schluessel, i, name.data(), &laenge, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                continue;
            const std::wstring key(name.data(), laenge);
            if (const auto wert = TextWert(schluessel, key.c_str()))
                paare.emplace_back(key, *wert);
        } else if (ergebnis == ERROR_SUCCESS && typ == REG_SZ) {
            paare.emplace_back(std::wstring(name.data(), laenge), Text(daten.data(), bytes));
        }
    }
    return paare;
}

long GetSettingZahl(const std::wstring& section, const std::wstring& key, long standard)
{
    const std::wstring wert = GetSetting(section, key);
    // GetSetting is called with its empty default, so a missing and an empty value look the same
    // here; any other text goes to ValGanz.
    return wert.empty() ? standard : ValGanz(wert);
}
