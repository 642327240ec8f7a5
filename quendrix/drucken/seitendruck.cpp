/*
 * Prints the text of a rich edit box page by page, with a date and page number in the bottom
 * margin. SeitenDrucken opens the document, lets the control draw each page and continues at the
 * character the control reports as next. If the control draws nothing, the plain text is laid out
 * by TextseiteSetzen instead. Sizes are kept in twips for the control and converted to pixels for
 * direct drawing.
 */
#include "quendrix/drucken/seitendruck.h"

#include "common/platform/drucker.h"
#include "common/runtime/format.h"
#include "common/util/texte.h"
#include "quendrix/drucken/textseite.h"

#include <richedit.h>

#include <vector>

namespace quendrix {

namespace {

// An inch has 1440 twips, so 300 pixels at 600 dpi are 720. A resolution of 0 gives 0, where
// MulDiv would return -1.
int Twips(int pixel, int dpi) { return dpi > 0 ? MulDiv(pixel, 1440, dpi) : 0; }
int Pixel(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

LONG Textlaenge(HWND box)
{
    // 1200 is the UTF-16 code page. Without GTL_USECRLF a paragraph end counts as one character,
    // as it does in the positions EM_FORMATRANGE returns, so the two can be compared.
    GETTEXTLENGTHEX art{GTL_NUMCHARS | GTL_PRECISE, 1200};
    return static_cast<LONG>(SendMessageW(box, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&art), 0));
}

// The characters from anfang to ende, paragraphs ending in CRLF.
std::wstring Textbereich(HWND box, LONG anfang, LONG ende)
{
    if (ende <= anfang)
        return {};
    // One more place for the null the control writes at the end.
    std::vector<wchar_t> puffer(static_cast<size_t>(ende - anfang) + 1);
    TEXTRANGEW bereich{{anfang, ende}, puffer.data()};
    SendMessageW(box, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&bereich));
    // Pairs are first reduced to CR; otherwise the second step would turn an existing CRLF into
    // CR, LF, LF.
    std::wstring text = qx::ErsetzenAlle(qx::ErsetzenAlle(puffer.data(), L"\r\n", L"\r"), L"\r", L"\r\n");
    return text;
}

// An 11 point fixed-pitch font, selected into the page while the object lives. The negative height
// asks for the character height: at 600 dpi it is -92.
class Fusszeilenschrift {
public:
    Fusszeilenschrift(HDC seite, int dpiY)
        : schrift_(CreateFontW(-MulDiv(11, dpiY, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                               L"Courier New")),
          seite_(seite), vorher_(SelectObject(seite, schrift_))
    {
    }
    ~Fusszeilenschrift()
    {
        // The former font goes back first, because a font still selected into a device context
        // must not be deleted.
        SelectObject(seite_, vorher_);
        DeleteObject(schrift_);
    }
    // A copy would delete the same font a second time.
    Fusszeilenschrift(const Fusszeilenschrift&) = delete;
    Fusszeilenschrift& operator=(const Fusszeilenschrift&) = delete;

    SIZE Groesse(const std::wstring& text) const
    {
        SIZE groesse{};
        GetTextExtentPoint32W(seite_, text.c_str(), static_cast<int>(text.size()), &groesse);
        return groesse;
    }

private:
    // Members are initialised in this order, and vorher_ needs schrift_ to exist already.
    HFONT schrift_;
    HDC seite_;
    HGDIOBJ vorher_;
};

// The box's default font at the page's resolution, selected into the page while it lives.
class Textschrift {
public:
    Textschrift(HWND box, HDC seite, int dpiY) : seite_(seite)
    {
        CHARFORMAT2W format{};
        format.cbSize = sizeof(format);
        SendMessageW(box, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
        // yHeight is in twips; without a height 200 is used, which is 10 points, or -83 pixels at
        // 600 dpi.
        const LONG hoehe = format.yHeight > 0 ? format.yHeight : 200;
        schrift_ = CreateFontW(-MulDiv(hoehe, dpiY, 1440), 0, 0, 0, (format.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL,
                               FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH, format.szFaceName[0] ? format.szFaceName : L"Arial");
        vorher_ = SelectObject(seite, schrift_);
    }
    ~Textschrift()
    {
        SelectObject(seite_, vorher_);
        DeleteObject(schrift_);
    }
    Textschrift(const Textschrift&) = delete;
    Textschrift& operator=(const Textschrift&) = delete;

private:
    HDC seite_;
    HFONT schrift_;
    HGDIOBJ vorher_;
};

// The box's characters from 0 to laenge as the control keeps them (paragraphs end in CR).
std::wstring Rohtext(HWND box, LONG laenge)
{
    std::vector<wchar_t> puffer(static_cast<size_t>(laenge) + 1);
    TEXTRANGEW bereich{{0, laenge}, puffer.data()};
    SendMessageW(box, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&bereich));
    return puffer.data();
}

// Date centred and page number at the right, vertically centred in the bottom margin.
void Fusszeile(HDC seite, const Seitenmass& mass, int bereichUnten, const std::wstring& datum,
               const std::wstring& seitenzahl)
{
    Fusszeilenschrift schrift(seite, mass.DpiY);
    // With the area ending at 6600, a page height of 7000 and a line height of 100, the line
    // starts at 6750.
    const int y = bereichUnten + (mass.Hoehe - bereichUnten - schrift.Groesse(L"x").cy) / 2;
    SetBkMode(seite, TRANSPARENT);
    SetTextColor(seite, RGB(0, 0, 0));
    TextOutW(seite, (mass.Breite - schrift.Groesse(datum).cx) / 2, y, datum.c_str(), static_cast<int>(datum.size()));
    TextOutW(seite, mass.Breite - schrift.Groesse(seitenzahl).cx, y, seitenzahl.c_str(),
             static_cast<int>(seitenzahl.size()));
}

}  // namespace

std::wstring Fusszeilendatum(const SYSTEMTIME& zeit)
{
    return FormatDatum(zeit, L"Ddd dd.mm.yyyy ") + FormatDatum(zeit, L"hh:mm") + L"h";
}

Druckende SeitenDrucken(HWND box, HDC drucker, const Druckraender& raender, const std::wstring& titel,
                        const std::function<bool()>& abbrechen)
{
    Druckdienst& dienst = Drucker();
    const std::wstring datum = Fusszeilendatum(Jetzt());
    // Nothing has been opened yet, so this exit does not go through ende.
    if (!dienst.DokumentBeginnen(drucker, titel))
        return Druckende::Fehler;
    const Seitenmass mass = dienst.Masse(drucker);
    const int versatzX = Twips(mass.VersatzX, mass.DpiX);
    const int versatzY = Twips(mass.VersatzY, mass.DpiY);
    const int breite = Twips(mass.Breite, mass.DpiX);
    const int hoehe = Twips(mass.Hoehe, mass.DpiY);
    // The offset widens the area on each side: a left margin of 1440 with an offset of 240 starts
    // at 1200, and a right margin of 1440 ends 1200 before breite.
    const RECT bereich{raender.Links - versatzX, raender.Oben - versatzY, breite - raender.Rechts + versatzX,
                       hoehe - raender.Unten + versatzY};
    const LONG laenge = Textlaenge(box);

    // Every exit after DokumentBeginnen has to pass through here, so that the document is either
    // finished or aborted.
    auto ende = [&](Druckende wie) {
        if (wie == Druckende::Fertig)
            dienst.DokumentBeenden(drucker);
        else
            dienst.DokumentAbbrechen(drucker);
        // A null range frees the formatting data the control keeps between pages.
        SendMessageW(box, EM_FORMATRANGE, FALSE, 0);
        return wie;
    };

    std::wstring rohtext;
    LONG anfang = 0;
    for (int nummer = 1;; ++nummer) {
        if (abbrechen && abbrechen())
            return ende(Druckende::Abgebrochen);
        const HDC seite = dienst.SeiteBeginnen(drucker);
        if (!seite)
            return ende(Druckende::Fehler);
        FORMATRANGE format{};
        format.hdc = seite;
        format.hdcTarget = drucker;
        format.rc = bereich;
        format.rcPage = {0, 0, breite, hoehe};
        // -1 stands for the end of the text; the control stops where the page is full and returns
        // the position of the next character.
        format.chrg = {anfang, -1};
        LONG weiter = static_cast<LONG>(SendMessageW(box, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&format)));
        // An empty text does not come in here: it prints one page with only the footer.
        if (weiter <= anfang && anfang < laenge) {
            // The control renders no pages here: its plain text is laid out by ourselves.
            if (rohtext.empty())
                rohtext = Rohtext(box, laenge);
            const RECT flaeche{Pixel(bereich.left, mass.DpiX), Pixel(bereich.top, mass.DpiY),
                               Pixel(bereich.right, mass.DpiX), Pixel(bereich.bottom, mass.DpiY)};
            // Ends with this block, so the page has its former font back before the footer selects
            // its own.
            const Textschrift schrift(box, seite, mass.DpiY);
            SetBkMode(seite, TRANSPARENT);
            weiter = static_cast<LONG>(TextseiteSetzen(seite, rohtext, static_cast<size_t>(anfang), flaeche, true));
        }
        const std::wstring seitenzahl = L"Seite " + std::to_wstring(nummer);
        Fusszeile(seite, mass, Pixel(bereich.bottom, mass.DpiY), datum, seitenzahl);
        if (!dienst.SeiteBeenden(drucker, seite, {nummer, datum, seitenzahl, Textbereich(box, anfang, weiter)}))
            return ende(Druckende::Fehler);
        // Tested before the check for a standstill, because an empty text ends with weiter and
        // anfang both 0 and is still complete.
        if (weiter >= laenge)
            return ende(Druckende::Fertig);
        // A page that takes no character would repeat for ever.
        if (weiter <= anfang)
            return ende(Druckende::Fehler);
        // With 5000 characters and 3200 on the first page, the second runs from 3200 to 5000 and
        // ends the loop.
        anfang = weiter;
    }
}

}  // namespace quendrix
