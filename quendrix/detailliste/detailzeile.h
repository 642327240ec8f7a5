#pragma once

#include "common/kit/controls/listenmodell.h"
#include "common/util/dateidetails.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The rows of the detail list and how they are built: by the folder walk (name, kind,
// path, running number) and by the details read on demand (size, date, type). A row
// keeps the raw values; the texts of its columns are made when the list draws, sorts or
// searches them, so a folder of 100,000 files costs no text per cell.

namespace qx {

class Detailzeile : public kit::Zeile {
    // First, with the details below: what a sort reads lies together after the row's base.
    std::uint16_t eigeneTexte_ = 0;  // columns given a text through SpalteSetzen

public:
    std::wstring Spalte(int spalte) const override;
    void SpalteSetzen(int spalte, const std::wstring& text) override;
    // While Tag is empty: name & "@", after the details name & "@" & the date column.
    std::wstring TagText() const override;
    // Sizes, dates, running numbers and ranks as numbers in the order of their texts (the
    // bytes in the order of their number), so a sort makes no text.
    std::optional<std::int64_t> Ordnungszahl(int spalte, bool zahlen) const override;

    bool DetailsGelesen = false;
    Dateidetails Details;
    long long Nummer = 0;             // running number; 0 leaves the column empty
    long long Rangzahl = 0;           // filter rank; 0 leaves the column empty
    const wchar_t* Art = L"ICONGELB";  // kind icon key
    // The file's folder with "\" (shared by the rows of one folder); Text is its name.
    std::shared_ptr<const std::wstring> Ordner;

    // Folder & name; empty for a row of no file.
    std::wstring Pfad() const;
};

// Remembered entries are drawn green and bold.
inline constexpr COLORREF kMarkiert = 0x00C000;
void Markierfarbe(kit::Zeile& zeile, const std::wstring& pfad, const std::wstring& textmarker);

// The row of a file as the folder walk lists it: extension in lower case, kind icon by
// extension (also in the kind column), the running number and the marking colour.
std::unique_ptr<Detailzeile> Dateizeile(const std::shared_ptr<const std::wstring>& ordner, const std::wstring& name,
                                        long long nummer, const std::wstring& textmarker);

// A row of text alone, of no file: no icon, no path, no number.
std::unique_ptr<Detailzeile> Textzeile(const std::wstring& text, COLORREF farbe);

// Puts the details into the row: the extension column "." & the extension as written,
// the rank emptied, the running number, the kind icon by type name ("ICONFRAGE" for a
// vanished file), grey with "ICONROT" for system extensions, the tag made of name and
// date again, then the marking colour.
void DetailsEintragen(Detailzeile& zeile, Dateidetails details, long long nummer, const std::wstring& textmarker);

// How a loop over the rows ended: every row done, stopped by the caller, or stopped
// because the rows changed under it while messages ran.
enum class Schleifenende { Fertig, Angehalten, ZeilenGeaendert };

// Called before row i (from 0); true stops the loop. It may let messages run.
using Anhalten = std::function<bool(std::size_t zeile)>;

// Reads the details of every detail row, in list order, numbering them from 1.
Schleifenende DetailsEinlesen(kit::ListenModell& zeilen, const std::wstring& textmarker, const Anhalten& anhalten);

}  // namespace qx
