/*
 * Draws a substitute for the browser control into a picture box and extracts picture and link
 * addresses from page text. Navigate asks the BeforeNavigate2 handler, works out which file to
 * show and what a click opens, then calls Anordnen. Anordnen tries the picture first and falls
 * back to icon and text. The result of the last navigation stays in the members, so Anordnen can
 * be repeated after a resize without reading the page again.
 */
#include "shared_windows/webansicht/webansicht.h"
#include "shared_windows/webansicht/ersatzansicht.h"

#include "common/kit/controls/picturebox.h"
#include "common/kit/twips.h"
#include "common/util/bilddatei.h"
#include "shared_windows/webansicht/bildadresse.h"
#include "shared_windows/webansicht/bildspeicher.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qx {

namespace {

constexpr COLORREF kHintergrund = RGB(255, 255, 255);
constexpr std::size_t kSeiteHoechstens = 1 << 20;

// Returns what stands between marke and the next quotation mark, or nothing if either is missing.
// The search runs on a lower-case copy and the cut on the original, so marke must be lower case
// and Klein must keep positions. For <IMG SRC="a.png"> the marker is found at 0, the value starts
// at 10, the quote is at 15, and a.png comes back with its case intact.
std::wstring Attribut(const std::wstring& text, const std::wstring& marke)
{
    const std::wstring klein = Klein(text);
    const std::size_t anfang = klein.find(marke);
    if (anfang == std::wstring::npos)
        return L"";
    const std::size_t wert = anfang + marke.size();
    const std::size_t ende = text.find(L'"', wert);
    return ende == std::wstring::npos ? L"" : text.substr(wert, ende - wert);
}

bool IstWebadresse(const std::wstring& adresse)
{
    const std::wstring klein = Klein(adresse);
    return klein.starts_with(L"http://") || klein.starts_with(L"https://");
}

// The comparison expects EndungTeil to give the extension without its dot.
bool IstSeite(const std::wstring& pfad)
{
    const std::wstring endung = Klein(EndungTeil(pfad));
    return endung == L"htm" || endung == L"html";
}

// The text of a local page (at most its first megabyte), in the code page the page writers use.
std::wstring SeiteLesen(const std::wstring& pfad)
{
    std::ifstream datei(std::filesystem::path(pfad), std::ios::binary);
    // The buffer starts at full size and is cut to the bytes really read. A file that cannot be
    // opened therefore gives an empty text.
    std::string bytes(kSeiteHoechstens, '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(datei.gcount()));
    return AusAnsi(bytes);
}

// The stand-in: what the address points at, drawn into the picture box.
class Ersatzansicht : public Webansicht {
public:
    explicit Ersatzansicht(kit::PictureBox& flaeche) : flaeche_(flaeche)
    {
        // Drawing goes to the box's lasting image, so Anordnen need not run for each repaint.
        flaeche_.AutoRedraw(true);
        flaeche_.MouseUp = [this](int button, int, int x, int y) {
            // Kontextmenue is looked up at the click, so it may be set or replaced after the view
            // was made.
            if (button == kit::vbRightButton) {
                if (Kontextmenue)
                    Kontextmenue(x, y);
            } else if (button == kit::vbLeftButton && !ziel_.empty() && !IstWebadresse(ziel_)) {
                ProgrammMitDateiStarten(L"", ziel_);
            }
        };
    }

    void Navigate(const std::wstring& adresse) override
    {
        // The handler is asked before any member changes, so a cancelled navigation leaves the old
        // address and drawing in place.
        bool abbrechen = false;
        if (BeforeNavigate2)
            BeforeNavigate2(adresse, abbrechen);
        if (abbrechen)
            return;
        adresse_ = adresse;
        ziel_ = adresse;
        bild_.clear();
        ausSeite_ = false;
        if (!IstWebadresse(adresse) && IstSeite(adresse)) {
            const std::wstring seite = SeiteLesen(adresse);
            bild_ = BildpfadAufloesen(adresse, SeitenBild(seite));
            // Stays false when the page yields no picture path, so that no unreadable picture is
            // reported for it.
            ausSeite_ = !bild_.empty();
            const std::wstring link = SeitenZiel(seite);
            // A click opens the page's picture if there is no link. A web link is kept as it
            // stands, and a local one is resolved against the page's path.
            ziel_ = link.empty() ? bild_ : IstWebadresse(link) ? link : BildpfadAufloesen(adresse, link);
        } else if (!IstWebadresse(adresse)) {
            // Any other local file is tried as a picture; if that fails, Anordnen draws its icon
            // and name.
            bild_ = adresse;
        }
        Anordnen();
    }

    void Stop() override {}
    const std::wstring& LocationURL() const override { return adresse_; }
    bool Gehostet() const override { return false; }
    bool Druckvorschau() override { return false; }

    void Anordnen() override
    {
        flaeche_.BackColor(kHintergrund);
        flaeche_.Cls();
        HDC dc = flaeche_.hDC();
        if (!dc)
            return;
        // The box measures in twips, whereas the drawing calls below need pixels.
        const int breite = kit::TwipsZuPixelX(flaeche_.ScaleWidth());
        const int hoehe = kit::TwipsZuPixelY(flaeche_.ScaleHeight());
        if (!BildZeichnen(dc, breite, hoehe))
            SymbolZeichnen(dc, breite, hoehe);
        flaeche_.Refresh();
    }

private:
    // The picture scaled into the view, its side ratio kept; false when there is none.
    bool BildZeichnen(HDC dc, int breite, int hoehe) const
    {
        if (bild_.empty())
            return false;
        const auto punkte = Bildspeicher::Gemeinsam().Holen(bild_, breite, hoehe);
        if (!punkte)
            return false;
        // The smaller ratio makes the picture fit both ways. A 600 by 200 picture in a 300 by 200
        // view gets min(0.5, 1) = 0.5, so it is drawn 300 by 100 at 0, 50. Small pictures are
        // enlarged by the same rule.
        const double mass = std::min(double(breite) / punkte->Breite, double(hoehe) / punkte->Hoehe);
        // At least one pixel remains, even when a very long or flat picture scales to less.
        const int b = std::max(1, int(punkte->Breite * mass));
        const int h = std::max(1, int(punkte->Hoehe * mass));
        BITMAPINFO info{};
        // The negative height marks the rows as running from top to bottom.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), punkte->Breite, -punkte->Hoehe, 1, 32, BI_RGB};
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, (breite - b) / 2, (hoehe - h) / 2, b, h, 0, 0, punkte->Breite, punkte->Hoehe,
                      punkte->Pixel.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        return true;
    }

    // The target's shell icon with its name under it, and "(Bild nicht lesbar)" when the
    // page's picture does not decode; a web address as its text alone.
    void SymbolZeichnen(HDC dc, int breite, int hoehe) const
    {
        // For a page with a picture the name shown is the picture's, although a click opens ziel_.
        const std::wstring& datei = ausSeite_ ? bild_ : ziel_;
        // In a view 200 pixels high the icon starts at 68 and the text at 108, 8 pixels below the
        // icon. Under 64 pixels the icon stays at the top edge.
        int oben = std::max(0, hoehe / 2 - 32);
        if (!IstWebadresse(datei)) {
            if (HICON symbol = DateiSymbol(datei, false)) {
                DrawIconEx(dc, (breite - 32) / 2, oben, symbol, 32, 32, 0, nullptr, DI_NORMAL);
                // The icon handle belongs to this method once drawn and would leak at each redraw
                // without this.
                DestroyIcon(symbol);
            }
            oben += 40;
        }
        std::wstring text = IstWebadresse(datei) ? datei : DateinameTeil(datei);
        if (ausSeite_)
            text += L"\r\n(Bild nicht lesbar)";
        RECT feld{4, oben, breite - 4, hoehe};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        HGDIOBJ alt = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // DT_NOPREFIX keeps an ampersand in a file name visible instead of underlining the next
        // letter.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &feld, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        // The old font goes back in because the device context belongs to the picture box.
        SelectObject(dc, alt);
    }

    kit::PictureBox& flaeche_;
    std::wstring adresse_;
    std::wstring bild_;  // the file to show as a picture
    bool ausSeite_ = false;  // bild_ is a page's picture, so a failed decode is said
    std::wstring ziel_;  // what a click opens
};

}  // namespace

std::wstring SeitenBild(const std::wstring& seite) { return Attribut(seite, L"<img src=\""); }
std::wstring SeitenZiel(const std::wstring& seite) { return Attribut(seite, L" href=\""); }

std::unique_ptr<Webansicht> ErsatzansichtErstellen(kit::PictureBox& flaeche)
{
    return std::make_unique<Ersatzansicht>(flaeche);
}

}  // namespace qx
