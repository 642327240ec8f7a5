/*
 * Turns a client size into a flat list of named rectangles: AlbumLayout derives two margins, then
 * Seite1 and Seiten2bis4 append their entries through one shared Leger that writes into the result
 * vector. Both work with a running x and stacked row positions, so a changed width or row height
 * shifts what is placed after it. Sizes are not checked here: when the window is too small,
 * entries with a negative width or height are still appended, and Albumplatz::Gueltig tells them
 * apart.
 */
#include "shared_windows/album/albumlayout.h"

#include <algorithm>

namespace qx {

namespace {

// Name of a control array element: "Command1" and 4 give "Command1(4)".
std::wstring Element(const wchar_t* name, int index) { return std::wstring(name) + L"(" + std::to_wstring(index) + L")"; }

// Call object that appends to a vector it holds by reference, so that vector must outlive it. The
// number of arguments picks the overload: five place a plain control, six put an index after the
// name.
class Leger {
public:
    explicit Leger(std::vector<Albumplatz>& plaetze) : p_(plaetze) {}
    const Albumplatz& operator()(std::wstring name, int x, int y, int b, int h)
    {
        p_.push_back({std::move(name), x, y, b, h});
        return p_.back();
    }
    const Albumplatz& operator()(const wchar_t* name, int index, int x, int y, int b, int h)
    {
        return (*this)(Element(name, index), x, y, b, h);
    }

private:
    std::vector<Albumplatz>& p_;
};

void Seite1(Leger& lege, const Albummasse& a, int m, int n)
{
    const int h = a.Zeile;
    const int hc = a.Hoehe - a.Statusleiste;
    lege(L"Image1", 0, 0, a.Breite, hc);

    // Folder row.
    int x = m;
    lege(L"Command1", 0, x, n, h, h);
    x += h;
    // The buttons of this row take 3.5 h (h, h / 2, h and h), the text box gets the rest. At
    // Breite 1500 and h 540 that is 1500 - 60 - 1890 = -450, and the entry is added with that
    // width.
    const int textbreite = a.Breite - 2 * m - h * 7 / 2;
    lege(L"Text1", x, n, textbreite, h);
    lege(L"Text1b", x, n, textbreite, 5 * h);
    x += textbreite;
    lege(L"Command4", 1, x, n, h / 2, h);
    x += h / 2;
    lege(L"Command4", 0, x, n, h, h);
    x += h;
    lege(L"Command1", 1, x, n, h, h);

    // The list and what lies over it.
    const int lt = n + h;
    const int lb = a.Breite - 2 * m;
    // Six rows of h share the height with the list: the folder row above it and five rows below.
    // For Hoehe 9000, Statusleiste 300 and h 540, n is 174 and lh 5112; the last row then ends at
    // 8526, n above the status bar.
    const int lh = a.Hoehe - a.Statusleiste - 6 * h - 2 * n;
    lege(L"ListView1", m, lt, lb, lh);
    lege(L"PictureWeb1", m, lt, lb, lh);
    lege(L"ListView3", m, lt, lb, a.Hoehe - lt);

    // Filter row and the preview's button strip in the same place.
    const int y1 = lt + lh;
    lege(L"PictureWebMenu1", m, y1, lb, h);
    // x restarts at 0 because these buttons are placed from the strip's own corner; 7/12 and five
    // times 1/12 fill its width.
    x = 0;
    lege(L"CommandWeb1", 0, x, 0, lb * 7 / 12, h);
    x += lb * 7 / 12;
    for (int i = 1; i <= 5; ++i, x += lb / 12)
        lege(L"CommandWeb1", i, x, 0, lb / 12, h);
    x = m;
    // The 13 h kept free are 1 + 2 + 6 + 4 for the buttons that follow; another button in this row
    // needs a larger factor here and in the step of x.
    lege(L"Text3", x, y1, lb - 13 * h, h);
    x += lb - 13 * h;
    lege(L"Command4", 2, x, y1, h, h);
    x += h;
    lege(L"Command1", 4, x, y1, 2 * h, h);
    x += 2 * h;
    for (int i = 0; i <= 5; ++i, x += h)
        lege(L"Option1", i, x, y1, h, h);
    for (int i : {10, 7, 8, 9}) {
        lege(L"Command1", i, x, y1, h, h);
        x += h;
    }

    // Name row.
    const int y2 = y1 + h;
    x = m;
    lege(L"Text2", x, y2, lb - 6 * h, h);
    x += lb - 6 * h;
    lege(L"Text2b", x, y2, 4 * h, h);
    x += 4 * h;
    lege(L"Command1", 5, x, y2, h, h);
    x += h;
    lege(L"Command1", 6, x, y2, h, h);
    lege(L"Labelinfo", m, y2, lb, h);

    // Title editor over the list.
    const Albumplatz& titel = lege(L"PictureTitel", m, lt, lb, y2 + 30 - lt);
    // Copied before the next lege call, because its push_back may move the vector's storage and
    // leave titel dangling.
    const int pb = titel.Breite, ph = titel.Hoehe;
    lege(L"WebBrowser1", 0, 0, pb, ph / 2 - h);
    // The height comes out as ph - ph / 2, so an odd ph gives its spare twip to this box, which
    // still ends at ph - h where the buttons begin.
    lege(L"Text4", 0, ph / 2 - h, pb, ph - (ph / 2 - h) - h);
    const int knopf = (pb - a.Titelknopf) / 5;
    x = 0;
    for (int i : {5, 0, 1, 2, 3}) {
        lege(L"CommandTitel", i, x, ph - h, knopf, h);
        x += knopf;
    }
    lege(L"CommandTitel", 4, x, ph - h, a.Titelknopf, h);

    // Folder and count labels, settings strip, main buttons.
    const int y3 = y2 + h;
    lege(L"Label1", m, y3, lb / 2, h);
    lege(L"Label1b", m + 15, y3 + 15, lb / 2, h);
    lege(L"Label3", m + lb / 2, y3 + 50, lb / 2, h);
    const int y4 = y3 + h;
    // Four label widths beside four squares of h: the check box and three pictures.
    const int q = (a.Breite - 2 * m - 4 * h) / 4;
    x = m;
    lege(L"Check1", x, y4, h, h);
    x += h;
    int image3 = 0;
    for (auto [label, bild] : {std::pair{L"Label4", L"Image2"}, std::pair{L"Label2", L"Image3"},
                               std::pair{L"Label5", L"Image4"}}) {
        lege(label, x, y4, q, h);
        x += q;
        // The left edge of Image3 is kept for ListView2, which starts there and runs to the right
        // edge of the window.
        if (std::wstring(bild) == L"Image3")
            image3 = x;
        lege(bild, x, y4, h, h);
        x += h;
    }
    lege(L"Label6", x, y4, q - 20, h);
    const int y5 = y4 + h;
    x = m;
    for (int i : {11, 2, 3}) {
        lege(L"Command1", i, x, y5, lb / 3, h);
        x += lb / 3;
    }

    lege(L"ComboListView3", m, lt, lb * 2 / 3, y1 - lt);
    lege(L"ListView2", image3, lt, a.Breite - image3, y4 - lt);
}

void Seiten2bis4(Leger& lege, const Albummasse& a, int m, int n)
{
    const int t = a.Textzeile;
    const int pb = a.Breite, ph = a.Hoehe - a.Statusleiste;
    lege(L"PictureAutoDia", 0, 0, pb, ph);
    lege(L"Image1ADia", 0, 0, pb, ph);
    const int w = pb - 2 * m;
    const int bh = ph - t * 17 / 2 - 2 * n - a.Statusleiste;
    for (const wchar_t* name : {L"WebBrowserAutoDia", L"TextADiaQuelltext", L"ImageFehlerbild"})
        lege(name, m, n, w, bh);
    const int b = n + bh;

    // Tool strip.
    int x = m + w / 3;
    // The strip starts after LabelADia(0), which is a third wide; 3 + 3 + 2 twelfths fill the
    // other two thirds.
    for (int i = 0; i <= 2; ++i, x += w / 12)
        lege(L"Check1ADia", i, x, b, w / 12, t);
    for (int i : {7, 2, 4}) {
        lege(L"Commandadia4", i, x, b, w / 12, t);
        x += w / 12;
    }
    lege(L"CommandADia", 0, x, b, 2 * w / 12, t);
    lege(L"LabelADia", 0, m, b, w / 3, t);

    // Settings grid: left column, then the second column at xs.
    for (int i = 1; i <= 3; ++i) {
        // Captions take the odd rows and boxes the even ones: rows 1 and 2 for i = 1, rows 5 and 6
        // for i = 3. The extra 70 twips bring a caption closer to its box.
        lege(L"LabelADia", i, m, b + (2 * i - 1) * t + 70, w / 3 - 300, t);
        lege(L"TextADia", i, m, b + 2 * i * t, w / 3 - 300, t);
    }
    const int xs = m + w / 3;
    const int rechts = m + w;
    for (int i : {4, 5}) {
        const int y = b + (i == 4 ? 2 : 4) * t;
        lege(L"TextADia", i, xs, y, 5 * t, t);
        lege(L"LabelADia", i, xs + 5 * t, y, rechts - xs - 5 * t, t);
    }
    lege(L"LabelLinieH", xs - 150, b + 2 * t, 50, t);
    lege(L"LabelLinieB", xs, b + 3 * t + 200, 5 * t, 50);
    // Equals rechts - xs - 2 t, which leaves two squares of t at the right for LabelADia(15) and
    // ImageADia.
    const int label6 = 5 * t + (rechts - xs - 5 * t) - t - t;
    lege(L"LabelADia", 6, xs, b + 5 * t + 70, label6, t);
    lege(L"LabelADia", 15, xs + label6, b + 5 * t + 70, t, t);
    lege(L"ImageADia", xs + label6 + t, b + 5 * t, t, t);
    lege(L"TextADia", 6, xs, b + 6 * t, rechts - xs, t);
    for (int i = 7; i <= 9; ++i)
        lege(L"LabelADia", i, m + (i - 7) * (w / 3), b + 7 * t + 70, w / 3, t);
    for (int i = 1; i <= 3; ++i)
        lege(L"CommandADia", i, m + (i - 1) * (w / 3), b + 8 * t, w / 3, t * 3 / 2);

    // Samples.
    lege(L"TextADia4", m, b, pb - 2 * m, ph - 2 * t - b);
    lege(L"CommandADiaMuster", m, ph - 2 * t, pb - 2 * m, t);

    // Page 3, inside PictureAutoDia2.
    const Albumplatz& p3 = lege(L"PictureAutoDia2", 0, b + t, pb, ph - b - t);
    // Moved up by the panel's own top, b + t, so that it lines up with Image1ADia, which has the
    // same size.
    lege(L"Image1ADia2", 0, -(b + t), pb, ph);
    const int w2 = pb - 2 * m;
    lege(L"LabelADia", 11, m, n + 70, w2 - 6 * t, t);
    lege(L"TextADia", 11, m, n + t, w2, t);
    lege(L"TextADia", 10, m + w2 - 6 * t + 50, 50, 2 * t, t);
    // Right edge of TextADia(10). What remains of the row, 4 t - 50, is also the width of
    // CommandADia3(8), whose left side works out to l10 again.
    const int l10 = m + w2 - 6 * t + 50 + 2 * t;
    lege(L"LabelADia", 10, l10, 80, m + w2 - l10, t);
    lege(L"LabelADia", 12, m, n + 2 * t + 70, w2 - 2 * t, t);
    const int reserve = std::max(0, p3.Hoehe - (t * 13 / 2 + 2 * n));
    const int h12 = t + reserve;
    lege(L"TextADia", 12, m, n + 3 * t, w2, h12);
    lege(L"CommandADia3", 8, m + w2 - (m + w2 - l10), n + 2 * t, m + w2 - l10, t);
    const int unter = n + 3 * t + h12;
    lege(L"LabelADia", 14, m, unter + 70, w2 / 2, t);
    lege(L"LabelADia", 13, m + w2 / 2, unter + 70, w2 / 2, t);
    lege(L"CommandADia", 4, m, unter + t, w2 / 2, t * 3 / 2);
    lege(L"CommandADia", 5, m + w2 / 2, unter + t, w2 / 2, t * 3 / 2);

    // Page 4, inside PictureAutoDia3.
    const Albumplatz& p4 = lege(L"PictureAutoDia3", m, b, w, ph - n - b);
    lege(L"TextADia3", 0, 0, p4.Breite, t);
    for (int i = 0; i <= 7; ++i)
        lege(L"CommandADia3", i, i * (p4.Breite / 8), t, p4.Breite / 8, t);
    lege(L"ListViewADia3", 0, 2 * t, p4.Breite, p4.Hoehe - 2 * t);
}

}  // namespace

std::vector<Albumplatz> AlbumLayout(const Albummasse& a)
{
    std::vector<Albumplatz> plaetze;
    Leger lege(plaetze);
    // Two percent, multiplied first because 2 / 100 is 0 in integers; a width of 12049 gives 240.
    // The vertical margin leaves the status bar out of its base.
    const int m = a.Breite * 2 / 100;
    const int n = (a.Hoehe - a.Statusleiste) * 2 / 100;
    Seite1(lege, a, m, n);
    Seiten2bis4(lege, a, m, n);
    return plaetze;
}

}  // namespace qx
