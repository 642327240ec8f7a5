#pragma once

#include <string>
#include <utility>
#include <vector>

// The per-user settings store of VB: text values under
// HKCU\Software\VB and VBA Program Settings\<product>\<section>, the product being
// Programm().Produktname. Names are found regardless of case. Nothing here fails
// towards the caller: a failed read gives the default, a failed write does nothing.
// An empty product, section or key name reads the default and writes nothing.

// The value, or standard when the section, the key or a text value is missing.
std::wstring GetSetting(const std::wstring& section, const std::wstring& key, const std::wstring& standard = L"");

// GetSetting in the settings tree of another program (VB's appname).
std::wstring GetSettingVon(const std::wstring& anwendung, const std::wstring& section, const std::wstring& key,
                           const std::wstring& standard = L"");

// Writes at once, creating the product and section keys as needed.
void SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value);

// Writes many values in a row, as SaveSetting does: the key of the last section written
// stays open until the next section or the end of the writer.
class Einstellungsschreiber {
public:
    Einstellungsschreiber() = default;
    Einstellungsschreiber(const Einstellungsschreiber&) = delete;
    Einstellungsschreiber& operator=(const Einstellungsschreiber&) = delete;
    ~Einstellungsschreiber();
    void Speichern(const std::wstring& section, const std::wstring& key, const std::wstring& value);

private:
    std::wstring pfad_;
    void* schluessel_ = nullptr;  // the open HKEY of pfad_
};

// Removes one value; the section key stays.
void DeleteSetting(const std::wstring& section, const std::wstring& key);

// Removes the whole section.
void DeleteSetting(const std::wstring& section);

// Removes the whole settings tree of the product.
void DeleteAllSettings();

// The key/value pairs of a section in the order the store lists them; empty when
// the section is missing.
std::vector<std::pair<std::wstring, std::wstring>> GetAllSettings(const std::wstring& section);

// The value read as a number with Val (whole-number rounding); standard when the
// value is missing or empty.
long GetSettingZahl(const std::wstring& section, const std::wstring& key, long standard);
