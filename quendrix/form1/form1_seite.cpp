#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/farbe.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/schleifentakt.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/seiten/ordnerseite.h"

#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace quendrix {

namespace {

constexpr COLORREF kHellgruen = 0x0080FF80;

// The editor of the heading or footnote opens by a click on the label that shows its text;
// a click on the label while it is open closes it again.
void TexteditorUmschalten(kit::TextBox& editor, kit::Label& label, kit::Label& schatten)
{
    const bool oeffnen = !editor.Visible();
    label.Visible(!oeffnen);
    schatten.Visible(!oeffnen);
    editor.Visible(oeffnen);
    if (!oeffnen)
        return;
    editor.ZOrder(0);
    editor.SetFocus();
    editor.SelStart(static_cast<int>(editor.Text().size()));
}

// Moves the progress bar. Its repaint lets the window's messages run, which would take a
// key that is to stop the entry loop: while input waits, the bar waits.
void Balken(double wert)
{
    if (!qx::EingabeWartet())
        FortschrittZeigen(100, wert, true);
}

// The entry loops of the preview and the writer. Looking for pending input is a trip to the
// window system, so it is done at most every few milliseconds, as the folder walk does; the
// bar steps at most every 50 ms.
qx::Schleifenkontrolle Kontrolle()
{
    auto eingabe = std::make_shared<Schleifentakt>(kEingabeAbstandMs);
    auto schritt = std::make_shared<Schleifentakt>(kSchrittAbstandMs);
    return {[eingabe] { return eingabe->Faellig() && qx::EingabeWartet(); },
            [schritt] {
                if (schritt->Faellig())
                    Balken(10);
            }};
}

// Whether the folder (ending in "\") holds the page, from the list of every file of a folder
// (File2): it answers while the folder is unchanged since it was read, or when it is to be
// read now anyway. No value when the list does not answer.
std::optional<bool> SeiteInDateiliste(const kit::FileListBox& alle, const std::wstring& ordner, bool jetztLesen)
{
    if (!qx::GleichOhneGross(qx::MitSchraegstrich(alle.Path()), ordner) || !(jetztLesen || alle.Aktuell()))
        return std::nullopt;
    return alle.Finden(qx::kOrdnerseiteName) >= 0;
}

}  // namespace

std::vector<std::wstring> Form1::Seiteneintraege() const
{
    std::vector<std::wstring> eintraege;
    if (File1_.Visible()) {
        eintraege.reserve(static_cast<std::size_t>(File1_.ListCount()));
        for (int i = 0; i < File1_.ListCount(); ++i)
            eintraege.push_back(File1_.List(i));
    } else if (PictureExplo_.Visible()) {
        for (int i = 1; i <= ListView1_.ListItems.Count(); ++i)
            if (const kit::ListItem zeile = ListView1_.ListItems(i); zeile.ForeColor() != qx::kBlasseZeile)
                eintraege.push_back(zeile.Text());
    }
    return eintraege;
}

bool Form1::OrdnerseiteVorhanden(const std::wstring& ordner, bool nachEinlesen) const
{
    if (const auto gefunden = SeiteInDateiliste(File2, ordner, nachEinlesen && !PictureExplo_.Visible()))
        return *gefunden;
    return DateiVorhanden(qx::OrdnerseiteSuchpfad(ordner));
}

void Form1::MenuSpeichern(const std::wstring& Titel)
{
    const auto arbeit = Arbeit();
    const std::wstring ordner = AktuellerOrdner();
    std::wstring pfad = ordner + qx::kOrdnerseiteName;
    // The folder's list answers while the folder is unchanged. Otherwise the page is looked
    // for beside collecting the entries: under Wine, a name that a folder of 100,000 files
    // lacks is looked for through the whole folder (some 50 ms).
    const std::optional<bool> inListe = SeiteInDateiliste(File2, ordner, false);
    std::future<bool> seiteVorhanden;
    if (!inListe)
        seiteVorhanden = std::async(std::launch::async | std::launch::deferred,
                                    [datei = qx::OrdnerseiteSuchpfad(ordner)] { return DateiVorhanden(datei); });
    qx::OrdnerseiteVorschau vorschau;
    vorschau.Titel = Titel;
    vorschau.Ueberschrift = Text2.Text();
    vorschau.Fussnote = Text3.Text();
    vorschau.SelbesFenster = Check1.Value() == kit::vbChecked;
    vorschau.FensterText = Label4.Caption();
    vorschau.Ansicht = File1_.Visible()          ? qx::Listenansicht::Dateiliste
                       : PictureExplo_.Visible() ? qx::Listenansicht::Explorer
                                                 : qx::Listenansicht::Andere;
    vorschau.Eintraege = Seiteneintraege();
    vorschau.Gesamtzahl = vorschau.Ansicht == qx::Listenansicht::Explorer
                              ? static_cast<std::size_t>(ListView1_.ListItems.Count())
                              : static_cast<std::size_t>(File2.ListCount());
    vorschau.Namensfilter = Text1_.Text();
    vorschau.Endungsfilter = Text1b_.Text();
    vorschau.Seitenpfad = pfad;
    // The progress bar lets pending messages run, so the window's texts are read before.
    Balken(10);
    vorschau.SeiteVorhanden = inListe ? *inListe : seiteVorhanden.get();

    const auto text = qx::OrdnerseiteVorschauText(vorschau, Kontrolle());
    if (!text) {
        Fehler();
        ProgressBar1_.Visible(false);
        return;
    }
    const int antwort = Dialog().MsgBox(*text, vbYesNoCancel | vbQuestion | vbDefaultButton3, Caption() + L" - kurze Vorschau");
    if (antwort == vbYes) {
        FortschrittZeigen(100, 50, true);
        OrdnerseiteSpeichern(pfad);
    } else if (antwort == vbNo) {
        mnuSpeichernUnter_Click();
    }
    ProgressBar1_.Visible(false);
}

