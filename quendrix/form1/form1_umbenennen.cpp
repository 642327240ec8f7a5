#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/host/hauptfenster.h"
#include "common/kit/farbe.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/fehler.h"
#include "common/runtime/programm.h"
#include "common/util/ansicht.h"
#include "common/util/dateioperationen.h"
#include "common/util/pfade.h"
#include "common/util/startwarnung.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/dateiaktionen/umbenennung.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/seiten/auswahlseite.h"

namespace quendrix {

namespace {

constexpr COLORREF kTitelleiste = kit::SystemFarbe(COLOR_ACTIVECAPTION);
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

// A failed append goes to the error list; the rename itself stands.
void Suchlisteergaenzen(const std::wstring& liste, const std::wstring& pfad)
{
    if (const std::wstring fehler = ZeileAnhaengen(liste, pfad); !fehler.empty())
        Host().Fehlerliste(fehler);
}

bool Frage(const std::wstring& text, int knoepfe, const std::wstring& titel)
{
    // The second button is the default, so a hasty Enter cancels. Callers can treat false as
    // "change nothing".
    return Dialog().MsgBox(text, vbOKCancel | knoepfe | vbDefaultButton2, titel) == vbOK;
}

}  // namespace

bool Form1::Zeichencheck(const std::wstring& Zeichen)
{
    const std::wstring laenge = std::to_wstring(Zeichen.size());
    Text4c.ToolTipText(laenge + L" Zeichen. " + Text4c.Tag);
    Label10.Caption(Label10.Tag + L"   Zeichen = " + laenge);
    // Only the two kinds tested below reject a name. Forbidden characters bring a message box,
    // while excess length gives just a sound, because this check runs on each edit and the label
    // already shows the count.
    const qx::Namensfehler fehler = qx::NamensfehlerVon(Zeichen);
    if (fehler == qx::Namensfehler::Zeichen) {
        Dialog().MsgBox(L"Folgende Zeichen sind im Dateinamen nicht möglich: \\ / : * ? < > |\"\"", vbCritical);
        return false;
    }
    if (fehler == qx::Namensfehler::ZuLang) {
        TonSpielen(L"abgebrochen");
        return false;
    }
    return true;
}

void Form1::Text4_Change()
{
    // The margin of 400 switches fields before the text touches the edge: at a width of 5000, a
    // text 4700 wide exceeds 4600 and moves to Text4c.
    const bool breit = Text4.Textbreite(Text4.Text()) > Text4.Width() - 400;
    if (breit && Frame1.Visible()) {
        // The cursor position is taken before the focus moves, so typing continues at the same
        // place in the wide field.
        const int stelle = Text4.SelStart();
        Text4c.Text(Text4.Text());
        Text4c.Visible(true);
        Text4c.SelStart(stelle);
        Text4c.SetFocus();
    } else {
        Text4c.Visible(false);
    }
    Text4.ForeColor(Zeichencheck(Text4.Text()) ? kSchwarz : kRot);
    // The copy is kept up to date even while Text4c is hidden.
    Text4c.Text(Text4.Text());
}

void Form1::Text4b_Change()
{
    Text4b.ForeColor(Zeichencheck(Text4b.Text()) ? kSchwarz : kRot);
    Text4c.Text(Text4.Text());
}

// Only the field the user types in is checked: the hidden wide field follows Text4, whose
// check has spoken already.
void Form1::Text4c_Change()
{
    if (Text4c.Visible())
        Text4c.ForeColor(Zeichencheck(Text4c.Text()) ? kSchwarz : kRot);
}

void Form1::Text4cFarbeWechseln()
{
    // The colour itself is the state: title-bar colour goes back to that of Text4, and any other
    // colour becomes title-bar colour. A rename and its undo each call this once.
    Text4c.ForeColor(Text4c.ForeColor() == kTitelleiste ? Text4.ForeColor() : kTitelleiste);
}

void Form1::mnuUmbenennen_Click()
{
    TonSpielen(L"standard");
    if (ListView2_.Visible()) {
        ListView2_.Visible(false);
        ListView2_.Height(0);
    }
    Frame1.Visible(true);
    if (kit::Button* nennen = Knopf(Toolbar1, L"Nennen")) {
        nennen->Style(kit::tbrCheck);
        nennen->Value(kit::tbrPressed);
    }
    const std::wstring datei = AktuelleDatei();
    // Name and extension are edited apart, and the dot belongs to the second field: "brief.txt"
    // becomes "brief" and ".txt".
    Text4.Text(NameOhneEndung(datei));
    Text4b.Text(L"." + EndungTeil(datei));
    Text4.FontSize(File1_.Font().Size);
    for (kit::TextBox* box : {&Adresszeile, &Text4c})
        box->FontSize(Text4.Font().Size);
    Ausblenden();
    if (Text4.Textbreite(Text4.Text()) > Text4.Width()) {
        Text4c.Text(Text4.Text());
        Text4c.Visible(true);
        Text4c.SelStart(static_cast<int>(Text4c.Text().size()));
        Text4c.SetFocus();
    } else {
        Text4c.Visible(false);
        Text4.SelStart(static_cast<int>(Text4.Text().size()));
        Text4.SetFocus();
    }
    Markieren(datei);
}

void Form1::Command2_Click()
{
    Frame1.Visible(false);
    Ausblenden();
}

void Form1::Command1_Click()
{
    // The plan reads Text4 alone, so text typed into the wide field has to be copied back first.
    if (Text4c.Visible())
        Text4.Text(Text4c.Text());
    // The extension is not checked when the name has already failed, so the user sees one message
    // at most.
    if (!Zeichencheck(Text4.Text()) || !Zeichencheck(Text4b.Text())) {
        Fehler();
        return;
    }
    // The old path comes from the address field, not from the selection in the list. The plan
    // changes nothing yet, so each return before DateiUmbenennen leaves the file as it was.
    const qx::Umbenennung plan = qx::UmbenennungPlanen(Eingabefeld_.Text(), Text4.Text(), Text4b.Text());
    const std::wstring& produkt = Programm().Produktname;
    if (ImWindowsOrdner(plan.Ordner)
        && !Frage(plan.Ordner + L"\r\nAchtung Systemordner!\r\nBeschädigungen vermeiden.\r\n\r\nAbbrechen und "
                                L"Ordnerwechsel empfohlen!\r\nWeiter?",
                  vbCritical | vbMsgBoxSetForeground, produkt))
        return;
    if (!DateiVorhanden(plan.AltPfad)) {
        Dialog().MsgBox(L"Nicht gefunden!\r\n\r\n" + plan.AltPfad + L"\r\nVerschoben, umbenannt, gelöscht?", vbInformation);
        return;
    }
    if (plan.Formatwechsel
        && !Frage(L"Alt:\r\n" + plan.AltPfad + L"\r\n\r\nNeu:\r\n" + plan.NeuPfad
                      + L"\r\n\r\nAchtung! Eine Format-Änderung verändert die Datei-Erkennung.\r\n",
                  vbInformation | vbMsgBoxSetForeground, L"Umbenennen"))
        return;
    if (DateiVorhanden(plan.NeuPfad)) {
        Dialog().MsgBox(L"Eine Datei mit diesem Namen existiert schon im Ordner.\r\nBitte einen anderen Namen eingeben.",
                        vbCritical);
        return;
    }
    if (!StartWarnung(plan.AltPfad).empty()
        && !Frage(L"Achtung Systemdatei!\r\nBeschädigungen vermeiden.\r\n\r\nAbbrechen und Ordnerwechsel empfohlen!\r\nWeiter?",
                  vbCritical | vbMsgBoxSetForeground, produkt))
        return;
    // Success means that the returned path equals the requested one; any other result is handled
    // as a failure.
    if (DateiUmbenennen(plan.AltPfad, plan.NeuPfad, true) != plan.NeuPfad) {
        // The error code is fetched before the message box opens, since the calls behind a dialog
        // can replace it.
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Umbenennen. " + plan.AltPfad + L", " + plan.NeuPfad));
        Dialog().MsgBox(L"Fehler\r\n(Die Datei ist noch offen? Name zu lang? Verhindert.)\r\nAbbrechen", vbCritical,
                        L"Umbenennen");
        return;
    }
    // Stored only now, so a refused or failed rename leaves the previous undo pair intact.
    SaveSetting(L"Optionen", L"Alt", plan.AltPfad);
    SaveSetting(L"Optionen", L"Neu", plan.NeuPfad);
    undo.Visible(true);
    TonSpielen(L"standard");

    if (PictureExplo_.Visible()) {
        if (kit::ListItem zeile = ListView1_.SelectedItem()) {
            // In this view the selected row is corrected in place, both its text and the path in
            // the folder column, instead of reading the list again.
            zeile.Text(plan.NeuName);
            zeile.SubItems(qx::kSpalteOrdner, plan.NeuPfad);
            if (!PCFilterAktiv()) {
                zeile.Selected(true);
                zeile.Bold(true);
                zeile.ForeColor(kTitelleiste);
            }
        }
    } else {
        // The list must be read again before marking, because it still holds the old name.
        File1_.Refresh();
        Markieren(plan.NeuPfad);
    }
    Text4cFarbeWechseln();
    Suchlisteergaenzen(Suchmaschinenliste, plan.NeuPfad);
    // No selection after Markieren suggests that the filter hides the new name. Its first three
    // characters are then added as a pattern: "Bericht.txt" appends ";Ber*.*". A shorter name
    // contributes what it has.
    if (File1_.Visible() && File1_.ListIndex() < 0) {
        File1_.Pattern(File1_.Pattern() + L";" + plan.NeuName.substr(0, 3) + L"*.*");
        Markieren(plan.NeuPfad);
    }
}

void Form1::mnuRückgängigmachen_Click()
{
    const std::wstring alt = GetSetting(L"Optionen", L"Alt");
    const std::wstring neu = GetSetting(L"Optionen", L"Neu");
    const std::wstring titel = Programm().Produktname + L"  -  Umbenennen";
    if (!DateiVorhanden(neu)) {
        Dialog().MsgBox(L"Die Datei zum Umbenennen fehlt.\r\nVerschoben, gelöscht, extern umbenannt?\r\n\r\nVorgang abgebrochen!",
                        vbExclamation);
        return;
    }
    // The undo stays within one folder. The comparison ignores case, as Windows does for paths.
    if (!qx::GleichOhneGross(OrdnerTeil(alt), OrdnerTeil(neu))) {
        Dialog().MsgBox(L"Vorsicht.\r\nUnterschiedliche Ordnerangaben.\r\nDer Vorgang wird abgebrochen.", vbCritical);
        return;
    }
    if (PCFilterAktiv()) {
        Markieren(neu);
    } else if (!qx::GleichOhneGross(qx::MitSchraegstrich(OrdnerTeil(alt)), qx::MitSchraegstrich(AktuellerOrdner()))) {
        if (!Frage(L"\r\nRückgängig machen in " + OrdnerTeil(alt) + L"\r\n\r\nErst in den Ordner wechseln und dann weiter?\r\n",
                   vbQuestion, titel))
            return;
        File1_.Path(OrdnerTeil(alt));
        Aktualisieren(neu);
    }
    Frame1.Visible(true);
    undo.Visible(true);
    Label10.Visible(true);
    Ausblenden();
    if (!Frage(L"\r\n" + neu + L"\r\n\r\nRückgängig:\r\n" + alt + L"\r\n\r\n\r\nRückgängig machen?", vbQuestion, titel))
        return;
    // Checked a second time because the file can disappear while the question is open.
    if (!DateiVorhanden(neu)) {
        Dialog().MsgBox(L"Fehler. Datei nicht gefunden.\r\nVerschoben, gelöscht, umbenannt?\r\n\r\nVorgang abgebrochen.",
                        vbInformation);
        return;
    }
    // A file that took the old name meanwhile is never overwritten.
    if (DateiUmbenennen(neu, alt, true) != alt) {
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Rückgängig. " + alt + L", " + neu));
        Dialog().MsgBox(L"Fehler", vbCritical, L"Umbenennen");
        return;
    }
    // The pair is stored swapped, so calling the undo again restores the newer name.
    SaveSetting(L"Optionen", L"Alt", neu);
    SaveSetting(L"Optionen", L"Neu", alt);
    Text4.Text(NameOhneEndung(alt));
    Text4b.Text(L"." + EndungTeil(alt));
    Text4.SelStart(static_cast<int>(Text4.Text().size()));
    Text4cFarbeWechseln();
    if (PictureExplo_.Visible()) {
        if (kit::ListItem zeile = ListView1_.SelectedItem()) {
            zeile.Text(DateinameTeil(alt));
            zeile.SubItems(qx::kSpalteOrdner, alt);
        }
    } else {
        File1_.Refresh();
    }
    Markieren(alt);
    Suchlisteergaenzen(Suchmaschinenliste, alt);
    TonSpielen(L"blubb");
}

void Form1::mnuNeuerOrdner_Click()
{
    const std::wstring ordner = qx::MitSchraegstrich(AktuellerOrdner());
    // Cancelling the input box and confirming an empty field both end as an empty name, which
    // stops without a message.
    const std::wstring name =
        Dialog()
            .InputBox(ordner + L"Neuer Ordner\r\n\r\nEinen neuen UNTER-Ordner erstellen?", L"Neuer Ordner", L"Neuer Ordner")
            .value_or(L"");
    if (name.empty())
        return;
    if (!Zeichencheck(name)) {
        TonSpielen(L"abgebrochen");
        return;
    }
    const std::wstring pfad = ordner + name;
    if (OrdnerVorhanden(pfad)) {
        Dialog().MsgBox(L"Es ist schon ein Ordner mit diesem Namen vorhanden.\r\nDer Vorgang kann mit einem anderen Namen "
                        L"wiederholt werden.",
                        vbInformation);
        TonSpielen(L"abgebrochen");
        return;
    }
    if (!Frage(pfad + L"\r\n\r\n" + name + L" als Unter-Ordner erstellen?", vbQuestion,
               Programm().Produktname + L" - Unter-Ordner erstellen"))
        return;
    // CreateDirectoryW creates just the last level, so the parent folder must still exist. On
    // failure the view and the search list stay unchanged.
    if (!CreateDirectoryW(pfad.c_str(), nullptr)) {
        Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Neuer Ordner: " + pfad + L" Eingabe: " + name));
        return;
    }
    TonSpielen(L"standard");
    Aktualisieren(pfad);
    Suchlisteergaenzen(Suchmaschinenliste, pfad);
}

}  // namespace quendrix
