/*
 * Each handler passes its element name to NullschalterIcon, which keeps the last one in
 * nullschalterElement_. A result of false means the old highlights have just been cleared and the
 * caller may set its own; true means the mouse is still on the same part, so nothing is redrawn.
 */
#include "zelqor/form2_ico/form2_ico.h"

// The hover look: a mouse move over a clickable part resets the highlight of the part
// the mouse was over before and highlights this one.
namespace zelqor {

namespace {

void Deckend(kit::Label& label, bool deckend)
{
    label.BackStyle = deckend ? kit::vbOpaque : kit::vbTransparent;
    label.Refresh();
}

void Umrandet(kit::Label& label, bool umrandet)
{
    label.BorderStyle = umrandet ? 1 : 0;
    label.Refresh();
}

}  // namespace

// The bare form counts as an element too: reaching it clears the other highlights and makes Label7
// opaque.
void Form2_ico::Form_MouseMove(int, int, int, int)
{
    if (!NullschalterIcon(L"Form2_ico"))
        Deckend(Label7, true);
}

void Form2_ico::SchwebenGestalten()
{
    // The handlers copy the pointer and the name, because the list of pairs is gone by the time
    // the mouse moves.
    for (auto [label, name] : {std::pair{&Label7, L"Label7"}, std::pair{&Label12, L"Label12"},
                               std::pair{&LabelEinzelbild, L"LabelEinzelbild"}})
        label->MouseMove = [this, label, name](int, int, int, int) {
            if (!NullschalterIcon(name))
                Deckend(*label, true);
        };
    LabelMenü.MouseMove = [this](int i, int, int, int, int) {
        if (!NullschalterIcon(L"LabelMenü" + std::to_wstring(i)))
            Deckend(LabelMenü(i), true);
    };
    for (auto [bild, name] : {std::pair{&Image5, L"Image5"}, std::pair{&Image6, L"Image6"}, std::pair{&Image7, L"Image7"},
                              std::pair{&Image8, L"Image8"}})
        bild->MouseMove = [this, bild, name](int, int, int, int) {
            if (!NullschalterIcon(name))
                bild->BorderStyle(1);
        };
    for (auto [label, name] : {std::pair{&Label6, L"Label6"}, std::pair{&Label11, L"Label11"}})
        label->MouseMove = [this, label, name](int, int, int, int) {
            if (!NullschalterIcon(name))
                Umrandet(*label, true);
        };
    Label10.MouseMove = [this](int i, int, int, int, int) {
        if (!NullschalterIcon(L"Label10" + std::to_wstring(i)))
            Umrandet(Label10(i), true);
    };
    // A size label and its preview light up together.
    const auto groesse = [this](const std::wstring& name, int i) {
        if (NullschalterIcon(name + std::to_wstring(i)))
            return;
        Label1(i).FontBold(true);
        Image3(i).BorderStyle(1);
    };
    Label1.MouseMove = [groesse](int i, int, int, int, int) { groesse(L"Label1", i); };
    Image3.MouseMove = [groesse](int i, int, int, int, int) { groesse(L"Image3", i); };
    Label2.MouseMove = [this](int i, int, int, int, int) {
        if (!NullschalterIcon(L"Label2" + std::to_wstring(i)))
            Label2(i).FontBold(true);
    };
    // This picture has no highlight of its own; the call only clears the others.
    Image1.MouseMove = [this](int, int, int, int) { NullschalterIcon(L"Image1"); };
}

// An empty name never counts as the same element, so it forces a reset. A new part with a
// highlight must be added to the resets below, or it stays lit after the mouse leaves.
bool Form2_ico::NullschalterIcon(const std::wstring& elementname)
{
    if (!elementname.empty() && elementname == nullschalterElement_)
        return true;
    nullschalterElement_ = elementname;
    for (kit::Label* label : {&Label7, &Label12, &LabelEinzelbild})
        Deckend(*label, false);
    for (int i = LabelMenü.LBound(); i <= LabelMenü.UBound(); ++i)
        Deckend(LabelMenü(i), false);
    for (kit::Image* bild : {&Image5, &Image7, &Image8})
        bild->BorderStyle(0);
    Umrandet(Label11, false);
    Umrandet(Label6, false);
    for (int i = Image3.LBound(); i <= Image3.UBound(); ++i)
        Image3(i).BorderStyle(0);
    for (int i = Label10.LBound(); i <= Label10.UBound(); ++i)
        Umrandet(Label10(i), false);
    for (int i = Label1.LBound(); i <= Label1.UBound(); ++i)
        Label1(i).FontBold(false);
    for (int i = Label2.LBound(); i <= Label2.UBound(); ++i)
        Label2(i).FontBold(false);
    // The border on Image6 also shows that the strip is open, so it goes back to that state
    // instead of being cleared with the other images.
    Image6.BorderStyle(PictureGalerieRahmen.Visible() ? 1 : 0);
    return false;
}

}  // namespace zelqor
