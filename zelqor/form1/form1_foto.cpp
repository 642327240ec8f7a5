/*
 * Takes snapshots of the screen, singly, delayed or as a series, and passes the current copy on to
 * gallery and clipboard. A snapshot runs from Command2_Click through KopieSetzen to
 * Bildergalerie(0), which stores Kopie and counts Bildpos up; captions that show the number must
 * therefore come after it. The series calls Command2_Click from TimerSekundentakt, with
 * Sekundentakt and RekorderPause holding its state and Abgebrochen asking it to end. Kopie holds
 * the pixels and Picture1 shows them, and KopieSetzen and KopieLeeren keep the two in step.
 */
#include "zelqor/form1/form1.h"

#include "common/dialogs/dialoge.h"
#include "common/kit/fenster.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/zwischenablage/form2_zablage.h"
#include "zelqor/bild/bildablage.h"
#include "zelqor/bild/bildschirm.h"
#include "zelqor/dienste/dienste.h"
#include "zelqor/rahmen/ton.h"

#include <cmath>

namespace zelqor {
namespace {

// Waits, letting only paint messages through, so that the screen behind the hidden
// window is redrawn while keys and clicks wait for the end of the snapshot.
void WartenMitNeuzeichnen(DWORD millisekunden)
{
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    for (ULONGLONG jetzt = GetTickCount64(); jetzt < ende; jetzt = GetTickCount64()) {
        // The timeout is the time still left, worked out anew on each pass, so painting does not
        // lengthen the wait: a paint message after 300 of 1000 ms leaves 700. The loop condition
        // keeps the difference above zero, so the subtraction cannot wrap.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ende - jetzt), QS_PAINT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT))
            DispatchMessageW(&msg);
    }
}

std::wstring Zahl(double wert) { return std::to_wstring(std::lround(wert)); }

}  // namespace

void Form1::KopieSetzen(Pixelbild bild)
{
    // The bitmap has to be made before bild is moved on in the next line.
    kit::Bild bitmap = kit::Bild::Uebernehmen(AlsBitmap(bild));
    KopieSetzen(std::move(bild), std::move(bitmap));
}

void Form1::KopieSetzen(Pixelbild bild, kit::Bild bitmap)
{
    // Both change together. If only one did, the clipboard and size commands, which use Kopie,
    // would work on another picture than the one shown.
    Kopie = std::move(bild);
    Picture1.Picture(bitmap);
}

void Form1::KopieLeeren()
{
    Kopie = {};
    Picture1.Picture({});
}

// ---- The snapshot ----

void Form1::Command2_Click()
{
    Abgebrochen = false;
    if (Toolbar1.Visible())
        Toolbar1.Buttons(L"Foto").Image(L"FOTO_");
    Picture1.BackColor(RGB(0, 0, 0));
    Tag = L"1";
    // Measured while the window is still open, because the position of a minimized window no
    // longer gives its place on the screen.
    RECT rechteck{};
    if (!GetWindowRect(Picture1.hWnd(), &rechteck)) {
        Dialog().MsgBox(L"Die Abmessungen des Fensters konnten nicht bestimmt werden.", vbExclamation);
        return;
    }
    SetWindowPos(hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Hide();
    WindowState(kit::vbMinimized);
    kit::DoEvents();
    // The caption chooses the wait. KopieVerzoegert sets it to the delayed text and the Tag to 7,
    // which gives 7000 ms; with other captions it is 1000 ms.
    const DWORD warten = Label1_.Caption() == L"verzögert" ? 1000 * _wtoi(mnuKopieverzögert.Tag.c_str()) : 1000;
    WartenMitNeuzeichnen(warten);
    auto bild = BildschirmkopieMitBitmap(rechteck);
    // The window comes back before the result is checked, so a failed snapshot does not leave it
    // hidden.
    Show();
    WindowState(kit::vbNormal);
    Show();
    if (!bild) {
        Dialog().MsgBox(L"Die Bildschirmkopie (Snapshot) konnte nicht erstellt werden.", vbExclamation);
        return;
    }
    // The new copy is always the current one, also while the series is paused.
    KopieSetzen(std::move(bild->pixel), std::move(bild->bitmap));
    // Only a value of 0 plays the sound. The running series, FotoKnopf and KopieVerzoegert set -1
    // and stay silent.
    if (RekorderPause == 0)
        TonSpielen(L"einblenden");
    Bildergalerie(0);
    Caption(Zahl(Bildpos) + L" " + Label1_.Tag);
    // At 50, 100, 150 and so on the caption turns into a warning. The memory check comes after it,
    // since at high load it replaces the caption with the load.
    if (std::lround(Bildpos) % 50 == 0) {
        Caption(Zahl(Bildpos) + L" Bilder. Computerleistung beachten. Bisherige Bilder erst bearbeiten oder löschen.");
        ArbeitsspeicherPruefen();
    }
    Picture1.BackColor(kit::vbButtonFace);
    if (Toolbar1.Visible())
        Toolbar1.Buttons(L"Foto").Image(L"FOTO");
    LetztesVollBild = static_cast<int>(std::lround(Bildpos));
}

void Form1::Fensterkopie()
{
    Shape2.Visible(true);
    Command2_Click();
}

void Form1::KopieVerzoegert()
{
    // Tag and caption must both be set before Fensterkopie, as Command2_Click reads its wait from
    // them. The caption is replaced afterwards, so the delay holds for this one snapshot.
    mnuKopieverzögert.Tag = L"7";
    RekorderPause = -1;
    Label1_.Caption(L"verzögert");
    Fensterkopie();
    Label1_.Caption(Zahl(Bildpos) + L" " + Label1_.Tag);
}

void Form1::FotoKnopf()
{
    // While the series runs, the button pauses it instead of taking a single picture.
    if (Sekundentakt > 0) {
        RekorderUmschalten();
        return;
    }
    RekorderPause = -1;
    Fensterkopie();
    Label1_.Caption(Zahl(Bildpos) + L" " + Label1_.Tag);
}

// ---- The one-second series ----

void Form1::SekundentaktStarten()
{
    // The question comes only when no series is running; a start during a running series goes
    // straight on.
    if (Sekundentakt == 0 &&
        Dialog().MsgBox(L"Bilder automatisch im Sekundentakt kopieren?\r\n\r\n[Leertaste] = Start/Pause\r\n\r\n"
                        L"[Esc] = Abbrechen\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    RekorderPause = -1;
    Rekorder(RekorderPause);
}

void Form1::RekorderUmschalten()
{
    // A value of -1 becomes 0, which Rekorder takes as pause, and other values become -1, which it
    // takes as run.
    RekorderPause = RekorderPause == -1 ? 0 : -1;
    Rekorder(RekorderPause);
}

void Form1::Rekorder(int Weiter)
{
    if (Weiter) {
        Sekundentakt = 1;
        Label1_.Caption(L" [Leertaste] = Pause \r\n [Esc] = Ende ");
        StatusBar1_.Panels(L"Foto").Text(L"Abbrechen");
        Toolbar1.Buttons(L"Foto").Caption(L"Abbrechen");
        TimerSekundentakt.Enabled(true);
    } else {
        Label1_.Caption(L" [Leertaste] = Start/Pause ");
        Sekundentakt = 0;
        StatusBar1_.Panels(L"Foto").Text(L"Foto");
        Toolbar1.Buttons(L"Foto").Caption(L"Foto");
        TimerSekundentakt.Enabled(false);
        Form_Resize();
    }
    // With the gallery open the hint also goes into its text field, where the line breaks are
    // turned into blanks.
    if (Picture2.Visible())
        Text2.Text(qx::ErsetzenAlle(Label1_.Caption(), L"\r\n", L" "));
    Label1_.Visible(true);
    Label1b.Visible(true);
    Shape2.Visible(true);
}

void Form1::TimerSekundentakt_Timer()
{
    // The Tag holds the start time of the last snapshot as hh:mm:ss; a text of another length
    // means there was none, and a picture is due at once. Times are compared as seconds of the
    // day, and the gap must exceed 1: after 10:00:05 (36005) a tick at 10:00:06 is skipped and one
    // at 10:00:07 is taken. Past midnight, 23:59:59 to 00:00:00 gives 86399, so the series goes
    // on.
    const SYSTEMTIME jetzt = Jetzt();
    const long sekunden = jetzt.wHour * 3600L + jetzt.wMinute * 60L + jetzt.wSecond;
    const std::wstring& tag = TimerSekundentakt.Tag;
    bool faellig = tag.size() != 8;
    if (!faellig) {
        const long vorher = _wtoi(tag.substr(0, 2).c_str()) * 3600L + _wtoi(tag.substr(3, 2).c_str()) * 60L +
                            _wtoi(tag.substr(6, 2).c_str());
        faellig = std::abs(sekunden - vorher) > 1;
    }
    if (!faellig)
        return;
    // Stamped before the snapshot, so that a tick let in by its DoEvents within the next second is
    // not due.
    TimerSekundentakt.Tag = FormatDatum(jetzt, L"hh:mm:ss");
    Command2_Click();
    // Command2_Click clears Abgebrochen at its start, so a value of true here means that the
    // cancel came during the snapshot.
    if (Abgebrochen)
        Abbruch();
}

void Form1::Abbruch()
{
    // Does nothing unless the caller has set Abgebrochen beforehand.
    if (!Abgebrochen)
        return;
    TonSpielen(L"abgebrochen");
    if (RekorderPause == 0)
        RekorderPause = -1;
    TimerSekundentakt.Enabled(false);
    Sekundentakt = 0;
    Label1_.Caption(L"Abgebrochen");
    StatusBar1_.Panels(L"Foto").Text(L"Foto");
    Toolbar1.Buttons(L"Foto").Caption(L"Foto");
    // The last copy taken goes to the clipboard, as the series itself does not put its pictures
    // there.
    BildInZwischenablage(Kopie);
    Label1_.Visible(true);
    Label1b.Visible(true);
    Shape2.Visible(true);
}

// ---- Full-screen photo ----

void Form1::TimerFoto_Timer()
{
    // The timer switches itself off first, so one start gives one picture.
    TimerFoto.Enabled(false);
    Hide();
    Sleep(1000);
    kit::DoEvents();
    auto bild = DesktopKopie();
    if (bild) {
        if (Picture4.Visible()) {
            Picture4.AutoSize(true);
            Picture4.AutoRedraw(false);
            // Must come before KopieSetzen, which takes the pixels out of bild.
            Picture4.Picture(kit::Bild::Uebernehmen(AlsBitmap(*bild)));
        }
        KopieSetzen(std::move(*bild));
        Bildergalerie(0);
    }
    Show();
}

// ---- Clipboard output ----

void Form1::Kopieren(int Index)
{
    if (Index == 0) {
        // With the copy area hidden, the picture under the mouse becomes the current copy first;
        // Galerie_MouseMove leaves its path in the Tag of Picture2. If it cannot be read, the
        // former copy goes out.
        if (!Picture1.Visible())
            if (auto bild = BildLesen(Picture2.Tag))
                KopieSetzen(std::move(*bild));
        BildInZwischenablage(Kopie);
        return;
    }
    // Index 1 halves both sides, 2 quarters them and 3 takes a sixth, in whole pixels: 800 x 600
    // becomes 400 x 300, 200 x 150 or 133 x 100. Kopie itself keeps its size.
    const int teiler = 2 * Index;
    Pixelbild klein = Skaliert(Kopie, Kopie.breite / teiler, Kopie.hoehe / teiler);
    Picture3.Picture(kit::Bild::Uebernehmen(AlsBitmap(klein)));
    Picture3.Move(Picture3.Left(), Picture3.Top(), kit::PixelZuTwipsX(klein.breite), kit::PixelZuTwipsY(klein.hoehe));
    BildInZwischenablage(klein);
}

void Form1::KopierenInGroesse(int Index)
{
    kit::DoEvents();
    // The size is read from the entry's own caption: "800 x 600" loses its blanks and is split at
    // the x into 800 and 600. An entry without an x sends the copy out unchanged.
    const std::wstring eintrag = qx::ErsetzenAlle(mnuKopierenKleinerX(Index).Caption(), L" ", L"");
    const std::wstring ziel = ProgrammTempOrdner(L"") + TempDateiname() + L".bmp";
    if (const auto x = eintrag.find(L'x'); x != std::wstring::npos) {
        const int breite = _wtoi(eintrag.substr(0, x).c_str());
        const int hoehe = _wtoi(eintrag.substr(x + 1).c_str());
        const std::wstring datei = KopieInGroesseSpeichern(Kopie, breite, hoehe, L"", ziel);
        if (auto bild = BildLesen(datei)) {
            KopieSetzen(std::move(*bild));
            Picture1.Tag = datei;
        }
        Label1_.Caption(mnuKopierenKleinerX(Index).Caption());
    }
    BildInZwischenablage(Kopie);
}

void Form1::DateinameInfo()
{
    // In the gallery this is the path that Galerie_MouseMove left, or a caption text if there is
    // no such file; the existence check below sorts the text out.
    std::wstring datei = Picture2.Tag;
    bool voruebergehend = false;
    if (Picture1.Visible()) {
        datei = Picture1.Tag;
        // After a zoom the shown copy is in no file: it goes into a temporary one, which
        // is deleted only after its name and information have been taken.
        if (!mnuZoomX(0).Tag.empty()) {
            datei = OrdnerBilderTemp + TempDateiname() + L".bmp";
            voruebergehend = BmpSpeichern(datei, Kopie);
        }
    }
    if (datei.empty() || !DateiVorhanden(datei)) {
        Dialog().MsgBox(L"Keine Datei-Information vorhanden.", vbInformation);
        return;
    }
    if (Dialog().MsgBox(BitmapInfoText(datei) + L"\r\n\r\nDatei-Namen kopieren?\r\n",
                        vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
        TextInZwischenablage(datei);
    // Only the temporary file written above is deleted, not a stored picture.
    if (voruebergehend)
        DeleteFileW(datei.c_str());
}

void Form1::Einfuegen()
{
    auto bild = BildAusZwischenablage();
    if (!bild)
        return;
    if (Picture4.Visible())
        Picture4.Picture(kit::Bild::Uebernehmen(AlsBitmap(*bild)));
    KopieSetzen(std::move(*bild));
    Bildergalerie(0);
    // Set after Bildergalerie(0), which may put the picture number into the same label.
    Label1_.Caption(L"Eingefügt");
    TonSpielen(L"standard");
}

void Form1::ZwischenablageZeigen()
{
    HauptfensterImVordergrund(false);
    kit::Form& fenster = kit::Fenster<Form2_Zablage>();
    fenster.Show();
    fenster.Visible(true);
    if (!fenster.Visible())
        Dialog().MsgBox(L"Aufruf nicht möglich? Systemänderung?", vbInformation, L"Zwischenablage");
}

void Form1::BildImRahmen(int Index)
{
    // On page 3, index 1 first fetches the current copy again, while index 0 fits what Picture4
    // already shows. Page 1 changes Kopie itself; page 3 leaves it alone. Both sides are set to
    // those of the frame, so the proportions follow the frame and not the picture.
    if (Index == 1 && Seiteaktuell == 3)
        Picture4.Picture(Picture1.Picture());
    if (Index == 0 && Seiteaktuell == 1) {
        KopieSetzen(Skaliert(Kopie, kit::TwipsZuPixelX(Picture1.ScaleWidth()), kit::TwipsZuPixelY(Picture1.ScaleHeight())));
    } else if (Seiteaktuell == 3 && (Index == 0 || Index == 1)) {
        const Pixelbild ausschnitt = AusBitmap(Picture4.Picture().Handle());
        Picture4.Picture(kit::Bild::Uebernehmen(AlsBitmap(
            Skaliert(ausschnitt, kit::TwipsZuPixelX(Picture4.ScaleWidth()), kit::TwipsZuPixelY(Picture4.ScaleHeight())))));
    }
}

// ---- Memory check ----

int Form1::ArbeitsspeicherPruefen()
{
    // The structure must carry its own size before the call, or GlobalMemoryStatusEx fails.
    MEMORYSTATUSEX status{sizeof(status)};
    GlobalMemoryStatusEx(&status);
    // Up to 95 percent the result is 0. From 96 on it is 1, which makes GalerieEinlesen stop
    // reading.
    if (status.dwMemoryLoad < 96) {
        Label1_.ForeColor(RGB(0, 192, 0));
        return 0;
    }
    Label1_.ForeColor(RGB(255, 0, 0));
    const std::wstring last = std::to_wstring(status.dwMemoryLoad) + L"% Auslastung";
    Caption(last);
    // The same load line is taken out before it is added, so repeated checks at, say, 97 percent
    // do not pile it up.
    Label1_.Caption(qx::ErsetzenAlle(Label1_.Caption(), L"\r\n" + last, L"") + L"\r\n" + last);
    return 1;
}

}  // namespace zelqor
