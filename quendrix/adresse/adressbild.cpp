/*
 * Chooses the icon name from what the caller already found out about the address, and compares
 * folders with a final backslash added to both sides.
 */
#include "quendrix/adresse/adressbild.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

namespace qx {

std::wstring Adressbild(const std::wstring& adresse, const std::wstring& listenordner, bool istDatei, bool istOrdner)
{
    // A file wins over a folder when both flags are set.
    if (istDatei)
        return L"ICONDATEI";
    if (!istOrdner)
        return L"ICONFRAGE";
    // "\." closes the folder name, so "c:\ab\." does not hold "c:\a\.".
    const std::wstring adresseZu = Klein(MitSchraegstrich(adresse) + L".");
    const std::wstring ordnerZu = Klein(MitSchraegstrich(listenordner) + L".");
    return adresseZu.find(ordnerZu) != std::wstring::npos ? L"ICONORDNER_" : L"ICONORDNER-";
}

bool NenntListenordner(const std::wstring& adresse, const std::wstring& listenordner)
{
    // The empty test keeps a list without a folder from matching an address.
    return !listenordner.empty() && GleichOhneGross(MitSchraegstrich(adresse), MitSchraegstrich(listenordner));
}

}  // namespace qx
