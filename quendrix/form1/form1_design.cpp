/*
 * Applies one numbered design to the main window and records its background in the settings.
 * DesignAnwenden first resets the controls, then takes a row of the design table for background
 * and buttons, and lets AussehenAnwenden set colours and borders, each colour being resolved by
 * Designfarbe. Many values are copied from controls that an earlier step has set, so the steps
 * cannot be reordered freely. A missing picture does not stop the work; it is reported at the end.
 */
#include "quendrix/form1/form1.h"

#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/runtime/val.h"
#include "quendrix/design/aussehen.h"
#include "quendrix/design/designtabelle.h"

#include <optional>
#include <string>

namespace quendrix {

namespace {

// Used in two roles: as the key of the table row for a picture chosen by the user, and as the name
// of the setting that holds its path.
constexpr wchar_t kFremdbild[] = L"FHINTERGRUNDBILD";
constexpr wchar_t kFremdfarbe[] = L"FANDERE";

void Rahmen(kit::Umrandung& box, bool dreid, bool rand)
{
    box.Appearance(dreid ? kit::vb3D : kit::vbFlat);
    box.BorderStyle(rand ? kit::vbFixedSingle : kit::vbBSNone);
}

}  // namespace

// With nothing stored the answer is design 1. The range is not checked here; DesignAnwenden does
// that.
int Form1::GespeichertesDesign() { return static_cast<int>(ValGanz(GetSetting(L"Optionen", L"Design", L"1"))); }

void Form1::DesignAnwenden(int design)
{
    std::optional<Fehlerwert> fehler;
    // Remembers only the first missing picture and returns the empty one, so the caller carries on
    // and the user gets a single message.
    auto bild = [&](const std::wstring& name) {
        kit::Bild b = designbilder_.Ressource(name);
        if (!b && !fehler)
            fehler = RessourceFehlt(name);
        return b;
    };

    // 1-2: empty boxes, plain frames.
    Picture1.Visible(false);
    for (kit::Image* box : {&Image1_, &Ordner1, &Ordner1b, &Speichern, &SpeichernB, &Aus, &AusB})
        box->Picture(kit::Bild());
    // Only the width is tested: a box 600 wide becomes 800 by 800, one 900 wide keeps its size and
    // place.
    for (kit::Image* box : {&Ordner1, &Speichern, &Aus})
        if (box->Width() < 800)
            box->Move(box->Left(), box->Top(), 800, 800);
    Toolbar1.Style(kit::tbrFlat);
    Toolbar2.Style(kit::tbrFlat);
    Rahmen(Picture3, false, true);
    Text1_.BorderStyle(kit::vbFixedSingle);

    // 3: the menu, once.
    for (int i = Menues.mnuDesign.Count(); i <= DesignAnzahl; ++i) {
        // The loop begins at the number of entries already loaded, so a later change of design
        // finds them there and adds nothing.
        Menues.mnuDesign.Load(i);
        Menues.mnuDesign(i).Caption(std::wstring(Designtabelle(i).Menutext));
        Menues.mnuDesign(i).Tag = std::wstring(Designtabelle(i).Schluessel);
        Menues.mnuDesign(i).Checked(false);
    }
    // Designs count from 1, so entry 0 stands for none of them.
    Menues.mnuDesign(0).Visible(false);

    // 4-5: the number and the background.
    if (design < 1 || design > DesignAnzahl) {
        // Zero, negative and too large numbers all end as 1. The setting is corrected as well, so
        // the bad number is not read again at the next start; a valid number is not stored under
        // this name here.
        design = 1;
        SaveSetting(L"Optionen", L"Design", L"1");
    }
    const Design& d = Designtabelle(design);
    // Starts from the present window colour, which stays if the row brings none. The window gets
    // the result only near the end, so until then BackColor(), also when read by Designfarbe,
    // gives the previous colour.
    COLORREF inhalt = BackColor();
    if (d.Farbe != CLR_INVALID)
        inhalt = d.Farbe;
    else if (d.Schluessel == kFremdfarbe)
        inhalt = static_cast<COLORREF>(GetSettingZahl(L"Optionen", L"FFarbe", static_cast<long>(BackColor())));
    if (!d.Hintergrund.empty()) {
        Image1_.Picture(bild(std::wstring(d.Hintergrund)));
    } else if (d.Schluessel == kFremdbild) {
        Image1_.Picture(designbilder_.Datei(GetSetting(L"Optionen", kFremdbild, L"")));
        if (!Image1_.Picture())
            Fehlerliste(L"Designauswahl " + std::wstring(d.Menutext) +
                        L" = Hintergrund-Bild nicht gefunden. Verschoben, gelöscht, umbenannt?");
    }
    if (d.Hintergrund.empty() && d.Schluessel != kFremdbild)
        Picture1.BackColor(inhalt);

    // 6: the button pairs, cut to their shapes.
    const struct {
        // References, so that the loop below changes the real buttons and not copies.
        kit::Image& bild;
        kit::Image& zwilling;
        std::wstring name;
    } knoepfe[] = {{Ordner1, Ordner1b, std::wstring(d.Ordner) + L"ORDNER"},
                   {Speichern, SpeichernB, std::wstring(d.Speichern) + L"SPEICHERN"},
                   {Aus, AusB, std::wstring(d.Ende) + L"ENDE"}};
    // Each name stands for two pictures: a prefix "X" in d.Ordner gives "XORDNER-" for the button
    // and "XORDNER_" for its twin.
    for (const auto& k : knoepfe) {
        k.bild.Ausgeschnitten(true);
        k.bild.Picture(bild(k.name + L"-"));
        k.zwilling.Ausgeschnitten(true);
        k.zwilling.Picture(bild(k.name + L"_"));
    }

    // 7: the look.
    Linie.Visible(true);
    AussehenAnwenden(Aussehentabelle(d.Aussehen));

    // 8-9: what every design does.
    Picture3.BackColor(kit::SystemFarbe(COLOR_INFOBK));
    Caption(Programm().Produktname);
    // The copies from Text1_ and Text2 have to follow AussehenAnwenden, which has just set the
    // originals; earlier they would carry over the last design.
    Text1b_.Appearance(Text1_.Appearance());
    Text1b_.BorderStyle(Text1_.BorderStyle());
    Text1b_.ForeColor(Text1_.ForeColor());
    Text1b_.BackColor(Text1_.BackColor());
    Text3.BackColor(Text2.BackColor());
    Text3.ForeColor(Text2.ForeColor());
    Text3.Appearance(Text2.Appearance());
    Text3.BorderStyle(Text2.BorderStyle());
    for (auto [label, box] : {std::pair{&Labeltext2, &Text2}, std::pair{&Labeltext3, &Text3}}) {
        label->FontSize(box->Font().Size);
        label->FontBold(box->Font().Bold);
        label->ForeColor(box->ForeColor());
    }
    Tag = std::to_wstring(design);
    Frame1.BackColor(File1_.BackColor());
    List1_.Visible(false);
    List1_.FontSize(File1_.Font().Size);
    Text4c.ForeColor(RGB(0, 0, 0));
    Picture5.Picture(bild(L"PFEILRECHTS-"));
    Picture5b.Picture(bild(L"PFEILRECHTS_"));

    // 10-11: the count label's colour, kept in its shadow's tag; the background setting.
    Gespeichert_.ForeColor(Label4.ForeColor());
    GespeichertB.Tag = std::to_wstring(Label4.ForeColor());
    // Must stay behind the two lines above: they save the count colour that AussehenAnwenden put
    // into Label4, and this line overwrites it.
    Label4.ForeColor(Label11.ForeColor());
    // Designs up to 18 store their key, later ones the colour itself as a decimal number, for
    // example 16777215 for white.
    SaveSetting(L"Optionen", L"Hintergrund",
                design <= 18 ? std::wstring(d.Schluessel) : std::to_wstring(kit::FarbeAufgeloest(inhalt)));

    // 12-13: layout, marks, and the window's colour.
    Form_Resize();
    for (int i = 0; i <= DesignAnzahl; ++i)
        if (Menues.mnuDesign.Loaded(i))
            Menues.mnuDesign(i).Checked(false);
    Label1_.Tag = std::to_wstring(Label1_.ForeColor());
    Nullschalter();
    Picture1.Visible(true);
    BackColor(inhalt);
    if (fehler) {
        // Empties the stored number so that it no longer names a design with a missing picture.
        // What could be applied stays on screen.
        SaveSetting(L"Optionen", L"Design", L"");
        Fehlerliste(FehlerText(*fehler, L" Designauswahl " + std::to_wstring(design)));
    }
}

// Turns a table entry into a colour. Most sources are read from the controls at the moment of the
// call, so the result depends on what has been set before. Fest leaves the switch and takes the
// colour written in the table.
COLORREF Form1::Designfarbe(const Farbwahl& wahl, COLORREF linieVorher) const
{
    switch (wahl.Quelle) {
    case Farbquelle::Weiss: return RGB(255, 255, 255);
    case Farbquelle::Fensterfarbe: return BackColor();
    case Farbquelle::DateilisteHinten: return File1_.BackColor();
    case Farbquelle::DateilisteVorn: return File1_.ForeColor();
    case Farbquelle::Check1Hinten: return Check1.BackColor();
    case Farbquelle::Text1Vorn: return Text1_.ForeColor();
    case Farbquelle::LinieVorher: return linieVorher;
    case Farbquelle::Desktop: return kit::SystemFarbe(COLOR_DESKTOP);
    case Farbquelle::Fest: break;
    }
    return wahl.Farbe;
}

void Form1::AussehenAnwenden(const Aussehen& a)
{
    // Read before Linie is recoloured, so LinieVorher means the colour from before this design
    // wherever it is used below.
    const COLORREF linieVorher = Linie.BackColor();
    // Comes first because DateilisteHinten reads this background for the fields that follow.
    if (a.DateilisteAusLabel1)
        File1_.BackColor(Label1_.ForeColor());
    Text1_.BackColor(Designfarbe(a.Text1Hinten, linieVorher));
    // Set before Text2, the count colour and the line, which may take it over through the source
    // Text1Vorn.
    Text1_.ForeColor(Designfarbe(a.Text1Vorn, linieVorher));
    Text2.BackColor(Designfarbe(a.Text2Hinten, linieVorher));
    Text2.ForeColor(Designfarbe(a.Text2Vorn, linieVorher));
    Rahmen(Text2, a.Text2Dreid, a.Text2Rand);
    Label4.ForeColor(Designfarbe(a.Zaehlfarbe, linieVorher));
    Linie.BackColor(Designfarbe(a.Linie, linieVorher));
    // Bevels count from 0 and panels from 1. With two panels only the first two bevels are used.
    for (int i = 0; i < 3 && i < StatusBar1_.Panels.Count(); ++i)
        StatusBar1_.Panels(i + 1).Bevel(a.Bevels[i]);
    Eingabefeld_.Appearance(a.EingabefeldDreid ? kit::vb3D : kit::vbFlat);
    File1_.Appearance(a.DateilisteDreid ? kit::vb3D : kit::vbFlat);
    Text1_.Appearance(a.Text1Dreid ? kit::vb3D : kit::vbFlat);
    // Only the departures from the reset are handled from here on: DesignAnwenden has already
    // given Text1_ and Picture3 a border and both toolbars the flat style. Without that reset the
    // last design's choice would remain.
    if (!a.Text1Rand)
        Text1_.BorderStyle(kit::vbBSNone);
    if (!a.Picture3Rand)
        Rahmen(Picture3, false, false);
    if (a.LeistenDreid) {
        Toolbar1.Style(kit::tbrStandard);
        Toolbar2.Style(kit::tbrStandard);
    }
}

}  // namespace quendrix
