/*
 * Prints a text panel and opens previews. Drucktext builds the text in RichTextBox1,
 * DruckerdialogUndWarten takes the printer's name and starts TimerDrucker, and a later tick hands
 * over to TextfeldDrucken, which prints from a hidden copy in RichTextBox2. While a job runs,
 * druckauftrag_ holds the printer context and waiting input is still handled, so a menu click can
 * set druckAbbruch_ and end the job from inside its own loop.
 */
#include "quendrix/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/platform/drucker.h"
#include "common/runtime/programm.h"
#include "common/util/fortschritt.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"
#include "common/util/ton.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/drucken/seitendruck.h"
#include "quendrix/seiten/ordnerseite.h"

#include <richedit.h>

namespace quendrix {

namespace {

// How long the print timer waits after the printer dialog before it prints.
constexpr ULONGLONG kDruckWarteMs = 2000;

}  // namespace

void Form1::TextfeldGestalten()
{
    RichTextBox2.Visible(false);
    RichTextBox2.Erstellen(Picture1, 240, 180, 11000, 8000);
    // The interval sets how often the handler looks at the clock, not how long the wait is;
    // kDruckWarteMs decides that.
    TimerDrucker.Interval(60);
    TimerDrucker.Enabled(false);
    TimerDrucker.Timer = [this] { TimerDrucker_Timer(); };
    // The print menu is the text panel's context menu.
    RichTextBox1.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbRightButton)
            kit::PopupMenu(*this, Menues.mnuMenuDrucken);
    };
}

// The context is set for the length of TextfeldDrucken's page loop and cleared once it is
// released, so the wait before printing does not count as a running job.
bool Form1::DruckauftragLaeuft() const { return druckauftrag_ != nullptr; }

void Form1::mnuDruckenX_Click(int Index)
{
    switch (Index) {
    case 1: {
        Drucktext();
        const std::wstring datei = ProgrammTempOrdner(Programm().Produktname) + TempDateiname() + L".rtf";
        if (RichTextBox1.SaveFile(datei))
            ProgrammMitDateiStarten(L"wordpad", datei);
        else
            Fehlerliste(FehlerText(FehlerAusWin32(GetLastError()), L" Druckvorschau " + datei));
        break;
    }
    case 2: {
        // Left empty on purpose: WebDruckvorschau then takes the address from the input field.
        std::wstring adresse;
        WebDruckvorschau(adresse);
        break;
    }
    default: break;
    }
}

// Adresse goes in and out: an empty one is filled from the input field, and the text is decoded in
// place, so the caller gets back the address that was opened.
void Form1::WebDruckvorschau(std::wstring& Adresse)
{
    if (!Explorer.WebBrowser2->Gehostet()) {
        Dialog().MsgBox(L"Die Druckvorschau einer Datei kommt vom Webbrowser des Systems, und der steht hier nicht "
                        L"zur Verfügung.",
                        vbInformation);
        return;
    }
    if (Adresse.empty())
        Adresse = Eingabefeld_.Text();
    UrlTextDekodieren(Adresse);
    if (PictureExplo_.Visible()) {
        PictureWeb1.ZOrder(0);
        PictureWeb1.Visible(true);
        CommandWeb1.ZOrder(0);
        CommandWeb1.Visible(true);
    }
    Explorer.WebBrowser2->Navigate(Adresse);
    // Lets the messages of the navigation run before the preview is asked for.
    kit::DoEvents();
    if (!Explorer.WebBrowser2->Druckvorschau())
        Fehlerliste(FehlerText(FehlerAusNummer(5), L" Druckvorschau " + Adresse));
}

