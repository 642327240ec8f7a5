/*
 * Decides how a row of the program list looks and builds the text of the list file. The row's icon
 * and its remembered state both rest on the lower-cased file name, so the folder has no say in
 * either.
 */
#include "quendrix/programme/programmauswahl.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"

namespace quendrix {
namespace {

struct Wortbild {
    const wchar_t* Wort;
    const wchar_t* Bild;
};

// A rough kind of program by a word of its file name; the first word that fits wins.
constexpr Wortbild kWortbilder[] = {
    {L"corel", L"ICONBILD"},    {L"word", L"ICONDOC"},     {L"excel", L"ICONTABELLE"}, {L"office", L"ICONDOC"},
    {L"htm", L"ICONTEXT"},      {L"media", L"ICONTON"},    {L"photo", L"ICONBILD"},    {L"image", L"ICONBILD"},
    {L"picture", L"ICONBILD"},  {L"calc", L"ICONTABELLE"}, {L"draw", L"ICONBILD"},     {L"studio", L"ICONTON"},
    {L"video", L"ICONTON"},
};

}  // namespace

Programmzeile ProgrammzeileBestimmen(const std::wstring& text, const std::wstring& merkplaetze)
{
    const std::wstring klein = qx::Klein(text);
    if (klein.find(L".exe") == std::wstring::npos)
        return {};
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole text counts as
    // the name.
    const std::wstring name = klein.substr(klein.rfind(L'\\') + 1);
    Programmzeile zeile{L"ICONDATEI"};
    // Table order decides between several hits: "wordmedia.exe" gets ICONDOC, because "word"
    // stands before "media".
    for (const Wortbild& wb : kWortbilder)
        if (name.find(wb.Wort) != std::wstring::npos) {
            zeile.Symbol = wb.Bild;
            break;
        }
    // find reports an empty name at position 0 of whatever text it searches, so the name is tested
    // first.
    zeile.Gemerkt = !name.empty() && qx::Klein(merkplaetze).find(name) != std::wstring::npos;
    return zeile;
}

std::wstring Programmlistentext(const std::vector<std::wstring>& pfade, const SYSTEMTIME& zeit)
{
    std::wstring text = L"programmauswahl\r\n";
    for (const std::wstring& pfad : pfade)
        text += pfad + L"\r\n";
    return text + FormatDatum(zeit, L"ddd dd.mm.yyyy hh:mm");
}

}  // namespace quendrix
