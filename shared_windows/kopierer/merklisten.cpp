/*
 * Keeps recently used folders in numbered settings values and builds menu captions and drop-list
 * rows from them. The compaction rewrites a section, while the menu and drop-list readers leave
 * the store unchanged. Repeats are recognised through one string of lower-cased entries separated
 * by "@", which starts as a single "@" and grows by entry plus "@". The drop list merges eight
 * sections in a fixed order and then appends the fixed command rows that the pane's click handler
 * recognises by their text.
 */
#include "shared_windows/kopierer/merklisten.h"

#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

namespace {

std::wstring Schluessel(int i) { return L"Recent" + FormatZahl(i, L"00"); }

// The "@"-wrapped, lower-cased set of the copier's lists.
bool InMenge(const std::wstring& menge, const std::wstring& wert)
{
    // The marks on both sides force whole entries to match: "@c:\ab@" does not contain "@c:\a@". A
    // value containing "@" itself would blur that border.
    return menge.find(L"@" + Klein(wert) + L"@") != std::wstring::npos;
}

std::wstring Ordnername(const std::wstring& pfad) { return TextTeil(pfad, L"\\", -1).value_or(L""); }

}  // namespace

int RecentAnzahlmax()
{
    const long wert = GetSettingZahl(L"Optionen", L"RecentAnzahlmax", 20);
    return wert < 1 ? 20 : static_cast<int>(wert);
}

void MerklisteVerdichten(const std::wstring& sektion)
{
    if (sektion.empty())
        return;
    const int max = RecentAnzahlmax();
    std::wstring gesehen = L"@";
    std::vector<std::wstring> behalten;
    // Slot 0 is read first, which puts the newest value in front. With a limit of 3 and D, A, d, C
    // in slots 0 to 3, the kept list is D, A, C, written back as 01 to 03.
    for (int i = 0; i <= max && static_cast<int>(behalten.size()) <= max; ++i) {
        const std::wstring wert = GetSetting(sektion, Schluessel(i));
        if (wert.empty())
            continue;
        // Deleting comes before the repeat check, so repeats leave the store too and no old slot
        // remains behind a list that became shorter.
        DeleteSetting(sektion, Schluessel(i));
        if (InMenge(gesehen, wert))
            continue;
        gesehen += Klein(wert) + L"@";
        // With no gaps or repeats, slots 0 to max hold one value too many; the last one has just
        // been deleted and is dropped here.
        if (static_cast<int>(behalten.size()) == max)
            break;
        behalten.push_back(wert);
    }
    // Until this loop runs, the kept values exist only in memory, so no early return may be placed
    // between the deletions and here. Numbering restarts at 1, which leaves "Recent00" free for
    // the next value.
    for (std::size_t i = 0; i < behalten.size(); ++i)
        SaveSetting(sektion, Schluessel(static_cast<int>(i) + 1), behalten[i]);
}

std::vector<std::wstring> RecentOrdner(const std::wstring& sektion)
{
    std::vector<std::wstring> werte;
    std::wstring gesehen = L"@";
    for (const auto& [schluessel, wert] : GetAllSettings(sektion)) {
        if (GleichOhneGross(schluessel, L"Recent00") || wert.empty() || InMenge(gesehen, wert))
            continue;
        gesehen += Klein(wert) + L"@";
        werte.push_back(wert);
    }
    return werte;
}

std::wstring RecentMenuetext(int i, const std::wstring& pfad)
{
    if (pfad.empty())
        return std::to_wstring(i) + L". -";
    return std::to_wstring(i) + L". " + Ordnername(pfad) + L"\t" + TextMitteKuerzen(pfad, 30);
}

Ordnerpaar PaarLesen(int n)
{
    // Each slot takes two consecutive keys, odd for the left folder and even for the right: slot 1
    // uses 01 and 02, slot 3 uses 05 and 06. Slots therefore count from 1, and PaarSchreiben must
    // use the same formula.
    return {GetSetting(L"Recent_OrdnerMerkerAB", Schluessel(2 * n - 1)),
            GetSetting(L"Recent_OrdnerMerkerAB", Schluessel(2 * n))};
}

void PaarSchreiben(int n, const Ordnerpaar& paar)
{
    SaveSetting(L"Recent_OrdnerMerkerAB", Schluessel(2 * n - 1), paar.Links);
    SaveSetting(L"Recent_OrdnerMerkerAB", Schluessel(2 * n), paar.Rechts);
}

namespace {

std::wstring PaarTeil(const Ordnerpaar& p)
{
    return Ordnername(p.Links) + L" + " + Ordnername(p.Rechts) + L"\t" + TextMitteKuerzen(p.Links, 30) + L" + " +
           TextMitteKuerzen(p.Rechts, 30);
}

}  // namespace

std::wstring PaarMenuetext(int n, const Ordnerpaar& paar) { return L"M" + std::to_wstring(n) + L"   " + PaarTeil(paar); }

