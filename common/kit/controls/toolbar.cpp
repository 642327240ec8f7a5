/*
 * Wraps the system's toolbar control. Buttons.alle_ owns the buttons, while liste_ points to those
 * placed in the bar, in their order, so a button customised away lives on and can return. Setters
 * store a field and push it with Anwenden or, where the window cannot take the change in place,
 * delete and insert anew; Hoehe then fits the height. Clicks change the checked state in the
 * window, so ZustandLesen fetches it before buttons are rebuilt. After the customise dialog or a
 * restore, Uebernehmen reads the window's order back into liste_.
 */
#include "common/kit/controls/toolbar.h"

#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/menu.h"
#include "common/kit/twips.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace kit {
namespace {

// One handler shared by all toolbars. While it is empty, Customize opens the system's dialog.
ToolbarAnpassung& Anpassung()
{
    static ToolbarAnpassung anpassung;
    return anpassung;
}

// Command ids follow from the keys, so that a stored arrangement finds its buttons
// again in the next run even when buttons came or went.
unsigned Streuwert(const std::wstring& text)
{
    // Upper case first, so keys that differ only in case hash alike; NeueId then keeps their ids
    // apart.
    std::wstring gross = text;
    if (!gross.empty())
        CharUpperBuffW(gross.data(), static_cast<DWORD>(gross.size()));
    // FNV-1a, taken over whole wchar_t units instead of bytes. Unsigned overflow wraps, which the
    // hash relies on. Changing anything here changes the ids and so orphans stored arrangements.
    unsigned wert = 2166136261u;
    for (wchar_t zeichen : gross) {
        wert ^= static_cast<unsigned>(zeichen);
        wert *= 16777619u;
    }
    return wert;
}

// Ids run from 1 to this value. They fit the WORD in which BefehlVon gets them, and 0 stays free
// for separators that belong to no button.
constexpr int kHoechsteId = 0x7FFF;

}  // namespace

void ToolbarAnpassungSetzen(ToolbarAnpassung anpassung) { Anpassung() = std::move(anpassung); }

// ---- ButtonMenu and Button -----------------------------------------------------

int ButtonMenu::Index() const { return knopf_.ButtonMenus.menus_.Stelle(this); }

ButtonMenu& Button::ButtonMenuListe::Add(int index, const std::wstring& key, const std::wstring& text)
{
    return menus_.Einfuegen(index, std::make_unique<ButtonMenu>(knopf_, key, text));
}

Button::Button(Toolbar& leiste, std::wstring key, int id) : leiste_(leiste), key_(std::move(key)), id_(id) {}

// Place in the bar from 1, or 0 for a button that is owned but not placed. The window counts from
// 0, hence the stelle - 1 in the callers.
int Button::Index() const
{
    const auto& liste = leiste_.Buttons.liste_;
    auto it = std::find(liste.begin(), liste.end(), this);
    return it == liste.end() ? 0 : static_cast<int>(it - liste.begin()) + 1;
}

void Button::Caption(const std::wstring& text)
{
    caption_ = text;
    // A caption can only be taken away by inserting the button anew.
    if (const int stelle = Index(); stelle > 0 && leiste_.hWnd()) {
        // The checked state would go with the deleted button; Beschreibung sets it again from
        // value_.
        value_ = Value();
        SendMessageW(leiste_.hWnd(), TB_DELETEBUTTON, static_cast<WPARAM>(stelle - 1), 0);
        leiste_.Einfuegen(*this, stelle - 1);
        leiste_.Hoehe();
    }
}

void Button::Enabled(bool an)
{
    enabled_ = an;
    leiste_.Anwenden(*this);
}

void Button::Visible(bool an)
{
    // A hidden button stays in the window and in liste_, so the positions of both keep matching.
    visible_ = an;
    leiste_.Anwenden(*this);
    leiste_.Hoehe();
}

// A click changes the state in the window without telling value_, so the window is asked first.
// value_ counts without a window or while the button is not placed.
int Button::Value() const
{
    if (leiste_.hWnd() && Index() > 0)
        return SendMessageW(leiste_.hWnd(), TB_ISBUTTONCHECKED, static_cast<WPARAM>(id_), 0) ? tbrPressed
                                                                                           : tbrUnpressed;
    return value_;
}

