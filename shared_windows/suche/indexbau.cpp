/*
 * Builds the index list in two phases: first the drives are walked and one record per folder is
 * gathered in memory, then the records are sorted and written through a buffered file. The walk's
 * callbacks share the record vector, a queue of record indexes, the index of the folder being read
 * and the counters. Each callback relies on the walk visiting folders in the order in which they
 * were queued. A cancel during the walk therefore comes before any list file is created, and one
 * during writing removes the temporary file.
 */
#include "shared_windows/suche/indexbau.h"

#include "common/runtime/format.h"
#include "common/util/ansisuche.h"
#include "common/util/ordnerlauf.h"
#include "common/util/pfade.h"
#include "common/util/suchlistendatei.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace qx {

namespace {

// One folder: its path once, its file names each followed by CRLF, in listing order.
struct Ordnerdaten {
    std::string Pfad;
    std::string Namen;
    std::string Schluessel;  // the path in lower case, for the order
};

// Writes the list in large pieces; Schliessen tells whether every write and the close went well.
class Indexdatei {
public:
    // An existing file is emptied. A failed open throws nothing: ok_ stays false and Schliessen
    // reports it later, so the caller can append without testing first.
    explicit Indexdatei(const std::wstring& pfad)
        : datei_(CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        ok_ = datei_ != INVALID_HANDLE_VALUE;
    }
    // After an explicit Schliessen this call finds no handle and does nothing. A result is only
    // available from the explicit call.
    ~Indexdatei() { Schliessen(); }
    Indexdatei(const Indexdatei&) = delete;
    Indexdatei& operator=(const Indexdatei&) = delete;

    // Bytes gather until the buffer reaches 262144, then go out in one write. One long piece can
    // push the buffer past that size; it is still written whole.
    void Anhaengen(std::string_view bytes)
    {
        puffer_.append(bytes);
        if (puffer_.size() >= kPuffer)
            Leeren();
    }
    // The remaining buffer has to go out before the handle is closed. Only the first call can
    // return true; afterwards the handle is marked invalid and the answer is false.
    bool Schliessen()
    {
        if (datei_ == INVALID_HANDLE_VALUE)
            return false;
        Leeren();
        if (!CloseHandle(datei_))
            ok_ = false;
        datei_ = INVALID_HANDLE_VALUE;
        return ok_;
    }
    unsigned long long Geschrieben() const { return geschrieben_; }

private:
    static constexpr std::size_t kPuffer = 1 << 18;
    // A short write counts as a failure. Once ok_ is false later pieces are dropped, yet the
    // buffer is still cleared, so it does not grow for the rest of the build.
    void Leeren()
    {
        DWORD n = 0;
        if (!puffer_.empty() && ok_ &&
            (!WriteFile(datei_, puffer_.data(), static_cast<DWORD>(puffer_.size()), &n, nullptr) || n != puffer_.size()))
            ok_ = false;
        geschrieben_ += n;
        puffer_.clear();
    }

    HANDLE datei_;
    std::string puffer_;
    bool ok_ = false;
    unsigned long long geschrieben_ = 0;
};

// Whole seconds, cut off: 1999 ms give 1.
long long SekundenSeit(ULONGLONG start) { return static_cast<long long>((GetTickCount64() - start) / 1000); }

// A folder directly below the root (both ending in "\").
bool ErsteEbene(const std::wstring& pfad, const std::wstring& wurzel)
{
    // For the root "C:\", "C:\Daten\" passes, since the first "\" after the root is its last
    // character (index 8 of 9). "C:\Daten\Alt\" fails because that "\" comes before the end, and
    // the root itself fails the size test.
    return pfad.size() > wurzel.size() && pfad.compare(0, wurzel.size(), wurzel) == 0 &&
           pfad.find(L'\\', wurzel.size()) == pfad.size() - 1;
}

}  // namespace

