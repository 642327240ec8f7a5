#include "common/kit/controls/imagelist.h"

#include "common/runtime/ressourcen.h"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

HBITMAP NeueDib(int breite, int hoehe, std::uint32_t** pixel)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixel = static_cast<std::uint32_t*>(bits);
    return bild;
}

COLORREF PixelFarbe(std::uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

// Draws the icon over a plain background into a new picture of the given size.
HBITMAP IconAufGrund(HICON icon, int breite, int hoehe, std::uint32_t grund, std::uint32_t** pixel)
{
    HBITMAP bild = NeueDib(breite, hoehe, pixel);
    if (!bild)
        return nullptr;
    std::fill(*pixel, *pixel + static_cast<size_t>(breite) * hoehe, grund);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, bild);
    DrawIconEx(dc, 0, 0, icon, breite, hoehe, 0, nullptr, DI_NORMAL);
    GdiFlush();
    SelectObject(dc, alt);
    DeleteDC(dc);
    return bild;
}

SIZE IconGroesse(HICON icon)
{
    ICONINFO info{};
    SIZE groesse{0, 0};
    if (!GetIconInfo(icon, &info))
        return groesse;
    BITMAP bm{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof(bm), &bm))
        groesse = {bm.bmWidth, bm.bmHeight};
    else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof(bm), &bm))
        groesse = {bm.bmWidth, bm.bmHeight / 2};
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return groesse;
}

}  // namespace

// ---- ListImage -----------------------------------------------------------------

const std::wstring& ListImage::Key() const
{
    static const std::wstring leer;
    return *this ? liste_->eintraege_[index_ - 1].key : leer;
}

SIZE ListImage::Groesse() const { return *this ? SIZE{liste_->breite_, liste_->hoehe_} : SIZE{0, 0}; }

HBITMAP ListImage::Picture() const { return *this ? liste_->eintraege_[index_ - 1].bild : nullptr; }

HICON ListImage::ExtractIcon() const
{
    if (!*this)
        return nullptr;
    HBITMAP farbe = nullptr, maske = nullptr;
    liste_->Teile(liste_->eintraege_[index_ - 1], farbe, maske);
    ICONINFO info{TRUE, 0, 0, maske, farbe};
    HICON icon = (farbe && maske) ? CreateIconIndirect(&info) : nullptr;
    if (farbe)
        DeleteObject(farbe);
    if (maske)
        DeleteObject(maske);
    return icon;
}

void ListImage::Draw(HDC dc, int x, int y) const
{
    if (*this && liste_->liste_)
        ImageList_Draw(liste_->liste_, index_ - 1, dc, x, y, ILD_TRANSPARENT);
}

// ---- ImageList -----------------------------------------------------------------

ImageList::ImageList() : ListImages(*this) {}

ImageList::~ImageList()
{
    for (Eintrag& e : eintraege_)
        DeleteObject(e.bild);
    if (liste_)
        ImageList_Destroy(liste_);
}

void ImageList::ImageWidth(int pixel)
{
    if (eintraege_.empty() && pixel > 0)
        breite_ = pixel;
}

void ImageList::ImageHeight(int pixel)
{
    if (eintraege_.empty() && pixel > 0)
        hoehe_ = pixel;
}

void ImageList::MaskColor(COLORREF farbe)
{
    if (farbe == maskColor_)
        return;
    maskColor_ = farbe;
    NeuAufbauen();
}

int ImageList::IndexVon(const std::wstring& key) const
{
    const auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
}

bool ImageList::GroesseFestlegen(int breite, int hoehe)
{
    if (breite_ <= 0)
        breite_ = breite;
    if (hoehe_ <= 0)
        hoehe_ = hoehe;
    return breite_ > 0 && hoehe_ > 0;
}

