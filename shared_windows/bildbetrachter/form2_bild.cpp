#include "shared_windows/bildbetrachter/form2.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/twips.h"
#include "common/runtime/programm.h"
#include "common/util/bildeingepasst.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "shared_windows/bildbetrachter/diaregeln.h"

void Form2::BildflaecheSetzen(int breite, int hoehe)
{
    Diabetrachter::BildflaecheSetzen(breite, hoehe);
    PictureWeb.Move(0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight());
    WebBrowser2->Anordnen();
}

// The picture of the shown file gives the size; Image1 stays empty, the web view shows it.
SIZE Form2::Bildgroesse() { return qx::BilddateiGroesse(Image1.Tag); }

// Yes copies the shown file at its own size, No the picture area as it is drawn. The
// shown file is decoded for the copy; when it cannot be, the clipboard keeps what it held.
void Form2::BildKopieren()
{
    const int antwort = Dialog().MsgBox(L"Ja = Das Bild im Originalformat kopieren\r\n\r\nNein = Das Bild im "
                                        L"Fensterformat kopieren "
                                            + Label1.Caption() + L"\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
    if (antwort == vbYes) {
        const auto bild = qx::BilddateiVoll(Image1.Tag);
        if (!bild) {
            const SIZE groesse = qx::BilddateiGroesse(Image1.Tag);
            Dialog().MsgBox(
                Image1.Tag + L"\r\n\r\n"
                    + (static_cast<long long>(groesse.cx) * groesse.cy > qx::kVollbildPunkteHoechstens
                           ? L"Das Bild ist zu groß zum Kopieren (mehr als 100 Megapixel)."
                           : L"Die Datei ist kein lesbares Bild. Die Zwischenablage bleibt unverändert."),
                vbInformation, Programm().Produktname);
            return;
        }
        HBITMAP bitmap = qx::BildpunkteBitmap(*bild);
        qx::BildInZwischenablage(bitmap);
        DeleteObject(bitmap);
        Combo1.Text(L"Originalgröße");
        FormatAnwenden();
    } else if (antwort == vbNo) {
        PictureWeb.Refresh();
        const int b = kit::TwipsZuPixelX(PictureWeb.ScaleWidth()), h = kit::TwipsZuPixelY(PictureWeb.ScaleHeight());
        HDC quelle = PictureWeb.hDC();
        if (!quelle || b <= 0 || h <= 0)
            return;
        HDC dc = CreateCompatibleDC(quelle);
        HBITMAP bitmap = CreateCompatibleBitmap(quelle, b, h);
        HGDIOBJ alt = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, b, h, quelle, 0, 0, SRCCOPY);
        SelectObject(dc, alt);
        DeleteDC(dc);
        qx::BildInZwischenablage(bitmap);
        DeleteObject(bitmap);
    }
}
