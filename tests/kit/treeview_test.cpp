/*
 * Checks that a tree of nodes and the native tree view showing it stay the same in order,
 * selection, open state and look. Nodes are added or changed through the kit and then read twice:
 * from the nodes themselves, and from the control by the free functions, which walk its items with
 * the TreeView_ macros. User actions go the other way, as key and mouse messages whose effect is
 * read from the nodes and from the event log of Baumform. Some tests work without a window or
 * create it only after the nodes, so that what was set beforehand has to be carried over.
 */
#include "common/kit/controls/treeview.h"
#include "common/kit/form.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Copies the label into a local buffer that takes 259 characters and the closing zero. If the item
// cannot be read, the buffer stays as initialised and the result is empty.
std::wstring Beschriftung(HWND baum, HTREEITEM k)
{
    wchar_t puffer[260] = {};
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_TEXT;
    item.hItem = k;
    item.pszText = puffer;
    item.cchTextMax = 260;
    TreeView_GetItem(baum, &item);
    return puffer;
}

// Texts of the children of an item as the control shows them (nullptr: top level).
std::vector<std::wstring> Gezeigt(HWND baum, HTREEITEM eltern)
{
    std::vector<std::wstring> texte;
    HTREEITEM k = eltern ? TreeView_GetChild(baum, eltern) : TreeView_GetRoot(baum);
    for (; k; k = TreeView_GetNextSibling(baum, k))
        texte.push_back(Beschriftung(baum, k));
    return texte;
}

// The item with that text, searched depth first.
HTREEITEM Griff(HWND baum, const std::wstring& text, HTREEITEM unter = nullptr)
{
    HTREEITEM k = unter ? TreeView_GetChild(baum, unter) : TreeView_GetRoot(baum);
    for (; k; k = TreeView_GetNextSibling(baum, k)) {
        // An item is tested before its children, and its whole subtree before its next sibling.
        // The first match wins, so a test needs distinct texts for the items it looks up.
        if (Beschriftung(baum, k) == text)
            return k;
        if (HTREEITEM tiefer = Griff(baum, text, k))
            return tiefer;
    }
    return nullptr;
}

class Baumform : public kit::Form {
public:
    // Declared before the tree view, which is given its address, and so destroyed after it.
    kit::BaumModell knoten;
    kit::TreeView TreeView1;
    std::vector<std::wstring> ereignisse;

    void Form_Load() override
    {
        Move(0, 0, 6000, 6000);
        TreeView1.Modell(&knoten);
        TreeView1.LineStyle(kit::tvwRootLines);
        TreeView1.Erstellen(*this, 0, 0, 5000, 5000);
        TreeView1.NodeClick = [this](kit::Node n) { ereignisse.push_back(L"NodeClick " + n.Key()); };
        TreeView1.Expand = [this](kit::Node n) { ereignisse.push_back(L"Expand " + n.Key()); };
        TreeView1.Collapse = [this](kit::Node n) { ereignisse.push_back(L"Collapse " + n.Key()); };
        TreeView1.MouseUp = [this](int taste, int, int, int) { ereignisse.push_back(L"MouseUp " + std::to_wstring(taste)); };
    }

    // The :: is needed: inside the class the plain name finds this member and hides the free
    // function.
    std::vector<std::wstring> Gezeigt(HTREEITEM eltern) const { return ::Gezeigt(TreeView1.hWnd(), eltern); }
    HTREEITEM Griff(const std::wstring& text) const { return ::Griff(TreeView1.hWnd(), text); }

    // Reads the order from the nodes, following Child and then Next until an empty node ends the
    // loop. Compared with Gezeigt, which reads the same order from the control.
    std::vector<std::wstring> Kinder(const kit::Node& eltern) const
    {
        std::vector<std::wstring> texte;
        for (kit::Node k = eltern.Child(); k; k = k.Next())
            texte.push_back(k.Text());
        return texte;
    }

};

