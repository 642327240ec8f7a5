/*
 * Runs the cache menu and the commands that work on OrdnerBilderTemp, the folder of stored
 * pictures. CacheMenu maps an entry's index to a command: reading goes through
 * LetzteBilderEinlesen, and deleting empties the gallery before the files go. Moving the cache
 * changes the saved setting and the members together, so both keep naming the same folder. In
 * deleting, moving and choosing a folder the dialog comes first, and a cancel leaves files,
 * gallery and settings as they were.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/fenster.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/auswahldialoge.h"
#include "common/util/dateioperationen.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/dateisuche.h"
#include "common/util/shelloperationen.h"
#include "zelqor/form2/form2.h"
#include "zelqor/rahmen/ton.h"

namespace zelqor {

// The "Cache" menu's entries by index.
void Form1::CacheMenu(int Index)
{
    switch (Index) {
    // The number 0 reads the whole folder, while 500 reads only the last 500 entries of the file
    // list.
    case 0: LetzteBilderEinlesen(0, L""); break;
    case 1: LetzteBilderEinlesen(500, L""); break;
    case 2: CacheLoeschen(); break;
    case 3: GalerieMarkierenLoeschen(); break;
    case 4:
        ImExplorerZeigen(ErsteDateiZumMuster(OrdnerBilderTemp + L"*.*"), true);
        TonSpielen(L"blubb");
        HauptfensterImVordergrund(false);
        break;
    case 5: GalerieBildZeigen(AuswahlBild, -1); break;
    case 6: DiaOrdner(); break;
    case 7: AnderenOrdnerEinlesen(); break;
    default: break;
    }
}

void Form1::CacheLoeschen()
{
    TonSpielen(L"loeschen");
    if (Dialog().MsgBox(L"Alle Bilder im Cache und die Bilder-Galerie löschen?\r\nTipp: Rückgängig machen im Papierkorb",
                        vbOKCancel | vbDefaultButton2, L"Bilder-Galerie löschen") != vbOK)
        return;
    FortschrittZeigen(100, 10, true);
    HauptfensterImVordergrund(false);
    // The gallery places give up their paths before the files behind them are deleted.
    Bildergalerie(-1);
    int modus = 2;
    InPapierkorbLoeschen(OrdnerBilderTemp + L"*.bmp", modus);
    File1_.Refresh();
    // Bildergalerie(-1) counts Bildpos up and sets it back only after a complete run, so it is set
    // here for a run that waiting input broke off.
    Bildpos = 0;
    TonSpielen(L"papierkorb");
}

void Form1::CacheVerschieben()
{
    const std::wstring gewaehlt = OrdnerAuswahlDialog(L"Wählen Sie einen neuen Cache-Ordner aus:", true);
    if (gewaehlt.empty())
        return;
    const std::wstring ziel = qx::MitSchraegstrich(gewaehlt);
    const int antwort = Dialog().MsgBox(L"Cache-Dateien in den neuen Zielordner:\r\n" + ziel +
                                            L"\r\n\r\nJa = kopieren\r\n\r\nNein = verschieben\r\n",
                                        vbYesNoCancel | vbDefaultButton3 | vbMsgBoxSetForeground,
                                        Programm().Produktname + L" - Cache-Ordner");
    if (antwort != vbYes && antwort != vbNo)
        return;
    DateienKopierenVerschieben(antwort == vbYes ? 1 : 2, qx::MitSchraegstrich(OrdnerBilderTemp) + L"*.*", ziel, true);
    // Setting and members change only when the target folder exists; otherwise the old cache
    // folder stays in use.
    if (!OrdnerVorhanden(ziel))
        return;
    SaveSetting(L"Optionen", L"OrdnerBilderTemp", ziel);
    // The path must end in a backslash, because other methods build file names as OrdnerBilderTemp
    // + name.
    OrdnerBilderTemp = ziel;
    Buch = ziel;
    Eingabefeld_.Text(ziel);
}

void Form1::DiaOrdner()
{
    HauptfensterImVordergrund(false);
    const int antwort = Dialog().MsgBox(L"Ja = Album, Dia-Ordner  (große Version)\r\n\r\nNein = Dia-Ordner\r\n",
                                        vbYesNoCancel | vbDefaultButton3 | vbMsgBoxSetForeground);
    if (antwort == vbYes) {
        GalerieAlbumfensterZeigen();
        return;
    }
    if (antwort != vbNo)
        return;
    std::wstring f = OrdnerAuswahlDialog(L"Wählen Sie einen Bilder-Ordner aus:", true);
    if (f.empty())
        f = OrdnerBilderTemp;
    if (!DateiVorhanden(f))
        f = OrdnerVonPfad(f);
    if (f.empty())
        return;
    Form2& viewer = kit::Fenster<Form2>();
    // The path is set before the viewer is shown, because its activation reads it.
    viewer.Image1.Tag = f;
    BetrachterZeigen();
}

void Form1::AnderenOrdnerEinlesen()
{
    const auto f = DateiOeffnenWaehlen(GetSetting(L"Optionen", L"LetzterAndererOrdner", L""), L"Eine Bilddatei öffnen...",
                                       L"Bilder ", L"*.jp*g;*.bmp;*.ico;*.cur;*.wmf;*.g*f;*.emf;*.dib");
    if (!f || !DateiVorhanden(*f))
        return;
    // The full file path is saved as the next starting point. GalerieEinlesen takes the folder out
    // of it and reads the pictures there, not just the chosen one.
    SaveSetting(L"Optionen", L"LetzterAndererOrdner", *f);
    LetzteBilderEinlesen(0, *f);
}

void Form1::OeffnenMitAuswahl()
{
    HauptfensterImVordergrund(false);
    const int nummer = static_cast<int>(AuswahlBild);
    OeffnenMitDialog(Galerie.Vorhanden(nummer) ? Galerie(nummer).Tag : Vorschau.Tag);
}

void Form1::PapierkorbOeffnen()
{
    // The argument is a shell class id, which Explorer opens as a virtual folder instead of a path
    // on disk.
    Starter().ShellAusfuehren(L"open", L"explorer.exe", L"::{645FF040-5081-101B-9F08-00AA002F954E}");
}

void Form1::BildInfoZeigen()
{
    // Galerie_MouseUp puts the clicked picture's path here, but Rekorder writes its key hints into
    // the same field, so the text may be no path at all.
    std::wstring pfad = Text2.Text();
    if (!DateiVorhanden(pfad)) {
        Dialog().MsgBox(L"Datei nicht gefunden oder nicht markiert.", vbInformation,
                        Programm().Produktname + L" - " + GallerieMenu(10).ToolTipText());
        return;
    }
    HauptfensterImVordergrund(false);
    EigenschaftenZeigen(pfad);
}

}  // namespace zelqor
