/*
 * Keeps a tree of menu objects in step with the Win32 menus that show it. A level lists its
 * entries and arrays by pointer and holds one HMENU, which contains just the entries now shown; a
 * property change rewrites the entry's item in its parent's HMENU. Bars are kept per window, and a
 * window subclass runs an entry's Click when its submenu opens and drops the bar when the window
 * goes. Clicks, shortcuts and pop-up choices end in Menu::Ausloesen. Pointers to Menu objects sit
 * in the lists, the HMENUs and the command registration, so a Menu must stay at its address while
 * it lives.
 */
#include "common/kit/controls/menu.h"

#include "common/kit/befehle.h"
#include "common/kit/control.h"
#include "common/kit/form.h"
#include "common/kit/twips.h"

#include <commctrl.h>

#include <stdexcept>

namespace kit {
namespace {

constexpr UINT_PTR kHakenId = 0x4B4D4E;  // "KMN"

// A form's menu bar.
class Leiste : public Menuebene {
public:
    explicit Leiste(HWND fenster) : fenster_(fenster) {}
    ~Leiste() override
    {
        // Takes the bar off only if the window still shows this one. It must happen before the
        // base class destroys the HMENU, and before the window goes, since Windows destroys a menu
        // still assigned to a window along with it.
        if (IsWindow(fenster_) && GetMenu(fenster_) == handle_)
            SetMenu(fenster_, nullptr);
    }
    using Menuebene::AllesLoesen;
    using Menuebene::Anhaengen;
    using Menuebene::KuerzelSuchen;
    void Anzeigen()
    {
        // Creates the HMENU even when no menu is visible; without it Geaendert would return before
        // it looks at the window.
        Handle();
        Geaendert();
    }

protected:
    HMENU HandleErzeugen() override { return CreateMenu(); }
    // A bar without visible menus is taken off the window, as VB does.
    void Geaendert() override
    {
        if (!IsWindow(fenster_) || !handle_)
            return;
        HMENU gewuenscht = GetMenuItemCount(handle_) > 0 ? handle_ : nullptr;
        // SetMenu is needed only when the bar appears or disappears. For a change inside the bar
        // DrawMenuBar is enough, and without it the old bar would stay on screen.
        if (GetMenu(fenster_) != gewuenscht)
            SetMenu(fenster_, gewuenscht);
        else
            DrawMenuBar(fenster_);
    }

private:
    HWND fenster_;
};

// Owns the bars, one per window. Erasing an entry takes the bar off its window and releases its
// menus for use elsewhere.
std::map<HWND, std::unique_ptr<Leiste>>& Leisten()
{
    static std::map<HWND, std::unique_ptr<Leiste>> leisten;
    return leisten;
}

PopupAnzeige& Anzeige()
{
    static PopupAnzeige anzeige;
    return anzeige;
}

// The menu PopupMenu shows; its Click ran already.
Menu* aufgeklappt = nullptr;

// Finds the object behind an HMENU through the pointer that Menu::HandleErzeugen stored in it;
// nullptr when the handle is null or can't be queried.
Menu* MenuVon(HMENU handle)
{
    MENUINFO info{sizeof(info)};
    info.fMask = MIM_MENUDATA;
    if (!handle || !GetMenuInfo(handle, &info))
        return nullptr;
    return reinterpret_cast<Menu*>(info.dwMenuData);
}

// The form's messages that concern its menus: a submenu opens, the window goes.
LRESULT CALLBACK Haken(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    case WM_INITMENUPOPUP:
        // The high word is set for the window (system) menu, which has no Menu object. Click runs
        // before the submenu is drawn, so its handler can still change the entries. The menu
        // PopupMenu is showing is left out, or its Click would run twice.
        if (!HIWORD(lParam)) {
            if (Menu* menu = MenuVon(reinterpret_cast<HMENU>(wParam)); menu && menu != aufgeklappt)
                menu->Ausloesen();
        }
        break;
    case WM_DESTROY:
        // The bar's menus belong to their objects, not to the window.
        Leisten().erase(hwnd);
        break;
    case WM_NCDESTROY:
        // A subclass has to be removed before its window is gone, and this is the last message the
        // window gets.
        RemoveWindowSubclass(hwnd, Haken, kHakenId);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

// May be called repeatedly for a window: the same procedure and id count as one subclass, so Click
// still runs once per opening.
void HakenSetzen(HWND fenster) { SetWindowSubclass(fenster, Haken, kHakenId, 0); }

// Builds the German key name shown beside an entry: VK_F5 with vbCtrlMask gives "Strg+F5" (116 -
// 112 + 1 = 5). The last branch relies on the key codes of letters and digits being equal to their
// characters.
std::wstring TastenName(UINT taste, int shift)
{
    std::wstring name;
    if (shift & vbCtrlMask) name += L"Strg+";
    if (shift & vbShiftMask) name += L"Umschalt+";
    if (shift & vbAltMask) name += L"Alt+";
    if (taste >= VK_F1 && taste <= VK_F24)
        name += L"F" + std::to_wstring(taste - VK_F1 + 1);
    else if (taste == VK_DELETE)
        name += L"Entf";
    else if (taste == VK_INSERT)
        name += L"Einfg";
    else if (taste == VK_BACK)
        name += L"Rück";
    else
        name += static_cast<wchar_t>(taste);
    return name;
}

}  // namespace

// ---- Menuebene -----------------------------------------------------------------

Menuebene::~Menuebene()
{
    // DestroyMenu also destroys the submenus still attached, and those belong to the entries. They
    // are therefore taken out first.
    AllesLoesen();
    if (handle_)
        DestroyMenu(handle_);
}

HMENU Menuebene::Handle()
{
    if (!handle_)
        handle_ = HandleErzeugen();
    return handle_;
}

// Adds an entry at the end of this level, taking it from its former one. Appending it again to the
// same level thus moves it to the end. It must be in glieder_ before Einfuegen, because Position
// looks it up there.
void Menuebene::Anhaengen(Menu& eintrag)
{
    if (eintrag.feld_)
        return;  // array elements live in their array
    if (eintrag.eltern_)
        eintrag.eltern_->Vergessen(eintrag);
    glieder_.push_back({&eintrag, nullptr});
    eintrag.eltern_ = this;
    if (eintrag.visible_)
        Einfuegen(eintrag);
}

// The array takes one place in the level and its elements appear there in order of index. An empty
// array keeps its place too, so elements loaded later still show up between the same neighbours.
void Menuebene::Anhaengen(MenuArray& feld)
{
    if (feld.eltern_)
        feld.eltern_->Vergessen(feld);
    glieder_.push_back({nullptr, &feld});
    feld.eltern_ = this;
    for (auto& [index, element] : feld.elemente_) {
        element->eltern_ = this;
        if (element->visible_)
            Einfuegen(*element);
    }
}

// Resets only the objects' own state; the caller must already have taken the items out of the
// HMENU.
void Menuebene::Loesen(Glied& glied)
{
    if (glied.eintrag) {
        glied.eintrag->drin_ = false;
        glied.eintrag->eltern_ = nullptr;
    } else {
        glied.feld->eltern_ = nullptr;
        for (auto& [index, element] : glied.feld->elemente_) {
            element->drin_ = false;
            element->eltern_ = nullptr;
        }
    }
}

void Menuebene::AllesLoesen()
{
    if (handle_) {
        // RemoveMenu keeps the submenus, which belong to their entries.
        while (GetMenuItemCount(handle_) > 0)
            RemoveMenu(handle_, 0, MF_BYPOSITION);
    }
    for (Glied& glied : glieder_)
        Loesen(glied);
    glieder_.clear();
    Geaendert();
}

// Counts the items really in the HMENU before the entry, which also gives the place to insert one
// that isn't in yet. With A shown, B hidden and C shown, C is at 1; when B becomes visible it gets
// 1 as well and pushes C to 2.
int Menuebene::Position(const Menu& eintrag) const
{
    int position = 0;
    for (const Glied& glied : glieder_) {
        if (glied.eintrag) {
            if (glied.eintrag == &eintrag)
                return position;
            position += glied.eintrag->drin_ ? 1 : 0;
            continue;
        }
        for (const auto& [index, element] : glied.feld->elemente_) {
            if (element.get() == &eintrag)
                return position;
            position += element->drin_ ? 1 : 0;
        }
    }
    return position;
}

namespace {

// Everything of an entry the HMENU shows. text must outlive the call that uses info.
MENUITEMINFOW Beschreibung(const Menu& eintrag, std::wstring& text, HMENU untermenu, bool trennlinie)
{
    MENUITEMINFOW info{sizeof(info)};
    // All these fields are written on each call, so a cleared check mark, picture or submenu also
    // disappears from an existing item.
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_BITMAP | MIIM_DATA;
    info.wID = static_cast<UINT>(eintrag.Id());
    info.hSubMenu = untermenu;
    // The owner window draws the picture (WM_MEASUREITEM, WM_DRAWITEM), so that its
    // transparent pixels show the menu's own background, highlighted or not.
    info.hbmpItem = eintrag.Picture() ? HBMMENU_CALLBACK : nullptr;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(&eintrag);
    info.fState = (eintrag.Checked() ? MFS_CHECKED : MFS_UNCHECKED) | (eintrag.Enabled() ? MFS_ENABLED : MFS_GRAYED);
    if (trennlinie) {
        info.fType = MFT_SEPARATOR;
    } else {
        info.fType = MFT_STRING;
        info.fMask |= MIIM_STRING;
        info.dwTypeData = text.data();
        info.cch = static_cast<UINT>(text.size());
    }
    return info;
}

}  // namespace

void Menuebene::Einfuegen(Menu& eintrag)
{
    if (eintrag.drin_)
        return;
    std::wstring text = eintrag.Anzeigetext();
    const MENUITEMINFOW info = Beschreibung(eintrag, text, eintrag.handle_, eintrag.caption_ == L"-");
    // drin_ is set only on success, since Position counts by it: an entry wrongly marked would
    // shift the places of those after it.
    if (InsertMenuItemW(Handle(), static_cast<UINT>(Position(eintrag)), TRUE, &info))
        eintrag.drin_ = true;
    Geaendert();
}

void Menuebene::Herausnehmen(Menu& eintrag)
{
    if (!eintrag.drin_)
        return;
    RemoveMenu(handle_, static_cast<UINT>(Position(eintrag)), MF_BYPOSITION);
    eintrag.drin_ = false;
    Geaendert();
}

// An entry not in the HMENU needs no update; Einfuegen describes it from its current fields when
// it is shown.
void Menuebene::Auffrischen(Menu& eintrag)
{
    if (!eintrag.drin_)
        return;
    std::wstring text = eintrag.Anzeigetext();
    const MENUITEMINFOW info = Beschreibung(eintrag, text, eintrag.handle_, eintrag.caption_ == L"-");
    SetMenuItemInfoW(handle_, static_cast<UINT>(Position(eintrag)), TRUE, &info);
    Geaendert();
}

void Menuebene::Vergessen(const Menu& eintrag)
{
    // The item goes first, while the entry is still in glieder_; afterwards Position could no
    // longer find it and a wrong item would be removed.
    if (eintrag.drin_)
        Herausnehmen(const_cast<Menu&>(eintrag));
    std::erase_if(glieder_, [&](const Glied& g) { return g.eintrag == &eintrag; });
}

void Menuebene::Vergessen(const MenuArray& feld)
{
    for (auto& [index, element] : feld.elemente_)
        Herausnehmen(*element);
    std::erase_if(glieder_, [&](const Glied& g) { return g.feld == &feld; });
}

// Searches depth first in display order and returns the first match. The modifiers must match
// exactly: Ctrl+Shift+S doesn't find an entry set to Ctrl+S.
Menu* Menuebene::KuerzelSuchen(UINT taste, int shift)
{
    auto pruefen = [&](Menu& eintrag) -> Menu* {
        if (eintrag.taste_ == taste && eintrag.shift_ == shift && eintrag.enabled_ && eintrag.visible_)
            return &eintrag;
        return eintrag.KuerzelSuchen(taste, shift);
    };
    for (Glied& glied : glieder_) {
        if (glied.eintrag) {
            if (Menu* treffer = pruefen(*glied.eintrag))
                return treffer;
            continue;
        }
        for (auto& [index, element] : glied.feld->elemente_)
            if (Menu* treffer = pruefen(*element))
                return treffer;
    }
    return nullptr;
}

// ---- Menu ----------------------------------------------------------------------

Menu::Menu() : id_(BefehlRegistrieren([this] { Ausloesen(); })) {}

Menu::Menu(std::wstring caption) : Menu() { caption_ = std::move(caption); }

Menu::~Menu()
{
    if (eltern_)
        eltern_->Vergessen(*this);
    BefehlFreigeben(id_);
}

HMENU Menu::HandleErzeugen()
{
    HMENU handle = CreatePopupMenu();
    MENUINFO info{sizeof(info)};
    info.fMask = MIM_MENUDATA;
    info.dwMenuData = reinterpret_cast<ULONG_PTR>(this);
    SetMenuInfo(handle, &info);
    return handle;
}

Menu& Menu::Hinzufuegen(Menu& eintrag)
{
    // The first addition creates the HMENU, and the parent's item must be told of it. Later
    // additions change that same HMENU, so the parent needs no update.
    const bool neu = handle_ == nullptr;
    Handle();
    Anhaengen(eintrag);
    if (neu)
        Auffrischen();  // the entry becomes a submenu
    return *this;
}

Menu& Menu::Hinzufuegen(MenuArray& feld)
{
    const bool neu = handle_ == nullptr;
    Handle();
    Anhaengen(feld);
    if (neu)
        Auffrischen();
    return *this;
}

void Menu::Auffrischen()
{
    if (eltern_)
        eltern_->Auffrischen(*this);
}

std::wstring Menu::Anzeigetext() const
{
    if (!taste_)
        return caption_;
    // The tab puts the shortcut in the menu's right-hand column, as in "Save\tStrg+S".
    return caption_ + L"\t" + TastenName(taste_, shift_);
}

void Menu::Caption(const std::wstring& text)
{
    caption_ = text;
    Auffrischen();
}

void Menu::Checked(bool an)
{
    checked_ = an;
    Auffrischen();
}

void Menu::Enabled(bool an)
{
    enabled_ = an;
    Auffrischen();
}

void Menu::Visible(bool an)
{
    if (visible_ == an)
        return;
    visible_ = an;
    // Without a parent only the flag is kept; Anhaengen reads it when the entry joins a level.
    if (!eltern_)
        return;
    if (an)
        eltern_->Einfuegen(*this);
    else
        eltern_->Herausnehmen(*this);
}

void Menu::Picture(const ListImage& bild)
{
    picture_ = bild;
    Auffrischen();
}

void Menu::Shortcut(UINT taste, int shift)
{
    taste_ = taste;
    // Without a key the modifiers are dropped as well.
    shift_ = taste ? shift : 0;
    Auffrischen();
}

void Menu::Ausloesen()
{
    if (feld_) {
        auto klick = feld_->Click;  // the handler may unload this element
        if (klick)
            klick(Index);
        return;
    }
    // Runs a copy, so the function stays alive even if the handler replaces Click or destroys this
    // menu.
    auto klick = Click;
    if (klick)
        klick();
}

// ---- MenuArray -----------------------------------------------------------------

MenuArray::~MenuArray()
{
    if (eltern_)
        eltern_->Vergessen(*this);
    // The elements are destroyed after this body; with eltern_ cleared their destructors don't
    // turn to the level again.
    for (auto& [index, element] : elemente_)
        element->eltern_ = nullptr;
}

Menu& MenuArray::operator()(int index)
{
    auto it = elemente_.find(index);
    if (it == elemente_.end())
        throw std::out_of_range("menu array element not loaded");
    return *it->second;
}

const Menu& MenuArray::operator()(int index) const { return const_cast<MenuArray&>(*this)(index); }

// Adds an element that takes over caption, states and Tag from the one with the lowest index, but
// not its shortcut, picture or submenu. With 0 and 3 loaded, Load(2) copies from 0 and appears
// between them. False for a negative or already loaded index.
bool MenuArray::Load(int index)
{
    if (index < 0 || elemente_.count(index))
        return false;
    auto element = std::make_unique<Menu>();
    if (!elemente_.empty()) {
        const Menu& vorlage = *elemente_.begin()->second;
        element->caption_ = vorlage.caption_;
        element->checked_ = vorlage.checked_;
        element->enabled_ = vorlage.enabled_;
        element->visible_ = vorlage.visible_;
        element->Tag = vorlage.Tag;
    }
    element->Index = index;
    element->feld_ = this;
    Menu& neu = *element;
    // Must come before Einfuegen, because Position finds the element by walking this map.
    elemente_.emplace(index, std::move(element));
    if (eltern_) {
        neu.eltern_ = eltern_;
        if (neu.visible_)
            eltern_->Einfuegen(neu);
    }
    return true;
}

void MenuArray::Unload(int index)
{
    auto it = elemente_.find(index);
    if (it == elemente_.end())
        return;
    Menu& element = *it->second;
    if (element.eltern_)
        element.eltern_->Herausnehmen(element);
    element.eltern_ = nullptr;
    elemente_.erase(it);
}

// -1 can't be mistaken for a loaded index, since Load refuses negative ones.
int MenuArray::LBound() const { return elemente_.empty() ? -1 : elemente_.begin()->first; }

int MenuArray::UBound() const { return elemente_.empty() ? -1 : elemente_.rbegin()->first; }

// ---- Bar, pop-ups and shortcuts ------------------------------------------------

namespace {

// Runs the shortcut of a menu entry of the window the key message is for.
bool LeistenkuerzelAusfuehren(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    // The key message goes to the control with the focus, while the bars are filed under the
    // top-level window.
    auto it = Leisten().find(GetAncestor(msg.hwnd, GA_ROOT));
    if (it == Leisten().end())
        return false;
    Menu* treffer = it->second->KuerzelSuchen(static_cast<UINT>(msg.wParam), ShiftZustand());
    if (!treffer)
        return false;
    treffer->Ausloesen();
    return true;
}

}  // namespace

void Menuleiste(Form& form, std::initializer_list<Menu*> menus)
{
    HWND fenster = form.hWnd();
    if (!fenster)
        return;
    TastenkuerzelSetzen(LeistenkuerzelAusfuehren);
    HakenSetzen(fenster);
    auto& leiste = Leisten()[fenster];
    if (!leiste)
        leiste = std::make_unique<Leiste>(fenster);
    // Emptying the bar first lets a later call replace the whole set of menus; the old ones are
    // only detached, not destroyed.
    leiste->AllesLoesen();
    for (Menu* menu : menus)
        leiste->Anhaengen(*menu);
    leiste->Anzeigen();
}

void PopupAnzeigeSetzen(PopupAnzeige anzeige) { Anzeige() = std::move(anzeige); }

int PopupZeigen(HMENU menu, HWND besitzer, POINT bildschirm, UINT flags)
{
    if (Anzeige())
        return Anzeige()(menu, besitzer, bildschirm, flags);
    // Without the foreground window the pop-up wouldn't close on a click outside it. The WM_NULL
    // posted afterwards forces the task switch that keeps the next pop-up from closing at once.
    SetForegroundWindow(besitzer);
    const int id = static_cast<int>(
        TrackPopupMenuEx(menu, flags | TPM_RETURNCMD, bildschirm.x, bildschirm.y, besitzer, nullptr));
    PostMessageW(besitzer, WM_NULL, 0, 0);
    return id;
}

void PopupMenu(Form& form, Menu& menu, int flags, std::optional<int> x, std::optional<int> y, Menu* standard)
{
    HWND fenster = form.hWnd();
    if (!fenster)
        return;
    HakenSetzen(fenster);
    POINT punkt;
    GetCursorPos(&punkt);
    // x and y are twips within the client area, and a missing one keeps the mouse position. At 96
    // dpi x = 1440 lies 96 pixels right of the client area's left edge.
    if (x || y) {
        POINT client{0, 0};
        ClientToScreen(fenster, &client);
        if (x)
            punkt.x = client.x + TwipsZuPixelX(*x);
        if (y)
            punkt.y = client.y + TwipsZuPixelY(*y);
    }
    UINT tpm = (flags & vbPopupMenuRightButton) ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    tpm |= (flags & vbPopupMenuCenterAlign) ? TPM_CENTERALIGN : (flags & vbPopupMenuRightAlign) ? TPM_RIGHTALIGN
                                                                                               : TPM_LEFTALIGN;
    // Click comes before the handle and the count are read, because its handler may fill the menu.
    // If it is still empty, nothing is shown.
    menu.Ausloesen();
    HMENU handle = menu.hMenu();
    if (!handle || GetMenuItemCount(handle) <= 0)
        return;
    // Only an entry directly in this menu and now shown has a valid position to mark as default.
    if (standard && standard->eltern_ == &menu && standard->drin_)
        SetMenuDefaultItem(handle, static_cast<UINT>(menu.Position(*standard)), TRUE);
    Menu* vorher = aufgeklappt;
    // Set while the pop-up is open so that Haken skips its Click; the old value is put back
    // because a handler may open another pop-up meanwhile.
    aufgeklappt = &menu;
    const int id = PopupZeigen(handle, fenster, punkt, tpm);
    aufgeklappt = vorher;
    // Clears the default mark, since the same HMENU can be shown again without one.
    SetMenuDefaultItem(handle, static_cast<UINT>(-1), TRUE);
    // The id is 0 when nothing was chosen. The command runs after aufgeklappt is restored, so its
    // handler can open a pop-up itself.
    if (id)
        BefehlAusfuehren(id);
}

}  // namespace kit
