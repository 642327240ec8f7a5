#include "zelqor/dienste/dienste.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/groessen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <windows.h>

namespace zelqor {
namespace {

template <class T>
T Feld(std::string_view daten, size_t stelle)
{
    T wert = 0;
    if (stelle + sizeof(T) <= daten.size())
        for (size_t i = 0; i < sizeof(T); ++i)
            wert |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(daten[stelle + i])) << (8 * i));
    return wert;
}

std::string Anfang(const std::wstring& pfad, DWORD bytes)
{
    std::string daten(bytes, '\0');
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    DWORD gelesen = 0;
    if (h != INVALID_HANDLE_VALUE) {
        ReadFile(h, daten.data(), bytes, &gelesen, nullptr);
        CloseHandle(h);
    }
    daten.resize(gelesen);
    return daten;
}

std::wstring Kilobyte(double bytes) { return FormatZahl(bytes / 1024, L"###,###0") + L" KB"; }

}  // namespace

Bitmapkopf BitmapKopfAusDaten(std::string_view daten)
{
    Bitmapkopf kopf;
    kopf.Typ = Feld<uint16_t>(daten, 0);
    kopf.Dateigroesse = Feld<uint32_t>(daten, 2);
    kopf.Reserviert1 = Feld<uint16_t>(daten, 6);
    kopf.Reserviert2 = Feld<uint16_t>(daten, 8);
    kopf.Datenversatz = Feld<uint32_t>(daten, 10);
    kopf.Kopfgroesse = Feld<uint32_t>(daten, 14);
    kopf.Breite = static_cast<int32_t>(Feld<uint32_t>(daten, 18));
    kopf.Hoehe = static_cast<int32_t>(Feld<uint32_t>(daten, 22));
    kopf.Ebenen = Feld<uint16_t>(daten, 26);
    kopf.Bits = Feld<uint16_t>(daten, 28);
    kopf.Kompression = Feld<uint32_t>(daten, 30);
    kopf.Bildgroesse = Feld<uint32_t>(daten, 34);
    return kopf;
}

Bitmapkopf BitmapKopfLesen(const std::wstring& pfad)
{
    if (!DateiVorhanden(pfad))
        return {};
    return BitmapKopfAusDaten(Anfang(pfad, 38));
}

std::wstring BitmapInfoText(const std::wstring& pfad)
{
    const Bitmapkopf kopf = BitmapKopfLesen(pfad);
    return pfad + L"\r\n\r\nErstellt am: " + DateiZeitText(pfad) + L"\r\nDateigröße: " + Kilobyte(kopf.Dateigroesse) +
           L"\r\nBreite in Pixel: " + std::to_wstring(kopf.Breite) + L"\r\nHöhe in Pixel: " +
           std::to_wstring(kopf.Hoehe) + L"\r\nFarbtiefe in Bit: " + std::to_wstring(kopf.Bits) +
           L"\r\nFarbebenen: " + std::to_wstring(kopf.Ebenen) + L"\r\nKompressionstyp: " +
           std::to_wstring(kopf.Kompression) + L"\r\nBildgröße: " + Kilobyte(kopf.Bildgroesse);
}

std::wstring KopieInGroesseSpeichern(const Pixelbild& aktuelleKopie, int breite, int hoehe,
                                     const std::wstring& quelle, const std::wstring& ziel)
{
    const auto gelesen = quelle.empty() ? std::nullopt : BildLesen(quelle);
    const Pixelbild& bild = gelesen ? *gelesen : aktuelleKopie;
    BmpSpeichern(ziel, Skaliert(bild, breite, hoehe));
    return ziel;
}

void BildMitProgrammStarten(const std::wstring& programm, std::wstring datei, const Pixelbild& aktuelleKopie,
                            const std::wstring& cacheOrdner)
{
    std::erase(datei, L'"');
    if (!DateiVorhanden(datei)) {
        datei = cacheOrdner + TempDateiname() + L".bmp";
        BmpSpeichern(datei, aktuelleKopie);
    }
    ProgrammStarten(programm, datei);
}

