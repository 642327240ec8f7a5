/*
 * Produces the folder index page as finished cp1252 bytes and, separately, the text of the
 * question shown before saving. The page is built as a wide-character head, one line per entry and
 * a foot, all appended to one byte buffer. Entry lines come from a template that writes either
 * wide text or bytes, so that plain ASCII names skip the conversion. Both long loops ask the same
 * stop check before each entry and return no value when stopped, so a caller never gets half a
 * text.
 */
#include "quendrix/seiten/ordnerseite.h"

#include "common/util/groessen.h"
#include "common/util/seitentext.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <string_view>
#include <type_traits>

namespace qx {

namespace {

const wchar_t kZeilenende[] = L"\r\n";

// Heading and footnote: every line break becomes "<br>" and a line break.
std::wstring MitBr(const std::wstring& text) { return ZeilenumbruecheErsetzen(text, L"<br>\r\n"); }

// Heading and footnote of the preview: at most 100 characters, else cut with "...".
std::wstring VorschauKuerzen(const std::wstring& text) { return text.size() <= 100 ? text : text.substr(0, 100) + L"..."; }

// Stands in the preview in place of the entries when the list is empty.
std::wstring Leerzeile(const std::wstring& namensfilter, const std::wstring& endungsfilter)
{
    return L"0. Leer mit Filter " + namensfilter + endungsfilter;
}

// Before entry nr (from 0): a progress step every 100 entries, then the stop question.
bool Abgebrochen(const Schleifenkontrolle& kontrolle, size_t nr)
{
    // Entry 0 makes no step; the first comes before entry 100, the next before entry 200. The step
    // runs ahead of the stop question, so a stop that arises during the step is noticed at once.
    if (nr > 0 && nr % 100 == 0 && kontrolle.Schritt)
        kontrolle.Schritt();
    return kontrolle.Abbrechen && kontrolle.Abbrechen();
}

// Appending through iterators converts char by char, which lets the same literals go into wide
// text and into bytes. It holds for ASCII alone: a char above 0x7F may be negative and would widen
// to a wrong character.
template <class Ziel>
void Anhaengen(Ziel& ziel, std::string_view ascii)
{
    ziel.append(ascii.begin(), ascii.end());
}

// One entry line, without its line end, appended to the page text or, for a name of ASCII
// characters only, straight to the page's bytes.
template <class Ziel>
void EintragszeileAnhaengen(Ziel& text, std::wstring_view name, bool selbesFenster)
{
    Anhaengen(text, selbesFenster ? "<font color=silver><li></font> &nbsp;<a target=_self href=\""
                                  : "<font color=silver><li></font> &nbsp;<a target=_new href=\"");
    // The link goes to the lower-cased name.
    if constexpr (std::is_same_v<Ziel, std::wstring>) {
        // A wide name is lower-cased in a copy, because the shown text further down still needs
        // the original spelling.
        std::wstring klein(name);
        KleinMachen(klein.data(), klein.size());
        LinkZielAnhaengen(text, klein);
    } else {
        // ASCII: its escapes hold no upper-case letters.
        const std::size_t ziel = text.size();
        LinkZielAnhaengen(text, name);
        // Lower-casing in place after the escaping saves a copy of the name. The loop starts at
        // ziel so that the page text already in the buffer keeps its capitals. "Plan#1.TXT"
        // becomes "plan%231.txt" in the link, while the shown text stays "Plan#1.TXT".
        for (std::size_t i = ziel; i < text.size(); ++i)
            if (text[i] >= 'A' && text[i] <= 'Z')
                text[i] = static_cast<char>(text[i] + ('a' - 'A'));
    }
    Anhaengen(text, "\" >");
    HtmlTextAnhaengen(text, name);
    Anhaengen(text, "</a><br>");
}

bool NurAscii(std::wstring_view text)
{
    // OR gathers the bits of all characters, so the result stays below 0x80 exactly when each
    // character does: "a" (0x61) with "ä" (0xE4) gives 0xE5 and fails. An empty name passes.
    wchar_t oder = 0;
    for (const wchar_t c : text)
        oder |= c;
    return oder < 0x80;
}

}  // namespace

std::wstring OrdnerseiteEintragszeile(const std::wstring& name, bool selbesFenster)
{
    std::wstring zeile;
    // The wide form is used here for every name, ASCII or not, since the result is wide text.
    EintragszeileAnhaengen(zeile, name, selbesFenster);
    return zeile;
}

std::optional<std::string> OrdnerseiteText(const Ordnerseite& seite, const Schleifenkontrolle& kontrolle)
{
    const std::wstring kopf[] = {
        L"<!-- autom. erzeugt vom Programm " + seite.Produktname + L" -->",
        L"<!-- " + seite.Firmenname + L" -->",
        L"<html>",
        L"<head>",
        L"<title>" + HtmlText(ZeilenumbruecheErsetzen(seite.Ordnertitel, L"")) + L"</title>",
        L"<style type=text/css>",
        L"<!--",
        L"A:link {font-family: verdana; color: black; text-decoration: none;}",
        L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}",
        L"A:active {font-family: verdana;color: red; text-decoration: none;}",
        L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}",
        L"//-->",
        L"</style>",
        L"</head>",
        L"<body text=black>",
        L"<font face=arial size=3>",
        L"<h2>",
        MitBr(seite.Ueberschrift),
        L"</h2>",
        L"Filter: " + seite.Namensfilter + seite.Endungsfilter + L"<br>",
        L"<font size=1 color=silver>erstellt mit " + seite.Produktname + L"</font><br>",
        L"<ol type=1>",
        seite.SelbesFenster
            ? L"<font color=silver face=wingdings>\u00FE</font><font color=silver> Im SELBEN Fenster öffnen:</font><br>"
            : L"<font color=silver face=wingdings>\u00A8</font><font color=silver> Im EXTRA Fenster öffnen:</font><br>",
    };
    std::wstring rahmen;
    for (const auto& zeile : kopf)
        rahmen.append(zeile).append(kZeilenende);
    // An empty list gets the line "Leer" where the entries would stand; the loop below then does
    // nothing.
    if (seite.Eintraege.empty())
        rahmen.append(L"Leer").append(kZeilenende);

    // The page goes into one buffer of bytes, each line converted as it is made: a page of
    // 100,000 entries is some 14 million characters.
    std::size_t groesse = rahmen.size() + seite.Fussnote.size() + 64;
    // The name counts twice, for link and shown text, and 80 covers the markup. A ten-character
    // name without escapes makes a line of 92 bytes in the "_self" form, and 100 are reserved.
    // Escapes can exceed the estimate; the string then simply grows.
    for (const auto& name : seite.Eintraege)
        groesse += 2 * name.size() + 80;
    std::string bytes;
    bytes.reserve(groesse);
    AnsiAnhaengen(bytes, rahmen);
    std::wstring zeile;
    for (size_t i = 0; i < seite.Eintraege.size(); ++i) {
        // A stop drops the bytes gathered so far, so no page without its closing tags can reach
        // the caller.
        if (Abgebrochen(kontrolle, i))
            return std::nullopt;
        // Most names are ASCII, the same in the code page: they go straight to the bytes.
        if (NurAscii(seite.Eintraege[i])) {
            EintragszeileAnhaengen(bytes, seite.Eintraege[i], seite.SelbesFenster);
            bytes += "\r\n";
            continue;
        }
        // The line buffer is cleared rather than made anew, so its memory serves all names that
        // need conversion.
        zeile.clear();
        EintragszeileAnhaengen(zeile, seite.Eintraege[i], seite.SelbesFenster);
        zeile.append(kZeilenende);
        AnsiAnhaengen(bytes, zeile);
    }
    rahmen = L"</ol>\r\n<p><hr>\r\n" + MitBr(seite.Fussnote) + L"\r\n</font>\r\n</body>\r\n</html>\r\n";
    AnsiAnhaengen(bytes, rahmen);
    return bytes;
}

