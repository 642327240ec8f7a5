/*
 * Fills the size box and hands the shown picture to the clipboard or to a bitmap file. Both ways
 * start from the pixels of Image1's loaded picture, so the stretching on screen matters only when
 * the window format is copied. The settings under "Optionen" keep the window format and the last
 * saved path.
 */
#include "zelqor/form2/form2.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/twips.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "shared_windows/bildbetrachter/diaregeln.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/pixelbild.h"
#include "zelqor/dienste/dienste.h"

namespace zelqor {

void Form2::GroessenlisteFuellen()
{
    if (Combo1.ListCount() == 0)
        for (const auto& eintrag : qx::BildformatListe(GetSetting(L"Optionen", L"Fenster2Bildformat", L"")))
            Combo1.AddItem(eintrag);
    // The text, not the selection: the window format applies through Change.
    Combo1.Text(Combo1.List(2));
}

// Measures the loaded picture, not Image1, whose own size follows the window.
SIZE Form2::Bildgroesse() { return Image1.Picture().Groesse(); }

void Form2::BildKopieren()
{
    const int antwort = Dialog().MsgBox(L"Ja = Das Bild im Originalformat kopieren\r\n\r\nNein = Das Bild im "
                                        L"Fensterformat kopieren " +
                                            Label1.Caption() + L"\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
    if (antwort == vbYes) {
        BildInZwischenablage(AusBitmap(Image1.Picture().Handle()));
        Combo1.Text(L"Originalgröße");
        FormatAnwenden();
    } else if (antwort == vbNo) {
        // The target is Picture1's inner size, converted from twips to pixels.
        const Pixelbild bild = AusBitmap(Image1.Picture().Handle());
        BildInZwischenablage(
            Skaliert(bild, kit::TwipsZuPixelX(Picture1.ScaleWidth()), kit::TwipsZuPixelY(Picture1.ScaleHeight())));
    }
}

void Form2::BildSpeichernUnter()
{
    // The setting holds the full path of the last saved file, so it is split below into the folder
    // and the suggested name.
    const std::wstring gespeichert = GetSetting(L"Optionen", L"ZelqorOrdner", ProgrammTempOrdner(L""));
    DateiDialogOptionen optionen;
    optionen.Titel = L"Bild speichern unter...";
    optionen.Filter = L"Bitmap (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*|";
    optionen.Ordner = OrdnerTeil(gespeichert);
    optionen.Dateiname = NameOhneEndung(gespeichert);
    const auto wahl = Dialog().DateiSpeichern(optionen);
    if (!wahl || wahl->Pfad.empty())
        return;
    if (!UeberschreibenErlaubt(wahl->Pfad))
        return;
    const Pixelbild bild = AusBitmap(Image1.Picture().Handle());
    // An empty picture counts as a failed save, as after a file that couldn't be loaded.
    if (bild.Leer() || !BmpSpeichern(wahl->Pfad, bild)) {
        Dialog().MsgBox(L"Das Bild konnte nicht gespeichert werden:\r\n" + wahl->Pfad, vbCritical,
                        Programm().Produktname + L"  -  Fehler");
        return;
    }
    // Stored only after success, so a failed attempt leaves the next suggestion unchanged.
    SaveSetting(L"Optionen", L"ZelqorOrdner", wahl->Pfad);
}

}  // namespace zelqor
