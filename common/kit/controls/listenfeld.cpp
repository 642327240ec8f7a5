/*
 * Keeps the entries of a list box in the object and mirrors them into the window while there is
 * one. The selection lives in listIndex_ and the entries' marks until NachErstellen hands it to
 * the window, and from then on it is asked of the window. An index means the same entry in
 * eintraege_ and in the box, so each insertion, removal or replacement is made in both at the same
 * place. Reading methods such as List and Finden call Bereitstellen first, which lets a derived
 * list load its entries late.
 */
#include "common/kit/controls/listenfeld.h"

namespace kit {

Listenfeld::Listenfeld()
{
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

Control::Fensterart Listenfeld::Art() const
{
    // There is no LBS_SORT, since the box must keep the order of eintraege_. Without LBS_NOTIFY
    // the notifications that Befehl handles would not be sent.
    DWORD stil = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (MultiSelect == vbMultiSelectSimple)
        stil |= LBS_MULTIPLESEL;
    else if (MultiSelect == vbMultiSelectExtended)
        stil |= LBS_EXTENDEDSEL;
    return {L"LISTBOX", stil, 0};
}

LRESULT Listenfeld::Senden(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(prozedur_, hWnd(), msg, wParam, lParam);
}

void Listenfeld::NachErstellen()
{
    // Has to come before the first Senden, which calls through this pointer. It is read from the
    // class, not from the window, so a subclass of the window is passed by.
    prozedur_ = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hWnd(), GCLP_WNDPROC));
    RahmenAnwenden();
    Bereitstellen();
    // The box is filled before anything is selected, because Fuellen empties it and a selection
    // made earlier would be lost.
    Fuellen();
    if (Mehrfach()) {
        for (size_t i = 0; i < eintraege_.size(); ++i)
            if (eintraege_[i].markiert)
                Senden(LB_SETSEL, TRUE, static_cast<LPARAM>(i));
        if (Gueltig(listIndex_))
            Senden(LB_SETCARETINDEX, static_cast<WPARAM>(listIndex_), FALSE);
    } else {
        // An index of -1 is valid here and leaves the box without a selection.
        Senden(LB_SETCURSEL, static_cast<WPARAM>(listIndex_), 0);
    }
    Senden(LB_SETTOPINDEX, static_cast<WPARAM>(topIndex_), 0);
}

void Listenfeld::Fuellen()
{
    HWND h = hWnd();
    if (!h)
        return;
    // Large lists (a folder of 100,000 files): reserve once, draw once.
    const bool zeichnen = IsWindowVisible(h);
    if (zeichnen)
        Senden(WM_SETREDRAW, FALSE, 0);
    Senden(LB_RESETCONTENT, 0, 0);
    size_t zeichen = 0;
    for (const Eintrag& e : eintraege_)
        zeichen += (e.text.size() + 1) * sizeof(wchar_t);
    // The message wants the text memory in bytes with the terminators: "abc" counts (3 + 1) * 2 =
    // 8.
    Senden(LB_INITSTORAGE, eintraege_.size(), static_cast<LPARAM>(zeichen));
    for (const Eintrag& e : eintraege_) {
        const LRESULT stelle = Senden(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.text.c_str()));
        // A negative result is an error of the box, such as no memory. New items start with data
        // 0, so that value needs no message.
        if (e.daten && stelle >= 0)
            Senden(LB_SETITEMDATA, static_cast<WPARAM>(stelle), e.daten);
    }
    if (zeichnen) {
        Senden(WM_SETREDRAW, TRUE, 0);
        InvalidateRect(h, nullptr, TRUE);
    }
}

int Listenfeld::ListCount() const
{
    Bereitstellen();
    return static_cast<int>(eintraege_.size());
}

std::wstring Listenfeld::List(int index) const
{
    Bereitstellen();
    return Gueltig(index) ? eintraege_[static_cast<size_t>(index)].text : std::wstring();
}

int Listenfeld::Finden(const std::wstring& text) const
{
    Bereitstellen();
    const int laenge = static_cast<int>(text.size());
    for (size_t i = 0; i < eintraege_.size(); ++i) {
        const std::wstring& eintrag = eintraege_[i].text;
        // Texts of different length cannot be equal in an ordinal comparison, so the size check
        // spares the call for them.
        if (eintrag.size() == text.size()
            && CompareStringOrdinal(eintrag.c_str(), laenge, text.c_str(), laenge, TRUE) == CSTR_EQUAL)
            return static_cast<int>(i);
    }
    return -1;
}

int Listenfeld::ListIndex() const
{
    Bereitstellen();
    if (!hWnd())
        return listIndex_;
    // LB_GETCURSEL answers LB_ERR, which is -1, when nothing is selected.
    if (!Mehrfach())
        return static_cast<int>(Senden(LB_GETCURSEL, 0, 0));
    // A multi-select box has a caret even when nothing is selected, so the caret counts only while
    // the number of selected entries is above 0.
    if (Senden(LB_GETSELCOUNT, 0, 0) <= 0)
        return -1;
    return static_cast<int>(Senden(LB_GETCARETINDEX, 0, 0));
}

