#pragma once

#include "common/dialogs/dialoge.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a scripted question must look like; a field left unset matches anything.
struct MsgBoxFrage {
    std::wstring Text;  // the whole text, or with Teiltext a part of it
    bool Teiltext = false;
    std::optional<int> Buttons;  // buttons, icon and options as passed
    std::optional<std::wstring> Titel;
};

struct EingabeFrage {
    std::wstring Prompt;  // the whole prompt, or with Teiltext a part of it
    bool Teiltext = false;
    std::optional<std::wstring> Titel;
    std::optional<std::wstring> Standard;
};

struct DateiFrage {
    bool Speichern = false;  // the save dialog instead of the open dialog
    std::optional<std::wstring> Titel;
    std::optional<std::wstring> Filter;
    std::optional<std::wstring> Ordner;
    std::optional<std::wstring> Dateiname;
};

struct OrdnerFrage {
    std::optional<std::wstring> Titel;
    std::optional<std::wstring> Startordner;
    std::optional<bool> MitDateien;
};

struct FarbFrage {
    std::optional<COLORREF> Start;
    std::optional<std::wstring> Titel;
};

struct DruckerFrage {};

struct IconFrage {
    std::optional<std::wstring> Pfad;
    std::optional<int> Index;
};

enum class DialogArt { MsgBox, InputBox, DateiOeffnen, DateiSpeichern, Ordner, Farbe, Drucker, Icon };

// A question as the code asked it.
struct GestellteFrage {
    DialogArt Art = DialogArt::MsgBox;
    std::wstring Text;      // message text, input prompt, folder dialog title, icon chooser's file
    std::wstring Titel;     // box title (the product name when the code passed none), file and colour dialog title
    int Buttons = 0;        // message box
    std::wstring Standard;  // input box default, folder dialog start folder
    DateiDialogOptionen Datei;
    COLORREF Farbe = 0;
    int Index = 0;          // icon chooser
    bool MitDateien = false;
};

// The dialogs layer of a test: answers the questions the test scripted, in order,
// and records every question asked. A question that is not the next scripted one
// fails the test at once and gets the answer of a cancelled box. Installs itself
// while it lives; at its end every scripted question that was not asked fails the
// test and the layer installed before comes back.
class ScriptedDialogs final : public Dialoge {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Erwarte(MsgBoxFrage frage, int antwort);
    void Erwarte(EingabeFrage frage, std::optional<std::wstring> antwort);
    void Erwarte(DateiFrage frage, std::optional<DateiAuswahl> antwort);
    void Erwarte(OrdnerFrage frage, std::optional<std::wstring> antwort);
    void Erwarte(FarbFrage frage, std::optional<COLORREF> antwort);
    void Erwarte(DruckerFrage frage, std::optional<std::wstring> antwort);
    void Erwarte(IconFrage frage, std::optional<IconAuswahl> antwort);

    const std::vector<GestellteFrage>& Gefragt() const { return gefragt_; }
    size_t Offen() const { return skript_.size(); }

    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& optionen) override;
    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& optionen) override;
    std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring& startordner,
                                              bool mitDateien) override;
    std::optional<COLORREF> FarbeWaehlen(COLORREF start, const std::wstring& titel) override;
    std::optional<IconAuswahl> IconWaehlen(const std::wstring& pfad, int index) override;
    std::optional<std::wstring> DruckerWaehlen() override;

protected:
    int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel) override;
    std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                               const std::wstring& standard) override;

private:
    using Frage = std::variant<MsgBoxFrage, EingabeFrage, DateiFrage, OrdnerFrage, FarbFrage, DruckerFrage, IconFrage>;
    using Antwort = std::variant<int, std::optional<std::wstring>, std::optional<DateiAuswahl>, std::optional<COLORREF>,
                                 std::optional<IconAuswahl>>;
    struct Schritt {
        Frage frage;
        Antwort antwort;
    };

    template <class Erwartet, class Ergebnis>
    Ergebnis Beantworten(const GestellteFrage& gefragt, Ergebnis abbruch);

    std::deque<Schritt> skript_;
    std::vector<GestellteFrage> gefragt_;
    Dialoge* vorher_;
};
