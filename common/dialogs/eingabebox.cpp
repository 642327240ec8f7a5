/*
 * Shows a modal input box whose dialog template is assembled in memory. EingabeboxZeigen writes
 * the header and four items with Vorlage, then runs the dialog; Ablauf fills the fields, lets
 * PromptEinpassen grow the box for a long prompt, centres it, and on OK copies the typed text into
 * the Zustand that lives on the caller's stack. The order in Ablauf matters, because measuring
 * needs the prompt's font and field, and centring needs the final size.
 */
#include "common/dialogs/plattformdialoge.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qx {

namespace {

constexpr WORD IdEingabe = 100;
constexpr WORD IdPrompt = 101;

// Layout in dialog units: the prompt on the left, the buttons on the right,
// the input line across the bottom.
constexpr short Breite = 260;
constexpr short Rand = 7;
constexpr short KnopfBreite = 50;
constexpr short KnopfHoehe = 14;
constexpr short PromptHoehe = 48;
// 7 + 48 + 7 = 62 units from the top; with the input line and the lower margin, Hoehe comes to 81.
constexpr short EingabeOben = Rand + PromptHoehe + 7;
constexpr short EingabeHoehe = 12;
constexpr short Hoehe = EingabeOben + EingabeHoehe + Rand;

// A dialog template built in memory (DLGTEMPLATE followed by its items).
class Vorlage {
public:
    // Writes the header in the order DLGTEMPLATE prescribes. DS_SETFONT is what makes the dialog
    // expect the point size and face name after the title, and anzahl must equal the number of
    // Element calls that follow.
    Vorlage(const std::wstring& titel, WORD anzahl)
    {
        const auto [schrift, punkte] = Schrift();
        Doppelwort(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
        Doppelwort(0);
        Wort(anzahl);
        Rechteck(0, 0, Breite, Hoehe);
        Wort(0);  // no menu
        Wort(0);  // standard dialog class
        Text(titel);
        Wort(punkte);
        Text(schrift);
    }

    void Element(WORD klasse, WORD id, DWORD stil, DWORD erweitert, short x, short y, short cx, short cy,
                 const std::wstring& text)
    {
        // Each item must start on a 32-bit boundary, and one entry is 16 bits, so an odd count
        // gets a filler word.
        if (daten_.size() % 2)
            daten_.push_back(0);
        Doppelwort(WS_CHILD | WS_VISIBLE | stil);
        Doppelwort(erweitert);
        Rechteck(x, y, cx, cy);
        Wort(id);
        // 0xFFFF announces that a predefined class number follows instead of a class name.
        Wort(0xFFFF);
        Wort(klasse);
        Text(text);
        Wort(0);  // no creation data
    }

    // Points into the vector, so it is valid only until the next Element call or the end of the
    // Vorlage.
    const DLGTEMPLATE* Daten() const { return reinterpret_cast<const DLGTEMPLATE*>(daten_.data()); }

private:
    // The font of the platform's message boxes.
    static std::pair<std::wstring, WORD> Schrift()
    {
        NONCLIENTMETRICSW metrik{};
        metrik.cbSize = sizeof(metrik);
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrik), &metrik, 0) ||
            metrik.lfMessageFont.lfHeight == 0)
            return {L"MS Shell Dlg", 8};
        const HDC bildschirm = GetDC(nullptr);
        const int dpi = GetDeviceCaps(bildschirm, LOGPIXELSY);
        ReleaseDC(nullptr, bildschirm);
        // Pixels to points: a height of -12 at 96 dpi gives 12 * 72 / 96 = 9.
        const int punkte = MulDiv(std::abs(metrik.lfMessageFont.lfHeight), 72, dpi);
        return {metrik.lfMessageFont.lfFaceName, static_cast<WORD>(punkte > 0 ? punkte : 8)};
    }

    void Wort(WORD w) { daten_.push_back(w); }
    void Doppelwort(DWORD d)
    {
        Wort(LOWORD(d));
        Wort(HIWORD(d));
    }
    void Rechteck(short x, short y, short cx, short cy)
    {
        for (short v : {x, y, cx, cy})
            Wort(static_cast<WORD>(v));
    }
    void Text(const std::wstring& text)
    {
        daten_.insert(daten_.end(), text.begin(), text.end());
        Wort(0);
    }

    std::vector<WORD> daten_;
};

// The first two members are references, so the caller's strings must live until the dialog has
// ended.
struct Zustand {
    const std::wstring& prompt;
    const std::wstring& standard;
    std::wstring eingabe;
};

