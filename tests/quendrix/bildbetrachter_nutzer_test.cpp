#include "tests/quendrix/hauptfenster_fixture.h"

#include "common/kit/fenster.h"
#include "common/util/bildschirmfoto.h"
#include "shared_windows/bildbetrachter/form2.h"
#include "tests/quendrix/testbilder.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Keys as a person presses them, one after the other: down, held about 100 ms, up. They
// are sent from a thread of their own, so that a menu's own message loop, which the first
// key opens, takes the others while the test waits for what they do.
struct Tastendruck {
    WORD taste;
    bool alt = false;
};
class Tasten {
public:
    Tasten(std::initializer_list<Tastendruck> liste)
        : faden_([folge = std::vector<Tastendruck>(liste)] {
              auto senden = [](WORD vk, DWORD flags) {
                  INPUT eingabe{};
                  eingabe.type = INPUT_KEYBOARD;
                  eingabe.ki.wVk = vk;
                  eingabe.ki.dwFlags = flags;
                  SendInput(1, &eingabe, sizeof eingabe);
              };
              for (const Tastendruck& t : folge) {
                  if (t.alt)
                      senden(VK_MENU, 0);
                  senden(t.taste, 0);
                  Sleep(100);
                  senden(t.taste, KEYEVENTF_KEYUP);
                  if (t.alt)
                      senden(VK_MENU, KEYEVENTF_KEYUP);
                  Sleep(100);
              }
          })
    {
    }
    ~Tasten() { faden_.join(); }

private:
    std::thread faden_;
};

// The whole screen as a bitmap file in the build folder, for a person to look at.
void Bildschirmfoto(const wchar_t* name)
{
    const char* build = std::getenv("QX_BUILD_DIR");
    if (!build)
        return;
    const int b = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC schirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(schirm);
    HBITMAP bild = CreateCompatibleBitmap(schirm, b, h);
    HGDIOBJ alt = SelectObject(dc, bild);
    BitBlt(dc, 0, 0, b, h, schirm, 0, 0, SRCCOPY);
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, schirm);
    const std::wstring ziel = L"\\\\?\\unix" + std::wstring(build, build + std::strlen(build)) + L"/" + name;
    DeleteFileW(ziel.c_str());
    qx::BitmapSpeichern(bild, ziel);
    DeleteObject(bild);
}

class BildbetrachterNutzerExklusiv : public HauptfensterTest {};

// "Diashow..." in the menu "Ansicht" opens the viewer on the address's folder; the arrow
// keys step through its entries.
TEST_F(BildbetrachterNutzerExklusiv, DiashowAusDemMenueUndPfeiltasten)
{
    const std::wstring ordner = basis.Ordner(L"Fotos") + L"\\";
    testbilder::Bmp(ordner + L"a.bmp", 320, 200, 0x3366CC);
    testbilder::Jpeg(ordner + L"b.jpg", 640, 480);
    basis.Datei(L"Fotos\\c kaputt.jpg", "kein Bild");
    Starten();
    form1->Aktualisieren(ordner);
    SetForegroundWindow(form1->hWnd());
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == form1->hWnd(); }, "the main window in front"));

    // Alt and then A open "Ansicht" on its first entry; up from there wraps to its last
    // entries: the three window places, "Schaltertöne", "Diashow...".
    Tasten menue({{VK_MENU}, {'A'}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_UP}, {VK_RETURN}});
    auto& betrachter = kit::Fenster<Form2>();
    ASSERT_TRUE(WartenBis([&] { return betrachter.Loaded() && betrachter.Visible() && betrachter.WebBrowser2; },
                          "the viewer"));
    // The Enter released over the new window does not step it on.
    ASSERT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"a.bmp"; }, "the folder's first entry"))
        << betrachter.Image1.Tag << " " << betrachter.File1.ListCount() << " " << betrachter.ComboDia(1).ListCount();
    EXPECT_EQ(betrachter.StatusBar1.Panels(2).Text(), L"3 von 3");

    SetForegroundWindow(betrachter.hWnd());
    ASSERT_TRUE(WartenBis([&] { return GetForegroundWindow() == betrachter.hWnd(); }, "the viewer in front"));
    {
        Tasten rechts({{VK_RIGHT}});
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"b.jpg"; }, "the next entry"));
    }
    Bildschirmfoto(L"bildbetrachter.bmp");
    {
        Tasten rechts({{VK_RIGHT}});
        EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"c kaputt.jpg"; }, "the damaged entry"));
    }
    Bildschirmfoto(L"bildbetrachter_kaputt.bmp");
    Tasten links({{VK_LEFT}, {VK_LEFT}, {VK_LEFT}});  // before the first comes the last
    EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"a.bmp"; }, "the first entry"));
    EXPECT_TRUE(WartenBis([&] { return betrachter.Image1.Tag == ordner + L"c kaputt.jpg"; }, "the last entry"));
    betrachter.Unload();
}

}  // namespace
