/*
 * Builds the rows of the detail list, fills in their file details later and turns the raw values
 * into cell texts or sort numbers on request. A row starts in Dateizeile with name, folder and
 * number; DetailsEinlesen then walks the list and passes each detail row's data to
 * DetailsEintragen. Spalte and Ordnungszahl read the same fields and have to agree, because a sort
 * number stands for the text the column would show.
 */
#include "quendrix/detailliste/detailzeile.h"

#include "common/kit/farbe.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/dateiart.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/detailliste/textmarker.h"

#include <limits>

namespace qx {

namespace {

// The part after the last "." of a name; empty without one.
std::wstring Endung(const std::wstring& name)
{
    // Only the last dot counts: "a.tar.gz" gives "gz", and a name ending in a dot gives an empty
    // text.
    const std::size_t punkt = name.rfind(L'.');
    return punkt == std::wstring::npos ? std::wstring() : name.substr(punkt + 1);
}

// The ten columns fit into the 16 bits; callers check the column's range before the shift.
std::uint16_t Bit(int spalte) { return static_cast<std::uint16_t>(1u << spalte); }

// An empty text sorts first, then "?", then every number.
constexpr std::int64_t kLeer = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kFragezeichen = kLeer + 1;

// The minute of a file time, in the order of the texts "yyyy-mm-dd hh:nn" the column makes
// of it: local time is the UTC time moved by whole minutes. Times within two days of the
// ends of what the platform converts are converted as the column does, which may fail
// ("?"); past the year 9999 the year has five digits and the text another order.
std::optional<std::int64_t> Minute(const FILETIME& zeit)
{
    // File times count steps of 100 nanoseconds, 600,000,000 to a minute.
    constexpr std::uint64_t kMinute = 600000000ULL;
    constexpr std::uint64_t kRand = 2 * 24 * 60 * kMinute;
    constexpr std::uint64_t kJahr10000 = 2650467744000000000ULL;  // 10000-01-01 00:00 UTC
    const std::uint64_t wert = (static_cast<std::uint64_t>(zeit.dwHighDateTime) << 32) | zeit.dwLowDateTime;
    if (wert >= kJahr10000 - kRand)
        return std::nullopt;
    if (wert < kRand) {
        FILETIME lokal{};
        SYSTEMTIME st{};
        if (!FileTimeToLocalFileTime(&zeit, &lokal) || !FileTimeToSystemTime(&lokal, &st))
            return kFragezeichen;
    }
    // The division drops the seconds, so two times within one minute get equal keys, just as their
    // texts are equal.
    return static_cast<std::int64_t>(wert / kMinute);
}

// A whole number written with at least that many digits, as long as it has no more.
std::optional<std::int64_t> Gepolstert(long long zahl, long long grenze)
{
    // Zero and below show as an empty cell and get its key. From grenze on, the number has more
    // digits than the padding: 10^16 with its 17 digits would sort as text before a 16-digit
    // number starting with 2, so no number is given.
    if (zahl <= 0)
        return kLeer;
    return zahl < grenze ? std::optional<std::int64_t>(zahl) : std::nullopt;
}

}  // namespace

std::wstring Detailzeile::Pfad() const { return Ordner ? *Ordner + Text : std::wstring(); }

std::wstring Detailzeile::Spalte(int spalte) const
{
    // The name and any column once set through SpalteSetzen come from the base class; the rest is
    // computed below.
    if (spalte <= kSpalteName || spalte >= kSpaltenAnzahl || (eigeneTexte_ & Bit(spalte)))
        return Zeile::Spalte(spalte);
    // Three states matter here: details not read give an empty cell, details read for a vanished
    // file give "?" for size and date, and otherwise the value shows. The byte column stays empty
    // in both of the first two.
    const bool vorhanden = DetailsGelesen && Details.Vorhanden;
    switch (spalte) {
    case kSpalteGroesse:
        return !DetailsGelesen ? L"" : vorhanden ? GroesseKB(Details.Bytes) : L"?";
    case kSpalteGeaendert:
        return !DetailsGelesen ? L"" : vorhanden ? AenderungText(Details.Geaendert) : L"?";
    // Before the details "A.TXT" shows "txt", afterwards ".TXT".
    case kSpalteEndung: {
        const std::wstring endung = Endung(Text);
        if (!DetailsGelesen)
            return Klein(endung);
        return endung.empty() ? L"" : L"." + endung;
    }
    case kSpalteBytes:
        return vorhanden ? std::to_wstring(Details.Bytes) : L"";
    case kSpalteRang:
        return Rangzahl > 0 ? Rang(Rangzahl) : L"";
    case kSpalteNummer:
        return Nummer > 0 ? Laufnummer(Nummer) : L"";
    case kSpalteTypname:
        return DetailsGelesen && Details.Typname ? *Details.Typname : L"";
    case kSpalteArt:
        return Art;
    case kSpalteOrdner:
        return Pfad();
    default:
        return L"";
    }
}

std::optional<std::int64_t> Detailzeile::Ordnungszahl(int spalte, bool zahlen) const
{
    // A column with a text of its own gets no number, since the raw field no longer says what the
    // cell shows.
    if (spalte <= kSpalteName || spalte >= kSpaltenAnzahl || (eigeneTexte_ & Bit(spalte)))
        return std::nullopt;
    const bool vorhanden = DetailsGelesen && Details.Vorhanden;
    switch (spalte) {
    case kSpalteBytes:
        // As text "10" would come before "9".
        if (!zahlen)
            return std::nullopt;
        if (!vorhanden)
            return kLeer;
        return Details.Bytes <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(Details.Bytes))
                   : std::nullopt;
    case kSpalteGeaendert:
        if (zahlen)
            return std::nullopt;
        if (!DetailsGelesen)
            return kLeer;
        // Real minutes are never negative, so empty cells and "?" keep their places before every
        // date.
        return vorhanden ? Minute(Details.Geaendert) : kFragezeichen;
    case kSpalteNummer:
        // The limits here and for the rank are 10^16 and 10^12, matching the 16 and 12 digits of
        // Laufnummer and Rang.
        return Gepolstert(Nummer, 10000000000000000LL);
    case kSpalteRang:
        return Gepolstert(Rangzahl, 1000000000000LL);
    default:
        return std::nullopt;
    }
}

