/*
 * Shows the tree held by a BaumModell in a Win32 tree-view window and brings the user's actions
 * back into that model. A Node is a view and an id; its getters and setters work on the model,
 * while methods such as KnotenEingefuegt and KnotenGeaendert carry a model change on into the
 * window. Window items hold the node id in lParam, and griffe_ leads from an id back to the item
 * handle. Texts and pictures stay in the model and are fetched through TVN_GETDISPINFOW.
 * Properties may be set before a window exists, since NachErstellen builds the items from the
 * model. While eigene_ is above zero, the view itself is changing the control, and selection or
 * expansion notifications update the model without raising events.
 */
#include "common/kit/controls/treeview.h"

#include "common/kit/twips.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

namespace kit {
namespace {

// Stands in for the data of a node that no longer exists, so the getters can return references
// without a special case of their own.
const Knoten& LeererKnoten()
{
    // Static, because callers get a reference that must outlive this call.
    static const Knoten leer;
    return leer;
}

// Sort callback for KinderUmgeordnet. a and b are the lParam values of two items, so node ids, and
// rang is the address of a map from id to place. Places 0 and 2 give -2, which puts a first. The
// map has to contain all children being sorted, as at() throws on a missing id.
int CALLBACK NachRang(LPARAM a, LPARAM b, LPARAM rang)
{
    const auto& r = *reinterpret_cast<const std::unordered_map<int, int>*>(rang);
    return r.at(static_cast<int>(a)) - r.at(static_cast<int>(b));
}

// Counts the view's own changes of the control, whose notifications raise no events.
class Eigene {
public:
    // A counter instead of a flag, so that scopes can nest: when an inner one ends, the count
    // drops from 2 to 1 and the outer change still counts as the view's own.
    explicit Eigene(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
    ~Eigene() { --zaehler_; }
    Eigene(const Eigene&) = delete;
    Eigene& operator=(const Eigene&) = delete;

private:
    int& zaehler_;
};

}  // namespace

// ---- Node ----------------------------------------------------------------------

BaumModell& Node::Modell() const { return view_->Modell(); }

// The view pointer is tested first because Modell() dereferences it; a default Node has no view
// and is simply false.
Node::operator bool() const { return view_ && Modell().Lebt(id_); }

template <class F>
void Node::Aendern(F&& aenderung) const
{
    // A write to a node that is gone is dropped silently. The field setters below pass their
    // change as a function, so the model carries out the write and nobody alters a Knoten behind
    // its back.
    if (*this)
        Modell().Aendern(id_, std::forward<F>(aenderung));
}

// For a node that is gone this yields the empty Knoten, so the getters below return that type's
// default values.
const Knoten& Node::Daten() const { return *this ? Modell()[id_] : LeererKnoten(); }
const std::wstring& Node::Key() const { return Daten().Key; }
const std::wstring& Node::Text() const { return Daten().Text; }
void Node::Text(const std::wstring& text) { Aendern([&](Knoten& k) { k.Text = text; }); }
const std::wstring& Node::Tag() const { return Daten().Tag; }
void Node::Tag(const std::wstring& text) { Aendern([&](Knoten& k) { k.Tag = text; }); }
const std::wstring& Node::Image() const { return Daten().Image; }
void Node::Image(const std::wstring& key) { Aendern([&](Knoten& k) { k.Image = key; }); }
const std::wstring& Node::SelectedImage() const { return Daten().SelectedImage; }
void Node::SelectedImage(const std::wstring& key) { Aendern([&](Knoten& k) { k.SelectedImage = key; }); }
COLORREF Node::ForeColor() const { return Daten().ForeColor; }
void Node::ForeColor(COLORREF farbe) { Aendern([&](Knoten& k) { k.ForeColor = farbe; }); }
bool Node::Bold() const { return Daten().Bold; }
void Node::Bold(bool fett) { Aendern([&](Knoten& k) { k.Bold = fett; }); }
bool Node::Checked() const { return Daten().Checked; }
void Node::Checked(bool haken) { Aendern([&](Knoten& k) { k.Checked = haken; }); }

bool Node::Expanded() const { return *this && Modell().Aufgeklappt(id_); }
void Node::Expanded(bool auf)
{
    if (*this)
        Modell().Aufklappen(id_, auf);
}
bool Node::Selected() const { return *this && Modell().Ausgewaehlt() == id_; }
void Node::Selected(bool gewaehlt)
{
    // Setting false clears the selection only if this node holds it: with node 7 selected,
    // Selected(false) on node 5 leaves 7 selected.
    if (*this && gewaehlt)
        Modell().Auswaehlen(id_);
    else if (*this && Selected())
        Modell().Auswaehlen(kKeinKnoten);
}
bool Node::Sorted() const { return *this && Modell().Sortiert(id_); }
void Node::Sorted(bool an)
{
    if (*this)
        Modell().Sortieren(id_, an);
}

int Node::Children() const { return *this ? Modell().AnzahlKinder(id_) : 0; }
Node Node::Child() const { return *this ? Bei(Modell().ErstesKind(id_)) : Node(); }
Node Node::Next() const { return *this ? Bei(Modell().Naechster(id_)) : Node(); }
Node Node::Previous() const { return *this ? Bei(Modell().Vorheriger(id_)) : Node(); }
Node Node::Parent() const { return *this ? Bei(Modell().Eltern(id_)) : Node(); }
Node Node::Root() const { return *this ? Bei(Modell().Wurzel(id_)) : Node(); }
// Goes up to the parent and takes its first child, which may be this node itself. A top-level node
// has kKeinKnoten as parent, and the model lists the top-level nodes as the children of that id.
Node Node::FirstSibling() const { return *this ? Bei(Modell().ErstesKind(Modell().Eltern(id_))) : Node(); }
Node Node::LastSibling() const { return *this ? Bei(Modell().LetztesKind(Modell().Eltern(id_))) : Node(); }
// The separator belongs to the view, so the same model can give different paths in two views.
std::wstring Node::FullPath() const { return *this ? Modell().VollerPfad(id_, view_->PathSeparator) : std::wstring(); }

void Node::EnsureVisible() const
{
    if (*this)
        Modell().Zeigen(id_);
}

// ---- Nodes ---------------------------------------------------------------------

Node TreeView::Knotenliste::Hinzufuegen(int relativ, int relationship, const std::wstring& key,
                                        const std::wstring& text, const std::wstring& image,
                                        const std::wstring& selectedImage)
{
    Knoten daten;
    daten.Key = key;
    daten.Text = text;
    daten.Image = image;
    daten.SelectedImage = selectedImage;
    // The node takes a copy of the view's colour at this moment. Benutzerzeichnen later compares
    // the two and overrides the text colour just where they differ.
    daten.ForeColor = view_.ForeColor();
    const int id = view_.modell_->Hinzufuegen(relativ, relationship, std::move(daten));
    // The model answers kKeinKnoten when it did not add the node; the caller then gets an empty
    // Node, which tests false.
    return id == kKeinKnoten ? Node() : Node(&view_, id);
}

Node TreeView::Knotenliste::Add(const std::wstring& relative, int relationship, const std::wstring& key,
                                const std::wstring& text, const std::wstring& image, const std::wstring& selectedImage)
{
    const int relativ = relative.empty() ? kKeinKnoten : view_.modell_->Suchen(relative);
    // An empty key means "no relative" and is allowed, but an unknown key adds nothing. Without
    // this test both would reach the model as kKeinKnoten, and a mistyped key would add the node
    // as if no relative had been named.
    if (!relative.empty() && relativ == kKeinKnoten)
        return {};
    return Hinzufuegen(relativ, relationship, key, text, image, selectedImage);
}

Node TreeView::Knotenliste::Add(const Node& relative, int relationship, const std::wstring& key,
                                const std::wstring& text, const std::wstring& image, const std::wstring& selectedImage)
{
    // Unlike the empty key in the overload above, an empty or dead Node is no request for a node
    // without a relative; nothing is added.
    return relative ? Hinzufuegen(relative.Id(), relationship, key, text, image, selectedImage) : Node();
}

int TreeView::Knotenliste::Count() const { return view_.modell_->Anzahl(); }
void TreeView::Knotenliste::Clear() { view_.modell_->Leeren(); }
void TreeView::Knotenliste::Remove(const std::wstring& key) { view_.modell_->Entfernen(view_.modell_->Suchen(key)); }
void TreeView::Knotenliste::Remove(const Node& node) { view_.modell_->Entfernen(node.Id()); }
bool TreeView::Knotenliste::Exists(const std::wstring& key) const
{
    return view_.modell_->Suchen(key) != kKeinKnoten;
}

Node TreeView::Knotenliste::operator()(const std::wstring& key) const
{
    const int id = view_.modell_->Suchen(key);
    return id == kKeinKnoten ? Node() : Node(&view_, id);
}

// ---- TreeView ------------------------------------------------------------------

TreeView::TreeView() : Nodes(*this)
{
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}

void TreeView::Modell(BaumModell* modell)
{
    if (!modell_.Wechseln(modell))
        return;
    // The old items carry ids of the previous model. They and their handles must go before
    // NachErstellen inserts the new nodes, or griffe_ would mix ids of two models.
    BaumLeeren();
    if (hWnd())
        NachErstellen();
}

// Translates the properties into window styles, both for creating the window and for Style on a
// live one. TVS_CHECKBOXES is left out on purpose, as it has to be set once the window exists;
// NachErstellen does that.
DWORD TreeView::StilBits() const
{
    DWORD stil = 0;
    // Relies on the order of the tvw constants: the styles with tree lines start at
    // tvwTreelinesText. The plus/minus styles are not contiguous and are therefore listed one by
    // one.
    if (style_ >= tvwTreelinesText)
        stil |= TVS_HASLINES;
    if (style_ == tvwPlusMinusText || style_ == tvwPlusPictureText || style_ == tvwTreelinesPlusMinusText ||
        style_ == tvwTreelinesPlusMinusPictureText)
        stil |= TVS_HASBUTTONS;
    if (lineStyle_ == tvwRootLines)
        stil |= TVS_LINESATROOT;
    if (!hideSelection_)
        stil |= TVS_SHOWSELALWAYS;
    if (labelEdit_ == tvwAutomatic)
        stil |= TVS_EDITLABELS;
    return stil;
}

Control::Fensterart TreeView::Art() const { return {WC_TREEVIEWW, WS_TABSTOP | StilBits(), WS_EX_CLIENTEDGE}; }

void TreeView::StilSetzen(DWORD bits, bool an)
{
    // Without a window nothing is lost: the setters store their field first, and Art or
    // NachErstellen applies it on creation.
    if (!hWnd())
        return;
    const LONG_PTR alt = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    SetWindowLongPtrW(hWnd(), GWL_STYLE, an ? (alt | bits) : (alt & ~static_cast<LONG_PTR>(bits)));
    Neuzeichnen();
}

void TreeView::Style(int stil)
{
    style_ = stil;
    // Both bits are cleared before the needed ones are set, since StilSetzen either adds or
    // removes. Going from lines with buttons to lines alone would otherwise keep TVS_HASBUTTONS.
    StilSetzen(TVS_HASLINES | TVS_HASBUTTONS, false);
    StilSetzen(StilBits() & (TVS_HASLINES | TVS_HASBUTTONS), true);
    BilderAnwenden();
}

void TreeView::LineStyle(int stil)
{
    lineStyle_ = stil;
    StilSetzen(TVS_LINESATROOT, stil == tvwRootLines);
}

void TreeView::HideSelection(bool an)
{
    hideSelection_ = an;
    StilSetzen(TVS_SHOWSELALWAYS, !an);
}

void TreeView::LabelEdit(int art)
{
    labelEdit_ = art;
    StilSetzen(TVS_EDITLABELS, art == tvwAutomatic);
}

void TreeView::Checkboxes(bool an)
{
    checkboxes_ = an;
    // The control makes its check pictures when the style is set on a live window.
    StilSetzen(TVS_CHECKBOXES, an);
    // Existing items have no check picture yet when the style is switched on, so each gets the one
    // matching the model. ZustandSetzen reads griffe_ without changing it, which keeps this loop
    // valid.
    if (hWnd())
        for (const auto& [id, griff] : griffe_)
            ZustandSetzen(id);
}

void TreeView::Indentation(int twips)
{
    // Negative values become 0, and 0 leaves the control's current indentation alone.
    indentation_ = std::max(0, twips);
    if (hWnd() && indentation_ > 0)
        TreeView_SetIndent(hWnd(), TwipsZuPixelX(indentation_));
}

void TreeView::ImageList(kit::ImageList* liste)
{
    bilder_ = liste;
    BilderAnwenden();
    Neuzeichnen();
}

void TreeView::BilderAnwenden()
{
    if (!hWnd())
        return;
    const bool mitBildern = style_ == tvwPictureText || style_ == tvwPlusPictureText ||
                            style_ == tvwTreelinesPictureText || style_ == tvwTreelinesPlusMinusPictureText;
    // A null list takes the pictures off the control, either because none is assigned or because
    // the style shows none.
    HIMAGELIST liste = bilder_ && mitBildern ? bilder_->hImageList() : nullptr;
    // angewandt_ holds the handle last given to the control. This method also runs at the start of
    // painting, so the comparison avoids a message each time and still notices when the image list
    // has a different handle.
    if (liste != angewandt_) {
        TreeView_SetImageList(hWnd(), liste, TVSIL_NORMAL);
        angewandt_ = liste;
    }
}

int TreeView::BildIndex(const std::wstring& key) const
{
    return bilder_ && !key.empty() ? bilder_->IndexVon(key) : -1;
}

void TreeView::DarstellungGeaendert()
{
    if (hWnd()) {
        TreeView_SetBkColor(hWnd(), FarbeAufgeloest(BackColor()));
        TreeView_SetTextColor(hWnd(), FarbeAufgeloest(ForeColor()));
    }
    Control::DarstellungGeaendert();
}

void TreeView::NachErstellen()
{
    // Must come before the items are inserted, because Einfuegen sets state pictures that the
    // control creates along with this style.
    if (checkboxes_)
        StilSetzen(TVS_CHECKBOXES, true);
    if (indentation_ > 0)
        TreeView_SetIndent(hWnd(), TwipsZuPixelX(indentation_));
    DarstellungGeaendert();
    // A new window has no image list. A handle remembered from an earlier window would make
    // BilderAnwenden believe the list was already set.
    angewandt_ = nullptr;
    BilderAnwenden();
    // The nodes in tree order, parents before children; then the open ones opened.
    std::vector<int> reihe;
    // A stack replaces recursion. Siblings are pushed last to first so that the first is popped
    // first: with top-level nodes A and B and C under A, it holds B, A, then B, C, and reihe
    // becomes A, C, B. Parents and earlier siblings thus come first, as Einfuegen requires.
    std::vector<int> stapel;
    for (int k = modell_->LetztesKind(kKeinKnoten); k != kKeinKnoten; k = modell_->Vorheriger(k))
        stapel.push_back(k);
    while (!stapel.empty()) {
        const int id = stapel.back();
        stapel.pop_back();
        reihe.push_back(id);
        for (int k = modell_->LetztesKind(id); k != kKeinKnoten; k = modell_->Vorheriger(k))
            stapel.push_back(k);
    }
    // Inserting, opening and selecting below can all send notifications, which must not reach the
    // program as user actions.
    Eigene eigene(eigene_);
    for (int id : reihe)
        Einfuegen(id);
    // Opened in a second pass because the control cannot expand an item that has no children yet.
    for (int id : reihe)
        if (modell_->Aufgeklappt(id))
            TreeView_Expand(hWnd(), Griff(id), TVE_EXPAND);
    if (modell_->Ausgewaehlt() != kKeinKnoten)
        TreeView_SelectItem(hWnd(), Griff(modell_->Ausgewaehlt()));
}

HTREEITEM TreeView::Griff(int id) const
{
    // The null result for an unknown id is relied on: ZustandSetzen, KnotenEntfernen and others
    // take it as "nothing to do in the window".
    const auto it = griffe_.find(id);
    return it == griffe_.end() ? nullptr : it->second;
}

// Inserts one node. Its parent and its previous sibling must already be in the window, as their
// handles fix its place.
void TreeView::Einfuegen(int id)
{
    const Knoten& k = (*modell_)[id];
    const int eltern = modell_->Eltern(id);
    const int vorher = modell_->Vorheriger(id);
    TVINSERTSTRUCTW einfuegen{};
    einfuegen.hParent = eltern == kKeinKnoten ? TVI_ROOT : Griff(eltern);
    einfuegen.hInsertAfter = vorher == kKeinKnoten ? TVI_FIRST : Griff(vorher);
    einfuegen.itemex.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    // The item stores no text or picture of its own. The control asks for them in
    // TVN_GETDISPINFOW, so it shows what the model holds at that time.
    einfuegen.itemex.pszText = LPSTR_TEXTCALLBACKW;
    einfuegen.itemex.iImage = I_IMAGECALLBACK;
    einfuegen.itemex.iSelectedImage = I_IMAGECALLBACK;
    einfuegen.itemex.lParam = id;
    einfuegen.itemex.stateMask = TVIS_BOLD | (checkboxes_ ? TVIS_STATEIMAGEMASK : 0);
    // State pictures count from 1, with 0 meaning none: 1 is the empty box and 2 the checked one.
    // HakenAbgleichen reads them back with the same numbers.
    einfuegen.itemex.state = (k.Bold ? TVIS_BOLD : 0) | (checkboxes_ ? INDEXTOSTATEIMAGEMASK(k.Checked ? 2 : 1) : 0);
    // If the insertion fails, no handle is kept and later updates of this node are skipped.
    if (HTREEITEM griff = TreeView_InsertItem(hWnd(), &einfuegen))
        griffe_[id] = griff;
}

void TreeView::ZustandSetzen(int id)
{
    HTREEITEM griff = Griff(id);
    if (!griff)
        return;
    const Knoten& k = (*modell_)[id];
    TVITEMW item{};
    // Setting the text callback again makes the control fetch the text anew, so a changed Text
    // appears along with bold and check mark.
    item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_STATE;
    item.hItem = griff;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.stateMask = TVIS_BOLD | (checkboxes_ ? TVIS_STATEIMAGEMASK : 0);
    item.state = (k.Bold ? TVIS_BOLD : 0) | (checkboxes_ ? INDEXTOSTATEIMAGEMASK(k.Checked ? 2 : 1) : 0);
    TreeView_SetItem(hWnd(), &item);
}

// Drops the handles of a node and its descendants, which became invalid when the control deleted
// the branch. The descendants are found through the model, so the node must still be in it.
void TreeView::Vergessen(int id)
{
    griffe_.erase(id);
    for (int k = modell_->ErstesKind(id); k != kKeinKnoten; k = modell_->Naechster(k))
        Vergessen(k);
}

void TreeView::KnotenEingefuegt(int id)
{
    if (!hWnd())
        return;
    Eigene eigene(eigene_);
    Einfuegen(id);
    const int eltern = modell_->Eltern(id);
    // The control cannot keep a childless parent open, although the model may already have it
    // marked as such. When its first child arrives, the window catches up here.
    if (eltern != kKeinKnoten && modell_->Aufgeklappt(eltern) &&
        !(TreeView_GetItemState(hWnd(), Griff(eltern), TVIS_EXPANDED) & TVIS_EXPANDED))
        TreeView_Expand(hWnd(), Griff(eltern), TVE_EXPAND);
}

// Must run while the model still contains the node, because Vergessen walks its children there.
void TreeView::KnotenEntfernen(int id)
{
    HTREEITEM griff = Griff(id);
    if (!griff)
        return;
    {
        // The deletion takes the whole branch out of the window and may move the selection, so the
        // resulting notifications are marked as the view's own.
        Eigene eigene(eigene_);
        TreeView_DeleteItem(hWnd(), griff);
    }
    Vergessen(id);
    // The control may have moved the selection off the removed nodes.
    HTREEITEM auswahl = TreeView_GetSelection(hWnd());
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = auswahl;
    // With no selection left, the first operand is null, TreeView_GetItem is not called and the
    // model records kKeinKnoten.
    modell_->AuswahlVermerken(auswahl && TreeView_GetItem(hWnd(), &item) ? static_cast<int>(item.lParam)
                                                                           : kKeinKnoten);
}

void TreeView::BaumLeeren()
{
    if (hWnd()) {
        Eigene eigene(eigene_);
        TreeView_DeleteAllItems(hWnd());
    }
    // Cleared even without a window, so no handle from before survives.
    griffe_.clear();
}

void TreeView::KnotenGeaendert(int id) { ZustandSetzen(id); }

void TreeView::KnotenAufgeklappt(int id)
{
    if (HTREEITEM griff = Griff(id)) {
        Eigene eigene(eigene_);
        TreeView_Expand(hWnd(), griff, modell_->Aufgeklappt(id) ? TVE_EXPAND : TVE_COLLAPSE);
    }
}

void TreeView::KnotenAusgewaehlt(int id)
{
    if (!hWnd())
        return;
    Eigene eigene(eigene_);
    // For kKeinKnoten, Griff returns null, and selecting a null item removes the selection.
    TreeView_SelectItem(hWnd(), Griff(id));
}

void TreeView::KinderUmgeordnet(int eltern)
{
    if (!hWnd())
        return;
    // Gives the children their places in the model's order, for example first 0, second 1. The map
    // may be local because the sort finishes before the call returns. Items are moved, not
    // recreated, so the handles in griffe_ stay valid.
    std::unordered_map<int, int> rang;
    int i = 0;
    for (int k = modell_->ErstesKind(eltern); k != kKeinKnoten; k = modell_->Naechster(k))
        rang[k] = i++;
    TVSORTCB sortierung{};
    sortierung.hParent = eltern == kKeinKnoten ? TVI_ROOT : Griff(eltern);
    sortierung.lpfnCompare = NachRang;
    sortierung.lParam = reinterpret_cast<LPARAM>(&rang);
    TreeView_SortChildrenCB(hWnd(), &sortierung, FALSE);
}

void TreeView::KnotenZeigen(int id)
{
    if (HTREEITEM griff = Griff(id)) {
        // Bringing an item into view can open its parents. The model learns of that through
        // TVN_ITEMEXPANDEDW, but Expand is not raised.
        Eigene eigene(eigene_);
        TreeView_EnsureVisible(hWnd(), griff);
    }
}

void TreeView::ModellEntfernt()
{
    // The items go first, then the model is let go, and a live window is filled again from
    // whatever modell_ now refers to.
    BaumLeeren();
    modell_.Vergessen();
    if (hWnd())
        NachErstellen();
}

Node TreeView::SelectedItem() const
{
    const int id = modell_->Ausgewaehlt();
    // A Node needs a changeable view for its setters, hence the const_cast in this const getter.
    return id == kKeinKnoten ? Node() : Node(const_cast<TreeView*>(this), id);
}

// An empty or dead Node clears the selection.
void TreeView::SelectedItem(const Node& node) { modell_->Auswaehlen(node ? node.Id() : kKeinKnoten); }

LRESULT TreeView::Benutzerzeichnen(NMTVCUSTOMDRAW& zeichnung)
{
    switch (zeichnung.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        BilderAnwenden();
        // Asks for the per-item stage; without this answer the control would not send
        // CDDS_ITEMPREPAINT and the node colours would have no effect.
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
        const int id = static_cast<int>(zeichnung.nmcd.lItemlParam);
        // Selected items keep the control's highlight colours, and nodes in the view's own colour
        // need no override. An item whose node is gone is drawn in the default way.
        if (!modell_->Lebt(id) || (*modell_)[id].ForeColor == ForeColor() || (zeichnung.nmcd.uItemState & CDIS_SELECTED))
            return CDRF_DODEFAULT;
        zeichnung.clrText = FarbeAufgeloest((*modell_)[id].ForeColor);
        return CDRF_NEWFONT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

// Returning true means the notification is dealt with and ergebnis is the answer to the control;
// false leaves it to others.
bool TreeView::Benachrichtigung(NMHDR& kopf, LRESULT& ergebnis)
{
    switch (kopf.code) {
    case TVN_GETDISPINFOW: {
        TVITEMW& item = reinterpret_cast<NMTVDISPINFOW&>(kopf).item;
        const int id = static_cast<int>(item.lParam);
        if (!modell_->Lebt(id))
            return true;
        const Knoten& k = (*modell_)[id];
        if ((item.mask & TVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
            // The text is cut to the control's buffer with room for the final zero: 300 characters
            // in a buffer of 260 give 259 and the zero. The test for cchTextMax above 0 keeps the
            // subtraction from wrapping round.
            const size_t laenge = std::min(k.Text.size(), static_cast<size_t>(item.cchTextMax) - 1);
            std::wmemcpy(item.pszText, k.Text.data(), laenge);
            item.pszText[laenge] = L'\0';
        }
        if (item.mask & TVIF_IMAGE)
            item.iImage = BildIndex(k.Image);
        // A node without a selected picture keeps its normal one when selected.
        if (item.mask & TVIF_SELECTEDIMAGE)
            item.iSelectedImage = BildIndex(k.SelectedImage.empty() ? k.Image : k.SelectedImage);
        return true;
    }
    case TVN_SELCHANGEDW: {
        const auto& nachricht = reinterpret_cast<NMTREEVIEWW&>(kopf);
        const int id = nachricht.itemNew.hItem ? static_cast<int>(nachricht.itemNew.lParam) : kKeinKnoten;
        // Recorded in the model even for the view's own changes; just the event depends on
        // eigene_. NodeClick is raised here for the keyboard alone, because mouse clicks raise it
        // under NM_CLICK and would otherwise count twice.
        modell_->AuswahlVermerken(id);
        if (!eigene_ && nachricht.action == TVC_BYKEYBOARD && NodeClick && modell_->Lebt(id))
            NodeClick(Node(this, id));
        return true;
    }
    case TVN_ITEMEXPANDEDW: {
        const auto& nachricht = reinterpret_cast<NMTREEVIEWW&>(kopf);
        const int id = static_cast<int>(nachricht.itemNew.lParam);
        const bool auf = (nachricht.action & TVE_EXPAND) != 0;
        // The model is updated before the event, so a handler that reads Expanded sees the new
        // state.
        modell_->AufgeklapptVermerken(id, auf);
        if (!eigene_ && modell_->Lebt(id)) {
            if (auto& ereignis = auf ? Expand : Collapse)
                ereignis(Node(this, id));
        }
        return true;
    }
    case NM_CLICK: {
        klick_.Geklickt();
        TVHITTESTINFO treffer{};
        treffer.pt = klick_.Punkt();
        HTREEITEM griff = TreeView_HitTest(hWnd(), &treffer);
        TVITEMW item{};
        item.mask = TVIF_HANDLE | TVIF_PARAM;
        item.hItem = griff;
        // Only the picture and the label count as the node. A click on the plus/minus button, the
        // check box or empty space raises Click without NodeClick.
        if (griff && (treffer.flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) && TreeView_GetItem(hWnd(), &item)) {
            const int id = static_cast<int>(item.lParam);
            // The control selects the node only after this notification.
            modell_->Auswaehlen(id);
            if (NodeClick && modell_->Lebt(id))
                NodeClick(Node(this, id));
        }
        if (Click)
            Click();
        return true;
    }
    case NM_RCLICK:
        klick_.Geklickt();
        return true;
    case NM_DBLCLK:
        if (DblClick)
            DblClick();
        return true;
    case NM_CUSTOMDRAW:
        ergebnis = Benutzerzeichnen(reinterpret_cast<NMTVCUSTOMDRAW&>(kopf));
        return true;
    case TVN_BEGINLABELEDITW: {
        int cancel = 0;
        if (BeforeLabelEdit)
            BeforeLabelEdit(cancel);
        // A nonzero answer stops the control from opening its edit field.
        ergebnis = cancel != 0;
        return true;
    }
    case TVN_ENDLABELEDITW: {
        const TVITEMW& item = reinterpret_cast<NMTVDISPINFOW&>(kopf).item;
        ergebnis = FALSE;  // the text lives in the model
        // A null text means the user gave up the edit, so there is nothing to ask or store.
        if (!item.pszText)
            return true;
        int cancel = 0;
        std::wstring neu = item.pszText;
        if (AfterLabelEdit)
            AfterLabelEdit(cancel, neu);
        // The new text goes into the model, and the item shows it through its text callback. On
        // cancel the model keeps the old text, which the control goes on showing.
        if (!cancel)
            modell_->Aendern(static_cast<int>(item.lParam), [&](Knoten& k) { k.Text = neu; });
        return true;
    }
    default:
        return false;
    }
}

LRESULT TreeView::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: {
        klick_.Gedrueckt(msg, lParam);
        // While handling a button press the control can wait for the release in a loop of its own
        // and consume it. klick_ therefore follows the click, and a release it reports afterwards
        // is raised as a mouse event here.
        const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
        if (const UINT los = klick_.Beendet())
            MausEreignis(los, 0, klick_.Punkt());
        // The comparison has to follow the control's own handling, as the check picture changes
        // during it.
        HakenAbgleichen(klick_.Punkt());
        return ergebnis;
    }
    case WM_LBUTTONUP: case WM_KEYDOWN: case WM_CHAR: {
        // Keys are compared afterwards as well: the space bar toggles the selected node's box. The
        // window is tested again because handlers run during the call may have destroyed it.
        const LRESULT ergebnis = Control::Nachricht(msg, wParam, lParam);
        if (msg == WM_LBUTTONUP)
            HakenAbgleichen(klick_.Punkt());
        else if (hWnd() && modell_->Ausgewaehlt() != kKeinKnoten)
            HakenAbgleichen(modell_->Ausgewaehlt());
        return ergebnis;
    }
    default:
        return Control::Nachricht(msg, wParam, lParam);
    }
}

void TreeView::HakenAbgleichen(POINT punkt)
{
    if (!checkboxes_ || !hWnd())
        return;
    TVHITTESTINFO treffer{};
    treffer.pt = punkt;
    HTREEITEM griff = TreeView_HitTest(hWnd(), &treffer);
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = griff;
    // Only a hit on the check box leads to a comparison; null griff also covers a click beside the
    // items.
    if (griff && (treffer.flags & TVHT_ONITEMSTATEICON) && TreeView_GetItem(hWnd(), &item))
        HakenAbgleichen(static_cast<int>(item.lParam));
}

// The user toggles check marks in the control; the model takes them over.
void TreeView::HakenAbgleichen(int id)
{
    HTREEITEM griff = Griff(id);
    if (!checkboxes_ || !griff || !modell_->Lebt(id))
        return;
    const bool haken = (TreeView_GetItemState(hWnd(), griff, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) ==
                       INDEXTOSTATEIMAGEMASK(2);
    // Written only on a difference, so a click that toggled nothing causes no change in the model.
    if (haken != (*modell_)[id].Checked)
        modell_->Aendern(id, [haken](Knoten& k) { k.Checked = haken; });
}

}  // namespace kit
