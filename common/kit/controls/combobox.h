#pragma once

#include "common/kit/control.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

enum : int { vbComboDropdown = 0, vbComboDropdownList = 2 };

// VB's ComboBox: a drop-down combo (Style 0, the text can be typed) or a drop-down list
// (Style 2, only the entries). Click is raised when the selected entry changes (by the
// user or through ListIndex), Change when the typed text changes (also by code), DropDown
// before the list opens. The entries live in the object as well, so they can be set up
// before the window exists.
class ComboBox : public Control {
public:
    ComboBox();

    // Set before creation.
    int Style = vbComboDropdown;

    void AddItem(const std::wstring& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(eintraege_.size()); }
    std::wstring List(int index) const;
    int ListIndex() const;
    void ListIndex(int index);

    std::wstring Caption() const override;
    // A drop-down list selects the entry with this text (none when there is none).
    void Caption(const std::wstring& text) override;

    std::function<void()> Change;
    std::function<void()> DropDown;

    void Uebernehmen(const ComboBox& vorlage) { Style = vorlage.Style; }

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Befehl(WORD code) override;

private:
    int Finden(const std::wstring& text) const;

    std::vector<std::wstring> eintraege_;
    int listIndex_ = -1;  // while there is no window
    bool gemeldet_ = false;
};

}  // namespace kit
