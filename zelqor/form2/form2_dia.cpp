#include "zelqor/form2/form2.h"

#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "shared_windows/bildbetrachter/diaregeln.h"
#include "zelqor/ikon/plattform/ikondateien.h"

#include <cwctype>

namespace zelqor {
namespace {

constexpr COLORREF kGruen = RGB(0, 255, 0);

std::wstring Klein(std::wstring text)
{
    for (wchar_t& c : text)
        c = wchar_t(std::towlower(c));
    return text;
}

// The index as a number; none when it is unset or not a number.
std::optional<int> Index(const std::wstring& text)
{
    if (text.empty() || !std::iswdigit(text[0]))
        return std::nullopt;
    return _wtoi(text.c_str());
}

}  // namespace

void Form2::FilterGeaendert()
{
    File1.Pattern(ComboDia(1).Text());
    DiaIndex.clear();
    DiaListeLesen();
    Caption(L"Dia  " + std::to_wstring(File1.ListCount() - 1));
}

int Form2::DiaListeLesen()
{
    const std::wstring pfad = Image1.Tag;
    std::wstring ordner = OrdnerTeil(pfad);
    if (!OrdnerVorhanden(ordner))
        ordner = ProgrammTempOrdner(L"");
    const std::wstring name = Klein(DateinameTeil(pfad));
    File1.Pattern(ComboDia(1).Text());
    if (qx::MitSchraegstrich(ordner) != qx::MitSchraegstrich(File1.Path()))
        File1.Path(ordner);
    File1.Refresh();
    Slider1.Max(File1.ListCount());
    int gefunden = 0;
    for (int i = 0; i < File1.ListCount(); ++i)
        if (Klein(File1.List(i)) == name) {
            gefunden = i;
            break;
        }
    Slider1.Value(gefunden);
    return gefunden;
}

void Form2::DiaZeigen()
{
    std::wstring pfad;
    if (const auto index = Index(DiaIndex); index && *index < File1.ListCount())
        pfad = qx::MitSchraegstrich(File1.Path()) + File1.List(*index);
    if (pfad.empty() || pfad == qx::MitSchraegstrich(File1.Path()))
        pfad = Image1.Tag;
    Image1.Picture({});
    Picture1.Cls();
    const kit::Bild bild = BildDateiLaden(pfad);
    Image1.Picture(bild);
    Image1.Tag = pfad;
    if (!bild) {
        const std::wstring name = DateiVorhanden(pfad) ? DateinameTeil(pfad) : OrdnerTeil(pfad);
        HinweisZeigen(name + L"  (" + File1.Pattern() + L")");
    }
    StatusBar1.Panels(1).Text(Image1.Tag);
    if (File1.ListCount() != Slider1.Max() + 1)
        Slider1.Max(std::max(0, File1.ListCount() - 1));
    if (const auto index = Index(DiaIndex))
        Slider1.Value(*index);
    Slider1.ToolTipText(DiaIndex + L" / " + std::to_wstring(Slider1.Max()));
    Caption(L"Dia  " + Slider1.ToolTipText());
    if (Klein(Combo1.Text()).find(L"original") != std::wstring::npos)
        FormatAnwenden();
}

void Form2::DiaSchritt(int index)
{
    if (!Index(DiaIndex))
        DiaIndex = std::to_wstring(DiaListeLesen());
    const int neu = qx::DiaIndexNach(*Index(DiaIndex), File1.ListCount(), qx::DiaSchritt(index));
    DiaIndex = std::to_wstring(neu);
    DiaZeigen();
}

void Form2::DiaschauUmschalten()
{
    if (CommandDia(5).BackColor() == kGruen) {
        CommandDia(5).BackColor(CommandDia(0).BackColor());
        TimerDia.Enabled(false);
    } else {
        CommandDia(5).BackColor(kGruen);
        TimerDia.Enabled(true);
    }
    Form_Resize();
}

void Form2::DiaschauAnhalten() { TimerDia.Enabled(false); }

void Form2::TimerDia_Timer()
{
    const int abstand = _wtoi(ComboDia(0).Text().c_str());
    const std::wstring jetzt = FormatDatum(Jetzt(), L"hh:mm:ss");
    if (abstand != 0 && jetzt == TimerDia.Tag)
        return;
    TimerDia.Tag = jetzt;
    Caption(Programm().Produktname + L" - " + std::to_wstring(DiaSekunden));
    if (DiaSekunden >= abstand) {
        int index = Index(DiaIndex).value_or(0) + 1;
        Slider1.Value(index);
        Slider1.ToolTipText(std::to_wstring(index) + L" / " + std::to_wstring(Slider1.Max()));
        if (index >= File1.ListCount())
            index = 0;
        DiaIndex = std::to_wstring(index);
        DiaZeigen();
        DiaSekunden = 0;
    } else {
        ++DiaSekunden;
    }
}

}  // namespace zelqor
