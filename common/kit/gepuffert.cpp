/*
 * Paints a window through an off-screen bitmap; BeginPaint and EndPaint enclose the work, so the
 * update region is validated even when an empty client area leaves the callback uncalled.
 */
#include "common/kit/gepuffert.h"

namespace kit {

void GepuffertMalen(HWND fenster, const std::function<void(HDC dc, const RECT& client, const RECT& bereich)>& malen)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(fenster, &ps);
    RECT client;
    GetClientRect(fenster, &client);
    if (client.right > 0 && client.bottom > 0) {
        HDC speicher = CreateCompatibleDC(dc);
        HBITMAP bild = CreateCompatibleBitmap(dc, client.right, client.bottom);
        HGDIOBJ alt = SelectObject(speicher, bild);
        malen(speicher, client, ps.rcPaint);
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, speicher, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        // DeleteObject fails for a bitmap still selected into a DC, so the original one goes back
        // in first.
        SelectObject(speicher, alt);
        DeleteObject(bild);
        DeleteDC(speicher);
    }
    EndPaint(fenster, &ps);
}

}  // namespace kit
