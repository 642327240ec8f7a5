/*
 * Shows older and current remembered entries as rows in the list panel and, if asked, takes them
 * over. MerkdatenVorschau delivers the rows, a first loop writes them into ListView2_, and a
 * second one adds icons to the rows that carry a value. Only a complete preview gets icons and can
 * be passed to MerkdatenUebernehmen. Waiting input can stop the work both while the preview is
 * collected and while the icons are set.
 */
#include "quendrix/form1/form1.h"

#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "quendrix/listen/listenmenue.h"
#include "quendrix/listen/merkdatenupdate.h"

// The import of older lists: its preview in the list panel and the take-over.
namespace quendrix {

namespace {

// A COLORREF holds red in its lowest byte and blue in its third, so 0xFF is red and 0xFF0000 is
// blue.
constexpr COLORREF kRot = 0xFF, kBlau = 0xFF0000, kSchwarz = 0;
constexpr const wchar_t* kVorschautext =
    L"Update. Vorschau: ältere + neue Merk-Listen eingelesen. Übernehmen? [ OK ]";
constexpr const wchar_t* kUebernommentext =
    L"Update Fertig. Die Vorschau wurde übernommen. Programm beenden und neu starten.";

}  // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::wstring>& Form1::Merklistenziele()
{
    static const std::vector<std::wstring> ziele = {L"Recent_Ordner", L"Recent_Dateien", L"Recent_Liste",
                                                    L"Recent_Programme", L"Recent_Filter"};
    return ziele;
}

void Form1::MerkdatenUpdate(const std::vector<std::wstring>& Ziele, bool Übernehmen)
{
    const auto arbeit = Arbeit();
    const int n = mnuRecent.Count();
    ListenfeldVorbereiten(5, Eingabefeld_.BackColor());
    MousePointer(kit::vbHourglass);
    Schleifentakt eingabe(kEingabeAbstandMs);
    const auto abbrechen = [&] {
        // Faellig is asked first, so the input queue is queried only when the interval is due and
        // not for each row.
        if (!eingabe.Faellig() || !qx::EingabeWartet())
            return false;
        Fehler();
        return true;
    };
    const Merkdatenvorschau vorschau = MerkdatenVorschau(Ziele, n, abbrechen);
    for (const Merkzeile& z : vorschau.Zeilen) {
        kit::ListItem zeile = ListView2_.ListItems.Add(L"", z.Text);
        switch (z.Art) {
        case Merkzeile::Zeilenart::Ueberschrift:
            zeile.SmallIcon(L"ICONGELB");
            zeile.ForeColor(kBlau);
            zeile.Bold(true);
            break;
        case Merkzeile::Zeilenart::Anzahl:
            zeile.ForeColor(kRot);
            zeile.Bold(true);
            break;
        case Merkzeile::Zeilenart::Aelter:
        case Merkzeile::Zeilenart::Aktuell:
            zeile.ForeColor(z.Art == Merkzeile::Zeilenart::Aelter ? kRot : kSchwarz);
            zeile.SubItems(1, z.Wert);
            zeile.SubItems(2, z.Ziel);
            zeile.SubItems(3, z.Schluessel);
            // The value goes into column 4 as well as column 1; the icon loop reads it there and
            // passes over rows where column 4 is empty, such as headings and separators.
            zeile.SubItems(4, z.Wert);
            break;
        case Merkzeile::Zeilenart::Trenner: break;
        }
    }
    std::wstring status = kVorschautext;
    if (vorschau.Vollstaendig) {
        const std::wstring adresse = Eingabefeld_.Text();
        const std::wstring ordner = File1_.Path();
        for (int i = 1; i <= ListView2_.ListItems.Count(); ++i) {
            // Leaving here skips the take-over and the status lines below.
            if (abbrechen())
                return;
            kit::ListItem zeile = ListView2_.ListItems(i);
            const std::wstring wert = zeile.SubItems(4);
            if (!wert.empty())
                zeile.SmallIcon(EintragSymbol(wert, PfadArt(wert), adresse, ordner));
        }
        MousePointer(kit::vbDefault);
        if (Übernehmen) {
            MerkdatenUebernehmen(vorschau);
            status = kUebernommentext;
        }
    }
    // Inserted at position 1 only after the icon loop, as it moves all other rows down by one.
    kit::ListItem kopf = ListView2_.ListItems.Add(1, L"", status);
    kopf.Bold(true);
    kopf.SubItems(1, L"updatemerklisten");
    ListView2_.ListItems.Add(L"", std::wstring(83, L'-'));
    kit::ListItem fuss = ListView2_.ListItems.Add(L"", status);
    fuss.Bold(true);
    fuss.SubItems(1, L"updatemerklisten");
    ListView2_.SelectedItem(ListView2_.ListItems(1));
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
}

}  // namespace quendrix
