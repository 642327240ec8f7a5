/*
 * Previews the row selected in the explorer view's detail list, as a bitmap or icon beside the
 * list and as a generated page in the web view. VorschauEreignisse creates the web view and binds
 * the handlers, so it has to run before mVorschaufensterWeb, which uses Explorer.WebBrowser2
 * without a check. A mouse release in the list reaches ListView1_MouseUp, which chooses the
 * picture by file extension and then passes the path on for the page. The splitter's handlers
 * share Explorer.Ziehen and Explorer.ZiehenX: pressing sets them, moving reads them, releasing
 * ends the drag.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/controls/bild.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/ansicht.h"
#include "common/util/bilddatei.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/spalten.h"
#include "common/util/vorschauseite.h"
#include "shared_windows/webansicht/navigationsschutz.h"

// The preview area of the explorer view: the picture and label at the left of the detail
// list, the web view with the preview page, its navigation guard, and the splitter.
namespace quendrix {

namespace {

// The file's 32-pixel shell icon on the button-face colour, as a picture.
kit::Bild Symbolbild(const std::wstring& pfad)
{
    HICON symbol = qx::DateiSymbol(pfad, false);
    if (!symbol)
        return {};
    HDC bildschirm = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(bildschirm);
    HBITMAP bitmap = CreateCompatibleBitmap(bildschirm, 32, 32);
    HGDIOBJ alt = SelectObject(dc, bitmap);
    const RECT flaeche{0, 0, 32, 32};
    // A new bitmap has undefined content, and the icon's transparent parts show what is beneath,
    // so the background is painted first.
    FillRect(dc, &flaeche, GetSysColorBrush(COLOR_BTNFACE));
    DrawIconEx(dc, 0, 0, symbol, 32, 32, 0, nullptr, DI_NORMAL);
    // The bitmap has to leave the device context before that is deleted and before the picture
    // uses it.
    SelectObject(dc, alt);
    DeleteDC(dc);
    ReleaseDC(nullptr, bildschirm);
    DestroyIcon(symbol);
    return kit::Bild::Uebernehmen(bitmap);
}

// Looks for the lower-cased extension with its dot in a list such as ".bmp.jpg", so "Foto.JPG" is
// found as ".jpg". The list must therefore be in lower case with a dot before each entry. A file
// with no extension is refused first, because a lone dot would match every list.
bool EndungIn(const std::wstring& pfad, const std::wstring& endungen)
{
    const std::wstring endung = qx::Klein(EndungTeil(pfad));
    return !endung.empty() && endungen.find(L"." + endung) != std::wstring::npos;
}

}  // namespace

void Form1::ListView1_MouseUp(int Button, int y)
{
    const kit::ListItem zeile = ListView1_.SelectedItem();
    if (!zeile)
        return;
    const std::wstring pfad = zeile.SubItems(qx::kSpalteOrdner);
    // The path goes into the input field before the button is looked at, so a right click sets it
    // too.
    Eingabefeld_.Text(pfad);
    if (Button == kit::vbRightButton) {
        kit::DoEvents();
        kit::PopupMenu(*this, mnuBearbeiten);
        return;
    }
    // The recycle bin's row is no file to preview: picture and label are hidden and its command
    // runs instead.
    if (zeile.Text() == L"Papierkorb") {
        LabelExplo.Visible(false);
        ImageExplo.Visible(false);
        mnuPapierkorb_Click();
        return;
    }
    // The picture is centred on the mouse and the label sits 10 units below it. With y 1000 and a
    // height of 480 the picture's top is 760 and the label's 1250.
    ImageExplo.Top(y - ImageExplo.Height() / 2);
    LabelExplo.Top(ImageExplo.Top() + ImageExplo.Height() + 10);
    ImageExplo.Visible(true);
    LabelExplo.Visible(true);
    // This placeholder stays when the bitmap or icon below can't be loaded, and for other kinds of
    // file, which have no picture here.
    ImageExplo.Picture(kit::Bild::Uebernehmen(BildLaden(L"FRAGE")));
    PictureWeb1.Visible(false);
    CommandWeb1.Visible(false);
    if (EndungIn(pfad, L".bmp.jpg.jpeg.wmf.emf.cur.ico")) {
        if (HBITMAP bild = qx::BilddateiLaden(pfad))
            ImageExplo.Picture(kit::Bild::Uebernehmen(bild));
    } else if (EndungIn(pfad, L".exe.dll")) {
        if (kit::Bild symbol = Symbolbild(pfad))
            ImageExplo.Picture(symbol);
    } else {
        PictureWeb1.ZOrder(0);
        PictureWeb1.Visible(true);
        CommandWeb1.ZOrder(0);
        CommandWeb1.Visible(true);
    }
    mVorschaufensterWeb(pfad);
}

// Writes the details page for the path to one fixed file in the program's temp folder and loads
// it, so each preview replaces the page before it.
void Form1::mVorschaufensterWeb(const std::wstring& OrdnerDatei)
{
    PictureWeb1.ZOrder(0);
    PictureWeb1.Visible(true);
    CommandWeb1.Visible(true);
    const std::wstring seite = ProgrammTempOrdner(Programm().Produktname) + qx::kVorschauseiteDetails;
    DeleteFileW(seite.c_str());
    // An empty result means the page was not written. The web view then keeps its former content
    // and Tag.
    if (TextdateiSchreiben(seite, qx::VorschauseiteText(OrdnerDatei), true).empty())
        return;
    Explorer.WebBrowser2->Navigate(seite);
    Explorer.WebBrowser2->Tag = seite;
}

void Form1::mnuExploBildx_Click(int Index)
{
    if (Index == 0) {
        mnuDateiöffnen_Click();
    } else if (Index == 1) {
        HBITMAP bild = qx::BilddateiLaden(AktuelleDatei());
        // Two failures meet here: no bitmap was loaded, or the clipboard is held by another
        // program. In the second case the bitmap still belongs to this method and must be deleted.
        if (!bild || !OpenClipboard(hWnd())) {
            if (bild)
                DeleteObject(bild);
            return;
        }
        // Emptying also makes this window the clipboard's owner, so it has to come before the data
        // is set.
        EmptyClipboard();
        // After success the system owns the bitmap and it must not be deleted here; only a refused
        // one is.
        if (!SetClipboardData(CF_BITMAP, bild))
            DeleteObject(bild);
        CloseClipboard();
    }
}

void Form1::CommandWeb1_Click()
{
    PictureWeb1.Visible(false);
    CommandWeb1.Visible(false);
}

void Form1::LinieExplo_MouseMove(int x)
{
    // x counts from the splitter's own left edge, so the grip point stored at the start of the
    // drag is taken off. With Left 3000, ZiehenX 20 and x 70 the new left is 3050.
    int links = LinieExplo.Left() + x - Explorer.ZiehenX;
    // The splitter keeps 100 units from the tree's left edge and from the right end of File1_. A
    // move beyond either limit leaves it where it is.
    if (links < TreeView1_.Left() + 100 || links > File1_.Left() + File1_.Width() - LinieExplo.Width() - 100)
        links = LinieExplo.Left();
    LinieExplo.Left(links);
    // The order matters: the preview area is placed by the tree's new width, and the detail list
    // by the preview area's new width.
    TreeView1_.Move(TreeView1_.Left(), TreeView1_.Top(), links - TreeView1_.Left(), TreeView1_.Height());
    PictureExplo_.Move(TreeView1_.Left() + TreeView1_.Width() + LinieExplo.Width(), LinieExplo.Top(),
                       File1_.Width() - TreeView1_.Width() - LinieExplo.Width(), PictureExplo_.Height());
    ListView1_.Move(ImageExplo.Left() + ImageExplo.Width(), 0, PictureExplo_.Width() - ImageExplo.Width() - 70,
                    PictureExplo_.Height() - 70);
    WebansichtAnordnen();
}

void Form1::VorschauEreignisse()
{
    LabelExplo.Caption(L"Öffnen...");
    LinieExplo.ToolTipText(L"Fensterteilung ändern. Maustaste hier gedrückt halten und gleichzeitig bewegen. ");
    Explorer.WebBrowser2 = qx::WebansichtErstellen(PictureWeb1);
    qx::NavigationsschutzSetzen(*Explorer.WebBrowser2);
    Explorer.WebBrowser2->Kontextmenue = [this](int, int) {
        kit::DoEvents();
        kit::PopupMenu(*this, Menues.mnuExploBild);
    };
    CommandWeb1.Click = [this] { CommandWeb1_Click(); };
    ListView1_.ColumnClick = [this](kit::ColumnHeader spalte) {
        Befehl(L"ListView1_ColumnClick", [this, index = spalte.Index()] { ListView1_ColumnClick(index); });
    };
    // While the rename frame is open, a click on another row runs the rename command again.
    ListView1_.Click = [this] {
        if (Frame1.Visible())
            Befehl(L"mnuUmbenennen", [this] { mnuUmbenennen_Click(); });
    };
    ListView1_.DblClick = [this] {
        if (const kit::ListItem zeile = ListView1_.SelectedItem())
            ProgrammMitDateiStarten(L"", zeile.SubItems(qx::kSpalteOrdner));
    };
    ListView1_.MouseUp = [this](int button, int, int, int y) {
        Befehl(L"ListView1_MouseUp", [this, button, y] { ListView1_MouseUp(button, y); });
    };
    ImageExplo.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton) {
            DiashowZeigen();
            return;
        }
        kit::DoEvents();
        kit::PopupMenu(*this, Menues.mnuExploBild);
    };
    SpeichernB.Click = [this] { Befehl(L"mnuDateiöffnen", [this] { mnuDateiöffnen_Click(); }); };
    LabelExplo.MouseUp = [this](int button, int, int, int) {
        if (button == kit::vbLeftButton)
            DiashowZeigen();
        else
            mnuDateiöffnen_Click();
    };
    LinieExplo.MouseDown = [this](int, int, int x, int) {
        Explorer.ZiehenX = x;
        Explorer.Ziehen = true;
    };
    LinieExplo.MouseUp = [this](int, int, int, int) { Explorer.Ziehen = false; };
    // Mouse moves arrive without a pressed button too, so they count only between MouseDown and
    // MouseUp.
    LinieExplo.MouseMove = [this](int, int, int x, int) {
        if (Explorer.Ziehen)
            LinieExplo_MouseMove(x);
    };
}

}  // namespace quendrix
