/*
 * Builds the warning text for a path by testing it against the Windows folder and its extension
 * against program and system types. Each matching test appends its own block, so one path can
 * collect more than one, and no match leaves the text empty. The outer function supplies the real
 * folder and version reader to the inner one.
 */
#include "common/util/startwarnung.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/versionsinfo.h"

namespace qx {

namespace {

// Extensions of system files, each between dots, so that only a whole extension matches.
const std::wstring kSystemEndungen = L".bat.com.dll.sys.pif.bas.bin.drv.scr.oca.";

}  // namespace

std::wstring Systemname(const std::wstring& pfad)
{
    // For a name of dots and blanks only, the search gives npos; adding 1 wraps to 0 and the
    // result is empty.
    return pfad.substr(0, pfad.find_last_not_of(L". ") + 1);
}

std::wstring StartWarnungText(const std::wstring& pfad, const std::wstring& windowsOrdner,
                              const std::function<std::wstring(const std::wstring&)>& versionstext)
{
    const std::wstring klein = Klein(pfad);
    const std::wstring endung = Klein(EndungTeil(Systemname(pfad)));
    std::wstring warnung;
    if (!windowsOrdner.empty() && klein.find(Klein(windowsOrdner)) != std::wstring::npos
        && klein.find(L"temp") == std::wstring::npos)
        warnung += L"Bereich System-Ordner: " + pfad + L"\r\n";
    if (endung == L"exe")
        warnung += L"Vorsicht!\r\nProgramm-Datei (*.exe).\r\n" + pfad + L"\r\n\r\nHersteller bekannt?\r\n\r\n"
                   + versionstext(pfad) + L"\r\nNur gewünschte Programme ausführen.\r\n";
    if (!endung.empty() && kSystemEndungen.find(L"." + endung + L".") != std::wstring::npos)
        warnung += L"Achtung Systemdatei!\r\nEmpfehlung: Abbrechen [x]\r\n";
    return warnung;
}

}  // namespace qx

std::wstring StartWarnung(const std::wstring& pfad)
{
    // StartWarnungText expects the folder without its closing backslash.
    std::wstring windows = SystemordnerPfad(0);
    if (windows.ends_with(L'\\'))
        windows.pop_back();
    return qx::StartWarnungText(pfad, windows, [](const std::wstring& datei) { return DateiVersionsInfo(datei, false); });
}
