/*
 * Prepares the content of album pages and of the title preview as data and text, without writing
 * files. EditoralbumAufbauen turns the editor's state into an Album, using AlbumRahmen for the
 * frame and FusszeileSoftware for the footer; its Temporaer flag decides between a quick view with
 * details of folder and filter and a finished album with the user's title. The other functions
 * supply what the editor offers or reads: frame sizes, pictures per page, sample markup and the
 * maker's details.
 */
#include "shared_windows/album/albumseiten_editor.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/val.h"
#include "common/util/pfade.h"
#include "common/util/seitentext.h"
#include "common/util/texte.h"

#include <cmath>

namespace qx {

namespace {

constexpr wchar_t kCrLf[] = L"\r\n";

// The hover rule stands last because rules of equal weight are decided by order in CSS; placed
// earlier, its colour would lose to the link and visited rules.
const wchar_t* const kLinkregeln[] = {
    L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}",
    L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}",
    L"A:active {font-family: verdana;color: red; text-decoration: none;}",
    L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}",
};

// Puts a line break between the lines but none after the last; an empty list gives an empty text.
std::wstring Zeilen(const std::vector<std::wstring>& zeilen)
{
    std::wstring text;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i)
            text += kCrLf;
        text += zeilen[i];
    }
    return text;
}

}  // namespace

// The values are filled in by position, so their order has to match the fields of Hersteller.
Hersteller HerstellerLesen()
{
    return {GetSetting(L"Optionen", L"HerstellerAdresse", L"https://www.example.org/"),
            GetSetting(L"Optionen", L"HerstellerDomain", L"example.org"),
            GetSetting(L"Optionen", L"HerstellerGutschrift", L"Software und Album-Vorlagen von www.example.org")};
}

std::wstring FusszeileSoftware(const std::wstring& produkt, int jahr, const std::wstring& domain)
{
    return std::to_wstring(jahr) + L" Software: " + produkt + L" (" + domain + L")";
}

// Reads a frame choice as Rahmenliste offers it. The number before the "x" becomes the width and
// the one after it the height: "300x225" gives Breite 300 and Hoehe 225. The lone "x" is tested
// first, as it has no numbers to split off.
Bildrahmen AlbumRahmen(const std::wstring& hxb)
{
    Bildrahmen rahmen;
    if (hxb == L"x") {
        rahmen.Groesse = Bildrahmen::Art::Bildgroesse;
    } else if (GleichOhneGross(hxb, L"FxF")) {
        rahmen.Groesse = Bildrahmen::Art::Fenster;
    } else {
        rahmen.Breite = static_cast<int>(ValGanz(TextTeilEinfach(hxb, L"x", 0).value_or(L"")));
        rahmen.Hoehe = static_cast<int>(ValGanz(TextTeilEinfach(hxb, L"x", 1).value_or(L"")));
    }
    return rahmen;
}

// Accepts plain digits with blanks around them: " 30 " gives 30, while "0", "-5" and "3.5" give no
// value.
std::optional<long> BilderProSeite(const std::wstring& eingabe)
{
    std::wstring text = eingabe;
    while (!text.empty() && text.front() == L' ')
        text.erase(0, 1);
    while (!text.empty() && text.back() == L' ')
        text.pop_back();
    // Nine digits fit a 32-bit long; longer input could make std::stol throw. Leading zeros count
    // towards the limit.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (wchar_t c : text)
        if (c < L'0' || c > L'9')
            return std::nullopt;
    const long wert = std::stol(text);
    if (wert < 1)
        return std::nullopt;
    return wert;
}

long BilderProSeiteLesen()
{
    // Unlike typed input, a stored value below 1 is not refused but raised to 1, so that page
    // counts can divide by it.
    const long wert = ValGanz(GetSetting(L"Optionen", L"AlbumbilderproSeite", L"30"));
    return wert < 1 ? 1 : wert;
}

