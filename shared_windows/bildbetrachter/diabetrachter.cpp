#include "shared_windows/bildbetrachter/diabetrachter.h"

#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "shared_windows/bildbetrachter/diaregeln.h"

#include <cwctype>

Diabetrachter::Diabetrachter() : Uhr(Jetzt) {}

std::optional<int> Diabetrachter::Index(const std::wstring& text)
{
    if (text.empty() || !std::iswdigit(text[0]))
        return std::nullopt;
    return _wtoi(text.c_str());
}

void Diabetrachter::DiaSchritt(int index)
{
    if (!Index(DiaIndex))
        DiaIndex = std::to_wstring(DiaListeLesen());
    DiaIndex = std::to_wstring(qx::DiaIndexNach(*Index(DiaIndex), File1.ListCount(), qx::DiaSchritt(index)));
    DiaZeigen();
}

void Diabetrachter::DiaschauUmschalten()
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

void Diabetrachter::TimerDia_Timer()
{
    const int abstand = int(Val(ComboDia(0).Text()));
    const std::wstring jetzt = FormatDatum(Uhr(), L"hh:mm:ss");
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

void Diabetrachter::FormatAnwenden()
{
    const SIZE bild = Bildgroesse();
    const qx::Formatfolge folge = qx::FormatFolge(qx::BildformatLesen(Combo1.Text()), bild.cx, bild.cy);
    if (folge.leisteAus) {
        Frame1.Visible(false);
        Combo1.Visible(false);
    }
    if (folge.labelAus)
        Label2.Visible(false);
    if (folge.fensterlayout)
        Form_Resize();
    if (folge.breite > 0 && folge.hoehe > 0)
        BildflaecheSetzen(folge.breite, folge.hoehe);
    if (folge.angewandt)
        Frame1.Tag.clear();
}

void Diabetrachter::BildflaecheSetzen(int breite, int hoehe)
{
    Picture1.Move(0, 0, kit::PixelZuTwipsX(breite), kit::PixelZuTwipsY(hoehe));
    Image1.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());
}