TEST(TreeView, RelationshipsPlaceNodesAndTheControlFollows)
{
    struct Fall {
        const wchar_t* key;
        const wchar_t* relativ;
        int beziehung;
    };
    // Built one after the other under the root "r".
    const Fall faelle[] = {
        {L"a", L"r", kit::tvwChild},   {L"b", L"r", kit::tvwChild},    {L"c", L"b", kit::tvwFirst},
        {L"d", L"b", kit::tvwPrevious}, {L"e", L"a", kit::tvwNext},     {L"f", L"a", kit::tvwLast},
        {L"a1", L"a", kit::tvwChild},  {L"s", L"", kit::tvwLast},      {L"t", L"", kit::tvwFirst},
    };
    Baumform form;
    form.Show();
    // An empty relative puts the node at the top level.
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"r", L"r");
    for (const Fall& fall : faelle)
        EXPECT_TRUE(form.TreeView1.Nodes.Add(fall.relativ, fall.beziehung, fall.key, fall.key)) << fall.key;

    const kit::Node r = form.TreeView1.Nodes(L"r");
    // Order under r step by step: a; a b; c a b (first); c a d b (before b); c a e d b (after a);
    // c a e d b f (last). Except for tvwChild, the relation places the new node among the siblings
    // of its relative, so f becomes a child of r and not of a.
    const std::vector<std::wstring> erwartet = {L"c", L"a", L"e", L"d", L"b", L"f"};
    EXPECT_EQ(form.Kinder(r), erwartet);
    EXPECT_EQ(form.Gezeigt(form.Griff(L"r")), erwartet);
    // s went behind r and t in front of it, both without a relative.
    EXPECT_EQ(form.Gezeigt(nullptr), (std::vector<std::wstring>{L"t", L"r", L"s"}));
    EXPECT_EQ(form.TreeView1.Nodes(L"f").Parent().Key(), L"r");
    EXPECT_EQ(form.TreeView1.Nodes(L"a1").Parent().Key(), L"a");
    EXPECT_EQ(form.TreeView1.Nodes(L"a1").Root().Key(), L"r");
    // The root's parent is an empty node, which converts to false.
    EXPECT_FALSE(form.TreeView1.Nodes(L"r").Parent());
    EXPECT_EQ(r.Children(), 6);
    EXPECT_EQ(form.TreeView1.Nodes(L"e").Previous().Key(), L"a");
    EXPECT_EQ(form.TreeView1.Nodes(L"e").FirstSibling().Key(), L"c");
    EXPECT_EQ(form.TreeView1.Nodes(L"e").LastSibling().Key(), L"f");
    // The root and the nine rows of the table.
    EXPECT_EQ(form.TreeView1.Nodes.Count(), 10);
    EXPECT_EQ(static_cast<int>(TreeView_GetCount(form.TreeView1.hWnd())), 10);

    // A taken key or a missing relative adds nothing.
    EXPECT_FALSE(form.TreeView1.Nodes.Add(L"r", kit::tvwChild, L"a", L"noch ein a"));
    EXPECT_FALSE(form.TreeView1.Nodes.Add(L"fehlt", kit::tvwChild, L"x", L"x"));
    EXPECT_EQ(form.TreeView1.Nodes.Count(), 10);
    form.Unload();
}

TEST(TreeView, FullPathJoinsTheTextsWithThePathSeparator)
{
    Baumform form;
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"c:\\", L"(C:)  [System]");
    form.TreeView1.Nodes.Add(L"c:\\", kit::tvwChild, L"c:\\daten\\", L"Daten");
    form.TreeView1.Nodes.Add(L"c:\\daten\\", kit::tvwChild, L"c:\\daten\\bilder\\", L"Bilder");
    // The path is made of the texts, not of the keys, which look like paths themselves here.
    EXPECT_EQ(form.TreeView1.Nodes(L"c:\\daten\\bilder\\").FullPath(), L"(C:)  [System]\\Daten\\Bilder");
    // Nodes that already exist follow the new separator, so the path is put together when asked
    // for.
    form.TreeView1.PathSeparator = L"/";
    EXPECT_EQ(form.TreeView1.Nodes(L"c:\\daten\\").FullPath(), L"(C:)  [System]/Daten");
    // A top-level node yields its text alone, with no separator.
    EXPECT_EQ(form.TreeView1.Nodes(L"c:\\").FullPath(), L"(C:)  [System]");
}

