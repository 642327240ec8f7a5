/*
 * Writes the files of the current list as numbered album pages and opens the first one. One
 * command writes to the program's temp folder with a fixed name, the other to a folder and name
 * the user picks; both refuse an empty list and meet in AlbumSpeichern. That method gathers
 * settings, head lines and pictures into a qx::Album, has qx::AlbumSchreiben write it and then
 * reports the result. Its Cache flag separates the two cases throughout, from the picture
 * addresses to the check for success.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/albumseiten.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/seitentext.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/spalten.h"

#include <windows.h>

#include <cwchar>
#include <optional>

namespace quendrix {

namespace {

// An empty folder becomes a single backslash, so callers that need a real folder have to fill it
// in beforehand.
std::wstring MitTrenner(std::wstring ordner)
{
    if (ordner.empty() || ordner.back() != L'\\')
        ordner += L'\\';
    return ordner;
}

// The last change of a file, to tell a page written now from an older one.
std::optional<FILETIME> Zeitstempel(const std::wstring& pfad)
{
    // No value means that the attributes could not be read, for instance because the file does not
    // exist yet.
    WIN32_FILE_ATTRIBUTE_DATA daten{};
    if (!GetFileAttributesExW(pfad.c_str(), GetFileExInfoStandard, &daten))
        return std::nullopt;
    return daten.ftLastWriteTime;
}

// A missing time equals nothing, not even another missing one. A page that did not exist before is
// therefore not mistaken for an unchanged one.
bool GleicheZeit(const std::optional<FILETIME>& a, const std::optional<FILETIME>& b)
{
    return a && b && CompareFileTime(&*a, &*b) == 0;
}

// Whether a file of the pattern exists.
bool Passt(const std::wstring& muster)
{
    WIN32_FIND_DATAW daten;
    const HANDLE suche = FindFirstFileW(muster.c_str(), &daten);
    // An invalid handle means no match and must not reach FindClose. Folders that fit the pattern
    // count as well.
    if (suche == INVALID_HANDLE_VALUE)
        return false;
    FindClose(suche);
    return true;
}

// The whole text as a number (blanks around it allowed); no value for anything else.
std::optional<double> Zahl(const std::wstring& text)
{
    const wchar_t* anfang = text.c_str();
    wchar_t* ende = nullptr;
    const double wert = std::wcstod(anfang, &ende);
    // wcstod leaves ende at the start if it found no number. After a number just blanks may
    // follow: "30 " gives 30, while "30 Bilder" stops at the B and gives no value.
    if (ende == anfang)
        return std::nullopt;
    while (*ende == L' ')
        ++ende;
    return *ende == L'\0' ? std::optional<double>(wert) : std::nullopt;
}

}  // namespace

void Form1::AlbumEreignisse()
{
    PictureExplo_.Click = [this] { Befehl(L"mnuSpeichernalsAlbum", [this] { mnuSpeichernalsAlbum_Click(); }); };
    PictureExplo_.ToolTipText(L"Album");
}

long Form1::AlbumbilderproSeite()
{
    // The default is 30, and a stored value below 1 is raised to 1 so that a page has room for at
    // least one picture.
    const long p = GetSettingZahl(L"Optionen", L"AlbumbilderproSeite", 30);
    return p < 1 ? 1 : p;
}

// Checks whichever of the two lists is in use and shows the message itself, so callers simply
// return when it yields true.
bool Form1::AlbumlisteLeer()
{
    const bool leer = (File1_.Visible() && File1_.ListCount() == 0) ||
                      (PictureExplo_.Visible() && ListView1_.ListItems.Count() == 0);
    if (leer)
        Dialog().MsgBox(L"Es sind keine Dateien in der Liste. Filter oder Ordner ändern.", vbQuestion);
    return leer;
}

// Reads from File1_ when it is visible without PictureExplo_, and from ListView1_ in every other
// case. Each entry holds the name, the address and a flag. With Cache the address is more than the
// bare name, because the pages then lie in the temp folder, away from the pictures.
std::vector<qx::Albumbild> Form1::Albumbilder(bool Cache) const
{
    std::vector<qx::Albumbild> bilder;
    if (File1_.Visible() && !PictureExplo_.Visible()) {
        const std::wstring ordner = MitTrenner(File1_.Path());
        // File1_ counts from 0, whereas ListItems below counts from 1.
        for (int i = 0; i < File1_.ListCount(); ++i) {
            const std::wstring name = File1_.List(i);
            bilder.push_back({name, Cache ? ordner + name : name, true});
        }
        return bilder;
    }
    for (int i = 1; i <= ListView1_.ListItems.Count(); ++i) {
        const kit::ListItem zeile = ListView1_.ListItems(i);
        // The flag is false for rows in the pale colour; entries from File1_ always get true.
        bilder.push_back({zeile.Text(), Cache ? zeile.SubItems(qx::kSpalteOrdner) : zeile.Text(),
                          zeile.ForeColor() != qx::kBlasseZeile});
    }
    return bilder;
}

std::vector<std::wstring> Form1::AlbumKopf(const std::wstring& Farbe, long ProSeite) const
{
    const SYSTEMTIME jetzt = Jetzt();
    const std::wstring ordner = PCFilterAktiv() ? L"PC-Filter" : qx::HtmlText(MitTrenner(File1_.Path()));
    // The lines belong together in this order: the font tag opened before the product name is
    // closed in the line with the date. #Anzahldateien# is left in the text as a marker, since the
    // number is not filled in here.
    return {
        L"<h2>",
        qx::HtmlText(Label1_.Caption()),
        L"</h2>",
        L"#Anzahldateien# Datei(en), Filter <font color=#" + Farbe + L">" + Text1_.Text() + Text1b_.Text() +
            L"</font><br>",
        L"<font color=limegreen>" + ordner + L"</font><br><font size=1 color=silver>Einstellungen Bilder pro Seite:" +
            std::to_wstring(ProSeite) + L"</font><br>",
        L"<font size=1 color=silver>erstellt mit " + Programm().Produktname,
        FormatDatum(jetzt, L"Ddd dd.mm.yyyy") + L" Uhrzeit " + FormatDatum(jetzt, L"hh:mm") + L"</font><br>",
        L"",
    };
}

// Ordner is taken by value because it may be replaced: with Cache by the temp folder, otherwise by
// the path of File1_ if it is empty. An empty Seitenname ends the call without any effect.
void Form1::AlbumSpeichern(std::wstring Ordner, const std::wstring& Seitenname, bool Cache)
{
    if (Seitenname.empty())
        return;
    const auto arbeit = Arbeit();
    qx::Album album;
    album.ProSeite = AlbumbilderproSeite();
    album.Farbe = qx::Albumfarbe();
    album.Basis = NameOhneEndung(Seitenname);
    album.Endung = EndungTeil(Seitenname);
    if (Cache) {
        Ordner = ProgrammTempOrdner(L"");
        if (!OrdnerVorhanden(Ordner)) {
            Fehler();
            return;
        }
    } else if (Ordner.empty()) {
        Ordner = File1_.Path();
    }
    album.Ordner = MitTrenner(Ordner);
    const std::wstring erste = qx::Klein(album.Ordner + album.Basis + L"001." + album.Endung);
    // Must be read before writing, or there would be nothing to compare the new time with.
    const auto vorher = Zeitstempel(erste);
    // The search for .htm also covers .html and, through the lower-casing, capital letters. Cancel
    // leaves before anything is written.
    if (qx::Klein(Seitenname).find(L".htm") == std::wstring::npos &&
        Dialog().MsgBox(Seitenname + L"\r\nDem Dateinamen fehlt die Endung *.html\r\n\r\nDer Format-Inhalt bleibt gleich."
                                     L"\r\n\r\nDen Format-Namen dennoch behalten?",
                        vbOKCancel | vbDefaultButton2) != vbOK)
        return;

    FortschrittZeigen(100, 0, true);
    album.Produktname = Programm().Produktname;
    album.Firmenname = Programm().Firmenname;
    if (Cache)
        album.Kopfzeilen = AlbumKopf(album.Farbe, album.ProSeite);
    // Pages in the temp folder use the longer addresses and may replace those of an earlier run.
    // An album in a chosen folder gets neither setting.
    album.Dateiadressen = Cache;
    album.Ueberschreiben = Cache;
    album.Bilder = Albumbilder(Cache);

    MousePointer(kit::vbHourglass);
    const qx::Albumergebnis ergebnis = qx::AlbumSchreiben(album, [](int prozent) {
        // Values up to 10 are shown as 11, so the bar never falls below that during writing; 50
        // stays 50. DoEvents keeps the window responding meanwhile.
        FortschrittZeigen(100, prozent <= 10 ? 11 : prozent, true);
        kit::DoEvents();
    });
    MousePointer(kit::vbDefault);
    TonSpielen(L"speichern");
    GespeichertText(Gespeichert_.Tag);

    bool fehlschlag = false;
    if (!Cache) {
        const auto nachher = Zeitstempel(erste);
        // Writing counts as failed if the first page is missing, still has its old time, or error
        // 75 was returned.
        if (!nachher || GleicheZeit(vorher, nachher) || ergebnis.Fehler.Nummer == 75) {
            fehlschlag = true;
            Dialog().MsgBox(L"Fehler. Die Datei ist noch in einem anderen Programm geöffnet?\r\n"
                            L"(Schließen und danach neuen Versuch starten.)",
                            vbInformation);
        } else {
            // The filter is widened by the album's ending, for example *.html; in front of the
            // former text, so that the new pages appear in the list. This has to happen before
            // Aktualisieren.
            Text1_.Text(L"*");
            Text1b_.Text(L"*." + album.Endung + L";" + Text1b_.Text());
            Aktualisieren(erste);
        }
    }
    if (!fehlschlag) {
        Markieren(erste);
        kit::DoEvents();
        ProgrammMitDateiStarten(L"", erste);
    }
    // Reported separately from the check above, so an error on a later page is listed even if the
    // first page was written.
    if (ergebnis.Fehler.Nummer != 0)
        Fehlerliste(FehlerText(ergebnis.Fehler, L" Album. Speichern unter..." + erste));
    ProgressBar1_.Visible(false);
    if (!fehlschlag && StatusBar1_.Panels.Count() >= 1)
        StatusBar1_.Panels(1).Text((Cache ? erste : DateinameTeil(erste)) + L" ...gespeichert");
}

void Form1::mnuSpeichernalsAlbum_Click()
{
    // The folder can stay empty because the Cache case sets its own.
    if (!AlbumlisteLeer())
        AlbumSpeichern(L"", kAlbumName, true);
}

void Form1::mnuSpeichernalsAlbumUnter_Click()
{
    if (AlbumlisteLeer())
        return;
    DateiDialogOptionen optionen;
    optionen.Titel = L"Album speichern";
    optionen.Filter = L"Webdatei (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    optionen.Ordner = File1_.Path();
    optionen.Dateiname = kAlbumName;
    const auto wahl = Dialog().DateiSpeichern(optionen);
    if (!wahl || wahl->Pfad.empty())
        return;
    const std::wstring ordner = OrdnerTeil(wahl->Pfad);
    const std::wstring endung = EndungTeil(wahl->Pfad);
    std::wstring basis = NameOhneEndung(wahl->Pfad);
    // The wildcard stands for the page numbers that follow the base name. If urlaub001.html
    // exists, urlaub*.html matches and the base becomes urlaub_, growing by one underscore until
    // nothing matches. Waiting input breaks off the search and the whole command.
    while (Passt(ordner + basis + L"*." + endung)) {
        if (qx::EingabeWartet()) {
            Fehler();
            return;
        }
        basis += L"_";
    }
    const std::wstring frei = basis + (endung.empty() ? L"" : L"." + endung);
    // The question appears just when the folder already holds something with album in its name;
    // otherwise the free name is used without asking.
    if (Passt(ordner + L"*album*.*") &&
        Dialog().MsgBox(L"Hinweis!\r\nAlbumdateien sind schon vorhanden.\r\n\r\n" + frei +
                            L"\r\nDieser Name ist noch frei. Übernehmen?\r\n\r\n"
                            L"Tipp: Albumdateien können gelöscht und neu erstellt werden.",
                        vbOKCancel | vbInformation) != vbOK)
        return;
    AlbumSpeichern(ordner, frei, false);
}

void Form1::mnuAlbumBilderproSeite_Click()
{
    const auto antwort = Dialog().InputBox(L"Zahl eingeben:\r\nAnzahl Bilder pro Albumseite.\r\nEmpfohlen werden 30 Bilder.\r\n"
                                           L"Die vorhandenen Computerleistungen beachten.",
                                           L"Album: Anzahl Bilder pro Seite eingeben",
                                           GetSetting(L"Optionen", L"AlbumbilderproSeite", L"30"));
    if (!antwort || antwort->empty())
        return;
    const auto zahl = Zahl(*antwort);
    if (zahl && *zahl > 0) {
        // The text is stored as typed, not the parsed number. Zero, negative numbers and other
        // text are refused and leave the old setting in place.
        SaveSetting(L"Optionen", L"AlbumbilderproSeite", *antwort);
        TonSpielen(L"standard");
    } else {
        Dialog().MsgBox(L"Eingabe-Fehler.", vbExclamation);
        TonSpielen(L"abgebrochen");
    }
}

}  // namespace quendrix
