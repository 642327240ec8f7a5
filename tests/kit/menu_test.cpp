#include "common/kit/controls/menu.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The entries of an HMENU as the user reads them; "-" for a separator.
std::vector<std::wstring> Eintraege(HMENU menu)
{
    std::vector<std::wstring> texte;
    const int anzahl = GetMenuItemCount(menu);
    for (int i = 0; i < anzahl; ++i) {
        // Puts the size into cbSize, which the call requires, and sets the rest to zero.
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // A separator is told by its type, not by its text, so "-" here shows that Windows really
        // holds a separator.
        if (info.fType & MFT_SEPARATOR) {
            texte.push_back(L"-");
            continue;
        }
        wchar_t text[256] = {};
        // Gives the text with its "&" and, after a tab, the shortcut.
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        texte.push_back(text);
    }
    return texte;
}

using Texte = std::vector<std::wstring>;

// A form with a menu bar: "&Datei" with an array of recent entries between two
// designed entries, "&Ansicht", and "Menue" used only as a pop-up.
class Menuform : public kit::Form {
public:
    kit::Menu mnuDatei{L"&Datei"};
    kit::Menu mnuOeffnen{L"Öffne &Ordner..."};
    kit::Menu mnuStrich{L"-"};
    kit::MenuArray mnuRecent;
    kit::Menu mnuBeenden{L"&Beenden"};
    kit::Menu mnuAnsicht{L"&Ansicht"};
    kit::Menu mnuLeiste{L"Symbolleiste"};
    kit::Menu mnuMenue{L"Menue"};
    kit::MenuArray mnuMenuleiste;

    std::vector<std::wstring> klicks;

    void Form_Load() override
    {
        // Each call returns the menu added to, so all four become entries of mnuDatei. The array
        // is still empty at this point; adding it here fixes the place where its elements appear
        // later, before mnuBeenden.
        mnuDatei.Hinzufuegen(mnuOeffnen).Hinzufuegen(mnuStrich).Hinzufuegen(mnuRecent).Hinzufuegen(mnuBeenden);
        mnuRecent.Load(0);
        mnuRecent(0).Caption(L"0. mnuRecent");
        mnuAnsicht.Hinzufuegen(mnuLeiste);
        mnuMenue.Hinzufuegen(mnuMenuleiste);
        mnuMenuleiste.Load(0);
        mnuMenuleiste(0).Caption(L"leer");
        kit::Menuleiste(*this, {&mnuDatei, &mnuAnsicht, &mnuMenue});
        // Hidden only after it was given to the bar, so it belongs to the form but does not show
        // there; it is used as a pop-up.
        mnuMenue.Visible(false);

        mnuDatei.Click = [this] { klicks.push_back(L"Datei"); };
        mnuOeffnen.Click = [this] { klicks.push_back(L"Oeffnen"); };
        mnuLeiste.Click = [this] { klicks.push_back(L"Leiste"); };
        mnuMenue.Click = [this] { klicks.push_back(L"Menue"); };
        // One handler serves the whole array and gets the index of the element chosen.
        mnuRecent.Click = [this](int i) { klicks.push_back(L"Recent " + std::to_wstring(i)); };
        mnuMenuleiste.Click = [this](int i) { klicks.push_back(L"Menuleiste " + std::to_wstring(i)); };
    }
};

TEST(Menu, TopLevelMenusFormTheBarAndHiddenOnesStayOff)
{
    Menuform form;
    form.Load();
    HMENU leiste = GetMenu(form.hWnd());
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(Eintraege(leiste), (Texte{L"&Datei", L"&Ansicht"}));
    // The native submenu is the very handle the Menu object gives, so changes through either reach
    // the same menu.
    EXPECT_EQ(GetSubMenu(leiste, 0), form.mnuDatei.hMenu());
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()),
              (Texte{L"Öffne &Ordner...", L"-", L"0. mnuRecent", L"&Beenden"}));
    form.mnuMenue.Visible(true);
    EXPECT_EQ(Eintraege(leiste), (Texte{L"&Datei", L"&Ansicht", L"Menue"}));
    form.mnuDatei.Visible(false);
    EXPECT_EQ(Eintraege(leiste), (Texte{L"&Ansicht", L"Menue"}));
    form.mnuDatei.Visible(true);
    // mnuDatei returns to the front, not to the end: the place comes from the order given to
    // Menuleiste.
    EXPECT_EQ(Eintraege(leiste), (Texte{L"&Datei", L"&Ansicht", L"Menue"}));

    // Without a visible menu the bar leaves the window and the client area grows.
    const int mitLeiste = form.ScaleHeight();
    for (kit::Menu* menu : {&form.mnuDatei, &form.mnuAnsicht, &form.mnuMenue})
        menu->Visible(false);
    EXPECT_EQ(GetMenu(form.hWnd()), nullptr);
    EXPECT_GT(form.ScaleHeight(), mitLeiste);
    form.mnuAnsicht.Visible(true);
    // The same handle comes back, so the bar is only taken off the window and not destroyed while
    // no menu is visible.
    EXPECT_EQ(GetMenu(form.hWnd()), leiste);
    EXPECT_EQ(Eintraege(leiste), (Texte{L"&Ansicht"}));
    form.Unload();
}

