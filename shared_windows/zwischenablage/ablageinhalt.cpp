/*
 * Reads pictures, plain text and rich text from the Windows clipboard into one Ablageinhalt.
 * AblageLesen opens the clipboard, copies each format it finds and closes it again; the handles it
 * reads stay the clipboard's, so nothing returned refers to them. Pictures come as bitmap, DIB or
 * enhanced metafile, and each route checks the size with Erlaubt before it allocates pixels. DIB
 * and metafile are drawn on a Leinwand, which frees its GDI objects on every early return.
 */
#include "shared_windows/zwischenablage/ablageinhalt.h"

#include "common/util/bildgrenze.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

namespace qx {

namespace {

// The sides are 64-bit so that the product of two large 32-bit sides does not overflow before it
// is compared.
bool Erlaubt(std::int64_t breite, std::int64_t hoehe)
{
    return breite > 0 && hoehe > 0 && breite * hoehe <= kMaxBildpixel;
}

// An empty 32-bit top-down bitmap and a memory context with it selected.
class Leinwand {
public:
    Leinwand(int breite, int hoehe) : dc_(CreateCompatibleDC(nullptr))
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // alt_ is set only when both context and bitmap exist and the selection worked, so it
        // doubles as the mark of a usable canvas.
        if (dc_ && bitmap_)
            alt_ = SelectObject(dc_, bitmap_);
    }
    ~Leinwand()
    {
        // GDI objects must be deselected before they are deleted, hence the order: old bitmap
        // back, own bitmap deleted, context deleted last.
        if (alt_)
            SelectObject(dc_, alt_);
        if (bitmap_)
            DeleteObject(bitmap_);
        if (dc_)
            DeleteDC(dc_);
    }
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    HDC Dc() const { return alt_ ? dc_ : nullptr; }
    HBITMAP Bitmap() const { return bitmap_; }
    // Hands the bitmap to the caller.
    HBITMAP Abgeben()
    {
        // Call this only when Dc() is not null. The bitmap is deselected first, since the receiver
        // could not select it into another context otherwise. With alt_ and bitmap_ emptied, the
        // destructor deletes just the context.
        SelectObject(dc_, alt_);
        alt_ = nullptr;
        return std::exchange(bitmap_, nullptr);
    }

private:
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ alt_ = nullptr;
};

HBITMAP BitmapKopie(HBITMAP quelle)
{
    BITMAP kopf{};
    // GetObjectW also fails for a null handle, so a clipboard request that returned nothing ends
    // here.
    if (!GetObjectW(quelle, sizeof kopf, &kopf) || !Erlaubt(kopf.bmWidth, kopf.bmHeight))
        return nullptr;
    // Zero width and height keep the source's size; the copy belongs to the caller.
    return static_cast<HBITMAP>(CopyImage(quelle, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// The bytes of a clipboard block, no more than it holds.
template <class Lesen>
void Block(UINT format, Lesen lesen)
{
    HANDLE daten = GetClipboardData(format);
    if (!daten)
        return;
    if (const void* zeiger = GlobalLock(daten)) {
        // The pointer holds only until GlobalUnlock, so lesen must copy what it needs. GlobalSize
        // may exceed the length of the content.
        lesen(zeiger, GlobalSize(daten));
        GlobalUnlock(daten);
    }
}

}  // namespace

// Checks header, colour table and pixel rows against groesse before reading them, and returns a
// new bitmap the caller owns, or null.
HBITMAP DibAlsBitmap(const void* daten, std::size_t groesse)
{
    BITMAPINFOHEADER kopf{};
    if (!daten || groesse < sizeof kopf)
        return nullptr;
    // Copied to a local because the block need not be aligned for direct access to the header.
    std::memcpy(&kopf, daten, sizeof kopf);
    const int tiefe = kopf.biBitCount;
    const bool masken = kopf.biCompression == BI_BITFIELDS && (tiefe == 16 || tiefe == 32);
    if (kopf.biSize < sizeof kopf || kopf.biSize > groesse || kopf.biPlanes != 1 ||
        (kopf.biCompression != BI_RGB && !masken) ||
        (tiefe != 1 && tiefe != 4 && tiefe != 8 && tiefe != 16 && tiefe != 24 && tiefe != 32))
        return nullptr;
    const std::int64_t breite = kopf.biWidth;
    // A negative height means rows from the top down. It is widened before the sign changes, as
    // the lowest 32-bit value has no positive counterpart.
    const std::int64_t hoehe = kopf.biHeight < 0 ? -std::int64_t(kopf.biHeight) : kopf.biHeight;
    if (!Erlaubt(breite, hoehe))
        return nullptr;
    const std::uint64_t palette = tiefe <= 8 ? (std::uint64_t(1) << tiefe) : 256;
    // A count of zero means the full table up to 8 bits and no table above. At 8 bits that is 256
    // entries, or 1024 bytes.
    const std::uint64_t farben = kopf.biClrUsed ? kopf.biClrUsed : (tiefe <= 8 ? palette : 0);
    if (farben > palette)
        return nullptr;
    // The three colour masks follow only a plain 40-byte header; longer headers contain them. A
    // 16-bit picture with masks thus has its pixels at 40 + 12 = 52, an 8-bit one with a full
    // table at 40 + 1024 = 1064.
    const std::uint64_t kopfteil =
        kopf.biSize + (masken && kopf.biSize == sizeof kopf ? 12 : 0) + farben * sizeof(RGBQUAD);
    // Rows are padded to four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
    // so 16 bytes.
    const std::uint64_t zeile = (std::uint64_t(breite) * tiefe + 31) / 32 * 4;
    if (kopfteil + zeile * std::uint64_t(hoehe) > groesse)
        return nullptr;

    // The header part is copied out, so that it is aligned as BITMAPINFO wants.
    std::vector<std::uint32_t> info((kopfteil + 3) / 4);
    std::memcpy(info.data(), daten, kopfteil);
    Leinwand leinwand(static_cast<int>(breite), static_cast<int>(hoehe));
    if (!leinwand.Dc())
        return nullptr;
    const auto* pixel = static_cast<const BYTE*>(daten) + kopfteil;
    if (SetDIBits(leinwand.Dc(), leinwand.Bitmap(), 0, static_cast<UINT>(hoehe), pixel,
                  reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == 0)
        return nullptr;
    return leinwand.Abgeben();
}

HBITMAP MetafileAlsBitmap(HENHMETAFILE metafile)
{
    ENHMETAHEADER kopf{};
    if (!metafile || !GetEnhMetaFileHeader(metafile, sizeof kopf, &kopf))
        return nullptr;
    // The frame is in hundredths of a millimetre of the device the metafile was made for.
    std::int64_t breite = 0, hoehe = 0;
    if (kopf.szlMillimeters.cx > 0 && kopf.szlMillimeters.cy > 0) {
        // Example: a frame of 10000 (100 mm) on a device with 1920 pixels over 480 mm gives 10000
        // * 1920 / 48000 = 400 pixels.
        breite = std::int64_t(kopf.rclFrame.right - kopf.rclFrame.left) * kopf.szlDevice.cx / (kopf.szlMillimeters.cx * 100);
        hoehe = std::int64_t(kopf.rclFrame.bottom - kopf.rclFrame.top) * kopf.szlDevice.cy / (kopf.szlMillimeters.cy * 100);
    }
    if (!Erlaubt(breite, hoehe)) {
        // If the frame gives no usable size, the bounds are tried. They include their last pixel,
        // hence the added 1.
        breite = std::int64_t(kopf.rclBounds.right) - kopf.rclBounds.left + 1;
        hoehe = std::int64_t(kopf.rclBounds.bottom) - kopf.rclBounds.top + 1;
    }
    if (!Erlaubt(breite, hoehe))
        return nullptr;
    Leinwand leinwand(static_cast<int>(breite), static_cast<int>(hoehe));
    if (!leinwand.Dc())
        return nullptr;
    const RECT flaeche{0, 0, static_cast<LONG>(breite), static_cast<LONG>(hoehe)};
    // A metafile need not paint every pixel, so it gets a white ground first.
    FillRect(leinwand.Dc(), &flaeche, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (!PlayEnhMetaFile(leinwand.Dc(), metafile, &flaeche))
        return nullptr;
    return leinwand.Abgeben();
}

Ablageinhalt AblageLesen()
{
    Ablageinhalt inhalt;
    // Fails while another window holds the clipboard open; the caller then gets an empty content.
    if (!OpenClipboard(nullptr))
        return inhalt;
    // A format that gave no bitmap leaves the picture found before it in place. The order below
    // thus lets a DIB replace a bitmap, and a metafile replace both.
    auto bild = [&inhalt](HBITMAP bitmap) {
        if (bitmap)
            inhalt.Bild = kit::Bild::Uebernehmen(bitmap);
    };
    if (IsClipboardFormatAvailable(CF_BITMAP))
        bild(BitmapKopie(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))));
    if (IsClipboardFormatAvailable(CF_DIB))
        Block(CF_DIB, [&](const void* daten, std::size_t groesse) { bild(DibAlsBitmap(daten, groesse)); });
    if (IsClipboardFormatAvailable(CF_ENHMETAFILE))
        bild(MetafileAlsBitmap(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))));
    // Windows converts between the two text formats, so the presence of CF_TEXT also allows the
    // Unicode form to be fetched.
    if (IsClipboardFormatAvailable(CF_TEXT))
        Block(CF_UNICODETEXT, [&](const void* daten, std::size_t groesse) {
            const auto* text = static_cast<const wchar_t*>(daten);
            // Ends at the first zero character or at the end of the block, whichever comes first,
            // so text without a terminator is not read past its memory.
            inhalt.Text.assign(text, wcsnlen(text, groesse / sizeof(wchar_t)));
        });
    // Registering a name that already exists returns its existing number, which is how the format
    // of other programs is found.
    if (const UINT rtf = RegisterClipboardFormatW(L"Rich Text Format"); rtf && IsClipboardFormatAvailable(rtf))
        Block(rtf, [&](const void* daten, std::size_t groesse) {
            const auto* text = static_cast<const char*>(daten);
            inhalt.Rtf.assign(text, strnlen(text, groesse));
        });
    CloseClipboard();
    return inhalt;
}

std::wstring Bildbeschriftung(SIZE groesse)
{
    // Without a usable size only the word remains; 640 by 480 gives "Bild  640 x 480 Pixel".
    if (groesse.cx <= 0 || groesse.cy <= 0)
        return L"Bild";
    return L"Bild  " + std::to_wstring(groesse.cx) + L" x " + std::to_wstring(groesse.cy) + L" Pixel";
}

}  // namespace qx