bool UeberschreibenErlaubt(const std::wstring& pfad)
{
    return !DateiVorhanden(pfad) || Dialog().MsgBox(pfad + L"\r\nDie Datei existiert schon. \r\n\r\nÜberschreiben?",
                                                    vbOKCancel | vbInformation | vbDefaultButton2) == vbOK;
}

bool HintergrundbildSetzen(const std::wstring& pfad)
{
    std::string ansi = qx::Ansi(pfad);
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, ansi.data(), SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

bool HintergrundbildEntfernen() { return HintergrundbildSetzen(L""); }

namespace {

// The head of both information boxes: product, version and year, then the product again.
std::wstring InfoKopf(const Programmangaben& a)
{
    return L"Produktname: \n" + a.Produkt + L"  V. " + a.Version + L"\n\nAD, Anno Domini, im Jahre des Herrn, " +
           std::to_wstring(a.Jahr) + L" n. Chr.\n\n" + a.Produkt;
}

// The tail of both: the executable's folder, date and size.
std::wstring InfoFuss(const Programmangaben& a)
{
    return L"Verzeichnis: \n" + qx::Klein(a.Exe) + L"\n\nLetzte Änderung: " + a.Datum + L"\r\nDateigröße: " +
           FormatZahl(a.Bytes / 1024, L"##,0") + L" KB";
}

}  // namespace

std::wstring ProgrammInfoText(const Programmangaben& a)
{
    return InfoKopf(a) +
           L":\r\n"
           L"- Einen Ausschnitt vom Bildschirm kopieren.\r\n"
           L"- Fenster verschieben.\r\n"
           L"- Fenstergröße ändern.\r\n"
           L"- Das Zelqor wartet kurz auf den Bildschirmaufbau hinter dem Fenster.\r\n"
           L"- Vom aktuellen Fensterhintergrund wird eine Kopie gemacht.\r\n"
           L"- In der Bilder-Galerie werden die Kopien gesammelt.\r\n"
           L"- Aus der Zwischenablage kann die Kopie als Bild in anderen \r\n"
           L"  Programmen eingefügt werden.\r\n"
           L"  \r\n"
           L"Änderungen 2010-2011: Menüleiste in der Gallerie, AlbumDia, ABKopierer, Ordner-Datei-Suche, Icon "
           L"erstellen, Ausschneiden überarbeitet\r\n\r\n" +
           InfoFuss(a);
}

Programmangaben ProgrammangabenLesen()
{
    const ProgrammInfo& programm = Programm();
    Programmangaben angaben;
    angaben.Produkt = programm.Produktname;
    angaben.Version = programm.Version;
    angaben.Jahr = Jetzt().wYear;
    angaben.Exe = programm.Pfad + L"\\" + programm.ExeName + L".exe";
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (GetFileAttributesExW(angaben.Exe.c_str(), GetFileExInfoStandard, &daten)) {
        FILETIME lokal{};
        SYSTEMTIME zeit{};
        FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal);
        FileTimeToSystemTime(&lokal, &zeit);
        angaben.Datum = FormatDatum(zeit, L"dd/mm/yyyy");
        angaben.Bytes = static_cast<double>(daten.nFileSizeLow) + static_cast<double>(daten.nFileSizeHigh) * 4294967296.0;
    }
    return angaben;
}

void ProgrammInfoZeigen()
{
    Dialog().MsgBox(ProgrammInfoText(ProgrammangabenLesen()), vbInformation, Programm().Produktname + L"  -  Info");
}

std::wstring IconInfoText(const Programmangaben& a)
{
    return InfoKopf(a) +
           L"- Icon\r\n\r\n"
           L"Dies ist ein einfaches Programm zur Erstellung von \r\n"
           L"transparenten Icons (Symbole, Bilder)\r\n"
           L"- Bildbearbeitung extern möglich. ''Kopieren'' und ''Einfügen'' (Copy & Paste)\r\n"
           L"- Testen, experimentieren, verschiedene Bildgrößen und Farbtiefen\r\n\r\n" +
           InfoFuss(a) + L"\r\n\r\n";
}

}  // namespace zelqor
