/*
 * Splits, tests and completes path texts and looks up system folders. The splitters work on the
 * text alone and are combined by the larger functions, which often first use OrdnerVorhanden to
 * learn whether a text without a final "\" names a folder. Both existence tests share Verweigert
 * and Attribute, so wildcards never reach the file system through them. SystemText serves the
 * system calls whose answer may outgrow a fixed buffer. Failures come back as an empty text, the
 * text "0" or no value, depending on the function.
 */
#include "common/util/pfade.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/texte.h"

#include <windows.h>
#include <shlobj.h>

#include <random>

using qx::MitSchraegstrich;

namespace {

// Texts the existence tests refuse whatever the file system says: empty, or holding a
// wildcard or the NUL character.
bool Verweigert(const std::wstring& pfad)
{
    // The length 3 is given explicitly because the view would otherwise end at the NUL and leave
    // it out of the set.
    constexpr std::wstring_view verboten{L"*?\0", 3};
    return pfad.empty() || pfad.find_first_of(verboten) != std::wstring::npos;
}

DWORD Attribute(const std::wstring& pfad) { return GetFileAttributesW(pfad.c_str()); }

std::wstring OhneSchraegstrich(std::wstring pfad)
{
    if (pfad.ends_with(L'\\'))
        pfad.pop_back();
    return pfad;
}

std::wstring Laufwerksteil(const std::wstring& pfad)
{
    const size_t doppelpunkt = pfad.find(L':');
    return doppelpunkt == std::wstring::npos ? std::wstring() : pfad.substr(0, doppelpunkt + 1);
}

// Up to and including the second "\"; empty when there is none.
std::wstring BisZweitemSchraegstrich(const std::wstring& pfad)
{
    const size_t erster = pfad.find(L'\\');
    // For "C:\a\x.txt" the two positions are 2 and 4, giving "C:\a\"; "C:\x.txt" has no second one
    // and gives an empty text.
    const size_t zweiter = erster == std::wstring::npos ? erster : pfad.find(L'\\', erster + 1);
    return zweiter == std::wstring::npos ? std::wstring() : pfad.substr(0, zweiter + 1);
}

// A folder path given without its final "\" gets it.
std::wstring OrdnerMitSchraegstrich(const std::wstring& pfad)
{
    return OrdnerVorhanden(pfad) ? MitSchraegstrich(pfad) : pfad;
}

// A buffer-filling system call run with a buffer that grows until the answer fits.
template <typename Aufruf>
std::wstring SystemText(Aufruf aufruf)
{
    std::wstring puffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = aufruf(static_cast<DWORD>(puffer.size()), puffer.data());
        if (n == 0)
            return {};
        // On success these calls return the length without the closing NUL, otherwise the size
        // they need. The comparison must therefore be strict: n equal to the buffer size means the
        // answer did not fit, and another round follows.
        if (n < puffer.size()) {
            puffer.resize(n);
            return puffer;
        }
        puffer.resize(n + 1);
    }
}

}  // namespace

namespace qx {

std::wstring MitSchraegstrich(std::wstring pfad)
{
    if (!pfad.ends_with(L'\\'))
        pfad += L'\\';
    return pfad;
}

}  // namespace qx


bool DateiVorhanden(const std::wstring& pfad)
{
    // A bare name is refused because the system would look for it in the current folder.
    if (Verweigert(pfad) || pfad.find(L'\\') == std::wstring::npos)
        return false;
    const DWORD attribute = Attribute(pfad);
    return attribute != INVALID_FILE_ATTRIBUTES && !(attribute & FILE_ATTRIBUTE_DIRECTORY);
}