std::wstring Detailzeile::TagText() const
{
    if (!Tag.empty())
        return Tag;
    // Goes through Spalte, so a date text set by hand counts too. "a.txt" gives "a.txt@" at first
    // and "a.txt@?" once the file is found to be gone.
    return Text + L"@" + (DetailsGelesen ? Spalte(kSpalteGeaendert) : std::wstring());
}

void Detailzeile::SpalteSetzen(int spalte, const std::wstring& text)
{
    // The bit makes Spalte and Ordnungszahl leave this column to the base from now on, even when
    // the text set is empty.
    if (spalte > kSpalteName && spalte < kSpaltenAnzahl)
        eigeneTexte_ |= Bit(spalte);
    Zeile::SpalteSetzen(spalte, text);
}

void Markierfarbe(kit::Zeile& zeile, const std::wstring& pfad, const std::wstring& textmarker)
{
    // An unmarked row keeps the colour it already has.
    if (!ZeileMarkiert(textmarker, pfad))
        return;
    zeile.ForeColor = kMarkiert;
    zeile.Bold = true;
}

std::unique_ptr<Detailzeile> Dateizeile(const std::shared_ptr<const std::wstring>& ordner, const std::wstring& name,
                                        long long nummer, const std::wstring& textmarker)
{
    auto zeile = std::make_unique<Detailzeile>();
    zeile->Text = name;
    zeile->Ordner = ordner;
    zeile->Nummer = nummer;
    zeile->Art = ArtsymbolNachEndung(Endung(name));
    // SmallIcon may be cleared by the filter; Art keeps the key from which ZeilenRangieren
    // restores it.
    zeile->SmallIcon = zeile->Art;
    // Without marked entries the path need not be put together for every file of a folder.
    if (!textmarker.empty())
        Markierfarbe(*zeile, zeile->Pfad(), textmarker);
    return zeile;
}

std::unique_ptr<Detailzeile> Textzeile(const std::wstring& text, COLORREF farbe)
{
    auto zeile = std::make_unique<Detailzeile>();
    zeile->Text = text;
    // Replaces the default "ICONGELB"; folder and number keep their defaults, which leave path and
    // number column empty.
    zeile->Art = L"";
    zeile->ForeColor = farbe;
    return zeile;
}

void DetailsEintragen(Detailzeile& zeile, Dateidetails details, long long nummer, const std::wstring& textmarker)
{
    // Without a type name no rule of ArtsymbolNachTyp matches, so a vanished file gets the
    // question mark icon.
    if (!details.Vorhanden)
        details.Typname.reset();
    zeile.DetailsGelesen = true;
    // The details are moved here; everything below has to read them from the row.
    zeile.Details = std::move(details);
    zeile.Rangzahl = 0;
    zeile.Nummer = nummer;
    zeile.Art = ArtsymbolNachTyp(zeile.Details.Typname ? *zeile.Details.Typname : L"", !zeile.Details.Vorhanden);
    // Comes after the choice by type name and overrides it, also for a vanished file.
    if (IstSystemendung(Endung(zeile.Text))) {
        zeile.Art = L"ICONROT";
        zeile.ForeColor = kit::vbGrayText;
    }
    zeile.SmallIcon = zeile.Art;
    // With a stored tag TagText would not build the one that contains the new date.
    zeile.Tag.clear();
    // Runs last so that the marking colour wins over the grey of system files.
    Markierfarbe(zeile, zeile.Pfad(), textmarker);
}

Schleifenende DetailsEinlesen(kit::ListenModell& zeilen, const std::wstring& textmarker, const Anhalten& anhalten)
{
    // Stand is compared after each call of anhalten, which may let messages run that add or remove
    // rows. The loop relies on its own Aendern calls leaving Stand unchanged.
    const std::uint64_t stand = zeilen.Stand();
    Typnamen typen;
    kit::ListenModell::Massenaenderung sammeln(zeilen);
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
        if (anhalten(i))
            return Schleifenende::Angehalten;
        // Has to stay between anhalten and the access to row i, which may be gone by then.
        if (zeilen.Stand() != stand || i >= zeilen.Anzahl())
            return Schleifenende::ZeilenGeaendert;
        const auto* zeile = dynamic_cast<const Detailzeile*>(&zeilen[i]);
        // Skipped rows still count: if row 3 is no detail row, row 4 gets number 5 all the same.
        if (!zeile)
            continue;
        Dateidetails details = DetailsLesen(zeile->Pfad(), typen);
        zeilen.Aendern(*zeile, [&](kit::Zeile& z) {
            DetailsEintragen(static_cast<Detailzeile&>(z), std::move(details), static_cast<long long>(i) + 1, textmarker);
        });
    }
    return Schleifenende::Fertig;
}

}  // namespace qx
