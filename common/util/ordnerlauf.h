#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// The walk over folder trees that the search lists and the index build share: a folder's
// entries come from the platform's directory listing in its order, the pending folders wait
// in a queue whose kind decides the order of the walk (sorted, first in first out, or
// depth first). The walk never descends into a reparse point (junction or symbolic link),
// which may lead back into the tree it came from.

namespace qx {

// A folder entry other than "." and "..".
inline bool IstOrdner(const WIN32_FIND_DATAW& eintrag) { return (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
// Whether a walk goes into the folder entry: a folder that is no reparse point.
bool Absteigen(const WIN32_FIND_DATAW& eintrag);

// How a listing ended.
enum class Auflistung { Fertig, NichtLesbar, Angehalten };

// Lists the entries of ordner (ending in "\") that match the platform pattern muster, "."
// and ".." left out, in the platform's order; nurOrdner asks the platform for folders first
// (files it still gives are left out). eintrag returns false to stop. Long paths are
// listed through the "\\?\" form.
Auflistung OrdnerAuflisten(const std::wstring& ordner, const std::wstring& muster, bool nurOrdner,
                           const std::function<bool(const WIN32_FIND_DATAW&)>& eintrag);

// The folders a walk has still to visit, each ending in "\".
class Ordnerschlange {
public:
    virtual ~Ordnerschlange() = default;
    // The subfolders of one folder, in listing order.
    virtual void Hinzufuegen(const std::vector<std::wstring>& ordner) = 0;
    // The next folder to visit; false when none waits.
    virtual bool Nehmen(std::wstring& ordner) = 0;
};

// Depth first: the subfolders of a folder are visited, in listing order, before the
// folder's later siblings.
class Ordnerstapel : public Ordnerschlange {
public:
    void Hinzufuegen(const std::vector<std::wstring>& ordner) override;
    bool Nehmen(std::wstring& ordner) override;

private:
    std::vector<std::wstring> stapel_;
};

// Folders are visited in the order they were found, level by level.
class Ordnerreihe : public Ordnerschlange {
public:
    void Hinzufuegen(const std::vector<std::wstring>& ordner) override;
    bool Nehmen(std::wstring& ordner) override;

private:
    std::deque<std::wstring> reihe_;
};

// What the walk reports and asks.
struct Laufmeldungen {
    // Before a folder is listed; false ends the walk.
    std::function<bool(const std::wstring& ordner)> Ordner;
    // Each entry of the folder's listing; false ends the walk.
    std::function<bool(const std::wstring& ordner, const WIN32_FIND_DATAW& eintrag)> Eintrag;
    // An entry the walk leaves out: not reported and not descended into.
    std::function<bool(const std::wstring& ordner, const WIN32_FIND_DATAW& eintrag)> Auslassen;
};

// Walks the folders of the queue until it is empty. With dateimuster "*" or "*.*" each folder
// is listed once and every entry reported in listing order; with another pattern the files
// matching it are reported first, then the subfolders (a second listing). Every subfolder
// to descend into goes to the queue after its folder's listing. true when the walk ran to its
// end; a folder that cannot be listed adds nothing.
bool OrdnerDurchlaufen(Ordnerschlange& schlange, const std::wstring& dateimuster, const Laufmeldungen& meldungen);

}  // namespace qx
