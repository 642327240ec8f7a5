/*
 * Builds file patterns in two steps: Roh joins the filter texts, then Falten shrinks the runs of
 * stars this leaves.
 */
#include "quendrix/filter/filtermuster.h"

#include "common/util/texte.h"

#include <initializer_list>

namespace qx {

namespace {

std::wstring Roh(const std::wstring& namensfilter, const std::wstring& endungsfilter, bool mitNamen)
{
    // The leading ";" lets one replacement reach the first extension too: "a" with "*.jpg;*.png"
    // gives ";a**.jpg;a**.png*".
    std::wstring muster = L";" + endungsfilter + L"*";
    if (mitNamen)
        muster = ErsetzenAlle(muster, L";", L";" + namensfilter + L"*");
    return muster;
}

std::wstring Falten(std::wstring text, std::initializer_list<const wchar_t*> laeufe)
{
    for (const wchar_t* sterne : laeufe)
        text = ErsetzenAlle(text, sterne, L"*");
    return text;
}

}  // namespace

std::wstring Dateilistenmuster(const std::wstring& namensfilter, const std::wstring& endungsfilter)
{
    return Falten(Roh(namensfilter, endungsfilter, true), {L"***", L"**"});
}

std::wstring Filtermuster(const std::wstring& namensfilter, const std::wstring& endungsfilter, bool mitNamen)
{
    // Each pass works on the result of the one before, so five stars become three, then one.
    return Falten(Roh(namensfilter, endungsfilter, mitNamen), {L"**", L"***", L"**"});
}

// Each pass halves a run, rounding up, so up to eight stars end as one.
std::wstring SterneFalten(const std::wstring& filter) { return Falten(filter, {L"**", L"**", L"**"}); }

}  // namespace qx