// The first text of a pair is the value, the second a remark for display. A ratio is named at its
// first row and holds for the unlabelled rows after it.
std::vector<std::pair<std::wstring, std::wstring>> Rahmenliste()
{
    std::vector<std::pair<std::wstring, std::wstring>> zeilen = {
        {L"[Abbrechen]", L""},
        {L"x", L"Rahmen = Bildgröße"},
        {L"FxF", L"Angepaßt an Fenstergröße"},
        {L"32x32", L"HxB in Pixeln, Symbolgröße"},
        {L"100x100", L"Seitenverhältnis 1:1"},
        {L"200x200", L""},
        {L"300x300", L""},
        {L"60x45", L"Seitenverhältnis 4:3"},
    };
    for (const wchar_t* z : {L"100x75", L"120x90", L"160x120", L"200x150", L"250x188", L"300x225", L"400x300", L"500x375"})
        zeilen.push_back({z, L""});
    // Heights rounded half to even, as the platform's conversion does.
    auto zeile = [](int breite, double verhaeltnis) {
        // std::nearbyint follows the current rounding mode, by default half to even: 200 at 16:9
        // is 112.5 and gives "200x112", where rounding up would give 113.
        return std::to_wstring(breite) + L"x" + std::to_wstring(static_cast<long>(std::nearbyint(breite / verhaeltnis)));
    };
    for (int b : {800, 1000})
        zeilen.push_back({zeile(b, 4.0 / 3.0), L""});
    bool erste = true;
    for (int b : {80, 150, 200, 300, 400, 500, 800, 1000}) {
        zeilen.push_back({zeile(b, 16.0 / 9.0), erste ? L"Seitenverhältnis 16:9" : L""});
        erste = false;
    }
    zeilen.push_back({L"[Abbrechen]", L""});
    return zeilen;
}

Album EditoralbumAufbauen(const Editoralbum& e)
{
    Album a;
    a.Produktname = e.Produkt;
    a.Firmenname = L"© " + std::to_wstring(e.Jahr) + (e.Firma.empty() ? L"" : L" " + e.Firma);
    a.Vorspann = L"<!doctype html public &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;>";
    // The title value has no quotes, so HTML would end it at the first blank; the underscores keep
    // it in one piece.
    a.Koerper = L"<body title=Menü_re.Maustaste text=black bgcolor=" + e.Hintergrund + L" >";
    a.Hinweis.clear();
    a.Seitenlink = L"- <a  href=";
    a.SchlussstrichImmer = false;
    a.Ordner = e.Zielordner;
    a.Basis = e.Basis;
    a.Endung = L"html";
    // Has to be set before Stellen, which divides by it.
    a.ProSeite = e.ProSeite < 1 ? 1 : e.ProSeite;
    // Divided as double so that a started page counts: at 30 per page, 29970 rows are exactly 999
    // pages and need three digits, 29971 rows reach page 1000 and need four.
    a.Stellen = static_cast<double>(e.Listenzeilen) / a.ProSeite > 999 ? 4 : 3;
    a.Farbe = e.Farbe;
    a.Rahmen = AlbumRahmen(e.RahmenHxB);
    a.Dateiadressen = e.Temporaer;
    a.Ueberschreiben = true;
    a.GanzOderGarNicht = true;
    a.Fusszeile = L"<br><font size=1 color=silver title=\"" + e.Macher.Gutschrift + L"\">&copy; " +
                  FusszeileSoftware(e.Produkt, e.Jahr, e.Macher.Domain);

    // The user's title goes in as markup, so its tags take effect; line breaks get a "<br>"
    // because HTML shows a bare one as a blank.
    const std::wstring titel = e.Temporaer ? e.Produkt + L" - Album" : ErsetzenAlle(e.Titel, kCrLf, L"<br>\r\n");
    a.Kopfzeilen.push_back(titel + L"</font>");
    if (e.Temporaer) {
        std::wstring breite, hoehe;
        // Wording for the header line further down. With the picture's own size hoehe stays empty,
        // and the line reads "Originalgröße x Pixel".
        if (a.Rahmen.Groesse == Bildrahmen::Art::Bildgroesse) {
            breite = L"Originalgröße ";
        } else if (a.Rahmen.Groesse == Bildrahmen::Art::Fenster) {
            breite = hoehe = L"\"100%\"";
        } else {
            breite = std::to_wstring(a.Rahmen.Breite);
            hoehe = std::to_wstring(a.Rahmen.Hoehe);
        }
        std::wstring ordner = e.Bilderordner;
        // Drops the final "\" for display but keeps it for a drive root such as "C:\", which is
        // three characters long.
        if (ordner.size() > 3 && ordner.back() == L'\\')
            ordner.pop_back();
        a.Kopfzeilen.push_back(L"<font face=arial size=3>" + std::to_wstring(e.Namen.size()) + L" von " +
                               std::to_wstring(e.OrdnerDateien) + L" Dateien, Filter <font color=#" + e.Farbe + L">" +
                               HtmlText(e.Muster) + L"</font><br>");
        a.Kopfzeilen.push_back(L"<font color=limegreen> Ordner: </font><font color=limegreen>" + HtmlText(ordner) +
                               L"</font><br><font size=1 color=silver>Einstellungen Bilder pro Seite:" +
                               std::to_wstring(a.ProSeite) + L", Rahmen BxH:" + breite + L"x" + hoehe + L" Pixel " +
                               e.Reihenfolge + L"</font><br>");
        a.Kopfzeilen.push_back(L"<font size=1 color=silver title=" + e.Produkt +
                               L"_ist_NICHT_verantwortlich_fuer_die_Inhalte>&copy; " + std::to_wstring(e.Jahr) +
                               L" Erstellt mit " + e.Produkt);
        a.Kopfzeilen.push_back(FormatDatum(e.Zeit, L"Ddd dd.mm.yyyy") + L" Uhrzeit " + FormatDatum(e.Zeit, L"hh:mm") +
                               L"<br></font><br>");
        a.Kopfzeilen.push_back(L"");
    } else {
        a.Kopfzeilen.push_back(L"<p>");
    }
    a.Bilder.reserve(e.Namen.size());
    // The quick view addresses a picture by folder and name, joined without a separator, so
    // Bilderordner must end in "\". A finished album uses the bare name.
    for (const std::wstring& name : e.Namen)
        a.Bilder.push_back({name, e.Temporaer ? e.Bilderordner + name : name, true});
    return a;
}

