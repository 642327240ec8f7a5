/*
 * Gathers error messages, shows them in a panel and ends interrupted work. Fehlerliste hands each
 * message and the running text FehlermeldungEN to fehlerliste::Anfuegen, whose answer picks the
 * status light; FehlermeldungenZeigen opens or closes the panel with that text. Abbruch only
 * records the user's answer in Abgebrochen, while Abbrechen and EscAbbruch run Fehler once the
 * work is to stop, which puts the controls back for the next command.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/controls/bild.h"
#include "common/runtime/ressourcen.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/form1/fehlerliste.h"

namespace quendrix {

namespace {

// The two lights are loaded once: the panel makes its own copy of the picture it shows, so
// a bitmap loaded per entry would stay behind with every entry.
HBITMAP Licht(std::wstring_view name)
{
    static const kit::Bild gelb = kit::Bild::Uebernehmen(BildLaden(L"LEDGELB"));
    static const kit::Bild rot = kit::Bild::Uebernehmen(BildLaden(L"LEDROT"));
    return (name == L"LEDROT" ? rot : gelb).Handle();
}

}  // namespace

void Form1::Fehlerliste(const std::wstring& Fehlermeldung)
{
    const std::wstring_view licht = fehlerliste::Anfuegen(FehlermeldungEN, Fehlermeldung);
    if (StatusBar1_.Panels.Count() >= 4)
        StatusBar1_.Panels(4).Picture(Licht(licht));
}

void Form1::FehlermeldungenZeigen()
{
    kit::Menu& marker = mnuHilfeX(1);
    // An open panel tagged "1" is not closed but filled again and raised.
    if (RichTextBox1.Visible() && marker.Tag != L"1") {
        RichTextBox1.Visible(false);
        RichTextBox1.Text(L"");
        marker.Tag.clear();
    } else {
        RichTextBox1.Text(fehlerliste::Anzeigetext(FehlermeldungEN));
        RichTextBox1.ZOrder(0);
        RichTextBox1.Visible(true);
        ListView2_.Visible(false);
        RichTextBox1.BackColor(kit::vbButtonFace);
        marker.Tag = L"0";
    }
    Hilfefenstercheck();
}

void Form1::Abbruch()
{
    // Cancel is the default button, so a stray Enter lets the work go on; that answer also resets
    // the flag to false.
    Abgebrochen = Dialog().MsgBox(L"Abbrechen?\r\n", vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK;
}

bool Form1::Abbrechen()
{
    if (Dialog().MsgBox(L"Unterbrochen. Weiter?\r\n", vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        return false;
    Fehler();
    return true;
}

bool Form1::EscAbbruch()
{
    // Events are handled only when input waits; their handlers may set Abgebrochen, so it is read
    // after DoEvents.
    if (!qx::EingabeWartet())
        return false;
    kit::DoEvents();
    if (!Abgebrochen)
        return false;
    Fehler();
    return true;
}

void Form1::Fehler()
{
    TonSpielen(L"abgebrochen");
    Dialog().MsgBox(L"Abgebrochen!", vbInformation);
    ProgressBar1_.Visible(false);
    FilterFreigeben();
    Eingabefeld_.Tag.clear();
    List1_.Visible(false);
    MousePointer(kit::vbDefault);
    ListView1_.Visible(true);
    ListView2_.ListItems.Add(L"", L"Abgebrochen!");
    Eingabefeld_.Tag.clear();
    if (PictureExplo_.Visible() && ListView1_.ColumnHeaders.Count() >= 1)
        ListView1_.ColumnHeaders(1).Text(L"...abgebrochen");
}

}  // namespace quendrix
