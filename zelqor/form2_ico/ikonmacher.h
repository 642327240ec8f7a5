#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

// Window-free rules of the icon maker window.
namespace zelqor {

// Edges of the size labels 0 to 5 and the custom edge's default; depths of the depth labels.
inline constexpr std::array<int, 7> IKON_KANTEN = {16, 24, 32, 48, 64, 96, 256};
inline constexpr std::array<int, 6> IKON_TIEFEN = {1, 4, 8, 16, 24, 32};

// The custom edge typed into a box: its leading number, 1 to 256 (a larger number, nothing
// or a number below 1 is taken as the nearest end).
int Randkante(const std::wstring& text);
// The text a custom edge box keeps: "256" for a number above 256, else as typed.
std::wstring RandkantenText(const std::wstring& text);

// "32x32".
std::wstring Groessentext(int kante);

// The remembered format "IconFormatMerker": source file, TAB, size index, TAB, depth index.
struct FormatMerker {
    std::wstring datei;
    int groesse = 2;
    int tiefe = 2;
};
// None for an empty or unreadable value; the indexes are kept within the labels.
std::optional<FormatMerker> FormatMerkerLesen(const std::wstring& wert);
std::wstring FormatMerkerText(const FormatMerker& merker);

// The colour code bar's copy question: the title, the text and "Zeile kopieren?".
std::wstring FarbcodeFrage(const std::wstring& titel, const std::wstring& text);
// The colour readout: "  RotGrünBlau=RGB(r,g,b)", the HTML colour and the decimal value, one a line.
std::wstring FarbAnzeige(COLORREF farbe);

// The notches of a wheel message: the high word of wParam as a signed number over 120,
// rounded to the nearest whole, halves to even.
int MausradKerben(WPARAM wParam);
// The strip position after a wheel step: one notch away from the user (+1) goes back
// s - 1, any other count forward s + notches; clamped to min..max.
int MausradWert(int wert, int kleinerSchritt, int kerben, int min, int max);

// Places of the icon maker's controls in pixels, from the client area and the design sizes.
struct IkonMasse {
    int breite = 0, hoehe = 0;   // client area above the status bar
    int ordnerBild = 24;         // Image8 and Image6, square
    int fotoBreite = 120, fotoHoehe = 100;  // Command6: the previews up to 96 stand above the size labels beside it
    int knopfHoehe = 25;         // Command1
    int groesseHoehe = 18;       // Label1
    int hinweisHoehe = 18;       // Label9
    int pipette = 24;            // Image2
    int textBreite = 40, textHoehe = 20;   // Text1
    int malZeichenBreite = 12;   // Label1(6)
    int vorschauTextBreite = 60;  // Label3
    int zeile = 16;              // one line of Label6 and Label12
    int farbcodeBreite = 88;     // Label5(1..5)
    int pfeil = 16;              // the slider's pictures
    int zaehlerHoehe = 14;       // Label13
};

struct IkonAnordnung {
    RECT Image8, Image6, Rahmen;
    RECT Picture1, Vorschau256, Label9, Image4, Label11, Command6;
    std::array<RECT, 6> Label2;
    std::array<RECT, 2> Schwarzweiss;  // Picture6(0), (1)
    std::array<RECT, 6> Label1;
    std::array<RECT, 6> Vorschau;      // Picture3(0..5)
    std::array<RECT, 3> Command1;
    RECT Image2;
    std::array<RECT, 3> Label10;
    RECT Picture4, Picture2, Label4, Label6, Label12, Label3, Randmal, Text1links, Text1rechts;
    RECT LabelEinzelbild, Image7, Image5, Label7;
    std::array<RECT, 5> LabelMenue;
    RECT Shape1;
    RECT Label13, PfeilLabel, Pfeilindex, PfeilindexB, File1;
    RECT Picture5;                     // the colour code bar
    RECT Command5;                     // inside the bar
    std::array<RECT, 6> Label5;        // inside the bar
    int g = 0, gv = 0;
};

IkonAnordnung IkonAnordnen(const IkonMasse& masse);

}  // namespace zelqor