std::wstring TitelVorschauseite(const std::wstring& titel, const std::wstring& hintergrund)
{
    std::wstring t = titel;
    // The search starts at position 1, so a break at the very beginning does not count as a second
    // line.
    if (t.find(kCrLf, 1) != std::wstring::npos)
        t = kCrLf + t;
    if (Klein(t).find(L"<font face") != std::wstring::npos) {
        // From the first font tag on, breaks become "<br>"; text before it keeps them.
        // Vorlagentitel thus shows "Bilder" on its own line, while the break put in front above
        // stays as it is. The position found in the lower-case copy is used on t itself, so Klein
        // must not change the length.
        const std::size_t font = Klein(t).find(L"<font");
        t = t.substr(0, font) + ErsetzenAlle(t.substr(font), kCrLf, L"<br>");
    }
    std::vector<std::wstring> z = {
        L"<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>",
        L"<style type=text/css>", L"<!--"};
    // The rules go between "<!--" and "//-->", which hides them from browsers that do not know
    // style sheets.
    z.insert(z.end(), std::begin(kLinkregeln), std::end(kLinkregeln));
    for (const wchar_t* zeile : {L"//-->", L"</style>", L"</head>"})
        z.push_back(zeile);
    z.push_back(L"<body text=black bgcolor=" + hintergrund + L" >");
    z.push_back(L"<font face=arial size=3>");
    z.push_back(t);
    z.push_back(L"</body></html>");
    return Zeilen(z);
}

// Starting title with the maker's domain as a link. It contains "<font face" and line breaks, so
// TitelVorschauseite converts the breaks in it.
std::wstring Vorlagentitel(const Hersteller& h)
{
    return L"<font size=6><a target=_top href=\"" + h.Adresse + L"\" title=\"" + h.Domain + L"\">" + h.Domain +
           L"</a></font><font face=arial color=black size=3>\r\nBilder\r\n</font>";
}

// Sample tags, one per line, joined by Zeilen.
std::wstring Titelbeispiele()
{
    return Zeilen({L"<H1>Titel</H1>", L"<H2>Titel</H2>", L"<H3>Titel</H3>", L"<FONT COLOR=RED>Text</FONT>",
                   L"<FONT COLOR=BLUE>Text</FONT>", L"<FONT COLOR=GREEN>Text</FONT>", L"<FONT COLOR=BLACK>Text</FONT>",
                   L"<FONT COLOR=SILVER>Text</FONT>", L"<FONT COLOR=#00AFAF>Text</FONT>", L"<BR>",
                   L"<FONT SIZE=1>Text</FONT>", L"<FONT SIZE=2>Text</FONT>", L"<FONT SIZE=3>Text</FONT>",
                   L"<FONT SIZE=4>Text</FONT>", L"<FONT SIZE=5>Text</FONT>", L"<FONT SIZE=6>Text</FONT>",
                   L"<FONT SIZE=7>Text</FONT>", L"<BR>", L"<B>Text</B>", L"<i>Text</i>", L"<hr size=3 color=Blue>",
                   L"...Text..."});
}

}  // namespace qx
