/*
 * Keeps the list of files and brings one entry at a time into the web view. Form_Activate derives
 * a filter from the path in Image1.Tag, FilterGeaendert rereads the list, and DiaZeigen turns
 * DiaIndex into a path, writes the page and navigates to it. File1 holds the filtered list and
 * File2 all files of the same folder, for the count. DiaZeigen also notes the picture area's size
 * in the form's Tag, which Timer1_Timer compares after a resize.
 */
#include "shared_windows/bildbetrachter/form2.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/runtime/val.h"
#include "common/util/bildschirmfoto.h"
#include "common/util/pfade.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "shared_windows/bildbetrachter/diaregeln.h"
#include "shared_windows/bildbetrachter/diashowseite.h"

#include <algorithm>
#include <cwctype>
#include <optional>

void Form2::Form_Activate()
{
    Image1.Visible(true);
    StatusBar1.Panels(1).Text(Image1.Tag);
    SYSTEMTIME jetzt;
    GetLocalTime(&jetzt);
    const std::wstring endung = EndungTeil(Image1.Tag);
    std::wstring muster;
    if (!endung.empty()) {
        muster = L"*." + endung;
    } else {
        std::wstring name = DateinameTeil(Image1.Tag);
        // Commas become dots so that a name such as "2004,07" reaches Val as "2004.07". When Val
        // gives 0, the current year takes its place.
        std::replace(name.begin(), name.end(), L',', L'.');
        const double n = Val(name);
        muster = (n == 0 ? std::to_wstring(jetzt.wYear) : FormatZahl(n, L"0.###############"))
                 + L"*.jp*g;*.bmp;*.png;*.gif;*.wmf;*.ico;*.png";
    }
    File1.Pattern(muster);
    std::wstring filter;
    if (HostVorhanden())
        filter = Host().Text1().Text() + Host().Text1b().Text();
    // The order counts: the last entry, "*.*;Alle Dateien", is the one selected below, so a new
    // entry must not go behind it.
    for (const std::wstring& eintrag : {muster, filter, std::wstring(L"*.rtf;*.txt;*.doc;Textdateien"),
                                        std::wstring(L"*.pdf"), std::wstring(L"*.jp*g;*.png;Bilddateien"),
                                        std::wstring(L"*.*;Alle Dateien")})
        ComboDia(1).AddItem(eintrag);
    ComboDia(1).Text(ComboDia(1).List(ComboDia(1).ListCount() - 1));
    FilterGeaendert();
    ComboDia(0).Text(ComboDia(0).List(1));
    File2.Pattern(L"*.*");
    // Has to follow FilterGeaendert, because DiaListeLesen may have moved File1 to another folder
    // and both counts must come from the same one.
    File2.Path(File1.Path());
    PanelZaehlen();
    DiaZeigen();
    if (Picture1.Erstellt())
        Picture1.SetFocus();
}

void Form2::PanelZaehlen()
{
    StatusBar1.Panels(2).Text(std::to_wstring(File1.ListCount()) + L" von " + std::to_wstring(File2.ListCount()));
}

// The old index belongs to the old list and is dropped. This method itself shows no entry; that
// takes a call of DiaZeigen.
void Form2::FilterGeaendert()
{
    File1.Pattern(ComboDia(1).Text());
    DiaIndex.clear();
    DiaListeLesen();
    Caption(L"Dia  " + std::to_wstring(File1.ListCount()));
    PanelZaehlen();
}

// Rereads the folder of Image1.Tag and returns the position of its file name, ignoring case. A
// missing name or an empty list gives 0, the same as a match at the first place. If the folder
// does not exist, the temp folder is listed instead.
int Form2::DiaListeLesen()
{
    const std::wstring pfad = Image1.Tag;
    std::wstring ordner = OrdnerTeil(pfad);
    if (!OrdnerVorhanden(ordner))
        ordner = ProgrammTempOrdner(L"");
    const std::wstring name = qx::Klein(DateinameTeil(pfad));
    File1.Pattern(ComboDia(1).Text());
    // Both sides get a trailing backslash, so "C:\Bilder" and "C:\Bilder\" count as the same
    // folder and the path is not set again.
    if (qx::MitSchraegstrich(ordner) != qx::MitSchraegstrich(File1.Path()))
        File1.Path(ordner);
    File1.Refresh();
    Slider1.Max(File1.ListCount());
    int gefunden = 0;
    for (int i = 0; i < File1.ListCount(); ++i)
        if (qx::Klein(File1.List(i)) == name) {
            gefunden = i;
            break;
        }
    Slider1.Value(gefunden);
    return gefunden;
}

