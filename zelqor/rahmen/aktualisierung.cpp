/*
 * Builds two texts for the program update from values the caller passes in: a package file name
 * and a multi-line question. Both are pure string assembly; no file is touched and no connection
 * is opened here.
 */
#include "zelqor/rahmen/aktualisierung.h"

#include "common/util/texte.h"

namespace zelqor {

// Only the product name is lowered, the suffix is fixed: "Zelqor" gives "zelqor_entpacken_.zip".
std::wstring Updatepaket(const std::wstring& produkt) { return qx::Klein(produkt) + L"_entpacken_.zip"; }

std::wstring UpdateAnleitungText(const std::wstring& programmPfad, const std::wstring& produkt,
                                 const std::wstring& version)
{
    // z is a character array, so a line joining just a literal and z would add two pointers;
    // wrapping z in std::wstring makes the + compile. Lines that already contain a std::wstring
    // use z directly.
    constexpr wchar_t z[] = L"\r\n";
    std::wstring t;
    t += L"Vorhandene Programmdatei im Verzeichnis:" + std::wstring(z);
    t += qx::Klein(programmPfad) + z + z;
    t += L"Produktname: " + produkt + z;
    t += L"Versions-Nummer: " + version + z;
    t += L"Die neuere Versions-Nummer finden sie auf der Internetseite." + std::wstring(z) + z;
    t += L"1. Die komprimierte Datei aus dem Internet in einen Ordner (Download?) speichern, " + std::wstring(z);
    t += L"2. Die gespeicherte Datei auswählen, _entpacken_ und die darin mitgelieferte Installations-Datei "
         L"''Setup.exe'' anklicken und starten. " + std::wstring(z) + z;
    t += L"Hinweis: Offene bzw. laufende Programm-Dateien werden nicht ersetzt." + std::wstring(z);
    t += L"Dieses Programm " + qx::Gross(produkt) +
         L" wird beendet und übergibt an die Internet-Verbindung (Standard-Browser)." + z;
    t += L"Tipp: Wo abgelegt? Den Datei-Namen eingeben in Start > ''Suchen''. Der Installation-Vorgang kann "
         L"wiederholt werden." + std::wstring(z);
    t += L"Hinweis: Siehe nach der Installation in der unteren Startleiste des Betriebssystems unter ''Start'' > "
         L"Programme > ... und " + produkt + L" neu starten." + z + z;
    t += L"Beenden und neueres Programm holen?" + std::wstring(z);
    return t;
}

}  // namespace zelqor
