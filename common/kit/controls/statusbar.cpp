/*
 * Keeps the parts of a status-bar window in step with the panel objects. Changes that can affect
 * widths go through Aufteilen, which measures the contents, has Panelbreiten share out the bar,
 * sets the part edges and sends every panel again; other changes go straight to PanelAnwenden.
 * Without a window only the fields change, and NachErstellen catches up. Tips belong to the form,
 * so tippTeile_ records how far parts may have one, for their later removal.
 */
#include "common/kit/controls/statusbar.h"

#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <commctrl.h>

#include <algorithm>

namespace kit {

// Works in pixels and needs no window. The first pass settles fixed and content-sized panels and
// counts the springs; the second shares the rest among the springs.
std::vector<int> Panelbreiten(int gesamt, const std::vector<Panelmass>& panels)
{
    std::vector<int> breiten(panels.size(), 0);
    int belegt = 0;
    int federn = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        const Panelmass& p = panels[i];
        if (p.autoSize == sbrSpring) {
            ++federn;
            continue;
        }
        breiten[i] = std::max(p.autoSize == sbrContents ? p.inhalt : p.width, p.minWidth);
        belegt += breiten[i];
    }
    // With 300 in all, 100 taken and three springs, 200 is shared as 66, 67 and 67. When the fixed
    // panels already fill the bar, the springs fall to their minimum widths.
    int rest = std::max(0, gesamt - belegt);
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].autoSize != sbrSpring)
            continue;
        const int anteil = rest / federn;  // the last spring takes what division leaves
        // Only the share is taken off the rest, so a larger minimum widens this panel without
        // narrowing the other springs. federn counts down once per spring and is at least 1 at
        // each division.
        breiten[i] = std::max(anteil, panels[i].minWidth);
        rest -= anteil;
        --federn;
    }
    return breiten;
}

// ---- Panel ---------------------------------------------------------------------

Panel::Panel(StatusBar& leiste, std::wstring key, std::wstring text)
    : leiste_(leiste), key_(std::move(key)), text_(std::move(text))
{
}

Panel::~Panel() { BildLoeschen(); }

int Panel::Index() const { return leiste_.Panels.panels_.Stelle(this); }

void Panel::Text(const std::wstring& text)
{
    text_ = text;
    // New text can change a content-sized width; Aufteilen then sends the text as well.
    if (autoSize_ == sbrContents)
        leiste_.Aufteilen();
    else
        leiste_.PanelAnwenden(*this);
}

// After a layout the width on screen counts, also for springs and content-sized panels; before it,
// the set width or the minimum, whichever is larger.
int Panel::Width() const { return pixelBreite_ >= 0 ? PixelZuTwipsX(pixelBreite_) : std::max(width_, minWidth_); }

void Panel::Width(int twips)
{
    width_ = std::max(0, twips);
    leiste_.Aufteilen();
}

void Panel::MinWidth(int twips)
{
    minWidth_ = std::max(0, twips);
    leiste_.Aufteilen();
}

int Panel::Left() const
{
    int links = 0;
    for (const auto& panel : leiste_.Panels.panels_) {
        if (panel.get() == this)
            break;
        links += panel->Width();
    }
    return links;
}

void Panel::AutoSize(int art)
{
    autoSize_ = art;
    leiste_.Aufteilen();
}

void Panel::Bevel(int art)
{
    bevel_ = art;
    leiste_.PanelAnwenden(*this);
}

void Panel::Alignment(int art)
{
    alignment_ = art;
    leiste_.PanelAnwenden(*this);
}

// Destroys only an icon made here from a bitmap; one passed in as HICON stays the caller's. The
// bar is not told, so this suits the destructor, while Picture has its own order.
void Panel::BildLoeschen()
{
    if (eigenesIcon_)
        DestroyIcon(eigenesIcon_);
    eigenesIcon_ = nullptr;
    icon_ = nullptr;
}

void Panel::Picture(HICON icon)
{
    // The bar forgets the old icon first: it may be the one destroyed here.
    HICON alt = eigenesIcon_;
    eigenesIcon_ = nullptr;
    icon_ = icon;
    leiste_.PanelAnwenden(*this);
    if (alt)
        DestroyIcon(alt);
    // The icon counts in the content width.
    if (autoSize_ == sbrContents)
        leiste_.Aufteilen();
}

