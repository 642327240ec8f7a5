#include "common/kit/controls/frame.h"

namespace kit {

void Frame::BorderStyle(int stil)
{
    borderStyle_ = stil;
    Neuzeichnen();
}

void Frame::Caption(const std::wstring& text)
{
    Control::Caption(text);
    Neuzeichnen();
}

void Frame::HintergrundMalen(HDC dc, const RECT& client)
{
    SetDCBrushColor(dc, FarbeAufgeloest(BackColor()));
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (borderStyle_ == 0)
        return;
    HGDIOBJ alt = SelectObject(dc, SchriftHandle(Font()));
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    RECT linie = client;
    linie.top += masse.tmHeight / 2;
    DrawEdge(dc, &linie, EDGE_ETCHED, BF_RECT);
    if (!caption_.empty()) {
        RECT text{0, 0, 0, 0};
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, DT_CALCRECT | DT_SINGLELINE);
        OffsetRect(&text, 8, 0);
        RECT flaeche{text.left - 2, text.top, text.right + 2, text.bottom};
        FillRect(dc, &flaeche, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, FarbeAufgeloest(Enabled() ? ForeColor() : vbGrayText));
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, DT_SINGLELINE);
    }
    SelectObject(dc, alt);
}

}  // namespace kit
