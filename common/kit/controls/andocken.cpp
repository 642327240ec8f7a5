/*
 * Stacks bars along the top and bottom edges of their container window. One list shared by all
 * containers holds the bars; Erstellt moves a bar to its end and hooks the container. From then on
 * WM_SIZE, a new align_ or a call to Anordnen leads to Auslegen, which moves the visible bars of
 * that one container.
 */
#include "common/kit/controls/andocken.h"

#include "common/kit/twips.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace kit {
namespace {

constexpr UINT_PTR kHakenId = 0x4B4144;  // "KAD"

std::vector<Andocken*>& Reihe()
{
    static std::vector<Andocken*> reihe;  // in the order the controls were created
    return reihe;
}

}  // namespace

Andocken::Andocken(Control& control, int align) : control_(control), align_(align) { Reihe().push_back(this); }

Andocken::~Andocken() { std::erase(Reihe(), this); }

void Andocken::Align(int art)
{
    align_ = art;
    Anordnen();
}

void Andocken::Erstellt()
{
    std::erase(Reihe(), this);
    Reihe().push_back(this);
    // Bars sharing a container share one hook, because repeating the call with the same procedure
    // and id installs no second one.
    if (Container* behaelter = control_.Behaelter())
        SetWindowSubclass(behaelter->ContainerHwnd(), Haken, kHakenId, 0);
    Anordnen();
}

void Andocken::Anordnen()
{
    if (control_.hWnd())
        Auslegen(GetParent(control_.hWnd()));
}

void Andocken::Auslegen(HWND behaelter)
{
    static bool laeuft = false;  // moving a bar reports back here
    if (laeuft || !IsWindow(behaelter))
        return;
    laeuft = true;
    RECT client;
    GetClientRect(behaelter, &client);
    const int breite = PixelZuTwipsX(client.right);
    int oben = 0;
    int unten = PixelZuTwipsY(client.bottom);
    // The earliest bar sits outermost: with unten at 6000 and two bottom bars 300 high, the first
    // lands at 5700, the second at 5400.
    for (Andocken* a : Reihe()) {
        Control& c = a->control_;
        if (!c.hWnd() || GetParent(c.hWnd()) != behaelter || !c.Visible())
            continue;
        if (a->align_ == vbAlignTop) {
            c.Move(0, oben, breite, c.Height());
            oben += c.Height();
        } else if (a->align_ == vbAlignBottom) {
            unten -= c.Height();
            c.Move(0, unten, breite, c.Height());
        }
    }
    laeuft = false;
}

LRESULT CALLBACK Andocken::Haken(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_SIZE)
        Auslegen(hwnd);
    else if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, Haken, kHakenId);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace kit