std::wstring Form2::LeerbildSchreiben()
{
    const std::wstring ziel = ProgrammTempOrdner(Programm().Produktname) + L"\\Leer.bmp";
    const int b = std::max(1, kit::TwipsZuPixelX(Picture1.Width()));
    const int h = std::max(1, kit::TwipsZuPixelY(Picture1.Height()));
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    // Made from the screen's context, because a fresh memory context holds a monochrome bitmap and
    // would yield another one.
    HBITMAP bild = CreateCompatibleBitmap(bildschirm, b, h);
    ReleaseDC(nullptr, bildschirm);
    HGDIOBJ altBild = SelectObject(dc, bild);
    RECT alles{0, 0, b, h};
    FillRect(dc, &alles, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    kit::Schrift schrift = Picture1.Font();
    schrift.Name = ComboDia(0).Font().Name;
    schrift.Size = 16;
    HGDIOBJ altSchrift = SelectObject(dc, kit::SchriftHandle(schrift));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Picture1.ForeColor());
    const std::wstring text = L"Leer. Ordner oder Filter ändern.";
    TextOutW(dc, 0, 0, text.c_str(), int(text.size()));
    // The original font and bitmap go back in first; a bitmap still selected into a context cannot
    // be deleted.
    SelectObject(dc, altSchrift);
    SelectObject(dc, altBild);
    DeleteDC(dc);
    DeleteFileW(ziel.c_str());
    qx::BitmapSpeichern(bild, ziel);
    DeleteObject(bild);
    return ziel;
}

void Form2::DiaZeigen()
{
    Timer1.Enabled(false);
    std::wstring pfad;
    // An index text without a usable number counts as 0; an index outside the list falls back to
    // the path already in Image1.Tag.
    const int index = Index(DiaIndex).value_or(0);
    if (index >= 0 && index < File1.ListCount())
        pfad = qx::MitSchraegstrich(File1.Path()) + File1.List(index);
    else
        pfad = Image1.Tag;
    Image1.Picture({});
    Image1.Tag = pfad;
    Image1.Visible(false);
    PictureWeb.Visible(false);
    Tag = std::to_wstring(Picture1.Width()) + L"x" + std::to_wstring(Picture1.Height());
    // Only the local path is exchanged for the notice picture. Image1.Tag keeps the real one,
    // which the status bar and BildKopieren use.
    if (File1.ListCount() == 0 || !DateiVorhanden(pfad))
        pfad = LeerbildSchreiben();
    DiashowSeiteZeigen(pfad);
    PictureWeb.Visible(true);
    StatusBar1.Panels(1).Text(Image1.Tag);
    PanelZaehlen();
    // DiaListeLesen sets the maximum to the count, here it becomes the last index: with 12
    // entries, 12 differs from 12 + 1 and the maximum is set to 11.
    if (File1.ListCount() != Slider1.Max() + 1)
        Slider1.Max(std::max(0, File1.ListCount() - 1));
    if (const auto gesetzt = Index(DiaIndex))
        Slider1.Value(*gesetzt);
    Slider1.ToolTipText(DiaIndex + L" / " + std::to_wstring(Slider1.Max()));
    Caption(Programm().Produktname + L" - Dia  " + Slider1.ToolTipText() + L"      [Esc]=Stopp, [Leertaste]=weiter");
    if (qx::Klein(Combo1.Text()).find(L"original") != std::wstring::npos)
        FormatAnwenden();
}

void Form2::DiashowSeiteZeigen(const std::wstring& pfad)
{
    const std::wstring seite = ProgrammTempOrdner(Programm().Produktname) + L"\\" + qx::kDiashowSeite;
    // Every entry reuses the same file name, so the page must be rewritten before Navigate loads
    // it.
    qx::DateiSchreiben(seite, qx::Ansi(qx::DiashowSeiteText(pfad) + L"\r\n"), qx::Schreibart::Neuschreiben);
    PictureWeb.Visible(true);
    WebBrowser2->Navigate(seite);
    WebBrowser2->Tag = seite;
}

// Once per clock second after a resize: the second tick shows the entry again when the
// picture area's size changed since it was shown.
void Form2::Timer1_Timer()
{
    const std::wstring jetzt = FormatDatum(Uhr(), L"yyyy-mm-dd hh:mm:ss");
    if (jetzt == Timer1.Tag)
        return;
    Timer1.Tag = jetzt;
    ++GroesseSekunden;
    // If "8000x5000" was noted and the area is now 9000 wide, the entry is shown again; with an
    // equal size the timer simply runs on.
    if (GroesseSekunden > 1 && Tag != std::to_wstring(Picture1.Width()) + L"x" + std::to_wstring(Picture1.Height())) {
        Timer1.Enabled(false);
        GroesseSekunden = 0;
        DiaZeigen();
    }
}
