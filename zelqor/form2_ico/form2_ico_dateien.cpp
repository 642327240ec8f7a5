/*
 * Brings pictures into the form and takes results out, through files, the clipboard and the paint
 * program. Loaders turn their input into a picture and hand it to QuelleSetzen, or set quelle_
 * themselves and call IconTempErstellen. Saving copies the finished temporary icon, or writes the
 * template as a bitmap. The setting LetzteDatei links the methods: it offers the start folder,
 * names the file to read again and is shown by the status display, so it must be stored before the
 * rebuild.
 */
#include "zelqor/form2_ico/form2_ico.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/bilddatei.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "zelqor/ikon/landschaftsbild.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zelqor {

namespace {

constexpr wchar_t OPTIONEN[] = L"Optionen";

// Works on its own copy, so the caller's text keeps its case.
std::wstring Klein(std::wstring text)
{
    CharLowerBuffW(text.data(), DWORD(text.size()));
    return text;
}

// The clipboard's bitmap as a picture of our own.
kit::Bild BildAusZwischenablage(HWND fenster)
{
    if (!IsClipboardFormatAvailable(CF_BITMAP) || !OpenClipboard(fenster))
        return {};
    kit::Bild bild;
    // The handle belongs to the clipboard. Its pixels are copied before the clipboard is closed,
    // and the handle itself must not be deleted.
    if (auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)))
        if (auto pixel = BitmapPixel(bitmap))
            bild = kit::Bild::Uebernehmen(PixelAlsBitmap(*pixel));
    CloseClipboard();
    return bild;
}

// A copy of the picture as a device-dependent bitmap; the clipboard owns it once set.
HBITMAP BitmapKopie(const kit::Bild& bild)
{
    const auto pixel = BitmapPixel(bild.Handle());
    if (!pixel)
        return nullptr;
    HDC bildschirm = GetDC(nullptr);
    HBITMAP kopie = CreateCompatibleBitmap(bildschirm, pixel->breite, pixel->hoehe);
    BITMAPINFO kopf{};
    // The negative height declares the rows as running from top to bottom, which is how the pixel
    // buffer holds them; a positive one would turn the copy upside down.
    kopf.bmiHeader = {sizeof(BITMAPINFOHEADER), pixel->breite, -pixel->hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBits(bildschirm, kopie, 0, UINT(pixel->hoehe), pixel->pixel.data(), &kopf, DIB_RGB_COLORS);
    ReleaseDC(nullptr, bildschirm);
    return kopie;
}

// The file's bytes copied whole to the target, which is replaced or left as it was.
bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel)
{
    std::ifstream ein(std::filesystem::path(quelle), std::ios::binary);
    if (!ein)
        return false;
    // The whole file is held in memory before the target is touched, so a source that cannot be
    // opened never costs the old target.
    const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    return qx::DateiSchreiben(ziel, bytes, qx::Schreibart::Ersetzen) == qx::Schreibergebnis::Geschrieben;
}

}  // namespace
// The shell's 32-pixel icon of a file as a picture.
kit::Bild DateiSymbol(const std::wstring& pfad)
{
    HICON icon = qx::DateiSymbol(pfad, false);
    if (!icon)
        return {};
    // The icon's transparent parts take the button face colour here, because the source is kept as
    // one flat picture.
    return IconAlsBild(IconBild::Uebernehmen(icon, 32, 32), 32, 32, GetSysColor(COLOR_BTNFACE));
}

// A program file has no picture to decode, so its shell icon is used. The extension is compared in
// lower case, which makes "EXE" work too.
kit::Bild QuelleLaden(const std::wstring& pfad)
{
    return Klein(EndungTeil(pfad)) == L"exe" ? DateiSymbol(pfad) : BildDateiLaden(pfad);
}

// Returns the chosen path, or an empty text when the dialog was cancelled or the file gave no
// picture. In that case the old source and LetzteDatei stay.
std::wstring Form2_ico::mÖffnen()
{
    const std::wstring letzte = GetSetting(OPTIONEN, L"LetzteDatei");
    DateiDialogOptionen optionen;
    optionen.Filter = std::wstring(L"Icon, Bild (") + IKON_QUELLMUSTER + L")|" + IKON_QUELLMUSTER + L"|" +
                      L"Icon (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp|JPG (*.j*pg)|*.j*pg|" +
                      L"WMF,EMF,DIB (*.wmf;*emf;*.dib)|*.wmf;*emf;*.dib|Cursor (*.cur)|*.cur|" +
                      L"Programm-Symbol (*.exe)|*.exe|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    optionen.Ordner = OrdnerTeil(letzte);
    optionen.Dateiname = DateinameTeil(letzte);
    optionen.Titel = L"Eine Datei öffnen...";
    const auto auswahl = Dialog().DateiOeffnen(optionen);
    if (!auswahl || auswahl->Pfad.empty())
        return L"";
    // The entries must stay in the order of the filter text above. FilterIndex counts from 1:
    // choosing the bitmap filter gives 3, which picks muster[2], "*.bmp".
    const wchar_t* muster[] = {IKON_QUELLMUSTER, L"*.ico", L"*.bmp", L"*.j*pg", L"*.wmf;*emf;*.dib", L"*.cur", L"*.exe", L"*.*"};
    if (auswahl->FilterIndex >= 1 && auswahl->FilterIndex <= 8)
        leistenMuster_ = muster[auswahl->FilterIndex - 1];
    Caption(Programm().Produktname + L" - " + auswahl->Pfad);
    const kit::Bild bild = QuelleLaden(auswahl->Pfad);
    if (!bild)
        return L"";
    // Stored before QuelleSetzen, whose rebuild ends in StatusAnzeigen and reads this setting for
    // the path label and the recent list.
    SaveSetting(OPTIONEN, L"LetzteDatei", auswahl->Pfad);
    QuelleSetzen(bild);
    return auswahl->Pfad;
}