TEST(TreeView, RemovingANodeRemovesItsSubtreeAndKeys)
{
    Baumform form;
    form.Show();
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"r", L"r");
    form.TreeView1.Nodes.Add(L"r", kit::tvwChild, L"a", L"a");
    form.TreeView1.Nodes.Add(L"a", kit::tvwChild, L"a1", L"a1");
    form.TreeView1.Nodes.Add(L"a1", kit::tvwChild, L"a11", L"a11");
    form.TreeView1.Nodes.Add(L"r", kit::tvwChild, L"b", L"b");
    kit::Node a11 = form.TreeView1.Nodes(L"a11");
    // The selected node lies two levels below the one removed, so the removal must also cope with
    // a selection that vanishes with the subtree.
    a11.Selected(true);
    form.TreeView1.Nodes.Remove(L"a");
    for (const wchar_t* weg : {L"a", L"a1", L"a11"})
        EXPECT_FALSE(form.TreeView1.Nodes.Exists(weg)) << weg;
    EXPECT_FALSE(a11);  // a handle of a removed node is empty, never another node
    EXPECT_EQ(form.TreeView1.Nodes.Count(), 2);
    EXPECT_EQ(static_cast<int>(TreeView_GetCount(form.TreeView1.hWnd())), 2);
    EXPECT_EQ(form.Kinder(form.TreeView1.Nodes(L"r")), (std::vector<std::wstring>{L"b"}));
    // Where the selection goes is left open; it only must not name the removed node.
    EXPECT_NE(form.TreeView1.SelectedItem().Key(), L"a11");
    // The key is free again.
    EXPECT_TRUE(form.TreeView1.Nodes.Add(L"b", kit::tvwNext, L"a", L"neues a"));
    // Adding a new node must not bring the old handle back to life.
    EXPECT_FALSE(a11);

    form.TreeView1.Nodes.Clear();
    EXPECT_EQ(form.TreeView1.Nodes.Count(), 0);
    EXPECT_EQ(static_cast<int>(TreeView_GetCount(form.TreeView1.hWnd())), 0);
    EXPECT_FALSE(form.TreeView1.SelectedItem());
    form.Unload();
}

