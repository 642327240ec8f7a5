/*
 * Writes the list file while it walks the folder trees. SuchlisteSchreiben opens a Listendatei,
 * puts in the header line, lets OrdnerDurchlaufen call its two lambdas for each root's tree, and
 * ends with the trailer from SuchlistenSchluss. The lambdas share the counters in ergebnis and the
 * last name seen. Lines gather in a buffer, so a failed write may show only when the file is
 * closed.
 */
#include "quendrix/suchliste/suchmaschinenliste.h"

#include "common/runtime/format.h"
#include "common/util/blockleser.h"
#include "common/util/pfade.h"
#include "common/util/suchlistendatei.h"
#include "common/util/texte.h"

namespace qx {

namespace {

// Collects the lines and writes them in large pieces.
class Listendatei {
public:
    // CREATE_ALWAYS empties an existing list at once; others may open the file for reading while
    // it grows, but not for writing.
    explicit Listendatei(const std::wstring& pfad)
        : datei_(CreateFileW(pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr))
    {
    }
    // Closes the file on an early way out. The result is lost here, which is why
    // SuchlisteSchreiben calls Schliessen itself.
    ~Listendatei() { Schliessen(); }
    // A copy would close the same handle a second time.
    Listendatei(const Listendatei&) = delete;
    Listendatei& operator=(const Listendatei&) = delete;

    bool Offen() const { return datei_ != INVALID_HANDLE_VALUE; }
    void Zeile(std::string_view bytes)
    {
        puffer_.append(bytes);
        puffer_.append("\r\n");
        if (puffer_.size() >= kPuffer)
            Leeren();
    }
    // Writes what is left; false when any write failed.
    bool Schliessen()
    {
        // A second call ends here with false, so only the first call's result tells about the
        // writes.
        if (!Offen())
            return false;
        Leeren();
        CloseHandle(datei_);
        datei_ = INVALID_HANDLE_VALUE;
        return ok_;
    }

private:
    static constexpr std::size_t kPuffer = 1 << 16;
    void Leeren()
    {
        // A short write counts as a failure. The buffer is emptied in either case, so later lines
        // are still tried, while ok_ stays false to the end.
        DWORD geschrieben = 0;
        if (!puffer_.empty() &&
            (!WriteFile(datei_, puffer_.data(), static_cast<DWORD>(puffer_.size()), &geschrieben, nullptr) ||
             geschrieben != puffer_.size()))
            ok_ = false;
        puffer_.clear();
    }

    HANDLE datei_;
    std::string puffer_;
    bool ok_ = true;
};

// Whole seconds, cut off: 1999 ms give 1.
long long SekundenSeit(ULONGLONG start) { return static_cast<long long>((GetTickCount64() - start) / 1000); }

}  // namespace

std::wstring SuchlistenSchluss(const SYSTEMTIME& ende, long long ordner, long long dateien, long long sekunden)
{
    return L"Suchmaschine. Liste automatisch erstellt am " + FormatDatum(ende, L"Ddd dd.mm.yyyy") + L"  " +
           FormatDatum(ende, L"hh:nn") + L" Uhr. Ordner " + std::to_wstring(ordner) + L", Dateien " +
           std::to_wstring(dateien) + L"  Dauer:" + std::to_wstring(sekunden) + L" Sekunden";
}

bool SuchlisteGefuellt(const std::wstring& pfad)
{
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // A high part above 0 means 4 GiB or more, where the low part alone could be under 1000. A
    // file whose attributes cannot be read counts as not filled.
    return GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten) &&
           (daten.nFileSizeHigh > 0 || daten.nFileSizeLow >= 1000);
}

std::wstring SchreibfilterNormal(const std::wstring& filter) { return Klein(filter.empty() ? L"*.*" : filter); }

Listenschreibung SuchlisteSchreiben(const std::wstring& datei, const std::vector<std::wstring>& wurzeln,
                                   const std::wstring& filter, Ordnerschlange& schlange, const std::wstring& produkt,
                                   const Schreibmeldungen& meldungen)
{
    Listenschreibung ergebnis;
    const ULONGLONG start = GetTickCount64();
    Listendatei liste(datei);
    if (!liste.Offen())
        return ergebnis;
    liste.Zeile(AnsiAngenaehert(SuchlistenKopf(produkt, Jetzt())));

    const std::wstring suche = SchreibfilterNormal(filter);
    const bool ohneFilter = suche == L"*.*";
    const auto abbrechen = [&](bool laufwerk) { return meldungen.Abbrechen && meldungen.Abbrechen(laufwerk); };
    const auto schreiben = [&](const std::wstring& pfad) {
        // Counts paths, not characters: a path with three replaced characters adds 1.
        bool ersetzt = false;
        liste.Zeile(AnsiAngenaehert(pfad, &ersetzt));
        if (ersetzt)
            ++ergebnis.Ersetzt;
    };
    std::wstring letzterName;
    Laufmeldungen lauf;
    lauf.Ordner = [&](const std::wstring&) {
        if (abbrechen(false))
            return false;
        if (ergebnis.Dateien % 100 == 0 && meldungen.Stand)
            meldungen.Stand(ergebnis.Dateien, letzterName);
        return true;
    };
    lauf.Eintrag = [&](const std::wstring& ordner, const WIN32_FIND_DATAW& eintrag) {
        if (abbrechen(false))
            return false;
        // Set before the filter is applied, so Stand may get the name of a folder or of a file
        // that has no line.
        letzterName = eintrag.cFileName;
        if (IstOrdner(eintrag)) {
            // Folders are counted with a filter too, though only files get lines then.
            ++ergebnis.Ordner;
            if (ohneFilter)
                schreiben(ordner + eintrag.cFileName + L"\\");
        } else if (ohneFilter || Klein(eintrag.cFileName).find(suche) != std::wstring::npos) {
            // The filter is plain text: "foto" takes "Urlaubsfotos.jpg", and a "*" in a longer
            // filter is no wildcard.
            ++ergebnis.Dateien;
            schreiben(ordner + eintrag.cFileName);
        }
        return true;
    };

    for (const std::wstring& laufwerk : wurzeln) {
        if (abbrechen(true)) {
            ergebnis.Abgebrochen = true;
            break;
        }
        const std::wstring wurzel = MitSchraegstrich(laufwerk);
        if (meldungen.LaufwerkBeginn)
            meldungen.LaufwerkBeginn(wurzel);
        const ULONGLONG beginn = GetTickCount64();
        // Roots go into the queue one by one, so that LaufwerkBeginn and LaufwerkEnde enclose the
        // walk of a single root.
        schlange.Hinzufuegen({wurzel});
        if (!OrdnerDurchlaufen(schlange, L"*.*", lauf)) {
            // LaufwerkEnde is not reported for a root whose walk was stopped.
            ergebnis.Abgebrochen = true;
            break;
        }
        if (meldungen.LaufwerkEnde)
            meldungen.LaufwerkEnde(SekundenSeit(beginn));
    }
    // Written after a stop as well, with the counts reached so far, so Geschrieben and Abgebrochen
    // can both be true.
    liste.Zeile(AnsiAngenaehert(SuchlistenSchluss(Jetzt(), ergebnis.Ordner, ergebnis.Dateien, SekundenSeit(start))));
    ergebnis.Geschrieben = liste.Schliessen();
    return ergebnis;
}

}  // namespace qx