// Size and depth are only marked, so the icon is built once, after both are stored. LetzteDatei is
// left alone.
void Form2_ico::Testbild()
{
    quelle_ = ikon::Landschaftsbild(64);
    ArbeitsflaecheZeigen();
    FormatMarkieren(2);
    FarbtiefeMarkieren(2);
    IconTempErstellen();
}

// Without a bitmap on the clipboard the current source stays and the user gets a hint.
void Form2_ico::IconEinfuegen()
{
    const kit::Bild bild = BildAusZwischenablage(hWnd());
    if (!bild) {
        Dialog().MsgBox(L"Kein kopiertes Bild vorhanden.\r\n\r\nTipp: Irgendwo ein Bild kopieren und dannach hier einfügen. ",
                        vbInformation);
        return;
    }
    QuelleSetzen(bild);
}

void Form2_ico::IconKopieren()
{
    if (!OpenClipboard(hWnd()))
        return;
    // Emptying also makes this window the clipboard's owner, which has to happen before data is
    // set.
    EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the bitmap; only after a failure may it be
    // deleted here.
    if (HBITMAP kopie = BitmapKopie(Image4.Picture()))
        if (!SetClipboardData(CF_BITMAP, kopie))
            DeleteObject(kopie);
    CloseClipboard();
}