void Panel::Picture(HBITMAP bild)
{
    BITMAP info{};
    // A null or unreadable bitmap clears the picture.
    if (!bild || !GetObjectW(bild, sizeof(info), &info)) {
        Picture(static_cast<HICON>(nullptr));
        return;
    }
    // An all-zero mask shows every pixel of the bitmap.
    std::vector<BYTE> nullen(static_cast<size_t>((info.bmWidth + 15) / 16 * 2 * info.bmHeight), 0);
    // Rows of the mask are padded to 16 bits: a width of 17 takes 4 bytes a row, so 20 rows take
    // 80.
    HBITMAP maske = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullen.data());
    ICONINFO symbol{TRUE, 0, 0, maske, bild};
    HICON icon = CreateIconIndirect(&symbol);
    // CreateIconIndirect copies both bitmaps, so the mask can go and bild stays the caller's.
    DeleteObject(maske);
    Picture(icon);
    // Ownership is noted only after Picture, which destroys whatever eigenesIcon_ holds: set
    // earlier, it would be the new icon.
    eigenesIcon_ = icon;
}

void Panel::ToolTipText(const std::wstring& text)
{
    tipp_ = text;
    leiste_.PanelAnwenden(*this);
}

// ---- PanelListe ----------------------------------------------------------------

Panel& StatusBar::PanelListe::Add(int index, const std::wstring& key, const std::wstring& text)
{
    // The panel lives on the heap, so the returned reference survives later insertions and ends
    // with the panel's removal.
    Panel& neu = panels_.Einfuegen(index, std::make_unique<Panel>(leiste_, key, text));
    leiste_.Aufteilen();
    return neu;
}

Panel& StatusBar::PanelListe::operator()(int index) { return panels_(index); }

Panel& StatusBar::PanelListe::operator()(const std::wstring& key) { return panels_(key); }

void StatusBar::PanelListe::Remove(int index)
{
    if (panels_.Entfernen(index))
        leiste_.Aufteilen();
}

void StatusBar::PanelListe::Clear()
{
    panels_.Leeren();
    leiste_.Aufteilen();
}

// ---- StatusBar -----------------------------------------------------------------

Control::Fensterart StatusBar::Art() const
{
    // The bar does not place or size itself; andocken_ does that.
    return {STATUSCLASSNAMEW, static_cast<DWORD>(CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER), 0};
}

