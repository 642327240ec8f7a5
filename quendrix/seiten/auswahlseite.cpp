/*
 * Builds the selection page for one file and writes it under a fixed name in the temp folder, so
 * each new page takes the same path. Two further writers stand beside it: one collects a whole
 * list in memory and replaces a file with it, the other appends a single line. They report failure
 * differently: by an empty path, by an enum value, or by a ready error text.
 */
#include "quendrix/seiten/auswahlseite.h"

#include "common/runtime/fehler.h"
#include "common/util/pfade.h"
#include "common/util/seitentext.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

namespace qx {

std::wstring AuswahlseiteText(const Auswahlseite& seite)
{
    const std::wstring pfad = HtmlText(seite.Pfad);
    // Without a warning a neutral arrow stands before the link; otherwise the warning itself
    // appears there in bold red. Its line breaks become "<br>", because HTML shows a plain line
    // break as a blank.
    const std::wstring marke = seite.Warnung.empty()
                                   ? L"<font size=5>&#187;</font>"
                                   : L"<b><font color=red>" + ZeilenumbruecheErsetzen(HtmlText(seite.Warnung), L"<br>")
                                         + L"</font></b>";
    const std::vector<std::wstring> zeilen = {
        L"<!-- " + Gross(seite.Hersteller) + L" -->",
        L"<!-- Automatisch nach Auswahl erstellt von " + seite.Produktname + L" -->",
        L"<html>",
        L"<head>",
        L"<title>" + HtmlText(seite.Dateiname) + L"</title>",
        L"<!-- Zeichensatz -->",
        L"<meta http-equiv=Language content=de>",
        L"<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>",
        L"<style type=text/css>",
        L"<!--",
        L"h1  {font-family: Arial;color:gold; width:100%;}",
        L"A:link {font-family: verdana; font-size: 20pt; color: SlateGray; text-decoration: none;}",
        L"A:visited {font-family: verdana; font-size: 20pt; color: black; text-decoration: none;}",
        L"A:active {font-family: verdana; font-size: 20pt; color: red; text-decoration: none;}",
        L"A:hover {font-family: verdana; font-size: 20pt; color: navy; text-decoration: underline; background:yellow}",
        L"//-->",
        L"</style>",
        L"</head>",
        L"<body>",
        L"<font face=Arial size=3 color=silver>",
        L"Auswahl: " + pfad + L"<br>",
        marke,
        L"<a href=\"" + LinkZiel(seite.Pfad) + L"\" title=\"" + pfad + L"\"><font size=5>&#187;</font> "
            + HtmlText(seite.Dateiname) + L"</a>",
        L"<p>",
        L"</font>",
        L"</body>",
        L"</html>",
    };
    std::wstring text;
    // The separator goes in front of a line once text holds something, which leaves no break at
    // the end. This relies on the first line not being empty.
    for (const auto& zeile : zeilen)
        text += (text.empty() ? L"" : L"\r\n") + zeile;
    return text;
}

std::wstring AuswahlseitePfad() { return SystemordnerPfad(2) + L"Quendrix.html"; }

std::wstring AuswahlseiteSchreiben(const std::wstring& text) { return TextdateiSchreiben(AuswahlseitePfad(), text, true); }

Listenergebnis ListendateiSchreiben(const std::wstring& pfad, const std::vector<std::wstring>& eintraege,
                                    const Schleifenkontrolle& kontrolle)
{
    std::wstring text;
    Listenergebnis ergebnis = Listenergebnis::Geschrieben;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        // The question comes before the entry is taken: a stop at the third entry leaves two
        // lines, which are still written below.
        if (kontrolle.Abbrechen && kontrolle.Abbrechen()) {
            ergebnis = Listenergebnis::Abgebrochen;
            break;
        }
        text += eintraege[i] + L"\r\n";
    }
    // A failed write outranks a stop: the caller gets Fehler even when the loop was broken off.
    if (DateiSchreiben(pfad, Ansi(text), Schreibart::Ersetzen) != Schreibergebnis::Geschrieben)
        return Listenergebnis::Fehler;
    return ergebnis;
}

}  // namespace qx

std::wstring ZeileAnhaengen(const std::wstring& pfad, const std::wstring& zeile)
{
    // TextdateiSchreiben returns an empty string on failure, so a non-empty result is success and
    // gives no error entry.
    if (zeile.empty() || !TextdateiSchreiben(pfad, zeile, false).empty())
        return {};
    // The Windows error code is read straight after the failed write, before another call can
    // overwrite it. When it yields number 0, error 75 is used so that the failure still gets an
    // entry.
    Fehlerwert fehler = FehlerAusWin32(GetLastError());
    if (fehler.Nummer == 0)
        fehler = FehlerAusNummer(75);
    return FehlerText(fehler, L"  " + pfad + zeile);
}
