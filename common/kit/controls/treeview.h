#pragma once

#include "common/kit/control.h"
#include "common/kit/controls/modellanschluss.h"
#include "common/kit/controls/baummodell.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/klickfolge.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace kit {

enum : int { tvwTreeLines = 0, tvwRootLines = 1 };
enum : int {
    tvwTextOnly = 0,
    tvwPictureText = 1,
    tvwPlusMinusText = 2,
    tvwPlusPictureText = 3,
    tvwTreelinesText = 4,
    tvwTreelinesPictureText = 5,
    tvwTreelinesPlusMinusText = 6,
    tvwTreelinesPlusMinusPictureText = 7
};
enum : int { tvwAutomatic = 0, tvwManual = 1 };

class TreeView;

// A node of a tree view as VB names it; empty ("Nothing") when there is none.
class Node {
public:
    Node() = default;
    Node(TreeView* view, int id) : view_(view), id_(id) {}

    explicit operator bool() const;
    bool operator==(const Node& anderer) const { return id_ == anderer.id_; }
    int Id() const { return id_; }

    const std::wstring& Key() const;
    const std::wstring& Text() const;
    void Text(const std::wstring& text);
    const std::wstring& Tag() const;
    void Tag(const std::wstring& text);
    const std::wstring& Image() const;
    void Image(const std::wstring& key);
    const std::wstring& SelectedImage() const;
    void SelectedImage(const std::wstring& key);
    COLORREF ForeColor() const;
    void ForeColor(COLORREF farbe);
    bool Bold() const;
    void Bold(bool fett);
    bool Checked() const;
    void Checked(bool haken);
    bool Expanded() const;
    void Expanded(bool auf);
    bool Selected() const;
    void Selected(bool gewaehlt);
    // Children kept sorted by text.
    bool Sorted() const;
    void Sorted(bool an);

    int Children() const;
    Node Child() const;
    Node Next() const;
    Node Previous() const;
    Node Parent() const;
    Node Root() const;
    Node FirstSibling() const;
    Node LastSibling() const;
    // Texts from the top down to the node, joined by the tree's PathSeparator.
    std::wstring FullPath() const;
    void EnsureVisible() const;

private:
    BaumModell& Modell() const;
    const Knoten& Daten() const;
    Node Bei(int id) const { return id == kKeinKnoten ? Node() : Node(view_, id); }
    template <class F>
    void Aendern(F&& aenderung) const;

    TreeView* view_ = nullptr;
    int id_ = kKeinKnoten;
};

// A tree view showing a BaumModell: keyed nodes, pictures by key, bold and coloured
// nodes, and VB's events.
class TreeView : public Control, private BaumBeobachter {
public:
    TreeView();

    // The nodes shown; until one is given (or after nullptr) the view keeps its own.
    void Modell(BaumModell* modell);
    BaumModell& Modell() const { return *modell_; }

    class Knotenliste {
    public:
        explicit Knotenliste(TreeView& view) : view_(view) {}
        // Adds a node beside or under the relative (by key; empty: at the top level).
        // Empty when the key is taken or the relative does not exist.
        Node Add(const std::wstring& relative = L"", int relationship = tvwNext, const std::wstring& key = L"",
                 const std::wstring& text = L"", const std::wstring& image = L"",
                 const std::wstring& selectedImage = L"");
        Node Add(const Node& relative, int relationship, const std::wstring& key, const std::wstring& text,
                 const std::wstring& image = L"", const std::wstring& selectedImage = L"");
        int Count() const;
        void Clear();
        void Remove(const std::wstring& key);
        void Remove(const Node& node);
        bool Exists(const std::wstring& key) const;
        Node operator()(const std::wstring& key) const;

    private:
        Node Hinzufuegen(int relativ, int relationship, const std::wstring& key, const std::wstring& text,
                         const std::wstring& image, const std::wstring& selectedImage);
        TreeView& view_;
    } Nodes;

    kit::ImageList* ImageList() const { return bilder_; }
    void ImageList(kit::ImageList* liste);

    int Style() const { return style_; }
    void Style(int stil);
    int LineStyle() const { return lineStyle_; }
    void LineStyle(int stil);
    // Indent per level in twips (0: the control's own).
    int Indentation() const { return indentation_; }
    void Indentation(int twips);
    bool HideSelection() const { return hideSelection_; }
    void HideSelection(bool an);
    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool an);
    int LabelEdit() const { return labelEdit_; }
    void LabelEdit(int art);
    // The top level kept sorted by text.
    bool Sorted() const { return modell_->Sortiert(kKeinKnoten); }
    void Sorted(bool an) { modell_->Sortieren(kKeinKnoten, an); }
    std::wstring PathSeparator = L"\\";

    Node SelectedItem() const;
    void SelectedItem(const Node& node);

    std::function<void(Node node)> NodeClick;
    std::function<void(Node node)> Expand;
    std::function<void(Node node)> Collapse;
    std::function<void(int& cancel)> BeforeLabelEdit;
    std::function<void(int& cancel, std::wstring& newString)> AfterLabelEdit;

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    LRESULT Nachricht(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis) override;
    void DarstellungGeaendert() override;

private:
    void KnotenEingefuegt(int id) override;
    void KnotenEntfernen(int id) override;
    void BaumLeeren() override;
    void KnotenGeaendert(int id) override;
    void KnotenAufgeklappt(int id) override;
    void KnotenAusgewaehlt(int id) override;
    void KinderUmgeordnet(int eltern) override;
    void KnotenZeigen(int id) override;
    void ModellEntfernt() override;

    HTREEITEM Griff(int id) const;
    void Einfuegen(int id);
    void ZustandSetzen(int id);
    void Vergessen(int id);
    void HakenAbgleichen(POINT punkt);
    void HakenAbgleichen(int id);
    void StilSetzen(DWORD bits, bool an);
    DWORD StilBits() const;
    void BilderAnwenden();
    int BildIndex(const std::wstring& key) const;
    LRESULT Benutzerzeichnen(NMTVCUSTOMDRAW& zeichnung);

    ModellAnschluss<BaumModell, BaumBeobachter> modell_{*this};
    std::unordered_map<int, HTREEITEM> griffe_;
    kit::ImageList* bilder_ = nullptr;
    HIMAGELIST angewandt_ = nullptr;
    int style_ = tvwTreelinesPlusMinusPictureText;
    int lineStyle_ = tvwTreeLines;
    int indentation_ = 0;
    bool hideSelection_ = true;
    bool checkboxes_ = false;
    int labelEdit_ = tvwAutomatic;
    int eigene_ = 0;  // inside our own changes of the control: no events
    Klickfolge klick_;
};

}  // namespace kit
