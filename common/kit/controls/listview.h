#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/modellanschluss.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/klickfolge.h"
#include "common/kit/controls/listenmodell.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

enum : int { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };
enum : int { lvwText = 0, lvwSubItem = 1, lvwTag = 2 };
enum : int { lvwWholeWord = 0, lvwPartial = 1 };

class ListView;

// A row of a list view as VB names it. It stays with its row when the rows are
// sorted; it is empty ("Nothing") when there is no such row.
class ListItem {
public:
    ListItem() = default;
    // stelle: where the row stands now, if known (it spares the list a search).
    ListItem(ListView* view, const Zeile* zeile, std::size_t stelle = ListenModell::kKeineStelle)
        : view_(view), zeile_(zeile), hinweis_(stelle)
    {
    }

    // False also for a row that was removed since.
    explicit operator bool() const;
    bool operator==(const ListItem& anderes) const { return zeile_ == anderes.zeile_; }
    const Zeile* Daten() const { return zeile_; }
    std::size_t Hinweis() const { return hinweis_; }

    int Index() const;  // from 1
    const std::wstring& Text() const;
    void Text(const std::wstring& text);
    // Sub-item i (1 = column 2).
    std::wstring SubItems(int index) const;
    void SubItems(int index, const std::wstring& text);
    const std::wstring& Key() const;
    std::wstring Tag() const;
    void Tag(const std::wstring& text);
    // Key of the row's picture in the list's SmallIcons; empty for none.
    const std::wstring& SmallIcon() const;
    void SmallIcon(const std::wstring& key);
    COLORREF ForeColor() const;
    void ForeColor(COLORREF farbe);
    bool Bold() const;
    void Bold(bool fett);
    bool Checked() const;
    void Checked(bool an);
    bool Selected() const;
    void Selected(bool gewaehlt);
    void EnsureVisible() const;

private:
    template <class F>
    void Aendern(F&& aenderung) const;

    ListView* view_ = nullptr;
    const Zeile* zeile_ = nullptr;
    std::size_t hinweis_ = ListenModell::kKeineStelle;
};

// A column of a list view; column k shows sub-item k-1.
class ColumnHeader {
public:
    ColumnHeader() = default;
    ColumnHeader(ListView* view, int index) : view_(view), index_(index) {}

    explicit operator bool() const { return view_ != nullptr; }
    int Index() const { return index_; }  // from 1
    int SubItemIndex() const { return index_ - 1; }
    const std::wstring& Key() const;
    const std::wstring& Text() const;
    void Text(const std::wstring& text);
    int Width() const;  // twips
    void Width(int twips);
    int Alignment() const;
    void Alignment(int ausrichtung);
    // Key of the header's picture in the list's ColumnHeaderIcons; empty for none.
    const std::wstring& Icon() const;
    void Icon(const std::wstring& key);

private:
    ListView* view_ = nullptr;
    int index_ = 0;
};

// A report-style list view that shows the rows of a ListenModell without copying
// them (a virtual list): filling 100,000 rows costs no window message per row.
class ListView : public Control, private ListenBeobachter {
public:
    ListView();

    // The rows shown; until one is given (or after nullptr) the view keeps its own.
    void Modell(ListenModell* modell);
    ListenModell& Modell() const { return *modell_; }

    class Zeilen {
    public:
        explicit Zeilen(ListView& view) : view_(view) {}
        // Adds a row; empty when the key is taken.
        ListItem Add(const std::wstring& key = L"", const std::wstring& text = L"", const std::wstring& smallIcon = L"");
        // Adds a row at place index (from 1), as VB's Add with an index.
        ListItem Add(int index, const std::wstring& key, const std::wstring& text, const std::wstring& smallIcon = L"");
        int Count() const;
        void Clear();
        void Remove(int index);
        void Remove(const std::wstring& key);
        // By place counted from 1, or by key; empty when there is none.
        ListItem operator()(int index) const;
        ListItem operator()(const std::wstring& key) const;

    private:
        ListView& view_;
    } ListItems;

