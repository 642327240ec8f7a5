/*
 * Builds the controls and runs the logic that picture viewers derived from this class share.
 * DiaIndex, a 0-based number kept as text, is the common position: buttons and timer change it and
 * then call DiaZeigen, which each viewer supplies. Sizes typed in Combo1 are parsed and judged by
 * the functions in diaregeln and carried out here. The two bars must be created before the
 * handlers run.
 */
#include "shared_windows/bildbetrachter/diabetrachter.h"

#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "shared_windows/bildbetrachter/diaregeln.h"

#include <cwctype>

Diabetrachter::Diabetrachter() : Uhr(Jetzt) {}

void Diabetrachter::DialeisteErstellen(int breite, std::initializer_list<const wchar_t*> filter,
                                       const std::array<const wchar_t*, 8>& tipps, bool knopfRahmen)
{
    ComboDia(0).ToolTipText(L"Sekundenabstand für die Diashow wählen oder eintippen.");
    for (const wchar_t* a : {L"0", L"1", L"2", L"4", L"6", L"8", L"10"})
        ComboDia(0).AddItem(a);
    ComboDia(0).Erstellen(FrameDia, 0, 0, 700, 330);
    ComboDia(0).Text(L"0");
    ComboDia.Anlegen(1).ToolTipText(L"Filter eingeben, z.B. Stern für beliebige Zeichen *.* ");
    for (const wchar_t* f : filter)
        ComboDia(1).AddItem(f);
    ComboDia(1).Erstellen(FrameDia, 700, 0, 1400, 330);
    ComboDia(1).Text(L"*.bmp;*.tmp");
    for (int i = 0; i < 8; ++i) {
        kit::PictureBox& knopf = CommandDia.Anlegen(i);
        knopf.ToolTipText(tipps[i]);
        knopf.BackColor(GetSysColor(COLOR_BTNFACE));
        if (knopfRahmen)
            knopf.BorderStyle(kit::vbFixedSingle);
        // The two boxes take 700 + 1400 = 2100 twips; button 7 starts at 4900 and ends at 5300.
        knopf.Erstellen(FrameDia, 2100 + i * 400, 0, 400, 330);
    }
    Slider1.Erstellen(FrameDia, 0, 330, breite, 370);
}

void Diabetrachter::FormatleisteErstellen(int oben, int breite, const kit::Schrift& schrift)
{
    Frame1.BorderStyle(0);
    Frame1.BackColor(GetSysColor(COLOR_3DLIGHT));
    Frame1.Erstellen(*this, 0, oben, breite, 400);
    Combo1.Visible(false);
    Combo1.ToolTipText(L"Eintippen: Breite x Höhe (Pixel), Abschlußtaste drücken");
    Combo1.Font(schrift);
    Combo1.Erstellen(Frame1, 0, 0, 6000, 400);
    Label1.Caption(L"Pixel: 0 x 0");
    Label1.Font(schrift);
    Label1.Alignment = kit::vbCenter;
    Label1.BorderStyle = 1;
    Label1.ToolTipText(L"Format ändern... B x H");
    Label1.Erstellen(Frame1, 0, 0, breite, 400);
    Label2.Visible(false);
    Label2.ToolTipText(L"< Ausblenden");
    Label2.Erstellen(Frame1, 6000, 0, 400, 400);
}

std::optional<int> Diabetrachter::Index(const std::wstring& text)
{
    // Only the first character is checked: "12a" gives 12, "-1" and empty text give none.
    if (text.empty() || !std::iswdigit(text[0]))
        return std::nullopt;
    return _wtoi(text.c_str());
}

void Diabetrachter::DiaSchritt(int index)
{
    if (!Index(DiaIndex))
        DiaIndex = std::to_wstring(DiaListeLesen());
    // The button number is cast to the enum, so both must keep the same order. DiaListeLesen has
    // to give 0 or more, or Index would have no value here.
    DiaIndex = std::to_wstring(qx::DiaIndexNach(*Index(DiaIndex), File1.ListCount(), qx::DiaSchritt(index)));
    DiaZeigen();
}

void Diabetrachter::DiaschauUmschalten()
{
    // Button 5's green is what marks the show as running; the idle colour is taken from button 0.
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
    // With the interval 0 each tick goes through and shows the next entry; otherwise ticks count
    // once per clock second.
    if (abstand != 0 && jetzt == TimerDia.Tag)
        return;
    TimerDia.Tag = jetzt;
    Caption(Programm().Produktname + L" - " + std::to_wstring(DiaSekunden));
    if (DiaSekunden >= abstand) {
        int index = Index(DiaIndex).value_or(0) + 1;
        Slider1.Value(index);
        Slider1.ToolTipText(std::to_wstring(index) + L" / " + std::to_wstring(Slider1.Max()));
        // With 5 files, entry 4 gives 5 and wraps to 0; an unset DiaIndex counts as 0 and goes on
        // to 1.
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
    // A 0 in either size means the picture area is left alone.
    if (folge.breite > 0 && folge.hoehe > 0)
        BildflaecheSetzen(folge.breite, folge.hoehe);
    // The tag stays for input that gives no format, such as "32" alone.
    if (folge.angewandt)
        Frame1.Tag.clear();
}

void Diabetrachter::BildflaecheSetzen(int breite, int hoehe)
{
    // Picture1 goes first: Image1 is sized from its new inner area.
    Picture1.Move(0, 0, kit::PixelZuTwipsX(breite), kit::PixelZuTwipsY(hoehe));
    Image1.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());
}
