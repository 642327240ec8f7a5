/*
 * Turns settings into tab-separated text lines and back. On the way out EinstellungenSammeln joins
 * the pairs its callback gives through Einstellungszeile; EinstellungsdateiSchreiben encodes a
 * text with EinstellungsdateiBytes, writes it and compares what is on disk. On the way in
 * EinstellungsdateiLesen settles the code page, takes lines from a Zeilenleser, decodes them with
 * AlsText, splits them with Felder and passes the fields to a callback. Both long loops can be
 * stopped through Einstellungsrueckmeldung.
 */
#include "common/util/einstellungsdatei.h"

#include "common/runtime/format.h"
#include "common/runtime/utf8.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/zeilenleser.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace qx {

namespace {

constexpr long kFragenAlle = 300;
constexpr std::string_view kUtf8Kennung = "\xEF\xBB\xBF";

std::wstring AlsText(std::string_view bytes, UINT codepage)
{
    // MultiByteToWideChar treats a length of 0 as an error. The length is passed explicitly below
    // so that NUL bytes inside a line are converted too and Felder can judge them.
    if (bytes.empty())
        return {};
    const int laenge = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(codepage, 0, bytes.data(), laenge, nullptr, 0);
    std::wstring text(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codepage, 0, bytes.data(), laenge, text.data(), n);
    return text;
}

// Whether the file holds bytes above 127 and is valid UTF-8 throughout. Line ends are
// ASCII, so no character spans two lines.
bool IstUtf8OhneKennung(const std::wstring& pfad)
{
    Zeilenleser leser(pfad);
    bool hoch = false;
    std::string bytes;
    while (leser.Naechste(bytes)) {
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        hoch = true;
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                0) == 0)
            return false;
    }
    // A file of ASCII bytes alone ends here with false and is read in the ANSI code page.
    return hoch;
}

// The first three TAB-separated fields of a line that can be written whole; nothing
// for any other line.
struct Einstellung {
    std::wstring Abschnitt, Schluessel, Wert;
};

std::optional<Einstellung> Felder(const std::wstring& zeile, const Einstellungslesart& art)
{
    const size_t tab1 = zeile.find(L'\t');
    const size_t tab2 = tab1 == std::wstring::npos ? tab1 : zeile.find(L'\t', tab1 + 1);
    if (tab2 == std::wstring::npos)
        return std::nullopt;
    // The third TAB is optional: "A TAB B TAB C" gives the same fields as "A TAB B TAB C TAB",
    // since without it the value runs to the line's end.
    const size_t tab3 = zeile.find(L'\t', tab2 + 1);
    Einstellung e{zeile.substr(0, tab1), zeile.substr(tab1 + 1, tab2 - tab1 - 1),
                  zeile.substr(tab2 + 1, tab3 == std::wstring::npos ? std::wstring::npos : tab3 - tab2 - 1)};
    if (e.Abschnitt.empty() || e.Schluessel.empty() || e.Wert.empty())
        return std::nullopt;
    if (e.Abschnitt.find(L'\\') != std::wstring::npos)
        return std::nullopt;
    for (const std::wstring* feld : {&e.Abschnitt, &e.Schluessel, &e.Wert})
        if (feld->find(L'\0') != std::wstring::npos && !(art.MitNul && feld == &e.Wert))
            return std::nullopt;
    // The search text is lower case because Klein has lowered the section. With the fields
    // "Recent_Web", "k", "a", "b" the value becomes a TAB b; an empty fourth field leaves it at a.
    if (art.WebMitViertemFeld && tab3 != std::wstring::npos && Klein(e.Abschnitt).find(L"recent_web") != std::wstring::npos) {
        const size_t tab4 = zeile.find(L'\t', tab3 + 1);
        const std::wstring viertes =
            zeile.substr(tab3 + 1, tab4 == std::wstring::npos ? std::wstring::npos : tab4 - tab3 - 1);
        if (!viertes.empty())
            e.Wert += L'\t' + viertes;
    }
    return e;
}

}  // namespace

std::wstring Einstellungszeile(const std::wstring& abschnitt, const std::wstring& schluessel,
                               const std::wstring& wert)
{
    std::wstring zeile;
    zeile.reserve(abschnitt.size() + schluessel.size() + wert.size() + 5);
    zeile.append(abschnitt).append(1, L'\t').append(schluessel).append(1, L'\t').append(wert).append(L"\t\r\n");
    return zeile;
}

std::wstring EinstellungsKopfzeile(const std::wstring& produkt, const SYSTEMTIME& zeit)
{
    return L"[+++ " + produkt + L", Liste gespeichert: " + FormatDatum(zeit, L" ddd dd.mm.yyyy hh:mm") +
           L". Trennzeichen = TABulator. Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]";
}

std::wstring Sicherungsname(const std::wstring& pfad, const SYSTEMTIME& zeit)
{
    return pfad + L" Sicherungskopie " + FormatDatum(zeit, L"yyyy-mm-dd ddd hh.nn.ss") + L".txt";
}

