#pragma once

#include "common/kit/farbe.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace kit {

// Where a new node goes, seen from its relative (VB's relationships).
enum : int { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

// What a node shows and keeps.
struct Knoten {
    std::wstring Key;            // unique in the tree when not empty
    std::wstring Text;
    std::wstring Image;          // keys in the tree's image list
    std::wstring SelectedImage;  // empty: Image
    std::wstring Tag;
    COLORREF ForeColor = vbWindowText;
    bool Bold = false;
    bool Checked = false;
};

// What a view of the tree is told when it changes. Node ids stay valid while the
// node lives and are never given to another node.
class BaumBeobachter {
public:
    virtual ~BaumBeobachter() = default;
    virtual void KnotenEingefuegt(int id) = 0;
    // Before the node and everything under it go.
    virtual void KnotenEntfernen(int id) = 0;
    // Before all nodes go.
    virtual void BaumLeeren() = 0;
    virtual void KnotenGeaendert(int id) = 0;
    virtual void KnotenAufgeklappt(int id) = 0;
    virtual void KnotenAusgewaehlt(int id) = 0;
    // The children of eltern (kKeinKnoten: the top level) were reordered.
    virtual void KinderUmgeordnet(int eltern) = 0;
    virtual void KnotenZeigen(int id) = 0;
    virtual void ModellEntfernt() = 0;
};

constexpr int kKeinKnoten = -1;

// A tree of keyed nodes that a tree view shows; the owner (a form) keeps it.
class BaumModell {
public:
    BaumModell() = default;
    BaumModell(const BaumModell&) = delete;
    BaumModell& operator=(const BaumModell&) = delete;
    ~BaumModell();

    // Adds a node beside or under the relative (kKeinKnoten: at the top level, last
    // unless tvwFirst). Under a sorted parent the node goes to its place by text.
    // kKeinKnoten when the key is taken or the relative does not exist.
    int Hinzufuegen(int relativ, int beziehung, Knoten daten);
    // Removes the node and everything under it.
    void Entfernen(int id);
    void Leeren();

    bool Lebt(int id) const;
    const Knoten& operator[](int id) const { return eintrag(id).daten; }
    int Suchen(const std::wstring& key) const;
    int Anzahl() const { return anzahl_; }

    // Changes a node and tells the view; a key that is taken elsewhere stays as it was.
    template <class F>
    void Aendern(int id, F&& aenderung)
    {
        if (!Lebt(id))
            return;
        Knoten& k = eintrag(id).daten;
        const std::wstring alterKey = k.Key;
        aenderung(k);
        NachAenderung(id, alterKey);
    }

    int Eltern(int id) const { return Lebt(id) ? eintrag(id).eltern : kKeinKnoten; }
    // First child; of kKeinKnoten: the first top-level node.
    int ErstesKind(int id) const;
    int LetztesKind(int id) const;
    int Naechster(int id) const { return Lebt(id) ? eintrag(id).naechster : kKeinKnoten; }
    int Vorheriger(int id) const { return Lebt(id) ? eintrag(id).vorheriger : kKeinKnoten; }
    int AnzahlKinder(int id) const;
    // The top-level node above (or at) the node.
    int Wurzel(int id) const;
    // Texts from the top level down to the node, joined by the separator.
    std::wstring VollerPfad(int id, const std::wstring& trenner) const;

    bool Aufgeklappt(int id) const { return Lebt(id) && eintrag(id).aufgeklappt; }
    void Aufklappen(int id, bool auf);
    int Ausgewaehlt() const { return ausgewaehlt_; }
    void Auswaehlen(int id);
    // Opens the nodes above it and asks the view to scroll it into sight.
    void Zeigen(int id);
    // Children kept sorted by text (kKeinKnoten: the top level); switching on sorts now.
    bool Sortiert(int id) const;
    void Sortieren(int id, bool an);

    // A view reports what the user did, without being told back.
    void AufgeklapptVermerken(int id, bool auf);
    void AuswahlVermerken(int id);

    void Beobachter(BaumBeobachter* beobachter) { beobachter_ = beobachter; }
    BaumBeobachter* Beobachter() const { return beobachter_; }

private:
    struct Eintrag {
        Knoten daten;
        int eltern = kKeinKnoten;
        int erstesKind = kKeinKnoten;
        int letztesKind = kKeinKnoten;
        int naechster = kKeinKnoten;
        int vorheriger = kKeinKnoten;
        int kinder = 0;
        bool aufgeklappt = false;
        bool sortiert = false;
        bool lebt = true;
    };

    Eintrag& eintrag(int id) { return knoten_[static_cast<size_t>(id - basis_)]; }
    const Eintrag& eintrag(int id) const { return knoten_[static_cast<size_t>(id - basis_)]; }
    void Einhaengen(int id, int eltern, int nach);
    void Aushaengen(int id);
    void Toeten(int id);
    // The sibling after which a node with this text goes under a sorted parent.
    int SortierterPlatz(int eltern, const std::wstring& text) const;
    void NachAenderung(int id, const std::wstring& alterKey);

    std::vector<Eintrag> knoten_;
    int basis_ = 0;  // id of knoten_[0]; grows with every Leeren so ids are never reused
    int anzahl_ = 0;
    std::unordered_map<std::wstring, int> schluessel_;
    int ersteWurzel_ = kKeinKnoten;
    int letzteWurzel_ = kKeinKnoten;
    int wurzeln_ = 0;
    bool wurzelnSortiert_ = false;
    int ausgewaehlt_ = kKeinKnoten;
    BaumBeobachter* beobachter_ = nullptr;
};

}  // namespace kit