bool OrdnerVorhanden(const std::wstring& pfad)
{
    if (Verweigert(pfad))
        return false;
    const DWORD attribute = Attribute(pfad);
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring OrdnerTeil(const std::wstring& pfad)
{
    const size_t schnitt = pfad.rfind(L'\\');
    return schnitt == std::wstring::npos ? std::wstring() : pfad.substr(0, schnitt + 1);
}

std::wstring DateinameTeil(const std::wstring& pfad)
{
    const size_t schnitt = pfad.rfind(L'\\');
    return schnitt == std::wstring::npos ? pfad : pfad.substr(schnitt + 1);
}

std::wstring EndungTeil(const std::wstring& pfad)
{
    const std::wstring name = DateinameTeil(pfad);
    const size_t punkt = name.rfind(L'.');
    return punkt == std::wstring::npos ? std::wstring() : name.substr(punkt + 1);
}

std::wstring NameOhneEndung(const std::wstring& pfad)
{
    const std::wstring name = DateinameTeil(pfad);
    // Without a dot rfind gives npos, and substr then returns the whole name. For "a.tar.gz" the
    // result is "a.tar", for ".txt" it is empty.
    return name.substr(0, name.rfind(L'.'));
}

std::wstring OrdnerVonPfad(const std::wstring& pfad)
{
    // The folder test comes first: for an existing folder "C:\a\b" OrdnerTeil would give the
    // parent "C:\a\".
    if (OrdnerVorhanden(pfad))
        return MitSchraegstrich(pfad);
    const std::wstring ordner = OrdnerTeil(pfad);
    if (OrdnerVorhanden(ordner))
        return ordner;
    if (pfad.empty())
        return SystemText([](DWORD n, wchar_t* p) { return GetCurrentDirectoryW(n, p); });
    return SystemText([&](DWORD n, wchar_t* p) { return GetFullPathNameW(pfad.c_str(), n, p, nullptr); });
}

std::wstring UebergeordneterOrdner(std::wstring& pfad)
{
    pfad = OrdnerMitSchraegstrich(pfad);
    // An existing folder "C:\a\b" has become "C:\a\b\" by now; without its last "\" its folder
    // part is "C:\a\". For "C:\" the stripped "C:" has no folder part left, so the drive part
    // steps in and gives "C:\" again.
    std::wstring ergebnis = OrdnerTeil(OhneSchraegstrich(OrdnerTeil(pfad)));
    if (ergebnis.empty())
        ergebnis = Laufwerksteil(pfad);
    return ergebnis.empty() ? ergebnis : MitSchraegstrich(ergebnis);
}

std::wstring UebergeordneterOrdner(const std::wstring& pfad)
{
    // The copy must not be const: as a modifiable variable it selects the overload above, while a
    // const one would make this function call itself without end.
    std::wstring kopie = pfad;
    return UebergeordneterOrdner(kopie);
}

std::wstring LetzterOrdnername(const std::wstring& pfad)
{
    return DateinameTeil(OhneSchraegstrich(OrdnerTeil(OrdnerMitSchraegstrich(pfad))));
}

bool GleicherOrdner(const std::wstring& pfad1, const std::wstring& pfad2)
{
    const auto ordner = [](const std::wstring& pfad) {
        std::wstring teil = OrdnerTeil(pfad);
        // A text without "\" falls back to its drive part, so "C:" given as pfad2 is compared as
        // "C:\".
        if (teil.empty())
            teil = Laufwerksteil(pfad);
        return teil.empty() ? teil : MitSchraegstrich(teil);
    };
    return qx::GleichOhneGross(ordner(OrdnerMitSchraegstrich(pfad1)), ordner(pfad2));
}

std::wstring LaufwerkVonPfad(const std::wstring& pfad)
{
    const std::wstring laufwerk = Laufwerksteil(pfad);
    if (laufwerk.empty())
        return {};
    const std::wstring wurzel = laufwerk + L"\\";
    // GetDriveTypeW answers 0 for an unknown type and 1 for a root that does not exist; the values
    // above stand for real kinds of drive.
    return GetDriveTypeW(wurzel.c_str()) > DRIVE_NO_ROOT_DIR ? wurzel : std::wstring();
}

bool ImWindowsOrdner(const std::wstring& pfad)
{
    const std::wstring klein = qx::Klein(pfad);
    const std::wstring windows = qx::Klein(SystemordnerPfad(0));
    const std::wstring temp = qx::Klein(SystemordnerPfad(2));
    // An empty text is found in every text, hence the two tests for empty: without a Windows
    // folder the answer is false, and without a temp folder the exclusion is dropped.
    return !windows.empty() && klein.find(windows) != std::wstring::npos
           && (temp.empty() || klein.find(temp) == std::wstring::npos);
}

std::wstring ProgrammOrdner()
{
    const std::wstring ordner = MitSchraegstrich(Programm().Pfad);
    return OrdnerVorhanden(ordner) ? ordner : std::wstring();
}

std::wstring ProgrammDatei()
{
    // When the folder is empty, no "\" comes from it, and DateiVorhanden refuses a name without
    // one, so the result is empty as well.
    const std::wstring datei = ProgrammOrdner() + Programm().ExeName + L".exe";
    return DateiVorhanden(datei) ? datei : std::wstring();
}

std::wstring TempDateiname()
{
    const std::wstring temp = SystemordnerPfad(2);
    if (temp.empty())
        return {};
    static std::mt19937 zufall(std::random_device{}());
    // The range starts at 1 because with 0 GetTempFileNameW picks a number itself and creates the
    // file. With any other number it just builds the name, so the loop has to test whether that
    // name is taken. Nothing is created or reserved here.
    std::uniform_int_distribution<UINT> nummer(1, 0xFFFF);
    wchar_t name[MAX_PATH + 1];
    for (int versuch = 0; versuch < 1000; ++versuch) {
        if (GetTempFileNameW(temp.c_str(), L"rad", nummer(zufall), name) == 0)
            return {};
        if (Attribute(name) == INVALID_FILE_ATTRIBUTES)
            return DateinameTeil(name);
    }
    return {};
}

std::wstring SystemordnerPfad(int nr)
{
    std::wstring ordner;
    // The Windows and System calls take the buffer first, GetTempPathW takes the size first; the
    // lambdas bring both to the order SystemText uses.
    if (nr == 0)
        ordner = SystemText([](DWORD n, wchar_t* p) { return GetWindowsDirectoryW(p, n); });
    else if (nr == 1)
        ordner = SystemText([](DWORD n, wchar_t* p) { return GetSystemDirectoryW(p, n); });
    else if (nr == 2)
        ordner = SystemText([](DWORD n, wchar_t* p) { return GetTempPathW(n, p); });
    return ordner.empty() ? ordner : MitSchraegstrich(ordner);
}

std::optional<std::wstring> SpezialordnerPfad(int csidl, bool anlegen, bool pruefen)
{
    // The flags share the number with the CSIDL value. CSIDL_FLAG_DONT_VERIFY yields the path even
    // when the folder is not there.
    const int nummer = csidl | (anlegen ? CSIDL_FLAG_CREATE : 0) | (pruefen ? 0 : CSIDL_FLAG_DONT_VERIFY);
    wchar_t puffer[MAX_PATH + 1] = {};
    const HRESULT antwort = SHGetFolderPathW(nullptr, nummer, nullptr, SHGFP_TYPE_CURRENT, puffer);
    if (antwort == S_OK)
        return std::wstring(puffer);
    // A known folder that does not exist: S_FALSE from the ANSI form, E_FAIL or "not
    // found" from the Unicode form.
    if (antwort == S_FALSE || antwort == E_FAIL || antwort == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)
        || antwort == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND))
        return std::wstring();
    if (antwort == E_INVALIDARG)
        return std::wstring(L"0");
    return std::nullopt;
}

