#pragma once

#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/form.h"
#include "shared_windows/farbnamen/farbraster.h"
#include "shared_windows/listendialog/listenknopf.h"

#include <optional>
#include <string>
#include <vector>

// The colour-name window: shown modal by FarbeAuswaehlen, it starts from the colour handed
// over in "Recent_FarbenNamen" and writes the chosen one back there on OK. A grid of the
// named colours and the user's pots (right click: the colour dialog), four boxes with the
// colour's name, hex code, value and RGB text that search the grid as one types, and a
// conversion mode ("Umrechnen") in which typing one form gives the others.
class Form2_FarbenNamen : public kit::Form {
public:
    Form2_FarbenNamen();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyUp(int& keyCode, int shift) override;

    // The colour dialog started from Farbvorgabe; the chosen colour becomes the swatch's.
    // No value when cancelled.
    std::optional<COLORREF> MehrFarbe(COLORREF Farbvorgabe);
    // The hint of the cell whose code is the text, else empty.
    std::wstring Farbe_HexVergleichNamezurück(std::wstring& text) const;

    // The user's actions, as the controls raise them.
    void LabelFN_MouseUp(int Index, int Button);
    void CommandFN_Click(int Index);
    void LabelUmrechnen_Click();
    void LabelFNMehr_Click();
    void TextFN_KeyUp(int Index);

    kit::PictureBox PictureFNRahmen, PictureFN;
    kit::ControlArray<kit::Label> LabelFN;
    kit::Label LabelUmrechnen, LabelFNMehr;
    kit::ControlArray<kit::TextBox> TextFN;
    kit::ControlArray<Listenknopf> CommandFN;

protected:
    SIZE StartGroesse() const override { return SIZE{8940, 6945}; }

private:
    void Gestalten();
    void FarbenRasterAufbauen();
    void RasterFarbeAnzeigen(int n);
    void MausUeber(const std::wstring& key, int n);
    void FarbtextFormatieren();
    void Swatchklick();
    void Merken();
    void TextFN1_Change();
    bool Umrechnungsmodus() const { return LabelUmrechnen.Caption() != LabelUmrechnen.Tag; }

    bool WirdGeladen = false;
    std::wstring LetztesElement;
    std::wstring MerkName, MerkHex, MerkWert, MerkRGB;
    std::vector<Farbzelle> zellen_;  // the cells as last built, index = number - 1
};
