/*
 * Holds the designs in a constant table and hands one out by its number, counted from 1. The row
 * order is that numbering, so a row put in between shifts the numbers of all rows after it. The
 * letter at the end of a row is the look that Aussehentabelle resolves, and several designs share
 * one.
 */
#include "quendrix/design/designtabelle.h"

namespace {

// CLR_INVALID has its top byte set, which an RGB colour never has, so it can mark a row without a
// colour while black remains usable.
constexpr COLORREF kKeine = CLR_INVALID;

// Rows 2 to 17 name a background, rows 19 to 27 give a colour instead, and rows 1, 18 and 28 have
// neither. The captions "Gelb" and "Rosa" occur twice, so only the second column tells such rows
// apart, as with "GELB" and "FGELB". Colours are 0x00BBGGRR: 0x00C0E0FF is red FF, green E0 and
// blue C0.
constexpr std::array<Design, DesignAnzahl> kDesigns{{
    {L"Standard   [F5]", L"STANDARD", L"", kKeine, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Grau        Rahmen 3D", L"GRAU", L"GRAUHINTERGRUND", kKeine, L"GRAU", L"GRAU", L"FLACH", L'B'},
    {L"Gelb", L"GELB", L"GELBHINTERGRUND", kKeine, L"GELB", L"GELB", L"GELB", L'D'},
    {L"Holz", L"HOLZ", L"HOLZHINTERGRUND", kKeine, L"KUPFERTAPETE", L"HOLZ", L"HOLZ", L'E'},
    {L"Holz hell", L"HOLZHELL", L"HOLZHELLHINTERGRUND", kKeine, L"KUPFERTAPETE", L"GELB", L"GELB", L'E'},
    {L"Holzrahmen", L"HOLZRAHMEN", L"HOLZRAHMENHINTERGRUND", kKeine, L"HOLZ", L"GRAU", L"FLACH", L'F'},
    {L"Terrakotta", L"KUPFER", L"KUPFERHINTERGRUND", kKeine, L"GRAU", L"FLACH", L"FLACH", L'G'},
    {L"Tapete Ton", L"KUPFERTAPETE", L"KUPFERTAPETEHINTERGRUND", kKeine, L"KUPFERTAPETE", L"FLACH", L"FLACH", L'H'},
    {L"Tapete Blau", L"TAPETEBLAU", L"TAPETEBLAUHINTERGRUND", kKeine, L"KUPFERTAPETE", L"FLACH", L"FLACH", L'H'},
    {L"Tapete Grün", L"TAPETEGRUEN", L"TAPETEGRUENHINTERGRUND", kKeine, L"KUPFERTAPETE", L"FLACH", L"FLACH", L'H'},
    {L"Mint", L"MINT", L"MINTHINTERGRUND", kKeine, L"FLACH", L"GRAU", L"MINT", L'I'},
    {L"Rot", L"ROT", L"ROTHINTERGRUND", kKeine, L"ROSA", L"WIN", L"WIN", L'C'},
    {L"Ocker", L"OCKER", L"OCKERHINTERGRUND", kKeine, L"ROSA", L"WIN", L"WIN", L'C'},
    {L"Rosa", L"ROSA", L"ROSAHINTERGRUND", kKeine, L"ROSA", L"ROSA", L"ROSA", L'J'},
    {L"Marmor", L"MARMOR", L"MARMORHINTERGRUND", kKeine, L"KUPFERTAPETE", L"FLACH", L"FLACH", L'H'},
    {L"Bunt", L"BUNT", L"BUNTHINTERGRUND", kKeine, L"ROSA", L"WIN", L"WIN", L'C'},
    {L"Aluminium", L"ALUMINIUM", L"ALUMINIUMHINTERGRUND", kKeine, L"ROSA", L"WIN", L"WIN", L'C'},
    {L"Anderes Hintergrund-Bild...", L"FHINTERGRUNDBILD", L"", kKeine, L"ROSA", L"WIN", L"WIN", L'C'},
    {L"Weiß      Rahmen Flach", L"FWEISS", L"", 0x00FAFAFA, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Rosa", L"FROSA", L"", 0x00C0C0FF, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Karamell", L"FKARAMELL", L"", 0x00C0E0FF, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Gelb", L"FGELB", L"", 0x00C0FFFF, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Grün", L"FGRUEN", L"", 0x00C0FFC0, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Aquablau", L"FAQUABLAU", L"", 0x00FFFFC0, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Babyblau", L"FBABYBLAU", L"", 0x00FFC0C0, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Babyrosa", L"FBABYROSA", L"", 0x00FFC0FF, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Tagesguckblau", L"FTAGESGUCKBLAU", L"", 0x00DE8559, L"ROSA", L"WIN", L"WIN", L'A'},
    {L"Andere Farbe...", L"FANDERE", L"", kKeine, L"ROSA", L"WIN", L"WIN", L'A'},
}};

}  // namespace

const Design& Designtabelle(int nummer)
{
    // Number 6 reads index 5, "Holzrahmen"; zero, a negative number or one above DesignAnzahl
    // gives the first row. The reference stays valid for the whole run, as the table is static.
    return kDesigns[(nummer >= 1 && nummer <= DesignAnzahl) ? nummer - 1 : 0];
}
