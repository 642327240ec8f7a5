#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/umrandung.h"

#include <functional>
#include <string>

namespace kit {

enum : int { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

// VB's TextBox. Change is raised on every change of the text, by the user or by code;
// setting the text it already has changes nothing.
class TextBox : public Control, public Umrandung {
public:
    TextBox();

    // Set before creation.
    bool MultiLine = false;
    int ScrollBars = vbSBNone;

    std::wstring Caption() const override;
    void Caption(const std::wstring& text) override;

    // Read-only for the user (code still sets the text); the colours stay.
    bool Locked() const { return locked_; }
    void Locked(bool gesperrt);
    // Most characters the user may type; 0 = no limit.
    int MaxLength() const { return maxLength_; }
    void MaxLength(int zeichen);
    int Alignment() const { return alignment_; }
    void Alignment(int ausrichtung);

    // Selection in characters from the start; setting SelStart puts the caret there.
    int SelStart() const;
    void SelStart(int stelle);
    int SelLength() const;
    void SelLength(int laenge);
    std::wstring SelText() const;
    // Replaces the selection (inserts at the caret) and leaves the caret after it.
    void SelText(const std::wstring& text);

    std::function<void()> Change;

    // The width of the text in the box's font, in twips.
    int Textbreite(const std::wstring& text) const;

    void Uebernehmen(const TextBox& vorlage);

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    bool Befehl(WORD code) override;
    HWND RahmenFenster() const override { return hWnd(); }

    DWORD TextStil() const;
    // Applies MaxLength to the window.
    virtual void GrenzeAnwenden();
    // Runs a change of the text by code and raises Change once when the control did not.
    void Aendern(const std::function<void()>& aenderung);
    void AenderungMelden();
    // Start and end of the selection, in characters of Text.
    virtual std::pair<int, int> Auswahl() const;
    virtual void Auswaehlen(int anfang, int ende);

private:
    bool locked_ = false;
    int maxLength_ = 0;
    int alignment_ = vbLeftJustify;
    int auswahlAnfang_ = 0, auswahlEnde_ = 0;  // while there is no window
    bool gemeldet_ = false;
};

}  // namespace kit
