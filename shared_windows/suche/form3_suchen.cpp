// The search in the index list and the hint folders, and the hit rows.

#include "shared_windows/suche/form3_ordnersuche.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "shared_windows/suche/indexsuche.h"
#include "shared_windows/suche/suchtexte.h"

#include <shlobj.h>

#include <cmath>

namespace {

// The folders whose files are searched by name after the list, in order; an empty text is
// the working folder.
std::vector<std::wstring> Hinweisordner(bool zelqor)
{
    std::vector<std::wstring> ordner;
    // Folders that cannot be found are dropped instead of being added as empty texts, because an
    // empty text in this list has a meaning of its own.
    const auto spezial = [&](int csidl) {
        const std::optional<std::wstring> pfad = SpezialordnerPfad(csidl, false, false);
        if (pfad && !pfad->empty())
            ordner.push_back(*pfad);
    };
    spezial(CSIDL_PERSONAL);
    spezial(CSIDL_RECENT);
    // Added directly and not through the filter above, so that the empty text for the working
    // folder gets into the list.
    ordner.push_back(zelqor ? std::wstring() : GeleseneTitelOrdner());
    spezial(CSIDL_FAVORITES);
    // The same number yields the folder of the entry "Temp-Ordner" in mnuOrdnerX_Click.
    const std::wstring temp = SpezialordnerNr(3);
    if (!temp.empty())
        ordner.push_back(temp);
    return ordner;
}

}  // namespace

// Writes straight into the shown rows and leaves treffer_ alone. It is meant for rows that are no
// hits, such as those shown when nothing was found.
void Form3_Ordnersuche::ZeileAnhaengen(kit::Zeile zeile) { ergebnisse_.Hinzufuegen(std::move(zeile)); }

void Form3_Ordnersuche::TrefferZeigen()
{
    // During a run treffer_ only grows, so an equal count means the display is up to date. This
    // also protects the rows for an empty result: Abschliessen calls again after they were added,
    // finds 0 equal to 0 and leaves them standing.
    if (gezeigt_ == treffer_.size())
        return;
    // One pass over all hits rather than moving every older row down for each new one.
    kit::ListenModell::Massenaenderung aenderung(ergebnisse_);
    ergebnisse_.Leeren();
    ergebnisse_.Reservieren(treffer_.size());
    // Runs backwards so that the newest hit stands on top: hits 1, 2, 3 appear as 3, 2, 1.
    for (auto zeile = treffer_.rbegin(); zeile != treffer_.rend(); ++zeile)
        ergebnisse_.Hinzufuegen(*zeile);
    gezeigt_ = treffer_.size();
}

// Searches in two stages, first the index list and then the files of the hint folders. Both
// collect into treffer_ and number their rows through Trefferzahl, while TrefferZeigen brings them
// into view.
void Form3_Ordnersuche::SucheTextinSuchmaschinenDatei(const std::wstring& FOrdnerDatei, std::wstring FSuchtextA,
                                                      const std::wstring& FSuchtextB, int /*FListviewNr*/,
                                                      long /*FSuchmax*/, const std::wstring& FZeilenAnfang,
                                                      const std::wstring& FZeilenEnde,
                                                      const std::wstring& /*TrennzeicheninZeile*/)
{
    ListView2.Visible(true);
    ListView2.MultiSelect(false);
    const std::wstring muster = qx::SuchmusterAufbereiten(FSuchtextA, FSuchtextB);
    Text1b.Text(L"Suche in " + FOrdnerDatei);
    if (!DateiVorhanden(FOrdnerDatei)) {
        Dialog().MsgBox(FOrdnerDatei + L"\r\nDatei im Verzeichnis (noch) nicht vorhanden. Abbruch.", vbInformation,
                        Programm().Produktname);
        return;
    }
    // The question comes only for a pattern that counts as too short, and its default button is
    // Cancel.
    if (qx::SuchmusterZuKurz(muster, Zelqorbau) &&
        Dialog().MsgBox(L"Mindestens 3 Zeichen eingeben.\r\n\r\n(Beispiel: c:\\*Filter*.* oder *.txt)\r\n\r\nGroße Liste = "
                        L"langsam. Weiter?",
                        vbOKCancel | vbInformation | vbDefaultButton2, Programm().Produktname) != vbOK)
        return;
    Label4.Caption(L"Suche in Indexliste... Abbrechen mit [Esc]");
    FortschrittSuche(10, true);
    const std::wstring caption = Caption();
    if (FZeilenAnfang.empty() || FZeilenEnde.empty())
        return;

    std::int64_t ordnerTreffer = 0;
    std::int64_t dateiTreffer = 0;
    qx::Suchauftrag auftrag;
    auftrag.Pfad = FOrdnerDatei;
    auftrag.Muster = muster;
    auftrag.Suchmodus = Suchmodus;
    auftrag.Exakt = Exaktmodus;
    // The callbacks hold local counters by reference, so the job description must not outlive this
    // call.
    auftrag.Treffer = [&](const std::wstring& pfad, qx::Trefferart art) {
        const bool ordner = art == qx::Trefferart::Ordner;
        ++(ordner ? ordnerTreffer : dateiTreffer);
        treffer_.push_back(qx::Trefferzeile(++Trefferzahl, pfad, ordner));
    };
    auftrag.Weiter = [&](long long block, long long bloecke) {
        // Every tenth block reports real progress, the others a fixed 10: block 20 of 80 gives 25.
        // Takt comes before Weiter because it may set AbbruchSuche, which Weiter then sees in the
        // same step.
        Takt(block % 10 == 0 && bloecke > 0 ? std::round(100.0 * block / bloecke) : 10);
        return Weiter();
    };
    const qx::Suchergebnis ergebnis = qx::IndexlisteDurchsuchen(auftrag);

    // The hint folders yield files only, so they are left out when just folders are wanted (mode
    // 1), and also after a stop.
    if (!ergebnis.Abgebrochen && !AbbruchSuche && Suchmodus != 1) {
        int hinweise = 0;
        qx::HinweisordnerDurchsuchen(
            Hinweisordner(Zelqorbau), muster,
            [&] {
                Takt(10);
                return Weiter();
            },
            [&](const std::wstring& pfad) {
                // Refreshing at every tenth hit is enough, as the pause test above calls Takt too.
                if (++hinweise % 10 == 0)
                    Takt(10);
                ++dateiTreffer;
                treffer_.push_back(qx::Trefferzeile(++Trefferzahl, pfad, false));
            });
    }

    Ergebnistext = qx::Ergebnistext(Suchmodus, ordnerTreffer, dateiTreffer);
    TrefferZeigen();
    ListView2.Visible(true);
    // TrefferZeigen has run by now, so an empty table means no hits at all. The columns then
    // change to layout 1 for the explaining rows.
    if (ergebnisse_.Anzahl() == 0) {
        ErgebnisSpalten(1);
        for (kit::Zeile& zeile : qx::Fehlzeilen(mnuDurchsuchteOrdner.Caption(), Text2.Text(), FOrdnerDatei,
                                                qx::Dateizeit(FOrdnerDatei), Jetzt()))
            ZeileAnhaengen(std::move(zeile));
    }
    Caption(caption);
}
