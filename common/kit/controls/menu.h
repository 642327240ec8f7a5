#pragma once

#include "common/kit/controls/imagelist.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kit {

class Form;
class Menu;
class MenuArray;

// VB's flags of PopupMenu.
enum : int {
    vbPopupMenuLeftAlign = 0,
    vbPopupMenuRightButton = 2,
    vbPopupMenuCenterAlign = 4,
    vbPopupMenuRightAlign = 8,
};

// A list of menu entries with its HMENU: a submenu, or a form's menu bar. Entries
// that are not visible are not in the HMENU; they come back at their place.
class Menuebene {
public:
    Menuebene() = default;
    Menuebene(const Menuebene&) = delete;
    Menuebene& operator=(const Menuebene&) = delete;
    virtual ~Menuebene();

    HMENU hMenu() const { return handle_; }

protected:
    void Anhaengen(Menu& eintrag);
    void Anhaengen(MenuArray& feld);
    // Takes every entry out of the HMENU and forgets them (they stay as objects).
    void AllesLoesen();
    virtual HMENU HandleErzeugen() = 0;
    // The HMENU, made on first use.
    HMENU Handle();
    // The HMENU changed (the bar redraws).
    virtual void Geaendert() {}
    // The entry below this level whose shortcut is the key, enabled and visible.
    Menu* KuerzelSuchen(UINT taste, int shift);

    HMENU handle_ = nullptr;

private:
    friend class Menu;
    friend class MenuArray;
    friend void PopupMenu(Form&, Menu&, int, std::optional<int>, std::optional<int>, Menu*);
    struct Glied {
        Menu* eintrag = nullptr;
        MenuArray* feld = nullptr;
    };

    // Position in the HMENU that the entry has or would have.
    int Position(const Menu& eintrag) const;
    void Einfuegen(Menu& eintrag);
    void Herausnehmen(Menu& eintrag);
    void Auffrischen(Menu& eintrag);
    void Vergessen(const Menu& eintrag);
    void Vergessen(const MenuArray& feld);
    void Loesen(Glied& glied);

    std::vector<Glied> glieder_;
};

// One menu entry as VB's menu control: caption ("-" for a separator, "&" for the
// access key, a TAB before a right-hand column), check mark, enabled and visible
// state, picture, shortcut and Click. An entry with entries of its own is a submenu;
// its Click runs when the submenu opens.
class Menu : public Menuebene {
public:
    Menu();
    explicit Menu(std::wstring caption);
    ~Menu() override;

    // Appends an entry or a menu array to this menu (the form's design order).
    Menu& Hinzufuegen(Menu& eintrag);
    Menu& Hinzufuegen(MenuArray& feld);

    const std::wstring& Caption() const { return caption_; }
    void Caption(const std::wstring& text);
    bool Checked() const { return checked_; }
    void Checked(bool an);
    bool Enabled() const { return enabled_; }
    void Enabled(bool an);
    bool Visible() const { return visible_; }
    void Visible(bool an);
    // A picture of an image list beside the caption, drawn by the owner window with the
    // list's transparency; the list must live as long as the entry.
    const ListImage& Picture() const { return picture_; }
    void Picture(const ListImage& bild);
    // A key with vbCtrlMask/vbShiftMask/vbAltMask that runs Click while the form is
    // active; its name appears in the right-hand column. 0 removes it.
    void Shortcut(UINT taste, int shift = 0);
    UINT ShortcutTaste() const { return taste_; }
    int ShortcutShift() const { return shift_; }

    std::wstring Tag;
    int Index = -1;  // place in a menu array, -1 outside one
    std::function<void()> Click;

    // The command id that WM_COMMAND carries for this entry.
    int Id() const { return id_; }
    // Runs Click (or the array's Click with the index).
    void Ausloesen();

protected:
    HMENU HandleErzeugen() override;

private:
    friend class Menuebene;
    friend class MenuArray;
    friend void PopupMenu(Form&, Menu&, int, std::optional<int>, std::optional<int>, Menu*);
    // Text as it goes into the HMENU (with the shortcut's name).
    std::wstring Anzeigetext() const;
    void Auffrischen();

    std::wstring caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    ListImage picture_;
    UINT taste_ = 0;
    int shift_ = 0;
    int id_ = 0;
    Menuebene* eltern_ = nullptr;
    MenuArray* feld_ = nullptr;
    bool drin_ = false;  // in the parent's HMENU
};

// A menu control array: elements by index, kept together in index order in their
// menu. Load creates an element as a copy of the lowest one (caption, check mark,
// enabled, visible, tag), as VB does; Unload removes it.
class MenuArray {
public:
    MenuArray() = default;
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;
    ~MenuArray();

    // The element with the index; std::out_of_range when it is not loaded.
    Menu& operator()(int index);
    const Menu& operator()(int index) const;
    // false when the element exists already or the index is negative.
    bool Load(int index);
    void Unload(int index);
    bool Loaded(int index) const { return elemente_.count(index) != 0; }
    int Count() const { return static_cast<int>(elemente_.size()); }
    // -1 when empty.
    int LBound() const;
    int UBound() const;

    std::function<void(int index)> Click;

private:
    friend class Menuebene;
    std::map<int, std::unique_ptr<Menu>> elemente_;
    Menuebene* eltern_ = nullptr;
};

// Gives the form a menu bar with these top-level menus in this order (again after
// every load of the form; the bar lives until the form's window is destroyed).
void Menuleiste(Form& form, std::initializer_list<Menu*> menus);

// Shows the entries of menu as a pop-up menu of the form, at x, y (twips in the
// form's client area) or at the mouse, with standard as the bold default entry, and
// runs the Click of the chosen entry before it returns. The menu's own Click runs
// first, as when it opens from the bar.
void PopupMenu(Form& form, Menu& menu, int flags = 0, std::optional<int> x = {}, std::optional<int> y = {},
               Menu* standard = nullptr);

// How pop-up menus are shown: gets the menu, the owner window, the point on the
// screen and TrackPopupMenuEx flags; returns the chosen command id or 0. Tests
// replace it to look at the menu and to choose; nullptr restores the system's.
using PopupAnzeige = std::function<int(HMENU menu, HWND besitzer, POINT bildschirm, UINT flags)>;
void PopupAnzeigeSetzen(PopupAnzeige anzeige);
int PopupZeigen(HMENU menu, HWND besitzer, POINT bildschirm, UINT flags);

}  // namespace kit
