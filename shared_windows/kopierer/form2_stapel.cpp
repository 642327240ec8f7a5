// The copier's batch of file operations in its window (busy light, info line, progress,
// cancel check, status panel, error list) and the system-area guard.
#include "shared_windows/kopierer/form2_ordnerdateien.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/runtime/fehler.h"
#include "common/util/dateisuche.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"

#include <shlobj.h>

// Wraps qx::DateienStapel with this window's feedback. The callbacks capture local variables by
// reference or the window itself, so they are valid only while this call runs.
qx::Stapelergebnis Form2_OrdnerDateien::File_Verschieb0_Kopier1_Lösch2_Neuname3(const std::wstring& FQuelldateien,
                                                                                 const std::wstring& FZieldateien,
                                                                                 int modus, int Links1_Rechts2)
{
    LEDSchalten(true);
    qx::Stapelrueckmeldung rueckmeldung;
    // Refresh paints the text at once, since the batch keeps this thread from its normal painting.
    rueckmeldung.Info = [this](const std::wstring& text) {
        Labelinfo_.Caption(text);
        Labelinfo_.Refresh();
    };
    // Each call adds a step of 10 to the bar's current value, so it shows that work goes on rather
    // than an exact share done.
    rueckmeldung.Fortschritt = [this, Links1_Rechts2] { FortschrittKopierer(100, 10, true, Links1_Rechts2); };
    // The platform's input test costs a round trip under Wine: at most one per interval.
    Schleifentakt eingabe(kEingabeAbstandMs);
    // The flag is tested first, so Escape takes effect without waiting for the interval. Only
    // answer 2 stops the batch; 0 (nothing pending) and 1 (go on) both let it continue.
    rueckmeldung.Abbrechen = [this, &eingabe] {
        return (Abbruchwunsch_ || eingabe.Faellig()) && AbbruchKopierer(L"") == 2;
    };
    const qx::Stapelergebnis ergebnis = qx::DateienStapel(FQuelldateien, FZieldateien, modus, rueckmeldung);

    // Panel numbers start at 1. The panel of this pane gets the red icon if the batch reported
    // failures, and loses an older one if it did not.
    if (StatusBar1.Panels.Count() >= Links1_Rechts2 && Links1_Rechts2 >= 1) {
        if (ergebnis.Fehler.empty())
            StatusBar1.Panels(Links1_Rechts2).Picture(static_cast<HICON>(nullptr));
        else
            StatusBar1.Panels(Links1_Rechts2).Picture(ImageList2_.ListImages(L"LEDROT").ExtractIcon());
    }
    if (ergebnis.LetzterFehler && HostVorhanden()) {
        const std::vector<std::wstring> von = qx::StapelEintraege(FQuelldateien);
        const std::vector<std::wstring> nach = qx::StapelEintraege(FZieldateien);
        // Only the first entry's folder is named for each side; the checks keep front() away from
        // an empty list.
        const std::wstring quellordner = von.empty() ? L"" : OrdnerTeil(von.front());
        const std::wstring zielordner = nach.empty() ? L"" : OrdnerTeil(nach.front());
        Host().Fehlerliste(FehlerText(FehlerAusSystem(ergebnis.LetzterFehler), L". AB-Kopierer VKLN " +
                                                                                    qx::Stapelwort(modus) + L"= " +
                                                                                    quellordner + L" - " + zielordner));
    }
    return ergebnis;
}

// True tells the caller to leave the folder alone, whichever button the user presses. An empty
// path counts as no system area and brings up no message.
bool Form2_OrdnerDateien::Folder_SystembOrdnerTrueFalse(const std::wstring& FOrdner)
{
    if (FOrdner.empty())
        return false;
    const std::wstring ordner = OrdnerVonPfad(FOrdner);
    std::vector<std::wstring> system{L"c:\\"};
    // The 64-bit program-files folder and the one of 32-bit programs.
    for (int nummer : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86})
        if (const auto pfad = SpezialordnerPfad(nummer, false, true); pfad && !pfad->empty() && *pfad != L"0")
            system.push_back(qx::MitSchraegstrich(*pfad));
    system.push_back(OrdnerVonPfad(SpezialordnerNr(1)));
    const std::wstring bereich = qx::Systembereich(ordner, system);
    if (bereich.empty())
        return false;
    // The message and Explorer use the area that Systembereich returned, not the folder passed in.
    const std::wstring F = OrdnerVonPfad(bereich);
    // Cancel is the default button, so Enter closes the message without opening the folder.
    if (Dialog().MsgBox(F + L"\r\n\r\nSystembereich. Abbruch aus Sicherheitsgründen.\r\n\r\n\r\n"
                            L"Alternativ: Ordner öffnen... und extern bearbeiten?",
                        vbOKCancel | vbInformation | vbDefaultButton2) == vbOK) {
        const std::wstring erste = ErsteDateiZumMuster(F);
        ImExplorerZeigen(erste.empty() ? F : erste, true);
    }
    return true;
}
