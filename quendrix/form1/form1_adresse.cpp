/*
 * Keeps the one-line address field, the larger editor and the kind picture in step, and turns
 * input there into navigation. AdresseEreignisse connects the controls to their handlers, so
 * nothing here responds until it has run. A change in Eingabefeld_ flows on to Adresszeile, the
 * picture, LabelZ and Buch, while Enter hands the address to Aktualisieren. LabelZ_Click carries
 * the text back the other way when the large editor closes.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/util/ansicht.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/adresse/adressbild.h"

#include <shlobj.h>

// The address line: its kind picture, the "+" label and the editor for long addresses, Enter,
// the list arrow, and the folder button that leads to it.
namespace quendrix {

namespace {

constexpr COLORREF kReinBlau = RGB(0, 0, 255);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

}  // namespace

void Form1::Eingabefeld_Change()
{
    // A non-empty Tag on the field blocks this handler completely, so Adresszeile, the picture,
    // LabelZ and Buch then keep their former values.
    if (!Eingabefeld_.Tag.empty())
        return;
    const std::wstring adresse = Eingabefeld_.Text();
    Adresszeile.Text(adresse);
    const std::wstring key = qx::Adressbild(adresse, File1_.Path(), DateiVorhanden(adresse), OrdnerVorhanden(adresse));
    AdressbildZeigen(ImageList4.ListImages(key));
    // Text wider than the field turns LabelZ bold and blue as a hint that the line goes on; text
    // of exactly the field's width still counts as fitting.
    const bool breit = Eingabefeld_.Textbreite(adresse) > Eingabefeld_.Width();
    LabelZ.FontBold(breit);
    LabelZ.ForeColor(breit ? kReinBlau : kSchwarz);
    Buch = adresse;
}

// Picture4 cleared to the address bar's colour, then the picture drawn over it through
// its list's mask.
void Form1::AdressbildZeigen(const kit::ListImage& bild)
{
    AdressbildMalen([&](HDC dc) { bild.Draw(dc, 0, 0); });
}

void Form1::AdressbildZeigen(HICON symbol)
{
    // The icon remains the caller's to release, since nothing here destroys it.
    AdressbildMalen([&](HDC dc) { DrawIconEx(dc, 0, 0, symbol, 16, 16, 0, nullptr, DI_NORMAL); });
}

// Both overloads of AdressbildZeigen end here and differ just in the drawing step they pass. The
// background colour must be set before Cls, which fills with it, and Refresh must follow malen so
// that the new drawing is shown.
void Form1::AdressbildMalen(const std::function<void(HDC)>& malen)
{
    Picture4.Picture(kit::Bild());
    Picture4.BackColor(Picture2.BackColor());
    Picture4.Cls();
    malen(Picture4.hDC());
    Picture4.Refresh();
}

void Form1::Eingabefeld_KeyUp(int KeyCode)
{
    if (KeyCode != VK_RETURN)
        return;
    std::wstring adresse = Eingabefeld_.Text();
    // If the system names no program folder this becomes empty, and the question below is skipped.
    const std::wstring programme = SpezialordnerPfad(CSIDL_PROGRAM_FILES, false, true).value_or(L"");
    const std::size_t stelle = qx::Klein(adresse).find(L"\\programme\\");
    // Offers to replace the German folder name by the real one. With C:\Program Files as the real
    // folder, C:\Programme\Foo has stelle 2; the 11 characters of the search text are skipped,
    // substr(13) leaves Foo, and the result is C:\Program Files\Foo. Cancel is the default button
    // and leaves the address as typed.
    if (!programme.empty() && OrdnerVorhanden(programme) && qx::Klein(adresse).find(L":\\programme\\") != std::wstring::npos
        && Dialog().MsgBox(L"Meinen Sie den Ordner mit Programmen\r\n''Programme'' = ''" + programme + L"''?",
                           vbOKCancel | vbQuestion | vbDefaultButton2)
               == vbOK)
        adresse = qx::MitSchraegstrich(programme) + adresse.substr(stelle + std::wstring(L"\\programme\\").size());
    Aktualisieren(adresse);
}

void Form1::LabelZ_Click()
{
    Adresszeile.FontSize(Eingabefeld_.Font().Size);
    Adresszeile.BackColor(Eingabefeld_.BackColor());
    ListView2_.Visible(false);
    if (Adresszeile.Visible()) {
        TonSpielen(L"ausblenden");
        Adresszeile.Visible(false);
        // Line breaks are taken out because the field holds a single line.
        Eingabefeld_.Text(qx::ErsetzenAlle(Adresszeile.Text(), L"\r\n", L""));
        LabelZ.BackStyle = kit::vbTransparent;
    } else {
        TonSpielen(L"einblenden");
        Adresszeile.Text(Eingabefeld_.Text());
        Adresszeile.ZOrder(0);
        Adresszeile.Visible(true);
        Adresszeile.SetFocus();
        Adresszeile.SelStart(static_cast<int>(Adresszeile.Text().size()));
        LabelZ.BackStyle = kit::vbOpaque;
        LabelZ.BackColor(Adresszeile.BackColor());
    }
    LabelZ.Refresh();
}

void Form1::Adresszeile_Change()
{
    // A line break in the large editor is taken as a wish to rename, but just when there is a
    // current file.
    if (Adresszeile.Text().find(L"\r\n") == std::wstring::npos || AktuelleDatei().empty())
        return;
    if (Dialog().MsgBox(L"Umschalten zur Funktion ''Umbenennen...''?", vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        mnuUmbenennen_Click();
}

void Form1::AdresspfeilB_Click()
{
    Adresszeile.Visible(false);
    LabelZ.BackStyle = kit::vbTransparent;
    LabelZ.Refresh();
    kit::Button* liste = Knopf(Toolbar1, L"Liste");
    // An open RichTextBox1 is closed first and uses up the click; the list is not touched until
    // the next one.
    if (RichTextBox1.Visible()) {
        RichTextBox1.Visible(false);
        return;
    }
    if (ListView2_.Visible()) {
        if (liste)
            liste->Value(kit::tbrUnpressed);
        if (Label1_.ForeColor() != Text1_.BackColor())
            Rolladen(L"-");
        else
            ListView2_.Visible(false);
    } else {
        if (liste)
            liste->Value(kit::tbrPressed);
        Rolladen(L"+");
        if (ListView2_.ListItems.Count() == 0) {
            // An empty or non-numeric Tag makes _wtoi return 0, and list 3 is then loaded instead.
            int nummer = _wtoi(Listen.mnuRecentMenü.Tag.c_str());
            if (nummer == 0)
                nummer = 3;
            mnuRecentlisten_Click(nummer);
        }
    }
    // A list that did not reach the full Rolladenhöhe is hidden rather than left partly open.
    if (ListView2_.Visible() && ListView2_.Height() != Rolladenhöhe)
        ListView2_.Visible(false);
}

void Form1::AdresseEreignisse()
{
    Eingabefeld_.Change = [this] { Eingabefeld_Change(); };
    // The inner lambda copies taste, so it does not depend on the event's reference parameter.
    Eingabefeld_.KeyUp = [this](int& taste, int) {
        Befehl(L"Eingabefeld_KeyUp", [this, taste] { Eingabefeld_KeyUp(taste); });
    };
    Eingabefeld_.MouseUp = [this](int, int, int, int) {
        ListView2_.Visible(false);
        RichTextBox1.Visible(false);
    };
    Adresszeile.Change = [this] { Adresszeile_Change(); };
    LabelZ.ToolTipText(L"ganze Zeile");
    LabelZ.Click = [this] { LabelZ_Click(); };
    PfeilminiB.Click = [this] { LabelZ_Click(); };
    AdresspfeilB.Click = [this] { Befehl(L"AdresspfeilB", [this] { AdresspfeilB_Click(); }); };
    Picture4.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton) {
            mnuListenMenu_Click();
            return;
        }
        Menues.mnuOrdnerMerken2(0).Caption(L"Ordner merken");
        kit::DoEvents();
        kit::PopupMenu(*this, Menues.mnuMenuOrdner, kit::vbPopupMenuLeftAlign, Picture2.Left() + Eingabefeld_.Left(),
                       Picture3.Top() + Picture3.Height());
    };
    Ordner1b.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton) {
            Befehl(L"mnuOrdner", [this] { mnuOrdner_Click(); });
            return;
        }
        Befehl(L"Ordner1b", [this] {
            TonSpielen(L"einblenden");
            Aktualisieren(::OrdnerWählen(L"Wählen Sie einen Ordner oder eine Datei:", true));
        });
    };
}

}  // namespace quendrix
