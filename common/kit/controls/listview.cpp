/*
 * Shows the rows of a ListenModell in a Windows list view that holds no row data itself. The
 * control is told the number of rows and asks for texts, pictures and check marks as it draws;
 * Benachrichtigung answers from the model. Changes made through a ListItem go to the model, which
 * calls back so that the view repaints or moves the selection. Selection, focus and selection mark
 * live in the control by row index, so they need a window and must be carried over when rows move.
 * Columns and style flags are kept in fields and applied by Art and NachErstellen.
 */
#include "common/kit/controls/listview.h"

#include "common/kit/twips.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace kit {
namespace {

int Spaltenformat(int ausrichtung)
{
    return ausrichtung == lvwColumnRight ? LVCFMT_RIGHT : ausrichtung == lvwColumnCenter ? LVCFMT_CENTER : LVCFMT_LEFT;
}

// Compares at most the first laenge characters of both texts, ignoring case by the user's locale.
// With laenge = 4, "Readme" and "read" are equal, as "Read" is compared with "read"; callers that
// want a prefix test check first that the longer text is long enough.
bool GleichOhneFall(const std::wstring& a, const std::wstring& b, size_t laenge)
{
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(std::min(laenge, a.size())),
                          b.c_str(), static_cast<int>(std::min(laenge, b.size()))) == CSTR_EQUAL;
}

// One lasting empty string, so that the getters returning a reference have something to refer to
// when the item's row is gone; a temporary would dangle.
const std::wstring& Leer()
{
    static const std::wstring leer;
    return leer;
}

}  // namespace

// ---- ListItem ------------------------------------------------------------------

ListItem::operator bool() const { return zeile_ && view_->modell_->Enthaelt(*zeile_, hinweis_); }

// Checks first that the row still belongs to the model, so a change through an item whose row was
// removed does nothing. The change must go through the model: it indexes a changed key again,
// notes whether the sort order still holds and tells the view.
template <class F>
void ListItem::Aendern(F&& aenderung) const
{
    if (*this)
        view_->modell_->Aendern(*zeile_, std::forward<F>(aenderung));
}

// Counted from 1, so the row at place 0 gives 1; 0 means that the row is no longer in the list.
// hinweis_ spares the model an index of its rows while the row still stands where it was last
// seen.
int ListItem::Index() const { return *this ? static_cast<int>(view_->modell_->StelleVon(*zeile_, hinweis_)) + 1 : 0; }
const std::wstring& ListItem::Text() const { return *this ? zeile_->Text : Leer(); }
void ListItem::Text(const std::wstring& text) { Aendern([&](Zeile& z) { z.Text = text; }); }
// Index 0 gives an empty text, although Zeile::Spalte(0) would give Text: sub-items count from 1
// here, and the setter ignores 0 in the same way.
std::wstring ListItem::SubItems(int index) const { return *this && index > 0 ? zeile_->Spalte(index) : Leer(); }
void ListItem::SubItems(int index, const std::wstring& text)
{
    if (index > 0)
        Aendern([&](Zeile& z) { z.SpalteSetzen(index, text); });
}
const std::wstring& ListItem::Key() const { return *this ? zeile_->Key : Leer(); }
std::wstring ListItem::Tag() const { return *this ? zeile_->TagText() : Leer(); }
void ListItem::Tag(const std::wstring& text) { Aendern([&](Zeile& z) { z.Tag = text; }); }
const std::wstring& ListItem::SmallIcon() const { return *this ? zeile_->SmallIcon : Leer(); }
void ListItem::SmallIcon(const std::wstring& key) { Aendern([&](Zeile& z) { z.SmallIcon = key; }); }
COLORREF ListItem::ForeColor() const { return *this ? zeile_->ForeColor : vbWindowText; }
void ListItem::ForeColor(COLORREF farbe) { Aendern([&](Zeile& z) { z.ForeColor = farbe; }); }
bool ListItem::Bold() const { return *this && zeile_->Bold; }
void ListItem::Bold(bool fett) { Aendern([&](Zeile& z) { z.Bold = fett; }); }
bool ListItem::Checked() const { return *this && zeile_->Checked; }
void ListItem::Checked(bool an) { Aendern([&](Zeile& z) { z.Checked = an; }); }

