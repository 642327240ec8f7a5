/*
 * Copies a window or the whole desktop into a bitmap and puts it on the clipboard and, when a path
 * is given, into a file. Both targets share one conversion to a 24-bit device-independent bitmap
 * in memory: the clipboard takes it as it is, the file gets a file header in front. An empty
 * conversion result means failure. Text reaches the clipboard by the same two helpers, one copying
 * into global memory and one handing that over.
 */
#include "common/util/bildschirmfoto.h"

#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/sanduhr.h"
#include "common/util/textdateien.h"

#include <cstring>
#include <vector>

HBITMAP FensterFoto(HWND fenster)
{
    RECT rahmen{};
    // The virtual screen spans all monitors; its left and top are negative when a monitor lies
    // left of or above the main one.
    if (fenster)
        GetWindowRect(fenster, &rahmen);
    else
        rahmen = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                  GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const int breite = rahmen.right - rahmen.left;
    const int hoehe = rahmen.bottom - rahmen.top;
    if (breite <= 0 || hoehe <= 0)
        return nullptr;
    const HDC quelle = fenster ? GetWindowDC(fenster) : GetDC(nullptr);
    if (!quelle)
        return nullptr;
    const HDC speicher = CreateCompatibleDC(quelle);
    HBITMAP bild = CreateCompatibleBitmap(quelle, breite, hoehe);
    const HGDIOBJ vorher = SelectObject(speicher, bild);
    // A window's device context begins at its own frame corner, the screen's counts in desktop
    // coordinates, so the desktop copy must start at the virtual screen's corner.
    const int x = fenster ? 0 : rahmen.left;
    const int y = fenster ? 0 : rahmen.top;
    const bool kopiert = BitBlt(speicher, 0, 0, breite, hoehe, quelle, x, y, SRCCOPY);
    // The bitmap has to leave the device context before that is deleted; GetDIBits also needs it
    // unselected later.
    SelectObject(speicher, vorher);
    DeleteDC(speicher);
    ReleaseDC(fenster, quelle);
    if (!kopiert) {
        DeleteObject(bild);
        return nullptr;
    }
    return bild;
}

void BildschirmfotoSpeichern(bool nurFenster, std::wstring& pfad)
{
    qx::Sanduhr sanduhr;
    if (pfad == L"infile")
        pfad = ProgrammTempOrdner(Programm().Produktname) + TempDateiname() + L".bmp";
    const HBITMAP bild = FensterFoto(nurFenster ? GetForegroundWindow() : nullptr);
    if (!bild)
        return;
    // The clipboard receives a copy of the pixels, so the bitmap remains this function's to
    // delete.
    qx::BildInZwischenablage(bild);
    // A file that exists already makes the write fail, so it is neither replaced nor opened.
    if (!pfad.empty() && qx::BitmapSpeichern(bild, pfad))
        ProgrammStarten(L"", pfad);
    DeleteObject(bild);
}

namespace qx {

namespace {

// The bitmap's pixels as a 24-bit bottom-up device-independent bitmap: header and bits.
std::vector<char> Dib(HBITMAP bild)
{
    BITMAP daten{};
    if (!bild || !GetObjectW(bild, sizeof daten, &daten))
        return {};
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof kopf;
    kopf.biWidth = daten.bmWidth;
    kopf.biHeight = daten.bmHeight;
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biCompression = BI_RGB;
    // Rows are padded to 4 bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 = 16.
    const DWORD zeile = ((static_cast<DWORD>(daten.bmWidth) * 3 + 3) / 4) * 4;
    kopf.biSizeImage = zeile * static_cast<DWORD>(daten.bmHeight);
    std::vector<char> dib(sizeof kopf + kopf.biSizeImage);
    std::memcpy(dib.data(), &kopf, sizeof kopf);
    const HDC dc = GetDC(nullptr);
    // The header at the front tells GetDIBits the wanted format, and the bits land right behind
    // it; 24-bit pixels need no colour table between them.
    const int zeilen = GetDIBits(dc, bild, 0, static_cast<UINT>(daten.bmHeight), dib.data() + sizeof kopf,
                                 reinterpret_cast<BITMAPINFO*>(dib.data()), DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (zeilen != daten.bmHeight)
        return {};
    return dib;
}

}  // namespace

bool BitmapSpeichern(HBITMAP bild, const std::wstring& pfad)
{
    const std::vector<char> dib = Dib(bild);
    if (dib.empty())
        return false;
    BITMAPFILEHEADER kopf{};
    kopf.bfType = 0x4D42;
    kopf.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    kopf.bfSize = static_cast<DWORD>(sizeof kopf + dib.size());
    std::string bytes(reinterpret_cast<const char*>(&kopf), sizeof kopf);
    bytes.append(dib.data(), dib.size());
    return DateiSchreiben(pfad, bytes, Schreibart::NurNeu) == Schreibergebnis::Geschrieben;
}

namespace {

// Takes charge of speicher whatever the outcome: after success it belongs to the system and must
// not be freed, on failure it is freed here.
bool Ablegen(UINT format, HGLOBAL speicher)
{
    if (!speicher)
        return false;
    if (!OpenClipboard(nullptr)) {
        GlobalFree(speicher);
        return false;
    }
    EmptyClipboard();
    const bool abgelegt = SetClipboardData(format, speicher) != nullptr;
    CloseClipboard();
    if (!abgelegt)
        GlobalFree(speicher);
    return abgelegt;
}

// The clipboard requires movable global memory, which has an address to copy to only while locked.
// Ablegen accepts the null of a failed allocation.
HGLOBAL Kopie(const void* daten, std::size_t laenge)
{
    const HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, laenge);
    if (!speicher)
        return nullptr;
    std::memcpy(GlobalLock(speicher), daten, laenge);
    GlobalUnlock(speicher);
    return speicher;
}

}  // namespace

bool BildInZwischenablage(HBITMAP bild)
{
    const std::vector<char> dib = Dib(bild);
    return !dib.empty() && Ablegen(CF_DIB, Kopie(dib.data(), dib.size()));
}

bool TextInZwischenablage(const std::wstring& text)
{
    // The + 1 takes along the closing zero that this format requires: "abc" makes 8 bytes.
    return Ablegen(CF_UNICODETEXT, Kopie(text.c_str(), (text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace qx