void Listenfeld::ListIndex(int index)
{
    Bereitstellen();
    if (!Gueltig(index))
        index = -1;
    // Taken before the change, so that Click is raised only if the index really differs
    // afterwards. The box sends no LBN_SELCHANGE for these messages, so Click does not come twice.
    const int vorher = ListIndex();
    if (hWnd()) {
        if (!Mehrfach()) {
            Senden(LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        } else if (index < 0) {
            // The index -1 addresses all entries, which clears the whole selection.
            Senden(LB_SETSEL, FALSE, -1);
        } else {
            // Adds the entry to the selection and leaves the others selected. The caret has to
            // follow, because ListIndex reads its place.
            Senden(LB_SETSEL, TRUE, index);
            Senden(LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
        }
    } else {
        listIndex_ = index;
        for (size_t i = 0; i < eintraege_.size(); ++i) {
            // Mirrors what the window does: a single selection drops the earlier mark, while a
            // multi-selection keeps its marks unless the index is -1.
            if (!Mehrfach() || index < 0)
                eintraege_[i].markiert = false;
        }
        if (index >= 0)
            eintraege_[static_cast<size_t>(index)].markiert = true;
    }
    if (ListIndex() != vorher)
        KlickMelden();
}

bool Listenfeld::Selected(int index) const
{
    Bereitstellen();
    if (!Gueltig(index))
        return false;
    if (hWnd())
        return Senden(LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
    return eintraege_[static_cast<size_t>(index)].markiert;
}

void Listenfeld::Selected(int index, bool markiert)
{
    Bereitstellen();
    if (!Gueltig(index) || Selected(index) == markiert)
        return;
    // Unselecting gets here only for the entry that is selected, so -1 removes just that one.
    // ListIndex raises Click itself, hence the return.
    if (!Mehrfach()) {
        ListIndex(markiert ? index : -1);
        return;
    }
    if (hWnd())
        Senden(LB_SETSEL, markiert, index);
    else
        eintraege_[static_cast<size_t>(index)].markiert = markiert;
    KlickMelden();
}

int Listenfeld::TopIndex() const
{
    if (hWnd())
        return static_cast<int>(Senden(LB_GETTOPINDEX, 0, 0));
    return topIndex_;
}

void Listenfeld::TopIndex(int index)
{
    Bereitstellen();
    if (!Gueltig(index))
        return;
    topIndex_ = index;
    if (hWnd())
        Senden(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void Listenfeld::Einfuegen(int index, const std::wstring& text, LONG_PTR daten)
{
    if (index < 0 || index > static_cast<int>(eintraege_.size()))
        index = static_cast<int>(eintraege_.size());
    eintraege_.insert(eintraege_.begin() + index, Eintrag{text, daten, false});
    if (hWnd()) {
        Senden(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
        if (daten)
            Senden(LB_SETITEMDATA, static_cast<WPARAM>(index), daten);
    } else if (listIndex_ >= index) {
        // The selected entry moves down when one is put at or before its place: with entry 2
        // selected, inserting at 2 makes it 3. A missing selection (-1) is below any index and
        // stays.
        ++listIndex_;
    }
}

void Listenfeld::Entfernen(int index)
{
    if (!Gueltig(index))
        return;
    eintraege_.erase(eintraege_.begin() + index);
    if (hWnd()) {
        Senden(LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    } else if (listIndex_ == index) {
        listIndex_ = -1;
    } else if (listIndex_ > index) {
        // Keeps the selection on the same entry: removing entry 1 turns a selected 3 into 2.
        --listIndex_;
    }
}

void Listenfeld::Ersetzen(int index, const std::wstring& text)
{
    if (!Gueltig(index))
        return;
    Eintrag& eintrag = eintraege_[static_cast<size_t>(index)];
    eintrag.text = text;
    if (!hWnd())
        return;
    const WPARAM stelle = static_cast<WPARAM>(index);
    // A list box has no message to change a text, so the item is deleted and inserted again.
    // Selection and caret must be read before that, as the deletion loses them.
    const bool markiert = Senden(LB_GETSEL, stelle, 0) > 0;
    const bool fokus = Senden(LB_GETCARETINDEX, 0, 0) == index;
    Senden(LB_DELETESTRING, stelle, 0);
    Senden(LB_INSERTSTRING, stelle, reinterpret_cast<LPARAM>(text.c_str()));
    Senden(LB_SETITEMDATA, stelle, eintrag.daten);
    if (markiert)
        Mehrfach() ? Senden(LB_SETSEL, TRUE, index) : Senden(LB_SETCURSEL, stelle, 0);
    if (fokus && Mehrfach())
        Senden(LB_SETCARETINDEX, stelle, FALSE);
}

void Listenfeld::AllesErsetzen(std::vector<std::wstring> texte)
{
    eintraege_.clear();
    eintraege_.reserve(texte.size());
    for (std::wstring& text : texte)
        eintraege_.push_back(Eintrag{std::move(text), 0, false});
    // These two serve the list without a window; in a window LB_RESETCONTENT, sent by Fuellen,
    // drops the selection.
    listIndex_ = -1;
    topIndex_ = 0;
    Fuellen();
}

// Selection notifications come from the user's input only. Changes by the program raise Click in
// ListIndex and Selected instead.
bool Listenfeld::Befehl(WORD code)
{
    switch (code) {
    case LBN_SELCHANGE:
        KlickMelden();
        return true;
    case LBN_DBLCLK:
        if (DblClick)
            DblClick();
        return true;
    default:
        return false;
    }
}

void Listenfeld::KlickMelden()
{
    if (Click)
        Click();
}

}  // namespace kit
