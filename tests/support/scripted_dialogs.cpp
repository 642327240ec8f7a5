/*
 * Answers dialogs from a script, so that code which asks the user can run unattended. Erwarte
 * queues pairs of expected question and answer; each dialog override packs its arguments into a
 * GestellteFrage and passes it to Beantworten, which compares it with the front of the queue.
 * Passt decides whether the two fit, and Beschreibung words the failure message when they don't.
 * Both are overloaded per question type, so a new kind of question needs an overload of each, an
 * Erwarte and a place in the Frage variant. The destructor reports what is left in the queue.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The comparison is case-sensitive. With teiltext set, an empty erwartet fits every text, because
// find returns 0 for it.
bool TextPasst(const std::wstring& erwartet, bool teiltext, const std::wstring& gefragt)
{
    return teiltext ? gefragt.find(erwartet) != std::wstring::npos : gefragt == erwartet;
}

// Unset and empty differ: an optional holding an empty string fits only an empty value.
template <class T>
bool FeldPasst(const std::optional<T>& erwartet, const T& gefragt)
{
    return !erwartet || *erwartet == gefragt;
}

bool Passt(const MsgBoxFrage& f, const GestellteFrage& g)
{
    return g.Art == DialogArt::MsgBox && TextPasst(f.Text, f.Teiltext, g.Text) && FeldPasst(f.Buttons, g.Buttons) &&
           FeldPasst(f.Titel, g.Titel);
}

bool Passt(const EingabeFrage& f, const GestellteFrage& g)
{
    return g.Art == DialogArt::InputBox && TextPasst(f.Prompt, f.Teiltext, g.Text) && FeldPasst(f.Titel, g.Titel) &&
           FeldPasst(f.Standard, g.Standard);
}

bool Passt(const DateiFrage& f, const GestellteFrage& g)
{
    // Speichern always takes part in the match, since it selects the expected Art: a scripted open
    // dialog does not fit a save dialog with the same fields.
    return g.Art == (f.Speichern ? DialogArt::DateiSpeichern : DialogArt::DateiOeffnen) &&
           FeldPasst(f.Titel, g.Datei.Titel) && FeldPasst(f.Filter, g.Datei.Filter) &&
           FeldPasst(f.Ordner, g.Datei.Ordner) && FeldPasst(f.Dateiname, g.Datei.Dateiname);
}

bool Passt(const OrdnerFrage& f, const GestellteFrage& g)
{
    // OrdnerWaehlen stores its title in Text and its start folder in Standard, hence the crossed
    // field names.
    return g.Art == DialogArt::Ordner && FeldPasst(f.Titel, g.Text) && FeldPasst(f.Startordner, g.Standard) &&
           FeldPasst(f.MitDateien, g.MitDateien);
}

bool Passt(const FarbFrage& f, const GestellteFrage& g)
{
    return g.Art == DialogArt::Farbe && FeldPasst(f.Start, g.Farbe) && FeldPasst(f.Titel, g.Titel);
}

bool Passt(const DruckerFrage&, const GestellteFrage& g) { return g.Art == DialogArt::Drucker; }

bool Passt(const IconFrage& f, const GestellteFrage& g)
{
    return g.Art == DialogArt::Icon && FeldPasst(f.Pfad, g.Text) && FeldPasst(f.Index, g.Index);
}

// The answers a message box with these buttons can give.
std::vector<int> MoeglicheAntworten(int buttons)
{
    // The low four bits hold the button set; icon and default button lie above them. vbYesNo with
    // a question icon is 4 + 32 = 36, and 36 & 0xF is 4 again.
    switch (buttons & 0xF) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// What closing the box without a choice gives: Cancel where there is one.
int AbbruchAntwort(int buttons)
{
    // For the six button sets the value returned is also in MoeglicheAntworten, so a question that
    // failed to match does not raise a second failure in MsgBoxZeigen.
    switch (buttons & 0xF) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    case vbOKOnly: return vbOK;
    default: return vbCancel;
    }
}

std::wstring Beschreibung(const GestellteFrage& g)
{
    std::wostringstream s;
    switch (g.Art) {
    case DialogArt::MsgBox:
        s << L"MsgBox \"" << g.Text << L"\", Buttons " << g.Buttons << L", Titel \"" << g.Titel << L"\"";
        break;
    case DialogArt::InputBox:
        s << L"InputBox \"" << g.Text << L"\", Titel \"" << g.Titel << L"\", Standard \"" << g.Standard << L"\"";
        break;
    case DialogArt::DateiOeffnen:
    case DialogArt::DateiSpeichern:
        s << (g.Art == DialogArt::DateiOeffnen ? L"DateiOeffnen" : L"DateiSpeichern") << L" Titel \""
          << g.Datei.Titel << L"\", Filter \"" << g.Datei.Filter << L"\", Ordner \"" << g.Datei.Ordner
          << L"\", Dateiname \"" << g.Datei.Dateiname << L"\"";
        break;
    case DialogArt::Ordner:
        // The stream prints the bool as 0 or 1, here and in Feld, so both sides of a failure
        // message read alike.
        s << L"OrdnerWaehlen \"" << g.Text << L"\", Startordner \"" << g.Standard << L"\", MitDateien "
          << g.MitDateien;
        break;
    // The colour appears as the decimal COLORREF, with red in the lowest byte: pure red reads 255,
    // pure blue 16711680.
    case DialogArt::Farbe: s << L"FarbeWaehlen " << g.Farbe << L", Titel \"" << g.Titel << L"\""; break;
    case DialogArt::Drucker: s << L"DruckerWaehlen"; break;
    case DialogArt::Icon: s << L"IconWaehlen \"" << g.Text << L"\", Index " << g.Index; break;
    }
    return s.str();
}

// An unset field yields an empty string, so the description of an expected question names only the
// fields that were compared.
template <class T>
std::wstring Feld(const wchar_t* name, const std::optional<T>& wert)
{
    std::wostringstream s;
    if (wert)
        s << L", " << name << L" " << *wert;
    return s.str();
}

std::wstring Beschreibung(const MsgBoxFrage& f)
{
    // The word "mit" before the quoted text marks a partial match.
    return L"MsgBox " + std::wstring(f.Teiltext ? L"mit \"" : L"\"") + f.Text + L"\"" + Feld(L"Buttons", f.Buttons) +
           Feld(L"Titel", f.Titel);
}
std::wstring Beschreibung(const EingabeFrage& f)
{
    return L"InputBox " + std::wstring(f.Teiltext ? L"mit \"" : L"\"") + f.Prompt + L"\"" + Feld(L"Titel", f.Titel) +
           Feld(L"Standard", f.Standard);
}
std::wstring Beschreibung(const DateiFrage& f)
{
    return std::wstring(f.Speichern ? L"DateiSpeichern" : L"DateiOeffnen") + Feld(L"Titel", f.Titel) +
           Feld(L"Filter", f.Filter) + Feld(L"Ordner", f.Ordner) + Feld(L"Dateiname", f.Dateiname);
}
std::wstring Beschreibung(const OrdnerFrage& f)
{
    return L"OrdnerWaehlen" + Feld(L"Titel", f.Titel) + Feld(L"Startordner", f.Startordner) +
           Feld(L"MitDateien", f.MitDateien);
}
std::wstring Beschreibung(const FarbFrage& f) { return L"FarbeWaehlen" + Feld(L"Start", f.Start) + Feld(L"Titel", f.Titel); }
std::wstring Beschreibung(const DruckerFrage&) { return L"DruckerWaehlen"; }
std::wstring Beschreibung(const IconFrage& f) { return L"IconWaehlen" + Feld(L"Pfad", f.Pfad) + Feld(L"Index", f.Index); }

}  // namespace

ScriptedDialogs::ScriptedDialogs() : vorher_(&Dialog()) { DialogeSetzen(this); }

// Runs the final check, so the object has to be destroyed while its test is still running, as a
// local or a fixture member is.
ScriptedDialogs::~ScriptedDialogs()
{
    for (const Schritt& schritt : skript_)
        ADD_FAILURE() << L"Erwartete Frage nicht gestellt: "
                      << std::visit([](const auto& f) { return Beschreibung(f); }, schritt.frage);
    DialogeSetzen(vorher_);
}

// The overloads fix which answer type goes with which question type. Beantworten relies on that
// pairing when it takes the answer out of the variant.
void ScriptedDialogs::Erwarte(MsgBoxFrage frage, int antwort) { skript_.push_back({std::move(frage), antwort}); }
void ScriptedDialogs::Erwarte(EingabeFrage frage, std::optional<std::wstring> antwort)
{
    skript_.push_back({std::move(frage), std::move(antwort)});
}
void ScriptedDialogs::Erwarte(DateiFrage frage, std::optional<DateiAuswahl> antwort)
{
    skript_.push_back({std::move(frage), std::move(antwort)});
}
void ScriptedDialogs::Erwarte(OrdnerFrage frage, std::optional<std::wstring> antwort)
{
    skript_.push_back({std::move(frage), std::move(antwort)});
}
void ScriptedDialogs::Erwarte(FarbFrage frage, std::optional<COLORREF> antwort)
{
    skript_.push_back({std::move(frage), antwort});
}
void ScriptedDialogs::Erwarte(DruckerFrage frage, std::optional<std::wstring> antwort)
{
    skript_.push_back({frage, std::move(antwort)});
}

void ScriptedDialogs::Erwarte(IconFrage frage, std::optional<IconAuswahl> antwort)
{
    skript_.push_back({std::move(frage), std::move(antwort)});
}

// Erwartet is the question type the calling dialog can satisfy, Ergebnis the type it returns, and
// abbruch what it gets when the script doesn't fit.
template <class Erwartet, class Ergebnis>
Ergebnis ScriptedDialogs::Beantworten(const GestellteFrage& gefragt, Ergebnis abbruch)
{
    // Recorded before the check, so Gefragt also lists the questions that fail.
    gefragt_.push_back(gefragt);
    if (skript_.empty()) {
        ADD_FAILURE() << L"Unerwartete Frage: " << Beschreibung(gefragt);
        return abbruch;
    }
    const Schritt& naechster = skript_.front();
    const auto* erwartet = std::get_if<Erwartet>(&naechster.frage);
    // get_if gives null when the next step is another kind of question. On a mismatch the step
    // stays at the front: a later question can still meet it, and otherwise the destructor reports
    // it as well.
    if (!erwartet || !Passt(*erwartet, gefragt)) {
        ADD_FAILURE() << L"Unerwartete Frage: " << Beschreibung(gefragt) << L"\nErwartet war: "
                      << std::visit([](const auto& f) { return Beschreibung(f); }, naechster.frage);
        return abbruch;
    }
    // Copied out before pop_front, which destroys the step that naechster refers to. Ergebnis must
    // be the exact type stored by Erwarte, or std::get throws.
    Ergebnis antwort = std::get<Ergebnis>(naechster.antwort);
    skript_.pop_front();
    return antwort;
}

int ScriptedDialogs::MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel)
{
    GestellteFrage g;
    g.Art = DialogArt::MsgBox;
    g.Text = text;
    g.Buttons = buttons;
    g.Titel = titel;
    const int antwort = Beantworten<MsgBoxFrage>(g, AbbruchAntwort(buttons));
    const auto moeglich = MoeglicheAntworten(buttons);
    // Catches a script that answers with a button the box doesn't have, such as vbOK for a vbYesNo
    // box. The test fails, but the caller still receives that answer.
    if (std::find(moeglich.begin(), moeglich.end(), antwort) == moeglich.end())
        ADD_FAILURE() << L"Antwort " << antwort << L" hat keinen Knopf in: " << Beschreibung(g);
    return antwort;
}

std::optional<std::wstring> ScriptedDialogs::InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                                            const std::wstring& standard)
{
    GestellteFrage g;
    g.Art = DialogArt::InputBox;
    g.Text = prompt;
    g.Titel = titel;
    g.Standard = standard;
    // The empty optional is the answer of a cancelled box; the choosers below pass one too.
    return Beantworten<EingabeFrage>(g, std::optional<std::wstring>());
}

std::optional<DateiAuswahl> ScriptedDialogs::DateiOeffnen(const DateiDialogOptionen& optionen)
{
    GestellteFrage g;
    g.Art = DialogArt::DateiOeffnen;
    g.Titel = optionen.Titel;
    // Passt and Beschreibung read the file dialog's fields from Datei; the separate Titel serves
    // tests that look at Gefragt.
    g.Datei = optionen;
    return Beantworten<DateiFrage>(g, std::optional<DateiAuswahl>());
}

std::optional<DateiAuswahl> ScriptedDialogs::DateiSpeichern(const DateiDialogOptionen& optionen)
{
    GestellteFrage g;
    g.Art = DialogArt::DateiSpeichern;
    g.Titel = optionen.Titel;
    g.Datei = optionen;
    return Beantworten<DateiFrage>(g, std::optional<DateiAuswahl>());
}

std::optional<std::wstring> ScriptedDialogs::OrdnerWaehlen(const std::wstring& titel, const std::wstring& startordner,
                                                           bool mitDateien)
{
    GestellteFrage g;
    g.Art = DialogArt::Ordner;
    g.Text = titel;
    g.Standard = startordner;
    g.MitDateien = mitDateien;
    return Beantworten<OrdnerFrage>(g, std::optional<std::wstring>());
}

std::optional<COLORREF> ScriptedDialogs::FarbeWaehlen(COLORREF start, const std::wstring& titel)
{
    GestellteFrage g;
    g.Art = DialogArt::Farbe;
    g.Farbe = start;
    g.Titel = titel;
    return Beantworten<FarbFrage>(g, std::optional<COLORREF>());
}

std::optional<IconAuswahl> ScriptedDialogs::IconWaehlen(const std::wstring& pfad, int index)
{
    GestellteFrage g;
    g.Art = DialogArt::Icon;
    g.Text = pfad;
    g.Index = index;
    return Beantworten<IconFrage>(g, std::optional<IconAuswahl>());
}

std::optional<std::wstring> ScriptedDialogs::DruckerWaehlen()
{
    GestellteFrage g;
    g.Art = DialogArt::Drucker;
    // The question carries no details, so only its kind and its place in the script are checked.
    return Beantworten<DruckerFrage>(g, std::optional<std::wstring>());
}
