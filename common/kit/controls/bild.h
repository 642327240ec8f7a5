#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kit {

// A picture as controls hold it: a bitmap shared by every control that shows it, deleted
// with its last holder when it was handed over, left alone when it was only lent.
class Bild {
public:
    Bild() = default;
    // The picture owns the bitmap from now on.
    static Bild Uebernehmen(HBITMAP bitmap);
    // The caller keeps the bitmap and keeps it alive while the picture is shown.
    static Bild Leihen(HBITMAP bitmap);

    HBITMAP Handle() const { return bitmap_.get(); }
    explicit operator bool() const { return bitmap_ != nullptr; }
    // Size in pixels; 0, 0 for no picture.
    SIZE Groesse() const;

    bool operator==(const Bild& anderes) const { return Handle() == anderes.Handle(); }

private:
    std::shared_ptr<std::remove_pointer_t<HBITMAP>> bitmap_;
};

// Draws the picture at x, y in its own size, or stretched to breite x hoehe when both are
// above 0; ausschneiden leaves out the pixels of the key colour at (0, 0).
void BildZeichnen(HDC dc, const Bild& bild, int x, int y, int breite = 0, int hoehe = 0, bool ausschneiden = false);

// The picture's shape: a region in its own pixels covering every pixel whose colour
// differs from the key colour at (0, 0), one rectangle per run of such pixels in a row.
// The caller deletes it; nullptr for no picture.
HRGN RegionAusBild(const Bild& bild);

}  // namespace kit
