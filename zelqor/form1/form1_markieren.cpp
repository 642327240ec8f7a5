/*
 * Works on the gallery's marked pictures and on the folders around them. A place counts as marked
 * when its Bild is empty, while its Tag still holds the path of the picture file. Deleting and
 * copying run alike: MarkiertWeiter asks first, the loops collect paths from place 1 on, the user
 * confirms, the shell does the work, and files found on disk afterwards decide which places get a
 * replacement image. Markiermodus is shared by these methods and has to be on before anything is
 * deleted or copied. The other methods set the wallpaper, write an HTML album from the thumbnail
 * files and open the picture folders.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/auswahldialoge.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/dateisuche.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/textdateien.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/dienste/galeriealbum.h"
#include "zelqor/galerie/cachenamen.h"
#include "zelqor/rahmen/ton.h"

#include <shlobj.h>

#include <cmath>
#include <vector>

namespace zelqor {
namespace {

constexpr wchar_t kLoeschTipp[] = L"Tipp: Gelöschte Bilder aus dem Papierkorb einzeln ''Wiederherstellen''.\r\n"
                                  L"Tipp: Viele Bilder im Ordner löschen unter ''Ordner...'' ";
constexpr wchar_t kKopierTipp[] = L"Tipp: Papierkorb ''Wiederherstellen''.\r\n"
                                  L"Tipp: Viele Bilder im Ordner kopieren oder verschieben unter ''Ordner...'' ";
constexpr wchar_t kZuvorMarkieren[] =
    L"\r\n\r\nBilder in der Galerie zuvor markieren (anklicken) und diesen Schalter wiederholen.\r\n\r\nMarkieren?";
constexpr wchar_t kSystemsteuerung[] =
    L"Nein = Alternativ >Systemsteuerung >Darstellung >Desktophintergrund ändern  (+Vollbild/-Kacheln)";
// The third button is Cancel, so pressing Enter without reading changes nothing.
constexpr int kFrage = vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground;

std::wstring Spezialordner(int csidl) { return SpezialordnerPfad(csidl, false, true).value_or(L""); }

// A path list for the shell: each path followed by NUL.
std::wstring Nullliste(const std::vector<std::wstring>& pfade)
{
    // The list contains embedded NULs and must stay a std::wstring with its own length; handled as
    // a plain C string it would end after the first path.
    std::wstring liste;
    for (const std::wstring& pfad : pfade)
        liste += pfad + L'\0';
    return DoppelNullListe(liste);
}

}  // namespace

// The Mini file of a gallery picture: the file its thumbnail was read from, when that
// is another file than the picture itself.
std::wstring Form1::MiniVon(int index)
{
    const Galerieplatz& platz = Galerie(index);
    // The comparison ignores case because Windows file names do. Without it BildXLöschen could put
    // the same file into its list twice.
    if (platz.Miniatur.empty() || qx::GleichOhneGross(platz.Miniatur, platz.Tag))
        return L"";
    return platz.Miniatur;
}

// Yes turns marking mode on and No turns it off, while Cancel leaves it as it was. The result is
// false for Cancel alone.
bool Form1::MarkierenFragen(const std::wstring& tipp, const std::wstring& titel)
{
    const int antwort = Dialog().MsgBox(tipp + kZuvorMarkieren, kFrage, Programm().Produktname + titel);
    if (antwort == vbYes)
        Markiermodus = -1;
    else if (antwort == vbNo)
        Markiermodus = 0;
    if (!Markiermodus)
        Shape3.Visible(false);
    return antwort != vbCancel;
}

// True means that the caller may go on. With marking mode off, the first call only offers to
// switch it on and returns false even after Yes, so the user can mark pictures and then repeat the
// command; the repeated call asks the actual question. Without fragen both questions are skipped.
bool Form1::MarkiertWeiter(bool fragen, const wchar_t* tipp, const std::wstring& titel, const wchar_t* frage)
{
    if (!Picture2.Visible())
        Umschalten(2, -1);
    if (!fragen)
        return true;
    if (!Markiermodus) {
        MarkierenFragen(tipp, titel);
        return false;
    }
    const int antwort = Dialog().MsgBox(tipp + std::wstring(frage), kFrage, Programm().Produktname + titel);
    if (antwort == vbCancel)
        return false;
    // No removes the marks but still returns true. The callers then stop at their own check of
    // Markiermodus, BildXKopieren only after its folder question.
    if (antwort == vbNo)
        MarkierungenAufheben();
    return true;
}

void Form1::MarkierungenAufheben()
{
    // Reloading the thumbnail fills Bild again and thereby removes the mark. A place without a
    // Miniatur path has nothing to reload and stays empty.
    for (int i = 1; i < Galerie.Count(); ++i)
        if (Galerie(i).Bild.Leer() && !Galerie(i).Miniatur.empty())
            Galerie.BildLaden(i, Galerie(i).Miniatur);
    Markiermodus = 0;
}

void Form1::AuswahlZeigen()
{
    // If the selected place does not exist, the frame appears where it stood last.
    if (Galerie.Vorhanden(static_cast<int>(AuswahlBild))) {
        const Galerieplatz& platz = Galerie(static_cast<int>(AuswahlBild));
        Shape3.Move(platz.Left, platz.Top, platz.Width, platz.Height);
    }
    Shape3.Visible(true);
}

// ---- Deleting marked pictures ----

void Form1::BildXLöschen(const std::wstring& Text)
{
    // An empty Text skips the marking questions, for callers that have already asked; the final
    // confirmation with the number of pictures still follows.
    if (!MarkiertWeiter(!Text.empty(), kLoeschTipp, L" - Lösch-Markierung",
                        L"\r\n\r\nMarkierte Bilder in der Galerie löschen.\r\n\r\nLöschen?..."))
        return;
    AuswahlZeigen();
    // Stops here after No in MarkiertWeiter, which has switched the mode off.
    if (!Markiermodus)
        return;
    HauptfensterImVordergrund(false);
    std::vector<std::wstring> liste;
    long anzahl = 0;
    for (int i = 1; i < Galerie.Count(); ++i) {
        // A place that still shows an image is not marked.
        if (!Galerie(i).Bild.Leer())
            continue;
        if (DateiVorhanden(Galerie(i).Tag)) {
            liste.push_back(Galerie(i).Tag);
            ++anzahl;
        }
        // The Mini file is tested separately from the picture, so it is removed even if the
        // picture itself is already gone. A marked place thus adds up to two paths, while anzahl
        // counts pictures only.
        if (const std::wstring mini = MiniVon(i); DateiVorhanden(mini))
            liste.push_back(mini);
    }
    if (Dialog().MsgBox(std::to_wstring(anzahl) + L" Bilder + Minikopien (=" + std::to_wstring(2 * anzahl) +
                            L")\r\nDie markierten Bilder in der Galerie löschen?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    if (!Picture2.Visible())
        Umschalten(2, -1);
    // Nothing to delete: the method leaves without touching the marks or the marking mode.
    if (liste.empty())
        return;
    HauptfensterImVordergrund(false);
    int modus = 2;
    InPapierkorbLoeschen(Nullliste(liste), modus);
    for (int i = 1; i < Galerie.Count(); ++i) {
        Galerieplatz& platz = Galerie(i);
        // The disk decides, not the answer of the shell call: a picture the user kept in the
        // shell's dialog still exists, so its place keeps its path. Where the file is gone, the
        // Tag is cleared so that later commands do not refer to it.
        if (platz.Bild.Leer() && !platz.Tag.empty() && !DateiVorhanden(platz.Tag)) {
            Galerie.BildSetzen(i, AusBitmap(kit::Bild::Uebernehmen(BildLaden(L"LOESCHEN")).Handle()));
            platz.Tag.clear();
        }
    }
    Markiermodus = 0;
    TonSpielen(L"papierkorb");
    KopieLeeren();
    Picture1.Tag.clear();
    Shape3.Visible(false);
}

// ---- Copying marked pictures into one folder ----

void Form1::BildXKopieren(const std::wstring& Fragen)
{
    if (!MarkiertWeiter(!Fragen.empty(), kKopierTipp, L" - Kopieren-Markierung",
                        L"\r\n\r\nMarkierte Gallerie-Bilder kopieren.\r\n\r\nKopieren?..."))
        return;
    AuswahlZeigen();
    HauptfensterImVordergrund(false);
    // The target folder is remembered under "Zielordner", which GalerieOrdnerOeffnen reads as
    // well; the shared documents folder is the default on first use.
    std::wstring ziel = OrdnerVonPfad(GetSetting(L"Optionen", L"Zielordner", Spezialordner(CSIDL_COMMON_DOCUMENTS)));
    const int antwort = Dialog().MsgBox(ziel + L"\r\n\r\nJa = In diesen Ordner kopieren\r\n\r\nNein = Ordner auswählen...\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3);
    // Only the frame is hidden; marks and marking mode survive, so the command can be repeated at
    // once.
    if (antwort == vbCancel) {
        Shape3.Visible(false);
        return;
    }
    if (antwort == vbNo) {
        const std::wstring gewaehlt = OrdnerAuswahlDialog(L"Markieren Sie einen Ordner für die markierten Bilder:", false);
        if (gewaehlt.empty())
            return;
        ziel = OrdnerVonPfad(gewaehlt);
        SaveSetting(L"Optionen", L"Zielordner", ziel);
    }
    // Runs for the remembered folder as well as for a newly chosen one, before any file is
    // collected.
    if (ZielIstSystemordner(ziel, Spezialordner(CSIDL_PROGRAM_FILES), Spezialordner(CSIDL_WINDOWS))) {
        Dialog().MsgBox(OrdnerBilderTemp + L"\r\n\r\nZielordner:\r\n" + ziel +
                            L"\r\nSystembereiche. Der Vorgang wird vorsichtshalber abgebrochen. Bitte einen anderen "
                            L"Ordner wählen. Tipp: Siehe Ordner",
                        vbInformation);
        return;
    }
    // Reached with the mode off after No in MarkiertWeiter; the folder choice above has been saved
    // by then, but nothing is copied.
    if (!Markiermodus)
        return;
    // The trailing backslash is needed twice: file names are appended directly, and the comparison
    // with the pictures' own folder below expects the same form on both sides.
    const std::wstring zielordner = qx::MitSchraegstrich(ziel);

    // The three lists run in parallel: index k means the same picture in quellen, ziele and
    // markiert, and later in kopien. Entries must therefore be added to all three together.
    std::vector<std::wstring> quellen, ziele;
    std::vector<int> markiert;
    for (int i = 1; i < Galerie.Count(); ++i) {
        if (!Galerie(i).Bild.Leer() || !DateiVorhanden(Galerie(i).Tag))
            continue;
        quellen.push_back(Galerie(i).Tag);
        ziele.push_back(zielordner + DateinameTeil(Galerie(i).Tag));
        markiert.push_back(i);
    }
    // Copies into the pictures' own folder would be numbered copies without their
    // thumbnails, and the originals then offered for deleting.
    for (const std::wstring& quelle : quellen) {
        // A single picture from the target folder cancels the whole copy, not just that one file.
        if (qx::GleichOhneGross(qx::MitSchraegstrich(OrdnerTeil(quelle)), zielordner)) {
            Dialog().MsgBox(OrdnerBilderTemp + L"\r\n\r\nZielordner:\r\n" + ziel +
                                L"\r\nDas ist der Ordner der Bilder selbst. Bitte einen anderen Ordner wählen.",
                            vbInformation);
            return;
        }
    }
    const long anzahl = static_cast<long>(quellen.size());
    if (Dialog().MsgBox(std::to_wstring(anzahl) + L" Bilder \r\n\r\n" + OrdnerBilderTemp + L"\r\n\r\nZielordner:\r\n" + ziel +
                            L"\r\n\r\nWeiter?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    if (!Picture2.Visible())
        Umschalten(2, -1);
    if (quellen.empty())
        return;
    HauptfensterImVordergrund(false);
    // One target per source, so that every marked picture arrives. A copy whose name was
    // taken gets a numbered one: only the copies found at the names used count.
    int modus = 2;
    std::vector<std::wstring> kopien;
    ShellKopieren(Nullliste(quellen), Nullliste(ziele), modus, true, &kopien);
    // Brings kopien to the length of the other lists, so that kopien[k] exists for each marked
    // place; added entries are empty and count as not arrived.
    kopien.resize(ziele.size());
    long angekommen = 0;
    for (std::wstring& datei : kopien) {
        // A reported name without a file on disk is cleared. With 5 pictures and 4 copies found,
        // angekommen is 4: the error message appears, and only four places get the copy image
        // below.
        if (!datei.empty() && !DateiVorhanden(datei))
            datei.clear();
        angekommen += datei.empty() ? 0 : 1;
    }
    // Deleting the originals is offered only if a copy of each one was found, so that no picture
    // is lost through a partial copy.
    if (angekommen == anzahl && angekommen > 0) {
        const int loeschen = Dialog().MsgBox(L"Nach dem Kopieren markierte Bilddateien mit Minibildern in der Gallerie löschen?",
                                             vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (loeschen == vbYes) {
            // Has to run before the loop below, which fills Bild and so would remove the marks
            // that BildXLöschen looks for. The empty text skips its marking questions.
            BildXLöschen(L"");
            Shape3.Visible(false);
            return;
        }
    } else if (Dialog().MsgBox(L"Fehler. Nachsehen im Zielordner? Tipp: Papierkorb.", vbOKCancel | vbDefaultButton2) ==
               vbOK) {
        ImExplorerZeigen(ziel, true);
    }
    // Places whose copy did not arrive keep their empty image.
    for (size_t k = 0; k < markiert.size(); ++k)
        if (!kopien[k].empty())
            Galerie.BildSetzen(markiert[k], AusBitmap(kit::Bild::Uebernehmen(BildLaden(L"KOPIEREN")).Handle()));
    Markiermodus = 0;
    TonSpielen(L"blubb");
    KopieLeeren();
    Picture1.Tag.clear();
    Shape3.Visible(false);
}

// Marks the whole gallery by emptying the images and hands over to BildXLöschen, which asks once
// more with the number of files. Cancelling there leaves the places marked and the mode on.
void Form1::GalerieMarkierenLoeschen()
{
    if (!Picture2.Visible())
        Umschalten(2, -1);
    if (Dialog().MsgBox(L"Aktuelle Bildergalerie komplett markieren und löschen?",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // Without the mode, BildXLöschen would return before collecting anything.
    Markiermodus = -1;
    Shape3.Visible(false);
    for (int i = 1; i < Galerie.Count(); ++i)
        Galerie.BildSetzen(i, {});
    BildXLöschen(L"");
}

// ---- Wallpaper, album, folders ----

void Form1::Hintergrundbild(int Index)
{
    bool gesetzt = false;
    // Index 0 sets a picture as wallpaper, any other value removes the wallpaper.
    if (Index == 0) {
        // The selected gallery place comes first, the preview only if that place does not exist. A
        // place whose picture was deleted has an empty Tag and leads to the hint below.
        std::wstring p = Galerie.Vorhanden(static_cast<int>(AuswahlBild)) ? Galerie(static_cast<int>(AuswahlBild)).Tag
                                                                          : Vorschau.Tag;
        if (p.empty()) {
            if (Dialog().MsgBox(L"Zuerst ein Bild markieren und den Vorgang wiederholen. \r\n\r\nOder Bilder-Galerie neu "
                                L"einlesen?\r\n",
                                vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) == vbOK)
                LetzteBilderFragen();
            return;
        }
        const int antwort = Dialog().MsgBox(p + L"\r\n\r\n\r\nJa = Das markierte Bild als Bildschirm-Hintergrund (Desktop) "
                                                L"setzen?\r\n\r\n" + kSystemsteuerung + L"\r\n",
                                            kFrage);
        if (antwort == vbYes) {
            HintergrundbildSetzen(p);
            gesetzt = true;
        }
        else if (antwort == vbNo)
            SystemsteuerungOeffnen();
    } else {
        const int antwort = Dialog().MsgBox(
            std::wstring(L"Ja = Bildschirm-Hintergrund (Desktop) ohne Bild?\r\n\r\n") + kSystemsteuerung + L"\r\n", kFrage);
        if (antwort == vbYes) {
            HintergrundbildEntfernen();
            gesetzt = true;
        }
        else if (antwort == vbNo)
            SystemsteuerungOeffnen();
    }
    // Hides the window for two seconds so that the new desktop can be seen, but only after a
    // change. Sleep blocks the window's thread meanwhile.
    if (gesetzt) {
        Hide();
        Sleep(2000);
        Show();
    }
}

void Form1::SystemsteuerungOeffnen()
{
    HauptfensterImVordergrund(false);
    Starter().BefehlAusfuehren(L"control", SW_SHOWNORMAL);
}

void Form1::AlbumSpeichern()
{
    // The file list control does the search: pattern and folder set here also determine what
    // GalerieAlbumSpeichern puts into the album.
    File1_.Pattern(L"mini*.*");
    File1_.Path(OrdnerBilderTemp);
    if (File1_.ListCount() == 0) {
        Dialog().MsgBox(L"Es sind keine Dateien in der Liste. Filter oder Ordner ändern.", vbQuestion);
        return;
    }
    const std::wstring seite = GalerieAlbumSpeichern(File1_.Path(), L"Album_" + Programm().Produktname + L".html", true);
    if (!seite.empty())
        BildOeffnenMit(L"", seite);
}

// Returns the first page of the album, or an empty string on failure. The names come from File1_
// as it stands and Ordner only supplies their folder, so the caller must have pointed File1_ at
// that same folder.
std::wstring Form1::GalerieAlbumSpeichern(const std::wstring& Ordner, const std::wstring&, bool)
{
    FortschrittZeigen(100, 10, true);
    if (Ordner.empty() || !OrdnerVorhanden(Ordner)) {
        Fehler();
        // The progress display has to be closed on this way out too, since it was opened before
        // the check.
        FortschrittZeigen(100, 100, false);
        return L"";
    }
    Galeriealbum angaben;
    angaben.Produkt = Programm().Produktname;
    angaben.Ordner = qx::MitSchraegstrich(Ordner);
    angaben.Muster = File1_.Pattern();
    for (int i = 0; i < File1_.ListCount(); ++i)
        angaben.Namen.push_back(File1_.List(i));
    angaben.ProSeite = GetSettingZahl(L"Optionen", L"AlbumbilderproSeite", 100);
    angaben.Farbe = qx::Albumfarbe();
    angaben.Jetzt = Jetzt();
    angaben.Seitenordner = qx::MitSchraegstrich(ProgrammTempOrdner(L""));
    // Waiting user input aborts the album. The clock is asked first, so the input check runs only
    // when it is due and not on each call; it must outlive AlbumSchreiben, whose callback holds a
    // reference to it.
    Schleifentakt eingabe(kEingabeAbstandMs);
    const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(
        GalerieAlbum(angaben), [this](int prozent) { FortschrittZeigen(100, prozent, true); },
        [&] { return eingabe.Faellig() && qx::EingabeWartet(); });
    FortschrittZeigen(100, 100, false);
    return ergebnis.Abgebrochen || angaben.Namen.empty() ? L"" : ergebnis.ErsteSeite;
}

void Form1::GalerieOrdnerOeffnen()
{
    const std::wstring bilder = Spezialordner(CSIDL_MYPICTURES);
    const std::wstring text = Text2.Text();
    // If Text2 names a file in the gallery folder, that file is used, otherwise the folder.
    const std::wstring galerie = DateiVorhanden(OrdnerBilderTemp + text) ? OrdnerBilderTemp + text : OrdnerBilderTemp;
    const std::wstring ziel = OrdnerVonPfad(GetSetting(L"Optionen", L"Zielordner", bilder));
    const int antwort = Dialog().MsgBox(L"Galerie-Ordner:\r\n" + galerie + L"\r\n\r\nLetzter Zielordner:\r\n" + ziel +
                                            L"\r\n\r\n\r\nJa = Gallerie-Ordner öffnen\r\n\r\nNein = letzten Zielordner "
                                            L"öffnen\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                        Programm().Produktname + L" - Ordner bearbeiten");
    if (antwort == vbCancel)
        return;
    const std::wstring ordner = antwort == vbYes ? OrdnerBilderTemp : qx::MitSchraegstrich(ziel);
    const std::wstring monat = FormatDatum(Jetzt(), L"yyyy.mm");
    std::wstring datei = ErsteDateiZumMuster(ordner + L"*" + monat + L"*.*");
    // Fallback when no file name contains the current year and month. With a file in galerie the
    // pattern becomes "x.jpg*.*" and finds that very file; with a folder it finds the first file
    // in it.
    if (!DateiVorhanden(datei))
        datei = ErsteDateiZumMuster((antwort == vbYes ? galerie : ordner) + L"*.*");
    HauptfensterImVordergrund(false);
    ImExplorerZeigen(datei, true);
}

}  // namespace zelqor
