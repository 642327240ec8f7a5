#include "common/dialogs/dialoge.h"
#include "common/dialogs/plattformdialoge.h"
#include "common/runtime/programm.h"
#include "tests/support/arbeitsordner.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/warten.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <commctrl.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

TEST(ScriptedDialogs, ScriptedAnswersReachTheCallerInOrder)
{
    ScriptedDialogs dialoge;
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Überschreiben?", .Teiltext = true, .Buttons = vbOKCancel | vbQuestion},
                    vbOK);
    dialoge.Erwarte(EingabeFrage{.Prompt = L"Ordner-Namen eingeben:", .Teiltext = true, .Standard = L"Neuer Ordner"},
                    L"Fotos");
    dialoge.Erwarte(DateiFrage{.Speichern = true, .Titel = L"Album speichern"},
                    DateiAuswahl{L"C:\\Album\\Album-Quendrix.html", 2});
    dialoge.Erwarte(OrdnerFrage{.MitDateien = false}, L"C:\\Bilder");
    dialoge.Erwarte(FarbFrage{.Start = RGB(192, 192, 192)}, RGB(1, 2, 3));
    dialoge.Erwarte(DruckerFrage{}, std::nullopt);

    // Only the excerpt "Überschreiben?" is scripted, and Teiltext lets it match inside the longer
    // text. The buttons still have to agree exactly.
    EXPECT_EQ(Dialog().MsgBox(L"C:\\a.txt\r\nDie Datei ist schon vorhanden!\r\n\r\nÜberschreiben?",
                              vbOKCancel | vbQuestion),
              vbOK);
    EXPECT_EQ(Dialog().InputBox(L"C:\\  +\r\n\r\nNeuen Unterordner erstellen. Ordner-Namen eingeben:", L"",
                                L"Neuer Ordner"),
              L"Fotos");
    DateiDialogOptionen speichern;
    speichern.Titel = L"Album speichern";
    EXPECT_EQ(Dialog().DateiSpeichern(speichern), (DateiAuswahl{L"C:\\Album\\Album-Quendrix.html", 2}));
    EXPECT_EQ(Dialog().OrdnerWaehlen(L"Bitte einen Ordner wählen:", L"C:\\"), L"C:\\Bilder");
    EXPECT_EQ(Dialog().FarbeWaehlen(RGB(192, 192, 192)), RGB(1, 2, 3));
    EXPECT_EQ(Dialog().DruckerWaehlen(), std::nullopt);

    EXPECT_EQ(dialoge.Offen(), 0u);
    // The log keeps questions in the order asked, with the full text the caller passed and not the
    // scripted excerpt.
    ASSERT_EQ(dialoge.Gefragt().size(), 6u);
    const GestellteFrage& eingabe = dialoge.Gefragt()[1];
    EXPECT_EQ(eingabe.Art, DialogArt::InputBox);
    EXPECT_EQ(eingabe.Text, L"C:\\  +\r\n\r\nNeuen Unterordner erstellen. Ordner-Namen eingeben:");
    EXPECT_EQ(eingabe.Standard, L"Neuer Ordner");
    // For a folder dialog the log holds the title as Text and the start folder as Standard.
    EXPECT_EQ(dialoge.Gefragt()[3].Text, L"Bitte einen Ordner wählen:");
    EXPECT_EQ(dialoge.Gefragt()[3].Standard, L"C:\\");
}

TEST(ScriptedDialogs, EmptyTitleBecomesTheProductName)
{
    ProgrammProduktnameSetzen(L"QuendrixTitelTest");
    ScriptedDialogs dialoge;
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Keine Drucksendung (mehr)", .Titel = L"QuendrixTitelTest"}, vbOK);
    dialoge.Erwarte(EingabeFrage{.Prompt = L"Zahl eingeben:", .Titel = L"QuendrixTitelTest"}, L"30");
    // A title passed by the caller stays as it is; the product name steps in only where none is
    // given.
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Eingabe-Fehler.", .Titel = L"Album"}, vbOK);

    Dialog().MsgBox(L"Keine Drucksendung (mehr)", vbInformation);
    Dialog().InputBox(L"Zahl eingeben:");
    Dialog().MsgBox(L"Eingabe-Fehler.", vbExclamation, L"Album");
    EXPECT_EQ(dialoge.Offen(), 0u);
}