std::wstring SpezialordnerNr(int nr)
{
    // The shell's named folders "AllUsersDesktop" ... "Templates", numbers 4 to 19.
    static const int benannte[] = {
        CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_COMMON_STARTMENU, CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_STARTUP,
        CSIDL_DESKTOPDIRECTORY, CSIDL_FAVORITES, CSIDL_FONTS, CSIDL_PERSONAL,
        CSIDL_NETHOOD, CSIDL_PRINTHOOD, CSIDL_PROGRAMS, CSIDL_RECENT,
        CSIDL_SENDTO, CSIDL_STARTMENU, CSIDL_STARTUP, CSIDL_TEMPLATES,
    };
    // The numbers 1 to 3 are those of SystemordnerPfad plus one: 3 asks for 2, the temp folder.
    if (nr >= 1 && nr <= 3) {
        std::wstring ordner = SystemordnerPfad(nr - 1);
        // A drive root keeps its "\" ("C:\"), like the shell's own answers.
        return ordner.size() > 3 ? OhneSchraegstrich(ordner) : ordner;
    }
    if (nr >= 4 && nr <= 19)
        return SpezialordnerPfad(benannte[nr - 4], false, false).value_or(L"");
    return {};
}

std::wstring EigeneDateienOrdner() { return SpezialordnerPfad(CSIDL_PERSONAL, false, false).value_or(L""); }

