#pragma once

#include "common/kit/control.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace qx {

// The controls of a layout table by their names: "Label5" for a single control,
// "Command1(3)" for an element of a control array.
using Steuerelementfeld = std::pair<const wchar_t*, std::function<kit::Control*(int)>>;
using Steuerelement = std::pair<const wchar_t*, kit::Control*>;

// nullptr for a name the window does not have, or an element its array lacks.
kit::Control* SteuerelementFinden(const std::wstring& name, std::initializer_list<Steuerelementfeld> felder,
                                  std::initializer_list<Steuerelement> einzelne);

// A control array as a field of the table.
template <class Array>
std::function<kit::Control*(int)> Feldzugriff(Array& array)
{
    return [&array](int i) -> kit::Control* { return array.Vorhanden(i) ? &array(i) : nullptr; };
}

}  // namespace qx