TEST(Menu, ArrayElementsKeepIndexOrderThroughLoadAndUnload)
{
    Menuform form;
    form.Load();
    auto& recent = form.mnuRecent;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(recent.Load(i));
        recent(i).Caption(L"Eintrag " + std::to_wstring(i));
    }
    EXPECT_FALSE(recent.Load(2)) << "an element is loaded once";
    // Element 0 disappears from the menu but stays loaded, so it still counts below: four
    // elements, highest index 3.
    recent(0).Visible(false);
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()),
              (Texte{L"Öffne &Ordner...", L"-", L"Eintrag 1", L"Eintrag 2", L"Eintrag 3", L"&Beenden"}));
    EXPECT_EQ(recent.Count(), 4);
    EXPECT_EQ(recent.UBound(), 3);

    // The other elements keep their indexes, so a gap is left at 2 and access to it throws.
    recent.Unload(2);
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()),
              (Texte{L"Öffne &Ordner...", L"-", L"Eintrag 1", L"Eintrag 3", L"&Beenden"}));
    EXPECT_FALSE(recent.Loaded(2));
    EXPECT_THROW(recent(2), std::out_of_range);

    // Reloaded, it copies the lowest element (hidden element 0) and returns between 1 and 3.
    ASSERT_TRUE(recent.Load(2));
    EXPECT_FALSE(recent(2).Visible());
    EXPECT_EQ(recent(2).Caption(), L"0. mnuRecent");
    recent(2).Caption(L"Neu 2");
    recent(2).Visible(true);
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()),
              (Texte{L"Öffne &Ordner...", L"-", L"Eintrag 1", L"Neu 2", L"Eintrag 3", L"&Beenden"}));
    // UBound is asked anew on each pass. It stays 3 until element 3 itself is unloaded, then falls
    // to 0 and ends the loop, with only the hidden element 0 left.
    for (int i = 1; i <= recent.UBound(); ++i)
        recent.Unload(i);
    EXPECT_EQ(recent.Count(), 1);
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()), (Texte{L"Öffne &Ordner...", L"-", L"&Beenden"}));
    form.Unload();
}

TEST(Menu, HiddenEntriesComeBackAtTheirPlace)
{
    Menuform form;
    form.Load();
    kit::Menu* eintraege[] = {&form.mnuOeffnen, &form.mnuStrich, &form.mnuBeenden};
    const Texte alle{L"Öffne &Ordner...", L"-", L"0. mnuRecent", L"&Beenden"};
    // The order of showing differs from a plain undo of the hiding. In the third case the last
    // entry returns first, when only the array's element is there, and each later one still has to
    // find its designed place.
    const struct {
        std::vector<int> verbergen;  // indexes into eintraege, in this order
        std::vector<int> zeigen;
        Texte danach;  // after hiding
    } faelle[] = {
        {{0}, {0}, {L"-", L"0. mnuRecent", L"&Beenden"}},
        {{2}, {2}, {L"Öffne &Ordner...", L"-", L"0. mnuRecent"}},
        {{0, 1, 2}, {2, 0, 1}, {L"0. mnuRecent"}},
        {{1, 0}, {0, 1}, {L"0. mnuRecent", L"&Beenden"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(::testing::PrintToString(fall.verbergen));
        for (int i : fall.verbergen)
            eintraege[i]->Visible(false);
        EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()), fall.danach);
        for (int i : fall.zeigen)
            eintraege[i]->Visible(true);
        // Also puts the menu back to its starting state, which the next case relies on.
        EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()), alle);
    }
    form.Unload();
}

