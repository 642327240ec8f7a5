#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/andocken.h"
#include "common/kit/controls/schluesselliste.h"

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {

class ImageList;
class Toolbar;
class Button;

enum : int { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4, tbrDropdown = 5 };
enum : int { tbrUnpressed = 0, tbrPressed = 1 };
enum : int { tbrStandard = 0, tbrFlat = 1 };
enum : int { tbrTextAlignBottom = 0, tbrTextAlignRight = 1 };

// A picture of the toolbar's image lists, by key or by place (from 1); empty: none.
struct Bildwahl {
    std::wstring key;
    int index = 0;
    Bildwahl() = default;
    Bildwahl(const wchar_t* schluessel) : key(schluessel) {}
    Bildwahl(std::wstring schluessel) : key(std::move(schluessel)) {}
    Bildwahl(int stelle) : index(stelle) {}
    bool operator==(const Bildwahl&) const = default;
};

// An entry of a drop-down button's menu.
class ButtonMenu {
public:
    ButtonMenu(Button& knopf, std::wstring key, std::wstring text)
        : Text(std::move(text)), knopf_(knopf), key_(std::move(key))
    {
    }
    ButtonMenu(const ButtonMenu&) = delete;
    ButtonMenu& operator=(const ButtonMenu&) = delete;

    const std::wstring& Key() const { return key_; }
    int Index() const;  // from 1
    Button& Parent() const { return knopf_; }

    std::wstring Text;
    std::wstring Tag;
    bool Enabled = true;
    bool Visible = true;

private:
    Button& knopf_;
    std::wstring key_;
};

// One button of a toolbar. Sizes in twips. A button the user took off the toolbar
// (customising, a restored arrangement without it) keeps its properties and can be
// reached by its key; its Index is 0.
class Button {
public:
    Button(Toolbar& leiste, std::wstring key, int id);
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    const std::wstring& Key() const { return key_; }
    int Index() const;  // place on the toolbar from 1, 0 when it is not on it
    const std::wstring& Caption() const { return caption_; }
    void Caption(const std::wstring& text);
    bool Enabled() const { return enabled_; }
    void Enabled(bool an);
    bool Visible() const { return visible_; }
    void Visible(bool an);
    // tbrPressed or tbrUnpressed; a check button the user clicked reports its new state.
    int Value() const;
    void Value(int wert);
    int Style() const { return style_; }
    void Style(int art);
    const Bildwahl& Image() const { return image_; }
    void Image(const Bildwahl& bild);
    int Left() const;
    int Top() const;
    int Height() const;
    int Width() const;
    // Sets the width of the button (placeholders, or any button that must be wider).
    void Width(int twips);

    std::wstring ToolTipText;
    std::wstring Description;  // the name in the customise dialog
    std::wstring Tag;

    class ButtonMenuListe {
    public:
        explicit ButtonMenuListe(Button& knopf) : knopf_(knopf) {}
        // Adds an entry before index (from 1; 0 appends).
        ButtonMenu& Add(int index = 0, const std::wstring& key = L"", const std::wstring& text = L"");
        // By place from 1 or by key; std::out_of_range when there is none.
        ButtonMenu& operator()(int index) { return menus_(index); }
        ButtonMenu& operator()(const std::wstring& key) { return menus_(key); }
        int Count() const { return menus_.Count(); }
        void Remove(int index) { menus_.Entfernen(index); }
        void Clear() { menus_.Leeren(); }

    private:
        friend class ButtonMenu;
        friend class Toolbar;
        Button& knopf_;
        Schluesselliste<ButtonMenu> menus_{"button menu"};
    } ButtonMenus{*this};

private:
    friend class Toolbar;
    bool Trenner() const { return style_ == tbrSeparator || style_ == tbrPlaceholder; }
    RECT Rechteck() const;

    Toolbar& leiste_;
    std::wstring key_;
    int id_;
    std::wstring caption_;
    bool enabled_ = true;
    bool visible_ = true;
    int value_ = tbrUnpressed;
    int style_ = tbrDefault;
    Bildwahl image_;
    int width_ = 0;  // twips; 0: the toolbar's size
};

// A toolbar (TOOLBARCLASSNAME) with keyed buttons, aligned to the top of its
// container unless Align says otherwise. Its height follows its buttons.
class Toolbar : public Control {
public:
    ~Toolbar() override;

    class ButtonListe {
    public:
        // Adds a button before index (from 1; 0 appends). Keys are unique (compared
        // without case); a taken key gives std::invalid_argument.
        Button& Add(int index = 0, const std::wstring& key = L"", const std::wstring& caption = L"",
                    int style = tbrDefault, const Bildwahl& image = {});
        // A button on the toolbar by place (from 1), or any button by key;
        // std::out_of_range when there is none.
        Button& operator()(int index);
        Button& operator()(const std::wstring& key);
        int Count() const { return static_cast<int>(liste_.size()); }
        void Remove(int index);
        void Remove(const std::wstring& key);
        void Clear();

    private:
        friend class Toolbar;
        friend class Button;
        explicit ButtonListe(Toolbar& leiste) : leiste_(leiste) {}
        void Entfernen(Button* knopf);
        Toolbar& leiste_;
        Schluesselliste<Button> alle_{"toolbar button"};  // every button, in the order added
        std::vector<Button*> liste_;                 // on the toolbar, left to right
    } Buttons{*this};

    // Image lists (not owned): pictures, pictures under the mouse, disabled pictures.
    const kit::ImageList* ImageList() const { return bilder_[0]; }
    void ImageList(const kit::ImageList* liste);
    const kit::ImageList* HotImageList() const { return bilder_[1]; }
    void HotImageList(const kit::ImageList* liste);
    const kit::ImageList* DisabledImageList() const { return bilder_[2]; }
    void DisabledImageList(const kit::ImageList* liste);

    int Style() const { return style_; }
    void Style(int art);
    int TextAlignment() const { return textAlignment_; }
    void TextAlignment(int art);
    bool Wrappable() const { return wrappable_; }
    void Wrappable(bool an);
    int ButtonHeight() const;
    void ButtonHeight(int twips);
    int ButtonWidth() const;
    void ButtonWidth(int twips);
    int Align() const { return andocken_.Align(); }
    void Align(int art) { andocken_.Align(art); }

    // Applies the image lists' current pictures and lays the buttons out again.
    void Refresh();
    // Opens the customise dialog; the buttons follow the new arrangement.
    void Customize();
    // Stores the buttons' arrangement under HKEY_CURRENT_USER\key\subkey, value, and
    // puts a stored arrangement back (nothing happens when none is stored).
    bool SaveToolbar(const std::wstring& key, const std::wstring& subkey, const std::wstring& value);
    bool RestoreToolbar(const std::wstring& key, const std::wstring& subkey, const std::wstring& value);
    // The arrangement as text: the keys of the buttons on the toolbar from left to right,
    // each followed by "|", a separator as "-". Setting it puts the named buttons on the
    // toolbar in that order and takes the others off; unknown keys are skipped.
    std::wstring Anordnung() const;
    void Anordnung(const std::wstring& text);

    std::function<void(Button&)> ButtonClick;
    std::function<void(Button&)> ButtonDropDown;
    std::function<void(ButtonMenu&)> ButtonMenuClick;
    // The arrangement changed in the customise dialog.
    std::function<void()> Change;

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool BefehlVon(WORD id, WORD code) override;
    bool Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis) override;
    void DarstellungGeaendert() override;

private:
    friend class Button;
    Button* KnopfMitId(int id) const;
    int NeueId(const std::wstring& key) const;
    TBBUTTON Beschreibung(const Button& knopf) const;
    int BildIndex(const Button& knopf) const;
    // Puts the button's state, picture, text and width into the window.
    void Anwenden(const Button& knopf);
    void Einfuegen(const Button& knopf, int stelle);
    // Takes the order of the buttons from the window after the system rearranged them.
    void Uebernehmen();
    // Keeps the pressed state the user gave check buttons before they are inserted anew.
    void ZustandLesen();
    void Listen();
    void Hoehe();
    void StilAnwenden();
    void Aufklappen(Button& knopf);
    std::vector<Button*> Angeboten() const;

    const kit::ImageList* bilder_[3] = {};
    int style_ = tbrStandard;
    int textAlignment_ = tbrTextAlignBottom;
    bool wrappable_ = true;
    int buttonHeight_ = 0;  // twips; 0: from pictures and captions
    int buttonWidth_ = 0;
    std::vector<int> vorAnpassen_;  // ids when the customise dialog opened
    Andocken andocken_{*this, vbAlignTop};
};

// How Customize shows the system's dialog; tests replace it with a function that
// rearranges the buttons as a user would. nullptr restores the system's dialog.
using ToolbarAnpassung = std::function<void(Toolbar& leiste)>;
void ToolbarAnpassungSetzen(ToolbarAnpassung anpassung);

}  // namespace kit
