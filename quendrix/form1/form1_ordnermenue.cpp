/*
 * Refreshes the drive entries of the folder menu just before that menu opens, and shows the
 * properties of the drive or folder picked there. OrdnermenueZeigen and the right-click handler
 * both run InfoLaufwerke first, so the captions are built anew for each opening. The Tag of an
 * entry links the two halves: the fill writes the drive into it and the click reads it back.
 */
#include "quendrix/form1/form1.h"

#include "common/util/laufwerke.h"
#include "common/util/pfade.h"
#include "common/util/programmstarter.h"
#include "common/util/texte.h"

// The folder pop-up menu of the tree and the folder button, and its drive information
// entries.
namespace quendrix {

void Form1::InfoLaufwerke()
{
    MousePointer(kit::vbHourglass);
    Menues.mnuSchriftgrößeExplo.Enabled(PictureExplo_.Visible());
    kit::MenuArray& eintraege = Menues.mnuInfoSpeicherplatten;
    int nr = 0;
    for (const std::wstring& wurzel : qx::Laufwerkswurzeln()) {
        // The first ten drives are listed regardless; from the eleventh on, waiting input ends the
        // listing.
        if (++nr > 10 && qx::EingabeWartet()) {
            Fehler();
            break;
        }
        // The root "c:\" gives "C:", the form used for the name lookups, the caption and the Tag.
        const std::wstring laufwerk = qx::Gross(wurzel.substr(0, 2));
        const qx::Laufwerksart art = qx::LaufwerksartVon(wurzel);
        // The share name is asked for network drives alone, and free space is not asked for
        // removable drives.
        const std::wstring text =
            qx::Laufwerksinfo(art, qx::Datentraegername(laufwerk),
                              art == qx::Laufwerksart::Netzwerk ? qx::Freigabename(laufwerk) : L"",
                              art == qx::Laufwerksart::Wechselplatte ? std::nullopt : qx::FreierPlatz(laufwerk));
        // Entries stay loaded between openings, so Load runs only for a number not used before.
        if (!eintraege.Loaded(nr))
            eintraege.Load(nr);
        eintraege(nr).Caption(L"(" + laufwerk + L") " + text);
        eintraege(nr).Tag = laufwerk;
        eintraege(nr).Visible(true);
    }
    eintraege(0).Visible(false);
    MousePointer(kit::vbDefault);
}

void Form1::OrdnermenueZeigen()
{
    InfoLaufwerke();
    Menues.mnuOrdnerMerken2(0).Caption(L"Ordner merken");
    kit::DoEvents();
    kit::PopupMenu(*this, Menues.mnuMenuOrdner, kit::vbPopupMenuLeftAlign, Picture1.Left() + Ordner1.Left(),
                   Picture1.Top());
}

void Form1::TreeView1_MouseDown(int Button)
{
    if (Button != kit::vbRightButton)
        return;
    InfoLaufwerke();
    const kit::Node knoten = TreeView1_.SelectedItem();
    const std::wstring text = knoten ? knoten.Text() : L"";
    Menues.mnuOrdnerMerken2(0).Caption(L"Ordner merken  > " + text);
    Menues.mnuOrdnerMerken2(1).Caption(L"Ziel-Ordner merken für Kopiervorgang  > " + text);
    kit::DoEvents();
    kit::PopupMenu(*this, Menues.mnuMenuOrdner);
}

void Form1::mnuInfoSpeicherplatten_Click(int Index)
{
    // A drive ("C:") is shown by its root.
    const std::wstring laufwerk = Menues.mnuInfoSpeicherplatten(Index).Tag;
    std::wstring pfad = laufwerk.empty() ? File1_.Path() : laufwerk + L"\\";
    EigenschaftenZeigen(pfad);
}

void Form1::mnuInfoOrdner_Click()
{
    const kit::Node knoten = TreeView1_.SelectedItem();
    // The condition covers both tests: the tree's node counts only while File1_ is hidden and a
    // node is selected.
    std::wstring pfad = File1_.Visible() || !knoten ? File1_.Path() : knoten.Key();
    EigenschaftenZeigen(pfad);
}

}  // namespace quendrix
