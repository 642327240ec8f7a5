/*
 * Builds the ten looks at compile time and hands one out by its letter. LookA stands alone, while
 * Flach and Creme fill in what their groups share and take the differences as arguments. Colours
 * that depend on the window are stored only as a Farbquelle, so the table itself stays constant.
 */
#include "quendrix/design/aussehen.h"

#include <array>

namespace quendrix {

namespace {

constexpr Farbwahl Fest(COLORREF farbe) { return {Farbquelle::Fest, farbe}; }
constexpr Farbwahl Aus(Farbquelle quelle) { return {quelle, 0}; }

constexpr Farbwahl kWeiss = Aus(Farbquelle::Weiss);
constexpr Farbwahl kFenster = Aus(Farbquelle::Fensterfarbe);
constexpr Farbwahl kListeHinten = Aus(Farbquelle::DateilisteHinten);
constexpr Farbwahl kListeVorn = Aus(Farbquelle::DateilisteVorn);
constexpr Farbwahl kCheck1 = Aus(Farbquelle::Check1Hinten);
constexpr Farbwahl kText1Vorn = Aus(Farbquelle::Text1Vorn);
constexpr Farbwahl kDesktop = Aus(Farbquelle::Desktop);
// A COLORREF is 0x00BBGGRR: this one has red 80, green 40 and blue 40 in hex, and kCreme has red
// FF, green F8 and blue B0.
constexpr COLORREF kBraun = 0x00404080;
constexpr COLORREF kCreme = 0x00B0F8FF;

// The three looks with 3D boxes on a cream heading box (G, H, I) and F and J, which take
// the file list's background from the folder caption.
constexpr Aussehen Creme(bool ausLabel1, Farbwahl text1Hinten, COLORREF text1Vorn, Farbwahl text2Vorn)
{
    // Fields not set below keep the defaults of the struct, here Text1Rand and Picture3Rand true
    // and Text1Dreid and LeistenDreid false.
    Aussehen a;
    a.DateilisteAusLabel1 = ausLabel1;
    a.Text1Hinten = text1Hinten;
    a.Text1Vorn = Fest(text1Vorn);
    a.Text2Hinten = Fest(kCreme);
    a.Text2Vorn = text2Vorn;
    a.Text2Dreid = true;
    a.Text2Rand = true;
    a.Zaehlfarbe = kText1Vorn;
    a.Linie = kDesktop;
    a.Bevels[0] = 1;
    a.Bevels[1] = a.Bevels[2] = 2;
    a.EingabefeldDreid = a.DateilisteDreid = true;
    return a;
}

// B to E: every box 3D, the heading box flat.
constexpr Aussehen Flach(Farbwahl text1Hinten, Farbwahl text1Vorn, Farbwahl text2Hinten, bool text2Rand,
                         Farbwahl zaehlfarbe, int bevel1)
{
    Aussehen a;
    a.Text1Hinten = text1Hinten;
    a.Text1Vorn = text1Vorn;
    a.Text2Hinten = text2Hinten;
    a.Text2Vorn = kWeiss;
    a.Text2Rand = text2Rand;
    a.Zaehlfarbe = zaehlfarbe;
    a.Linie = kDesktop;
    a.Bevels[0] = bevel1;
    a.Bevels[1] = a.Bevels[2] = 1;
    a.EingabefeldDreid = a.DateilisteDreid = a.Text1Dreid = true;
    return a;
}

constexpr Aussehen LookA()
{
    Aussehen a;
    a.Text1Hinten = kWeiss;
    // This look also sets Linie, so the separator's old colour must be fetched before the new one
    // is applied.
    a.Text1Vorn = Aus(Farbquelle::LinieVorher);
    a.Text1Rand = false;
    a.Text2Hinten = kFenster;
    a.Text2Vorn = kWeiss;
    a.Zaehlfarbe = kCheck1;
    a.Linie = Fest(0x00C0C000);
    a.Picture3Rand = false;
    return a;
}

constexpr Aussehen LookB()
{
    // Differs from look C, the next table entry, in the first bevel (2 instead of 1) and in the 3D
    // toolbars.
    Aussehen a = Flach(kWeiss, Fest(0), kFenster, false, kCheck1, 2);
    a.LeistenDreid = true;
    return a;
}

// The position is the letter: the entry at index i belongs to 'A' + i, so the order must not
// change. With fewer than ten entries the rest would silently be default looks.
constexpr std::array<Aussehen, 10> kAussehen{{
    LookA(),
    LookB(),
    Flach(kWeiss, Fest(0), kFenster, false, kCheck1, 1),
    Flach(kWeiss, Fest(0x0000C000), kListeHinten, true, kListeVorn, 2),
    Flach(kListeHinten, Fest(0), kListeHinten, true, kListeVorn, 2),
    Creme(true, kListeHinten, kBraun, Fest(kBraun)),
    Creme(false, kWeiss, kBraun, kWeiss),
    Creme(false, kWeiss, kBraun, Fest(0x008AB6FC)),
    Creme(false, kListeHinten, 0x00800000, kWeiss),
    Creme(true, kListeHinten, kBraun, kWeiss),
}};

}  // namespace

const Aussehen& Aussehentabelle(wchar_t buchstabe)
{
    // The subtraction is done in int, so a character below 'A' gives a negative index instead of a
    // huge one. 'D' gives 3; 'a' gives 32, is out of range and falls back to 0.
    const int i = buchstabe - L'A';
    return kAussehen[(i >= 0 && i < static_cast<int>(kAussehen.size())) ? i : 0];
}

}  // namespace quendrix
