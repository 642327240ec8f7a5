/*
 * Creates, removes and reads shortcut files and shows details of the selected file. The numbered
 * menu leads to DateiverknuepfungBearbeiten, which maps its number to a special folder and either
 * reads, removes or creates a shortcut there. mnuVerknüpfungerstellen_Click is a separate route
 * that offers the open folder or the desktop and shares just the folder lookup. The methods keep
 * no state of their own: they work on the current file or the address field, so what is shown
 * there decides what they act on.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/dateiverwaltung.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/shelloperationen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "common/util/verknuepfungen.h"

#include <shlobj.h>

namespace quendrix {

namespace {

// The special folder of a shortcut menu number (1..6), without "\".
std::wstring Symbolordner(int Nummer)
{
    // The position is the number minus one. The 0 belongs to number 4, which reads a shortcut and
    // needs no folder; this works because the desktop entry is CSIDL_DESKTOPDIRECTORY and not
    // CSIDL_DESKTOP, whose value is 0.
    const int csidl[] = {CSIDL_DESKTOPDIRECTORY, CSIDL_PROGRAMS, CSIDL_STARTMENU, 0, CSIDL_FAVORITES, CSIDL_STARTUP};
    // Numbers outside 1 to 6 fall back to the startup folder, matching the caption chosen in
    // DateiverknuepfungBearbeiten.
    const int nr = Nummer >= 1 && Nummer <= 6 ? csidl[Nummer - 1] : CSIDL_STARTUP;
    return nr == 0 ? std::wstring() : SpezialordnerPfad(nr, true, false).value_or(L"");
}

bool Frage(const std::wstring& text, int icon, const std::wstring& titel)
{
    return Dialog().MsgBox(text, vbOKCancel | icon | vbDefaultButton2 | vbMsgBoxSetForeground, titel) == vbOK;
}

bool HeuteGeaendert(const FILETIME& utc)
{
    FILETIME lokal{};
    SYSTEMTIME zeit{}, heute{};
    // File times are in UTC and must become local before days are compared: 23:30 UTC is already
    // 00:30 of the next day at UTC+1.
    FileTimeToLocalFileTime(&utc, &lokal);
    FileTimeToSystemTime(&lokal, &zeit);
    GetLocalTime(&heute);
    return zeit.wYear == heute.wYear && zeit.wMonth == heute.wMonth && zeit.wDay == heute.wDay;
}

}  // namespace

void Form1::mnuDateiverknüpfungerstellenX_Click(int Index)
{
    // Menu indexes start at 0, the shortcut numbers at 1.
    DateiverknuepfungBearbeiten(Eingabefeld_.Text(), Index + 1);
}

std::wstring Form1::Symbolerstellen_in(const std::wstring& FOrdnerDatei, const std::wstring& FSymbolordner)
{
    if (FOrdnerDatei.empty() || FSymbolordner.empty())
        return {};
    // The file's own extension stays in the name, so "brief.txt" gives "brief.txt.lnk".
    // DateiverknuepfungBearbeiten builds the same path to test for the file, so both must change
    // together.
    const std::wstring lnk = qx::MitSchraegstrich(FSymbolordner) + DateinameTeil(FOrdnerDatei) + L".lnk";
    qx::VerknuepfungSchreiben(lnk, FOrdnerDatei, OrdnerTeil(FOrdnerDatei));
    // The path comes back whether or not the writing worked. Callers have to look for the file
    // themselves.
    return lnk;
}

void Form1::DateiverknuepfungBearbeiten(const std::wstring& Text, int Nummer)
{
    const std::wstring datei = Text.empty() ? Eingabefeld_.Text() : Text;
    // An unknown number takes the last caption: 9 becomes index 5, the startup entry.
    const int index = Nummer >= 1 && Nummer <= 6 ? Nummer - 1 : 5;
    const std::wstring titel = Programm().Produktname + L" - " + mnuDateiverknüpfungerstellenX(index).Caption();
    if (Nummer == 4) {
        // The extension is compared in lower case, so "LNK" is accepted as well.
        if (!DateiVorhanden(datei) || qx::Klein(EndungTeil(datei)) != L"lnk") {
            Dialog().MsgBox(datei + L"\r\n\r\nKeine Verknüpfungsdatei oder Datei nicht gefunden.", vbInformation, titel);
            return;
        }
        const std::wstring ziel = VerknuepfungZiel(Eingabefeld_.Text());
        if (Dialog().MsgBox(datei + L"\r\n\r\nVerknüpfungspfad ausgelesen:\r\n" + ziel
                                + L"\r\n\r\nEinfügen in die Adresszeile?",
                            vbOKCancel | vbInformation | vbDefaultButton2, titel)
            == vbOK)
            Eingabefeld_.Text(ziel);
        return;
    }
    const std::wstring ordner = Symbolordner(Nummer);
    const std::wstring lnk = ordner + L"\\" + DateinameTeil(datei) + L".lnk";
    // Without an existing target no shortcut is created or removed; the user is only offered a
    // look at the folder.
    if (!DateiVorhanden(datei)) {
        if (Dialog().MsgBox(datei + L"\r\n\r\nDatei nicht gefunden.\r\n\r\n(Tipp: Datei suchen oder erstellen)\r\n\r\n" + ordner
                                + L"\\\r\nOrdner einsehen?",
                            vbOKCancel | vbInformation | vbDefaultButton2, titel)
            == vbOK)
            ImExplorerZeigen(ordner + L"\\", true);
        else
            TonSpielen(1);
        return;
    }
    // The same menu item works as a switch: an existing shortcut is offered for removal, a missing
    // one for creation. Declining the removal ends here too, so an existing shortcut is not
    // written again.
    if (DateiVorhanden(lnk)) {
        if (Frage(lnk + L"\r\n\r\nVerknüpfungs-Symboldatei gefunden.\r\n\r\nTipp: Alternativ auf dem Symbol die Maustaste "
                        L"gedrückt halten und das Symbol in das Symbol ''Papierkorb'' bewegen und ablegen.\r\n\r\n"
                        L"Verknüpfung entfernen?\r\n(Datei bleibt unberührt)",
                  vbQuestion, titel)) {
            int modus = 2;
            InPapierkorbLoeschen(lnk, modus);
            TonSpielen(6);
        }
        return;
    }
    if (!Frage(datei + L"\r\n\r\nEine Verknüpfung mit dem Datei-Namen erstellen?\r\n\r\nProgramm und Datei können so direkt "
                       L"gestartet werden.\r\nSiehe > Start > Menü",
               vbQuestion, titel))
        return;
    Symbolerstellen_in(datei, ordner);
    TonSpielen(3);
    // This is the real test of success, since Symbolerstellen_in does not report a failed write.
    if (!DateiVorhanden(lnk)) {
        Dialog().MsgBox(L"Hinweis: Die Verknüpfungsdatei wurde nicht erstellt (verhindert?)\r\n\r\n" + lnk, vbInformation,
                        titel);
        return;
    }
    if (Frage(L"Verknüpfungsdatei im Ordner einsehen?", vbQuestion, titel))
        ImExplorerZeigen(lnk, true);
}

void Form1::mnuVerknüpfungerstellen_Click()
{
    const std::wstring datei = AktuelleDatei().empty() ? Eingabefeld_.Text() : AktuelleDatei();
    // A shortcut to a shortcut is refused before anything is asked.
    if (qx::Klein(EndungTeil(datei)) == L"lnk") {
        Dialog().MsgBox(datei + L"\r\n\r\nDie Datei ist selbst eine Verknüpfungsdatei (Link, *.lnk). Abbruch.", vbInformation);
        return;
    }
    const std::wstring name = DateinameTeil(datei);
    const std::wstring desktop = Symbolordner(1);
    // The notes only inform. A shortcut that already exists does not block the choice that
    // follows.
    std::wstring notizen;
    // Joined without a separator, unlike the desktop path below, so this relies on OrdnerTeil
    // ending in a backslash.
    if (DateiVorhanden(OrdnerTeil(datei) + name + L".lnk"))
        notizen += name + L".lnk\r\nDiese Verknüpfungsdatei ist im Ordner schon vorhanden.\r\n\r\n";
    if (DateiVorhanden(desktop + L"\\" + name + L".lnk"))
        notizen += name + L".lnk\r\n" + desktop + L"\r\nDiese Verknüpfungsdatei ist im Desktop-Ordner schon vorhanden.\r\n\r\n";
    // The third button, Cancel, is the default, so Enter creates nothing.
    const int antwort = Dialog().MsgBox(
        name + L"\r\n\r\n" + notizen
            + L"Ja = Verknüpfungsdatei im offenen Ordner erstellen\r\n(Tipp: Verknüpfungssymbol mit der Maus verschieben oder "
              L"kopieren, einfügen)\r\n\r\nNein = Verknüpfungsdatei im Ordner Desktop (Bildschirm) erstellen",
        vbYesNoCancel | vbQuestion | vbDefaultButton3);
    if (antwort == vbCancel)
        return;
    const std::wstring lnk = VerknuepfungErstellen(datei, false, antwort == vbYes ? OrdnerTeil(datei) : desktop);
    if (lnk.empty())
        return;
    if (antwort == vbYes) {
        Aktualisieren(lnk);
        return;
    }
    const std::wstring ergebnis = DateiVorhanden(datei) ? L"Verknüpfung als Symbol auf dem Desktop erstellt."
                                                        : L"Fehler. Keine Verknüpfungsdatei erstellt.";
    if (Dialog().MsgBox(ergebnis + L"\r\n(Tipp: Ungenutztes Symbol/Verknüpfung in den Papierkorb ziehen)\r\n\r\nIm "
                                   L"Zielordner nachsehen?",
                        vbOKCancel | vbQuestion | vbDefaultButton2)
        == vbOK)
        Aktualisieren(lnk);
}

void Form1::Dateigröße(const std::wstring& Text)
{
    // The passed text counts only if it names an existing file; otherwise the current file is
    // used.
    std::wstring datei = DateiVorhanden(Text) ? Text : AktuelleDatei();
    const std::wstring titel = Programm().Produktname + L" - " + mnuDateiInfo.Caption();
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    // One call delivers size and time without opening the file, so files held open by other
    // programs can be queried too.
    if (datei.empty() || !GetFileAttributesExW(datei.c_str(), GetFileExInfoStandard, &daten)) {
        Dialog().MsgBox((datei.empty() ? Eingabefeld_.Text() : datei)
                            + L"\r\n\r\nNicht gefunden! Wurde die Datei gelöscht, umbenannt oder verschoben?\r\nTipp: Siehe "
                              L"Papierkorb\r\nTipp: Suchmaschinen-Liste neu einlesen",
                        vbInformation, titel);
        return;
    }
    // This view and shortcut files get the properties display instead of the short message built
    // below.
    if (PictureExplo_.Visible() || EndungTeil(datei) == L"lnk") {
        EigenschaftenZeigen(datei);
        return;
    }
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. High 1 and low 0 give 4294967296 bytes.
    const unsigned long long laenge = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
    // Up to 1024 bytes the text is "1 KB" with the exact count, so 500 gives "1 KB (500 Byte)".
    // Larger files are divided by 1024, and 2048 gives 2 KB.
    const std::wstring groesse = laenge <= 1024 ? L"1 KB (" + std::to_wstring(laenge) + L" Byte)"
                                                : FormatZahl(static_cast<double>(laenge) / 1024, L"###,###0") + L" KB";
    FILETIME lokal{};
    SYSTEMTIME zeit{};
    FileTimeToLocalFileTime(&daten.ftLastWriteTime, &lokal);
    FileTimeToSystemTime(&lokal, &zeit);
    // In these patterns "mm" is the month and "nn" the minutes.
    const std::wstring datum = HeuteGeaendert(daten.ftLastWriteTime) ? L"Heute" : FormatDatum(zeit, L"dddd dd/mm/yyyy mmmm");
    Dialog().MsgBox(DateinameTeil(datei) + L"\r\n\r\nDie Datei wurde zuletzt geändert am: \r\n" + datum + L"\r\n"
                        + FormatDatum(zeit, L"hh:nn") + L" Uhr\r\n" + groesse
                        + L" Dateigröße\r\n\r\nTipp: Datei-Info mit Taste [F4]",
                    vbInformation, titel);
}

void Form1::mnuDateiInfo_Click()
{
    std::wstring pfad = AktuelleDatei().empty() ? Eingabefeld_.Text() : AktuelleDatei();
    // A visible ListView2 takes precedence: its selected row supplies the path from column 1. With
    // no row selected the path found above stays.
    if (ListView2_.Visible()) {
        if (const kit::ListItem zeile = ListView2_.SelectedItem())
            pfad = zeile.SubItems(1);
    }
    // Folders pass this test as well as files; 0 means that neither was found.
    if (PfadArt(pfad) == 0) {
        Dialog().MsgBox(pfad + L"\r\n(Ordner oder Datei nicht gefunden)", vbInformation);
        return;
    }
    EigenschaftenZeigen(pfad);
}

void Form1::mnuDateiOrdner_Click()
{
    OrdnerSehen(L"", L"");
    TonSpielen(L"blubb");
}

void Form1::mnuDateiNamekopieren_Click()
{
    const std::wstring adresse = Eingabefeld_.Text();
    qx::TextInZwischenablage(adresse);
    std::wstring menue = mnuDateiNamekopieren.Caption();
    // The caption is reused in the title without menu marks: "&Name kopieren..." becomes "Name
    // kopieren".
    std::erase(menue, L'.');
    std::erase(menue, L'&');
    Dialog().MsgBox(adresse + L"\r\n\r\nDer Datei-Name ist als kopierter Text in der Zwischenablage.\r\nDie Zwischenablage kann "
                              L"in Textprogrammen oder in die Adresszeile eingefügt werden.",
                    vbOKOnly | vbInformation, Caption() + L"  -  " + menue);
}

void Form1::Label2_MouseUp(int Button)
{
    // The left button shows the current file; any other button shows the properties of the folder
    // in the file list.
    if (Button == kit::vbLeftButton) {
        Dateigröße(L"");
    } else {
        std::wstring ordner = File1_.Path();
        EigenschaftenZeigen(ordner);
    }
    TonSpielen(L"standard");
}

}  // namespace quendrix
