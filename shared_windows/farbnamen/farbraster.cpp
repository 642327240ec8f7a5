/*
 * Builds the cells of the colour grid and converts between the ways a colour can be written.
 * FarbrasterZellen joins the name table and the user's pots into one numbered list, which
 * ZellePasst tests cell by cell and Farbe_HexVergleichNamezurueck searches by code. The conversion
 * functions turn typed text into a COLORREF or a COLORREF into text. No function keeps state; pot
 * colours come in through the callback.
 */
#include "shared_windows/farbnamen/farbraster.h"

#include "common/runtime/muster.h"
#include "common/runtime/val.h"
#include "common/util/farben.h"
#include "common/util/texte.h"

#include <algorithm>
#include <cmath>

namespace {

std::wstring Ohne(std::wstring text, std::wstring_view teil)
{
    return qx::ErsetzenAlle(text, teil, L"");
}

bool NurHex(const std::wstring& text)
{
    return !text.empty() && text.find_first_not_of(L"0123456789abcdefABCDEF") == std::wstring::npos;
}

}  // namespace

int Rasterseite(size_t namen)
{
    // Rounding can fall short by up to a half, so the added one always makes room for all names
    // and at least one pot: 110 names give 10 + 1 = 11 and 121 cells, 140 give 13 and 169 cells.
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(namen)))) + 1;
}

std::vector<Farbzelle> FarbrasterZellen(const std::function<COLORREF(int)>& topffarbe)
{
    const auto& tabelle = qx::Farbnamentabelle();
    const int seite = Rasterseite(tabelle.size());
    std::vector<Farbzelle> zellen;
    zellen.reserve(static_cast<size_t>(seite * seite));
    for (int n = 1; n <= seite * seite; ++n) {
        Farbzelle zelle;
        zelle.Nummer = n;
        if (n <= static_cast<int>(tabelle.size())) {
            const qx::Farbname& zeile = tabelle[static_cast<size_t>(n - 1)];
            zelle.Farbe = zeile.Farbe;
            zelle.Tipp = zeile.Name;
            zelle.Tag = zeile.Html;
        } else {
            zelle.Topf = true;
            zelle.Farbe = topffarbe(n);
            zelle.Tipp = kTopfTipp;
            zelle.Tag = qx::FarbeAlsHtml(zelle.Farbe);
        }
        zellen.push_back(std::move(zelle));
    }
    return zellen;
}

std::wstring Topfschluessel(int nummer)
{
    return L"Recent_FarbenNamen" + std::to_wstring(nummer);
}

bool ZellePasst(const Farbzelle& zelle, Farbfeld feld, const std::wstring& eingabe)
{
    // Empty input matches every cell, which clears an earlier search. The RGB box is compared with
    // the decimal value too.
    const std::wstring text = qx::Klein(eingabe);
    switch (feld) {
    case FeldName: return Like(qx::Klein(zelle.Tipp), L"*" + text + L"*");
    case FeldHex: return qx::Klein(zelle.Tag).find(Ohne(text, L"#")) != std::wstring::npos;
    case FeldWert:
    case FeldRgb: return std::to_wstring(zelle.Farbe).find(text) != std::wstring::npos;
    }
    return false;
}

std::wstring RgbText(COLORREF farbe)
{
    return L"RGB(" + std::to_wstring(qx::FarbAnteil(farbe, 255)) + L"," + std::to_wstring(qx::FarbAnteil(farbe, 65280)) +
           L"," + std::to_wstring(qx::FarbAnteil(farbe, 16711680)) + L")";
}

std::wstring Farbe_RGBText(std::wstring& FFarbe)
{
    const std::wstring ziffern = Ohne(Ohne(FFarbe, L"#"), L"&H");
    // "#FF8000" splits into FF, 80 and 00 and becomes "&H0080FF", since a COLORREF has red in its
    // low byte and blue above green; the result is "RGB(255,128,0)".
    const std::wstring p1 = ziffern.substr(0, 2);
    const std::wstring p2 = ziffern.size() > 2 ? ziffern.substr(2, 2) : std::wstring();
    const std::wstring p3 = ziffern.size() >= 2 ? ziffern.substr(ziffern.size() - 2) : ziffern;
    FFarbe = L"&H" + p3 + p2 + p1;
    const std::wstring bgr = p3 + p2 + p1;
    const COLORREF farbe = NurHex(bgr) && bgr.size() <= 8 ? static_cast<COLORREF>(std::wcstoul(bgr.c_str(), nullptr, 16)) : 0;
    return RgbText(farbe);
}

std::wstring Farbe_HexVergleichNamezurueck(const std::vector<Farbzelle>& zellen, std::wstring& text)
{
    qx::HtmlFarbeNormieren(text, L"#");
    // Named colours come before the pots, so a pot of the same colour never hides a name.
    for (const Farbzelle& zelle : zellen)
        if (qx::Klein(zelle.Tag) == text)
            return zelle.Tipp;
    return {};
}

std::optional<COLORREF> FarbeAusRgbText(const std::wstring& text)
{
    std::wstring rest = Ohne(Ohne(Ohne(Ohne(qx::Gross(text), L" "), L"RGB"), L"("), L")");
    int anteile[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const size_t komma = rest.find(L',');
        const std::wstring teil = rest.substr(0, komma);
        if (teil.empty() || teil.find_first_not_of(L"0123456789") != std::wstring::npos)
            return std::nullopt;
        anteile[i] = std::min(255, static_cast<int>(ValGanz(teil)));  // as VB's RGB, parts above 255 count as 255
        // The comma may be missing only after the third part, so two or four parts give no value.
        if ((komma == std::wstring::npos) != (i == 2))
            return std::nullopt;
        rest = komma == std::wstring::npos ? std::wstring() : rest.substr(komma + 1);
    }
    return RGB(anteile[0], anteile[1], anteile[2]);
}

std::optional<COLORREF> FarbeAusHexEingabe(const std::wstring& text)
{
    std::wstring ziffern = Ohne(text, L"#");
    // A code still being typed is read from its first digit: "FF" becomes "FF0000", empty text
    // "000000"; longer text is not cut.
    if (ziffern.size() < 6)
        ziffern.resize(6, L'0');
    if (!NurHex(ziffern))
        return std::nullopt;
    return qx::HtmlAlsFarbe(ziffern);
}

COLORREF NamensSchriftfarbe(COLORREF hintergrund)
{
    return hintergrund > 11999999 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

bool GrauerHexText(const std::wstring& hex)
{
    const std::wstring klein = qx::Klein(hex);
    return klein.find(L"ffff") != std::wstring::npos || klein.find(L"0000") != std::wstring::npos;
}
