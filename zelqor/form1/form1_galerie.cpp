/*
 * Stores copies in the gallery, reads folders into it, lays out its grid and handles hovering,
 * selecting, marking and viewing. Pictures sit in places numbered from 1, with Bildpos as the last
 * number given; the Tag of a place names the full picture and Miniatur its thumbnail.
 * LetzteBilderEinlesen shows the usual path: clear with Bildergalerie(-1), fill with
 * GalerieEinlesen, then arrange in Timer2_Timer. Long loops look for waiting input and may stop
 * early, so each has to leave a usable gallery behind. A click sets AuswahlBild, on which the
 * viewer, the album and the marking work.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/abbruch.h"
#include "common/util/auswahldialoge.h"
#include "common/util/fortschritt.h"
#include "common/util/leeresfarbbild.h"
#include "common/util/pfade.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "shared_windows/album/form2_diaordner.h"
#include "zelqor/form2/form2.h"
#include "zelqor/galerie/cachenamen.h"
#include "zelqor/ikon/plattform/ikondateien.h"
#include "zelqor/galerie/raster.h"
#include "zelqor/galerie/vorausleser.h"
#include "zelqor/rahmen/ton.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zelqor {
namespace {

// A reading shows its progress in the caption and the bar as often as the eye follows.
constexpr ULONGLONG kAnzeigeAbstandMs = 100;

std::wstring Zahl(double wert) { return std::to_wstring(std::lround(wert)); }

// Asks through an error code, so a missing or locked file gives 0 bytes and no exception.
double DateiBytes(const std::wstring& pfad)
{
    std::error_code fehler;
    const auto bytes = std::filesystem::file_size(pfad, fehler);
    return fehler ? 0.0 : static_cast<double>(bytes);
}

}  // namespace

// ---- Progress bar under the toolbar ----

void Form1::FortschrittZeigen(double, double Wert, bool Zeigen)
{
    if (!Zeigen) {
        // The next run works out its value from the one the bar holds, so hiding puts it back to
        // 10 as a fixed starting point.
        ProgressBar1_.Value(10);
        ProgressBar1_.Visible(false);
        return;
    }
    const int oben = Toolbar1.Visible() ? Toolbar1.Top() + Toolbar1.Height() : 0;
    ProgressBar1_.Move(0, oben, ScaleWidth(), ProgressBar1_.Height());
    ProgressBar1_.Value(qx::Fortschrittswert(ProgressBar1_.Value(), Wert, ProgressBar1_.Min(), ProgressBar1_.Max()));
    ProgressBar1_.Visible(true);
    ProgressBar1_.ZOrder(0);
    // This lets the bar be painted but also runs waiting handlers, so members such as Abgebrochen
    // can change during the call.
    kit::DoEvents();
}

// ---- Storing and clearing (Bildergalerie) ----

void Form1::Bildergalerie(int loeschen)
{
    // Counts up in both modes: with 0 this is the number of the new picture, with -1 a complete
    // clearing sets it back to 0.
    Bildpos += 1;
    MousePointer(kit::vbHourglass);
    if (loeschen == -1) {
        Shape3.Visible(false);
        bool ganz = true;
        Schleifentakt eingabe(kEingabeAbstandMs);
        for (int i = 1; i < Galerie.Count(); ++i) {
            // Input is looked for only at intervals, which keeps the loop fast. After a break the
            // places not reached keep their pictures, no places are unloaded and Bildpos is not
            // reset.
            if (eingabe.Faellig() && qx::EingabeWartet()) {
                Fehler();
                ganz = false;
                break;
            }
            Galerie(i).Bild = {};
            Galerie(i).Tag.clear();
            Galerie(i).Miniatur.clear();
        }
        if (ganz) {
            Galerie.UnloadAb(49);
            Bildpos = 0;
            Galerie.Neuzeichnen();
            // With the gallery in view, clearing ends here, and this exit has to put the mouse
            // pointer back itself. Otherwise the run goes on, so that the counters below show 0.
            if (Picture2.Visible()) {
                MousePointer(kit::vbDefault);
                return;
            }
        }
    }
    const int nummer = static_cast<int>(std::lround(Bildpos));
    // The thumbnail: the whole copy stretched to a seventh of the copy area.
    const Pixelbild mini = Skaliert(Kopie, std::max(1, kit::TwipsZuPixelX(Picture1.Width() / 7)),
                                    std::max(1, kit::TwipsZuPixelY(Picture1.Height() / 7)));
    Picture3.Move(Picture3.Left(), Picture3.Top(), Picture1.Width() / 7, Picture1.Height() / 7);
    if (loeschen == 0) {
        // Load is called for from the last existing place on: with a Count() of 50 that is number
        // 49 and above. Smaller numbers fill places that are already there.
        if (nummer >= Galerie.Count() - 1) {
            Galerie.Load(nummer);
            Galerie.Zeigen(nummer, true);
        }
        // A fresh name also in the cache, so that no earlier copy is overwritten.
        std::wstring name = CacheBildname(Jetzt(), TempDateiname());
        while (DateiVorhanden(OrdnerBilderTemp + name))
            name = CacheBildname(Jetzt(), TempDateiname());
        const std::wstring bild = OrdnerBilderTemp + name;
        const std::wstring miniPfad = MiniPfad(bild);
        BmpSpeichern(bild, Kopie);
        Galerie(nummer).Miniatur = miniPfad;
        // The place gets the thumbnail only if its file could be written; otherwise it stays
        // without a picture.
        Galerie.BildSetzen(nummer, BmpSpeichern(miniPfad, mini) ? mini : Pixelbild{});
        Galerie(nummer).Tag = bild;
        Galerie(nummer).ToolTipText = std::to_wstring(nummer) + L". " + name;
        // Ties the shown copy to its file, which DateinameInfo relies on. In the other branch the
        // Tag is cleared, because no file belongs to the copy.
        Picture1.Tag = bild;
    } else {
        Picture1.Tag.clear();
    }
    if (Picture4.Visible())
        Picture4.Picture(Picture1.Picture());
    StatusBar1_.Panels(L"LED").Text(Zahl(Bildpos));
    Toolbar1.Buttons(L"LED").Caption(Zahl(Bildpos));
    Toolbar1.Buttons(L"Bilder").Image(L"GELB");
    // The layout is left to Timer2_Timer, so several changes in quick succession can share one
    // layout.
    Timer2.Enabled(true);
    // The copy now belongs to a file again, so the mark of an earlier zoom must go; DateinameInfo
    // would otherwise write a temporary file.
    mnuZoomX(0).Tag.clear();
    // Only a text with a colon, an x or the label's own Tag is replaced by the new number; other
    // messages stay.
    const std::wstring caption = Label1_.Caption();
    if (caption.find(L':') != std::wstring::npos || caption.find(L'x') != std::wstring::npos ||
        caption.find(Label1_.Tag) != std::wstring::npos)
        Label1_.Caption(Label1_.Tag + L" " + Zahl(Bildpos));
    Shape2.Visible(true);
    MousePointer(kit::vbDefault);
}

// ---- Reading a folder into the gallery ----

void Form1::GalerieEinlesen(const std::wstring& Ordner, double Start)
{
    SanduhrZeigen(true);
    Picture2.AutoRedraw(false);
    Vorschau.Picture({});
    Vorschau.Visible(false);
    Timer2.Enabled(false);
    kit::DoEvents();
    std::wstring ordner = qx::MitSchraegstrich(OrdnerVonPfad(Ordner));
    long listCount = 0;
    if (OrdnerVorhanden(ordner)) {
        File1_.Path(ordner);
        // The comparison is with the whole path. A file picked inside the cache folder therefore
        // counts as another folder and is read with the general pattern.
        const bool cache = Ordner == OrdnerBilderTemp;
        File1_.Pattern(cache ? kCacheMuster : kOrdnerMuster);
        // A plain red picture, which Galerie_MouseMove shows when neither the file nor a thumbnail
        // is to be had.
        LeeresBildPfad = qx::LeeresFarbbild(RGB(255, 0, 0));
        Bildpos = 0;
        listCount = File1_.ListCount();
        // Turns the number of last pictures wanted into the first list index: 300 of 1000 start at
        // 700, and 300 of 200 start at 0, which reads them all. So does 0. The number must not be
        // negative, as it would then be used as an index.
        long start = static_cast<long>(Start);
        if (start > 0)
            start = listCount - start > 0 ? listCount - start : 0;
        const long anzahl = listCount - start;
        bool lesen = true;
        // Exactly 500 pictures, the most that the second cache menu entry asks for, are read
        // without this question.
        if (anzahl > 500)
            lesen = Dialog().MsgBox(std::to_wstring(anzahl) +
                                        L" Bilder\r\n\r\nHinweis: Computerbelastbarkeit beachten.\r\nTipp: Dateien in "
                                        L"einem anderen Ordner auslagern.\r\nAbbechen mit Taste [Esc]\r\n\r\nBilder "
                                        L"einlesen?\r\n",
                                    vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK;
        if (lesen) {
            auto ueberschrift = [&](long i) {
                Caption(std::to_wstring(i) + L" bis " + std::to_wstring(listCount) + L" Bilder einlesen.  Abbrechen mit [Esc]");
            };
            ueberschrift(start);
            Galerie.ErwarteteAnzahl(static_cast<size_t>(anzahl));
            std::vector<std::wstring> miniaturen;
            miniaturen.reserve(static_cast<size_t>(anzahl));
            // The paths are collected beforehand, because the reader that works ahead needs the
            // whole list. Entry 0 belongs to list index start, hence the i - start below.
            for (long i = start; i < listCount; ++i)
                miniaturen.push_back(ordner + File1_.List(static_cast<int>(i)));
            Vorausleser leser(miniaturen, Galerie.Platzgrenze());
            // Caption and bar follow every 20 pictures, but not more often than the eye does.
            Schleifentakt eingabe(kEingabeAbstandMs), anzeige(kAnzeigeAbstandMs);
            for (long i = start; i < listCount; ++i) {
                // Abgebrochen is tested for each picture, the input queue only at intervals. Any
                // answer but 1 ends the reading, and the pictures read so far stay.
                if (Abgebrochen || (eingabe.Faellig() && qx::EingabeWartet())) {
                    std::wstring leer;
                    if (WeiterNachUnterbrechung(leer) != 1)
                        break;
                    // Without this reset the question would come again at the very next picture.
                    Abgebrochen = false;
                    Fehler();
                }
                if (i % 20 == 0 && anzeige.Faellig()) {
                    ueberschrift(i);
                    FortschrittZeigen(100, 10, true);
                }
                // Checked at the list indexes that divide by 500. A load of 96 percent or more
                // ends the reading with what is there.
                if (i % 500 == 0 && ArbeitsspeicherPruefen() != 0)
                    break;
                const std::wstring name = File1_.List(static_cast<int>(i));
                std::wstring& miniatur = miniaturen[static_cast<size_t>(i - start)];
                // Places are numbered by pictures read, not by list index: a reading that starts
                // at index 700 still fills place 1 first.
                Bildpos += 1;
                const int nummer = static_cast<int>(Bildpos);
                if (nummer >= Galerie.Count() - 1)
                    Galerie.Load(nummer);
                Galerieplatz& platz = Galerie(nummer);
                platz.ToolTipText = std::to_wstring(nummer) + L". " + name;
                // Hidden first: a place the last grid showed would be drawn again at once.
                platz.Visible = false;
                // The cache list names thumbnails, so the full picture's path is derived from the
                // name. In other folders the listed file serves as both. The path is copied here
                // before the next line gives miniatur away.
                platz.Tag = cache ? VollbildAusMini(ordner, name) : miniatur;
                Galerie.BildGelesen(nummer, std::move(miniatur), leser.Nehmen(static_cast<size_t>(i - start)));
            }
        }
    }
    // Reached on every way through, also with a missing folder or a declined question; the bar and
    // the hourglass must be taken away in each case.
    Toolbar1.Buttons(L"LED").Caption(Zahl(Bildpos) + L" von " + std::to_wstring(listCount));
    Caption(L"Einlesen beendet");
    if (ArbeitsspeicherPruefen() != 0)
        Dialog().MsgBox(L"Der Arbeitsspeicher ist ausgelastet.\r\n\r\nTipp: Weniger Bilder oder Programme", vbInformation);
    FortschrittZeigen(100, 100, false);
    SanduhrZeigen(false);
}

void Form1::LetzteBilderEinlesen(double Anzahl, const std::wstring& OrdnerDatei)
{
    FortschrittZeigen(100, 10, true);
    kit::DoEvents();
    // A cancel left over from earlier work would otherwise interrupt the reading at its first
    // picture.
    Abgebrochen = false;
    Bildergalerie(-1);
    Umschalten(2, -1);
    // A path that is neither an existing file nor a folder falls back to the cache folder.
    GalerieEinlesen(DateiVorhanden(OrdnerDatei) || OrdnerVorhanden(OrdnerDatei) ? OrdnerDatei : OrdnerBilderTemp, Anzahl);
    // A reading is a whole burst of changes: the grid is laid out at once, unless input
    // waits, which goes first and leaves the layout to the timer.
    if (qx::EingabeWartet())
        Timer2.Enabled(true);
    else
        Timer2_Timer();
    TonSpielen(L"standard");
}

void Form1::LetzteBilderFragen()
{
    const std::wstring n = GetSetting(L"Optionen", L"AnzahlLetzteBilder", L"300");
    const int antwort =
        Dialog().MsgBox(L"Tipp: Menü>Cache>Alle\r\n\r\nEinlesen der letzten Bilder:\r\n\r\n\r\nJa = die letzten 50 "
                        L"Bilder\r\n\r\nNein = Eine Zahl eingeben...\r\n",
                        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
    if (antwort == vbYes) {
        LetzteBilderEinlesen(50, L"");
    } else if (antwort == vbNo) {
        const std::wstring eingabe =
            EingabeDialog(n, Programm().Produktname + L" - Anzahl der lezten Bilder", L"Eine Zahl eingeben:");
        if (eingabe.empty())
            return;
        // Below 0 reads all pictures, as a text that is no number does.
        const double zahl = std::max(0.0, Val(eingabe));
        SaveSetting(L"Optionen", L"AnzahlLetzteBilder", Zahl(zahl));
        LetzteBilderEinlesen(zahl, L"");
    }
}

// ---- The grid ----

void Form1::Timer2_Timer()
{
    // Switched off first, so each request for a layout runs once.
    Timer2.Enabled(false);
    const int n = Galerie.Count() - 1;
    const Raster raster = RasterFuer(n);
    // The heights of the text, menu and label rows are summed in the same way in Galerie_MouseMove
    // for the preview; keep the two sums alike.
    const Zelle zelle = ZelleFuer(raster, Picture2.ScaleWidth(), Picture2.ScaleHeight(),
                                  Text2.Height() + GallerieMenu(0).Height() + Label4(3).Height());
    int x = 0, y = 0;
    Schleifentakt eingabe(kEingabeAbstandMs);
    for (int i = 1; i <= n; ++i) {
        if (eingabe.Faellig() && qx::EingabeWartet()) {
            Fehler();
            // The places not yet set would still stand at their old positions, over the new grid,
            // so they are hidden.
            for (int rest = i; rest <= n; ++rest)
                Galerie.Zeigen(rest, false);
            break;
        }
        Galerie.Setzen(i, x, y, zelle.breite, zelle.hoehe, true);
        // With 4 columns, places 1 to 4 fill the first row; after place 4, x returns to 0 and y
        // grows by one cell height, where place 5 begins.
        if (i % raster.spalten == 0) {
            x = 0;
            y += zelle.hoehe;
        } else {
            x += zelle.breite;
        }
    }
    Galerie.Neuzeichnen();
    // The selection frame is a separate shape and has to follow its place to the new position and
    // size.
    if (Shape3.Visible() && Galerie.Vorhanden(static_cast<int>(AuswahlBild))) {
        const Galerieplatz& platz = Galerie(static_cast<int>(AuswahlBild));
        Shape3.Move(platz.Left, platz.Top, platz.Width, platz.Height);
    }
}

// ---- Hover preview, selection, the viewer ----

void Form1::Galerie_MouseMove(int k)
{
    BeschriftungenZuruecksetzen(L"Image1" + std::to_wstring(k));
    // While a reading shows its bar, mouse moves let in by DoEvents must not load previews.
    if (ProgressBar1_.Visible())
        return;
    Galerie.MousePointer(Markiermodus ? kit::vbArrow : kit::vbDefault);
    Picture2.AutoSize(false);
    Picture2.AutoRedraw(false);
    const Galerieplatz& platz = Galerie(k);
    const std::wstring& p = platz.Tag;
    if (p.empty()) {
        Caption(std::to_wstring(k) + L" ist leer. Bilder-Galerie");
        Picture2.Tag = Caption();
        // Forgetting the path makes the next filled place load its preview, even if it is the one
        // shown before.
        Vorschau.Tag.clear();
        Vorschau.Visible(false);
        return;
    }
    // Mouse moves come in quick succession over one place; the file is read only when the picture
    // changes.
    if (p == Vorschau.Tag)
        return;
    if (!DateiVorhanden(p))
        Caption(std::to_wstring(k) + L" ist leer. Bilder-Galerie");
    else
        Caption(std::to_wstring(k) + L". " + p + L" = " + FormatZahl(DateiBytes(p) / 1024, L"###,###0") +
                L" KB. Bilder-Galerie");
    // DateinameInfo and Kopieren use this as the picture under the mouse; without a file it is
    // only the caption text.
    Picture2.Tag = DateiVorhanden(p) ? p : Caption();
    if (Galerie.Count() >= 1 && Galerie.Count() <= 9999) {
        const Vorschauplatz ort =
            VorschauFuer({platz.Left, platz.Top, platz.Width, platz.Height}, Picture2.Width(), Picture2.Height(),
                         Picture2.ScaleWidth(), Picture2.ScaleHeight(),
                         Text2.Height() + GallerieMenu(0).Height() + Label4(3).Height());
        Vorschau.Move(ort.left, ort.top, ort.breite, ort.hoehe);
        Vorschau.Picture({});
        // Tried in order: the file itself, the thumbnail held in the place, the red picture. A
        // deleted file can thus still be previewed from its thumbnail.
        std::optional<Pixelbild> bild = BildLesen(p);
        if (!bild && !platz.Bild.Leer())
            bild = platz.Bild;
        if (!bild)
            bild = BildLesen(LeeresBildPfad);
        if (bild)
            Vorschau.Picture(kit::Bild::Uebernehmen(AlsBitmap(*bild)));
        Vorschau.Tag = p;
        Vorschau.Visible(true);
        Vorschau.ZOrder(0);
    }
    Label1_.Visible(true);
    Label1b.Visible(true);
    Shape2.Visible(true);
    Picture2.AutoRedraw(true);
}

void Form1::Galerie_MouseUp(int k, int button)
{
    AuswahlBild = k;
    LetztesVollBild = k;
    const Galerieplatz& platz = Galerie(k);
    const std::wstring p = platz.Tag;
    Text2.Text(p);
    Text2.SelStart(static_cast<int>(p.size()));
    Shape3.Move(platz.Left, platz.Top, platz.Width, platz.Height);
    Shape3.Visible(true);
    Shape3.ZOrder(0);
    mnuZoomX(0).Tag.clear();
    // The clicked picture becomes the current copy. If it cannot be read the copy is emptied, so
    // that clipboard and size commands do not work on the picture selected before.
    if (auto bild = BildLesen(p); bild && DateiVorhanden(p))
        KopieSetzen(std::move(*bild));
    else
        KopieLeeren();
    Picture1.Tag = p;
    if (button == kit::vbRightButton)
        kit::PopupMenu(*this, mnuGrößenkopierenX);
    else if (Markiermodus)
        GalerieBildZeigen(AuswahlBild, 0);
}

void Form1::GalerieBildZeigen(double Nr, int Anzeigen)
{
    // Nr goes only into the label and LetztesVollBild, with 0 standing for the selected picture.
    // The place itself is found through AuswahlBild.
    if (Nr == 0)
        Nr = AuswahlBild;
    if (AuswahlBild == 0)
        AuswahlBild = 1;
    LetztesVollBild = static_cast<int>(Nr);
    const int nummer = static_cast<int>(AuswahlBild);
    if (!Galerie.Vorhanden(nummer))
        return;
    Galerieplatz& platz = Galerie(nummer);
    // A marked place is one whose thumbnail has been taken away, so a click toggles: the first
    // drops the picture, the next loads it again.
    if (Markiermodus) {
        if (!platz.Bild.Leer()) {
            Galerie.BildSetzen(nummer, {});
        } else {
            // Unmarking reads the thumbnail again from the file it came from, so that
            // pictures of any folder can be unmarked.
            std::wstring p = platz.Tag;
            // Windows calls end a path at the first null character, so none may remain inside it.
            std::erase(p, L'\0');
            if (DateiVorhanden(p)) {
                Galerie.BildLaden(nummer, platz.Miniatur.empty() ? p : platz.Miniatur);
            } else {
                std::wstring text = L"Bild nicht gefunden:\r\n" + p;
                if (DateiVorhanden(platz.Miniatur))
                    text += L"\r\n\r\nMini-Bild vorhanden:\r\n" + qx::Klein(platz.Miniatur) + L"\r\n";
                Dialog().MsgBox(text, vbInformation);
            }
        }
        // Empty now means just marked, or not found again; in both cases there is nothing to view.
        if (platz.Bild.Leer())
            return;
    }
    if (Anzeigen == -1) {
        HauptfensterImVordergrund(false);
        // Shown first: its activation still sees the path of the opening before.
        Form2& viewer = BetrachterZeigen();
        viewer.Image1.Tag = platz.Tag;
        viewer.Image1.Picture(BildDateiLaden(platz.Tag));
        viewer.Caption(Programm().Produktname + L" - " + qx::ErsetzenAlle(qx::Klein(platz.ToolTipText), L"mini", L"  "));
        viewer.StatusBar1.Panels(1).Text(platz.Tag.empty() ? L"Leer" : platz.Tag);
        viewer.Visible(true);
    }
    Label1_.Caption(L"Bild " + Zahl(Nr));
    StatusBar1_.Panels(L"Bilder").Bevel(kit::sbrRaised);
}

Form2& Form1::BetrachterZeigen()
{
    Form2& viewer = kit::Fenster<Form2>();
    // The viewer's delete command comes back to this form, which asks first. The handler captures
    // this, so the form must still exist when it is called.
    viewer.GalerieLoeschen = [this] { BildXLöschen(L"Fragen"); };
    viewer.Show();
    return viewer;
}

void Form1::GalerieAlbumfensterZeigen()
{
    // Without a selected place, or when its file is gone, the album opens on the cache folder.
    std::wstring p = Galerie.Vorhanden(static_cast<int>(AuswahlBild)) ? Galerie(static_cast<int>(AuswahlBild)).Tag : L"";
    if (!DateiVorhanden(p))
        p = OrdnerBilderTemp;
    // The start entry is handed over before the window shows: its activation reads it.
    auto& album = kit::Fenster<Form2_DiaOrdner>();
    album.Tag = p;
    album.Show();
    album.Text1.Text(p);
    album.Visible(true);
    SetForegroundWindow(album.hWnd());
}

// ---- Gallery menu commands ----

void Form1::BilderGalerie()
{
    if (Picture2.Visible()) {
        TonSpielen(L"ausblenden");
        Umschalten(1, -1);
    } else {
        TonSpielen(L"einblenden");
        // Removes the mark that Command2_Click sets on the form with each snapshot.
        Tag.clear();
        Umschalten(2, -1);
    }
}

void Form1::GalerieLeeren()
{
    TonSpielen(L"loeschen");
    if (Dialog().MsgBox(L"Bilder-Galerie leeren? (Die Kopien bleiben im Cache erhalten)\r\n",
                        vbOKCancel | vbDefaultButton2, L"Bilder-Galerie leeren") != vbOK)
        return;
    // Clearing touches only the places in memory and no files, so the cache can be read in again
    // afterwards. CacheLoeschen is the command that also removes the files.
    Bildergalerie(-1);
    TonSpielen(L"ausblenden");
}

void Form1::SanduhrZeigen(bool an) { MousePointer(an ? kit::vbHourglass : kit::vbDefault); }

}  // namespace zelqor
