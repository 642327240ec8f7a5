/*
 * Keeps the entries in the object and mirrors each change to the combo window once that exists.
 * The selection lives in listIndex_ before creation and is read from the window afterwards.
 * NachErstellen carries entries, selection or typed text over to the new window.
 */
#include "common/kit/controls/combobox.h"

#include <commctrl.h>

namespace kit {

ComboBox::ComboBox()
{
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

Control::Fensterart ComboBox::Art() const
{
    const DWORD art = Style == vbComboDropdownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL;
    return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | art, 0};
}

void ComboBox::NachErstellen()
{
    HWND h = hWnd();
    for (const std::wstring& text : eintraege_)
        SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(h, CB_SETMINVISIBLE, 8, 0);
    // A selected entry supplies the text itself, so the stored caption is needed only when nothing
    // is selected.
    if (listIndex_ >= 0)
        SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(listIndex_), 0);
    else if (Style != vbComboDropdownList)
        SetWindowTextW(h, caption_.c_str());
}

void ComboBox::AddItem(const std::wstring& text, int index)
{
    if (index < 0 || index > ListCount())
        index = ListCount();
    eintraege_.insert(eintraege_.begin() + index, text);
    if (hWnd())
        SendMessageW(hWnd(), CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    else if (listIndex_ >= index)
        ++listIndex_;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        return;
    eintraege_.erase(eintraege_.begin() + index);
    if (hWnd())
        SendMessageW(hWnd(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    else if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
}

void ComboBox::Clear()
{
    eintraege_.clear();
    listIndex_ = -1;
    if (hWnd())
        SendMessageW(hWnd(), CB_RESETCONTENT, 0, 0);
}

std::wstring ComboBox::List(int index) const
{
    return index >= 0 && index < ListCount() ? eintraege_[static_cast<size_t>(index)] : std::wstring();
}

int ComboBox::ListIndex() const
{
    if (hWnd())
        return static_cast<int>(SendMessageW(hWnd(), CB_GETCURSEL, 0, 0));
    return listIndex_;
}

void ComboBox::ListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        index = -1;
    if (index == ListIndex())
        return;
    listIndex_ = index;
    // Lets Caption return the entry's text before there is a window; deselecting leaves the text
    // as it was.
    if (index >= 0)
        caption_ = eintraege_[static_cast<size_t>(index)];
    if (hWnd())
        SendMessageW(hWnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so a change from code has to raise Click itself.
    if (Click)
        Click();
}

int ComboBox::Finden(const std::wstring& text) const
{
    // Compares whole texts without regard to case; among equal entries the first wins.
    for (size_t i = 0; i < eintraege_.size(); ++i)
        if (CompareStringOrdinal(eintraege_[i].c_str(), -1, text.c_str(), -1, TRUE) == CSTR_EQUAL)
            return static_cast<int>(i);
    return -1;
}

std::wstring ComboBox::Caption() const
{
    if (hWnd())
        return Control::Caption();
    if (Style == vbComboDropdownList)
        return List(listIndex_);
    return caption_;
}

void ComboBox::Caption(const std::wstring& text)
{
    // Goes through ListIndex, so a drop-down list raises Click rather than Change, and an unknown
    // text deselects.
    if (Style == vbComboDropdownList) {
        ListIndex(Finden(text));
        return;
    }
    if (text == Caption())
        return;
    // If setting the text makes the combo send CBN_EDITCHANGE, Befehl raises Change and sets this
    // flag; otherwise Change is raised below. Either way it comes once.
    gemeldet_ = false;
    Control::Caption(text);
    // Free text replaces the selection; a remaining index would win over it in NachErstellen.
    if (!hWnd())
        listIndex_ = -1;
    if (!gemeldet_ && Change)
        Change();
}

bool ComboBox::Befehl(WORD code)
{
    switch (code) {
    case CBN_SELCHANGE:
        if (Click)
            Click();
        return true;
    case CBN_EDITCHANGE:
        gemeldet_ = true;
        if (Change)
            Change();
        return true;
    case CBN_DROPDOWN:
        if (DropDown)
            DropDown();
        return true;
    default:
        return false;
    }
}

LRESULT ComboBox::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The edit and the list inside the combo ask the combo for their colours.
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX)
        return reinterpret_cast<LRESULT>(Farbpinsel(reinterpret_cast<HDC>(wParam)));
    return Control::Nachricht(msg, wParam, lParam);
}

}  // namespace kit
