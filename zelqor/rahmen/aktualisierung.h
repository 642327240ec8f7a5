#pragma once

#include <string>

namespace zelqor {

// The download package of the program: the lower-case product name and "_entpacken_.zip".
std::wstring Updatepaket(const std::wstring& produkt);

// The question before the program ends to fetch a newer version: the program's path (in
// lower case), product name and version, the steps of the installation and the tips.
std::wstring UpdateAnleitungText(const std::wstring& programmPfad, const std::wstring& produkt,
                                 const std::wstring& version);

}  // namespace zelqor
