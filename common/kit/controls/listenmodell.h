#pragma once

#include "common/kit/farbe.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kit {

enum : int { lvwAscending = 0, lvwDescending = 1 };

// One row of a list: its text (column 1), the sub-items of the further columns and
// how it is drawn. A row type of its own may make some columns' texts from data it keeps
// (by overriding Spalte and SpalteSetzen): the list then asks for a text only when it
// draws, sorts or is searched, and holds no text per cell.
struct Zeile {
    Zeile() = default;
    Zeile(const Zeile&) = default;
    Zeile(Zeile&&) = default;
    Zeile& operator=(const Zeile&) = default;
    Zeile& operator=(Zeile&&) = default;
    virtual ~Zeile() = default;

    std::wstring Text;
    std::vector<std::wstring> SubItems;  // SubItems[0] is sub-item 1 (column 2)
    std::wstring Key;                    // unique in the list when not empty
    std::wstring Tag;
    std::wstring SmallIcon;              // key in the list's small image list
    COLORREF ForeColor = vbWindowText;
    bool Bold = false;
    bool Checked = false;                // the check mark, shown by a list with Checkboxes on

    // Text of column index spalte (0 = Text, k = sub-item k); empty past the end. A row
    // type of its own makes sub-items only: column 0 is always Text.
    virtual std::wstring Spalte(int spalte) const;
    virtual void SpalteSetzen(int spalte, const std::wstring& text);
    // The tag as the list reads it: Tag, or what a row type of its own makes of its data
    // while Tag is empty.
    virtual std::wstring TagText() const { return Tag; }
    // A whole number whose order is the order of the column's value, as text or (zahlen) as
    // the number the text starts with, where the row type knows one without making the text;
    // a list sorts by these when every row gives one.
    virtual std::optional<std::int64_t> Ordnungszahl(int /*spalte*/, bool /*zahlen*/) const { return std::nullopt; }

protected:
    // The stored text, without a copy.
    const std::wstring& Gespeichert(int spalte) const;
};

// What a view of the rows is told when they change.
class ListenBeobachter {
public:
    virtual ~ListenBeobachter() = default;
    virtual void ZeilenEingefuegt(std::size_t stelle, std::size_t anzahl) = 0;
    virtual void ZeileEntfernt(std::size_t stelle) = 0;
    // The rows were reordered: row i now is the row that stood at alteStelle[i].
    virtual void ZeilenUmgeordnet(const std::vector<std::size_t>& alteStelle) = 0;
    virtual void ZeileGeaendert(std::size_t stelle) = 0;
    // Emptied, or many changes at once.
    virtual void AllesNeu() = 0;
    // The rows are going away.
    virtual void ModellEntfernt() = 0;
};

// The rows a list view shows. The owner (a form) keeps it; the view reads it. Rows
// keep their address while they live, so a row can be named across sorts. With
// Sorted on, single rows are inserted in order; rows added inside a Massenaenderung
// are appended and sorted once when it ends.
class ListenModell {
public:
    ListenModell();
    ListenModell(const ListenModell&) = delete;
    ListenModell& operator=(const ListenModell&) = delete;
    ~ListenModell();

    std::size_t Anzahl() const { return zeilen_.size(); }
    const Zeile& operator[](std::size_t stelle) const { return *zeilen_[stelle]; }
    // The row with that key, nullptr when there is none.
    const Zeile* Suchen(const std::wstring& key) const;
    // Whether the row (by address) is one of this list's. hinweis: where it stood when last
    // seen; when it still stands there, no index of the rows is needed.
    bool Enthaelt(const Zeile& zeile, std::size_t hinweis = kKeineStelle) const;
    // Place of a row of this list (from 0); kKeineStelle for any other.
    std::size_t StelleVon(const Zeile& zeile, std::size_t hinweis = kKeineStelle) const;
    static constexpr std::size_t kKeineStelle = static_cast<std::size_t>(-1);

    void Reservieren(std::size_t anzahl) { zeilen_.reserve(anzahl); }
    // Adds a row; nullptr (and nothing added) when its key is taken.
    const Zeile* Hinzufuegen(Zeile zeile);
    const Zeile* Hinzufuegen(std::unique_ptr<Zeile> zeile);
    // Adds a row at the place (from 0; past the end it is appended); a sorted list puts
    // it in order instead.
    const Zeile* Einfuegen(std::size_t stelle, Zeile zeile);
    void Entfernen(std::size_t stelle);
    void Leeren();

    // Counts every change of which rows the list holds or of their order. A loop that lets
    // messages run while it walks the rows stops when this has moved.
    std::uint64_t Stand() const { return stand_; }

