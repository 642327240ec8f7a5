// Times the Save command of the main window on a folder of 100,000 files as the user waits
// for it: the preview MenuSpeichern shows (until its question, answered with Yes), the writer
// OrdnerseiteSpeichern, and its going to the new page, which reads the folder again. Each
// stage and the whole are printed against one bare walk of the folder plus one bare write of
// the same bytes to a new file of the folder, taken in the same round, with their minimum,
// median and maximum over the rounds (aim: the whole at most 2.5 times the walk and write).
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

    std::vector<double> vorschau, schreiber, neuLesen, ganz, lauf, schreiben, verhaeltnis;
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

        const auto lauf0 = Uhr::now();
        const long gefunden = Dateizahl(ordner);
        const auto lauf1 = Uhr::now();
        const std::string bytes = Lesen(seite);
        const auto schreiben0 = Uhr::now();
        const bool geschrieben = BlossSchreiben(blosse, bytes);
        const auto schreiben1 = Uhr::now();
        gelungen = gelungen && geschrieben && eintraege >= kDateien && gefunden > kDateien && !bytes.empty()
                   && dialoge.Fragen == fragen + 1;

        vorschau.push_back(Millisekunden(speichern0, dialoge.LetzteFrage));
        neuLesen.push_back(form1->Einlesen);
        ganz.push_back(Millisekunden(speichern0, speichern1));
        schreiber.push_back(ganz.back() - vorschau.back() - neuLesen.back());
        lauf.push_back(Millisekunden(lauf0, lauf1));
        schreiben.push_back(Millisekunden(schreiben0, schreiben1));
        verhaeltnis.push_back(ganz.back() / (lauf.back() + schreiben.back()));
        std::printf("round %d, page of %d entries (%zu bytes): Save %.0f ms = preview %.0f + writer %.0f + going to "
                    "the new page (the folder read again) %.0f; bare walk %.0f ms + bare write %.0f ms; ratio %.2f\n",
                    runde, eintraege, bytes.size(), ganz.back(), vorschau.back(), schreiber.back(), neuLesen.back(),
                    lauf.back(), schreiben.back(), verhaeltnis.back());
    }
    DeleteFileW(blosse.c_str());
    DeleteFileW(seite.c_str());
    SpanneDrucken("preview (ms)", vorschau);
    SpanneDrucken("writer (ms)", schreiber);
    SpanneDrucken("re-read of the folder (ms)", neuLesen);
    SpanneDrucken("whole Save (ms)", ganz);
    SpanneDrucken("bare walk (ms)", lauf);
    SpanneDrucken("bare write (ms)", schreiben);
    SpanneDrucken("ratio of the whole Save to one bare walk and one bare write", verhaeltnis);
    std::printf("aim at most 2.5x: %s\n", Median(verhaeltnis) <= 2.5 ? "met" : "MISSED");
    Beenden(gelungen);
}