// The mark is read from the control by the row's present place, since Zeile has no field for it.
// Without a window no row counts as selected.
bool ListItem::Selected() const
{
    const int stelle = *this ? view_->StelleVon(*this) : -1;
    if (stelle < 0 || !view_->hWnd())
        return false;
    return (ListView_GetItemState(view_->hWnd(), stelle, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

// Changes this row's mark and leaves the focus and the marks of other rows to the control;
// ListView::SelectedItem is the way to make a row the sole selection.
void ListItem::Selected(bool gewaehlt)
{
    const int stelle = *this ? view_->StelleVon(*this) : -1;
    if (stelle >= 0 && view_->hWnd())
        ListView_SetItemState(view_->hWnd(), stelle, gewaehlt ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void ListItem::EnsureVisible() const
{
    const int stelle = *this ? view_->StelleVon(*this) : -1;
    if (stelle >= 0 && view_->hWnd())
        ListView_EnsureVisible(view_->hWnd(), stelle, FALSE);
}

// ---- ColumnHeader --------------------------------------------------------------

const std::wstring& ColumnHeader::Key() const { return view_->spalten_[index_ - 1].key; }
const std::wstring& ColumnHeader::Text() const { return view_->spalten_[index_ - 1].text; }

void ColumnHeader::Text(const std::wstring& text)
{
    view_->spalten_[index_ - 1].text = text;
    view_->SpalteAnwenden(index_ - 1, false);
}

// While there is a window the control is asked, because the user can drag a column to another
// width and spalten_ is not told of it.
int ColumnHeader::Width() const
{
    if (view_->hWnd())
        return PixelZuTwipsX(ListView_GetColumnWidth(view_->hWnd(), index_ - 1));
    return view_->spalten_[index_ - 1].width;
}

void ColumnHeader::Width(int twips)
{
    view_->spalten_[index_ - 1].width = std::max(0, twips);
    view_->SpalteAnwenden(index_ - 1, false);
}

int ColumnHeader::Alignment() const { return view_->spalten_[index_ - 1].alignment; }

void ColumnHeader::Alignment(int ausrichtung)
{
    view_->spalten_[index_ - 1].alignment = ausrichtung;
    view_->SpalteAnwenden(index_ - 1, false);
}

const std::wstring& ColumnHeader::Icon() const { return view_->spalten_[index_ - 1].icon; }

void ColumnHeader::Icon(const std::wstring& key)
{
    view_->spalten_[index_ - 1].icon = key;
    view_->SpalteAnwenden(index_ - 1, false);
}

// ---- ListItems and ColumnHeaders -----------------------------------------------

ListItem ListView::Zeilen::Add(const std::wstring& key, const std::wstring& text, const std::wstring& smallIcon)
{
    Zeile zeile;
    zeile.Key = key;
    zeile.Text = text;
    zeile.SmallIcon = smallIcon;
    // Without this the row would have Zeile's default, vbWindowText. The list's colour is copied
    // when the row is added: if the list's colour changes later, the row keeps the old one, and
    // Benutzerzeichnen then draws it as a colour of its own.
    zeile.ForeColor = view_.ForeColor();
    // When the key is taken the model gives nullptr, and the item returned tests false.
    return ListItem(&view_, view_.modell_->Hinzufuegen(std::move(zeile)));
}

ListItem ListView::Zeilen::Add(int index, const std::wstring& key, const std::wstring& text,
                               const std::wstring& smallIcon)
{
    Zeile zeile;
    zeile.Key = key;
    zeile.Text = text;
    zeile.SmallIcon = smallIcon;
    zeile.ForeColor = view_.ForeColor();
    // From counting by 1 to counting by 0: index 3 becomes place 2, and 0 or less becomes place 0,
    // the front. A place past the end is appended by the model, and a sorted list ignores the
    // place.
    const size_t stelle = index >= 1 ? static_cast<size_t>(index) - 1 : 0;
    return ListItem(&view_, view_.modell_->Einfuegen(stelle, std::move(zeile)));
}

int ListView::Zeilen::Count() const { return static_cast<int>(view_.modell_->Anzahl()); }
void ListView::Zeilen::Clear() { view_.modell_->Leeren(); }

void ListView::Zeilen::Remove(int index)
{
    if (index >= 1)
        view_.modell_->Entfernen(static_cast<size_t>(index) - 1);
}

void ListView::Zeilen::Remove(const std::wstring& key)
{
    if (const Zeile* zeile = view_.modell_->Suchen(key))
        view_.modell_->Entfernen(view_.modell_->StelleVon(*zeile));
}

ListItem ListView::Zeilen::operator()(int index) const
{
    // The model's operator[] does not check its range, so both ends are tested here. The place is
    // handed on as the item's hint, which lets later calls find the row without an index.
    if (index < 1 || static_cast<size_t>(index) > view_.modell_->Anzahl())
        return {};
    return ListItem(&view_, &(*view_.modell_)[static_cast<size_t>(index) - 1], static_cast<size_t>(index) - 1);
}

ListItem ListView::Zeilen::operator()(const std::wstring& key) const
{
    const Zeile* zeile = view_.modell_->Suchen(key);
    return zeile ? ListItem(&view_, zeile) : ListItem();
}

ColumnHeader ListView::Spalten::Add(const std::wstring& key, const std::wstring& text, int width, int alignment,
                                    const std::wstring& icon)
{
    // The column must be in spalten_ before SpalteAnwenden runs, which reads it from there. A
    // negative width is stored as 0.
    view_.spalten_.push_back(Spalte{key, text, std::max(0, width), alignment, icon});
    const int index = static_cast<int>(view_.spalten_.size());
    view_.SpalteAnwenden(index - 1, true);
    return ColumnHeader(&view_, index);
}

int ListView::Spalten::Count() const { return static_cast<int>(view_.spalten_.size()); }

void ListView::Spalten::Clear()
{
    // Deleted from the last to the first: each deletion moves the columns behind it down by one,
    // so going upwards would skip columns.
    if (view_.hWnd())
        for (size_t i = view_.spalten_.size(); i > 0; --i)
            ListView_DeleteColumn(view_.hWnd(), static_cast<int>(i) - 1);
    view_.spalten_.clear();
}

ColumnHeader ListView::Spalten::operator()(int index) const
{
    return index >= 1 && index <= Count() ? ColumnHeader(&view_, index) : ColumnHeader();
}

ColumnHeader ListView::Spalten::operator()(const std::wstring& key) const
{
    // Column keys are not checked for duplicates when added; the first column with the key is the
    // one found.
    for (size_t i = 0; i < view_.spalten_.size(); ++i)
        if (view_.spalten_[i].key == key)
            return ColumnHeader(&view_, static_cast<int>(i) + 1);
    return {};
}

// ---- ListView ------------------------------------------------------------------

ListView::ListView() : ListItems(*this), ColumnHeaders(*this)
{
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

void ListView::Modell(ListenModell* modell)
{
    if (!modell_.Wechseln(modell))
        return;
    AllesNeu();
}

// LVS_OWNERDATA makes the control ask for rows instead of storing them. LVS_SHAREIMAGELISTS keeps
// it from destroying the image lists along with its window, as they belong to the ImageList
// objects and may serve other controls. The other bits come from the fields, so settings made
// before the window existed take effect here.
Control::Fensterart ListView::Art() const
{
    DWORD stil = WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHAREIMAGELISTS;
    if (!hideSelection_)
        stil |= LVS_SHOWSELALWAYS;
    if (!multiSelect_)
        stil |= LVS_SINGLESEL;
    if (hideColumnHeaders_)
        stil |= LVS_NOCOLUMNHEADER;
    return {WC_LISTVIEWW, stil, WS_EX_CLIENTEDGE};
}

void ListView::NachErstellen()
{
    // The first style argument is the mask of bits to change, the second their new values; a bit
    // in the mask but not in the values is switched off.
    ListView_SetExtendedListViewStyleEx(hWnd(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
                                        (fullRowSelect_ ? LVS_EX_FULLROWSELECT : 0) | LVS_EX_DOUBLEBUFFER);
    KaestchenAnwenden();
    DarstellungGeaendert();
    for (size_t i = 0; i < spalten_.size(); ++i)
        SpalteAnwenden(static_cast<int>(i), true);
    // A new window has no image lists yet. Handles remembered from an earlier window would make
    // BilderAnwenden believe that they are already set.
    angewandtKlein_ = angewandtKopf_ = nullptr;
    BilderAnwenden();
    AnzahlSetzen(0);
}

void ListView::DarstellungGeaendert()
{
    if (hWnd()) {
        const COLORREF hinten = FarbeAufgeloest(BackColor());
        ListView_SetBkColor(hWnd(), hinten);
        // The text background is a setting of its own in the control; if it differed from the
        // list's, the texts would stand on boxes of another colour.
        ListView_SetTextBkColor(hWnd(), hinten);
        ListView_SetTextColor(hWnd(), FarbeAufgeloest(ForeColor()));
    }
    Control::DarstellungGeaendert();
}

// Does nothing without a window, because Art builds the style from the fields later. A caller
// therefore sets its field as well as calling this.
void ListView::StilSetzen(DWORD bits, bool an)
{
    if (!hWnd())
        return;
    const LONG_PTR alt = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    SetWindowLongPtrW(hWnd(), GWL_STYLE, an ? (alt | bits) : (alt & ~static_cast<LONG_PTR>(bits)));
    Neuzeichnen();
}

void ListView::FullRowSelect(bool an)
{
    fullRowSelect_ = an;
    if (hWnd())
        ListView_SetExtendedListViewStyleEx(hWnd(), LVS_EX_FULLROWSELECT, an ? LVS_EX_FULLROWSELECT : 0);
}

void ListView::HideSelection(bool an)
{
    hideSelection_ = an;
    // The style bit means the opposite of the property: it keeps the selection visible without the
    // focus, so it is set when hiding is off. MultiSelect and LVS_SINGLESEL are reversed in the
    // same way.
    StilSetzen(LVS_SHOWSELALWAYS, !an);
}

void ListView::MultiSelect(bool an)
{
    multiSelect_ = an;
    StilSetzen(LVS_SINGLESEL, !an);
}

void ListView::HideColumnHeaders(bool an)
{
    hideColumnHeaders_ = an;
    StilSetzen(LVS_NOCOLUMNHEADER, an);
}

void ListView::Checkboxes(bool an)
{
    if (an == checkboxes_)
        return;
    checkboxes_ = an;
    KaestchenAnwenden();
}

// The rows' marks are asked for when drawn (the list holds no state of its own).
void ListView::KaestchenAnwenden()
{
    if (!hWnd())
        return;
    ListView_SetExtendedListViewStyleEx(hWnd(), LVS_EX_CHECKBOXES, checkboxes_ ? LVS_EX_CHECKBOXES : 0);
    // The callback mask makes the control ask for the state image with LVIF_STATE, which
    // Benachrichtigung answers from Checked. With Checkboxes off the mask is 0 and that question
    // is not asked.
    ListView_SetCallbackMask(hWnd(), checkboxes_ ? LVIS_STATEIMAGEMASK : 0);
    InvalidateRect(hWnd(), nullptr, FALSE);
}

void ListView::SmallIcons(ImageList* liste)
{
    smallIcons_ = liste;
    BilderAnwenden();
    Neuzeichnen();
}

void ListView::ColumnHeaderIcons(ImageList* liste)
{
    headerIcons_ = liste;
    BilderAnwenden();
    // BilderAnwenden does the columns again just when the handle changed. Two lists without a
    // handle look the same to it, yet the icon keys must be looked up in the new list.
    for (size_t i = 0; i < spalten_.size(); ++i)
        SpalteAnwenden(static_cast<int>(i), false);
}

// Image lists make their handle with their first picture, maybe after they were
// given to the list: the handles are checked again before each paint.
void ListView::BilderAnwenden()
{
    if (!hWnd())
        return;
    HIMAGELIST klein = smallIcons_ ? smallIcons_->hImageList() : nullptr;
    // Runs at the start of each paint, so the list is set only when its handle differs; setting an
    // image list makes the control redraw, and doing so each time would keep it painting.
    if (klein != angewandtKlein_) {
        ListView_SetImageList(hWnd(), klein, LVSIL_SMALL);
        angewandtKlein_ = klein;
    }
    HIMAGELIST kopf = headerIcons_ ? headerIcons_->hImageList() : nullptr;
    if (kopf != angewandtKopf_) {
        Header_SetImageList(ListView_GetHeader(hWnd()), kopf);
        angewandtKopf_ = kopf;
        for (size_t i = 0; i < spalten_.size(); ++i)
            SpalteAnwenden(static_cast<int>(i), false);
    }
}

// Sends one column's stored settings to the control, inserting the column when neu is true and
// changing it otherwise. index counts from 0 here, while ColumnHeader counts from 1.
void ListView::SpalteAnwenden(int index, bool neu)
{
    if (!hWnd())
        return;
    const Spalte& spalte = spalten_[static_cast<size_t>(index)];
    std::wstring text = spalte.text;
    LVCOLUMNW lvc{};
    lvc.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    lvc.fmt = Spaltenformat(spalte.alignment);
    lvc.cx = TwipsZuPixelX(spalte.width);
    lvc.pszText = text.data();
    lvc.iSubItem = index;
    SendMessageW(hWnd(), neu ? LVM_INSERTCOLUMNW : LVM_SETCOLUMNW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&lvc));
    // The header's own picture comes from ColumnHeaderIcons.
    HWND kopf = ListView_GetHeader(hWnd());
    HDITEMW hdi{};
    // The present format is read first, because writing HDI_FORMAT replaces all its bits: the
    // alignment and the text flag set by the list view must survive.
    hdi.mask = HDI_FORMAT;
    if (!kopf || !Header_GetItem(kopf, index, &hdi))
        return;
    const int bild = headerIcons_ && !spalte.icon.empty() ? headerIcons_->IndexVon(spalte.icon) : -1;
    hdi.mask = HDI_FORMAT | HDI_IMAGE;
    hdi.fmt = bild >= 0 ? (hdi.fmt | HDF_IMAGE) : (hdi.fmt & ~HDF_IMAGE);
    // Without a picture IndexVon's place is taken by -1, which clears HDF_IMAGE; the index 0
    // written then has no effect.
    hdi.iImage = std::max(bild, 0);
    Header_SetItem(kopf, index, &hdi);
}

void ListView::AnzahlSetzen(DWORD flags)
{
    if (hWnd())
        SendMessageW(hWnd(), LVM_SETITEMCOUNT, modell_->Anzahl(), flags);
}

// Many row changes before the next paint need one InvalidateRect: the first sets the flag and the
// others find it set. WM_PAINT clears it in Nachricht.
void ListView::Neumalen()
{
    if (hWnd() && !neumalenAusstehend_) {
        neumalenAusstehend_ = true;
        InvalidateRect(hWnd(), nullptr, FALSE);
    }
}

int ListView::StelleVon(const ListItem& item) const
{
    if (!item)
        return -1;
    const size_t stelle = modell_->StelleVon(*item.Daten(), item.Hinweis());
    // kKeineStelle is the largest size_t, so the comparison with the row count turns it into -1
    // too.
    return stelle < modell_->Anzahl() ? static_cast<int>(stelle) : -1;
}

// Carries selection, focus and selection mark over when rows change place, since the control ties
// them to row indexes. It runs after the model has changed: the control still holds the old
// places, and neueStelle gives the new place of an old one, or -1 when the row is gone. With rows
// 2 and 5 selected and row 3 removed, rows 2 and 4 end up selected.
void ListView::Umstellen(const std::function<long(long)>& neueStelle)
{
    if (!hWnd())
        return;
    std::vector<long> gewaehlt;
    if (ListView_GetSelectedCount(hWnd()) > 0)
        for (int i = ListView_GetNextItem(hWnd(), -1, LVNI_SELECTED); i >= 0;
             i = ListView_GetNextItem(hWnd(), i, LVNI_SELECTED))
            gewaehlt.push_back(i);
    const int fokus = ListView_GetNextItem(hWnd(), -1, LVNI_FOCUSED);
    const int marke = ListView_GetSelectionMark(hWnd());
    const long anzahl = static_cast<long>(modell_->Anzahl());
    auto neu = [&](long alt) {
        // The control gives -1 when there is no focused row or mark. That must not reach
        // neueStelle, which may use the place as an array index.
        const long stelle = alt < 0 ? -1 : neueStelle(alt);
        return stelle < anzahl ? stelle : -1;
    };
    // Index -1 means all rows. The old marks are cleared before the new ones are set, or a row
    // that moved into a formerly selected place would appear selected.
    ListView_SetItemState(hWnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    AnzahlSetzen(LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
    for (long alt : gewaehlt)
        if (const long stelle = neu(alt); stelle >= 0)
            ListView_SetItemState(hWnd(), stelle, LVIS_SELECTED, LVIS_SELECTED);
    if (const long stelle = neu(fokus); stelle >= 0)
        ListView_SetItemState(hWnd(), stelle, LVIS_FOCUSED, LVIS_FOCUSED);
    ListView_SetSelectionMark(hWnd(), neu(marke));
    InvalidateRect(hWnd(), nullptr, FALSE);
}

void ListView::ZeilenEingefuegt(std::size_t stelle, std::size_t anzahl)
{
    if (!hWnd())
        return;
    // Rows appended at the end move no others, so the new count is enough and the selection can
    // stay. The model already holds the new rows at this point: 3 rows added to 10 come with
    // stelle 10, and 10 + 3 is the count of 13.
    if (stelle + anzahl == modell_->Anzahl()) {
        AnzahlSetzen(LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
        return;
    }
    const long ab = static_cast<long>(stelle), um = static_cast<long>(anzahl);
    // With 2 rows inserted at place 3, old place 2 stays 2 and old place 3 becomes 5.
    Umstellen([=](long alt) { return alt >= ab ? alt + um : alt; });
}

void ListView::ZeileEntfernt(std::size_t stelle)
{
    const long weg = static_cast<long>(stelle);
    Umstellen([=](long alt) { return alt == weg ? -1 : alt > weg ? alt - 1 : alt; });
}

void ListView::ZeilenUmgeordnet(const std::vector<std::size_t>& alteStelle)
{
    if (!hWnd())
        return;
    // alteStelle leads from new to old places, while Umstellen needs old to new, so it is turned
    // round. For {2, 0, 1} the result is {1, 2, 0}: a selected row that stood at 2 is now at 0.
    // This relies on alteStelle naming each old place once.
    std::vector<long> neuVonAlt(alteStelle.size(), -1);
    for (size_t i = 0; i < alteStelle.size(); ++i)
        neuVonAlt[alteStelle[i]] = static_cast<long>(i);
    Umstellen([&](long alt) { return alt < static_cast<long>(neuVonAlt.size()) ? neuVonAlt[alt] : -1; });
}

void ListView::ZeileGeaendert(std::size_t) { Neumalen(); }

void ListView::AllesNeu()
{
    if (!hWnd())
        return;
    AnzahlSetzen(LVSICF_NOSCROLL);
    InvalidateRect(hWnd(), nullptr, FALSE);
}

void ListView::ModellEntfernt()
{
    // Must come before AllesNeu, which asks modell_ for its count and must no longer reach the
    // model that is going away.
    modell_.Vergessen();
    AllesNeu();
}

ListItem ListView::SelectedItem() const
{
    if (!hWnd() || ListView_GetSelectedCount(hWnd()) == 0)
        return {};
    // Several rows can be selected, and the focus may rest on one that is not. The row with both
    // is preferred, then the first selected one.
    int stelle = ListView_GetNextItem(hWnd(), -1, LVNI_FOCUSED | LVNI_SELECTED);
    if (stelle < 0)
        stelle = ListView_GetNextItem(hWnd(), -1, LVNI_SELECTED);
    // During a Massenaenderung the model may already be shorter than the count the control knows,
    // as the view is told at its end. The indexes in Benachrichtigung and Benutzerzeichnen are
    // checked for the same reason.
    if (stelle < 0 || static_cast<size_t>(stelle) >= modell_->Anzahl())
        return {};
    return ListItem(const_cast<ListView*>(this), &(*modell_)[static_cast<size_t>(stelle)], static_cast<size_t>(stelle));
}

void ListView::SelectedItem(const ListItem& item)
{
    const int stelle = StelleVon(item);
    if (!hWnd() || stelle < 0)
        return;
    ListView_SetItemState(hWnd(), -1, 0, LVIS_SELECTED);
    ListView_SetItemState(hWnd(), stelle, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The mark is where a range selected with Shift begins; without this the next range would
    // start from the row marked before.
    ListView_SetSelectionMark(hWnd(), stelle);
}

// Searches from row start (counted from 1, smaller values mean the first) to the end, without
// going on from the top. where chooses sub-items or tag, and any other value the row's Text.
ListItem ListView::FindItem(const std::wstring& text, int where, int start, int match) const
{
    for (size_t i = static_cast<size_t>(std::max(start, 1)) - 1; i < modell_->Anzahl(); ++i) {
        const Zeile& zeile = (*modell_)[i];
        auto passt = [&](const std::wstring& wert) {
            // For a search for "ab", lvwPartial accepts "Abend" by its first two characters.
            // Otherwise the longer length, 5, is used, so both texts are compared whole and
            // "Abend" does not match.
            return match == lvwPartial ? wert.size() >= text.size() && GleichOhneFall(wert, text, text.size())
                                       : GleichOhneFall(wert, text, std::max(wert.size(), text.size()));
        };
        bool gefunden = false;
        if (where == lvwSubItem) {
            // The list's columns, and stored sub-items beyond them.
            const size_t spalten = std::max(spalten_.size(), zeile.SubItems.size() + 1);
            for (size_t k = 1; k < spalten && !gefunden; ++k)
                gefunden = passt(zeile.Spalte(static_cast<int>(k)));
        } else
            gefunden = where == lvwTag ? passt(zeile.TagText()) : passt(zeile.Text);
        if (gefunden)
            return ListItem(const_cast<ListView*>(this), &zeile, i);
    }
    return {};
}

LRESULT ListView::Benutzerzeichnen(NMLVCUSTOMDRAW& zeichnung)
{
    switch (zeichnung.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        BilderAnwenden();
        // Asks the control to send CDDS_ITEMPREPAINT for each row it draws; without this answer
        // the rows' own colours and bold type would not be applied.
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
        const size_t stelle = zeichnung.nmcd.dwItemSpec;
        if (stelle >= modell_->Anzahl())
            return CDRF_DODEFAULT;
        const Zeile& zeile = (*modell_)[stelle];
        LRESULT antwort = CDRF_DODEFAULT;
        // A row in the list's colour is left to the control. CDRF_DODEFAULT is 0, so the flags for
        // colour and font can be added to it one after the other.
        if (zeile.ForeColor != ForeColor()) {
            zeichnung.clrText = FarbeAufgeloest(zeile.ForeColor);
            antwort |= CDRF_NEWFONT;
        }
        if (zeile.Bold) {
            Schrift fett = Font();
            fett.Bold = true;
            SelectObject(zeichnung.nmcd.hdc, SchriftHandle(fett));
            antwort |= CDRF_NEWFONT;
        }
        return antwort;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

// Returns true when the notification is dealt with here; ergebnis is then the answer for the
// control, set just where one is needed.
bool ListView::Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis)
{
    switch (kopf.code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(kopf).item;
        if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= modell_->Anzahl())
            return true;
        const Zeile& zeile = (*modell_)[static_cast<size_t>(item.iItem)];
        if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
            const std::wstring text = zeile.Spalte(item.iSubItem);
            // cchTextMax counts the closing zero. With a buffer of 5, "Rechnung" is cut to "Rech"
            // and the zero takes the fifth place.
            const size_t laenge = std::min(text.size(), static_cast<size_t>(item.cchTextMax) - 1);
            std::wmemcpy(item.pszText, text.data(), laenge);
            item.pszText[laenge] = L'\0';
        }
        if (item.mask & LVIF_IMAGE)
            item.iImage = item.iSubItem == 0 && smallIcons_ && !zeile.SmallIcon.empty()
                              ? smallIcons_->IndexVon(zeile.SmallIcon)
                              : -1;
        if ((item.mask & LVIF_STATE) && checkboxes_ && item.iSubItem == 0) {
            // State image 1 is the empty box and 2 the ticked one; 0 would draw no box at all. The
            // other state bits are kept.
            item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(zeile.Checked ? 2 : 1);
            item.stateMask |= LVIS_STATEIMAGEMASK;
        }
        return true;
    }
    case LVN_ODFINDITEMW: {
        // Typing in the list jumps to the next row whose text starts with the typed text.
        auto& suche = reinterpret_cast<NMLVFINDITEMW&>(kopf);
        // -1 tells the control that no row matches, and stands unless the loop finds one.
        ergebnis = -1;
        if (!(suche.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !suche.lvfi.psz)
            return true;
        const std::wstring gesucht = suche.lvfi.psz;
        const size_t anzahl = modell_->Anzahl();
        for (size_t n = 0; n < anzahl; ++n) {
            // Starts at iStart and wraps round, visiting each row once: with 10 rows and a start
            // of 8 the order is 8, 9, 0 and on to 7. In an empty list the loop does not run, so
            // there is no division by 0.
            const size_t i = (static_cast<size_t>(std::max(suche.iStart, 0)) + n) % anzahl;
            const std::wstring& text = (*modell_)[i].Text;
            if (text.size() >= gesucht.size() && GleichOhneFall(text, gesucht, gesucht.size())) {
                ergebnis = static_cast<LRESULT>(i);
                break;
            }
        }
        return true;
    }
    case NM_CUSTOMDRAW:
        ergebnis = Benutzerzeichnen(reinterpret_cast<NMLVCUSTOMDRAW&>(kopf));
        return true;
    case NM_RCLICK:
        klick_.Geklickt();
        return true;
    case NM_CLICK: {
        // klick_ is told before the handlers run. A click on empty space has iItem -1 and raises
        // Click without ItemClick; on a row, ItemClick comes first.
        klick_.Geklickt();
        const int stelle = reinterpret_cast<NMITEMACTIVATE&>(kopf).iItem;
        if (ItemClick && stelle >= 0 && static_cast<size_t>(stelle) < modell_->Anzahl())
            ItemClick(ListItem(this, &(*modell_)[static_cast<size_t>(stelle)], static_cast<size_t>(stelle)));
        if (Click)
            Click();
        return true;
    }
    case NM_DBLCLK:
        if (DblClick)
            DblClick();
        return true;
    case LVN_COLUMNCLICK: {
        const int spalte = reinterpret_cast<NMLISTVIEW&>(kopf).iSubItem;
        // iSubItem counts from 0 and ColumnHeader from 1, so a click on the first column hands
        // over column 1.
        if (ColumnClick && spalte >= 0 && static_cast<size_t>(spalte) < spalten_.size())
            ColumnClick(ColumnHeader(this, spalte + 1));
        return true;
    }
    default:
        return false;
    }
}

LRESULT ListView::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        // Cleared before the control paints, so that a row changed during the paint asks for
        // another one instead of being lost.
        neumalenAusstehend_ = false;
        break;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: {
        // The list view handles a button press in a message loop of its own, which can take the
        // release before it arrives here as a message. klick_ therefore notes the press beforehand
        // and hears of NM_CLICK or NM_RCLICK during the call; if Beendet then gives a message, the
        // release is reported through MausEreignis at the point klick_ kept.
        klick_.Gedrueckt(msg, lParam);
        const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
        if (const UINT los = klick_.Beendet())
            MausEreignis(los, 0, klick_.Punkt());
        return ergebnis;
    }
    default:
        break;
    }
    return Control::Nachricht(msg, wParam, lParam);
}

}  // namespace kit