TEST(Menu, StatePictureAndShortcutReachTheHmenu)
{
    Menuform form;
    form.Load();
    // With everything visible the positions are 0 for mnuOeffnen, 1 for the separator, 2 for the
    // recent entry and 3 for mnuBeenden.
    HMENU datei = form.mnuDatei.hMenu();
    form.mnuOeffnen.Checked(true);
    form.mnuBeenden.Enabled(false);
    EXPECT_TRUE(GetMenuState(datei, 0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(datei, 3, MF_BYPOSITION) & MF_GRAYED);
    form.mnuOeffnen.Checked(false);
    form.mnuBeenden.Enabled(true);
    EXPECT_FALSE(GetMenuState(datei, 0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(datei, 3, MF_BYPOSITION) & MF_GRAYED);

    // The state survives hiding (the entry is inserted again with it).
    form.mnuOeffnen.Checked(true);
    form.mnuOeffnen.Visible(false);
    form.mnuOeffnen.Visible(true);
    EXPECT_TRUE(GetMenuState(datei, 0, MF_BYPOSITION) & MF_CHECKED);

    // A picture is drawn by the window: the entry asks for it and carries itself.
    kit::ImageList bilder;
    HBITMAP bild = CreateBitmap(16, 16, 1, 32, nullptr);
    form.mnuOeffnen.Picture(bilder.ListImages.Add(L"BILD", bild));
    MENUITEMINFOW info{sizeof(info)};
    info.fMask = MIIM_BITMAP | MIIM_DATA;
    GetMenuItemInfoW(datei, 0, TRUE, &info);
    // With this value Windows asks the owner window to measure and draw the picture. The item data
    // then tells it which Menu is meant, so that object must stay at its address while the entry
    // exists.
    EXPECT_EQ(info.hbmpItem, HBMMENU_CALLBACK);
    EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&form.mnuOeffnen));

    form.mnuOeffnen.Shortcut('O', kit::vbCtrlMask);
    form.mnuBeenden.Shortcut(VK_F4, kit::vbAltMask);
    EXPECT_EQ(Eintraege(datei)[0], L"Öffne &Ordner...\tStrg+O");
    EXPECT_EQ(Eintraege(datei)[3], L"&Beenden\tAlt+F4");
    // The shortcut is added to the native text only; the caption stays as it was set.
    EXPECT_EQ(form.mnuOeffnen.Caption(), L"Öffne &Ordner...");

    // A separator turns into an entry and back.
    form.mnuStrich.Caption(L"Mitte");
    EXPECT_EQ(Eintraege(datei)[1], L"Mitte");
    form.mnuStrich.Caption(L"-");
    EXPECT_EQ(Eintraege(datei)[1], L"-");
    form.Unload();
    // The test made the bitmap and deletes it itself, after the form and its menus have been
    // unloaded.
    DeleteObject(bild);
}

TEST(Menu, WmCommandRunsTheClickOfTheEntryOrTheArrayWithItsIndex)
{
    Menuform form;
    form.Load();
    form.mnuRecent.Load(1);
    form.mnuRecent.Load(5);
    // A high word of 0 marks the command as coming from a menu.
    auto befehl = [&](int id) { SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); };
    befehl(form.mnuOeffnen.Id());
    befehl(form.mnuRecent(5).Id());
    befehl(form.mnuRecent(1).Id());
    // Taken before the unloading, because the element cannot be reached afterwards.
    const int alt = form.mnuRecent(1).Id();
    form.mnuRecent.Unload(1);
    befehl(alt);  // an unloaded element's id runs nothing
    EXPECT_EQ(form.klicks, (Texte{L"Oeffnen", L"Recent 5", L"Recent 1"}));

    // A submenu's Click runs when it opens.
    form.klicks.clear();
    SendMessageW(form.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(form.mnuAnsicht.hMenu()), 1);
    EXPECT_EQ(form.klicks, (Texte{}));  // mnuAnsicht has no Click bound
    SendMessageW(form.hWnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(form.mnuDatei.hMenu()), 0);
    EXPECT_EQ(form.klicks, (Texte{L"Datei"}));
    form.Unload();
}

