/*
 * Wraps the system's EDIT control and keeps its settings in fields, so that a box can be set up
 * before its window exists; NachErstellen then brings border, length limit and selection into the
 * new window. With a window, text changes by code run through Aendern, which raises Change itself
 * when the control sent no EN_CHANGE, while Befehl handles the ones that came. Setting SelStart or
 * SelLength ends in Auswaehlen, which fits the range to the text and remembers it.
 */
#include "common/kit/controls/textbox.h"

#include "common/kit/twips.h"

#include <algorithm>

namespace kit {

TextBox::TextBox()
{
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

DWORD TextBox::TextStil() const
{
    DWORD stil = WS_TABSTOP;
    stil |= alignment_ == vbRightJustify ? ES_RIGHT : alignment_ == vbCenter ? ES_CENTER : ES_LEFT;
    if (MultiLine) {
        stil |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
        // A multi-line box scrolls sideways only with a horizontal bar; without ES_AUTOHSCROLL the
        // control wraps words at the edge instead.
        if (ScrollBars & vbHorizontal)
            stil |= ES_AUTOHSCROLL;
    } else {
        stil |= ES_AUTOHSCROLL;
    }
    if (ScrollBars & vbHorizontal)
        stil |= WS_HSCROLL;
    if (ScrollBars & vbVertical)
        stil |= WS_VSCROLL;
    if (locked_)
        stil |= ES_READONLY;
    return stil;
}

Control::Fensterart TextBox::Art() const { return {L"EDIT", TextStil(), 0}; }

void TextBox::NachErstellen()
{
    RahmenAnwenden();
    GrenzeAnwenden();
    // The range chosen before creation; Auswaehlen fits it to the text once more.
    Auswaehlen(auswahlAnfang_, auswahlEnde_);
}

void TextBox::GrenzeAnwenden()
{
    if (hWnd())
        SendMessageW(hWnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

std::wstring TextBox::Caption() const { return Control::Caption(); }

void TextBox::Caption(const std::wstring& text)
{
    // Without a window the text is stored without Aendern, so no Change is raised here.
    if (!hWnd()) {
        Control::Caption(text);
        return;
    }
    if (text == Caption())
        return;
    Aendern([&] { Control::Caption(text); });
}

// A multi-line EDIT sends no EN_CHANGE for WM_SETTEXT, hence the flag. It is saved and restored
// because a Change handler may set the text again: the inner call then puts back true, and the
// outer one does not raise Change a second time.
void TextBox::Aendern(const std::function<void()>& aenderung)
{
    const bool vorher = gemeldet_;
    gemeldet_ = false;
    aenderung();
    if (!gemeldet_)
        AenderungMelden();
    gemeldet_ = vorher;
}

void TextBox::AenderungMelden()
{
    gemeldet_ = true;
    if (Change)
        Change();
}

bool TextBox::Befehl(WORD code)
{
    if (code != EN_CHANGE)
        return false;
    AenderungMelden();
    return true;
}

void TextBox::Locked(bool gesperrt)
{
    locked_ = gesperrt;
    if (hWnd())
        SendMessageW(hWnd(), EM_SETREADONLY, gesperrt, 0);
}

void TextBox::MaxLength(int zeichen)
{
    maxLength_ = std::max(0, zeichen);
    GrenzeAnwenden();
}

void TextBox::Alignment(int ausrichtung)
{
    alignment_ = ausrichtung;
    if (HWND h = hWnd()) {
        // ES_LEFT is 0, so left alignment means that the other two bits are cleared.
        LONG_PTR stil = GetWindowLongPtrW(h, GWL_STYLE) & ~static_cast<LONG_PTR>(ES_LEFT | ES_CENTER | ES_RIGHT);
        SetWindowLongPtrW(h, GWL_STYLE, stil | (TextStil() & (ES_CENTER | ES_RIGHT)));
        InvalidateRect(h, nullptr, TRUE);
    }
}

std::pair<int, int> TextBox::Auswahl() const
{
    if (!hWnd())
        return {auswahlAnfang_, auswahlEnde_};
    DWORD anfang = 0, ende = 0;
    SendMessageW(hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&anfang), reinterpret_cast<LPARAM>(&ende));
    return {static_cast<int>(anfang), static_cast<int>(ende)};
}

// The start is clamped first and the end then to at least the start: in a text of 5 characters (3,
// 9) becomes (3, 5) and (7, 2) becomes (5, 5).
void TextBox::Auswaehlen(int anfang, int ende)
{
    const int laenge = static_cast<int>(Caption().size());
    anfang = std::clamp(anfang, 0, laenge);
    ende = std::clamp(ende, anfang, laenge);
    auswahlAnfang_ = anfang;
    auswahlEnde_ = ende;
    if (hWnd()) {
        SendMessageW(hWnd(), EM_SETSEL, static_cast<WPARAM>(anfang), static_cast<LPARAM>(ende));
        SendMessageW(hWnd(), EM_SCROLLCARET, 0, 0);
    }
}

int TextBox::SelStart() const { return Auswahl().first; }

void TextBox::SelStart(int stelle) { Auswaehlen(stelle, stelle); }

int TextBox::SelLength() const
{
    const auto [anfang, ende] = Auswahl();
    return ende - anfang;
}

void TextBox::SelLength(int laenge)
{
    const int anfang = Auswahl().first;
    Auswaehlen(anfang, anfang + std::max(0, laenge));
}

std::wstring TextBox::SelText() const
{
    const auto [anfang, ende] = Auswahl();
    const std::wstring text = Caption();
    // Also keeps substr from throwing when the start lies behind the text.
    if (anfang >= ende || anfang >= static_cast<int>(text.size()))
        return {};
    return text.substr(static_cast<size_t>(anfang), static_cast<size_t>(ende - anfang));
}

void TextBox::SelText(const std::wstring& text)
{
    // Nothing to remove and nothing to insert: without this return Aendern would raise Change for
    // an unchanged text.
    if (text.empty() && SelLength() == 0)
        return;
    // The stored text is replaced before the caret is set, since Auswaehlen clamps to the new
    // length. In "abc" with 1 to 2 selected, "xyz" gives "axyzc" and the caret 4.
    if (!hWnd()) {
        const auto [anfang, ende] = Auswahl();
        std::wstring neu = caption_;
        neu.replace(static_cast<size_t>(anfang), static_cast<size_t>(ende - anfang), text);
        Control::Caption(neu);
        const int caret = anfang + static_cast<int>(text.size());
        Auswaehlen(caret, caret);
        return;
    }
    Aendern([&] { SendMessageW(hWnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str())); });
}

// Takes over settings, not text or selection. The style fields are only assigned, without a
// message to an existing window; they take effect when Art builds the style at creation.
void TextBox::Uebernehmen(const TextBox& vorlage)
{
    MultiLine = vorlage.MultiLine;
    ScrollBars = vorlage.ScrollBars;
    locked_ = vorlage.locked_;
    maxLength_ = vorlage.maxLength_;
    alignment_ = vorlage.alignment_;
    Appearance(vorlage.Appearance());
    BorderStyle(vorlage.BorderStyle());
}

int TextBox::Textbreite(const std::wstring& text) const
{
    const HDC dc = GetDC(hWnd());
    // A DC from GetDC starts with the system's default font, so the box's own font must be
    // selected before measuring, and the former one put back before the release.
    const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hWnd(), WM_GETFONT, 0, 0)));
    SIZE groesse{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &groesse);
    SelectObject(dc, vorher);
    ReleaseDC(hWnd(), dc);
    return PixelZuTwipsX(groesse.cx);
}

}  // namespace kit
