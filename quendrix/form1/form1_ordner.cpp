#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/util/fortschritt.h"
#include "common/util/laufwerke.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/adresse/adressbild.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/listen/recent.h"
#include "quendrix/seiten/ordnerseite.h"

namespace quendrix {

using qx::MitSchraegstrich;

namespace {

enum class Adressart { Ordner, Datei, NichtGefunden };

std::wstring AktuellesVerzeichnis()
{
    wchar_t puffer[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH + 1, puffer);
    return puffer;
}

}  // namespace

void Form1::Aktualisieren(const std::wstring& Adresse) { AdresseLesen(Adresse, false); }

void Form1::AdresseLesen(std::wstring Adresse, bool neuLesen)
{
    const auto arbeit = Arbeit();
    Eingabefeld_.BackColor(kit::SystemFarbe(COLOR_INFOBK));
    MousePointer(kit::vbHourglass);
    if (Adresse.empty())
        Adresse = Eingabefeld_.Text();
    GespeichertText(L"Einlesen...");
    VorschauAusblenden();
    FilterSperren();

    if (Text1b_.Text() == L"*.lnk" && !Text1b_.Tag.empty())
        Text1b_.Text(Text1b_.Tag);
    if (StatusBar1_.Panels.Count() >= 4)
        StatusBar1_.Panels(4).Picture(static_cast<HICON>(nullptr));

    if (Adresse.size() == 1)
        Adresse += L":";
    if (!Adresse.empty() && Adresse.back() == L'\\')
        Adresse.pop_back();

    if (Textverändert) {
        Textverändert = false;
        MenuSpeichern(L"Überschrift oder Fußnote wurden geändert.");
    }

    if (ListView2_.Visible())
        Rolladen(L"-");
    Frame1.Visible(false);
    RichTextBox1.Visible(false);
    RichTextBox1.Text(L"");

    std::wstring folder;
    auto ende = [&] {
        MousePointer(kit::vbDefault);
        // Typing may filter again once the folder is read.
        FilterFreigeben();
        GespeichertAnzeigen();
        if (!File1_.Visible() && !PictureExplo_.Visible())
            Umschalten(1);
    };

    // Drive check.
    const std::size_t doppelpunkt = Adresse.find(L':');
    const std::wstring laufwerk = doppelpunkt == std::wstring::npos ? L"" : Adresse.substr(0, doppelpunkt + 1);
    if (!qx::LaufwerkVorhanden(laufwerk)) {
        File1_.Path(AktuellesVerzeichnis());
        TonSpielen(L"abgebrochen");
        Adresse = File1_.Path();
        Eingabefeld_.Text(Adresse);
    } else if (!qx::LaufwerkBereit(laufwerk) && !qx::EintragVorhanden(laufwerk + L"\\*.*")) {
        Adresse = File1_.Path();
        Eingabefeld_.Text(Adresse);
        TonSpielen(L"abgebrochen");
        Dialog().MsgBox(L"Laufwerk (" + laufwerk + L") ist nicht bereit.\r\n\r\nKorrekt eingeführt?", vbExclamation);
        ende();
        return;
    }

    // Kind of address and the folder to read.
    Adressart art = Adressart::NichtGefunden;
    if (OrdnerVorhanden(Adresse)) {
        art = Adressart::Ordner;
        folder = Adresse;
    } else if (DateiVorhanden(Adresse)) {
        art = Adressart::Datei;
        folder = Adresse.substr(0, Adresse.rfind(L'\\') + 1);
    }
    // What the platform says about an address that names nothing goes to the error list.
    const DWORD fehlercode = art != Adressart::NichtGefunden ? ERROR_SUCCESS
                             : GetFileAttributesW(Adresse.c_str()) == INVALID_FILE_ATTRIBUTES ? GetLastError()
                                                                                                : ERROR_FILE_NOT_FOUND;
    // A text that names nothing keeps the folder shown.
    if (folder.empty())
        folder = File1_.Path();
    folder = MitSchraegstrich(folder);

    // File1 and File2 read the folder from one walk.
    const kit::GemeinsamesEinlesen einmalLesen;
    Filtercheck();
    if (folder != File1_.Path() + L"\\") {
        // A new folder reaches File2 through File1's PathChange; setting it again would
        // throw away the read it has made there.
        if (File1_.Path(folder) && File2.Path() != File1_.Path())
            File2.Path(File1_.Path());
    } else {
        File1_.Refresh();
        File2.Refresh();
    }
    folder = MitSchraegstrich(File1_.Path());

    if (art == Adressart::NichtGefunden) {
        Fehlerliste(FehlerText(FehlerAusSystem(fehlercode), L" Aktualisieren. " + Adresse + L", " + folder));
        if (StatusBar1_.Panels.Count() >= 1)
            StatusBar1_.Panels(1).Text(folder + L"     [Siehe eingegebene Adresse: Nicht bereit oder nicht gefunden.]");
        Eingabefeld_.Text(Adresse);
        Eingabefeld_.SelStart(static_cast<int>(Adresse.size()));
        if (PictureExplo_.Visible())
            DetaillisteLaden(folder);
        VerlaufSchalten();
        ende();
        return;
    }

    if (StatusBar1_.Panels.Count() >= 1)
        StatusBar1_.Panels(1).Text(folder + L"...   [" + qx::Gross(qx::Datentraegername(qx::Laufwerksteil(folder))) + L"]  ");

    // Folder caption; the Windows folder itself counts as inside it.
    const std::wstring pfad = File1_.Path();
    std::wstring titel = pfad.size() <= 3 ? pfad : LetzterOrdnername(MitSchraegstrich(pfad));
    if (ImWindowsOrdner(MitSchraegstrich(pfad)))
        titel += L"\r\n Systemordner";
    if (titel.find(L"\r\n") == std::wstring::npos && titel.size() < 30 && _wtoi(Tag.c_str()) > 0)
        titel = L"\r\n" + titel;
    Label1_.Caption(titel);
    Label1b.Caption(titel);

    Label6.ToolTipText(folder + qx::kOrdnerseiteName
                       + (OrdnerseiteVorhanden(folder, true) ? L"...öffnen?" : L"...FEHLT (noch)."));

    // Page texts start afresh for the new folder.
    Text2.Text(L"Dateien im Ordner");
    Text3.Text(L"");
    Textverändert = false;
    Labeltext2.Caption(Text2.Text());
    Labeltext3.Caption(Text3.Text());
    Ausblenden();

    Eingabefeld_.Text(Adresse.empty() ? folder : Adresse);
    Eingabefeld_.SelStart(static_cast<int>(Eingabefeld_.Text().size()));
    List1_.Visible(false);

    ListVHinzufuegen(Adresse);
    SaveSetting(qx::RecentAbschnitt(3), qx::RecentSchluessel(0), Adresse);
    Recent_speichern(3);
    // The detail list is read once; a file of the folder it shows already leaves it as it
    // is (a new file, another view of the list or a re-read reads it again).
    if (PictureExplo_.Visible()) {
        if (!neuLesen && art == Adressart::Datei && DetaillisteZeigt(folder, Adresse))
            GespeichertText(std::to_wstring(Seiteneintraege().size()) + L" von "
                            + std::to_wstring(ListView1_.ListItems.Count()) + L" Dateien");
        else
            DetaillisteLaden(Adresse);
    }
    VerlaufSchalten();

    // File1 was read above, with the file in it.
    if (DateiVorhanden(Eingabefeld_.Text()))
        MarkierenOhneEinlesen(Eingabefeld_.Text());
    ende();
}

bool Form1::DetaillisteZeigt(const std::wstring& ordner, const std::wstring& datei)
{
    // The walk keeps the folder it read last in ImageExplo's Tag; the recycle-bin view, the
    // drive tree's rebuild and a stopped load leave other rows or none.
    if (!qx::GleichOhneGross(ImageExplo.Tag, ordner) || ListView1_.ListItems.Count() == 0
        || ListView1_.ColumnHeaders(1).Text() == L"...abgebrochen")
        return false;
    const std::wstring erste = ListView1_.ListItems(1).SubItems(qx::kSpalteOrdner);
    if (!qx::GleichOhneGross(OrdnerTeil(erste), ordner))
        return false;
    return datei.empty() || static_cast<bool>(ListView1_.FindItem(datei, kit::lvwSubItem));
}

void Form1::OrdnerNeuEinlesen()
{
    FortschrittZeigen(100, 30, true);
    const std::wstring adresse = Eingabefeld_.Text();
    if (PictureExplo_.Visible() && !OrdnerVorhanden(adresse) && !DateiVorhanden(adresse))
        AdresseLesen(TreeView1_.SelectedItem() ? TreeView1_.SelectedItem().Key() : L"", true);
    else
        AdresseLesen(adresse, true);
    FortschrittZeigen(100, 0, false);
}

void Form1::Befehl(const std::wstring& Name, std::function<void()> Ausfuehren)
{
    // A command that fails ends here, in the window's own code, and is listed: beyond it the
    // platform's message dispatch would drop the failure and leave the job marked as running.
    arbeitszustand_.Befehl(Name, [this, Name, ausfuehren = std::move(Ausfuehren)] {
        try {
            ausfuehren();
        } catch (const std::exception& ausnahme) {
            Fehlerliste(FehlerText(FehlerAusAusnahme(ausnahme), L" " + Name));
        }
    });
}

void Form1::File1_PathChange()
{
    File2.Path(File1_.Path());
    if (qx::NenntListenordner(Eingabefeld_.Text(), File1_.Path()))
        AdressbildZeigen(ImageList4.ListImages(L"ICONORDNER_"));
    GespeichertAnzeigen();
    Filter_Recent();
}

void Form1::OrdnerEreignisse()
{
    File2.Visible(false);
    File2.Hidden(true);
    File2.System(true);
    File2.Pattern(L"*.*");
    File1_.PathChange = [this] { File1_PathChange(); };
    File1_.PatternChange = [this] { GespeichertAnzeigen(); };
    File1_.Hidden(true);
    File1_.System(true);
    Label1_.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbRightButton)
            mnuListenMenu_Click();
        else
            Befehl(L"OrdnerNeuEinlesen", [this] { OrdnerNeuEinlesen(); });
    };
    Gespeichert_.Click = [this] { Befehl(L"OrdnerNeuEinlesen", [this] { OrdnerNeuEinlesen(); }); };
}

}  // namespace quendrix