    class Spalten {
    public:
        explicit Spalten(ListView& view) : view_(view) {}
        ColumnHeader Add(const std::wstring& key = L"", const std::wstring& text = L"", int width = 1440,
                         int alignment = lvwColumnLeft, const std::wstring& icon = L"");
        int Count() const;
        void Clear();
        ColumnHeader operator()(int index) const;  // from 1
        ColumnHeader operator()(const std::wstring& key) const;

    private:
        ListView& view_;
    } ColumnHeaders;

    ImageList* SmallIcons() const { return smallIcons_; }
    void SmallIcons(ImageList* liste);
    ImageList* ColumnHeaderIcons() const { return headerIcons_; }
    void ColumnHeaderIcons(ImageList* liste);

    // Sorting acts on the rows (see ListenModell).
    bool Sorted() const { return modell_->Sorted(); }
    void Sorted(bool an) { modell_->Sorted(an); }
    int SortKey() const { return modell_->SortKey(); }
    void SortKey(int spalte) { modell_->SortKey(spalte); }
    int SortOrder() const { return modell_->SortOrder(); }
    void SortOrder(int reihenfolge) { modell_->SortOrder(reihenfolge); }

    bool FullRowSelect() const { return fullRowSelect_; }
    void FullRowSelect(bool an);
    bool HideSelection() const { return hideSelection_; }
    void HideSelection(bool an);
    bool MultiSelect() const { return multiSelect_; }
    void MultiSelect(bool an);
    bool HideColumnHeaders() const { return hideColumnHeaders_; }
    void HideColumnHeaders(bool an);
    // A box before each row showing its check mark; the rows keep the marks, a click on a
    // box changes nothing.
    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool an);

    // The selected row (the focused one among several); empty when none is selected.
    ListItem SelectedItem() const;
    // Selects only that row and gives it the focus mark.
    void SelectedItem(const ListItem& item);
    // The first row from place start (from 1) whose text, sub-item or tag matches
    // (case-insensitive): the whole text, or its start for lvwPartial.
    ListItem FindItem(const std::wstring& text, int where = lvwText, int start = 1, int match = lvwWholeWord) const;

    std::function<void(ListItem item)> ItemClick;
    std::function<void(ColumnHeader spalte)> ColumnClick;

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis) override;
    void DarstellungGeaendert() override;

private:
    friend class ListItem;
    friend class ColumnHeader;
    struct Spalte {
        std::wstring key;
        std::wstring text;
        int width = 1440;
        int alignment = lvwColumnLeft;
        std::wstring icon;
    };

    void ZeilenEingefuegt(std::size_t stelle, std::size_t anzahl) override;
    void ZeileEntfernt(std::size_t stelle) override;
    void ZeilenUmgeordnet(const std::vector<std::size_t>& alteStelle) override;
    void ZeileGeaendert(std::size_t stelle) override;
    void AllesNeu() override;
    void ModellEntfernt() override;

    // Sets the row count and carries selection and focus over to new places
    // (neueStelle gives -1 for a row that is gone).
    void Umstellen(const std::function<long(long)>& neueStelle);
    void Neumalen();
    void AnzahlSetzen(DWORD flags);
    void StilSetzen(DWORD bits, bool an);
    void KaestchenAnwenden();
    void SpalteAnwenden(int index, bool neu);
    void BilderAnwenden();
    LRESULT Benutzerzeichnen(NMLVCUSTOMDRAW& zeichnung);
    int StelleVon(const ListItem& item) const;

    ModellAnschluss<ListenModell, ListenBeobachter> modell_{*this};
    std::vector<Spalte> spalten_;
    ImageList* smallIcons_ = nullptr;
    ImageList* headerIcons_ = nullptr;
    HIMAGELIST angewandtKlein_ = nullptr;
    HIMAGELIST angewandtKopf_ = nullptr;
    bool fullRowSelect_ = false;
    bool hideSelection_ = true;
    bool multiSelect_ = false;
    bool hideColumnHeaders_ = false;
    bool checkboxes_ = false;
    bool neumalenAusstehend_ = false;
    Klickfolge klick_;
};

}  // namespace kit