std::string EinstellungsdateiBytes(const std::wstring& text)
{
    const std::wstring zeile = text + L"\r\n";
    const int laenge = static_cast<int>(zeile.size());
    BOOL ersetzt = FALSE;
    // The first pass measures and, through ersetzt, reports a character the code page lacks.
    // Without WC_NO_BEST_FIT_CHARS a similar character could take its place unreported, and the
    // file would hold altered text instead of going to UTF-8.
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, zeile.data(), laenge, nullptr, 0, nullptr, &ersetzt);
    if (!ersetzt) {
        std::string bytes(static_cast<size_t>(n), '\0');
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, zeile.data(), laenge, bytes.data(), n, nullptr, nullptr);
        return bytes;
    }
    return std::string(kUtf8Kennung) + Utf8(zeile);
}

DWORD EinstellungsdateiSchreiben(const std::wstring& pfad, const std::wstring& text)
{
    const std::string bytes = EinstellungsdateiBytes(text);
    if (const std::wstring ordner = OrdnerTeil(pfad); !ordner.empty())
        OrdnerAnlegen(ordner);
    // Cleared after the folder step, so an older error code is not returned as the reason of the
    // write. If the write fails without setting one, ERROR_WRITE_FAULT stands in, so a failure
    // does not return 0.
    SetLastError(ERROR_SUCCESS);
    if (DateiSchreiben(pfad, bytes, Schreibart::Ersetzen) != Schreibergebnis::Geschrieben) {
        const DWORD fehler = GetLastError();
        return fehler != ERROR_SUCCESS ? fehler : ERROR_WRITE_FAULT;
    }
    if (DateiLesen(pfad) != bytes)
        return ERROR_WRITE_FAULT;
    return ERROR_SUCCESS;
}

std::optional<Einstellungszeilen> EinstellungenSammeln(const std::vector<std::wstring>& abschnitte,
                                                       const Abschnittleser& lesen,
                                                       const Einstellungsrueckmeldung& rueckmeldung,
                                                       size_t abschnitteJeSchritt)
{
    Einstellungszeilen ergebnis;
    for (size_t i = 0; i < abschnitte.size(); ++i) {
        // Counts sections from 1: with abschnitteJeSchritt 10, the 10th, the 20th and so on step.
        // The value must not be 0, as it is a divisor.
        if ((i + 1) % abschnitteJeSchritt == 0)
            rueckmeldung.Schritt();
        for (const auto& [schluessel, wert] : lesen(abschnitte[i])) {
            // Tested before the line is added, at 0, 300, 600 lines. Weiter is reached only with
            // input pending; a stop drops the lines gathered so far.
            if (ergebnis.Anzahl % kFragenAlle == 0 && rueckmeldung.EingabeWartet() && !rueckmeldung.Weiter())
                return std::nullopt;
            ergebnis.Text += Einstellungszeile(abschnitte[i], schluessel, wert);
            ++ergebnis.Anzahl;
        }
    }
    return ergebnis;
}

long EinstellungsdateiLesen(
    const std::wstring& pfad,
    const std::function<void(const std::wstring&, const std::wstring&, const std::wstring&)>& anwenden,
    const Einstellungsrueckmeldung& rueckmeldung, Einstellungslesart art)
{
    Zeilenleser leser(pfad);
    if (!leser.Offen())
        return 0;
    // Only lines that were applied need to be remembered: a line that was skipped or not
    // applied gives the same outcome when it comes again.
    std::unordered_set<std::wstring> gesehen;
    UINT codepage = IstUtf8OhneKennung(pfad) ? CP_UTF8 : CP_ACP;
    long anzahl = 0;
    std::string bytes;
    for (;;) {
        // A stop returns the count so far; settings already handed to anwenden are not taken back.
        if (rueckmeldung.EingabeWartet() && !rueckmeldung.Weiter())
            break;
        if (!leser.Naechste(bytes))
            break;
        // Must come before the count goes up, since 0 marks the first line. The mark overrides the
        // code page chosen above and is cut off so that it does not become part of the first
        // field.
        if (anzahl == 0 && bytes.starts_with(kUtf8Kennung)) {
            codepage = CP_UTF8;
            bytes.erase(0, kUtf8Kennung.size());
        }
        ++anzahl;
        if (anzahl % kFragenAlle == 0)
            rueckmeldung.Schritt();
        if (bytes.find('\t') == std::string::npos)
            continue;
        const std::wstring zeile = AlsText(bytes, codepage);
        const auto einstellung = Felder(zeile, art);
        // The whole line is compared, so the same key with another value is handed over again and
        // the later value reaches anwenden last. Felder is tested first, which keeps refused lines
        // out of gesehen.
        if (!einstellung || !gesehen.insert(Klein(zeile)).second)
            continue;
        anwenden(einstellung->Abschnitt, einstellung->Schluessel, einstellung->Wert);
    }
    return anzahl;
}

}  // namespace qx
