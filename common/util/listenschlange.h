#pragma once

#include "common/kit/controls/listbox.h"
#include "common/util/ordnerlauf.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// A walk's pending folders in the order of a list box: a sorted list gives them in its sort
// order (a new entry after the entries that sort before or alike), an unsorted one in the
// order they came. The first entry is taken next. The queue takes over the list's entries
// when it starts and holds them itself: no list box message and no move of the waiting
// entries per folder, adding and taking cost O(log n).
class Listenschlange : public Ordnerschlange {
public:
    explicit Listenschlange(kit::ListBox& liste);

    void Hinzufuegen(const std::vector<std::wstring>& ordner) override;
    bool Nehmen(std::wstring& ordner) override;

private:
    struct Vor {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    void Einreihen(const std::wstring& ordner);

    bool sortiert_;
    // By sort key (empty in an unsorted list); equal keys in the order they came.
    std::multimap<std::string, std::wstring, Vor> wartend_;
};

}  // namespace qx
