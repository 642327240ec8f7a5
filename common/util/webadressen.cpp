/*
 * Supplies the maker's addresses through GetSetting, with built-in ones as defaults, and checks a
 * web address character by character before the shell gets it. HerstellerDownload builds on
 * HerstellerServer, which strips final slashes so that the package path can bring its own.
 * WebadresseOeffnen passes on only what WebadresseGueltig accepts.
 */
#include "common/util/webadressen.h"

#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/util/texte.h"

#include <cwctype>

namespace {

constexpr wchar_t kWebseite[] = L"https://www.trelmark.de/";
constexpr wchar_t kWebserver[] = L"https://www.trelmark.de";

// The test for z < 128 keeps letters and digits outside ASCII out of the host, whatever iswalnum
// says of them.
bool Hostzeichen(wchar_t z) { return (z < 128 && std::iswalnum(z)) || z == L'.' || z == L'-'; }

bool Pfadzeichen(wchar_t z)
{
    if (z <= L' ' || z == 127)
        return false;
    return z != L'"' && z != L'\'' && z != L'<' && z != L'>' && z != L'\\' && z != L'`' && z != L'^' && z != L'|'
        && z != L'{' && z != L'}';
}

}  // namespace

std::wstring HerstellerWebseite() { return GetSetting(L"Optionen", L"Webseite", kWebseite); }

std::wstring HerstellerServer()
{
    std::wstring server = GetSetting(L"Optionen", L"Webserver", kWebserver);
    while (!server.empty() && server.back() == L'/')
        server.pop_back();
    return server;
}

std::wstring HerstellerDownload(const std::wstring& paket) { return HerstellerServer() + L"/Trelmark/software/" + paket; }

namespace qx {

bool WebadresseGueltig(const std::wstring& adresse)
{
    const std::wstring klein = Klein(adresse);
    size_t i = 0;
    if (klein.starts_with(L"https://"))
        i = 8;
    else if (klein.starts_with(L"http://"))
        i = 7;
    else
        return false;
    const size_t hostAnfang = i;
    while (i < adresse.size() && Hostzeichen(adresse[i]))
        ++i;
    const std::wstring host = adresse.substr(hostAnfang, i - hostAnfang);
    if (host.empty() || host.front() == L'.' || host.front() == L'-' || host.find(L"..") != std::wstring::npos)
        return false;
    if (i < adresse.size() && adresse[i] == L':') {
        const size_t portAnfang = ++i;
        while (i < adresse.size() && std::iswdigit(adresse[i]) && adresse[i] < 128)
            ++i;
        if (i == portAnfang || i - portAnfang > 5)
            return false;
    }
    if (i == adresse.size())
        return true;
    if (adresse[i] != L'/' && adresse[i] != L'?' && adresse[i] != L'#')
        return false;
    for (; i < adresse.size(); ++i)
        if (!Pfadzeichen(adresse[i]))
            return false;
    return true;
}

bool WebadresseOeffnen(const std::wstring& adresse)
{
    if (!WebadresseGueltig(adresse))
        return false;
    return Starter().ShellAusfuehren(L"open", adresse).Erfolg;
}

}  // namespace qx
