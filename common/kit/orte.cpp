/*
 * Writes a snapshot of a form's on-screen layout as tab-separated UTF-8 lines into the file whose
 * path is held in a process-wide string. Until that path is set, OrteMelden writes nothing; then
 * it truncates the file, walks the control tree depth first and appends the menu bar and the open
 * menus. Both passes share one stream and give their rectangles in screen pixels.
 */
#include "common/kit/orte.h"

#include "common/kit/controls/toolbar.h"
#include "common/kit/form.h"
#include "common/runtime/utf8.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>

namespace kit {
namespace {

std::wstring& OrteDatei()
{
    static std::wstring pfad;
    return pfad;
}

// A field of the list: its TABs and line breaks become blanks.
std::string Feld(std::wstring text)
{
    for (wchar_t& zeichen : text)
        if (zeichen == L'\t' || zeichen == L'\r' || zeichen == L'\n')
            zeichen = L' ';
    return qx::Utf8(text);
}

void Schreiben(std::ofstream& datei, const Container& container)
{
    const HWND behaelter = const_cast<Container&>(container).ContainerHwnd();
    for (Control* control : container.Inhalt()) {
        RECT r = control->PixelRechteck();
        // The rectangle's two corners are mapped as points from the container's client area to the
        // screen, which nullptr stands for.
        MapWindowPoints(behaelter, nullptr, reinterpret_cast<POINT*>(&r), 2);
        std::wstring klasse = L"-";
        bool gezeigt = false;
        if (control->hWnd()) {
            wchar_t name[64] = {};
            GetClassNameW(control->hWnd(), name, 64);
            klasse = name;
            gezeigt = IsWindowVisible(control->hWnd()) != FALSE;
        } else {
            // Without a window of its own, the control counts as shown when its own flag and its
            // container's window both say so.
            gezeigt = control->Visible() && IsWindowVisible(behaelter);
        }
        datei << Feld(klasse) << '\t' << Feld(control->Caption()) << '\t' << Feld(control->ToolTipText()) << '\t'
              << r.left << '\t' << r.top << '\t' << r.right << '\t' << r.bottom << '\t' << (gezeigt ? 1 : 0) << "\r\n";
        if (const auto* innen = dynamic_cast<const Container*>(control))
            Schreiben(datei, *innen);
        // A toolbar's buttons follow it, each as "Knopf:" and its key.
        if (auto* leiste = dynamic_cast<Toolbar*>(control))
            for (int i = 1; i <= leiste->Buttons.Count(); ++i) {
                const Button& knopf = leiste->Buttons(i);
                RECT k{};
                // Buttons counts from 1, the message from 0, so Buttons(1) asks for index 0. A
                // button in the hidden state gets no rectangle: k stays zero and maps to the
                // toolbar's client origin.
                SendMessageW(leiste->hWnd(), TB_GETITEMRECT, static_cast<WPARAM>(i - 1), reinterpret_cast<LPARAM>(&k));
                MapWindowPoints(leiste->hWnd(), nullptr, reinterpret_cast<POINT*>(&k), 2);
                datei << "Knopf:" << Feld(knopf.Key()) << '\t' << Feld(knopf.Caption()) << '\t' << Feld(knopf.ToolTipText)
                      << '\t' << k.left << '\t' << k.top << '\t' << k.right << '\t' << k.bottom << '\t'
                      << (gezeigt && knopf.Visible() ? 1 : 0) << "\r\n";
            }
    }
}

// A menu entry's text as the user reads it: without the mnemonic's "&", without the key after the TAB.
std::wstring Menuetext(HMENU menu, int i)
{
    wchar_t puffer[512] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), puffer, 512, MF_BYPOSITION);
    std::wstring text;
    // "&Datei && Mehr" followed by a TAB and "Strg+D" gives "Datei & Mehr": the single & is
    // dropped, the pair adds one, and the TAB ends the loop.
    for (const wchar_t* z = puffer; *z && *z != L'\t'; ++z) {
        if (*z == L'&' && z[1] == L'&')
            ++z;
        else if (*z == L'&')
            continue;
        text += *z;
    }
    return text;
}

// The entries of a menu on the screen: "Menüleiste" for the bar, "Menüpunkt" for an open
// popup, with a ninth field 1 for a checked entry. Separators are left out.
void MenueSchreiben(std::ofstream& datei, HWND fenster, HMENU menu, const char* art)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        RECT r{};
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) || (info.fType & MFT_SEPARATOR) ||
            !GetMenuItemRect(fenster, menu, static_cast<UINT>(i), &r))
            continue;
        // The two TABs after the text leave the tool-tip field empty, which keeps the columns in
        // line with those of the controls.
        datei << art << '\t' << Feld(Menuetext(menu, i)) << "\t\t" << r.left << '\t' << r.top << '\t' << r.right << '\t'
              << r.bottom << '\t' << ((info.fState & MFS_GRAYED) ? 0 : 1) << '\t' << ((info.fState & MFS_CHECKED) ? 1 : 0)
              << "\r\n";
    }
}

// The form's menu bar and every menu the thread shows open now.
void MenuesSchreiben(std::ofstream& datei, HWND form)
{
    if (HMENU leiste = GetMenu(form))
        MenueSchreiben(datei, form, leiste, "Menüleiste");
    // Open popups are top-level windows, not children of the form, so they are looked for among
    // the thread's windows. The stream travels through the LPARAM because the lambda captures
    // nothing.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND fenster, LPARAM lp) -> BOOL {
            wchar_t klasse[16] = {};
            GetClassNameW(fenster, klasse, 16);
            if (std::wstring(klasse) == L"#32768" && IsWindowVisible(fenster))
                if (auto* menu = reinterpret_cast<HMENU>(SendMessageW(fenster, MN_GETHMENU, 0, 0)))
                    MenueSchreiben(*reinterpret_cast<std::ofstream*>(lp), fenster, menu, "Menüpunkt");
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&datei));
}

}  // namespace

void OrteDateiSetzen(const std::wstring& pfad) { OrteDatei() = pfad; }

UINT OrteNachricht()
{
    // The system gives the same number for this name in each process that registers it, which lets
    // another process send the message.
    static const UINT nachricht = RegisterWindowMessageW(L"Quendrix.Steuerelementorte");
    return nachricht;
}

bool OrteMelden(Form& form)
{
    if (OrteDatei().empty())
        return false;
    // A failed open leaves the stream in an error state; later writes do nothing and the result is
    // false.
    std::ofstream datei(std::filesystem::path(OrteDatei()), std::ios::binary | std::ios::trunc);
    Schreiben(datei, form);
    MenuesSchreiben(datei, form.hWnd());
    return datei.good();
}

}  // namespace kit