TEST(ScriptedDialogs, UnscriptedQuestionFailsAtOnceAndGetsTheCancelAnswer)
{
    struct Fall {
        int buttons;
        int antwort;
    };
    // The answer is the most cautious button the box has: Cancel where there is one, otherwise No
    // or Abort, and OK only when it is the sole button.
    const Fall faelle[] = {
        {vbOKOnly | vbInformation, vbOK},
        {vbOKCancel | vbQuestion | vbDefaultButton2, vbCancel},
        {vbYesNoCancel | vbQuestion | vbDefaultButton3 | vbMsgBoxSetForeground, vbCancel},
        {vbYesNo, vbNo},
        {vbAbortRetryIgnore, vbAbort},
        {vbRetryCancel, vbCancel},
    };
    ScriptedDialogs dialoge;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.buttons);
        // Starts at 0, which is no button's value, so the check below shows that the call really
        // returned an answer.
        int antwort = 0;
        // The macro demands exactly one non-fatal failure containing this text and keeps it from
        // failing the test itself. The call returns normally, so the assignment takes place.
        EXPECT_NONFATAL_FAILURE(antwort = Dialog().MsgBox(L"Papierkorb leeren?\r\nAlle Dateien", fall.buttons),
                                "Unerwartete Frage: MsgBox \"Papierkorb leeren?\r\nAlle Dateien\"");
        EXPECT_EQ(antwort, fall.antwort);
    }
    std::optional<std::wstring> eingabe = L"x";
    EXPECT_NONFATAL_FAILURE(eingabe = Dialog().InputBox(L"Name:"), "InputBox \"Name:\"");
    EXPECT_EQ(eingabe, std::nullopt);
    std::optional<DateiAuswahl> datei = DateiAuswahl{L"x", 1};
    EXPECT_NONFATAL_FAILURE(datei = Dialog().DateiOeffnen({}), "DateiOeffnen");
    EXPECT_EQ(datei, std::nullopt);
    // Unscripted questions are logged too: six boxes from the table plus the input and the file
    // dialog make 8.
    EXPECT_EQ(dialoge.Gefragt().size(), std::size(faelle) + 2);
}

TEST(ScriptedDialogs, QuestionThatDoesNotMatchTheNextScriptedOneFails)
{
    struct Fall {
        MsgBoxFrage erwartet;
        bool passt;
    };
    const std::wstring text = L"Datei nicht gefunden.";
    // The whole text must match unless Teiltext is set. Buttons and Titel are compared only where
    // they are given, and then exactly: vbOKOnly does not match a box with vbInformation.
    const Fall faelle[] = {
        {{.Text = L"Datei nicht gefunden."}, true},
        {{.Text = L"nicht gefunden"}, false},
        {{.Text = L"nicht gefunden", .Teiltext = true}, true},
        {{.Text = text, .Buttons = vbInformation}, true},
        {{.Text = text, .Buttons = vbOKOnly}, false},
        {{.Text = text, .Titel = L"Quendrix"}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.erwartet.Text << " " << fall.erwartet.Teiltext);
        ScriptedDialogs dialoge;
        dialoge.Erwarte(fall.erwartet, vbOK);
        if (fall.passt) {
            Dialog().MsgBox(text, vbInformation, L"Suche");
            EXPECT_EQ(dialoge.Offen(), 0u);
        } else {
            EXPECT_NONFATAL_FAILURE(Dialog().MsgBox(text, vbInformation, L"Suche"), "Erwartet war: MsgBox");
            // A mismatch does not use up the scripted question. It is then asked correctly, with
            // value_or filling in what the script left open, because an unasked question would
            // fail the test when dialoge is destroyed.
            EXPECT_EQ(dialoge.Offen(), 1u);
            Dialog().MsgBox(fall.erwartet.Text, fall.erwartet.Buttons.value_or(vbOKOnly),
                            fall.erwartet.Titel.value_or(L"Suche"));
        }
    }
}

TEST(ScriptedDialogs, WrongKindOfDialogFailsEvenWhenTheTextMatches)
{
    ScriptedDialogs dialoge;
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Ordner"}, L"C:\\");
    EXPECT_NONFATAL_FAILURE(Dialog().MsgBox(L"Ordner"), "Erwartet war: OrdnerWaehlen, Titel Ordner");
    // The scripted folder question is still waiting after the wrong kind of dialog and is answered
    // now.
    EXPECT_EQ(Dialog().OrdnerWaehlen(L"Ordner"), L"C:\\");
}

TEST(ScriptedDialogs, ScriptedQuestionNeverAskedFailsAtTheEnd)
{
    // The failure comes from the destructor, so the object has to live and die inside the macro's
    // own block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialoge;
            dialoge.Erwarte(MsgBoxFrage{.Text = L"Vorlage drucken?"}, vbCancel);
        },
        "Erwartete Frage nicht gestellt: MsgBox \"Vorlage drucken?\"");
}

