/*
 * Adds sorted insertion and a number per entry to the shared list field. Changes go to the
 * object's entries, and the window, if there is one, follows.
 */
#include "common/kit/controls/listbox.h"

#include "common/kit/controls/dateimuster.h"

#include <algorithm>

namespace kit {

void ListBox::AddItem(const std::wstring& text, int index)
{
    if (index < 0 && Sorted) {
        // Finds the first entry that sorts after the text, so equal texts keep their order of
        // arrival: another "b" in a, b, c gets index 2. The search needs the entries to be in
        // order already.
        auto stelle = std::upper_bound(eintraege_.begin(), eintraege_.end(), text,
                                       [](const std::wstring& t, const Eintrag& e) { return ListenVergleich(t, e.text) < 0; });
        index = static_cast<int>(stelle - eintraege_.begin());
    }
    Einfuegen(index, text);
}

void ListBox::RemoveItem(int index) { Entfernen(index); }

void ListBox::Clear() { AllesErsetzen({}); }

void ListBox::List(int index, const std::wstring& text) { Ersetzen(index, text); }

LONG_PTR ListBox::ItemData(int index) const
{
    if (index < 0 || index >= ListCount())
        return 0;
    return eintraege_[static_cast<size_t>(index)].daten;
}

void ListBox::ItemData(int index, LONG_PTR daten)
{
    if (index < 0 || index >= ListCount())
        return;
    // Kept in the object as well, because Fuellen sets the box's data from here whenever it
    // refills the window.
    eintraege_[static_cast<size_t>(index)].daten = daten;
    if (hWnd())
        Senden(LB_SETITEMDATA, static_cast<WPARAM>(index), daten);
}

void ListBox::Uebernehmen(const ListBox& vorlage)
{
    MultiSelect = vorlage.MultiSelect;
    Sorted = vorlage.Sorted;
    Appearance(vorlage.Appearance());
    BorderStyle(vorlage.BorderStyle());
}

}  // namespace kit
