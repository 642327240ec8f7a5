#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// A file of the build folder by its path relative to it (the build folder comes from ctest
// as a Linux path; Wine reaches it as "\\?\unix\...").
std::wstring Gebaut(const std::wstring& relativ);

// Drives a built program as a user does: starts the real Quendrix.exe or Zelqor.exe in
// the test prefix and acts only through input sent with SendInput at the screen place
// where a user finds a control. Use it in a suite whose name ends in "Exklusiv" (it takes
// the display's input and foreground) and in a test program that depends on the built
// programs (tests/programs):
//
//   Programmbedienung programm;                       // quendrix\Quendrix.exe
//   const std::wstring datei = programm.Datei(L"a.txt", "Text");  // the fixture folder
//   programm.Antwort(L"MsgBox", L"Sollen", vbYes);   // the next question's answer
//   ASSERT_TRUE(programm.Starten());                  // fresh settings, main window in front
//   auto feld = programm.Finden(Programmbedienung::MitTipp(L"Überschrift bearbeiten"));
//   programm.Klicken(*feld);                          // a click at the control's middle
//   programm.Tippen(L"Meine Seite");
//   programm.Taste('S', {VK_CONTROL});                // down, about 100 ms, up
//   EXPECT_TRUE(WartenBis([&] { ... on disk or on screen ... }, "..."));
//
// Places come from the running window itself: on request (kit::OrteNachricht) a form of
// the program in its test mode lists every control with caption, tool tip, window class,
// screen rectangle and whether it is shown. Questions are answered by the dialogs layer of
// the program's test mode from the script this fixture writes (common/platform/
// testbetrieb.h); starts of other programs and files are recorded there and not made. At
// the end the fixture fails the test for every question no step answered and every step no
// question used, and closes the program.
class Programmbedienung {
public:
    struct Ort {
        std::wstring Klasse;  // the window class, "-" for a windowless control
        std::wstring Caption;
        std::wstring Tipp;
        RECT Rechteck{};  // screen pixels
        bool Gezeigt = false;  // for a menu entry: enabled
        bool Haken = false;    // a menu entry's check mark
        POINT Mitte() const { return {(Rechteck.left + Rechteck.right) / 2, (Rechteck.top + Rechteck.bottom) / 2}; }
        int Hoehe() const { return Rechteck.bottom - Rechteck.top; }
    };
    using Auswahl = std::function<bool(const Ort&)>;
    static Auswahl MitTipp(std::wstring tipp);
    static Auswahl MitCaption(std::wstring caption);
    static Auswahl MitKlasse(std::wstring klasse, std::wstring tipp);

    // A line of the program's log split into its fields.
    using Protokollzeile = std::vector<std::wstring>;

    // programm: the executable relative to the build folder.
    explicit Programmbedienung(std::wstring programm = L"quendrix\\Quendrix.exe");
    ~Programmbedienung();
    Programmbedienung(const Programmbedienung&) = delete;
    Programmbedienung& operator=(const Programmbedienung&) = delete;

    // A path in the build folder (the programs' own folders: "quendrix\\Zelqor.exe").

    // The fixture folder (fresh, in the prefix's temp folder) and a file written into it.
    const std::wstring& Ordner() const { return ordner_; }
    std::wstring Datei(const std::wstring& name, const std::string& inhalt = "Inhalt\r\n");

    // Adds the next step of the question script: art "MsgBox", "InputBox", "DateiOeffnen",
    // "DateiSpeichern" or "Ordner"; teiltext a part of the text (title for file and
    // folder dialogs); antwort the answer (a number for message boxes), none for Abbrechen.
    void Antwort(const std::wstring& art, const std::wstring& teiltext, const std::optional<std::wstring>& antwort);
    void Antwort(const std::wstring& art, const std::wstring& teiltext, int antwort)
    {
        Antwort(art, teiltext, std::to_wstring(antwort));
    }