void ImageList::Teile(const Eintrag& eintrag, HBITMAP& farbe, HBITMAP& maske) const
{
    const size_t anzahl = static_cast<size_t>(breite_) * hoehe_;
    std::uint32_t* pixel = nullptr;
    farbe = NeueDib(breite_, hoehe_, &pixel);
    const int zeilenBytes = ((breite_ + 15) / 16) * 2;  // monochrome rows are WORD aligned
    std::vector<std::uint8_t> maskenBits(static_cast<size_t>(zeilenBytes) * hoehe_, 0);
    if (!farbe) {
        maske = nullptr;
        return;
    }
    for (size_t i = 0; i < anzahl; ++i) {
        const bool weg = eintrag.durchsichtig.empty() ? PixelFarbe(eintrag.pixel[i]) == maskColor_
                                                      : eintrag.durchsichtig[i] != 0;
        pixel[i] = weg ? 0 : (eintrag.pixel[i] & 0x00FFFFFFu);
        if (weg) {
            const size_t x = i % breite_, y = i / breite_;
            maskenBits[y * zeilenBytes + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
    GdiFlush();
    maske = CreateBitmap(breite_, hoehe_, 1, 1, maskenBits.data());
}

ListImage ImageList::Aufnehmen(const std::wstring& key, Eintrag eintrag)
{
    if (!liste_)
        liste_ = ImageList_Create(breite_, hoehe_, ILC_COLOR32 | ILC_MASK, 8, 8);
    HBITMAP farbe = nullptr, maske = nullptr;
    Teile(eintrag, farbe, maske);
    const int stelle = (liste_ && farbe && maske) ? ImageList_Add(liste_, farbe, maske) : -1;
    if (farbe)
        DeleteObject(farbe);
    if (maske)
        DeleteObject(maske);
    if (stelle < 0) {
        DeleteObject(eintrag.bild);
        return {};
    }
    eintraege_.push_back(std::move(eintrag));
    index_[key] = stelle;
    return ListImage(this, stelle + 1);
}

void ImageList::NeuAufbauen()
{
    if (!liste_)
        return;
    for (size_t i = 0; i < eintraege_.size(); ++i) {
        HBITMAP farbe = nullptr, maske = nullptr;
        Teile(eintraege_[i], farbe, maske);
        if (farbe && maske)
            ImageList_Replace(liste_, static_cast<int>(i), farbe, maske);
        if (farbe)
            DeleteObject(farbe);
        if (maske)
            DeleteObject(maske);
    }
}

// ---- ListImages ----------------------------------------------------------------

ListImage ImageList::Bilder::Add(const std::wstring& key, HBITMAP bild)
{
    BITMAP info{};
    if (!bild || liste_.index_.count(key) || !GetObjectW(bild, sizeof(info), &info))
        return {};
    if (!liste_.GroesseFestlegen(info.bmWidth, std::abs(info.bmHeight)))
        return {};
    Eintrag eintrag;
    eintrag.key = key;
    eintrag.bild = NeueDib(liste_.breite_, liste_.hoehe_, &eintrag.pixel);
    if (!eintrag.bild)
        return {};
    HDC quelle = CreateCompatibleDC(nullptr);
    HDC ziel = CreateCompatibleDC(nullptr);
    HGDIOBJ altQuelle = SelectObject(quelle, bild);
    HGDIOBJ altZiel = SelectObject(ziel, eintrag.bild);
    SetStretchBltMode(ziel, COLORONCOLOR);
    StretchBlt(ziel, 0, 0, liste_.breite_, liste_.hoehe_, quelle, 0, 0, info.bmWidth, std::abs(info.bmHeight),
               SRCCOPY);
    GdiFlush();
    SelectObject(quelle, altQuelle);
    SelectObject(ziel, altZiel);
    DeleteDC(quelle);
    DeleteDC(ziel);
    // Masks decide transparency, never an alpha channel the source may carry.
    const size_t anzahl = static_cast<size_t>(liste_.breite_) * liste_.hoehe_;
    for (size_t i = 0; i < anzahl; ++i)
        eintrag.pixel[i] &= 0x00FFFFFFu;
    return liste_.Aufnehmen(key, std::move(eintrag));
}

ListImage ImageList::Bilder::Add(const std::wstring& key, HICON icon)
{
    if (!icon || liste_.index_.count(key))
        return {};
    const SIZE groesse = IconGroesse(icon);
    if (!liste_.GroesseFestlegen(groesse.cx, groesse.cy))
        return {};
    const int breite = liste_.breite_, hoehe = liste_.hoehe_;
    // Drawn over black and over white: pixels that differ are (mostly) transparent.
    std::uint32_t* weissPixel = nullptr;
    HBITMAP weiss = IconAufGrund(icon, breite, hoehe, 0x00FFFFFFu, &weissPixel);
    Eintrag eintrag;
    eintrag.key = key;
    eintrag.bild = IconAufGrund(icon, breite, hoehe, 0, &eintrag.pixel);
    if (!weiss || !eintrag.bild) {
        if (weiss)
            DeleteObject(weiss);
        if (eintrag.bild)
            DeleteObject(eintrag.bild);
        return {};
    }
    const size_t anzahl = static_cast<size_t>(breite) * hoehe;
    eintrag.durchsichtig.resize(anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const std::uint32_t a = eintrag.pixel[i], b = weissPixel[i];
        int unterschied = 0;
        for (int kanal = 0; kanal < 24; kanal += 8)
            unterschied = std::max(unterschied, static_cast<int>((b >> kanal) & 0xFF) - static_cast<int>((a >> kanal) & 0xFF));
        eintrag.durchsichtig[i] = unterschied >= 128;
        eintrag.pixel[i] = a & 0x00FFFFFFu;
    }
    DeleteObject(weiss);
    return liste_.Aufnehmen(key, std::move(eintrag));
}

ListImage ImageList::Bilder::Add(const std::wstring& key, const std::wstring& ressource)
{
    HBITMAP bild = BildLaden(ressource);
    ListImage ergebnis = Add(key, bild);
    if (bild)
        DeleteObject(bild);
    return ergebnis;
}

int ImageList::Bilder::Count() const { return static_cast<int>(liste_.eintraege_.size()); }

void ImageList::Bilder::Clear()
{
    for (Eintrag& e : liste_.eintraege_)
        DeleteObject(e.bild);
    liste_.eintraege_.clear();
    liste_.index_.clear();
    if (liste_.liste_)
        ImageList_RemoveAll(liste_.liste_);
}

void ImageList::Bilder::Remove(const std::wstring& key)
{
    const int stelle = liste_.IndexVon(key);
    if (stelle < 0)
        return;
    DeleteObject(liste_.eintraege_[stelle].bild);
    liste_.eintraege_.erase(liste_.eintraege_.begin() + stelle);
    ImageList_Remove(liste_.liste_, stelle);
    liste_.index_.clear();
    for (size_t i = 0; i < liste_.eintraege_.size(); ++i)
        liste_.index_[liste_.eintraege_[i].key] = static_cast<int>(i);
}

bool ImageList::Bilder::Exists(const std::wstring& key) const { return liste_.index_.count(key) != 0; }

ListImage ImageList::Bilder::operator()(const std::wstring& key) const
{
    const int stelle = liste_.IndexVon(key);
    return stelle < 0 ? ListImage() : ListImage(&liste_, stelle + 1);
}

ListImage ImageList::Bilder::operator()(int index) const
{
    return index >= 1 && index <= Count() ? ListImage(&liste_, index) : ListImage();
}

}  // namespace kit