void Form1::OrdnerseiteSpeichern(std::wstring& Pfad)
{
    const auto arbeit = Arbeit();
    if (!qx::HtmlEndungVorhanden(Pfad)) {
        const int antwort = Dialog().MsgBox(qx::HtmlEndungFrage(Pfad), vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (antwort == vbCancel)
            return;
        if (antwort == vbYes)
            Pfad += L".html";
    }

    // The file is made while the page is built; stopped, it goes again.
    qx::Vorausdatei datei(qx::OrdnerseiteDateipfad(Pfad));
    qx::Ordnerseite seite;
    seite.Ueberschrift = Text2.Text();
    seite.Fussnote = Text3.Text();
    // The texts are taken: reading the folder afterwards offers no save for them, but an edit
    // made while the page is written is still offered, and so is one whose page was not written.
    const bool veraendert = std::exchange(Textverändert, false);
    auto nichtGeschrieben = [&] { Textverändert = Textverändert || veraendert; };
    seite.SelbesFenster = Check1.Value() == kit::vbChecked;
    seite.Namensfilter = Text1_.Text();
    seite.Endungsfilter = Text1b_.Text();
    seite.Ordnertitel = Label1_.Caption();
    seite.Produktname = Programm().Produktname;
    seite.Firmenname = Programm().Firmenname;
    seite.Eintraege = Seiteneintraege();
    Balken(10);

    const auto bytes = qx::OrdnerseiteText(seite, Kontrolle());
    if (!bytes) {
        datei.Verwerfen();
        nichtGeschrieben();
        Fehler();
        return;
    }
    MousePointer(kit::vbHourglass);
    const bool geschrieben = datei.Schreiben(*bytes) == qx::Schreibergebnis::Geschrieben;
    const DWORD fehlercode = GetLastError();
    ProgressBar1_.Visible(false);
    MousePointer(kit::vbDefault);
    if (!geschrieben) {
        nichtGeschrieben();
        // The old page, if any, stays as it was.
        Dialog().MsgBox(L"Fehler. Die Datei ist noch in einem anderen Programm geöffnet?\r\n"
                        L"(Schließen und danach neuen Versuch starten.)",
                        vbInformation);
        Fehlerliste(FehlerText(FehlerAusWin32(fehlercode == ERROR_SUCCESS ? ERROR_ACCESS_DENIED : fehlercode),
                               L" Speichern unter... " + Pfad));
        return;
    }

    // Going to the page reads the folder again, the new page with it.
    Aktualisieren(Pfad);
    TonSpielen(L"speichern");
    GespeichertText(Gespeichert_.Tag);
    if (StatusBar1_.Panels.Count() >= 1)
        StatusBar1_.Panels(1).Text(Pfad + L" ...gespeichert. ");
}

void Form1::mnuSpeichernUnter_Click()
{
    DateiDialogOptionen optionen;
    optionen.Titel = L"Quendrix speichern";
    optionen.Filter = L"Webdatei (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*|";
    optionen.FilterIndex = 1;
    optionen.Ordner = File1_.Path();
    optionen.Dateiname = qx::kOrdnerseiteName;
    const auto wahl = Dialog().DateiSpeichern(optionen);
    if (!wahl || wahl->Pfad.empty())
        return;
    std::wstring pfad = wahl->Pfad;
    if (DateiVorhanden(pfad)
        && Dialog().MsgBox(pfad + L"\r\nDie Datei ist schon vorhanden!\r\n\r\nÜberschreiben?",
                           vbOKCancel | vbQuestion | vbDefaultButton2, Caption())
               != vbOK)
        return;
    OrdnerseiteSpeichern(pfad);
}

void Form1::Label6_Click()
{
    const std::wstring ordner = AktuellerOrdner();
    const std::wstring pfad = ordner + qx::kOrdnerseiteName;
    if (!OrdnerseiteVorhanden(ordner)) {
        if (Dialog().MsgBox(L"Quendrix mit Inhaltsverzeichnis fehlt (noch).\r\n"
                            L"Jetzt erstellen? (Die Datei kann später überschrieben oder wieder gelöscht werden.)",
                            vbOKCancel | vbQuestion | vbDefaultButton2, Programm().Produktname)
            != vbOK)
            return;
        MenuSpeichern(L"");
        if (!OrdnerseiteVorhanden(ordner))
            return;
    }
    ProgrammMitDateiStarten(L"", pfad);
}

void Form1::mnuQuelltext_Click()
{
    const std::wstring ordner = AktuellerOrdner();
    const std::wstring pfad = ordner + qx::kOrdnerseiteName;
    if (!OrdnerseiteVorhanden(ordner)) {
        if (Dialog().MsgBox(pfad + L"\r\nEine Quendrix in diesem Ordner fehlt noch.\r\n\r\nJetzt speichern?",
                            vbOKCancel | vbQuestion | vbDefaultButton2, Caption())
            != vbOK)
            return;
        MenuSpeichern(L"");
        if (!OrdnerseiteVorhanden(ordner))
            return;
    }
    ProgrammMitDateiStarten(L"notepad", pfad);
    TonSpielen(L"blubb");
}

void Form1::GespeichertAnzeigen()
{
    if (PictureExplo_.Visible())
        return;
    const int gefiltert = File1_.ListCount();
    const int alle = File2.ListCount();
    std::wstring text = std::to_wstring(gefiltert) + L" von " + std::to_wstring(alle) + L" Dateien";
    // The caption is built afresh each time, so the filter note goes in front whenever the
    // counts differ; the example label turns to the hint colour when the note first shows.
    if (gefiltert != alle) {
        if (Gespeichert_.Caption().find(Label3.Caption()) == std::wstring::npos)
            Label7.ForeColor(Label2.ForeColor());
        text = Label3.Caption() + L":  " + text;
    }
    GespeichertText(text);
}

void Form1::GespeichertText(const std::wstring& text)
{
    Gespeichert_.Caption(text);
    if (!GespeichertB.Tag.empty())
        Gespeichert_.ForeColor(static_cast<COLORREF>(std::wcstoul(GespeichertB.Tag.c_str(), nullptr, 10)));
    GespeichertB.Caption(text);
    GespeichertB.Alignment = Gespeichert_.Alignment;
}

void Form1::Labeltext2_Click() { TexteditorUmschalten(Text2, Labeltext2, Labeltext2b); }
void Form1::Labeltext3_Click() { TexteditorUmschalten(Text3, Labeltext3, Labeltext3b); }

void Form1::SeiteEreignisse()
{
    Text2.Change = [this] {
        Labeltext2.Caption(Text2.Text());
        Textverändert = true;
    };
    Text3.Change = [this] {
        Labeltext3.Caption(Text3.Text());
        Textverändert = true;
    };
    Labeltext2.Click = [this] { Labeltext2_Click(); };
    Labeltext3.Click = [this] { Labeltext3_Click(); };
    // A click into an editor gives it the look of an input field and marks the save label.
    for (kit::TextBox* editor : {&Text2, &Text3})
        editor->Click = [this, editor] {
            editor->Appearance(kit::vb3D);
            editor->BorderStyle(kit::vbFixedSingle);
            editor->BackColor(kit::vbWindowBackground);
            editor->ForeColor(kit::vbWindowText);
            Label5.BackStyle = kit::vbOpaque;
            Label5.BackColor(kHellgruen);
            Label5.Refresh();
        };
    Label4.Click = [this] { Check1.Value(Check1.Value() == kit::vbChecked ? kit::vbUnchecked : kit::vbChecked); };
    Label5.Click = [this] { Befehl(L"MenuSpeichern", [this] { MenuSpeichern(L""); }); };
    File1_.DblClick = [this] { ProgrammMitDateiStarten(L"", qx::MitSchraegstrich(File1_.Path()) + File1_.FileName()); };
    File1_.MouseUp = [this](int button, int, int, int) {
        Eingabefeld_.Text(qx::MitSchraegstrich(File1_.Path()) + File1_.FileName());
        Eingabefeld_.SelStart(static_cast<int>(Eingabefeld_.Text().size()));
        if (Frame1.Visible())
            mnuUmbenennen_Click();
        if (button == kit::vbRightButton) {
            kit::DoEvents();
            kit::PopupMenu(*this, mnuBearbeiten);
        }
    };
    Label6.Click = [this] { Befehl(L"Label6_Click", [this] { Label6_Click(); }); };
}

}  // namespace quendrix
