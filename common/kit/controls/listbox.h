#pragma once

#include "common/kit/controls/listenfeld.h"

namespace kit {

// VB's ListBox. A sorted list puts each new entry after the entries that sort before or
// equal to it, in the order of a sorted list box; hidden sorted lists serve as work queues.
class ListBox : public Listenfeld {
public:
    // Set before entries are added.
    bool Sorted = false;

    // Adds at index (a sorted list ignores a missing index and sorts the entry in); an
    // index outside the list appends.
    void AddItem(const std::wstring& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    using Listenfeld::List;
    // Replaces the entry's text in place (also in a sorted list).
    void List(int index, const std::wstring& text);
    LONG_PTR ItemData(int index) const;
    void ItemData(int index, LONG_PTR daten);

    void Uebernehmen(const ListBox& vorlage);
};

}  // namespace kit
