/*
 * Runs the picture strip of the icon form: a column of square thumbnails from one folder, a slider
 * that picks where in the folder it starts, and a file list. BilderleisteGestalten creates the
 * controls and wires their events, and BilderleisteAnordnen gives them their places. Releasing a
 * slider arrow turns its height into a file index for BildergalerieICON, which fills the
 * thumbnails from File1. A clicked thumbnail or list entry goes on to QuelleSetzen. The setting
 * LetzteDatei supplies the folder whenever no path is passed.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "zelqor/form2_ico/bilderleiste.h"
#include "zelqor/form2_ico/platzieren.h"

#include <cmath>

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";

// Controls are placed in twips, while slider and tile arithmetic runs in pixels. Widths go through
// here too, because the tiles are square.
int Px(int twips) { return kit::TwipsZuPixelY(twips); }

std::wstring OhneSchraegstrich(std::wstring ordner)
{
    if (ordner.size() > 3 && ordner.back() == L'\\')
        ordner.pop_back();
    return ordner;
}

}  // namespace

// Built afresh for each use, so the slider arithmetic follows the present frame height and file
// count.
Schieberegler Form2_ico::Regler() const
{
    Schieberegler r;
    r.rahmenOben = Px(PictureGalerieRahmen.Top());
    r.rahmenHoehe = Px(PictureGalerieRahmen.Height());
    r.hoehe = Px(Pfeilindex.Height());
    r.anzahlDateien = File1.ListCount();
    return r;
}

void Form2_ico::BilderleisteGestalten()
{
    Image8.ToolTipText(L"Ordner wählen...");
    Image8.Stretch(true);
    Image8.Ausgeschnitten(true);  // the key colour of the resource picture is transparent
    Image8.Picture(kit::Bild::Uebernehmen(BildLaden(L"MENUICONORDNEROFFEN")));
    Image8.Click = [this] {
        if (mÖffnen().empty())
            return;
        // The slider goes back to the start before the strip is forced open and filled from file
        // 0.
        PfeilbewegenmitValue(0);
        BilderleisteEinAus(true);
        BildergalerieICON(GetSetting(OPTIONEN, L"LetzteDatei"), 1, 0);
    };
    Image8.Erstellen(*this, 0, 0, 300, 300);
    Image6.ToolTipText(L"Bilderleiste   Ein-Ausblenden   /   re.Maustaste  Ordnerliste  Ein-Ausblenden");
    Image6.Stretch(true);
    Image6.Ausgeschnitten(true);  // the key colour of the resource picture is transparent
    Image6.Picture(kit::Bild::Uebernehmen(BildLaden(L"MENUICONLISTE")));
    Image6.MouseUp = [this](int button, int, int, int) {
        if (button != kit::vbLeftButton) {
            OrdnerlisteEinAus();
            return;
        }
        BilderleisteEinAus(false);
        LeistenwerteSetzen();
        // With no more than element 0 loaded, the strip is filled now; thumbnails already there
        // are shown again without reading the files.
        if (PictureGalerieRahmen.Visible() && ImageBild.Count() <= 1)
            BildergalerieICON(L"", 1, 0);
    };
    Image6.Erstellen(*this, 0, 0, 300, 300);

    PictureGalerieRahmen.Visible(false);
    PictureGalerieRahmen.Erstellen(*this, 0, 0, 300, 300);
    PictureGalerie.BorderStyle(kit::vbBSNone);
    PictureGalerie.Click = [this] { BildergalerieICON(L"", 1, 0); };
    PictureGalerie.Erstellen(PictureGalerieRahmen, 0, 0, 300, 300);
    ImageBild(0).Stretch(true);
    ImageBild(0).Erstellen(PictureGalerie, 0, 0, 300, 300);
    ImageBild.Click = [this](int i) { LeistenbildGewaehlt(i); };

    Label13.Visible(false);
    Label13.Erstellen(*this, 0, 0, 300, 300);
    PfeilLabel.Visible(false);
    PfeilLabel.BackStyle = kit::vbOpaque;
    PfeilLabel.BackColor(RGB(192, 255, 192));
    PfeilLabel.Erstellen(*this, 0, 0, 300, 300);
    const wchar_t* pfeile[] = {L"ICONPFEILRECHTS", L"ICONPFEILLINKS"};
    kit::Image* regler[] = {&Pfeilindex, &PfeilindexB};
    for (int i = 0; i < 2; ++i) {
        regler[i]->Visible(false);
        regler[i]->Stretch(true);
        regler[i]->Picture(kit::Bild::Uebernehmen(BildLaden(pfeile[i])));
        // The pictures are reloaded on release, not during the drag, because a reload reads every
        // file in the range.
        regler[i]->MouseUp = [this](int, int, int, int) {
            pfeilZiehen_ = false;
            BildergalerieICON(L"", 1, PfeilposIndex());
        };
        regler[i]->Erstellen(*this, 0, 0, 300, 300);
    }
    for (kit::Control* griff : {static_cast<kit::Control*>(&Pfeilindex), static_cast<kit::Control*>(&PfeilindexB),
                                static_cast<kit::Control*>(&PfeilLabel)}) {
        griff->MouseDown = [this](int, int, int, int y) {
            pfeilZiehen_ = true;
            // Keeps how far below its top edge the part was grabbed, so that it does not jump to
            // the pointer on the first move.
            pfeilGriff_ = Px(y);
        };
        griff->MouseMove = [this](int, int, int, int y) {
            if (pfeilZiehen_)
                Pfeilbewegen(y);
        };
    }
    PfeilLabel.MouseUp = [this](int, int, int, int) { pfeilZiehen_ = false; };

    File1.Visible(false);
    File1.Pattern(leistenMuster_);
    File1.Click = [this] { OrdnerlisteGewaehlt(); };
    File1.MouseMove = [this](int, int, int, int) { File1.ZOrder(0); };
    File1.Erstellen(*this, 0, 0, 300, 300);
    File1.Path(Programm().Pfad);

    ProgressBar1.Visible(false);
    ProgressBar1.Erstellen(*this, 0, 0, 300, 300);
}

void Form2_ico::BilderleisteAnordnen(const IkonAnordnung& a)
{
    Platzieren(Image8, a.Image8);
    Platzieren(Image6, a.Image6);
    Platzieren(PictureGalerieRahmen, a.Rahmen);
    PictureGalerie.Move(0, 0, PictureGalerieRahmen.ScaleWidth(), PictureGalerieRahmen.ScaleHeight());
    Platzieren(Label13, a.Label13);
    Platzieren(PfeilLabel, a.PfeilLabel);
    Platzieren(File1, a.File1);
    // Read before Platzieren overwrites it. Erstellen set the top to 0, so 0 counts as not yet
    // moved and the layout's position stands; otherwise the old position is restored, clamped to
    // the new track.
    const int pfeilOben = Pfeilindex.Top();
    Platzieren(Pfeilindex, a.Pfeilindex);
    Platzieren(PfeilindexB, a.PfeilindexB);
    // The slider keeps its place on the track.
    if (pfeilOben != 0) {
        for (kit::Control* teil : {static_cast<kit::Control*>(&Pfeilindex), static_cast<kit::Control*>(&PfeilindexB),
                                   static_cast<kit::Control*>(&PfeilLabel)})
            teil->Top(kit::PixelZuTwipsY(PfeilBegrenzt(Regler(), Px(pfeilOben))));
    }
}

// Fills the strip with the part of the folder that belongs to Pos. Mode 1 filters by
// leistenMuster_, any other mode by *.exe. Waiting input breaks the work off, so slow loading does
// not hold up the next click; all exits run through ende.
void Form2_ico::BildergalerieICON(const std::wstring& FOrdnerDatei, int Bilder1_Programme2, int Pos)
{
    const int breite = Px(PictureGalerie.Width());
    const int proRahmen = BilderProRahmen(Px(PictureGalerieRahmen.Height()), breite);
    std::wstring ordner = FOrdnerDatei.empty() ? GetSetting(OPTIONEN, L"LetzteDatei", SpezialordnerNr(11)) : FOrdnerDatei;
    ordner = OrdnerVonPfad(ordner);
    File1.Pattern(Bilder1_Programme2 == 1 ? leistenMuster_ : L"*.exe");
    // File1 may still list the former folder, so the count is given as 0; this range only serves
    // the caption if unloading breaks off. ende captures bereich by reference and later sees the
    // final one.
    Leistenbereich bereich = LeistenBereichBerechnen(Pos, proRahmen, 0);
    const auto ende = [&] {
        IconFortschrittZeigen(0, false);
        Label13.Caption(LeistenText(bereich.pos, File1.ListCount()));
    };
    // Element 0 stays loaded, as BilderleisteGestalten created it inside PictureGalerie.
    for (int i = ImageBild.UBound(); i >= 1; --i) {
        ImageBild.Unload(i);
        if (qx::EingabeWartet())
            return ende();
    }
    File1.Path(OhneSchraegstrich(ordner));
    File1.Refresh();
    PictureGalerieRahmen.Visible(false);
    ImageBild(0).Move(0, 0, PictureGalerie.Width(), PictureGalerie.Width());
    // ListCount belongs to the new folder only after Path and Refresh.
    bereich = LeistenBereichBerechnen(Pos, proRahmen, File1.ListCount());
    const std::wstring folder = OrdnerVonPfad(File1.Path());
    for (int i = bereich.erster, k = 0; i <= bereich.letzter; ++i, ++k) {
        // Here i is the index in the folder, not the tile number: a range from 45 to 55 moves the
        // bar once, at 50.
        if (i % 50 == 0)
            IconFortschrittZeigen(10, true);
        if (qx::EingabeWartet())
            return ende();
        kit::Image& bild = ImageBild.Load(k);
        bild.Stretch(true);
        const std::wstring name = File1.List(i);
        const bool programm = Bilder1_Programme2 != 1 || File_Endungvorhanden(name, L"exe");
        bild.Picture(programm ? DateiSymbol(folder + name) : BildDateiLaden(folder + name));
        // Tiles are stacked downwards: with breite 64, tile k = 3 starts at 192 pixels.
        bild.Move(0, kit::PixelZuTwipsY(k * breite), PictureGalerie.Width(), kit::PixelZuTwipsY(breite));
        bild.Visible(true);
        bild.ToolTipText(std::to_wstring(i + 1) + L". " + name);
        bild.Tag = folder + name;
    }
    PictureGalerie.Height(PictureGalerieRahmen.Height());
    PictureGalerieRahmen.Visible(true);
    Image6.BorderStyle(1);
    ende();
}

int Form2_ico::PfeilposIndex() const { return zelqor::PfeilposIndex(Regler(), Px(Pfeilindex.Top())); }

// Holds both arrows and the label at one height, so Pfeilbewegen can measure from Pfeilindex
// whichever of them is dragged. The argument is in pixels.
void Form2_ico::PfeilSetzen(int oben)
{
    const int top = kit::PixelZuTwipsY(PfeilBegrenzt(Regler(), oben));
    Pfeilindex.Top(top);
    PfeilindexB.Top(top);
    PfeilLabel.Top(top);
    PictureGalerie.Top(0);
}

// Y counts in twips from the top of the held part. With the top at 200 pixels, the grab at 5 and
// the mouse at 12, the part moves to 207 before clamping.
void Form2_ico::Pfeilbewegen(int Y)
{
    PfeilSetzen(Px(Pfeilindex.Top()) + Px(Y) - pfeilGriff_);
    Label13.Caption(LeistenText(PfeilposIndex(), File1.ListCount()));
}

void Form2_ico::PfeilbewegenmitValue(int ScrollValue) { PfeilSetzen(PfeilOben(Regler(), ScrollValue)); }

void Form2_ico::LeistenwerteSetzen()
{
    // An empty list would give -1; the maximum keeps the upper end from falling below Min.
    VScroll1.Max = std::max(VScroll1.Min, File1.ListCount() - 1);
    const int breite = Px(ImageBild(0).Width());
    // Tiles per frame height, halves rounded to even in the default rounding mode: 450 / 100 gives
    // 4, 550 / 100 gives 6. A width of 0 gives 1 instead of a division by zero.
    VScroll1.SmallChange = breite > 0 ? int(std::nearbyint(double(Px(PictureGalerieRahmen.Height())) / breite)) : 1;
}

// With erzwingen the strip is opened in any case, otherwise it toggles. Closing also hides the
// file list; opening leaves the list as it is.
void Form2_ico::BilderleisteEinAus(bool erzwingen)
{
    const bool zeigen = erzwingen || !PictureGalerieRahmen.Visible();
    for (kit::Control* teil : {static_cast<kit::Control*>(&PictureGalerieRahmen), static_cast<kit::Control*>(&Label13),
                               static_cast<kit::Control*>(&Pfeilindex), static_cast<kit::Control*>(&PfeilindexB),
                               static_cast<kit::Control*>(&PfeilLabel)})
        teil->Visible(zeigen);
    Image6.BorderStyle(zeigen ? 1 : 0);
    if (!zeigen) {
        File1.Visible(false);
        return;
    }
    Pfeilindex.ZOrder(0);
    PfeilindexB.ZOrder(0);
}

void Form2_ico::OrdnerlisteEinAus()
{
    File1.Visible(!File1.Visible());
    if (File1.Visible())
        File1.ZOrder(0);
}

void Form2_ico::LeistenbildGewaehlt(int index)
{
    for (auto& bild : ImageBild)
        bild.BorderStyle(0);
    kit::Image& bild = ImageBild(index);
    bild.BorderStyle(1);
    // A thumbnail without a picture gets another try from the path in its Tag. If that fails too,
    // the method ends before the setting and the labels change.
    if (!bild.Picture() && !bild.Tag.empty())
        bild.Picture(BildDateiLaden(bild.Tag));
    kit::Bild quelle = bild.Picture();
    if (!quelle)
        return;
    // From now on this file's folder is the one BildergalerieICON opens when it gets no path.
    SaveSetting(OPTIONEN, L"LetzteDatei", bild.Tag);
    Label12.Caption(bild.Tag);
    Label12.Tag = bild.Tag;
    Label4.Caption(bild.ToolTipText());
    QuelleSetzen(quelle);
}

void Form2_ico::OrdnerlisteGewaehlt()
{
    const std::wstring name = File1.FileName();
    if (name.empty())
        return;
    const kit::Bild bild = QuelleLaden(OrdnerVonPfad(File1.Path()) + name);
    // If loading fails, the present source stays.
    if (bild)
        QuelleSetzen(bild);
    File1.ZOrder(0);
}

void Form2_ico::IconFortschrittZeigen(double Wert, bool Anzeigen)
{
    if (!Anzeigen) {
        ProgressBar1.Value(10);
        ProgressBar1.Visible(false);
        return;
    }
    ProgressBar1.Move(0, StatusBar1.Top(), StatusBar1.Panels(1).Width(), StatusBar1.Height());
    ProgressBar1.Value(qx::Fortschrittswert(ProgressBar1.Value(), Wert, ProgressBar1.Min(), ProgressBar1.Max()));
    ProgressBar1.Visible(true);
    ProgressBar1.ZOrder(0);
    // Lets the bar be painted while the loading loop holds the thread. Other event handlers can
    // run in here as well.
    kit::DoEvents();
}

}  // namespace zelqor
