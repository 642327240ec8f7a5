// Times saving a settings store of 20,000 values across the file's sections to the settings
// text file, and reading that file back into the store, each against a bare baseline in the
// same run: a bare enumeration of the same registry keys and one write of the same bytes,
// and one read of the bytes and a bare write of every value. Prints the median ratios.
#include "tests/bench/messung.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "quendrix/einstellungsdatei/einstellungsdatei.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int kWerte = 20000;
constexpr int kRunden = 5;
const std::wstring kProdukt = L"QuendrixMessungEinstellungen";

using namespace messung;

std::wstring Abschnittsschluessel(const std::wstring& abschnitt)
{
    return L"Software\\VB and VBA Program Settings\\" + kProdukt + L"\\" + abschnitt;
}

void StoreFuellen()
{
    DeleteAllSettings();
    const auto& abschnitte = quendrix::Einstellungsabschnitte();
    for (int i = 0; i < kWerte; ++i)
        SaveSetting(abschnitte[i % abschnitte.size()], L"Recent" + std::to_wstring(i),
                    L"C:\\Ordner\\Unterordner " + std::to_wstring(i) + L"\\Datei " + std::to_wstring(i) + L".txt");
}

// Every value of every section, read with the registry's own calls.
size_t NackteAufzaehlung(std::wstring& zeilen)
{
    size_t anzahl = 0;
    for (const auto& abschnitt : quendrix::Einstellungsabschnitte()) {
        HKEY schluessel;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Abschnittsschluessel(abschnitt).c_str(), 0, KEY_READ, &schluessel))
            continue;
        wchar_t name[256];
        BYTE daten[2048];
        for (DWORD i = 0;; ++i) {
            DWORD nameLaenge = 256, datenLaenge = sizeof daten, typ = 0;
            if (RegEnumValueW(schluessel, i, name, &nameLaenge, nullptr, &typ, daten, &datenLaenge))
                break;
            zeilen.append(abschnitt).append(1, L'\t').append(name, nameLaenge).append(1, L'\t');
            zeilen.append(reinterpret_cast<const wchar_t*>(daten), datenLaenge / sizeof(wchar_t) - 1).append(L"\t\r\n");
            ++anzahl;
        }
        RegCloseKey(schluessel);
    }
    return anzahl;
}

std::string Ansi(const std::wstring& text)
{
    std::string bytes(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                          nullptr, nullptr),
                      '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

bool Schreiben(const std::wstring& pfad, const std::string& bytes)
{
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD geschrieben = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr);
    CloseHandle(h);
    return ok && geschrieben == bytes.size();
}

// The values the file holds, written with the registry's own calls, one open key per section.
size_t NacktesSchreiben(const std::vector<std::vector<std::pair<std::wstring, std::wstring>>>& werte)
{
    size_t anzahl = 0;
    const auto& abschnitte = quendrix::Einstellungsabschnitte();
    for (size_t a = 0; a < abschnitte.size(); ++a) {
        HKEY schluessel;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, Abschnittsschluessel(abschnitte[a]).c_str(), 0, nullptr, 0,
                            KEY_WRITE, nullptr, &schluessel, nullptr))
            continue;
        for (const auto& [name, wert] : werte[a]) {
            RegSetValueExW(schluessel, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wert.c_str()),
                           static_cast<DWORD>((wert.size() + 1) * sizeof(wchar_t)));
            ++anzahl;
        }
        RegCloseKey(schluessel);
    }
    return anzahl;
}

const quendrix::Einstellungsrueckmeldung kStill{[] { return false; }, [] { return true; }, [] {}};

}  // namespace

int wmain()
{
    ProgrammProduktnameSetzen(kProdukt);
    const std::wstring ordner = ProgrammTempOrdner(L"QuendrixMessungEinstellungen");
    const std::wstring datei = ordner + L"Einstellungen.txt";
    const std::wstring nackteDatei = ordner + L"Nackt.txt";
    SYSTEMTIME zeit;
    GetLocalTime(&zeit);

    std::vector<double> speichern, lesen;
    bool gleich = true;
    for (int runde = 0; runde < kRunden; ++runde) {
        StoreFuellen();

        // Saving: the store to the file, against enumerating the keys and writing the bytes once.
        const auto n0 = Uhr::now();
        std::wstring nackt = quendrix::EinstellungsKopfzeile(kProdukt, zeit) + L"\r\n";
        const size_t nacktAnzahl = NackteAufzaehlung(nackt);
        nackt += L"\r\n";  // the file's last line end, as the writer puts it
        const bool nacktGeschrieben = Schreiben(nackteDatei, Ansi(nackt));
        const auto n1 = Uhr::now();
        const auto zeilen = quendrix::EinstellungenSammeln(GetAllSettings, kStill);
        const bool geschrieben =
            zeilen && quendrix::EinstellungsdateiSchreiben(
                          datei, quendrix::EinstellungsKopfzeile(kProdukt, zeit) + L"\r\n" + zeilen->Text) == 0;
        const auto n2 = Uhr::now();
        gleich = gleich && nacktGeschrieben && geschrieben && nacktAnzahl == kWerte && zeilen->Anzahl == kWerte &&
                 Lesen(datei) == Lesen(nackteDatei);
        speichern.push_back(Millisekunden(n1, n2) / Millisekunden(n0, n1));

        // Reading back: the file into an empty store, against reading the bytes once and
        // writing every value with the registry's own calls.
        std::vector<std::vector<std::pair<std::wstring, std::wstring>>> werte;
        for (const auto& abschnitt : quendrix::Einstellungsabschnitte())
            werte.push_back(GetAllSettings(abschnitt));
        DeleteAllSettings();
        const auto l0 = Uhr::now();
        const bool nacktGelesen = Lesen(datei).size() > 0;
        const size_t nacktGesetzt = NacktesSchreiben(werte);
        const auto l1 = Uhr::now();
        DeleteAllSettings();
        const auto l2 = Uhr::now();
        Einstellungsschreiber schreiber;
        const long gelesen = quendrix::EinstellungsdateiLesen(
            datei,
            [&schreiber](const std::wstring& a, const std::wstring& s, const std::wstring& w) {
                schreiber.Speichern(a, s, w);
            },
            kStill);
        const auto l3 = Uhr::now();
        size_t zurueck = 0;
        for (const auto& abschnitt : quendrix::Einstellungsabschnitte())
            zurueck += GetAllSettings(abschnitt).size();
        gleich = gleich && nacktGelesen && nacktGesetzt == kWerte && gelesen >= kWerte && zurueck == kWerte;
        lesen.push_back(Millisekunden(l2, l3) / Millisekunden(l0, l1));
        std::printf("round %d: save %.0f ms (bare %.0f ms), read %.0f ms (bare %.0f ms)\n", runde + 1,
                    Millisekunden(n1, n2), Millisekunden(n0, n1), Millisekunden(l2, l3), Millisekunden(l0, l1));
    }
    std::printf("%d values: save ratio %.2f, read ratio %.2f (medians of %d rounds)%s\n", kWerte, Median(speichern),
                Median(lesen), kRunden, gleich ? "" : "; RESULTS DIFFER FROM THE BARE RUN");
    DeleteAllSettings();
    DeleteFileW(datei.c_str());
    DeleteFileW(nackteDatei.c_str());
    RemoveDirectoryW(ordner.c_str());
    return gleich ? 0 : 1;
}
