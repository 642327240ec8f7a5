/*
 * Keeps a tree of nodes in one vector and links parents, children and siblings by id instead of by
 * pointer, so the links survive when the vector grows. An id is basis_ plus the position in
 * knoten_, and kKeinKnoten as a parent means the root level. Hinzufuegen, Entfernen and Sortieren
 * change the links through Einhaengen and Aushaengen, which also keep the child counts. An
 * observer, if set, hears of insertions and changes afterwards, but of removal and clearing
 * beforehand, while the nodes can still be read.
 */
#include "common/kit/controls/baummodell.h"

#include <windows.h>

#include <algorithm>

namespace kit {
namespace {

// Ignores case and follows the user's locale. A failed comparison returns 0 and so counts as not
// before.
bool TextVor(const std::wstring& a, const std::wstring& b)
{
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

}  // namespace

BaumModell::~BaumModell()
{
    if (beobachter_)
        beobachter_->ModellEntfernt();
}

// Entfernen leaves dead entries in the vector, so an id within range must also have its lebt flag
// set.
bool BaumModell::Lebt(int id) const
{
    return id >= basis_ && static_cast<size_t>(id - basis_) < knoten_.size() && eintrag(id).lebt;
}

int BaumModell::Suchen(const std::wstring& key) const
{
    const auto it = schluessel_.find(key);
    return it == schluessel_.end() ? kKeinKnoten : it->second;
}

int BaumModell::ErstesKind(int id) const
{
    if (id == kKeinKnoten)
        return ersteWurzel_;
    return Lebt(id) ? eintrag(id).erstesKind : kKeinKnoten;
}

int BaumModell::LetztesKind(int id) const
{
    if (id == kKeinKnoten)
        return letzteWurzel_;
    return Lebt(id) ? eintrag(id).letztesKind : kKeinKnoten;
}

int BaumModell::AnzahlKinder(int id) const
{
    if (id == kKeinKnoten)
        return wurzeln_;
    return Lebt(id) ? eintrag(id).kinder : 0;
}

int BaumModell::Wurzel(int id) const
{
    if (!Lebt(id))
        return kKeinKnoten;
    while (eintrag(id).eltern != kKeinKnoten)
        id = eintrag(id).eltern;
    return id;
}

std::wstring BaumModell::VollerPfad(int id, const std::wstring& trenner) const
{
    if (!Lebt(id))
        return {};
    std::wstring pfad = eintrag(id).daten.Text;
    // Walks up and prepends each ancestor: C under B under A with the separator "/" grows from "C"
    // to "B/C" to "A/B/C".
    for (int e = eintrag(id).eltern; e != kKeinKnoten; e = eintrag(e).eltern)
        pfad = eintrag(e).daten.Text + trenner + pfad;
    return pfad;
}

bool BaumModell::Sortiert(int id) const
{
    if (id == kKeinKnoten)
        return wurzelnSortiert_;
    return Lebt(id) && eintrag(id).sortiert;
}

// Returns the sibling to insert after, or kKeinKnoten for the first place. Equal texts are passed
// over, so a new "neu" goes behind an existing "Neu". Stopping at the first greater text relies on
// the children already being in order.
int BaumModell::SortierterPlatz(int eltern, const std::wstring& text) const
{
    int nach = kKeinKnoten;
    for (int k = ErstesKind(eltern); k != kKeinKnoten; k = eintrag(k).naechster) {
        if (TextVor(text, eintrag(k).daten.Text))
            break;
        nach = k;
    }
    return nach;
}

void BaumModell::Einhaengen(int id, int eltern, int nach)
{
    Eintrag& e = eintrag(id);
    int& erstes = eltern == kKeinKnoten ? ersteWurzel_ : eintrag(eltern).erstesKind;
    int& letztes = eltern == kKeinKnoten ? letzteWurzel_ : eintrag(eltern).letztesKind;
    e.eltern = eltern;
    e.vorheriger = nach;
    // Must be read before the next step overwrites erstes or the predecessor's naechster with id;
    // otherwise the node would link to itself.
    e.naechster = nach == kKeinKnoten ? erstes : eintrag(nach).naechster;
    if (nach == kKeinKnoten)
        erstes = id;
    else
        eintrag(nach).naechster = id;
    if (e.naechster == kKeinKnoten)
        letztes = id;
    else
        eintrag(e.naechster).vorheriger = id;
    ++(eltern == kKeinKnoten ? wurzeln_ : eintrag(eltern).kinder);
}

void BaumModell::Aushaengen(int id)
{
    Eintrag& e = eintrag(id);
    int& erstes = e.eltern == kKeinKnoten ? ersteWurzel_ : eintrag(e.eltern).erstesKind;
    int& letztes = e.eltern == kKeinKnoten ? letzteWurzel_ : eintrag(e.eltern).letztesKind;
    if (e.vorheriger == kKeinKnoten)
        erstes = e.naechster;
    else
        eintrag(e.vorheriger).naechster = e.naechster;
    if (e.naechster == kKeinKnoten)
        letztes = e.vorheriger;
    else
        eintrag(e.naechster).vorheriger = e.vorheriger;
    --(e.eltern == kKeinKnoten ? wurzeln_ : eintrag(e.eltern).kinder);
    // eltern stays set; Einhaengen writes it anew when Sortieren puts the node back.
    e.vorheriger = e.naechster = kKeinKnoten;
}

int BaumModell::Hinzufuegen(int relativ, int beziehung, Knoten daten)
{
    if (!daten.Key.empty() && schluessel_.count(daten.Key))
        return kKeinKnoten;
    if (relativ != kKeinKnoten && !Lebt(relativ))
        return kKeinKnoten;
    int eltern = kKeinKnoten;
    int nach = kKeinKnoten;
    if (relativ == kKeinKnoten) {
        // Without a relative, every relationship but tvwFirst appends at the end of the roots.
        nach = beziehung == tvwFirst ? kKeinKnoten : letzteWurzel_;
    } else if (beziehung == tvwChild) {
        eltern = relativ;
        nach = eintrag(relativ).letztesKind;
    } else {
        eltern = eintrag(relativ).eltern;
        switch (beziehung) {
        case tvwFirst: nach = kKeinKnoten; break;
        case tvwLast: nach = LetztesKind(eltern); break;
        // For the first sibling vorheriger is kKeinKnoten, which Einhaengen takes as the front of
        // the list.
        case tvwPrevious: nach = eintrag(relativ).vorheriger; break;
        default: nach = relativ; break;  // tvwNext
        }
    }
    // A sorted parent overrides the place asked for by beziehung.
    if (Sortiert(eltern))
        nach = SortierterPlatz(eltern, daten.Text);
    const int id = basis_ + static_cast<int>(knoten_.size());
    Eintrag neu;
    neu.daten = std::move(daten);
    knoten_.push_back(std::move(neu));
    // Linking has to follow push_back, since Einhaengen holds references into knoten_ that a
    // reallocation would invalidate.
    Einhaengen(id, eltern, nach);
    if (!eintrag(id).daten.Key.empty())
        schluessel_.emplace(eintrag(id).daten.Key, id);
    ++anzahl_;
    if (beobachter_)
        beobachter_->KnotenEingefuegt(id);
    return id;
}

// Marks the whole subtree dead and frees its keys for reuse. The entries and their sibling links
// remain, which is why the loop can still read naechster of a child just killed.
void BaumModell::Toeten(int id)
{
    for (int k = eintrag(id).erstesKind; k != kKeinKnoten; k = eintrag(k).naechster)
        Toeten(k);
    Eintrag& e = eintrag(id);
    if (!e.daten.Key.empty())
        schluessel_.erase(e.daten.Key);
    e.lebt = false;
    --anzahl_;
}

void BaumModell::Entfernen(int id)
{
    if (!Lebt(id))
        return;
    if (beobachter_)
        beobachter_->KnotenEntfernen(id);
    Aushaengen(id);
    Toeten(id);
    // The selection may have been the node itself or any descendant, so it is tested after the
    // subtree is dead. The observer gets no KnotenAusgewaehlt for this.
    if (!Lebt(ausgewaehlt_))
        ausgewaehlt_ = kKeinKnoten;
}

void BaumModell::Leeren()
{
    if (beobachter_)
        beobachter_->BaumLeeren();
    // Moves past all ids handed out so far, so old ones stay dead: with basis_ 10 and 5 entries,
    // new ids start at 15 and id 12 fails Lebt.
    basis_ += static_cast<int>(knoten_.size());
    knoten_.clear();
    schluessel_.clear();
    anzahl_ = wurzeln_ = 0;
    ersteWurzel_ = letzteWurzel_ = ausgewaehlt_ = kKeinKnoten;
}

// Expects the node's data to be already edited in place, with alterKey as the key it had before. A
// new key that another node holds is silently reverted to alterKey; otherwise the index follows
// the change.
void BaumModell::NachAenderung(int id, const std::wstring& alterKey)
{
    Knoten& k = eintrag(id).daten;
    if (k.Key != alterKey) {
        if (!k.Key.empty() && schluessel_.count(k.Key)) {
            k.Key = alterKey;
        } else {
            if (!alterKey.empty())
                schluessel_.erase(alterKey);
            if (!k.Key.empty())
                schluessel_.emplace(k.Key, id);
        }
    }
    if (beobachter_)
        beobachter_->KnotenGeaendert(id);
}

void BaumModell::Aufklappen(int id, bool auf)
{
    if (!Lebt(id) || eintrag(id).aufgeklappt == auf)
        return;
    eintrag(id).aufgeklappt = auf;
    if (beobachter_)
        beobachter_->KnotenAufgeklappt(id);
}

void BaumModell::Auswaehlen(int id)
{
    if (id != kKeinKnoten && !Lebt(id))
        return;
    ausgewaehlt_ = id;
    if (beobachter_)
        beobachter_->KnotenAusgewaehlt(id);
}

void BaumModell::Zeigen(int id)
{
    if (!Lebt(id))
        return;
    // Ancestors are opened from the nearest up to the root before the observer is asked to show
    // the node; those already open cause no notification.
    for (int e = eintrag(id).eltern; e != kKeinKnoten; e = eintrag(e).eltern)
        Aufklappen(e, true);
    if (beobachter_)
        beobachter_->KnotenZeigen(id);
}

void BaumModell::Sortieren(int id, bool an)
{
    if (id != kKeinKnoten && !Lebt(id))
        return;
    (id == kKeinKnoten ? wurzelnSortiert_ : eintrag(id).sortiert) = an;
    // Switching sorting off keeps the current order and only affects where later nodes are
    // inserted.
    if (!an)
        return;
    std::vector<int> kinder;
    for (int k = ErstesKind(id); k != kKeinKnoten; k = eintrag(k).naechster)
        kinder.push_back(k);
    if (kinder.size() < 2)
        return;
    std::vector<int> sortiert = kinder;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [this](int a, int b) { return TextVor(eintrag(a).daten.Text, eintrag(b).daten.Text); });
    if (sortiert == kinder)
        return;
    // All children are taken out first, then chained again one behind the other; their own
    // subtrees stay attached and the child count ends up unchanged.
    for (int k : kinder)
        Aushaengen(k);
    int nach = kKeinKnoten;
    for (int k : sortiert) {
        Einhaengen(k, id, nach);
        nach = k;
    }
    if (beobachter_)
        beobachter_->KinderUmgeordnet(id);
}

// Records the state without notifying the observer, unlike Aufklappen.
void BaumModell::AufgeklapptVermerken(int id, bool auf)
{
    if (Lebt(id))
        eintrag(id).aufgeklappt = auf;
}

// Also silent, unlike Auswaehlen; a dead id clears the selection here, whereas Auswaehlen ignores
// it.
void BaumModell::AuswahlVermerken(int id) { ausgewaehlt_ = Lebt(id) ? id : kKeinKnoten; }

}  // namespace kit
