#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/umrandung.h"

#include <string>
#include <vector>

namespace kit {

enum : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

// What ListBox and FileListBox share: the entries and, while there is no window, the
// selection live in the object, so a list also works hidden or without a window; the
// window shows the entries and holds the selection while it exists.
class Listenfeld : public Control, public Umrandung {
public:
    Listenfeld();

    // Set before creation: none, simple (click toggles) or extended (Shift/Ctrl).
    int MultiSelect = vbMultiSelectNone;

    int ListCount() const;
    // The entry's text; "" outside the list.
    std::wstring List(int index) const;
    // The first entry equal to text, case ignored as the file system ignores it (the list
    // box's exact search); -1 for none.
    int Finden(const std::wstring& text) const;
    // The selected entry (in a multi-select list the one with the focus while any is
    // selected); -1 for none. Setting it raises Click when it changes.
    int ListIndex() const;
    void ListIndex(int index);
    bool Selected(int index) const;
    void Selected(int index, bool markiert);
    int TopIndex() const;
    void TopIndex(int index);
    // Text: the selected entry's text.
    std::wstring Caption() const override { return List(ListIndex()); }
    using Control::Caption;

protected:
    struct Eintrag {
        std::wstring text;
        LONG_PTR daten = 0;
        bool markiert = false;  // only while there is no window
    };

    Fensterart Art() const override;
    void NachErstellen() override;
    bool Befehl(WORD code) override;
    HWND RahmenFenster() const override { return hWnd(); }

    // A message to the list box itself, straight to its window procedure: the subclass costs
    // a server round trip per message under Wine, too much for 100,000 entries.
    LRESULT Senden(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Runs before the entries are read; a file list reads its folder here on first use.
    virtual void Bereitstellen() const {}

    // Changes of the entries; the window follows.
    void Einfuegen(int index, const std::wstring& text, LONG_PTR daten = 0);
    void Entfernen(int index);
    // Another text for an entry; its data and selection stay.
    void Ersetzen(int index, const std::wstring& text);
    // Replaces all entries; nothing is selected afterwards and the first entry is on top.
    void AllesErsetzen(std::vector<std::wstring> texte);

    std::vector<Eintrag> eintraege_;

private:
    bool Mehrfach() const { return MultiSelect != vbMultiSelectNone; }
    bool Gueltig(int index) const { return index >= 0 && index < static_cast<int>(eintraege_.size()); }
    void Fuellen();
    void KlickMelden();

    WNDPROC prozedur_ = nullptr;  // of the list box class
    int listIndex_ = -1;  // while there is no window
    int topIndex_ = 0;    // while there is no window
};

}  // namespace kit
