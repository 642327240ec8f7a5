#include "quendrix/detailliste/listsuche.h"

#include "common/runtime/muster.h"
#include "common/util/texte.h"

#include <algorithm>

namespace qx {

std::vector<std::wstring> Listsuchmuster(const std::wstring& namensfilter, const std::wstring& dateimuster)
{
    std::wstring rest = dateimuster;
    if (!rest.empty() && rest.front() == L';')
        rest.erase(0, 1);
    std::vector<std::wstring> muster;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = rest.find(L';', anfang);
        std::wstring stueck = rest.substr(anfang, ende == std::wstring::npos ? ende : ende - anfang);
        // As in the platform's file lists, "*.*" also takes names without a dot.
        if (stueck == L"*.*")
            stueck = L"*";
        stueck = namensfilter + L"*" + stueck + L"*";
        std::replace(stueck.begin(), stueck.end(), L' ', L'*');
        muster.push_back(Klein(stueck));
        if (ende == std::wstring::npos)
            break;
        anfang = ende + 1;
    }
    return muster;
}

bool ListsucheTrifft(const std::wstring& tag, const std::vector<std::wstring>& muster)
{
    const std::wstring text = Klein(tag);
    return std::any_of(muster.begin(), muster.end(), [&](const std::wstring& m) { return Like(text, m); });
}

std::vector<std::wstring> Pfadstufen(const std::wstring& ordner)
{
    std::vector<std::wstring> stufen;
    for (std::size_t stelle = ordner.find(L'\\'); stelle != std::wstring::npos; stelle = ordner.find(L'\\', stelle + 1))
        stufen.push_back(ordner.substr(0, stelle + 1));
    return stufen;
}

}  // namespace qx
