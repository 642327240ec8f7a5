/*
 * Finds a control by comparing names in turn: one without "(" is sought among the single controls
 * only, one with it among the arrays only.
 */
#include "shared_windows/album/steuerelementnamen.h"

#include <cwchar>

namespace qx {

kit::Control* SteuerelementFinden(const std::wstring& name, std::initializer_list<Steuerelementfeld> felder,
                                  std::initializer_list<Steuerelement> einzelne)
{
    const std::size_t klammer = name.find(L'(');
    if (klammer == std::wstring::npos) {
        for (const auto& [n, control] : einzelne)
            if (name == n)
                return control;
        return nullptr;
    }
    const std::wstring feld = name.substr(0, klammer);
    // wcstol stops at ")", so "Command1(3)" gives 3; without digits the index is 0.
    const int i = static_cast<int>(std::wcstol(name.c_str() + klammer + 1, nullptr, 10));
    for (const auto& [n, zugriff] : felder)
        if (feld == n)
            return zugriff(i);
    return nullptr;
}

}  // namespace qx
