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
        MapWindowPoints(behaelter, nullptr, reinterpret_cast<POINT*>(&r), 2);
        std::wstring klasse = L"-";
        bool gezeigt = false;
        if (control->hWnd()) {
            wchar_t name[64] = {};
            GetClassNameW(control->hWnd(), name, 64);
            klasse = name;
            gezeigt = IsWindowVisible(control->hWnd()) != FALSE;
        } else {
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
                SendMessageW(leiste->hWnd(), TB_GETITEMRECT, static_cast<WPARAM>(i - 1), reinterpret_cast<LPARAM>(&k));
                MapWindowPoints(leiste->hWnd(), nullptr, reinterpret_cast<POINT*>(&k), 2);
                datei << "Knopf:" << Feld(knopf.Key()) << '\t' << Feld(knopf.Caption()) << '\t' << Feld(knopf.ToolTipText)
                      << '\t' << k.left << '\t' << k.top << '\t' << k.right << '\t' << k.bottom << '\t'
                      << (gezeigt && knopf.Visible() ? 1 : 0) << "\r\n";
            }
    }
}

}  // namespace

void OrteDateiSetzen(const std::wstring& pfad) { OrteDatei() = pfad; }

UINT OrteNachricht()
{
    static const UINT nachricht = RegisterWindowMessageW(L"Quendrix.Steuerelementorte");
    return nachricht;
}

bool OrteMelden(Form& form)
{
    if (OrteDatei().empty())
        return false;
    std::ofstream datei(std::filesystem::path(OrteDatei()), std::ios::binary | std::ios::trunc);
    Schreiben(datei, form);
    return datei.good();
}

}  // namespace kit