    // Starts the program with an empty settings tree and waits until its main window is
    // shown and in front and no other window of the program's (a splash) is left; argumente
    // go on its command line.
    testing::AssertionResult Starten(const std::wstring& argumente = L"");
    HWND Hauptfenster() const { return hauptfenster_; }
    DWORD ProzessId() const { return prozess_.dwProcessId; }
    bool Laeuft() const;

    // The program's visible top-level window whose caption holds teil (none: the main window).
    HWND Fenster(const std::wstring& teil = L"") const;
    // The controls of a window as it lists them now.
    std::vector<Ort> Orte(HWND fenster = nullptr) const;
    // The frontmost shown control that fits (the last one listed; menu entries aside), if any.
    std::optional<Ort> Finden(const Auswahl& auswahl, HWND fenster = nullptr) const;

    // Input, as a person gives it. Each waits first until the program waits for input, so
    // that no loop of the program takes it for the user's wish to stop.
    void Klicken(POINT punkt, bool rechts = false) const;
    void Klicken(const Ort& ort, bool rechts = false) const { Klicken(ort.Mitte(), rechts); }
    void Doppelklicken(POINT punkt) const;
    // Presses the left button at von, moves to nach in a few steps with the button held and
    // releases it there.
    void Ziehen(POINT von, POINT nach) const;
    void MausHin(POINT punkt) const;
    // The modifier keys go down first and up last; the key is held about 100 ms.
    void Taste(WORD taste, std::initializer_list<WORD> mit = {}) const;
    void Tippen(const std::wstring& text) const;
    // The rows of the list view or list box at this place as it shows them now, first to
    // last: the text of the column and the screen rectangle of what the control shows of the
    // row (empty for a row scrolled out of sight).
    struct Zeile {
        std::wstring Text;
        RECT Rechteck{};
        POINT Mitte() const { return {(Rechteck.left + Rechteck.right) / 2, (Rechteck.top + Rechteck.bottom) / 2}; }
    };
    std::vector<Zeile> Zeilen(const Ort& liste, int spalte = 0) const;

    // Opens a menu path as a user does with the mouse: clicks the entry of the window's menu
    // bar, then each entry of the menus that open, by their texts as the user reads them
    // (without "&" and the key); the last entry is clicked too. Fails when an entry does not
    // show up on the screen.
    testing::AssertionResult Menue(std::initializer_list<std::wstring> pfad, HWND fenster = nullptr) const;
    // The entries of the open menus, as a window lists them (class "Menüpunkt").
    std::vector<Ort> Menuepunkte(HWND fenster = nullptr) const;

    // Whether the control at this place holds the program's keyboard focus.
    bool HatFokus(const Ort& ort) const;
    // Types a text into a text field as a user does: clicks it until it has the focus,
    // selects what it holds and types; succeeds once the field shows the text and still has
    // the focus, so that a key pressed next (Enter) reaches it. A text the program wrote into
    // the field meanwhile is typed over again. fenster: as for Orte.
    testing::AssertionResult Eingeben(const Auswahl& feld, const std::wstring& text, HWND fenster = nullptr) const;

    // Answers a box of the platform itself (the shell's confirmation before a delete, which
    // does not go through the dialogs layer) by clicking its button ("Ja", else OK).
    testing::AssertionResult SystemfrageBestaetigen() const;

    std::vector<Protokollzeile> Protokoll() const;
    // Whether the log holds a line whose fields start with these (the last one as a part).
    bool Protokolliert(std::initializer_list<std::wstring> felder) const;

    // Keeps a picture of the whole screen as build/bedienung/<name>.bmp for a person to
    // look at (tests/support/bildschirmfoto.h); returns the path written, empty when that failed.
    std::wstring Bildschirmfoto(const std::wstring& name) const;

private:
    void Ruhig() const;

    std::wstring programm_;
    std::wstring produkt_;
    std::wstring ordner_;
    std::wstring testordner_;
    PROCESS_INFORMATION prozess_{};
    HWND hauptfenster_ = nullptr;
    int schritte_ = 0;
    std::wstring startmenueeintrag_;
};