// Asks only when the target exists. The result is true when the copy was written, and false after
// a refusal as well as after a failed copy; Favicon relies on this.
bool Form2_ico::TempIconKopieren(const std::wstring& ziel, const std::wstring& ueberschreibenText)
{
    if (DateiVorhanden(ziel) &&
        Dialog().MsgBox(ueberschreibenText, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return false;
    return DateiKopieren(TempIconPfad, ziel);
}

void Form2_ico::IconSpeichernUnter()
{
    // The temporary icon may have been deleted meanwhile. It is then written again from ergebnis_
    // with the stored size and depth.
    if (!DateiVorhanden(TempIconPfad)) {
        const kit::Bild bild = kit::Bild::Uebernehmen(PixelAlsBitmap(ergebnis_));
        IconDateiSchreiben(bild.Handle(), TempIconPfad, BildAuswahlBreitex(), BildauswahlFarbtiefex(), TransparenteFarbe,
                           true);
    }
    const std::wstring letzte = GetSetting(OPTIONEN, L"LetzteDatei");
    DateiDialogOptionen optionen;
    optionen.Ordner = OrdnerTeil(letzte);
    optionen.Dateiname = NameOhneEndung(letzte);
    optionen.Titel = L"Speichern unter...";
    optionen.Filter = L"Icon, Symbol (*.ico)|*.ico|Bitmap (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    const auto auswahl = Dialog().DateiSpeichern(optionen);
    if (!auswahl || auswahl->Pfad.empty())
        return;
    // The extension is completed before TempIconKopieren runs, so its question about overwriting
    // concerns the final name. With the icon filter "logo" becomes "logo.ico" and "logo.png"
    // becomes "logo.png.ico".
    std::wstring ziel = auswahl->Pfad;
    const std::wstring endung = Klein(EndungTeil(ziel));
    if ((auswahl->FilterIndex == 1 && endung != L"ico"))
        ziel += L".ico";
    else if ((auswahl->FilterIndex == 2 && endung != L"bmp") || auswahl->FilterIndex == 3)
        ziel += L".bmp";
    TempIconKopieren(ziel, DateinameTeil(ziel) + L"\r\n\r\nDie Datei ist schon vorhanden.\r\n\r\nÜberschreiben?");
}

void Form2_ico::Favicon()
{
    Label11.BorderStyle = 1;
    Label11.Refresh();
    const int antwort = Dialog().MsgBox(
        L"favicon.ico\r\nFavoriten Icon. Ein favicon ist eine sehr kleine Bilddatei, die in der Adresszeile von "
        L"Internet-Browsern als Symbol zu sehen ist und in Favoritenlisten (Lesezeichen). Die kleine Datei wird mit der "
        L"ersten Internetseite einer aufgerufenen Adresse automatisch geladen, wenn eine Datei ''favicon.ico'' im selben "
        L"Ordner vorhanden ist.\r\n\r\nJa = favicon.ico mit 16x16x16 anzeigen\r\n\r\nNein = Bild als Favicon.ico in den "
        L"Homepage-Ordner speichern\r\n",
        vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground);
    // Yes and Cancel finish at once. After No the label keeps its border until a file has really
    // been written, so a cancelled dialog or a failed copy leaves it marked.
    bool fertig = antwort != vbNo;
    if (antwort == vbYes)
        FaviconFormatSetzen();
    if (antwort == vbNo) {
        if (const auto ziel = DateiSpeichernWaehlen(L"favicon.ico", L"Favicon speichern unter...", L"Icon ", L"*.ico"))
            fertig = TempIconKopieren(*ziel, *ziel + L"\r\n\r\nDie Datei ist schon vorhanden.\r\n\r\nÜberscheiben?\r\n");
    }
    if (fertig) {
        Label11.BorderStyle = 0;
        Label11.Refresh();
    }
}

void Form2_ico::BitmapSpeichernUnter()
{
    const auto ziel = DateiSpeichernWaehlen(GetSetting(OPTIONEN, L"LetzteDatei"), L"Speichern unter...", L"Bitmap ", L"*.bmp");
    if (!ziel || ziel->empty())
        return;
    if (DateiVorhanden(*ziel) &&
        Dialog().MsgBox(L"Die Datei ist schon vorhanden.\r\n\r\nÜberschreiben?\r\n",
                        vbOKCancel | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // The template is the source at the current edge, before any colour was made transparent.
    const kit::Bild bild = kit::Bild::Uebernehmen(PixelAlsBitmap(vorlage_));
    // Always written with 24 bits, independent of the depth chosen for the icon.
    BitmapSchreiben(bild.Handle(), 24, *ziel);
}

void Form2_ico::ProgrammIcon()
{
    const auto datei = DateiOeffnenWaehlen(L"", L"Öffnen", L"Programm ", L"*.exe");
    if (!datei || datei->empty())
        return;
    const kit::Bild symbol = DateiSymbol(*datei);
    if (!symbol)
        return;
    // As in mÖffnen, the path is stored first because the rebuild displays it.
    SaveSetting(OPTIONEN, L"LetzteDatei", *datei);
    QuelleSetzen(symbol);
}

void Form2_ico::TestdateienLoeschen()
{
    if (Dialog().MsgBox(L"Testbild auf Null zurücksetzen?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground) != vbOK)
        return;
    // The files go before the rebuild below, which writes a new temporary icon from the emptied
    // source.
    for (const auto* pfad : {&TempIconPfad, &TempMaskePfad, &TempSkalierPfad, &TempBearbeitenPfad})
        if (DateiVorhanden(*pfad))
            DeleteFileW(pfad->c_str());
    // With an empty path StatusAnzeigen clears the label and its Tag, so opening the same file
    // later counts as new for the recent list.
    SaveSetting(OPTIONEN, L"LetzteDatei", L"");
    quelle_ = {};
    ArbeitsflaecheZeigen();
    IconTempErstellen();
}

// Reads the last source again, or the temporary icon when that source no longer exists. If neither
// yields pixels, quelle_ stays. Any chosen transparent colour is lost, since it returns to the
// button face colour.
void Form2_ico::NeuEinlesen()
{
    const std::wstring letzte = GetSetting(OPTIONEN, L"LetzteDatei");
    kit::Bild bild;
    if (DateiVorhanden(letzte))
        bild = QuelleLaden(letzte);
    else if (DateiVorhanden(TempIconPfad))
        bild = BildDateiLaden(TempIconPfad);
    if (auto pixel = BitmapPixel(bild.Handle()))
        quelle_ = *pixel;
    // Both colours are reset before the rebuild, which uses Picture4 for stretching and
    // TransparenteFarbe for the masks and the icon.
    Picture4.BackColor(GetSysColor(COLOR_BTNFACE));
    TransparenteFarbe = Picture4.BackColor();
    IconTempErstellen();
}

// Hands over arbeitsflaeche_ and not the picture on display, where the transparent area is already
// repainted. The paint program starts only if the file was written.
void Form2_ico::InPaintBearbeiten()
{
    const kit::Bild bild = kit::Bild::Uebernehmen(PixelAlsBitmap(arbeitsflaeche_));
    if (BitmapSchreiben(bild.Handle(), 24, TempBearbeitenPfad) > 0)
        ProgrammStarten(L"mspaint", TempBearbeitenPfad);
}

// Shows an empty picture and writes it over TempIconPfad, while quelle_ and arbeitsflaeche_ keep
// the old content. NeuEinlesen loads this file when LetzteDatei names no existing one.
void Form2_ico::BildNeuInPaint()
{
    const ikon::Pixelbild leer(256, 256, ikon::RotBlauTauschen(Picture1.BackColor() & 0xFFFFFF));
    const kit::Bild bild = kit::Bild::Uebernehmen(PixelAlsBitmap(leer));
    Picture1.Picture(bild);
    if (BitmapSchreiben(bild.Handle(), 24, TempIconPfad) > 0)
        ProgrammStarten(L"mspaint", TempIconPfad);
}

}  // namespace zelqor