bool HtmlEndungVorhanden(const std::wstring& pfad)
{
    // The added "." lets one search find the ending at the very end: "a.htm" becomes "a.htm." and
    // matches. An ending in the middle counts as well, so "a.htm.txt" passes.
    const std::wstring klein = Klein(pfad) + L".";
    return klein.find(L".htm.") != std::wstring::npos || klein.find(L".html.") != std::wstring::npos;
}

std::wstring HtmlEndungFrage(const std::wstring& pfad)
{
    return pfad + L"\r\nDem Dateinamen fehlt die Endung *.html\r\n\r\nDer Format-Inhalt bleibt gleich.\r\n\r\n"
                  L"Ja = autom. korrigieren?";
}

std::optional<std::wstring> OrdnerseiteVorschauText(const OrdnerseiteVorschau& vorschau,
                                                    const Schleifenkontrolle& kontrolle)
{
    const std::wstring linie(30, L'_');
    std::wstring text = (vorschau.Titel.empty() ? L"Eine Datei mit Inhalts-Liste erstellen?" : vorschau.Titel) + L"\r\n\r\n";
    text += VorschauKuerzen(vorschau.Ueberschrift) + kZeilenende;
    text += linie + kZeilenende;
    text += std::wstring(vorschau.SelbesFenster ? L"Ja" : L"Nein") + L" -" + vorschau.FensterText + L"\r\n\r\n";

    const auto& eintraege = vorschau.Eintraege;
    const size_t anzahl = eintraege.size();
    // For the view Andere no entries are listed, though the count line at the end still gives
    // their number.
    if (vorschau.Ansicht != Listenansicht::Andere) {
        const bool dateiliste = vorschau.Ansicht == Listenansicht::Dateiliste;
        // The file list shows entries 1 to 7 and its last two; the detail list its rows
        // below 7 and those above all rows (greyed ones too) less 3.
        for (size_t i = 0; i < anzahl; ++i) {
            if (Abgebrochen(kontrolle, i))
                return std::nullopt;
            const size_t nr = i + 1;
            // File list with 12 entries: 1 to 7 are shown, "..." stands at 8, then 11 and 12
            // follow. With 9 entries the two ranges meet and no dots appear. Detail list with 20
            // rows, none greyed: 1 to 6, dots at 7, then 18 to 20. When greyed rows leave 10
            // entries of 20, none reaches the upper range and the dots come last.
            const bool gezeigt = dateiliste ? nr <= 7 || nr + 2 > anzahl : nr < 7 || nr + 3 > vorschau.Gesamtzahl;
            if (gezeigt)
                text += std::to_wstring(nr) + L". " + eintraege[i] + kZeilenende;
            else if (nr == (dateiliste ? 8u : 7u))
                text += L"...\r\n";
        }
        if (anzahl == 0)
            text += Leerzeile(vorschau.Namensfilter, vorschau.Endungsfilter) + kZeilenende;
    }
    // The shortening must come before the rest is appended: footnote, page path and the closing
    // question are thereby kept whole, however long the entry names are.
    text = TextMitteKuerzenKlammer(text, 300, true);

    text += linie + L"\r\n\r\n";
    text += VorschauKuerzen(vorschau.Fussnote) + kZeilenende;
    text += L"\r\n\r\n" + vorschau.Seitenpfad + kZeilenende;
    // An existing page turns the question into one about overwriting, and the count line is then
    // left out.
    if (vorschau.SeiteVorhanden)
        text += L"Diese ältere Datei ist schon vorhanden!\r\n\r\nÜberschreiben?\r\n";
    else
        text += L"\r\n" + std::to_wstring(anzahl) + L" von " + std::to_wstring(vorschau.Gesamtzahl) + L" Dateien\r\n\r\n"
                + L"Inhalts-Liste im selben Ordner speichern?\r\n";
    return text;
}

std::wstring OrdnerseiteDateipfad(const std::wstring& pfad) { return Klein(pfad); }

// The name is lower-cased as in OrdnerseiteDateipfad, but the folder keeps the spelling it was
// given.
std::wstring OrdnerseiteSuchpfad(const std::wstring& ordner) { return ordner + Klein(kOrdnerseiteName); }

}  // namespace qx
