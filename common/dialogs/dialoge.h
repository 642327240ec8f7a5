#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Message box buttons, icons and options as the programs write them. The values are
// those of the platform's MB_ flags, so they pass straight through to MessageBoxW.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbSystemModal = 4096;
inline constexpr int vbMsgBoxSetForeground = 0x10000;

// Answers of a message box (the platform's ID values).
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// What an open or save dialog starts with.
struct DateiDialogOptionen {
    std::wstring Titel;           // empty: the platform's own caption
    std::wstring Filter;          // "Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|", trailing "|" optional
    int FilterIndex = 1;          // preselected filter entry, counted from 1
    std::wstring Ordner;          // start folder; empty: the dialog's current folder
    std::wstring Dateiname;       // proposed file name (may be a whole path)
    std::wstring StandardEndung;  // appended when the user types a name without extension ("txt")
    bool UeberschreibenFragen = false;
    bool DateiMussExistieren = false;
};

// The user's choice in an open or save dialog.
struct DateiAuswahl {
    std::wstring Pfad;    // full path
    int FilterIndex = 1;  // the filter entry chosen last, counted from 1
    bool operator==(const DateiAuswahl&) const = default;
};

// The user's choice in the icon chooser: the file and the index of the icon in it.
struct IconAuswahl {
    std::wstring Pfad;
    int Index = 0;
    bool operator==(const IconAuswahl&) const = default;
};

// Every question and dialog of both programs goes through one installed Dialoge.
// The real one shows the platform's boxes; tests install a scripted one.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    // A message box; returns vbOK ... vbNo. An empty title is the product name.
    int MsgBox(const std::wstring& text, int buttons = vbOKOnly, const std::wstring& titel = L"");

    // A one-line input box with OK and Abbrechen; no value on Abbrechen.
    // An empty title is the product name.
    std::optional<std::wstring> InputBox(const std::wstring& prompt, const std::wstring& titel = L"",
                                         const std::wstring& standard = L"");

    // Open and save dialogs; no value on Cancel or an empty choice.
    virtual std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& optionen) = 0;
    virtual std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& optionen) = 0;

    // The folder browse dialog (file-system folders only; files too with mitDateien),
    // starting with startordner selected; no value on Cancel.
    virtual std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring& startordner = L"",
                                                      bool mitDateien = false) = 0;

    // The colour dialog, fully open, starting with start; the custom colours last for
    // the run. An empty title keeps the platform's caption. No value on Cancel.
    virtual std::optional<COLORREF> FarbeWaehlen(COLORREF start, const std::wstring& titel = L"") = 0;

    // The system's icon chooser on the icons of a program, library or icon file, starting
    // at the given file and icon; no value on Cancel.
    virtual std::optional<IconAuswahl> IconWaehlen(const std::wstring& pfad, int index) = 0;

    // The printer dialog; the chosen printer's device name, no value on Cancel or when
    // no printer is installed.
    virtual std::optional<std::wstring> DruckerWaehlen() = 0;

protected:
    // Called with the title already resolved.
    virtual int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel) = 0;
    virtual std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                                       const std::wstring& standard) = 0;
};

// The installed dialogs layer (the real one unless another is installed).
Dialoge& Dialog();

// Installs another dialogs layer; nullptr installs the real one again.
void DialogeSetzen(Dialoge* dialoge);
