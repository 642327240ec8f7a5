/*
 * Keeps a set as two parallel strings, one as given for display and one lower-cased for the
 * lookup.
 */
#include "quendrix/listen/atmenge.h"

#include "common/util/texte.h"

namespace qx {

AtMenge::AtMenge(const std::wstring& vorbelegung) : text_(vorbelegung), klein_(Klein(vorbelegung)) {}

bool AtMenge::Enthaelt(const std::wstring& kandidat) const
{
    return klein_.find(Klein(kandidat) + L'@') != std::wstring::npos;
}

// Does not check for repeats; both strings must grow together.
void AtMenge::Hinzufuegen(const std::wstring& wert)
{
    text_ += wert + L'@';
    klein_ += Klein(wert) + L'@';
}

}  // namespace qx
