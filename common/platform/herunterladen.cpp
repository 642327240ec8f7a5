/*
 * Downloads an address into memory on a detached thread while the caller waits with a deadline and
 * keeps its window messages running. Both sides hold one shared Ladezustand: the thread puts the
 * data and outcome there under the lock and signals the event. The caller alone writes the target
 * file, so a thread that finishes after the time-out cannot touch it.
 */
#include "common/platform/herunterladen.h"

#include "common/platform/austauschbar.h"

#include <windows.h>
#include <wininet.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// What the loading thread and the waiting caller share; the thread may outlive the wait.
struct Ladezustand {
    std::mutex sperre;
    HINTERNET sitzung = nullptr;
    std::string daten;
    bool fertig = false;
    bool erfolg = false;
    // Manual reset: once set, the event stays signalled.
    HANDLE ereignis = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Runs when the last of the two owners lets go, so the event outlives a caller that timed out.
    ~Ladezustand()
    {
        if (sitzung)
            InternetCloseHandle(sitzung);
        CloseHandle(ereignis);
    }
};

void LadenImFaden(std::shared_ptr<Ladezustand> zustand, std::wstring adresse)
{
    HINTERNET sitzung = nullptr;
    {
        // After an early time-out the session may already be null; InternetOpenUrlW then fails and
        // the result stays unsuccessful.
        std::lock_guard sperre(zustand->sperre);
        sitzung = zustand->sitzung;
    }
    std::string daten;
    bool erfolg = false;
    if (HINTERNET url = InternetOpenUrlW(sitzung, adresse.c_str(), nullptr, 0,
                                         INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI,
                                         0)) {
        DWORD status = 0;
        DWORD laenge = sizeof(status);
        HttpQueryInfoW(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &laenge, nullptr);
        char puffer[16384];
        DWORD gelesen = 0;
        erfolg = true;
        while (true) {
            if (!InternetReadFile(url, puffer, sizeof(puffer), &gelesen)) {
                erfolg = false;
                break;
            }
            // A successful read of zero bytes marks the end of the answer.
            if (gelesen == 0)
                break;
            // An answer beyond the limit is no page of ours: the download failed.
            if (daten.size() + gelesen > kLadegrenzeBytes) {
                erfolg = false;
                break;
            }
            daten.append(puffer, gelesen);
        }
        // A status still 0 means the query gave none, as for addresses that are not HTTP;
        // otherwise 200 to 299 count as success.
        erfolg = erfolg && (status == 0 || (status >= 200 && status < 300));
        InternetCloseHandle(url);
    }
    std::lock_guard sperre(zustand->sperre);
    zustand->daten = std::move(daten);
    zustand->erfolg = erfolg;
    zustand->fertig = true;
    SetEvent(zustand->ereignis);
}

bool DateiErsetzen(const std::wstring& ziel, const std::string& daten)
{
    // The new file lies beside the target, so the final move is a rename within the volume and the
    // old file stays until the data is complete.
    const std::wstring neu = ziel + L".~neu";
    const HANDLE datei = CreateFileW(neu.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return false;
    DWORD geschrieben = 0;
    const bool ok = WriteFile(datei, daten.data(), static_cast<DWORD>(daten.size()), &geschrieben, nullptr)
                    && geschrieben == daten.size();
    CloseHandle(datei);
    if (!ok || !MoveFileExW(neu.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(neu.c_str());
        return false;
    }
    return true;
}

class Plattformlader final : public Herunterlader {
public:
    bool Verbunden() override
    {
        DWORD art = 0;
        return InternetGetConnectedState(&art, 0) != FALSE;
    }

    Ladeergebnis Laden(const std::wstring& adresse, const std::wstring& ziel, unsigned fristMs) override
    {
        auto zustand = std::make_shared<Ladezustand>();
        zustand->sitzung = InternetOpenW(L"Mozilla/4.0", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (!zustand->sitzung)
            return Ladeergebnis::Fehler;
        // The platform's own time-outs do not hold against a server that never answers:
        // the wait here is the limit, and closing the session ends the thread's call.
        std::thread(LadenImFaden, zustand, adresse).detach();
        const ULONGLONG ende = GetTickCount64() + fristMs;
        for (;;) {
            const ULONGLONG jetzt = GetTickCount64();
            if (jetzt >= ende)
                break;
            const DWORD warten = static_cast<DWORD>(ende - jetzt);
            // The event gives WAIT_OBJECT_0. A waiting message gives the next value, so the queue
            // is emptied and the wait resumes with the remaining time.
            if (MsgWaitForMultipleObjects(1, &zustand->ereignis, FALSE, warten, QS_ALLINPUT) == WAIT_OBJECT_0)
                break;
            MSG nachricht;
            while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&nachricht);
                DispatchMessageW(&nachricht);
            }
        }
        // The outcome depends on fertig and not on how the loop ended, so an answer that arrives
        // right at the deadline still counts.
        std::lock_guard sperre(zustand->sperre);
        if (!zustand->fertig) {
            InternetCloseHandle(zustand->sitzung);
            // Cleared so that the destructor does not close it a second time.
            zustand->sitzung = nullptr;
            return Ladeergebnis::Zeitueberschreitung;
        }
        if (!zustand->erfolg)
            return Ladeergebnis::Fehler;
        return DateiErsetzen(ziel, zustand->daten) ? Ladeergebnis::Geladen : Ladeergebnis::Fehler;
    }
};

Herunterlader& EchterLader()
{
    static Plattformlader echt;
    return echt;
}

Austauschbar<Herunterlader> lader{EchterLader};

}  // namespace

Herunterlader& Lader() { return lader(); }

void LaderSetzen(Herunterlader* anderer) { lader.Setzen(anderer); }
