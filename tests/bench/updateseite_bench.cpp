// Times the rewrite of an update page of 10,000 records (about 1.2 MB) against a bare pass
// that copies the page and replaces its "@@@" once, in the same run. Prints the time for the
// 10,000 records and the median ratio.
#include "tests/bench/messung.h"
#include "common/util/texte.h"
#include "quendrix/versionen/updateseite.h"
#include "tests/quendrix/updateumgebung.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kEintraege = 10000;
constexpr int kRunden = 5;

using namespace messung;

std::wstring Seite()
{
    // The page takes 10,000 records at most: the last one names the running program.
    std::wstring seite = L"<html><h1>Quendrix</h1>\r\n";
    for (int i = 0; i + 1 < kEintraege; ++i) {
        const std::wstring name = L"Programm" + std::to_wstring(i);
        seite += L"==" + name + L"=" + name + L".exe=1.00." + std::to_wstring(i % 900 + 100) + L"<br><p>Installiert: =@"
                 + name + L"</p><p>Beschreibung des Programms " + name + L", eine Zeile Text.</p>\r\n";
    }
    return seite + L"==Quendrix=Quendrix.exe=1.00.0580<br><p>=@Quendrix</p><p>@@@</p></html>\r\n";
}

}  // namespace

int wmain()
{
    const std::wstring seite = Seite();
    quendrix::Updateumgebung u = QuendrixUpdateumgebung();
    // Every other program is installed.
    u.InstallierteDatei = [](const std::wstring& name, const std::wstring& exe) {
        return name.size() % 2 == 0 ? L"C:\\Program Files\\" + name + L"\\" + exe : std::wstring();
    };

    std::vector<double> zeiten, verhaeltnisse;
    bool gleich = true;
    for (int runde = 0; runde < kRunden; ++runde) {
        const auto n0 = Uhr::now();
        const std::wstring nackt = qx::ErsetzenAlle(seite, L"@@@", L"-");
        const auto n1 = Uhr::now();
        const auto ergebnis = quendrix::UpdateseiteUmschreiben(seite, u);
        const auto n2 = Uhr::now();
        gleich = gleich && ergebnis && ergebnis->Seite.find(L"=@") == std::wstring::npos && nackt.size() > 0;
        zeiten.push_back(Millisekunden(n1, n2));
        verhaeltnisse.push_back(Millisekunden(n1, n2) / Millisekunden(n0, n1));
    }
    std::printf("update page: %d records, %.1f MB\n", kEintraege, seite.size() / 1e6);
    SpanneDrucken("rewrite time in ms", zeiten);
    std::printf("rewrite against a bare copy-and-replace pass: median ratio %.1f\n", Median(verhaeltnisse));
    std::printf("every placeholder filled: %s\n", gleich ? "yes" : "NO");
    return gleich ? 0 : 1;
}
