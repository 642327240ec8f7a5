/*
 * Builds the bitmap's name; two blanks precede the year, one from each literal.
 */
#include "quendrix/dateiaktionen/bildschirmkopie.h"

#include "common/runtime/format.h"

namespace qx {

std::wstring BildschirmkopieName(const SYSTEMTIME& zeit)
{
    return L"~QXBildschirmkopie " + FormatDatum(zeit, L" yyyy-mm-dd Ddd ") + FormatDatum(zeit, L"hh.mm.ss") + L"h.bmp";
}

}  // namespace qx