void Form1::mnuDrucken2_Click(int Index)
{
    Hilfefenstercheck();
    ListView2_.Visible(false);
    switch (Index) {
    case 0: Drucktext(); break;
    case 1: DruckerdialogUndWarten(); break;
    case 2:
        RichTextBox1.ZOrder(0);
        RichTextBox1.Visible(true);
        Hilfefenstercheck();
        break;
    case 3: DruckenAbbrechen(); break;
    case 4: {
        const std::wstring temp = SystemordnerPfad(2);
        const std::wstring ordner = temp.empty() ? L"" : OrdnerAnlegen(temp + L"QX");
        // An empty path and the text "0" both count as a folder that could not be made.
        if (ordner.empty() || ordner == L"0") {
            Fehler();
            break;
        }
        std::wstring pfad = qx::MitSchraegstrich(ordner) + qx::kOrdnerseiteName;
        OrdnerseiteSpeichern(pfad);
        ProgrammMitDateiStarten(L"", pfad);
        break;
    }
    case 5: RichTextBox1.Visible(false); break;
    default: break;
    }
    // Reached after each menu entry, also after the failed folder above, since its break leaves
    // just the switch.
    if (RichTextBox1.Text().empty())
        RichTextBox1.Text(L"Druckfenster leer");
}

void Form1::DruckerdialogUndWarten()
{
    if (!Drucker().DruckerVorhanden()) {
        Dialog().MsgBox(L"Kein Drucker vorhanden.", vbInformation, Programm().Produktname + L"  -  Drucken");
        return;
    }
    const auto drucker = Dialog().DruckerWaehlen();
    if (!drucker)
        return;
    druckername_ = *drucker;
    // Tag carries the starting tick count as decimal text; TimerDrucker_Timer reads it back to
    // measure the wait.
    TimerDrucker.Tag = std::to_wstring(GetTickCount64());
    TimerDrucker.Enabled(true);
    Caption(Programm().Produktname + L"  -  Drucken...");
}

// With a Tag of 5000 the ticks up to 7000 return, and the first one after that prints. The "0" put
// before Tag turns an empty one into the number 0, where std::stoull would throw on empty text.
void Form1::TimerDrucker_Timer()
{
    // Elapsed ticks, not clock times: the wait holds across minutes and midnight.
    if (GetTickCount64() - std::stoull(L"0" + TimerDrucker.Tag) <= kDruckWarteMs)
        return;
    // Off before the printing starts: TextfeldDrucken lets messages run, and a further tick would
    // start a second job within the first.
    TimerDrucker.Enabled(false);
    Caption(Programm().Produktname);
    Befehl(L"TimerDrucker", [this] { TextfeldDrucken(); });
}

void Form1::TextfeldDrucken()
{
    const auto arbeit = Arbeit();
    const Druckraender raender;
    Druckdienst& drucker = Drucker();
    druckauftrag_ = drucker.DCErstellen(druckername_);
    if (!druckauftrag_) {
        Fehlerliste(FehlerText(FehlerAusNummer(482), L" Kein Drucker vorhanden"));
        return;
    }
    // Both flags may still be set from an earlier abort and would stop the new job at once.
    druckAbbruch_ = false;
    Abgebrochen = false;
    // Printing from the copy leaves the panel free to be shown, hidden or refilled while messages
    // run.
    RichTextBox2.TextRTF(RichTextBox1.TextRTF());
    const Seitenmass mass = drucker.Masse(druckauftrag_);
    // Pixels become twips, 1440 to the inch: 4800 pixels at 600 dpi give 11520, less the two
    // margins. A resolution of 0 is replaced by 1440, which takes the width as it is and avoids a
    // division by zero.
    const int zeilenbreite = MulDiv(mass.Breite, 1440, mass.DpiX > 0 ? mass.DpiX : 1440) - raender.Links - raender.Rechts;
    // The box now breaks its lines for the printer's fonts and this width, not for the screen.
    SendMessageW(RichTextBox2.hWnd(), EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(druckauftrag_), zeilenbreite);
    // The callback answers true to stop. An abort from the menu has shown its own message, so it
    // leaves without Fehler.
    const Druckende ende = SeitenDrucken(RichTextBox2.hWnd(), druckauftrag_, raender, Programm().Produktname, [this] {
        if (druckAbbruch_)
            return true;
        // Messages run just when input waits, which keeps the loop quick. A menu abort taken in
        // here is seen at the next call.
        if (!Abgebrochen && qx::EingabeWartet())
            kit::DoEvents();
        if (!Abgebrochen)
            return false;
        Fehler();
        return true;
    });
    // The box measures on the screen again, and the printer's context goes back.
    SendMessageW(RichTextBox2.hWnd(), EM_SETTARGETDEVICE, 0, 0);
    drucker.DCFreigeben(druckauftrag_);
    // Cleared right after the release, so that DruckauftragLaeuft and DruckenAbbrechen no longer
    // see a job.
    druckauftrag_ = nullptr;
    if (ende == Druckende::Fehler)
        Fehlerliste(FehlerText(FehlerAusNummer(482), L" Drucken"));
}