void Button::Value(int wert)
{
    value_ = wert == tbrPressed ? tbrPressed : tbrUnpressed;
    leiste_.Anwenden(*this);
}

void Button::Style(int art)
{
    const bool warTrenner = Trenner();
    style_ = art;
    if (warTrenner != Trenner())
        Caption(caption_);  // a separator becomes a button or back: insert it anew
    else
        leiste_.Anwenden(*this);
}

void Button::Image(const Bildwahl& bild)
{
    image_ = bild;
    leiste_.Anwenden(*this);
}

// Pixels in the toolbar's client area, found by command id and not by position. Stays empty
// without a window or when the button is not placed.
RECT Button::Rechteck() const
{
    RECT r{};
    if (leiste_.hWnd() && Index() > 0)
        SendMessageW(leiste_.hWnd(), TB_GETRECT, static_cast<WPARAM>(id_), reinterpret_cast<LPARAM>(&r));
    return r;
}

int Button::Left() const { return PixelZuTwipsX(Rechteck().left); }
int Button::Top() const { return PixelZuTwipsY(Rechteck().top); }
int Button::Height() const
{
    const RECT r = Rechteck();
    return PixelZuTwipsY(r.bottom - r.top);
}

int Button::Width() const
{
    const RECT r = Rechteck();
    // Without a measured rectangle the width set by code is the answer.
    if (r.right > r.left)
        return PixelZuTwipsX(r.right - r.left);
    return width_;
}

void Button::Width(int twips)
{
    width_ = std::max(0, twips);
    leiste_.Anwenden(*this);
    leiste_.Hoehe();
}

// ---- ButtonListe ---------------------------------------------------------------

Button& Toolbar::ButtonListe::Add(int index, const std::wstring& key, const std::wstring& caption, int style,
                                  const Bildwahl& image)
{
    if (alle_.Suchen(key))
        throw std::invalid_argument("toolbar key is taken");
    // NeueId runs before the button is in alle_, so it cannot collide with itself. alle_ owns the
    // button; liste_ below gets a plain pointer.
    Button& neu = alle_.Einfuegen(0, std::make_unique<Button>(leiste_, key, leiste_.NeueId(key)));
    neu.caption_ = caption;
    neu.style_ = style;
    neu.image_ = image;
    // With 3 buttons, index 2 gives position 1, before the second; 0 or 7 give position 3, the
    // end.
    const int stelle = index >= 1 && index <= Count() ? index - 1 : Count();
    // Must come before Einfuegen, whose call of Anwenden does nothing for a button with Index() 0.
    liste_.insert(liste_.begin() + stelle, &neu);
    leiste_.Einfuegen(neu, stelle);
    leiste_.Hoehe();
    return neu;
}

Button& Toolbar::ButtonListe::operator()(int index)
{
    if (index < 1 || index > Count())
        throw std::out_of_range("no toolbar button at this index");
    return *liste_[static_cast<size_t>(index - 1)];
}

// Looks in alle_, so a key also finds a button that is not in the bar at the moment; an index
// reaches only placed ones.
Button& Toolbar::ButtonListe::operator()(const std::wstring& key) { return alle_(key); }

void Toolbar::ButtonListe::Entfernen(Button* knopf)
{
    if (const int stelle = knopf->Index(); stelle > 0) {
        if (leiste_.hWnd())
            SendMessageW(leiste_.hWnd(), TB_DELETEBUTTON, static_cast<WPARAM>(stelle - 1), 0);
        liste_.erase(liste_.begin() + (stelle - 1));
    }
    // Last, because this destroys the button: its place in the window and in liste_ had to be
    // found and cleared while it still existed.
    alle_.Entfernen(alle_.Stelle(knopf));
    leiste_.Hoehe();
}

void Toolbar::ButtonListe::Remove(int index) { Entfernen(&(*this)(index)); }

void Toolbar::ButtonListe::Remove(const std::wstring& key) { Entfernen(&(*this)(key)); }

void Toolbar::ButtonListe::Clear()
{
    if (leiste_.hWnd())
        while (SendMessageW(leiste_.hWnd(), TB_BUTTONCOUNT, 0, 0) > 0)
            SendMessageW(leiste_.hWnd(), TB_DELETEBUTTON, 0, 0);
    // The pointers go before the buttons they point to.
    liste_.clear();
    alle_.Leeren();
    leiste_.Hoehe();
}

