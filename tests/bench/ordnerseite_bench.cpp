// Times the Save command of the main window on a folder of 100,000 files (the preview
// MenuSpeichern answered with Yes, the writer OrdnerseiteSpeichern and its re-read of the
// folder) against a bare write of the same bytes to a new file of the same folder, in
// rounds, and prints the ratios' minimum, median and maximum. The writer ends by going to the
// new page, which reads the folder again; that re-read is timed inside the command and
// reported apart: the ratio of preview and writer leaves it out.
#include "tests/bench/messung.h"
#include "quendrix/form1/form1.h"

#include <algorithm>
#include <vector>

namespace {

using namespace messung;

constexpr int kRunden = 7;

// The main window that times its folder reads.
class MessendesForm1 final : public quendrix::Form1 {
public:
    void Aktualisieren(const std::wstring& Adresse) override
    {
        const auto anfang = Uhr::now();
        Form1::Aktualisieren(Adresse);
        Einlesen += Millisekunden(anfang, Uhr::now());
    }
    double Einlesen = 0;
};

}  // namespace

int wmain()
{
    Vorbereiten(L"QuendrixMessung");
    const std::wstring ordner = Messordner(L"QuendrixSeite100000", [](int i) {
        return L"Bild Nummer " + std::to_wstring(i) + L" vom Urlaub.JPG";
    });
    const std::wstring seite = ordner + L"anfang-quendrix.html";
    const std::wstring blosse = ordner + L"bloss-geschrieben.html";
    JaDialoge dialoge;
    DialogeSetzen(&dialoge);
    auto form1 = GestartetesFenster<MessendesForm1>();

    std::vector<double> ohne, mit;
    bool gelungen = true;
    for (int runde = 1; runde <= kRunden; ++runde) {
        // Each round saves a page the folder lacks, from the folder as the user typed it.
        DeleteFileW(seite.c_str());
        DeleteFileW(blosse.c_str());
        form1->Aktualisieren(ordner);
        // The window draws what the read changed, as it has by the time a user saves.
        kit::DoEvents();
        const int eintraege = form1->File1().ListCount();
        const int fragen = dialoge.Fragen;

        form1->Einlesen = 0;
        const auto speichern0 = Uhr::now();
        form1->MenuSpeichern(L"");
        const auto speichern1 = Uhr::now();

        const std::string bytes = Lesen(seite);
        const auto schreiben0 = Uhr::now();
        const bool geschrieben = BlossSchreiben(blosse, bytes);
        const auto schreiben1 = Uhr::now();
        gelungen = gelungen && geschrieben && eintraege >= kDateien && !bytes.empty() && dialoge.Fragen == fragen + 1;

        const double speichern = Millisekunden(speichern0, speichern1);
        const double lesen = form1->Einlesen;
        const double bloss = Millisekunden(schreiben0, schreiben1);
        ohne.push_back((speichern - lesen) / bloss);
        mit.push_back(speichern / bloss);
        std::printf("round %d, page of %d entries (%zu bytes): Save %.0f ms = preview and writer %.0f ms + going to "
                    "the new page (the folder read again) %.0f ms; bare write %.0f ms; ratio %.2f, %.2f with the "
                    "re-read\n",
                    runde, eintraege, bytes.size(), speichern, speichern - lesen, lesen, bloss, ohne.back(), mit.back());
    }
    DeleteFileW(blosse.c_str());
    DeleteFileW(seite.c_str());
    SpanneDrucken("ratio of preview and writer to the bare write", ohne);
    SpanneDrucken("ratio of the whole Save with the re-read to the bare write", mit);
    Beenden(gelungen);
}
