#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kit {

class ImageList;

// One picture of an image list, named by its place (from 1) in the list.
class ListImage {
public:
    ListImage() = default;
    ListImage(const ImageList* liste, int index) : liste_(liste), index_(index) {}

    explicit operator bool() const { return liste_ && index_ > 0; }
    int Index() const { return index_; }
    const std::wstring& Key() const;
    // The list's picture size in pixels; 0, 0 for no picture.
    SIZE Groesse() const;
    // The picture as it was added (the list keeps it); nullptr for no picture.
    HBITMAP Picture() const;
    // A new icon of the picture, transparent where the list's MaskColor is; the caller
    // destroys it.
    HICON ExtractIcon() const;
    // Draws the picture at x, y (pixels), transparent where the list's MaskColor is.
    void Draw(HDC dc, int x, int y) const;

private:
    const ImageList* liste_ = nullptr;
    int index_ = 0;
};

// Equally sized pictures under keys (keys compare with case), shown by list views,
// trees, toolbars and status bars through the handle. Pictures are copied in and
// fitted to the list's size; pixels of MaskColor are transparent.
class ImageList {
public:
    ImageList();
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Size of the pictures in pixels; taken from the first picture unless set before it.
    int ImageWidth() const { return breite_; }
    int ImageHeight() const { return hoehe_; }
    void ImageWidth(int pixel);
    void ImageHeight(int pixel);

    // Transparent colour of pictures added as bitmaps (magenta unless set).
    COLORREF MaskColor() const { return maskColor_; }
    void MaskColor(COLORREF farbe);

    class Bilder {
    public:
        explicit Bilder(ImageList& liste) : liste_(liste) {}
        // Adds a copy of the picture under the key; an empty result when the key is
        // taken or the picture is missing.
        ListImage Add(const std::wstring& key, HBITMAP bild);
        ListImage Add(const std::wstring& key, HICON icon);
        // Adds the program's bitmap resource of that name.
        ListImage Add(const std::wstring& key, const std::wstring& ressource);
        int Count() const;
        void Clear();
        void Remove(const std::wstring& key);
        bool Exists(const std::wstring& key) const;
        // By key, or by place counted from 1; empty when there is none.
        ListImage operator()(const std::wstring& key) const;
        ListImage operator()(int index) const;

    private:
        ImageList& liste_;
    } ListImages;

    // The list for controls; nullptr before the first picture.
    HIMAGELIST hImageList() const { return liste_; }
    // Place of the key in the handle (from 0), -1 when there is none.
    int IndexVon(const std::wstring& key) const;

private:
    friend class ListImage;
    struct Eintrag {
        std::wstring key;
        HBITMAP bild = nullptr;                 // 32 bpp, list size, as added
        std::uint32_t* pixel = nullptr;         // its bits, top-down
        std::vector<std::uint8_t> durchsichtig; // per pixel, for icons; empty: by MaskColor
    };

    ListImage Aufnehmen(const std::wstring& key, Eintrag eintrag);
    bool GroesseFestlegen(int breite, int hoehe);
    // Colour bitmap with transparent pixels black and the matching mask.
    void Teile(const Eintrag& eintrag, HBITMAP& farbe, HBITMAP& maske) const;
    void NeuAufbauen();

    std::vector<Eintrag> eintraege_;
    std::unordered_map<std::wstring, int> index_;
    HIMAGELIST liste_ = nullptr;
    int breite_ = 0;
    int hoehe_ = 0;
    COLORREF maskColor_ = RGB(255, 0, 255);
};

}  // namespace kit