// Treats the rectangle as two points and maps it from screen to client coordinates of dialog,
// which is what SetWindowPos expects for a child.
RECT Rahmen(HWND fenster, HWND dialog)
{
    RECT r;
    GetWindowRect(fenster, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Makes the prompt's field as tall as its text needs and the box taller by as much,
// as far as the screen allows.
void PromptEinpassen(HWND dialog, const std::wstring& prompt, const RECT& arbeitsflaeche)
{
    const HWND feld = GetDlgItem(dialog, IdPrompt);
    const RECT r = Rahmen(feld, dialog);
    const HDC dc = GetDC(feld);
    // DrawTextW measures with the font selected in the dc, so the field's own font has to be in
    // place first.
    const HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(feld, WM_GETFONT, 0, 0)));
    RECT mass{0, 0, r.right - r.left, 0};
    DrawTextW(dc, prompt.c_str(), static_cast<int>(prompt.size()), &mass,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, alt);
    ReleaseDC(feld, dc);

    RECT box;
    GetWindowRect(dialog, &box);
    // Height left on the work area. A prompt needing 120 pixels in an 80 pixel field wants 40
    // more, but with 30 left only 30 are added.
    const int platz = (arbeitsflaeche.bottom - arbeitsflaeche.top) - (box.bottom - box.top);
    const int mehr = std::min<int>(mass.bottom - (r.bottom - r.top), platz);
    if (mehr <= 0)
        return;
    SetWindowPos(feld, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + mehr, SWP_NOMOVE | SWP_NOZORDER);
    const HWND eingabe = GetDlgItem(dialog, IdEingabe);
    const RECT e = Rahmen(eingabe, dialog);
    SetWindowPos(eingabe, nullptr, e.left, e.top + mehr, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(dialog, nullptr, 0, 0, box.right - box.left, box.bottom - box.top + mehr, SWP_NOMOVE | SWP_NOZORDER);
}

RECT Arbeitsflaeche(HWND fenster)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(fenster, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

void Zentrieren(HWND dialog, const RECT& flaeche)
{
    RECT box;
    GetWindowRect(dialog, &box);
    const int x = flaeche.left + ((flaeche.right - flaeche.left) - (box.right - box.left)) / 2;
    const int y = flaeche.top + ((flaeche.bottom - flaeche.top) - (box.bottom - box.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

INT_PTR CALLBACK Ablauf(HWND dialog, UINT meldung, WPARAM wparam, LPARAM lparam)
{
    switch (meldung) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lparam);
        const auto* zustand = reinterpret_cast<const Zustand*>(lparam);
        SetDlgItemTextW(dialog, IdPrompt, zustand->prompt.c_str());
        SetDlgItemTextW(dialog, IdEingabe, zustand->standard.c_str());
        const HWND besitzer = GetWindow(dialog, GW_OWNER);
        const RECT flaeche = Arbeitsflaeche(besitzer ? besitzer : dialog);
        PromptEinpassen(dialog, zustand->prompt, flaeche);
        Zentrieren(dialog, flaeche);
        const HWND eingabe = GetDlgItem(dialog, IdEingabe);
        SetFocus(eingabe);
        SendMessageW(eingabe, EM_SETSEL, 0, -1);
        return FALSE;  // focus set here
    }
    case WM_COMMAND:
        // Enter in the input line arrives here too, since OK is the default button.
        if (LOWORD(wparam) == IDOK) {
            auto* zustand = reinterpret_cast<Zustand*>(GetWindowLongPtrW(dialog, DWLP_USER));
            const HWND eingabe = GetDlgItem(dialog, IdEingabe);
            // One more than the text for the closing NUL that GetWindowTextW writes; the second
            // resize drops it again.
            zustand->eingabe.resize(static_cast<size_t>(GetWindowTextLengthW(eingabe)) + 1);
            const int n = GetWindowTextW(eingabe, zustand->eingabe.data(), static_cast<int>(zustand->eingabe.size()));
            zustand->eingabe.resize(static_cast<size_t>(n));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // The Esc key and the caption's close button also end up here.
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

std::optional<std::wstring> EingabeboxZeigen(HWND besitzer, const std::wstring& prompt, const std::wstring& titel,
                                             const std::wstring& standard)
{
    constexpr WORD Knopf = 0x0080, Eingabe = 0x0081, Statisch = 0x0082;
    // 260 - 7 - 50 = 203; the prompt is then 203 - 14 = 189 wide and ends 7 units before the
    // buttons.
    constexpr short KnopfLinks = Breite - Rand - KnopfBreite;
    Vorlage vorlage(titel, 4);
    vorlage.Element(Eingabe, IdEingabe, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, Rand, EingabeOben,
                    Breite - 2 * Rand, EingabeHoehe, L"");
    vorlage.Element(Knopf, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, KnopfLinks, Rand, KnopfBreite, KnopfHoehe, L"OK");
    vorlage.Element(Knopf, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 0, KnopfLinks, Rand + KnopfHoehe + 4, KnopfBreite,
                    KnopfHoehe, L"Abbrechen");
    vorlage.Element(Statisch, IdPrompt, SS_LEFT | SS_NOPREFIX, 0, Rand, Rand, KnopfLinks - 2 * Rand, PromptHoehe, L"");

    Zustand zustand{prompt, standard, {}};
    const INT_PTR antwort = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), vorlage.Daten(), besitzer, Ablauf,
                                                    reinterpret_cast<LPARAM>(&zustand));
    // Covers a failed call as well, which returns 0 or -1.
    if (antwort != IDOK)
        return std::nullopt;
    return zustand.eingabe;
}

}  // namespace qx
