#pragma once

#include "common/kit/controls/dateimuster.h"
#include "common/kit/controls/listenfeld.h"

#include <windows.h>

#include <functional>
#include <string>

namespace kit {

// VB's FileListBox: the files of the folder Path that the ";"-separated Pattern and the
// attribute flags let through, sorted by name. The folder is read on first use, so the
// list also works hidden or without a window; the window shows it.
class FileListBox : public Listenfeld {
public:
    // Starts in the process's current folder.
    FileListBox();

    // The folder without a trailing "\" (but "C:\" for a drive root).
    std::wstring Path() const { return pfad_; }
    // Reads the folder; raises PathChange when it is another folder. A folder that does
    // not exist leaves the list as it is and gives false.
    bool Path(const std::wstring& ordner);
    const std::wstring& Pattern() const { return muster_; }
    // Raises PatternChange when the pattern changes.
    void Pattern(const std::wstring& muster);

    bool Archive() const { return attribute_.Archive; }
    void Archive(bool an);
    bool Hidden() const { return attribute_.Hidden; }
    void Hidden(bool an);
    bool Normal() const { return attribute_.Normal; }
    void Normal(bool an);
    bool ReadOnly() const { return attribute_.ReadOnly; }
    void ReadOnly(bool an);
    bool System() const { return attribute_.System; }
    void System(bool an);

    // The name of the selected file; "" when none is selected.
    std::wstring FileName() const { return List(ListIndex()); }
    // Reads the folder again (nothing selected afterwards) and repaints.
    void Refresh();
    // Whether the entries are read and the folder has not changed since (its last write
    // time is the one seen when they were read).
    bool Aktuell() const;

    std::function<void()> PathChange;
    std::function<void()> PatternChange;

    void Uebernehmen(const FileListBox& vorlage);

protected:
    void Bereitstellen() const override;
    void SichtbarkeitGeaendert() override;

private:
    void Attribute(const Dateiattribute& neu);
    // The folder is read again now when the list is shown, else on the next use (a hidden
    // list of a folder of 100,000 files costs nothing until it is asked or shown).
    void Veraltet();
    void Einlesen();

    std::wstring pfad_;
    std::wstring muster_ = L"*.*";
    Dateiattribute attribute_;
    bool gelesen_ = false;
    FILETIME stand_{};  // the folder's last write time when it was read; zero when unknown
};

// While one lives, the file lists that read a folder take it from one walk, made by the
// first of them that reads it: the main window reads each folder it goes to into two lists.
// The walk of the folder read last is kept until the outermost one ends.
class GemeinsamesEinlesen {
public:
    GemeinsamesEinlesen();
    ~GemeinsamesEinlesen();
    GemeinsamesEinlesen(const GemeinsamesEinlesen&) = delete;
    GemeinsamesEinlesen& operator=(const GemeinsamesEinlesen&) = delete;
};

}  // namespace kit