std::wstring PaarMerkentext(int n, const Ordnerpaar& paar)
{
    return std::to_wstring(n) + L". Merken in M" + std::to_wstring(n) + L"... " + PaarTeil(paar);
}

std::wstring PlatzVorschau(int n, const std::wstring& pfad)
{
    return L"M" + std::to_wstring(n) + L": " + (pfad.empty() ? std::wstring(L"noch Leer") : Ordnername(pfad)) + L"?";
}

std::vector<Adresszeile> AdresszeilenBauen(int seite, const Adressquellen& quellen)
{
    // The position in this array decides numbering, colour, picture and repeat handling through nr
    // below, so inserting or reordering a section means adapting those tests.
    static const wchar_t* const kSektionen[] = {L"Recent_OrdnerAB1", L"Recent_OrdnerAB1b", L"Recent_OrdnerMerkerAB",
                                                L"Recent_Ordner",    L"Recent_Dateien",    L"Recent_Liste",
                                                L"Recent_ListeAlbum", L"Recent_OrdnerMerkenAlbum"};
    std::vector<Adresszeile> zeilen;
    std::wstring menge = L"@";
    int a = 0, b = 0;
    // The text of a path's row; an existing folder without "\" gets it.
    const auto zeile = [](std::wstring pfad, const wchar_t* bild) {
        Adresszeile z;
        z.Text = TextTeil(pfad, L"\\", -1).value_or(L"");
        z.Pfad = pfad;
        z.Bild = bild;
        return z;
    };
    for (int nr = 1; nr <= 8; ++nr) {
        const std::wstring sektion = kSektionen[nr - 1];
        for (const auto& [schluessel, wert] : GetAllSettings(sektion)) {
            if (GleichOhneGross(schluessel, L"Recent00") || wert.empty())
                continue;
            // Pending input ends the whole build, not just this section: the caller gets the rows
            // so far, without the fixed rows from the end. The function object is tested first
            // because calling an empty one throws.
            if (quellen.EingabeWartet && quellen.EingabeWartet())
                return zeilen;
            const std::wstring key = Klein(OrdnerVonPfad(wert));
            // The set spans all sections, so a folder appears under the first section that has it.
            // Section 3 is exempt and shows its entries even when they were listed before.
            if (InMenge(menge, key) && nr != 3)
                continue;
            menge += key + L"@";
            const bool gemerkt = nr == 3 || nr == 4 || nr == 5 || nr == 8;
            Adresszeile z = zeile(wert, gemerkt ? L"GEMERKT" : L"ORDNER");
            if (nr <= 3) {
                const bool zweite = sektion.find(L"1b") != std::wstring::npos;
                // For pane 1 the "1b" section is black and the other two are blue; for pane 2 "1b"
                // is blue and the other two are black. Sections 4 to 8 keep the list's own colour.
                z.Farbe = (seite == 1 && zweite) || (seite == 2 && !zweite) ? 0 : RGB(0, 0, 255);
                // The counters rise only for rows that passed the repeat check, so the visible
                // numbers have no gaps.
                if (nr == 1)
                    z.Text = std::to_wstring(++a) + L"a. " + z.Text;
                else if (nr == 2)
                    z.Text = std::to_wstring(++b) + L"b. " + z.Text;
                else
                    z.Text = L"M. " + z.Text;
            }
            // This check comes last because it overrides the picture and colour chosen above; a
            // folder that is not there stays in the list, greyed.
            if (!OrdnerVorhanden(OrdnerTeil(z.Pfad))) {
                z.Bild = L"FRAGEROT";
                z.Farbe = kit::vbGrayText;
            }
            zeilen.push_back(std::move(z));
        }
    }
    zeilen.push_back(zeile(OrdnerVonPfad(quellen.Buch), L"ORDNEROFFEN"));
    static const wchar_t* const kSpezialbilder[] = {L"ORDNERKLEIN", L"ORDNERGRUEN", L"ORDNERGRUEN", L"ORDNERGRUEN"};
    // Folders and pictures are paired by index, and the limit of 4 matches the length of the
    // picture array.
    for (std::size_t i = 0; i < quellen.Spezialordner.size() && i < 4; ++i)
        zeilen.push_back(zeile(OrdnerVonPfad(quellen.Spezialordner[i]), kSpezialbilder[i]));
    // These rows carry a section name instead of a path in Pfad; Adressliste_MouseUp passes it on
    // after recognising the caption, so caption and handler must change together.
    for (const wchar_t* sektion : kSektionen)
        zeilen.push_back(Adresszeile{L"Öffnen-Liste...", sektion, L"MINUS"});
    zeilen.push_back(Adresszeile{L"Anderen Ordner...", L"", L"PUNKTE"});
    Adresszeile abbrechen{L"[Abbrechen]", L"", L""};
    abbrechen.Fett = true;
    zeilen.push_back(abbrechen);
    return zeilen;
}

}  // namespace qx
