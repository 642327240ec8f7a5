/*
 * Shows the start window with product, maker and date over a background taken from the settings,
 * centred on the screen. Form_Load runs the whole sequence: position, controls through Gestalten,
 * background, captions, layout, and Show last. A key or mouse release on the form closes just this
 * window, while a click on the picture asks first and then ends the main window too.
 */
#include "quendrix/frmsplash/frmsplash.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"

#include <cwctype>
#include <string>

namespace quendrix {

namespace {

// Accepts digits only: "255" is a number, while "-1", "12a" and an empty text are not.
bool IstZahl(const std::wstring& text)
{
    if (text.empty())
        return false;
    for (wchar_t z : text)
        if (!std::iswdigit(z))
            return false;
    return true;
}

}  // namespace

void frmSplash::Gestalten()
{
    // Lets the form receive key presses before its controls do, which Form_KeyPress relies on.
    KeyPreview = true;
    Image1.Stretch(true);
    Image1.Erstellen(*this, 0, 0, ScaleWidth(), ScaleHeight());
    Image1.Click = [this] { Image1_Click(); };
    const struct {
        kit::Label& label;
        kit::Schrift schrift;
        COLORREF farbe;
        int top, height;
    } labels[] = {
        {Produkt, kit::Schrift{.Name = L"Arial", .Size = 18, .Bold = true}, kit::SystemFarbe(COLOR_BTNSHADOW), 400, 600},
        {Hersteller, kit::Schrift{.Name = L"Arial", .Size = 9.75}, RGB(0, 0, 0), 1000, 300},
        {DatumB, kit::Schrift{.Name = L"Arial", .Size = 36, .Bold = true}, kit::vbWindowBackground, 1500, 1000},
        {Datum, kit::Schrift{.Name = L"Arial", .Size = 36, .Bold = true}, 8388608, 1500, 1000},
        {Label1, kit::Schrift{.Name = L"Arial", .Size = 12, .Bold = true}, kit::SystemFarbe(COLOR_DESKTOP), 2800, 400},
    };
    // The table holds references, so the loop sets up the window's own labels and not copies.
    for (const auto& l : labels) {
        l.label.Font(l.schrift);
        l.label.ForeColor(l.farbe);
        l.label.Alignment = kit::vbCenter;
        l.label.Erstellen(*this, 0, l.top, ScaleWidth(), l.height);
    }
    Label1.Caption(L"...wird geladen...");
}

// A setting made of digits is a background colour; other text is the first part of a bitmap's
// resource name, so "STANDARD" leads to "STANDARDHINTERGRUND". False means that the named design
// has no bitmap, and Form_Load then clears the stored design.
bool frmSplash::HintergrundZeigen()
{
    const std::wstring hintergrund = GetSetting(L"Optionen", L"Hintergrund", L"");
    if (IstZahl(hintergrund)) {
        BackColor(static_cast<COLORREF>(std::wcstoul(hintergrund.c_str(), nullptr, 10)));
        return true;
    }
    Image1.Picture(kit::Bild::Uebernehmen(BildLaden(hintergrund + L"HINTERGRUND")));
    // The standard design and the user's own picture have no such bitmap: their window
    // stays plain, and the design is kept.
    return Image1.Picture() || hintergrund == L"STANDARD" || hintergrund == L"FHINTERGRUNDBILD";
}

void frmSplash::Form_Load()
{
    MousePointer(kit::vbHourglass);
    Caption(Programm().Produktname);
    // The form is placed in twips, so the screen size is converted first. At 15 twips per pixel,
    // 1920 pixels are 28800; a window 6000 wide gets left 11400.
    const int breite = kit::PixelZuTwipsX(GetSystemMetrics(SM_CXSCREEN));
    const int hoehe = kit::PixelZuTwipsY(GetSystemMetrics(SM_CYSCREEN));
    Move((breite - Width()) / 2, (hoehe - Height()) / 2, Width(), Height());
    Gestalten();
    if (!HintergrundZeigen())
        SaveSetting(L"Optionen", L"Design", L"");
    Produkt.Caption(Programm().Produktname);
    Hersteller.Caption(Programm().Firmenname);
    Datum.Caption(FormatDatum(Jetzt(), L"ddd dd/mm/yyyy"));
    // DatumB repeats the date in the window background colour behind the same text, so font and
    // caption must match Datum exactly.
    DatumB.Font(Datum.Font());
    DatumB.Caption(Datum.Caption());
    Form_Resize();
    Show();
}

void frmSplash::Form_Resize()
{
    const int breite = ScaleWidth();
    Image1.Move(0, 0, breite, ScaleHeight());
    for (kit::Label* label : {&Produkt, &Hersteller, &Datum, &Label1})
        label->Move(0, label->Top(), breite, label->Height());
    // Placed after the loop because it follows Datum's new position; the shift of 10 units left
    // and down makes it look like a shadow.
    DatumB.Move(Datum.Left() - 10, Datum.Top() + 10, Datum.Width(), Datum.Height());
}

void frmSplash::Form_KeyPress(int&) { Unload(); }

void frmSplash::Form_MouseUp(int, int, int, int) { Unload(); }

void frmSplash::Image1_Click()
{
    if (Dialog().MsgBox(L"Abbrechen?", vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // The click can come while the program is still loading, before a main window exists.
    if (HostVorhanden())
        Host().Fenster().Unload();
    Unload();
}

}  // namespace quendrix
