/*
 * Connects the menu entries for shortcuts, help, web pages and picture programs to their actions
 * and carries those actions out. DesktopEreignisse assigns the Click handlers, so it has to run
 * before these entries react. The chosen picture program is kept twice, in the setting Programm2
 * and in the Tag of mnuAlternativprogramm: choosing writes both, opening looks only at the Tag. A
 * program is started with Kopie, the current copy, and the cache folder.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/verknuepfungen.h"
#include "common/util/webadressen.h"
#include "zelqor/bild/bildschirmfoto.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/rahmen/aktualisierung.h"
#include "zelqor/rahmen/ton.h"

namespace zelqor {

// The shortcuts, the help page, the maker's web pages and the picture programs.

void Form1::DesktopEreignisse()
{
    // Handlers that capture this call into the form without owning it, so they may run only while
    // the form exists.
    mnuStartmenü.Click = [] { StartmenueEintragPruefen(true, Eintragsloeschung::SofortOhneTon); };
    mnuDesktop.Click = [] { DesktopSymbolUmschalten(); };
    mnuAutostart.Click = [] { AutostartSymbolUmschalten(); };
    mnuHilfe.Click = [this] { Hilfe(); };
    mnuHomepageX.Click = [this](int index) {
        switch (index) {
        case 0: HomepageOeffnen(); break;
        case 1: UpdateAnleitung(); break;
        case 2: EigeneDateienOeffnen(); break;
        default: break;
        }
    };
    mnuProgrammDatei.Click = [this] { BildOeffnenMit(L"", L""); };
    mnuAlternativprogramm.Click = [this] { AlternativprogrammOeffnen(); };
    mnuÖffnenMitProgramm.Click = [this] { AlternativprogrammWaehlen(); };
    mnuFotoFenster.Click = [this] { mFoto(); };
    mnuHomepageX(0).Caption(HerstellerWebseite() + L"                    Neue Versionen");
    mnuHomepageX(1).Caption(Updatepaket(Programm().Produktname));
}

void Form1::Hilfe()
{
    RichTextBox1.TextRTF("");
    kit::DoEvents();
    std::wstring typ = L"RTF";
    const std::wstring datei = RessourceAlsDatei(L"Hilfe_rtf", typ, OrdnerBilderTemp + TempDateiname());
    // An empty name means that there is no file to load. The box then stays empty, and the help
    // page is shown all the same.
    if (!datei.empty()) {
        RichTextBox1.LoadFile(datei);
        // The file serves only for loading and lies in the cache folder, so it is removed at once
        // and does not stay among the pictures.
        DeleteFileW(datei.c_str());
    }
    Umschalten(4, -1);
}

void Form1::HomepageOeffnen()
{
    qx::WebadresseOeffnen(HerstellerWebseite());
    HauptfensterImVordergrund(false);
}

void Form1::UpdateAnleitung()
{
    const ProgrammInfo& programm = Programm();
    const std::wstring paket = Updatepaket(programm.Produktname);
    const std::wstring text =
        UpdateAnleitungText(programm.Pfad + L"\\" + programm.ExeName + L".exe", programm.Produktname, programm.Version);
    // Cancel is the default button, so a stray Enter key does not end the program.
    if (Dialog().MsgBox(text, vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                        programm.Produktname + L" - neuere Programm-Version installieren...")
        != vbOK)
        return;
    const std::wstring dokumente = EigeneDateienOrdner();
    Ausfuehren(Befehl::Beenden);
    // The window is gone: only what was taken before it went is used from here on.
    qx::WebadresseOeffnen(HerstellerDownload(paket));
    ImExplorerZeigen(dokumente, true);
}

void Form1::EigeneDateienOeffnen() { ImExplorerZeigen(EigeneDateienOrdner(), true); }

void Form1::BildOeffnenMit(const std::wstring& programm, const std::wstring& datei)
{
    BildMitProgrammStarten(programm, datei, Kopie, OrdnerBilderTemp);
    HauptfensterImVordergrund(false);
}

void Form1::AlternativprogrammOeffnen()
{
    const std::wstring& programm = mnuAlternativprogramm.Tag;
    // Without a stored program, or when its file is gone, the click only leads to the choice.
    // Choosing does not start anything, so the picture opens with the next click.
    if (!programm.empty() && DateiVorhanden(programm))
        BildOeffnenMit(programm, L"");
    else
        AlternativprogrammWaehlen();
    TonSpielen(L"blubb");
}

void Form1::AlternativprogrammWaehlen()
{
    DateiDialogOptionen optionen;
    optionen.Titel = L"Ein Bild-Bearbeitungs-Programm auswählen";
    optionen.Filter = L"Programm (*.exe)|*.exe|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    // Until a program has been saved, the folder part of the default path, c:\programme, is where
    // the dialog starts.
    optionen.Ordner = OrdnerTeil(GetSetting(L"Optionen", L"Programm2", L"c:\\programme\\programm.exe"));
    optionen.Dateiname = GetSetting(L"Optionen", L"Programm2", L"");
    const auto auswahl = Dialog().DateiOeffnen(optionen);
    if (!auswahl || auswahl->Pfad.empty())
        return;
    SaveSetting(L"Optionen", L"Programm2", auswahl->Pfad);
    // The value is read back from the settings, so the entry works with what was really stored
    // there.
    mnuAlternativprogramm.Tag = GetSetting(L"Optionen", L"Programm2", L"");
}

void Form1::mFoto()
{
    if (Dialog().MsgBox(L"Das Programm-Fenster fotografieren?\r\n\r\nTipp: Das Foto-Bild aus der Zwischenablage "
                        L"irgendwo einfügen. Vorgang evtl. wiederholen.",
                        vbOKCancel | vbQuestion | vbDefaultButton2 | vbMsgBoxSetForeground,
                        Programm().Produktname + L" - Foto vom Fenster")
        != vbOK)
        return;
    BildschirmfotoSpeichern(true, L"infile");
}

// Takes the same snapshot as mFoto, with the same arguments, but without asking first.
void Form1::FotoAktivesFenster()
{
    HauptfensterImVordergrund(false);
    BildschirmfotoSpeichern(true, L"infile");
}

}  // namespace zelqor
