#pragma once

#include "common/kit/controls/listview.h"

#include <string>
#include <vector>

namespace qxtest {

// The names of a list view's rows in the order shown.
inline std::vector<std::wstring> Zeilennamen(const kit::ListView& liste)
{
    std::vector<std::wstring> namen;
    for (int i = 1; i <= liste.ListItems.Count(); ++i)
        namen.push_back(liste.ListItems(i).Text());
    return namen;
}

// The first row of that name; empty when there is none.
inline kit::ListItem ZeileNamens(const kit::ListView& liste, const std::wstring& name)
{
    for (int i = 1; i <= liste.ListItems.Count(); ++i)
        if (liste.ListItems(i).Text() == name)
            return liste.ListItems(i);
    return {};
}

}  // namespace qxtest
