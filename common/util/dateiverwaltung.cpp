/*
 * Opens the system's file manager and its search window, taking what the caller leaves empty from
 * the main window's current state.
 */
#include "common/util/dateiverwaltung.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/form.h"
#include "common/platform/programmstart.h"
#include "common/util/ansicht.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"

void OrdnerSehen(const std::wstring& Ordner, const std::wstring& Datei)
{
    const std::wstring ordner = Ordner.empty() ? AktuellerOrdner() : Ordner;
    std::wstring datei = Datei;
    if (datei.empty())
        datei = DateinameTeil(AktuelleDatei());
    // HostVorhanden is asked before Host() is used. With an empty list datei stays empty and the
    // folder alone is passed on.
    if (datei.empty() && HostVorhanden() && Host().File1().ListCount() > 0)
        datei = Host().File1().List(0);
    // The parts are simply joined, so ordner must end in a backslash.
    ImExplorerZeigen(ordner + datei, true);
}

void WindowsSucheOeffnen(const std::wstring& ordner)
{
    Starter().ShellAusfuehren(L"find", ordner, L"", L"", SW_SHOWMAXIMIZED,
                              HostVorhanden() ? Host().Fenster().hWnd() : nullptr);
}