TEST(ScriptedDialogs, AnswerWithoutAButtonInTheBoxFails)
{
    ScriptedDialogs dialoge;
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Übernehmen?"}, vbYes);
    // The script itself names no buttons, so the bad answer can only be noticed when the box is
    // asked for: OK and Cancel offer no Yes.
    EXPECT_NONFATAL_FAILURE(Dialog().MsgBox(L"Übernehmen?", vbOKCancel), "hat keinen Knopf");
}

TEST(ScriptedDialogs, InstallsItselfAndRestoresTheLayerBefore)
{
    // Each instance puts back the layer it found, which works only when they are destroyed in
    // reverse order of creation, as nested scopes ensure.
    Dialoge* vorher = &Dialog();
    {
        ScriptedDialogs aussen;
        EXPECT_EQ(&Dialog(), &aussen);
        {
            ScriptedDialogs innen;
            EXPECT_EQ(&Dialog(), &innen);
        }
        EXPECT_EQ(&Dialog(), &aussen);
    }
    EXPECT_EQ(&Dialog(), vorher);
}

TEST(Dateidialog, FilterTextBecomesTheNulSeparatedList)
{
    struct Fall {
        std::wstring filter;
        std::wstring liste;
    };
    using namespace std::string_literals;
    // Each part ends with a NUL and one more closes the list, with or without a final "|". A label
    // without a pattern, like "Ohne Muster", is dropped. The s suffix is needed: a plain literal
    // would be cut at its first NUL.
    const Fall faelle[] = {
        {L"Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|", L"Text (*.txt)\0*.txt\0Alle Dateien (*.*)\0*.*\0\0"s},
        {L"Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*", L"Text (*.txt)\0*.txt\0Alle Dateien (*.*)\0*.*\0\0"s},
        {L"Hintergrund-Bild (*.bmp;*.jpg)|*.bmp;*.jpg|", L"Hintergrund-Bild (*.bmp;*.jpg)\0*.bmp;*.jpg\0\0"s},
        {L"Bild aus Datei |*.exe;*.ico|Ohne Muster", L"Bild aus Datei \0*.exe;*.ico\0\0"s},
        {L"", L"\0"s},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.filter);
        EXPECT_EQ(qx::FilterListe(fall.filter), fall.liste);
    }
}

// Text beyond 511 characters is cut off. When called from the helper thread, it relies on the
// window's own thread handling messages, which a modal box does while it is open.
std::wstring FensterText(HWND fenster)
{
    wchar_t text[512] = L"";
    GetWindowTextW(fenster, text, 512);
    return text;
}

// The real layer while it lives, whatever the test program installed.
class EchteDialogeImTest {
public:
    // Setting nullptr selects the real layer. The previous one is only remembered, not owned, so
    // it has to outlive this object.
    EchteDialogeImTest() : vorher_(&Dialog()) { DialogeSetzen(nullptr); }
    ~EchteDialogeImTest() { DialogeSetzen(vorher_); }

private:
    Dialoge* vorher_;
};

// Waits on its own thread for a dialog box of the test's thread, then acts on it the
// way a user would; so the real boxes can be shown without blocking the test.
class DialogBedienung {
public:
    explicit DialogBedienung(std::function<void(HWND)> handlung)
        : faden_(GetCurrentThreadId()), handlung_(std::move(handlung)), arbeiter_([this] { Warten(); })
    {
    }
    ~DialogBedienung() { Beenden(); }

    // Whether a box came; ends the waiting.
    bool Gefunden()
    {
        Beenden();
        return gefunden_;
    }
    const std::wstring& Titel()
    {
        Beenden();
        return titel_;
    }

private:
    // "#32770" is the window class of standard Windows dialogs. FALSE ends the enumeration at the
    // first visible one; TRUE goes on to the next window.
    static BOOL CALLBACK Pruefen(HWND fenster, LPARAM suche)
    {
        wchar_t klasse[16] = L"";
        GetClassNameW(fenster, klasse, 16);
        if (std::wstring(klasse) != L"#32770" || !IsWindowVisible(fenster))
            return TRUE;
        *reinterpret_cast<HWND*>(suche) = fenster;
        return FALSE;
    }

