/*
 * Shows and hides the built-in help, opens the user's notes in Wordpad and lets the user pick the
 * folder for them. The help toggle keeps its state in the Tag of mnuHilfeX(1), and RichTextBox1 is
 * locked or unlocked from that Tag. The notes functions share the NotizenOrdner setting: one click
 * handler writes it, and Notizenordner resolves it afresh on each call.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/befehlszeile.h"
#include "common/platform/programmstart.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/ton.h"

namespace quendrix {

// The box loads from a file, so the resource is first written to disk, and that file is deleted
// straight after loading. If no file results, the box stays empty.
void Form1::HilfetextLaden()
{
    RichTextBox1.Text(L"");
    std::wstring typ = L"RTF";
    std::wstring datei;
    RessourceSchreiben(L"HILFE_RTF", typ, datei);
    if (DateiVorhanden(datei)) {
        RichTextBox1.LoadFile(datei);
        DeleteFileW(datei.c_str());
    }
}

void Form1::HilfeAnAus()
{
    kit::Menu& marker = mnuHilfeX(1);
    // A cleared Tag does not block closing, because "0" alone is excluded: a visible box with an
    // empty Tag is hidden too.
    if (RichTextBox1.Visible() && marker.Tag != L"0") {
        RichTextBox1.Visible(false);
        RichTextBox1.Text(L"");
        marker.Tag.clear();
    } else {
        Umschalten(4);
        HilfetextLaden();
        marker.Tag = L"1";
    }
    Hilfefenstercheck();
}

void Form1::Hilfefenstercheck() { RichTextBox1.Locked(mnuHilfeX(1).Tag == L"1"); }

std::wstring Form1::Notizenordner()
{
    std::wstring ordner = GetSetting(L"Optionen", L"NotizenOrdner", EigeneDateienOrdner());
    // A stored folder that no longer exists falls back to the program folder. The closing
    // backslash lets the caller append a file name directly.
    if (!OrdnerVorhanden(ordner))
        ordner = Eigenordner();
    return qx::MitSchraegstrich(ordner);
}

void Form1::mnuNotizen_Click()
{
    const std::wstring ordner = Notizenordner();
    const std::wstring datei = ordner + L"Quendrix_Notizen.rtf";
    // The placeholder is written just when the file is missing, so existing notes are left as they
    // are.
    if (!DateiVorhanden(datei)) {
        RichTextBox1.Text(ordner + Programm().Produktname + L"_notizen.rtf\r\n"
                          + L"Notizen noch leer oder verschoben? 'Speichern unter...' ?\r\n"
                          + L"Notizen evtl. im Programm-Ordner " + Eigenordner() + L" oder "
                          + EigeneDateienOrdner() + L" ?");
        RichTextBox1.SaveFile(datei);
    }
    const StartErgebnis start = Starter().BefehlAusfuehren(L"Wordpad " + qx::ArgumentQuoten(datei));
    if (!start.Erfolg)
        Fehlerliste(FehlerText(FehlerAusWin32(start.Fehler),
                               L" Datei oder Programm nicht gefunden. " + qx::ArgumentQuoten(datei)));
    TonSpielen(L"blubb");
}

void Form1::mnuNotizenOrdner_Click()
{
    const std::wstring eigene = EigeneDateienOrdner();
    const int antwort = Dialog().MsgBox(GetSetting(L"Optionen", L"NotizenOrdner") + L"\r\n\r\nEinstellung ändern?\r\n\r\n"
                                            + L"Ja  = Standard-Einstellung (" + eigene + L")\r\n"
                                            + L"Nein = Ordner wählen...\r\n",
                                        vbYesNoCancel | vbQuestion | vbDefaultButton3,
                                        Programm().Produktname + L"  -  Notizen-Ordner");
    std::wstring ordner;
    if (antwort == vbCancel)
        return;
    if (antwort == vbNo) {
        ordner = ::OrdnerWählen(L"Ordner für Notizen wählen:", false);
        // An empty result means that no folder was chosen; returning here keeps the old setting.
        if (ordner.empty()) {
            TonSpielen(L"abgebrochen");
            return;
        }
    } else {
        ordner = eigene;
    }
    SaveSetting(L"Optionen", L"NotizenOrdner", ordner);
    TonSpielen(L"standard");
}

}  // namespace quendrix
