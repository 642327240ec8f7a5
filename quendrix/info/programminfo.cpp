/*
 * Builds the wording of the information box and of the uninstall question from values passed in;
 * it reads no clock, file or setting itself. The information text is put together in display order
 * from the fields of Programmangaben, while the question needs just the product name. Showing the
 * texts and acting on an answer is left to the caller.
 */
#include "quendrix/info/programminfo.h"

#include "common/runtime/format.h"
#include "common/util/texte.h"

namespace quendrix {

std::wstring ProgrammInfoText(const Programmangaben& p)
{
    const wchar_t* crlf = L"\r\n";
    std::wstring text = L"Produktname: \r\n";
    text += p.Produktname + L"  V. " + p.Version + crlf;
    text += L"(c) " + std::to_wstring(p.Jahr) + L" " + p.Firmenname + L"\n\n";
    text += L"Quendrix = Bearbeitung im Ordner +  Inhaltsangabe.\r\n";
    text += L"- Die Inhaltsangabe enthält die ausgewählten Filter-Dateien zum Anklicken (wie im Internet)\n";
    text += L"- Mit diesem Programm kann eine Quendrix (Inhaltsangabe) erstellt werden.\r\n";
    text += L"- Dateien zentral merken und mit verschiedenen Programmen öffnen.\r\n";
    text += L"- Ein Programm für Benutzer mit kreativen Programmen.\r\n";
    text += L"- Eine zentrale Weiterbearbeitungshilfe für Dateien.\r\n";
    text += L"- Filtern, Merken, Umbenennen, Album, Öffnen.\r\n\n";
    text += L"- Alternative Schalter wie beim Album und Kopieren.\r\n\n";
    text += L"Letze Änderung 2010/2011: AlbumDia, ABKopierer, weitere Ordner-Dateien-Suche\r\n\n";
    text += L"Verzeichnis: \r\n" + qx::Klein(p.Programmdatei) + L"\r\n\r\n";
    text += L"Letzte Änderung: " + FormatDatum(p.Geaendert, L"dd/mm/yyyy") + crlf;
    // The cast comes before the division so that the fraction reaches FormatZahl: 1536 bytes give
    // 1.5, where whole-number division would pass 1.
    text += L"Dateigröße: " + FormatZahl(static_cast<double>(p.Bytes) / 1024, L"###,###0") + L" KB\r\n";
    text += L"Kleine Veränderungen: Febr. 2009\r\n\r\n";
    // Laufzeit is in seconds. Minutes are written nn in the pattern because mm stands for the
    // month, as in the date above.
    text += L"Dieses Programm läuft seit " + ZeitspanneText(p.Laufzeit, L"hh:nn:ss") +
            L"   (vergangene Zeit in hh:mm:ss)\r\n";
    return text;
}

std::wstring DeinstallierenFrage(const std::wstring& produktname)
{
    return L"Hinweis:\r\nIst das Deinstallieren mit Hilfe des Betriebssystems möglich?\r\n"
           L"Siehe > Start > Einstellungen > Systemsteuerung > Software\r\n\r\nSoftware-Name: " +
           produktname + L"\r\n" + std::wstring(39, L'_') + L" \r\n\r\n \r\n\r\nAlternative Deinstallationshilfe:\r\n\r\n" +
           produktname + L"-Einstellungen (Registry) löschen.\r\n \r\nLöschen?\r\n";
}

}  // namespace quendrix