// The reader in indexsuche.cpp recognises this line by a ":" without ":\", so the text must keep
// the one and never gain the other, or it would be taken for a file or a folder.
std::wstring IndexlistenSchluss(const SYSTEMTIME& ende, std::int64_t ordner, std::int64_t dateien, long long sekunden)
{
    return L"Suchmaschine: Liste automatisch erstellt am " + FormatDatum(ende, L"Ddd dd.mm.yyyy") + L"  " +
           FormatDatum(ende, L"hh:nn") + L" Uhr. Ordner " + std::to_wstring(ordner) + L", Dateien " +
           std::to_wstring(dateien) + L"  Dauer: " + std::to_wstring(sekunden) + L" Sekunden";
}

std::vector<std::wstring> Ausschlussmenge(const std::wstring& systemlaufwerk, const std::wstring& windowsOrdner,
                                          const std::wstring& programmOrdner)
{
    const std::wstring wurzel = Klein(MitSchraegstrich(systemlaufwerk));
    std::vector<std::wstring> menge;
    // The form has to match what the walk compares: lower case and no final "\". An empty folder
    // argument is left out.
    for (const std::wstring& pfad : {Klein(windowsOrdner), Klein(programmOrdner), wurzel + L"$recycle.bin",
                                     wurzel + L"recycled", wurzel + L"recycle"})
        if (!pfad.empty())
            menge.push_back(pfad.back() == L'\\' ? pfad.substr(0, pfad.size() - 1) : pfad);
    return menge;
}

