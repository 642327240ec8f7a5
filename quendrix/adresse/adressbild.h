#pragma once

#include <string>

namespace qx {

// The picture the address line's icon box shows for an address, by its kind:
// "ICONDATEI" an existing file, "ICONORDNER_" the folder the file list shows (with or
// without a final "\", in any case), "ICONORDNER-" another existing folder, "ICONFRAGE"
// neither a file nor a folder.
std::wstring Adressbild(const std::wstring& adresse, const std::wstring& listenordner, bool istDatei, bool istOrdner);

// Whether the address is the file list's folder, with or without a final "\", in any case.
bool NenntListenordner(const std::wstring& adresse, const std::wstring& listenordner);

}  // namespace qx