void Form1::DruckenAbbrechen()
{
    if (druckauftrag_) {
        // The page loop sees it before its next page, ends the document and gives the
        // context back.
        druckAbbruch_ = true;
        Dialog().MsgBox(L"Datensendung an Drucker abgebrochen. \r\nDaten im Drucker am Drucker abbrechen.",
                        vbInformation | vbMsgBoxSetForeground, Programm().Produktname + L"  -  Drucken");
    } else {
        Dialog().MsgBox(L"Keine Drucksendung (mehr)", vbInformation);
    }
    TonSpielen(L"abgebrochen");
}

void Form1::Drucktext()
{
    const auto arbeit = Arbeit();
    RichTextBox1.ZOrder(0);
    mnuHilfeX(1).Tag.clear();
    Hilfefenstercheck();
    MousePointer(kit::vbHourglass);
    FortschrittZeigen(100, 10, true);
    Abgebrochen = false;
    std::wstring liste;
    long anzahl = 0;
    // Progress and the abort flag are looked at on every 100th row: a list of 250 rows does so at
    // 100 and 200.
    auto weiter = [&] {
        if (++anzahl % 100 != 0)
            return true;
        FortschrittZeigen(100, 10, true);
        return !Abgebrochen;
    };
    bool abgebrochen = false;
    if (File1_.Visible()) {
        for (int i = 0; i < File1_.ListCount() && !abgebrochen; ++i) {
            liste += std::to_wstring(i + 1) + L". " + File1_.List(i) + L"\r\n";
            abgebrochen = !weiter();
        }
    } else if (PictureExplo_.Visible()) {
        for (int i = 1; i <= ListView1_.ListItems.Count() && !abgebrochen; ++i) {
            const kit::ListItem zeile = ListView1_.ListItems(i);
            // Pale rows are left out but keep their number: with row 2 pale, the text shows 1 and
            // then 3.
            if (zeile.ForeColor() == qx::kBlasseZeile)
                continue;
            liste += std::to_wstring(i) + L". " + zeile.Text() + L"\r\n";
            abgebrochen = !weiter();
        }
    }
    // Leaves before the panel is touched, so its former text stays.
    if (abgebrochen) {
        Fehler();
        return;
    }
    RichTextBox1.Visible(false);

    // Uses the panel as scratch space: the text goes in, is selected as a whole, takes size and
    // weight from the given control and comes back as RTF. Each call overwrites the one before, so
    // the results must be kept outside.
    auto block = [this](const kit::Control& vorlage, const std::wstring& text) {
        RichTextBox1.Text(L"");
        RichTextBox1.SelStart(0);
        RichTextBox1.SelLength(0);
        RichTextBox1.Text(text);
        RichTextBox1.SelStart(0);
        RichTextBox1.SelLength(static_cast<int>(RichTextBox1.Text().size()));
        RichTextBox1.SelFontSize(vorlage.Font().Size);
        RichTextBox1.SelBold(vorlage.Font().Bold);
        return RichTextBox1.SelRTF();
    };
    const std::string kopf = block(Text2, Text2.Text() + L"\r\n\r\n\r\n");
    const std::string fuss = block(Text3, Text3.Text() + L"\r\n\r\n");
    const std::string rumpf = block(File1_, liste + L"\r\n\r\n");
    RichTextBox1.Text(L"");
    // Head, list and foot are put together in this order. The insertion point moves to the end
    // each time, because SelRTF replaces the selection.
    for (const std::string* teil : {&kopf, &rumpf, &fuss}) {
        RichTextBox1.SelStart(static_cast<int>(RichTextBox1.Text().size()));
        RichTextBox1.SelRTF(*teil);
    }
    RichTextBox1.SelStart(0);
    MousePointer(kit::vbDefault);
    ProgressBar1_.Visible(false);
}

}  // namespace quendrix
