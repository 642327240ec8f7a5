#pragma once

#include "common/kit/controls/behaelter.h"

namespace kit {

// VB's Frame: a container with the etched group box line and its caption (BorderStyle 1)
// or without any line (0).
class Frame : public Behaelter {
public:
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int stil);
    void Caption(const std::wstring& text) override;
    using Control::Caption;

    void Uebernehmen(const Frame& vorlage) { borderStyle_ = vorlage.borderStyle_; }

protected:
    Fensterart Art() const override
    {
        return {Klasse(L"KitFrame", CS_DBLCLKS), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    }
    void HintergrundMalen(HDC dc, const RECT& client) override;

private:
    int borderStyle_ = 1;
};

}  // namespace kit