    // As Aendern, for a change of how the row is drawn and of the text of one column at
    // most: the order is checked only when the list sorts by that column.
    template <class F>
    void AendernSpalte(const Zeile& zeile, int spalte, F&& aenderung)
    {
        if (spalte == sortKey_) {
            Aendern(zeile, std::forward<F>(aenderung));
            return;
        }
        Zeile& z = const_cast<Zeile&>(zeile);
        const std::wstring alterKey = z.Key;
        aenderung(z);
        NachAenderung(z, alterKey);
    }

    // Changes a row and tells the view; a changed key is indexed again.
    template <class F>
    void Aendern(const Zeile& zeile, F&& aenderung)
    {
        Zeile& z = const_cast<Zeile&>(zeile);
        const std::wstring alterKey = z.Key;
        if (geordnet_) {
            const std::wstring alterSortwert = z.Spalte(sortKey_);
            aenderung(z);
            geordnet_ = z.Spalte(sortKey_) == alterSortwert;
        } else {
            aenderung(z);
        }
        NachAenderung(z, alterKey);
    }

    // Sort state: column index (0 = Text, k = sub-item k), order, text or numbers.
    bool Sorted() const { return sorted_; }
    int SortKey() const { return sortKey_; }
    int SortOrder() const { return sortOrder_; }
    bool SortNumeric() const { return sortNumeric_; }
    // Switching sorting on, or changing what it sorts by while it is on, sorts now.
    void Sorted(bool an);
    void SortKey(int spalte);
    void SortOrder(int reihenfolge);
    void SortNumeric(bool zahlen);
    // Sorts by that column from now on without sorting: the caller knows the rows already
    // follow it (in the current order and kind of comparison).
    void SortKeyGeordnet(int spalte);
    // Sorts by the current sort state (stable), whether Sorted is on or not; rows already in
    // that order since the last sort are left as they are.
    void Sortieren();

    // Groups changes: the view hears of them once, at the end.
    class Massenaenderung {
    public:
        explicit Massenaenderung(ListenModell& modell) : modell_(modell) { ++modell_.sperre_; }
        ~Massenaenderung();
        Massenaenderung(const Massenaenderung&) = delete;
        Massenaenderung& operator=(const Massenaenderung&) = delete;

    private:
        ListenModell& modell_;
    };

    // The one view that shows the rows (nullptr: none).
    void Beobachter(ListenBeobachter* beobachter) { beobachter_ = beobachter; }
    ListenBeobachter* Beobachter() const { return beobachter_; }

private:
    // Adds the row at the place, or where the sort order puts it when there is none.
    const Zeile* Aufnehmen(std::unique_ptr<Zeile> neu, std::optional<std::size_t> stelle);
    void NachAenderung(Zeile& zeile, const std::wstring& alterKey);
    bool Vorher(const Zeile& a, const Zeile& b) const;
    // Whether the rows follow the sort state, their neighbours compared as text.
    bool NachbarnFolgen(bool absteigend) const;
    // Where each row of the sorted list stood: by the rows' whole numbers (empty when a row
    // has none), by the numbers their texts start with, by their texts.
    // Each writes the places into the sort memory.
    bool Ordnungszahlen(bool absteigend) const;
    void Zahlenfolge(bool absteigend) const;
    void Textfolge(bool absteigend) const;
    void StellenAufbauen() const;
    void StellenNummerieren() const;
    void Umgestellt() { ++stand_; }
    bool Gesperrt() const { return sperre_ > 0; }
    void Geaendert() { geaendert_ = true; }

    std::vector<std::unique_ptr<Zeile>> zeilen_;
    std::unordered_map<std::wstring, Zeile*> schluessel_;
    // Every row's place, made when first asked for a row without a good hint (a folder of
    // 100,000 files is listed without it) and kept from then on; the places are renumbered
    // when first asked after a change.
    mutable std::unordered_map<const Zeile*, std::size_t> stellen_;
    mutable bool stellenDa_ = false;
    mutable bool stellenVeraltet_ = false;
    ListenBeobachter* beobachter_ = nullptr;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = lvwAscending;
    bool sortNumeric_ = false;
    int sperre_ = 0;
    bool geaendert_ = false;
    bool geordnet_ = true;  // the rows are in the order of the sort state
    std::uint64_t stand_ = 0;
    // The memory of the last sort, kept for the next: memory touched for the first time
    // costs a page fault for every 4 KB (under Wine on a busy machine tens of microseconds
    // each, more than the sort of 100,000 rows itself).
    struct Sortierpuffer;
    mutable std::unique_ptr<Sortierpuffer> puffer_;
    Sortierpuffer& Puffer() const;
};

}  // namespace kit
