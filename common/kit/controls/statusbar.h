#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/andocken.h"
#include "common/kit/controls/schluesselliste.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit {

enum : int { sbrNormal = 0, sbrSimple = 1 };
enum : int { sbrNoAutoSize = 0, sbrSpring = 1, sbrContents = 2 };
enum : int { sbrNoBevel = 0, sbrInset = 1, sbrRaised = 2 };
enum : int { sbrLeft = 0, sbrCenter = 1, sbrRight = 2 };

// What decides a panel's width, in pixels.
struct Panelmass {
    int width = 0;     // the panel's own width (sbrNoAutoSize)
    int minWidth = 0;  // never narrower
    int autoSize = sbrNoAutoSize;
    int inhalt = 0;    // width its text and picture need (sbrContents)
};

// Widths of the panels of a bar of the given width: sbrContents panels fit their
// contents, sbrSpring panels share what the others leave, each at least its MinWidth.
std::vector<int> Panelbreiten(int gesamt, const std::vector<Panelmass>& panels);

class StatusBar;

// One panel of a status bar; sizes in twips.
class Panel {
public:
    int Index() const;  // from 1
    const std::wstring& Key() const { return key_; }
    const std::wstring& Text() const { return text_; }
    void Text(const std::wstring& text);
    // The width the panel has now (after AutoSize); setting it sets the panel's own width.
    int Width() const;
    void Width(int twips);
    int MinWidth() const { return minWidth_; }
    void MinWidth(int twips);
    int Left() const;
    int AutoSize() const { return autoSize_; }
    void AutoSize(int art);
    int Bevel() const { return bevel_; }
    void Bevel(int art);
    int Alignment() const { return alignment_; }
    void Alignment(int art);
    // The picture in front of the text: an icon (not owned) or a bitmap (copied);
    // nullptr clears it.
    HICON Picture() const { return icon_; }
    void Picture(HICON icon);
    void Picture(HBITMAP bild);
    const std::wstring& ToolTipText() const { return tipp_; }
    void ToolTipText(const std::wstring& text);

    std::wstring Tag;

    Panel(StatusBar& leiste, std::wstring key, std::wstring text);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

private:
    friend class StatusBar;
    void BildLoeschen();

    StatusBar& leiste_;
    std::wstring key_;
    std::wstring text_;
    int width_ = 1440;
    int minWidth_ = 0;
    int autoSize_ = sbrNoAutoSize;
    int bevel_ = sbrInset;
    int alignment_ = sbrLeft;
    HICON icon_ = nullptr;
    HICON eigenesIcon_ = nullptr;  // made from a bitmap
    std::wstring tipp_;
    int pixelBreite_ = -1;  // after the last layout
};

// A status bar (STATUSCLASSNAME) with panels, aligned to the bottom of its container
// unless Align says otherwise. PanelClick gets the clicked panel.
class StatusBar : public Control {
public:
    class PanelListe {
    public:
        // Adds a panel before index (from 1; 0 appends).
        Panel& Add(int index = 0, const std::wstring& key = L"", const std::wstring& text = L"");
        // The panel at index (from 1) or with the key; std::out_of_range when there is none.
        Panel& operator()(int index);
        Panel& operator()(const std::wstring& key);
        int Count() const { return panels_.Count(); }
        void Remove(int index);
        void Clear();

    private:
        friend class StatusBar;
        friend class Panel;
        explicit PanelListe(StatusBar& leiste) : leiste_(leiste) {}
        StatusBar& leiste_;
        Schluesselliste<Panel> panels_{"status bar panel"};
    };
    PanelListe Panels{*this};

    int Style() const { return style_; }
    void Style(int art);
    const std::wstring& SimpleText() const { return simpleText_; }
    void SimpleText(const std::wstring& text);
    int Align() const { return andocken_.Align(); }
    void Align(int art) { andocken_.Align(art); }

    std::function<void(Panel&)> PanelClick;
    std::function<void(Panel&)> PanelDblClick;

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis) override;
    void DarstellungGeaendert() override;

private:
    friend class Panel;
    // Widths and texts of all panels into the window.
    void Aufteilen();
    void PanelAnwenden(const Panel& panel);
    int Inhaltsbreite(const Panel& panel) const;
    void TippAnwenden(int teil, const std::wstring& text);

    int style_ = sbrNormal;
    std::wstring simpleText_;
    Andocken andocken_{*this, vbAlignBottom};
    int tippTeile_ = 0;  // parts that may have a tool of the form's tip control
};

}  // namespace kit
