/*
 * Builds the heading of an index list from a product name and a start time, and moves a finished
 * file over the old list, returning after the move reaches the disk.
 */
#include "common/util/suchlistendatei.h"

#include "common/runtime/format.h"

namespace qx {

std::wstring SuchlistenKopf(const std::wstring& produkt, const SYSTEMTIME& beginn)
{
    return L"Suchmaschine: " + produkt + L"  Liste automatisch erstellt am " + FormatDatum(beginn, L"Ddd dd.mm.yyyy") +
           L"  " + FormatDatum(beginn, L"hh:nn") + L" Uhr";
}

bool SuchlisteErsetzen(const std::wstring& geschrieben, const std::wstring& liste)
{
    return MoveFileExW(geschrieben.c_str(), liste.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace qx