std::wstring SpezialordnerNr(const std::wstring& nr) { return SpezialordnerNr(static_cast<int>(ValGanz(nr))); }

std::wstring SpezialordnerNrAlt(int nr)
{
    // The named folders start three higher in the newer numbering, so 1 becomes 4 and 16 becomes
    // 19.
    if (nr >= 1 && nr <= 16)
        return SpezialordnerNr(nr + 3);
    return nr == 17 ? SpezialordnerNr(3) : std::wstring();
}

std::wstring ProgrammTempOrdner(const std::wstring& name)
{
    const std::wstring temp = SystemordnerPfad(2);
    if (temp.empty())
        return temp;
    const std::wstring ordner = MitSchraegstrich(temp + name);
    // OrdnerAnlegen returns "0" on failure, which never equals a text ending in "\". With an empty
    // name ordner is the temp folder itself.
    return OrdnerAnlegen(ordner) == ordner ? ordner : temp;
}

std::wstring GeleseneTitelOrdner()
{
    std::wstring ordner = GetSetting(L"Optionen", L"OrdnerGeleseneTitel", L"");
    // A text of one character is refused even if it names a folder, as "\" does.
    if (ordner.size() < 2 || !OrdnerVorhanden(ordner))
        ordner = ProgrammTempOrdner(L"");
    ordner = MitSchraegstrich(ordner);
    return OrdnerVorhanden(ordner) ? ordner : std::wstring();
}

int PfadArt(const std::wstring& pfad)
{
    if (OrdnerVorhanden(pfad))
        return 1;
    return DateiVorhanden(pfad) ? 2 : 0;
}

std::optional<std::wstring> PfadTeil(const std::wstring& pfad, int n)
{
    const auto teile = qx::Teilen(pfad, L"\\");
    // The sign is tested before n is used as an index, because the cast would turn a negative n
    // into a huge one.
    if (n < 0 || n >= static_cast<int>(teile.size()))
        return std::nullopt;
    return teile[static_cast<size_t>(n)];
}

std::wstring HauptordnerVonPfad(const std::wstring& pfad)
{
    const std::wstring haupt = BisZweitemSchraegstrich(pfad);
    if (!haupt.empty())
        return haupt;
    const std::wstring laufwerk = Laufwerksteil(pfad);
    return laufwerk.empty() ? laufwerk : laufwerk + L"\\";
}

bool GleicherHauptordner(const std::wstring& pfad1, const std::wstring& pfad2)
{
    return qx::GleichOhneGross(BisZweitemSchraegstrich(pfad1), BisZweitemSchraegstrich(pfad2));
}

std::wstring OrdnerOderLaufwerkName(const std::wstring& pfad)
{
    const std::wstring ordner = OrdnerTeil(pfad);
    if (!OrdnerVorhanden(ordner))
        return {};
    // The folder part ends in "\", so three characters with a colon in the middle can only be a
    // drive root such as "C:\".
    if (ordner.size() == 3 && ordner[1] == L':') {
        wchar_t name[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(ordner.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
            return {};
        return qx::Gross(name);
    }
    return qx::Gross(LetzterOrdnername(ordner));
}

std::wstring OrdnerAnlegen(const std::wstring& pfad)
{
    if (!OrdnerVorhanden(pfad) && !Verweigert(pfad))
        CreateDirectoryW(pfad.c_str(), nullptr);
    // The result of CreateDirectoryW is not used; this second test decides, so a folder that
    // another process made in the meantime counts as success.
    return OrdnerVorhanden(pfad) ? pfad : std::wstring(L"0");
}

int DateisystemObjekt() { return 0; }
