#pragma once

#include "common/util/dateizugriff.h"
#include "shared_windows/kopierer/verschiebeplan.h"

#include <cstddef>
#include <string>
#include <vector>

// The copier's journal of its last move, copy or rename, as plain rows: the undo list and
// the redo list hold the rows of one operation each (its block), and undo and redo play
// the last block of one list into the other.

namespace qx {

struct Journalzeile {
    std::wstring BlockNr;
    std::wstring Quelldatei, Zieldatei;  // paths, each & CRLF, closed by one more CRLF
    std::wstring Funktion;               // "0" move, "1" copy, "2" delete, "3" rename
    std::wstring Muster1, Muster1b;      // the patterns of the source and target pane's lists
    std::wstring Richtung;               // the source pane, "1" or "2"
    std::wstring FileLen;                // the sources' sizes, each " " & digits & CRLF
    std::wstring Ersetzen;               // "4": the row only moved target files aside
    // The state (size, last write) of each target after the operation: the undo of a copy
    // deletes only a copy that still has it.
    std::vector<Dateistand> Zielstand;
};
using Journal = std::vector<Journalzeile>;

// A row of the pairs of a plan; the targets' state is read from the disk.
Journalzeile JournalzeileAus(const Stapelplan& plan, const std::wstring& blockNr, int funktion,
                             const std::wstring& muster1, const std::wstring& muster1b, int richtung,
                             bool ersetzen);

// The rows [first, end) at the end of the list that carry the last row's block number.
std::pair<std::size_t, std::size_t> Journalblock(const Journal& liste);

// The text the undo button shows: from the last undo row ("rückgängig machen"), else the
// first redo row ("wiederherstellen"); empty when neither holds a row with a code.
std::wstring Undoknopftext(const Journal& undo, const Journal& redo);

// What one row of a block does when it is played back: the batch's mode and lists. A copy's
// undo deletes only the copies that still have the state they had after the operation;
// the others are kept and named.
struct Rueckschritt {
    int Modus = -1;  // no batch when negative
    std::wstring Von, Nach;               // NUL lists
    std::vector<std::wstring> Behalten;  // changed copies the undo keeps
};
Rueckschritt RueckschrittPlanen(const Journalzeile& zeile, bool rueckgaengig);

// The question before playing a row: source and target blocks, word and verb; empty for a
// row that asks nothing.
std::wstring Rueckfrage(const Journalzeile& zeile, bool rueckgaengig);

}  // namespace qx
