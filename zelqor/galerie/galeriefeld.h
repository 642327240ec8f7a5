#pragma once

#include "common/kit/control.h"
#include "zelqor/bild/pixelbild.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelqor {

// The gallery's thumbnail places Image1(1..n) in one windowless control that draws them:
// each place holds its picture as pixel memory (no GDI object per thumbnail), the full
// picture's path (Tag), its tool tip and its cell. A place without a picture is marked.
// The pictures together stay within a fixed pixel budget: when there are many places,
// each is kept smaller (never smaller than any cell it can be drawn in on this screen).
class Galeriefeld : public kit::Control {
public:
    struct Platz {
        Pixelbild Bild;            // empty: marked
        std::wstring Tag;          // the full picture's path
        std::wstring Miniatur;     // the file the picture was read from
        std::wstring ToolTipText;
        int Left = 0, Top = 0, Width = 0, Height = 0;  // twips, in the gallery page
        bool Visible = false;
    };

    Galeriefeld();

    // VB's Image1.Count: the preview place 0 and the thumbnail places.
    int Count() const { return static_cast<int>(plaetze_.size()) + 1; }
    bool Vorhanden(int index) const { return index >= 1 && index < Count(); }
    Platz& operator()(int index) { return plaetze_.at(static_cast<size_t>(index - 1)); }
    const Platz& operator()(int index) const { return plaetze_.at(static_cast<size_t>(index - 1)); }
    // The pictures of the next reading fit the budget of n places from the start, and
    // room for n places is kept.
    void ErwarteteAnzahl(size_t n);
    // Loads the place (and every place below it), hidden and empty.
    void Load(int index);
    // Unloads every place above index.
    void UnloadAb(int index);

    // Sets the picture of a place within the budget; an empty picture marks it.
    void BildSetzen(int index, Pixelbild bild);
    // The place's picture read from a file (the place keeps the path as its Miniatur);
    // false and an empty picture when the file holds none.
    bool BildLaden(int index, const std::wstring& pfad);
    // The same with the picture already read from that file (no value: none there).
    bool BildGelesen(int index, std::wstring pfad, std::optional<Pixelbild> bild);
    // The most pixels a place's picture keeps now.
    size_t Platzgrenze();
    // Moves and shows or hides a place; Neuzeichnen afterwards shows the changes.
    void Setzen(int index, int left, int top, int width, int height, bool sichtbar);
    void Zeigen(int index, bool sichtbar);
    void Neuzeichnen() { kit::Control::Refresh(); }

    // The visible place under the point (twips in the page), 0 for none.
    int PlatzBei(int x, int y) const;
    // The largest number of pixels one place keeps when n places are loaded on a screen
    // of that many pixels (0: the screen's).
    static size_t Pixelgrenze(size_t n, size_t bildschirm = 0);

    // Mouse events of the places, with the place's number.
    std::function<void(int index, int button, int shift, int x, int y)> PlatzMouseMove;
    std::function<void(int index, int button, int shift, int x, int y)> PlatzMouseUp;
    std::function<void(int index)> PlatzDblClick;

protected:
    Fensterart Art() const override { return {}; }
    void LeichtZeichnen(HDC dc) override;
    bool LeichtTreffer(POINT punkt) const override;

private:
    // Keeps every picture within the current budget.
    void Begrenzen();

    std::vector<Platz> plaetze_;
    // The screen's pixels, asked once a reading (asking the platform is slow).
    size_t Bildschirm();

    size_t grenze_ = 0;      // the budget per place the pictures were fitted to
    size_t bildschirm_ = 0;  // the screen's pixels; 0 until asked
    int letzterPlatz_ = 0;  // under the last mouse press, for the double click
};

using Galerieplatz = Galeriefeld::Platz;

}  // namespace zelqor
