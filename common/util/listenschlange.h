#pragma once

#include "common/kit/controls/listbox.h"
#include "common/util/ordnerlauf.h"

namespace qx {

// A walk's pending folders in a hidden list box of a window: a sorted list gives them in
// its sort order, an unsorted one in the order they came. The first entry is taken next.
class Listenschlange : public Ordnerschlange {
public:
    explicit Listenschlange(kit::ListBox& liste) : liste_(liste) {}

    void Hinzufuegen(const std::vector<std::wstring>& ordner) override
    {
        for (const std::wstring& o : ordner)
            liste_.AddItem(o);
    }
    bool Nehmen(std::wstring& ordner) override
    {
        if (liste_.ListCount() == 0)
            return false;
        ordner = liste_.List(0);
        liste_.RemoveItem(0);
        return true;
    }

private:
    kit::ListBox& liste_;
};

}  // namespace qx