TEST(Menu, PopupShowsTheHiddenMenuAndRunsTheChosenEntry)
{
    Menuform form;
    form.Show();
    form.mnuMenuleiste(0).Visible(false);
    for (int i = 1; i <= 3; ++i) {
        form.mnuMenuleiste.Load(i);
        form.mnuMenuleiste(i).Caption(L"Taste " + std::to_wstring(i));
        // Needed because a loaded element copies the lowest one, which was hidden just before.
        form.mnuMenuleiste(i).Visible(true);
    }
    form.mnuMenuleiste(2).Enabled(false);

    Texte gezeigt;
    // GetMenuDefaultItem gives -1 when there is no default, so -2 would show that the display was
    // never called.
    int standard = -2;
    POINT wo{};
    UINT flags = 0;
    int gewaehlt = form.mnuMenuleiste(3).Id();
    // Takes the place of the real display, which would wait for a user. It notes what it was given
    // and returns the id of the chosen entry. gewaehlt is captured by reference, so changing it
    // later changes the answer.
    kit::PopupAnzeigeSetzen([&](HMENU menu, HWND besitzer, POINT punkt, UINT f) {
        EXPECT_EQ(besitzer, form.hWnd());
        gezeigt = Eintraege(menu);
        standard = static_cast<int>(GetMenuDefaultItem(menu, TRUE, 0));
        wo = punkt;
        flags = f;
        return gewaehlt;
    });
    kit::PopupMenu(form, form.mnuMenue, kit::vbPopupMenuRightButton, 600, 300, &form.mnuMenuleiste(3));
    EXPECT_EQ(gezeigt, (Texte{L"Taste 1", L"Taste 2", L"Taste 3"}));
    // A position, not an index: element 0 is hidden, so element 3 stands at 2.
    EXPECT_EQ(standard, 2);
    EXPECT_EQ(form.klicks, (Texte{L"Menue", L"Menuleiste 3"})) << "the menu's Click once, then the chosen entry";
    // The place is given in twips of the form's client area and has to arrive as screen pixels.
    POINT client{kit::TwipsZuPixelX(600), kit::TwipsZuPixelY(300)};
    ClientToScreen(form.hWnd(), &client);
    EXPECT_EQ(wo.x, client.x);
    EXPECT_EQ(wo.y, client.y);
    EXPECT_TRUE(flags & TPM_RIGHTBUTTON);
    // The default entry is not kept after the pop-up; the bar still lacks the menu.
    EXPECT_EQ(GetMenuDefaultItem(form.mnuMenue.hMenu(), TRUE, 0), static_cast<UINT>(-1));
    EXPECT_EQ(Eintraege(GetMenu(form.hWnd())), (Texte{L"&Datei", L"&Ansicht"}));

    // Nothing chosen: nothing runs but the menu's Click.
    form.klicks.clear();
    // 0 stands for a pop-up closed without a choice.
    gewaehlt = 0;
    kit::PopupMenu(form, form.mnuMenue);
    EXPECT_EQ(form.klicks, (Texte{L"Menue"}));
    // Taken out before the test ends, because the lambda refers to its local variables.
    kit::PopupAnzeigeSetzen(nullptr);
    form.Unload();
}

TEST(Menu, ShortcutsRunEnabledVisibleEntriesOfTheActiveForm)
{
    Menuform form;
    form.Show();
    form.mnuOeffnen.Shortcut(VK_F6);
    form.mnuLeiste.Shortcut(VK_F7);
    // Posted rather than sent, so that the key goes through the message loop DoEvents runs, where
    // shortcuts can be recognised.
    auto taste = [&](UINT vk) {
        PostMessageW(form.hWnd(), WM_KEYDOWN, vk, 0);
        kit::DoEvents();
    };
    taste(VK_F6);
    form.mnuOeffnen.Enabled(false);
    taste(VK_F6);
    form.mnuOeffnen.Enabled(true);
    form.mnuOeffnen.Visible(false);
    taste(VK_F6);
    taste(VK_F7);
    form.mnuOeffnen.Shortcut(0);
    // Visible and enabled again, so only the removed shortcut can keep the last F6 from running
    // the entry.
    form.mnuOeffnen.Visible(true);
    taste(VK_F6);
    // Five key presses, two clicks: F6 while enabled and visible, and F7 for an entry inside a
    // submenu.
    EXPECT_EQ(form.klicks, (Texte{L"Oeffnen", L"Leiste"}));
    form.Unload();
}

TEST(Menu, MenusSurviveUnloadAndReturnWithTheNextLoad)
{
    Menuform form;
    form.Load();
    form.mnuRecent.Load(1);
    form.mnuRecent(1).Caption(L"behalten");
    form.Unload();
    // The Menu objects keep their data without a window, so the caption can still be read.
    EXPECT_EQ(form.mnuDatei.Caption(), L"&Datei");
    form.Load();
    // The second load has to bring each entry back once, and the element loaded at run time
    // returns with its own caption.
    EXPECT_EQ(Eintraege(GetMenu(form.hWnd())), (Texte{L"&Datei", L"&Ansicht"}));
    EXPECT_EQ(Eintraege(form.mnuDatei.hMenu()),
              (Texte{L"Öffne &Ordner...", L"-", L"0. mnuRecent", L"behalten", L"&Beenden"}));
    form.Unload();
}

}  // namespace