Indexbauergebnis IndexlisteErstellen(const Indexbauauftrag& auftrag)
{
    Indexbauergebnis ergebnis;
    const ULONGLONG start = GetTickCount64();
    const std::wstring temp = auftrag.Pfad + L".tmp";
    // Clears a leftover of an earlier run, which would otherwise remain when this build is
    // cancelled during the walk.
    DeleteFileW(temp.c_str());

    std::unordered_set<std::wstring> ausschluss(auftrag.Ausschluss.begin(), auftrag.Ausschluss.end());
    // A cheap first test: an entry's path is lower-cased and looked up only when its length occurs
    // among the excluded paths. This relies on lower-casing leaving the length unchanged.
    std::unordered_set<std::size_t> ausschlussLaengen;
    for (const std::wstring& pfad : auftrag.Ausschluss)
        ausschlussLaengen.insert(pfad.size());

    std::vector<Ordnerdaten> ordner;
    std::deque<std::size_t> wartend;  // the records of the folders in the walk's queue, in its order
    // Index of the record that receives the file names. An index survives the growth of the
    // vector, where a pointer or reference would not.
    std::size_t aktuell = 0;
    long long gelistet = 0;
    std::wstring letzterName;
    std::wstring hauptliste;
    std::wstring wurzel;
    const auto neuerOrdner = [&](const std::wstring& pfad) {
        Ordnerdaten daten;
        daten.Pfad = AnsiAngenaehert(pfad);
        AnsiKlein(daten.Pfad, daten.Schluessel);
        ordner.push_back(std::move(daten));
        return ordner.size() - 1;
    };

    Laufmeldungen lauf;
    lauf.Auslassen = [&](const std::wstring& hier, const WIN32_FIND_DATAW& eintrag) {
        const std::size_t laenge = hier.size() + wcslen(eintrag.cFileName);
        return ausschlussLaengen.count(laenge) != 0 && ausschluss.count(Klein(hier + eintrag.cFileName)) != 0;
    };
    lauf.Ordner = [&](const std::wstring& hier) {
        if (!auftrag.Weiter())
            return false;
        if (ErsteEbene(hier, wurzel)) {
            hauptliste += hier + L"\r\n";
            if (auftrag.Hauptordner)
                auftrag.Hauptordner(wurzel, hier);
        }
        // Each visited folder must have queued its record beforehand, the root before the walk and
        // the others in Eintrag. A missing or extra record would put file names under the wrong
        // folder.
        aktuell = wartend.front();
        wartend.pop_front();
        if (++gelistet % 500 == 0 && auftrag.Stand)
            auftrag.Stand(gelistet, hier + letzterName);
        return true;
    };
    lauf.Eintrag = [&](const std::wstring& hier, const WIN32_FIND_DATAW& eintrag) {
        if (!auftrag.Weiter())
            return false;
        letzterName = eintrag.cFileName;
        // Every folder gets a record and so a line in the list, but only one that is descended
        // into is queued. The others stay without file names.
        if (IstOrdner(eintrag)) {
            ++ergebnis.Ordner;
            const std::size_t neu = neuerOrdner(hier + eintrag.cFileName + L"\\");
            if (Absteigen(eintrag))
                wartend.push_back(neu);
        } else {
            ++ergebnis.Dateien;
            AnsiAnhaengen(ordner[aktuell].Namen, eintrag.cFileName);
            ordner[aktuell].Namen += "\r\n";
        }
        return true;
    };

    bool abgebrochen = false;
    for (const std::wstring& laufwerk : auftrag.Laufwerke) {
        if (!auftrag.Weiter()) {
            abgebrochen = true;
            break;
        }
        wurzel = MitSchraegstrich(laufwerk);
        if (auftrag.LaufwerkBeginn)
            auftrag.LaufwerkBeginn(wurzel);
        const ULONGLONG beginn = GetTickCount64();
        // Queued before the walk starts, because the Ordner callback takes the front record at
        // once. The root is not added to ergebnis.Ordner.
        wartend.push_back(neuerOrdner(wurzel));
        hauptliste += wurzel + L"\r\n";
        if (auftrag.Hauptordner)
            auftrag.Hauptordner(wurzel, L"");
        Ordnerreihe reihe;
        reihe.Hinzufuegen({wurzel});
        if (!OrdnerDurchlaufen(reihe, L"*.*", lauf)) {
            abgebrochen = true;
            break;
        }
        if (auftrag.LaufwerkEnde)
            auftrag.LaufwerkEnde(SekundenSeit(beginn));
    }
    if (abgebrochen) {
        ergebnis.Ausgang = Indexausgang::Abgebrochen;
        return ergebnis;
    }

    if (auftrag.Schreibschritt)
        auftrag.Schreibschritt();
    // Plain byte order of the lower-case paths, so "c:\ab c\" comes before "c:\ab\" (a blank is
    // smaller than "\"). Equal keys keep walk order. From here on the indexes held by the
    // callbacks no longer fit.
    std::stable_sort(ordner.begin(), ordner.end(),
                     [](const Ordnerdaten& a, const Ordnerdaten& b) { return a.Schluessel < b.Schluessel; });
    Indexdatei datei(temp);
    datei.Anhaengen(AnsiAngenaehert(SuchlistenKopf(auftrag.Produkt, Jetzt())));
    datei.Anhaengen("\r\n");
    for (std::size_t i = 0; i < ordner.size(); ++i) {
        if (!auftrag.Weiter()) {
            // The file is open without sharing, so it has to be closed before it can be deleted.
            datei.Schliessen();
            DeleteFileW(temp.c_str());
            ergebnis.Ausgang = Indexausgang::Abgebrochen;
            return ergebnis;
        }
        if (i % 500 == 499 && auftrag.Schreibschritt)
            auftrag.Schreibschritt();
        datei.Anhaengen(ordner[i].Pfad);
        datei.Anhaengen("\r\n");
        datei.Anhaengen(ordner[i].Namen);
        // Swapping with an empty string releases the memory at once; clear() may keep it.
        std::string().swap(ordner[i].Namen);
    }
    datei.Anhaengen(AnsiAngenaehert(IndexlistenSchluss(Jetzt(), ergebnis.Ordner, ergebnis.Dateien, SekundenSeit(start))));
    datei.Anhaengen("\r\n");
    // Closing comes first: it writes the last buffer, which Geschrieben must include, and it frees
    // the file for the replacement.
    const bool geschrieben = datei.Schliessen();
    ergebnis.Bytes = datei.Geschrieben();
    // On this path Ausgang keeps its initial value Fehlgeschlagen.
    if (!geschrieben || !SuchlisteErsetzen(temp, auftrag.Pfad)) {
        DeleteFileW(temp.c_str());
        return ergebnis;
    }
    DateiSchreiben(auftrag.PfadHauptOrdnerliste, AnsiAngenaehert(hauptliste + L"\r\n"), Schreibart::Ersetzen);
    ergebnis.Ausgang = Indexausgang::Fertig;
    return ergebnis;
}

}  // namespace qx