    void Warten()
    {
        HWND box = nullptr;
        // Also true when the waiting is to stop, so a test in which no box appears does not sit
        // out the whole time limit. box is then still null, and nothing is acted on.
        const auto gekommen = [&] {
            EnumThreadWindows(faden_, Pruefen, reinterpret_cast<LPARAM>(&box));
            return box != nullptr || aufhoeren_;
        };
        // A box is visible once its dialog procedure has set it up.
        if (!WartenBis(gekommen, "a dialog box") || !box)
            return;
        // Read before handlung_ runs, since that usually closes the box and the window would then
        // be gone.
        titel_ = FensterText(box);
        gefunden_ = true;
        // Runs on the helper thread. Tests let it write into their own variables and may read
        // those only after Gefunden() or Titel() has joined the thread.
        handlung_(box);
    }

    void Beenden()
    {
        // Calling this before the dialog has been shown would end the wait too early. Repeated
        // calls are harmless because a joined thread is no longer joinable. The join also makes
        // titel_ and gefunden_ readable without a lock.
        aufhoeren_ = true;
        if (arbeiter_.joinable())
            arbeiter_.join();
    }

    DWORD faden_;
    std::function<void(HWND)> handlung_;
    std::wstring titel_;
    bool gefunden_ = false;
    std::atomic<bool> aufhoeren_{false};
    std::thread arbeiter_;
};

// Texts of the box's direct children of one window class.
std::vector<std::wstring> Beschriftungen(HWND box, const wchar_t* klasse)
{
    std::vector<std::wstring> texte;
    // Passing the last child found makes the search go on behind it, until null ends the loop.
    for (HWND kind = FindWindowExW(box, nullptr, klasse, nullptr); kind;
         kind = FindWindowExW(box, kind, klasse, nullptr))
        texte.push_back(FensterText(kind));
    return texte;
}

// The text of the tree's selected node; empty without one.
std::wstring GewaehlterKnoten(HWND baum)
{
    wchar_t text[MAX_PATH] = L"";
    TVITEMW knoten{};
    knoten.mask = TVIF_TEXT;
    knoten.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(baum, TVM_GETNEXTITEM, TVGN_CARET, 0));
    knoten.pszText = text;
    knoten.cchTextMax = MAX_PATH;
    if (!knoten.hItem || !SendMessageW(baum, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&knoten)))
        return L"";
    return text;
}

// Posted, not sent: the call returns at once and the box's own message loop handles the click, so
// the helper thread does not wait for the box to close.
void Druecken(HWND box, int knopf) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), 0); }

TEST(EchteDialoge, MessageBoxIsAnsweredWithoutBlockingAndCarriesTheProductName)
{
    ProgrammProduktnameSetzen(L"QuendrixEchtTest");
    EchteDialogeImTest echt;
    std::vector<std::wstring> texte;
    DialogBedienung bedienung([&](HWND box) {
        texte = Beschriftungen(box, L"Static");
        Druecken(box, IDCANCEL);
    });
    EXPECT_EQ(Dialog().MsgBox(L"Wirklich abbrechen?", vbOKCancel | vbQuestion | vbDefaultButton2), vbCancel);
    ASSERT_TRUE(bedienung.Gefunden());
    EXPECT_EQ(bedienung.Titel(), L"QuendrixEchtTest");
    EXPECT_NE(std::find(texte.begin(), texte.end(), L"Wirklich abbrechen?"), texte.end());
}