void StatusBar::NachErstellen()
{
    andocken_.Erstellt();
    // The simple text has a part of its own, SB_SIMPLEID, so it can be set in either mode without
    // touching the panels.
    SendMessageW(hWnd(), SB_SIMPLE, style_ == sbrSimple, 0);
    SendMessageW(hWnd(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(simpleText_.c_str()));
    Aufteilen();
}

void StatusBar::Style(int art)
{
    style_ = art;
    if (hWnd())
        SendMessageW(hWnd(), SB_SIMPLE, art == sbrSimple, 0);
}

void StatusBar::SimpleText(const std::wstring& text)
{
    simpleText_ = text;
    if (hWnd())
        SendMessageW(hWnd(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(simpleText_.c_str()));
}

// Needs the window, whose DC and font give the measure. Text of 50 pixels with a 16 pixel icon
// comes to 50 + 12 + 16 + 2 = 80.
int StatusBar::Inhaltsbreite(const Panel& panel) const
{
    HDC dc = GetDC(hWnd());
    HGDIOBJ alt = SelectObject(dc, SchriftHandle(Font()));
    SIZE groesse{};
    GetTextExtentPoint32W(dc, panel.text_.c_str(), static_cast<int>(panel.text_.size()), &groesse);
    SelectObject(dc, alt);
    ReleaseDC(hWnd(), dc);
    int breite = groesse.cx + 12;  // borders and padding of a part
    if (panel.icon_)
        breite += GetSystemMetrics(SM_CXSMICON) + 2;
    return breite;
}

void StatusBar::Aufteilen()
{
    auto& panels = Panels.panels_;
    std::vector<Panelmass> masse;
    for (const auto& panel : panels)
        masse.push_back({TwipsZuPixelX(panel->width_), TwipsZuPixelX(panel->minWidth_), panel->autoSize_,
                         hWnd() && panel->autoSize_ == sbrContents ? Inhaltsbreite(*panel) : 0});
    if (!hWnd())
        return;
    RECT client;
    GetClientRect(hWnd(), &client);
    const std::vector<int> breiten = Panelbreiten(client.right, masse);
    std::vector<int> kanten;
    int rechts = 0;
    for (const auto& panel : panels) {
        // One edge is added per panel, so the number of edges so far is this panel's index.
        panel->pixelBreite_ = breiten[kanten.size()];
        rechts += panel->pixelBreite_;
        kanten.push_back(rechts);
    }
    if (kanten.empty())
        kanten.push_back(-1);  // one empty part across the bar
    // SB_SETPARTS takes right edges, not widths: 100, 50 and 80 become 100, 150 and 230. It comes
    // before the contents, because the parts must exist to take text, and the tips read their new
    // rectangles.
    SendMessageW(hWnd(), SB_SETPARTS, kanten.size(), reinterpret_cast<LPARAM>(kanten.data()));
    for (const auto& panel : panels)
        PanelAnwenden(*panel);
    // Parts that are gone lose their tips: with tippTeile_ at 5 and three panels left, parts 3 and
    // 4 are cleared and the mark drops to 3.
    for (int teil = panels.Count(); teil < tippTeile_; ++teil)
        TippAnwenden(teil, L"");
    tippTeile_ = std::min(tippTeile_, panels.Count());
    // Without this the remaining part would go on showing the text of a removed panel.
    if (panels.empty())
        SendMessageW(hWnd(), SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L""));
}

void StatusBar::PanelAnwenden(const Panel& panel)
{
    if (!hWnd())
        return;
    // Parts count from 0, panels from 1; a panel outside the list has Index 0 and is skipped.
    const int teil = panel.Index() - 1;
    if (teil < 0)
        return;
    // The bar reads one leading tab as centred and two as right-aligned.
    std::wstring text = panel.alignment_ == sbrCenter ? L"\t" + panel.text_
                        : panel.alignment_ == sbrRight ? L"\t\t" + panel.text_
                                                       : panel.text_;
    // The border flags travel in the same parameter as the part number, above its low byte.
    const WPARAM rand = panel.bevel_ == sbrNoBevel ? SBT_NOBORDERS : panel.bevel_ == sbrRaised ? SBT_POPOUT : 0;
    SendMessageW(hWnd(), SB_SETTEXTW, static_cast<WPARAM>(teil) | rand, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(hWnd(), SB_SETICON, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(panel.icon_));
    TippAnwenden(teil, panel.tipp_);
}

// The bar's own tips (SBARS_TOOLTIPS) keep a form from staying topmost under Wine: a panel's
// tip is a tool of the form's tool-tip control over the panel's rectangle.
void StatusBar::TippAnwenden(int teil, const std::wstring& text)
{
    Form* form = Formular();
    if (!form)
        return;
    RECT bereich{};
    SendMessageW(hWnd(), SB_GETRECT, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(&bereich));
    // The form keeps a fixed rectangle, so each layout must come through here again. Empty text is
    // how callers withdraw a tip.
    form->TippBereichSetzen(hWnd(), static_cast<UINT_PTR>(teil) + 1, bereich, text);
    if (!text.empty())
        tippTeile_ = std::max(tippTeile_, teil + 1);
}

void StatusBar::DarstellungGeaendert()
{
    Control::DarstellungGeaendert();
    // A new font changes the measured widths of content-sized panels.
    Aufteilen();
}

LRESULT StatusBar::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE: {
        const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
        // The springs take up the new client width.
        Aufteilen();
        return ergebnis;
    }
    case WM_DESTROY:
        // The tips are held by the form under this window's handle, so they are withdrawn while it
        // is still valid.
        for (int teil = 0; teil < tippTeile_; ++teil)
            TippAnwenden(teil, L"");
        tippTeile_ = 0;
        break;
    case WM_WINDOWPOSCHANGED: {
        const auto* lage = reinterpret_cast<const WINDOWPOS*>(lParam);
        // Showing, hiding or resizing the bar changes the room it takes from its neighbours; a
        // mere move does not.
        if (lage->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW) || !(lage->flags & SWP_NOSIZE))
            andocken_.Anordnen();
        break;
    }
    default:
        break;
    }
    return Control::Nachricht(msg, wParam, lParam);
}

bool StatusBar::Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis)
{
    if (kopf.code != NM_CLICK && kopf.code != NM_DBLCLK)
        return false;
    const auto& maus = reinterpret_cast<const NMMOUSE&>(kopf);
    // Signed, so that a value such as -1 for no part fails the range check below. Such clicks, and
    // those in simple mode, count as handled but raise no event.
    const auto teil = static_cast<long long>(maus.dwItemSpec);
    if (style_ == sbrSimple || teil < 0 || teil >= Panels.Count())
        return true;
    Panel& panel = Panels(static_cast<int>(teil) + 1);
    auto& ereignis = kopf.code == NM_CLICK ? PanelClick : PanelDblClick;
    if (ereignis)
        ereignis(panel);
    return true;
}

}  // namespace kit
