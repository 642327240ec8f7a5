#include "quendrix/form1/form1.h"

#include "quendrix/filter/filterbeispiele.h"

#include <algorithm>

namespace quendrix {

namespace {

constexpr int kLinks = 1;

// Puts the text into the box with the caret at its end and the focus in the box.
void Einsetzen(kit::TextBox& box, const std::wstring& text)
{
    box.Text(text);
    box.SelStart(static_cast<int>(box.Text().size()));
    box.SetFocus();
}

// The label's caption or "*" into the box; the same again brings back what it replaced.
void Beispielwechsel(kit::Label& label, kit::TextBox& box, const std::wstring& beispiel)
{
    if (box.Text() == beispiel) {
        Einsetzen(box, label.Tag);
    } else {
        label.Tag = box.Text();
        Einsetzen(box, beispiel);
    }
}

// A star at the caret, the text before it kept in the label.
void SternEinfuegen(kit::Label& label, kit::TextBox& box)
{
    if (label.Tag != box.Text())
        label.Tag = box.Text();
    const int stelle = std::min(box.SelStart(), static_cast<int>(box.Text().size()));
    std::wstring text = box.Text();
    text.insert(static_cast<std::size_t>(stelle), L"*");
    box.Text(text);
    box.SelStart(stelle + 1);
    box.SetFocus();
}

}  // namespace

void Form1::FilterzeileEreignisse()
{
    Label3.MouseUp = [this](int button, int, int, int) {
        Beispielwechsel(Label3, Text1_, button == kLinks ? Label3.Caption() : L"*");
    };
    Label7.MouseUp = [this](int button, int, int, int) {
        if (button == kLinks) {
            Beispielwechsel(Label7, Text1b_, Label7.Caption());
        } else if (Text1b_.Text().find(L"*.XXX") != std::wstring::npos) {
            Einsetzen(Text1b_, Label7.Tag);
        } else {
            Label7.Tag = Text1b_.Text();
            Einsetzen(Text1b_, qx::MitPlatzhalterendung(Text1b_.Text()));
        }
    };
    const std::pair<kit::Label*, kit::TextBox*> sterne[] = {{&Label8, &Text1_}, {&Label9, &Text1b_}};
    for (auto [label, box] : sterne)
        label->MouseUp = [this, label, box](int button, int, int, int) {
            if (button == kLinks) {
                SternEinfuegen(*label, *box);
                return;
            }
            const std::wstring text = label->Tag.empty() ? box->Text() : label->Tag;
            Einsetzen(*box, box == &Text1_ ? qx::OhneSterne(text) : qx::NurEndungssterne(text));
        };

    // The typed-filter lists under the boxes.
    Label12.Click = [this](int index) { List3(index).Visible(!List3(index).Visible()); };
    List3.Click = [this](int index) {
        kit::ListBox& liste = List3(index);
        if (liste.ListIndex() >= 0)
            Einsetzen(index == 0 ? Text1_ : Text1b_, liste.List(liste.ListIndex()));
        liste.Visible(false);
    };
    List3.MouseUp = [this](int index, int, int, int, int) { List3(index).Visible(false); };
    List3.Ereignis(&kit::ListBox::LostFocus, [this](int index) { List3(index).Visible(false); });

    for (kit::TextBox* box : {&Text1_, &Text1b_})
        box->Click = [box] { box->Appearance(kit::vb3D); };
}

}  // namespace quendrix