TEST(EchteDialoge, InputBoxGivesTheTypedTextOnOkAndNothingOnCancel)
{
    EchteDialogeImTest echt;
    {
        std::vector<std::wstring> knoepfe;
        std::wstring vorgabe;
        DialogBedienung bedienung([&](HWND box) {
            knoepfe = Beschriftungen(box, L"Button");
            const HWND eingabe = FindWindowExW(box, nullptr, L"Edit", nullptr);
            // The preset text has to be read before it is replaced below. WM_SETTEXT is sent and
            // so finished before the posted OK is handled.
            vorgabe = FensterText(eingabe);
            SendMessageW(eingabe, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Urlaub 2024"));
            Druecken(box, IDOK);
        });
        EXPECT_EQ(Dialog().InputBox(L"Ordner-Namen eingeben:", L"Neuer Ordner", L"Neuer Ordner"), L"Urlaub 2024");
        ASSERT_TRUE(bedienung.Gefunden());
        EXPECT_EQ(bedienung.Titel(), L"Neuer Ordner");
        EXPECT_EQ(vorgabe, L"Neuer Ordner");
        EXPECT_EQ(knoepfe, (std::vector<std::wstring>{L"OK", L"Abbrechen"}));
    }
    {
        DialogBedienung bedienung([](HWND box) { Druecken(box, IDCANCEL); });
        // Cancelling gives nullopt, not the preset "30", so callers can tell it from an accepted
        // default.
        EXPECT_EQ(Dialog().InputBox(L"Zahl eingeben:", L"Album", L"30"), std::nullopt);
        EXPECT_TRUE(bedienung.Gefunden());
    }
}

TEST(EchteDialoge, ColourDialogStartsWithTheColourAndCarriesTheTitle)
{
    EchteDialogeImTest echt;
    DialogBedienung bedienung([](HWND box) { Druecken(box, IDOK); });
    // Confirming without a choice must return the start colour, which shows that it reached the
    // dialog.
    EXPECT_EQ(Dialog().FarbeWaehlen(RGB(12, 34, 56), L"Andere Farbe wählen..."), RGB(12, 34, 56));
    ASSERT_TRUE(bedienung.Gefunden());
    EXPECT_EQ(bedienung.Titel(), L"Andere Farbe wählen...");
}

TEST(EchteDialoge, OpenDialogGivesTheChosenFile)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / L"qx dialog test";
    std::filesystem::create_directories(ordner);
    const std::filesystem::path datei = ordner / L"Notiz ä.txt";
    std::ofstream(datei) << "x";

    EchteDialogeImTest echt;
    DialogBedienung bedienung([&](HWND box) {
        // The explorer-style dialog keeps the file name in combo box cmb13 (edit edt1 in older layouts).
        HWND feld = GetDlgItem(box, 0x47C);
        if (!feld)
            feld = GetDlgItem(box, 0x480);
        SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(datei.c_str()));
        Druecken(box, IDOK);
    });
    DateiDialogOptionen optionen;
    optionen.Titel = L"Öffnen";
    optionen.Filter = L"Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|";
    // Counted from 1, so 2 is "Alle Dateien". Neither the first filter nor a default of 1 could
    // pass the check on the result.
    optionen.FilterIndex = 2;
    optionen.Ordner = ordner.wstring();
    ArbeitsordnerTemp arbeitsordner;
    const auto auswahl = Dialog().DateiOeffnen(optionen);
    // File dialogs can change the working folder of the process; it must be the same after the
    // call as before.
    EXPECT_EQ(std::filesystem::current_path(), arbeitsordner.Pfad());
    ASSERT_TRUE(bedienung.Gefunden());
    EXPECT_EQ(bedienung.Titel(), L"Öffnen");
    ASSERT_TRUE(auswahl.has_value());
    EXPECT_EQ(auswahl->Pfad, datei.wstring());
    EXPECT_EQ(auswahl->FilterIndex, 2);
    // Errors while tidying up go into egal, so they neither throw nor fail the test.
    std::error_code egal;
    std::filesystem::remove_all(ordner, egal);
}

TEST(EchteDialoge, FolderDialogGivesTheStartFolderWhenConfirmed)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / L"qx ordner test";
    std::filesystem::create_directories(ordner);
    EchteDialogeImTest echt;
    bool startordnerGewaehlt = false;
    DialogBedienung bedienung([&](HWND box) {
        // The tree selects the start folder once it has been filled; before that the
        // selection may sit on another node.
        const HWND baum = FindWindowExW(box, nullptr, WC_TREEVIEWW, nullptr);
        // Pressing OK too early could return another node. OK is pressed even if the wait runs
        // out, as the modal box would otherwise stay open and block the test; the flag reports the
        // miss afterwards.
        startordnerGewaehlt = WartenBis([&] { return GewaehlterKnoten(baum) == ordner.filename().wstring(); },
                                        "the start folder selected in the tree");
        Druecken(box, IDOK);
    });
    const auto gewaehlt = Dialog().OrdnerWaehlen(L"Bitte einen Ordner wählen:", ordner.wstring());
    ASSERT_TRUE(bedienung.Gefunden());
    EXPECT_TRUE(startordnerGewaehlt);
    ASSERT_TRUE(gewaehlt.has_value());
    // Compares the folders themselves and not their spelling, since one folder can be written as
    // different paths.
    EXPECT_TRUE(std::filesystem::equivalent(*gewaehlt, ordner));
    std::error_code egal;
    std::filesystem::remove_all(ordner, egal);
}

TEST(EchteDialoge, PrinterDialogWithoutPrinterGivesNothing)
{
    EchteDialogeImTest echt;
    // Where a printer is set up the dialog shows; cancel it then.
    DialogBedienung bedienung([](HWND box) { Druecken(box, IDCANCEL); });
    // Whether a box came is not checked, because both ways must give nullopt. If none comes, the
    // destructor of bedienung ends the waiting.
    EXPECT_EQ(Dialog().DruckerWaehlen(), std::nullopt);
}

}  // namespace