TEST(TreeView, UserExpandingRaisesExpandAndCollapseCodeDoesNot)
{
    Baumform form;
    form.Show();
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"r", L"r");
    form.TreeView1.Nodes.Add(L"r", kit::tvwChild, L"a", L"a");
    form.TreeView1.Nodes.Add(L"a", kit::tvwChild, L"a1", L"a1");
    kit::Node r = form.TreeView1.Nodes(L"r");
    r.Selected(true);
    // Selecting r by code may already have written to the log; only what the keys cause is to be
    // counted.
    form.ereignisse.clear();
    SetFocus(form.TreeView1.hWnd());
    // The tree view's own keys: plus on the number pad opens the selected item and minus closes
    // it. They act on r because it was selected above.
    SendMessageW(form.TreeView1.hWnd(), WM_KEYDOWN, VK_ADD, 0);
    EXPECT_TRUE(r.Expanded());
    SendMessageW(form.TreeView1.hWnd(), WM_KEYDOWN, VK_SUBTRACT, 0);
    EXPECT_FALSE(r.Expanded());
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"Expand r", L"Collapse r"}));

    form.ereignisse.clear();
    // The open state is kept for a although nothing of it can be seen until r is opened.
    form.TreeView1.Nodes(L"a").Expanded(true);  // inside a closed parent
    EXPECT_TRUE(TreeView_GetItemState(form.TreeView1.hWnd(), form.Griff(L"a"), TVIS_EXPANDED) & TVIS_EXPANDED);
    // Making a1 visible means opening the closed nodes above it, here r. As code does it, no
    // Expand is logged.
    form.TreeView1.Nodes(L"a1").EnsureVisible();
    EXPECT_TRUE(r.Expanded());
    EXPECT_TRUE(TreeView_GetItemState(form.TreeView1.hWnd(), form.Griff(L"r"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(form.ereignisse.empty());

    // A node opened before it has children shows them open once they come.
    kit::Node b = form.TreeView1.Nodes.Add(L"r", kit::tvwChild, L"b", L"b");
    // The native control does not expand an item without children, so the wish has to be
    // remembered and carried out when b1 arrives.
    b.Expanded(true);
    form.TreeView1.Nodes.Add(L"b", kit::tvwChild, L"b1", L"b1");
    EXPECT_TRUE(TreeView_GetItemState(form.TreeView1.hWnd(), form.Griff(L"b"), TVIS_EXPANDED) & TVIS_EXPANDED);
    form.Unload();
}

TEST(TreeView, ClickingANodeSelectsItAndRaisesNodeClick)
{
    Baumform form;
    form.Show();
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"arbeitsplatz", L"Arbeitsplatz");
    form.TreeView1.Nodes.Add(L"arbeitsplatz", kit::tvwChild, L"MYDOCUMENTS", L"Eigene Dateien");
    form.TreeView1.Nodes.Add(L"arbeitsplatz", kit::tvwChild, L"PC-FILTER", L"PC-Filter");
    form.TreeView1.Nodes(L"arbeitsplatz").Expanded(true);
    form.ereignisse.clear();
    RECT r;
    // TRUE limits the rectangle to the label, so three pixels inside its left edge hits the text
    // and not the expand button.
    ASSERT_TRUE(TreeView_GetItemRect(form.TreeView1.hWnd(), form.Griff(L"PC-Filter"), &r, TRUE));
    const LPARAM punkt = MAKELPARAM(r.left + 3, (r.top + r.bottom) / 2);
    // The release is queued before the press is sent. On a press the tree view runs a loop of its
    // own until it sees the release or a drag; without one waiting, SendMessageW would not return
    // in time.
    PostMessageW(form.TreeView1.hWnd(), WM_LBUTTONUP, 0, punkt);
    SendMessageW(form.TreeView1.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, punkt);
    kit::DoEvents();
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"NodeClick PC-FILTER", L"MouseUp 1"}));
    EXPECT_EQ(form.TreeView1.SelectedItem().Key(), L"PC-FILTER");
    EXPECT_TRUE(form.TreeView1.Nodes(L"PC-FILTER").Selected());

    // Keys move the selection and raise NodeClick too; the right button gives MouseUp.
    form.ereignisse.clear();
    SendMessageW(form.TreeView1.hWnd(), WM_KEYDOWN, VK_UP, 0);
    PostMessageW(form.TreeView1.hWnd(), WM_RBUTTONUP, 0, punkt);
    SendMessageW(form.TreeView1.hWnd(), WM_RBUTTONDOWN, MK_RBUTTON, punkt);
    kit::DoEvents();
    // The key moves from "PC-Filter" up to its sibling. The right click on "PC-Filter" adds only
    // MouseUp: it raises no NodeClick.
    EXPECT_EQ(form.ereignisse, (std::vector<std::wstring>{L"NodeClick MYDOCUMENTS", L"MouseUp 2"}));
    form.Unload();
}

TEST(TreeView, SortedNodesKeepTheirChildrenInTextOrder)
{
    Baumform form;
    form.Show();
    form.TreeView1.Nodes.Add(L"", kit::tvwLast, L"c:\\", L"C");
    for (const wchar_t* name : {L"Windows", L"daten", L"Bilder"})
        form.TreeView1.Nodes.Add(L"c:\\", kit::tvwChild, std::wstring(L"c:\\") + name, name);
    kit::Node c = form.TreeView1.Nodes(L"c:\\");
    // Sorts the children already there and also rules over later additions: "Apps" is added last
    // but comes first, and "X" ends up last although tvwNext asks for the place behind "Bilder".
    // "daten" before "Windows" shows that case is ignored.
    c.Sorted(true);
    form.TreeView1.Nodes.Add(L"c:\\", kit::tvwChild, L"c:\\apps", L"Apps");
    form.TreeView1.Nodes.Add(L"c:\\Bilder", kit::tvwNext, L"c:\\x", L"X");
    const std::vector<std::wstring> erwartet = {L"Apps", L"Bilder", L"daten", L"Windows", L"X"};
    EXPECT_EQ(form.Kinder(c), erwartet);
    EXPECT_EQ(form.Gezeigt(form.Griff(L"C")), erwartet);
    form.Unload();
}

