#pragma once

#include "common/kit/controls/listbox.h"
#include "common/util/ordnerlauf.h"

#include <string>
#include <vector>

namespace qx {

// A walk's pending folders in a hidden list box of a window: a sorted list gives them in
// its sort order, an unsorted one in the order they came. The first entry is taken next.
// While the queue serves, only it changes the list.
class Listenschlange : public Ordnerschlange {
public:
    explicit Listenschlange(kit::ListBox& liste);

    void Hinzufuegen(const std::vector<std::wstring>& ordner) override;
    bool Nehmen(std::wstring& ordner) override;

private:
    kit::ListBox& liste_;
    // A sorted list's sort keys in its order: a new entry's place is found without a locale
    // comparison per entry it passes.
    std::vector<std::string> schluessel_;
};

}  // namespace qx
