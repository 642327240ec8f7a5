/*
 * Covers the file list's logic apart from any window: a filter text becomes a wildcard pattern, a
 * row turns its raw file data into column text on request, and counts become label texts.
 * Albumzeile keeps date, size and number unformatted; Spalte makes text of them, while
 * Ordnungszahl hands out plain numbers for ordering. AlbumZaehlen takes its page count from
 * AlbumSeiten and keeps no state between calls.
 */
#include "shared_windows/album/albumliste.h"

#include "common/runtime/format.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"


#include <cmath>
#include <cstdio>

namespace qx {

std::wstring AlbumFiltermuster(const std::wstring& filter)
{
    std::wstring muster = L"*" + ErsetzenAlle(filter, L" ", L"*") + L"*";
    // Repeated because one pass can leave a new pair: a filter of one blank becomes "***", then
    // "**", then "*".
    while (muster.find(L"**") != std::wstring::npos)
        muster = ErsetzenAlle(muster, L"**", L"*");
    return muster;
}

bool OhneMiniBilder(const std::wstring& filter) { return Klein(filter).find(L"bilder ohne mini") != std::wstring::npos; }

bool IstMiniBild(const std::wstring& name) { return Klein(name).find(L"mini2") != std::wstring::npos; }

std::wstring FilterMitEndung(const std::wstring& filter, const std::wstring& datei)
{
    const std::wstring endung = Klein(EndungTeil(datei));
    const std::wstring klein = Klein(filter);
    // The search runs on lower-case copies, but the filter itself keeps its spelling: "*.JPG" with
    // "plan.PDF" gives "*.JPG;*.pdf".
    if (klein.find(L"*.*") != std::wstring::npos || klein.find(L"." + endung) != std::wstring::npos)
        return filter;
    return filter + L";*." + endung;
}

std::vector<std::wstring> FesteFilter(int jahr)
{
    // OhneMiniBilder recognises the row "(Bilder ohne Mini*.*)" by its words, so rewording that
    // row would turn the thumbnail exclusion off.
    return {L"[Abbrechen]",
            L"*.*;(Alle Dateien)",
            L"*.bmp;*.j*pg;*.png;*.g*f;*.ico;*.cur;(Einige Bildformate)",
            L"*.bmp;(Bilder ohne Mini*.*)",
            L"*.j*pg;*.bmp;(Auswahl für ein Dia-Effekt)",
            L"*.txt;*.rtf;*.doc;(Einige Textformate)",
            L"*.pdf",
            L"*.jpg",
            std::to_wstring(jahr) + L"*.bmp;*.j*pg;*.png"};
}

std::wstring AlbumGroessentext(long long bytes)
{
    // A KB is 1000 bytes here, not 1024: 500 bytes are half a KB.
    if (bytes < 1000)
        return FormatZahl(bytes / 1000.0, L"0.0") + L" KB";
    return FormatZahl(bytes / 1000.0, L"###,###0") + L" KB";
}

const wchar_t* AlbumGroessensymbol(long long bytes)
{
    // Both comparisons are strict, so exactly 500000 and exactly 1500000 bytes get the medium
    // icon.
    if (bytes > 1500000)
        return L"PUNKTGROSS";
    if (bytes < 500000)
        return L"PUNKTKLEIN";
    return L"PUNKTMITTEL";
}

std::wstring Albumzeile::Spalte(int spalte) const
{
    switch (spalte) {
    case 0: return Text;
    case kAlbumspalteDatum: {
        SYSTEMTIME zeit{};
        if (!FileTimeToSystemTime(&Geaendert, &zeit))
            return L"";
        return FormatDatum(zeit, L"yyyy-mm-dd hh:nn:ss ddd");
    }
    case kAlbumspalteGroesse: {
        wchar_t text[32];
        // Leading zeros make text order equal to size order up to ten digits; 1234 becomes
        // "0000001234".
        std::swprintf(text, 32, L"%010lld", Groesse);
        return text;
    }
    case kAlbumspalteKB: return AlbumGroessentext(Groesse);
    case kAlbumspalteEndung: {
        const std::size_t punkt = Text.rfind(L'.');
        return punkt == std::wstring::npos ? L"" : Text.substr(punkt + 1);
    }
    case kAlbumspalteTyp: return Typ ? *Typ : L"";
    case kAlbumspalteEingang: {
        wchar_t text[32];
        // Stellen is the minimum width: 7 with three digits gives "007", and a longer number is
        // not cut.
        std::swprintf(text, 32, L"%0*ld", Stellen, Nummer);
        return text;
    }
    default: return L"";
    }
}

void Albumzeile::SpalteSetzen(int spalte, const std::wstring& text)
{
    if (spalte == 0)
        Text = text;
}

std::optional<std::int64_t> Albumzeile::Ordnungszahl(int spalte, bool) const
{
    switch (spalte) {
    case kAlbumspalteDatum:
        // FILETIME counts steps of 100 ns, so dividing by 10000000 leaves seconds. The high half
        // is widened before the shift, which would otherwise exceed its 32 bits.
        return static_cast<std::int64_t>((static_cast<unsigned long long>(Geaendert.dwHighDateTime) << 32) |
                                         Geaendert.dwLowDateTime) / 10000000;  // whole seconds, as the text shows
    case kAlbumspalteGroesse:
    // The KB column orders by exact bytes, so rows showing the same text can still differ.
    case kAlbumspalteKB: return Groesse;
    case kAlbumspalteEingang: return Nummer;
    default: return std::nullopt;
    }
}

int Stellenzahl(long anzahl) { return static_cast<int>(std::to_wstring(anzahl < 0 ? 0 : anzahl).size()); }

long AlbumSeiten(long anzahl, long proSeite)
{
    if (proSeite < 1)
        proSeite = 1;
    // 61 files at 30 per page give (61 + 29) / 30 = 3 pages, 60 files give 2.
    return anzahl <= 0 ? 0 : (anzahl + proSeite - 1) / proSeite;
}

Zaehltexte AlbumZaehlen(const Zaehlung& z, const std::wstring& label3Tag)
{
    Zaehltexte t;
    const long p = AlbumSeiten(z.Zeilen, z.ProSeite);
    t.Seiten = p;
    t.Label4 = std::to_wstring(p) + (p > 1 ? L" Seiten" : L" Seite");
    t.Albumknopf = L"&Album  (" + std::to_wstring(p) + L" S.)";
    std::wstring h;
    // The three hints overwrite each other in rising priority: an empty folder beats an empty
    // filter result, which beats an empty selection.
    if (z.Auswahl && z.Zeilen == 0)
        h = L" Datei(en) auswählen";
    if (z.Gefiltert == 0)
        h = L" Filter ändern";
    if (z.Alle == 0)
        h = L" Ordner ändern";
    t.Labelinfo = h.empty() ? L"Neu einlesen? Abbrechen mit [Esc]" : h;
    if (z.Abbruchfarbe)
        t.Labelinfo = L"Abbruch. " + t.Labelinfo;
    // Must come before the megabytes are added to h, since h is not empty after that and the label
    // would turn red in any case.
    t.InfoRot = t.Labelinfo.find(L"Abbruch") != std::wstring::npos || !h.empty();
    const double mb = std::round(z.Bytes / 1000.0 / 1000.0 * 100.0) / 100.0;
    h += L" " + FormatZahl(mb, L"###,###0.0") + L" MB";
    t.Label3 = (z.Auswahl ? L"Markiert: " : L"Filter: ") + std::to_wstring(z.Zeilen) + L" von " +
               std::to_wstring(z.Alle) + (z.Alle < 2 ? L" Datei" : L" Dateien") + L", " + std::to_wstring(p) + L" S." + h;
    t.Label3Tipp = label3Tag + L" " + FormatZahl(static_cast<double>(z.Bytes), L"###,###0") + L" Bytes";
    // A selection is marked red below two rows, a filter when its pattern matches no file.
    t.Label3Rot = z.Auswahl ? z.Zeilen < 2 : z.Gefiltert == 0;
    return t;
}

}  // namespace qx