TEST(TreeView, NodesMadeBeforeTheWindowAppearWithTheirLook)
{
    Baumform form;
    // A second tree view that has no window yet. Declared after the form, it is destroyed before
    // it.
    kit::TreeView vorher;
    vorher.Checkboxes(true);
    vorher.Nodes.Add(L"", kit::tvwLast, L"r", L"Arbeitsplatz");
    kit::Node daten = vorher.Nodes.Add(L"r", kit::tvwChild, L"d", L"Daten");
    daten.Bold(true);
    daten.ForeColor(RGB(0, 0xC0, 0));
    daten.Checked(true);
    vorher.Nodes(L"r").Expanded(true);
    // All that was set up to here exists only in the nodes; Erstellen below has to bring it to the
    // window.
    daten.Selected(true);
    form.Show();
    vorher.Erstellen(form, 0, 0, 3000, 3000);

    HWND baum = vorher.hWnd();
    HTREEITEM griff = Griff(baum, L"Daten");
    ASSERT_NE(griff, nullptr);
    EXPECT_EQ(TreeView_GetSelection(baum), griff);
    EXPECT_TRUE(TreeView_GetItemState(baum, griff, TVIS_BOLD) & TVIS_BOLD);
    // In a tree view with check boxes state image 1 is the empty box and 2 the ticked one.
    EXPECT_EQ(TreeView_GetItemState(baum, griff, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));
    EXPECT_TRUE(TreeView_GetItemState(baum, Griff(baum, L"Arbeitsplatz"), TVIS_EXPANDED) & TVIS_EXPANDED);

    // The colour is set when the node is drawn (not while it is selected).
    vorher.Nodes(L"r").Selected(true);
    // A drawing notification made by hand, so that the colour can be checked without painting. The
    // item is identified by lItemlParam, which carries the node's Id. CDRF_NEWFONT tells the
    // control to use the changed colour.
    NMTVCUSTOMDRAW cd{};
    cd.nmcd.hdr.hwndFrom = baum;
    cd.nmcd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(baum));
    cd.nmcd.hdr.code = NM_CUSTOMDRAW;
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.lItemlParam = daten.Id();
    cd.clrText = CLR_DEFAULT;
    EXPECT_EQ(SendMessageW(form.hWnd(), WM_NOTIFY, cd.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&cd)), CDRF_NEWFONT);
    EXPECT_EQ(cd.clrText, RGB(0, 0xC0, 0));

    // Check marks the user toggles, by mouse or space key, reach the model.
    HTREEITEM wurzel = Griff(baum, L"Arbeitsplatz");
    RECT r;
    TreeView_GetItemRect(baum, wurzel, &r, TRUE);
    // The control offers no rectangle for the check box, so the loop goes left from the label,
    // pixel by pixel, until the hit test reports the state icon of this item. x stays -1 if it is
    // not found, which the ASSERT below catches before the click.
    POINT haken{-1, (r.top + r.bottom) / 2};
    for (int x = r.left - 1; x >= 0 && haken.x < 0; --x) {
        TVHITTESTINFO treffer{{x, haken.y}};
        if (TreeView_HitTest(baum, &treffer) == wurzel && (treffer.flags & TVHT_ONITEMSTATEICON))
            haken.x = x;
    }
    ASSERT_GE(haken.x, 0);
    EXPECT_FALSE(vorher.Nodes(L"r").Checked());
    // Release before press again, for the same reason as with the click on a node above.
    PostMessageW(baum, WM_LBUTTONUP, 0, MAKELPARAM(haken.x, haken.y));
    SendMessageW(baum, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(haken.x, haken.y));
    kit::DoEvents();
    EXPECT_TRUE(vorher.Nodes(L"r").Checked());
    // The space key toggles the selected item, so the selection must be on this node first. It was
    // ticked before the window existed, so one press clears it.
    daten.Selected(true);
    SendMessageW(baum, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(baum, WM_CHAR, L' ', 0);
    SendMessageW(baum, WM_KEYUP, VK_SPACE, 0);
    EXPECT_FALSE(daten.Checked());
    EXPECT_EQ(TreeView_GetItemState(baum, griff, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(1));

    daten.Bold(false);
    // Changes the label of the existing item; the lookup below still finds one child, not a second
    // one beside "Daten".
    daten.Text(L"Dokumente");
    EXPECT_FALSE(TreeView_GetItemState(baum, griff, TVIS_BOLD) & TVIS_BOLD);
    EXPECT_EQ(Gezeigt(baum, Griff(baum, L"Arbeitsplatz")), (std::vector<std::wstring>{L"Dokumente"}));
    form.Unload();
}

}  // namespace
