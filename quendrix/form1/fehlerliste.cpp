/*
 * Keeps the error list in one string owned by the caller; the mark that closes an entry on adding
 * splits the entries again for display.
 */
#include "quendrix/form1/fehlerliste.h"

#include "common/runtime/val.h"

namespace fehlerliste {

std::wstring_view Anfuegen(std::wstring& liste, const std::wstring& meldung)
{
    // Emptying comes before adding, so the newest message is kept.
    if (liste.size() > 10000)
        liste.clear();
    liste += meldung;
    liste += L" _";
    return Val(meldung) == 7 ? L"LEDROT" : L"LEDGELB";
}

std::wstring Anzeigetext(const std::wstring& liste)
{
    std::wstring text = L"Fehlermeldungen:\r\n\r\n";
    for (size_t start = 0;;) {
        const size_t trenner = liste.find(L" _", start);
        // Without a further mark the count runs past the end, and substr takes the rest.
        text += liste.substr(start, trenner - start);
        if (trenner == std::wstring::npos)
            break;
        text += L"\r\n";
        start = trenner + 2;
    }
    return text;
}

}  // namespace fehlerliste