// ---- Toolbar -------------------------------------------------------------------

Toolbar::~Toolbar()
{
    // The window goes while the buttons it asks about still exist.
    Zerstoeren();
}

Control::Fensterart Toolbar::Art() const
{
    // The CCS styles keep the control from sizing and placing itself; that is left to Hoehe and
    // andocken_.
    DWORD stil = TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
    if (style_ == tbrFlat)
        stil |= TBSTYLE_FLAT;
    if (textAlignment_ == tbrTextAlignRight)
        stil |= TBSTYLE_LIST;
    if (wrappable_)
        stil |= TBSTYLE_WRAPABLE;
    return {TOOLBARCLASSNAMEW, stil, 0};
}

void Toolbar::NachErstellen()
{
    // The control needs the size of TBBUTTON before the first button is inserted.
    SendMessageW(hWnd(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(hWnd(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    // Image lists and button size come before the buttons, so that these are measured with them.
    Listen();
    if (buttonWidth_ > 0 || buttonHeight_ > 0)
        SendMessageW(hWnd(), TB_SETBUTTONSIZE, 0,
                     MAKELPARAM(TwipsZuPixelX(buttonWidth_), TwipsZuPixelY(buttonHeight_)));
    for (size_t i = 0; i < Buttons.liste_.size(); ++i)
        Einfuegen(*Buttons.liste_[i], static_cast<int>(i));
    andocken_.Erstellt();
    Hoehe();
}

// Searches alle_ and not liste_: a restore or reset asks for buttons that are not placed just
// then.
Button* Toolbar::KnopfMitId(int id) const
{
    for (const auto& knopf : Buttons.alle_)
        if (knopf->id_ == id)
            return knopf.get();
    return nullptr;
}

int Toolbar::NeueId(const std::wstring& key) const
{
    std::wstring name = key;
    if (name.empty()) {
        const auto ohne = std::count_if(Buttons.alle_.begin(), Buttons.alle_.end(),
                                        [](const auto& k) { return k->key_.empty(); });
        // Keyless buttons are named by their count, the third one "\x01" and "2". The control
        // character sets these names apart from ordinary keys.
        name = L"\x01" + std::to_wstring(ohne);
    }
    // The remainder is 0 to 0x7FFE, so the id is 1 to 0x7FFF. A taken id moves on by one, and
    // 0x7FFF wraps to 1. Among colliding keys the order of adding decides which gets which id.
    int id = static_cast<int>(Streuwert(name) % kHoechsteId) + 1;
    while (KnopfMitId(id))
        id = id % kHoechsteId + 1;
    return id;
}

// The normal image list alone decides the index; the hot and disabled lists are then read at the
// same place. A key goes before a number, and numbers count from 1: with 5 images, 1 to 5 become 0
// to 4, while 0 and 6 give no image.
int Toolbar::BildIndex(const Button& knopf) const
{
    const kit::ImageList* liste = bilder_[0];
    if (!liste || !liste->hImageList())
        return I_IMAGENONE;
    if (!knopf.image_.key.empty()) {
        const int index = liste->IndexVon(knopf.image_.key);
        return index >= 0 ? index : I_IMAGENONE;
    }
    const int index = knopf.image_.index - 1;
    return index >= 0 && index < ImageList_GetImageCount(liste->hImageList()) ? index : I_IMAGENONE;
}

TBBUTTON Toolbar::Beschreibung(const Button& knopf) const
{
    TBBUTTON tb{};
    tb.idCommand = knopf.id_;
    tb.fsState = static_cast<BYTE>((knopf.enabled_ ? TBSTATE_ENABLED : 0) |
                                   (knopf.value_ == tbrPressed ? TBSTATE_CHECKED : 0) |
                                   (knopf.visible_ ? 0 : TBSTATE_HIDDEN));
    switch (knopf.style_) {
    case tbrCheck: tb.fsStyle = BTNS_CHECK; break;
    case tbrButtonGroup: tb.fsStyle = BTNS_CHECKGROUP; break;
    case tbrSeparator: case tbrPlaceholder: tb.fsStyle = BTNS_SEP; break;
    case tbrDropdown: tb.fsStyle = BTNS_DROPDOWN; break;
    default: tb.fsStyle = BTNS_BUTTON; break;
    }
    // For a separator the control reads iBitmap as its width in pixels, where 0 means the default
    // width, not as an image.
    if (knopf.Trenner()) {
        tb.iBitmap = knopf.style_ == tbrPlaceholder ? TwipsZuPixelX(knopf.width_) : 0;
        tb.iString = -1;
    } else {
        tb.iBitmap = BildIndex(knopf);
        // Points into caption_, so the structure must be used before the caption changes or the
        // button goes.
        tb.iString = knopf.caption_.empty() ? -1 : reinterpret_cast<INT_PTR>(knopf.caption_.c_str());
    }
    return tb;
}

void Toolbar::Einfuegen(const Button& knopf, int stelle)
{
    if (!hWnd())
        return;
    const TBBUTTON tb = Beschreibung(knopf);
    SendMessageW(hWnd(), TB_INSERTBUTTONW, static_cast<WPARAM>(stelle), reinterpret_cast<LPARAM>(&tb));
    // TBBUTTON has no field for a button's width, so that follows in a second message.
    Anwenden(knopf);
}

// Pushes state, style, image and width by command id. The caption is not among them;
// Button::Caption inserts the button anew for that.
void Toolbar::Anwenden(const Button& knopf)
{
    if (!hWnd() || knopf.Index() == 0)
        return;
    const TBBUTTON tb = Beschreibung(knopf);
    TBBUTTONINFOW info{sizeof(info)};
    info.dwMask = TBIF_STATE | TBIF_STYLE;
    info.fsState = tb.fsState;
    info.fsStyle = tb.fsStyle;
    // A separator's iBitmap is a width and must not be sent as an image.
    if (!knopf.Trenner()) {
        info.dwMask |= TBIF_IMAGE;
        info.iImage = tb.iBitmap;
    }
    // Width 0 stands for no width of its own, so none is sent.
    if (knopf.width_ > 0) {
        info.dwMask |= TBIF_SIZE;
        info.cx = static_cast<WORD>(TwipsZuPixelX(knopf.width_));
    }
    SendMessageW(hWnd(), TB_SETBUTTONINFOW, static_cast<WPARAM>(knopf.id_), reinterpret_cast<LPARAM>(&info));
}

void Toolbar::Listen()
{
    if (!hWnd())
        return;
    const UINT nachrichten[3] = {TB_SETIMAGELIST, TB_SETHOTIMAGELIST, TB_SETDISABLEDIMAGELIST};
    for (int i = 0; i < 3; ++i)
        SendMessageW(hWnd(), nachrichten[i], 0, reinterpret_cast<LPARAM>(bilder_[i] ? bilder_[i]->hImageList() : nullptr));
    // BildIndex depends on the normal list, so the buttons' image numbers are worked out again
    // after a change of lists.
    for (const Button* knopf : Buttons.liste_)
        Anwenden(*knopf);
}

void Toolbar::Hoehe()
{
    if (!hWnd())
        return;
    // The control must lay out its rows first; TB_GETMAXSIZE then measures the result.
    SendMessageW(hWnd(), TB_AUTOSIZE, 0, 0);
    SIZE groesse{};
    SendMessageW(hWnd(), TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&groesse));
    const int knopfhoehe = HIWORD(SendMessageW(hWnd(), TB_GETBUTTONSIZE, 0, 0));
    // The button height is the lower bound, for a bar without buttons. Rows of 44 pixels with
    // buttons of 22 give 48 pixels, turned into twips.
    const int hoehe = PixelZuTwipsY(std::max<int>(groesse.cy, knopfhoehe) + 4);
    // Move leads to WM_SIZE, which calls Hoehe again; the comparison ends that round once the
    // height fits.
    if (hoehe != Height())
        Move(Left(), Top(), Width(), hoehe);
}

void Toolbar::Refresh()
{
    // Image numbers are checked against the list's present count, so images added since the list
    // was set appear now.
    Listen();
    Hoehe();
    Control::Refresh();
}

void Toolbar::ImageList(const kit::ImageList* liste)
{
    // Keeps the pointer only: the list must live as long as the toolbar uses it.
    bilder_[0] = liste;
    Listen();
    Hoehe();
}

void Toolbar::HotImageList(const kit::ImageList* liste)
{
    bilder_[1] = liste;
    Listen();
}

void Toolbar::DisabledImageList(const kit::ImageList* liste)
{
    bilder_[2] = liste;
    Listen();
}

void Toolbar::ZustandLesen()
{
    // Button::Value asks the window where there is one, so this copies the live state into the
    // fields that Beschreibung reads.
    for (Button* knopf : Buttons.liste_)
        knopf->value_ = knopf->Value();
}

void Toolbar::StilAnwenden()
{
    if (!hWnd())
        return;
    ZustandLesen();
    const DWORD eigene = TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_WRAPABLE;
    const auto stil = static_cast<DWORD>(SendMessageW(hWnd(), TB_GETSTYLE, 0, 0));
    // Swaps just the three bits that follow from fields and leaves the window's others alone. The
    // setters store their field first because Art() builds the style from it.
    SendMessageW(hWnd(), TB_SETSTYLE, 0, (stil & ~eigene) | (Art().stil & eigene));
    // Buttons are measured again only when they come anew.
    for (size_t i = 0; i < Buttons.liste_.size(); ++i) {
        // Deleting and inserting at the same place leaves the other buttons where they are, so
        // window and liste_ stay in step.
        SendMessageW(hWnd(), TB_DELETEBUTTON, i, 0);
        Einfuegen(*Buttons.liste_[i], static_cast<int>(i));
    }
    Hoehe();
    Control::Refresh();
}

void Toolbar::Style(int art)
{
    style_ = art;
    StilAnwenden();
}

void Toolbar::TextAlignment(int art)
{
    textAlignment_ = art;
    StilAnwenden();
}

void Toolbar::Wrappable(bool an)
{
    wrappable_ = an;
    StilAnwenden();
}

int Toolbar::ButtonHeight() const
{
    if (!hWnd())
        return buttonHeight_;
    return PixelZuTwipsY(HIWORD(SendMessageW(hWnd(), TB_GETBUTTONSIZE, 0, 0)));
}

int Toolbar::ButtonWidth() const
{
    if (!hWnd())
        return buttonWidth_;
    return PixelZuTwipsX(LOWORD(SendMessageW(hWnd(), TB_GETBUTTONSIZE, 0, 0)));
}

void Toolbar::ButtonHeight(int twips)
{
    buttonHeight_ = twips;
    // TB_SETBUTTONSIZE takes both measures at once, so the present width is read and sent along
    // unchanged; ButtonWidth does the same with the height.
    buttonWidth_ = ButtonWidth();
    if (hWnd())
        SendMessageW(hWnd(), TB_SETBUTTONSIZE, 0, MAKELPARAM(TwipsZuPixelX(buttonWidth_), TwipsZuPixelY(twips)));
    Hoehe();
}

void Toolbar::ButtonWidth(int twips)
{
    buttonWidth_ = twips;
    buttonHeight_ = ButtonHeight();
    if (hWnd())
        SendMessageW(hWnd(), TB_SETBUTTONSIZE, 0, MAKELPARAM(TwipsZuPixelX(twips), TwipsZuPixelY(buttonHeight_)));
    Hoehe();
}

void Toolbar::DarstellungGeaendert()
{
    Control::DarstellungGeaendert();
    Hoehe();
}

// Makes liste_ follow the window after the customise dialog or a restore has moved buttons there.
// Needs a window. Buttons no longer in the bar drop out of liste_ but stay in alle_.
void Toolbar::Uebernehmen()
{
    std::vector<Button*> neu;
    const int anzahl = static_cast<int>(SendMessageW(hWnd(), TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        TBBUTTON tb{};
        SendMessageW(hWnd(), TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tb));
        Button* knopf = KnopfMitId(tb.idCommand);
        if (!knopf && (tb.fsStyle & BTNS_SEP)) {
            // A separator the dialog inserted: it becomes a button of its own.
            auto trenner = std::make_unique<Button>(*this, L"", NeueId(L""));
            trenner->style_ = tbrSeparator;
            knopf = &Buttons.alle_.Einfuegen(0, std::move(trenner));
            // The window's separator takes the new button's id; otherwise Anwenden, which
            // addresses by id, would not reach it.
            SendMessageW(hWnd(), TB_SETCMDID, static_cast<WPARAM>(i), static_cast<LPARAM>(knopf->id_));
        }
        // A button found twice counts once, at its first place.
        if (knopf && std::find(neu.begin(), neu.end(), knopf) == neu.end())
            neu.push_back(knopf);
    }
    Buttons.liste_ = std::move(neu);
    // Only now does Index() find the buttons, so their state, image and width can be set again.
    for (const Button* knopf : Buttons.liste_)
        Anwenden(*knopf);
    Hoehe();
}

// The position in this vector is the number by which TBN_GETBUTTONINFOW asks for a button.
// Separators are left out because the dialog brings its own.
std::vector<Button*> Toolbar::Angeboten() const
{
    std::vector<Button*> knoepfe;
    for (const auto& knopf : Buttons.alle_)
        if (!knopf->Trenner())
            knoepfe.push_back(knopf.get());
    return knoepfe;
}

void Toolbar::Customize()
{
    if (!hWnd())
        return;
    ZustandLesen();
    const std::vector<Button*> vorher = Buttons.liste_;
    const LONG_PTR stil = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    // CCS_ADJUSTABLE also lets the user drag buttons about, so it is set only while customising
    // runs.
    SetWindowLongPtrW(hWnd(), GWL_STYLE, stil | CCS_ADJUSTABLE);
    if (Anpassung())
        Anpassung()(*this);
    else
        SendMessageW(hWnd(), TB_CUSTOMIZE, 0, 0);
    // Messages run during the dialog, and the window may be gone afterwards.
    if (!hWnd())
        return;
    SetWindowLongPtrW(hWnd(), GWL_STYLE, stil);
    Uebernehmen();
    // Compares the pointers in order, so Change comes when buttons were added, removed or moved,
    // and not after a dialog that left them as they were.
    if (Buttons.liste_ != vorher && Change)
        Change();
}

// The control stores its buttons' command ids under HKEY_CURRENT_USER. They lead back to the
// buttons because NeueId derives them from the keys.
bool Toolbar::SaveToolbar(const std::wstring& key, const std::wstring& subkey, const std::wstring& value)
{
    if (!hWnd())
        return false;
    const std::wstring pfad = key + L"\\" + subkey;
    TBSAVEPARAMSW ziel{HKEY_CURRENT_USER, pfad.c_str(), value.c_str()};
    return SendMessageW(hWnd(), TB_SAVERESTOREW, TRUE, reinterpret_cast<LPARAM>(&ziel)) != 0;
}

bool Toolbar::RestoreToolbar(const std::wstring& key, const std::wstring& subkey, const std::wstring& value)
{
    if (!hWnd())
        return false;
    const std::wstring pfad = key + L"\\" + subkey;
    // Without a stored arrangement the buttons stay as they are.
    if (RegGetValueW(HKEY_CURRENT_USER, pfad.c_str(), value.c_str(), RRF_RT_REG_BINARY, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The restore builds buttons from Beschreibung, so the checked states must be in the fields
    // first.
    ZustandLesen();
    TBSAVEPARAMSW quelle{HKEY_CURRENT_USER, pfad.c_str(), value.c_str()};
    const bool ok = SendMessageW(hWnd(), TB_SAVERESTOREW, FALSE, reinterpret_cast<LPARAM>(&quelle)) != 0;
    // Runs even when the restore reports failure, so that liste_ matches whatever the window holds
    // now.
    Uebernehmen();
    return ok;
}

// "open", a separator and "save" give "open|-|save|". The bar ends a name, so a key is found again
// only if it holds none.
std::wstring Toolbar::Anordnung() const
{
    std::wstring text;
    for (const Button* knopf : Buttons.liste_)
        text += (knopf->Trenner() ? L"-" : knopf->key_) + L"|";
    return text;
}

void Toolbar::Anordnung(const std::wstring& text)
{
    ZustandLesen();
    std::vector<Button*> neu;
    // True while a button is not yet in the new order; a button can stand in the bar once.
    const auto frei = [&](Button* knopf) { return std::find(neu.begin(), neu.end(), knopf) == neu.end(); };
    for (std::size_t von = 0, bis; von < text.size(); von = bis + 1) {
        bis = text.find(L'|', von);
        // The last name may lack its closing bar.
        if (bis == std::wstring::npos)
            bis = text.size();
        const std::wstring key = text.substr(von, bis - von);
        Button* knopf = nullptr;
        if (key == L"-") {
            // Takes an unused keyless separator before making a new one, so that applying
            // arrangements again and again does not pile up separators in alle_.
            for (const auto& kandidat : Buttons.alle_)
                if (kandidat->Trenner() && kandidat->key_.empty() && frei(kandidat.get())) {
                    knopf = kandidat.get();
                    break;
                }
            if (!knopf) {
                auto trenner = std::make_unique<Button>(*this, L"", NeueId(L""));
                trenner->style_ = tbrSeparator;
                knopf = &Buttons.alle_.Einfuegen(0, std::move(trenner));
            }
        } else if (!key.empty()) {
            knopf = Buttons.alle_.Suchen(key);
        }
        // Unknown keys, empty names and repeated ones are passed over.
        if (knopf && frei(knopf))
            neu.push_back(knopf);
    }
    if (hWnd())
        while (SendMessageW(hWnd(), TB_BUTTONCOUNT, 0, 0) > 0)
            SendMessageW(hWnd(), TB_DELETEBUTTON, 0, 0);
    // Set before inserting, since Einfuegen needs Index() to find the buttons. Without a window
    // this line alone keeps the order until NachErstellen uses it.
    Buttons.liste_ = std::move(neu);
    for (std::size_t i = 0; i < Buttons.liste_.size(); ++i)
        Einfuegen(*Buttons.liste_[i], static_cast<int>(i));
    Hoehe();
}

void Toolbar::Aufklappen(Button& knopf)
{
    // Comes before the entries are read, so the handler can still fill or change the menu.
    if (ButtonDropDown)
        ButtonDropDown(knopf);
    std::vector<ButtonMenu*> sichtbar;
    HMENU menu = CreatePopupMenu();
    for (const auto& eintrag : knopf.ButtonMenus.menus_) {
        if (!eintrag->Visible)
            continue;
        sichtbar.push_back(eintrag.get());
        // The menu id is the place among the visible entries, from 1: if the first of three is
        // hidden, the second gets 1 and is found again at sichtbar[0]. 0 is left for no choice.
        AppendMenuW(menu, MF_STRING | (eintrag->Enabled ? 0 : MF_GRAYED), sichtbar.size(), eintrag->Text.c_str());
    }
    RECT r = knopf.Rechteck();
    // Two points make the rectangle; the null window means screen coordinates, which the popup
    // needs.
    MapWindowPoints(hWnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    const int gewaehlt =
        sichtbar.empty() ? 0
                         : PopupZeigen(menu, GetAncestor(hWnd(), GA_ROOT), POINT{r.left, r.bottom}, TPM_LEFTALIGN | TPM_LEFTBUTTON);
    DestroyMenu(menu);
    if (gewaehlt > 0 && gewaehlt <= static_cast<int>(sichtbar.size()) && ButtonMenuClick)
        ButtonMenuClick(*sichtbar[static_cast<size_t>(gewaehlt - 1)]);
}

bool Toolbar::BefehlVon(WORD id, WORD code)
{
    Button* knopf = KnopfMitId(id);
    if (knopf && ButtonClick)
        ButtonClick(*knopf);
    // True for a known button even without a ButtonClick handler.
    return knopf != nullptr;
}

bool Toolbar::Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis)
{
    switch (kopf.code) {
    case TBN_GETINFOTIPW: {
        auto& tipp = reinterpret_cast<NMTBGETINFOTIPW&>(kopf);
        // lstrcpynW cuts the text to the buffer, its closing zero included.
        if (Button* knopf = KnopfMitId(tipp.iItem); knopf && tipp.pszText && tipp.cchTextMax > 0)
            lstrcpynW(tipp.pszText, knopf->ToolTipText.c_str(), tipp.cchTextMax);
        return true;
    }
    case TBN_DROPDOWN: {
        auto& leiste = reinterpret_cast<NMTOOLBARW&>(kopf);
        if (Button* knopf = KnopfMitId(leiste.iItem))
            Aufklappen(*knopf);
        ergebnis = TBDDRET_DEFAULT;
        return true;
    }
    case TBN_GETBUTTONINFOW: {
        // The buttons the customise dialog and a restore may place.
        auto& leiste = reinterpret_cast<NMTOOLBARW&>(kopf);
        const std::vector<Button*> knoepfe = Angeboten();
        // FALSE tells the control that there are no more buttons to offer.
        if (leiste.iItem < 0 || leiste.iItem >= static_cast<int>(knoepfe.size())) {
            ergebnis = FALSE;
            return true;
        }
        const Button& knopf = *knoepfe[static_cast<size_t>(leiste.iItem)];
        leiste.tbButton = Beschreibung(knopf);
        if (leiste.pszText && leiste.cchText > 0) {
            // The dialog shows the first of these that is not empty: description, caption, key.
            const std::wstring& name = !knopf.Description.empty() ? knopf.Description
                                       : !knopf.caption_.empty()   ? knopf.caption_
                                                                   : knopf.key_;
            lstrcpynW(leiste.pszText, name.c_str(), leiste.cchText);
        }
        ergebnis = TRUE;
        return true;
    }
    case TBN_RESTORE: {
        // Stored separators carry no style; ours are known by their ids.
        auto& satz = reinterpret_cast<NMTBRESTORE&>(kopf);
        // The control announces the start of a restore with iItem -1; a button to fill in comes
        // from 0 on.
        if (satz.iItem >= 0) {
            Button* knopf = KnopfMitId(satz.tbButton.idCommand);
            if (knopf)
                satz.tbButton = Beschreibung(*knopf);
            else if (satz.tbButton.idCommand == 0 || satz.tbButton.idCommand == -1) {
                satz.tbButton.idCommand = 0;
                satz.tbButton.fsStyle = BTNS_SEP;
                satz.tbButton.iBitmap = 0;
            }
        }
        ergebnis = 0;
        return true;
    }
    case TBN_BEGINADJUST:
        // Ids and not pointers are kept for TBN_RESET, which looks them up again.
        vorAnpassen_.clear();
        for (const Button* knopf : Buttons.liste_)
            vorAnpassen_.push_back(knopf->id_);
        return true;
    case TBN_RESET: {
        while (SendMessageW(hWnd(), TB_BUTTONCOUNT, 0, 0) > 0)
            SendMessageW(hWnd(), TB_DELETEBUTTON, 0, 0);
        int stelle = 0;
        for (int id : vorAnpassen_)
            if (const Button* knopf = KnopfMitId(id)) {
                // Inserted directly and not with Einfuegen, because liste_ follows only in
                // Uebernehmen. stelle grows just for ids that are found, so no gap arises.
                const TBBUTTON tb = Beschreibung(*knopf);
                SendMessageW(hWnd(), TB_INSERTBUTTONW, static_cast<WPARAM>(stelle++), reinterpret_cast<LPARAM>(&tb));
            }
        return true;
    }
    case TBN_QUERYINSERT:
    case TBN_QUERYDELETE:
        // Any button may be moved or taken out.
        ergebnis = TRUE;
        return true;
    default:
        return false;
    }
}

LRESULT Toolbar::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONDBLCLK:
        if (DblClick)
            DblClick();
        break;
    case WM_ERASEBKGND: {
        // The system's toolbar would take its background from the form, which paints
        // itself only in WM_PAINT.
        RECT r;
        GetClientRect(hWnd(), &r);
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetDCBrushColor(dc, FarbeAufgeloest(BackColor()));
        // The stock brush paints in the colour set just before and needs no deleting. Returning 1
        // says that the background is done.
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        return 1;
    }
    case WM_SIZE: {
        // The base class handles the new size first; Hoehe then measures at that width.
        const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
        Hoehe();  // wrapped rows follow the width
        return ergebnis;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* lage = reinterpret_cast<const WINDOWPOS*>(lParam);
        // Arranges again when the bar appears, disappears or changes size; a mere move is left
        // out.
        if (lage->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW) || !(lage->flags & SWP_NOSIZE))
            andocken_.Anordnen();
        break;
    }
    default:
        break;
    }
    return Control::Nachricht(msg, wParam, lParam);
}

}  // namespace kit
