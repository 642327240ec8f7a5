/*
 * Checks what the dialog helpers ask for and how they turn the answer into a return value.
 * ScriptedDialogs takes the place of the real dialogs: Erwarte sets the expected question together
 * with its answer, then the helper is called and its result compared. It must therefore exist,
 * with its script filled in, before the helper runs. The file dialogs report a cancel as no value,
 * the folder and input dialogs as an empty string.
 */
#include "common/util/auswahldialoge.h"
#include "common/runtime/programm.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using Dateiwahl = std::function<std::optional<std::wstring>()>;

TEST(Dateidialoge, OrdnerNameTitelUndFilterJeDialog)
{
    struct Fall {
        const char* name;
        // Wrapped in a function because each case makes the same call three times, once for each
        // kind of answer.
        Dateiwahl aufruf;
        DateiFrage frage;
    };
    // The filter is label, pattern in brackets, pattern, then fixed entries. No space is added, so
    // "Programme" gives "Programme(*.exe)" while "Programm " with its own space gives "Programm
    // (*.exe)". Opening adds "Nur-Text", saving adds "Text", and DateiOeffnenDialog adds only the
    // entry for all files.
    const Fall faelle[] = {
        {"DateiOeffnenWaehlen",
         [] {
             // The path is split after its last backslash: "C:\Programme\" becomes the folder and
             // the rest the file name. Without a backslash the whole text is the name and the
             // folder stays empty. DateiOeffnenDialog differs: it passes the full path as the
             // folder and its last part as the name.
             return DateiOeffnenWaehlen(L"C:\\Programme\\eine beliebige Datei markieren",
                                        L"Ein Programm (*.exe) auswählen...", L"Programme", L"*.exe");
         },
         DateiFrage{.Speichern = false,
                    .Titel = L"Ein Programm (*.exe) auswählen...",
                    .Filter = L"Programme(*.exe)|*.exe|Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|",
                    .Ordner = L"C:\\Programme\\",
                    .Dateiname = L"eine beliebige Datei markieren"}},
        {"DateiOeffnenWaehlen ohne Schrägstrich",
         [] { return DateiOeffnenWaehlen(L"Einstellungen.txt", L"Öffnen...", L"Einstellungen", L"*.txt"); },
         DateiFrage{.Speichern = false,
                    .Titel = L"Öffnen...",
                    .Filter = L"Einstellungen(*.txt)|*.txt|Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|",
                    .Ordner = L"",
                    .Dateiname = L"Einstellungen.txt"}},
        {"DateiOeffnenWaehlen ohne Pfad",
         [] { return DateiOeffnenWaehlen(L"", L"Öffnen", L"Programm ", L"*.exe"); },
         DateiFrage{.Speichern = false,
                    .Titel = L"Öffnen",
                    .Filter = L"Programm (*.exe)|*.exe|Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|",
                    .Ordner = L"",
                    .Dateiname = L""}},
        {"DateiSpeichernWaehlen",
         [] { return DateiSpeichernWaehlen(L"D:\\Album\\Seite.html", L"Speichern unter", L"Web-Seite", L"*.htm*"); },
         DateiFrage{.Speichern = true,
                    .Titel = L"Speichern unter",
                    .Filter = L"Web-Seite(*.htm*)|*.htm*|Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|",
                    .Ordner = L"D:\\Album\\",
                    .Dateiname = L"Seite.html"}},
        {"DateiOeffnenDialog",
         [] { return DateiOeffnenDialog(L"C:\\Bilder\\Urlaub", L"Bilder ", L"*.jpg;*.bmp"); },
         DateiFrage{.Speichern = false,
                    .Titel = L"Öffnen",
                    .Filter = L"Bilder (*.jpg;*.bmp)|*.jpg;*.bmp|Alle Dateien (*.*)|*.*|",
                    .Ordner = L"C:\\Bilder\\Urlaub",
                    .Dateiname = L"Urlaub"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new script for each case, so that Gefragt holds only this case's questions and entry 0
        // is the one just asked.
        ScriptedDialogs dialoge;
        dialoge.Erwarte(fall.frage, DateiAuswahl{L"C:\\Gewählt\\datei.txt", 3});
        EXPECT_EQ(fall.aufruf(), L"C:\\Gewählt\\datei.txt");
        // An assertion and not an expectation, because the next line reads entry 0 and needs it to
        // exist.
        ASSERT_EQ(dialoge.Gefragt().size(), 1u);
        EXPECT_EQ(dialoge.Gefragt()[0].Datei.FilterIndex, 1);

        // Cancel and an empty choice give no value.
        dialoge.Erwarte(fall.frage, std::nullopt);
        EXPECT_EQ(fall.aufruf(), std::nullopt);
        // An answer without a path counts as a cancel, so a caller that gets a value never has to
        // test it for being empty.
        dialoge.Erwarte(fall.frage, DateiAuswahl{L"", 1});
        EXPECT_EQ(fall.aufruf(), std::nullopt);
    }
}

TEST(Ordnerdialoge, TitelUndDateienWerdenDurchgereicht)
{
    ScriptedDialogs dialoge;
    // With MitDateien set the answer may be a file, and its path comes back unchanged.
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Ordner auswählen:", .Startordner = L"", .MitDateien = true},
                    L"C:\\Daten\\x.txt");
    // The cancel comes back as an empty string here, not as a missing value.
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Bitte einen Ordner wählen:", .MitDateien = false}, std::nullopt);
    EXPECT_EQ(OrdnerAuswahlDialog(L"Ordner auswählen:", true), L"C:\\Daten\\x.txt");
    EXPECT_EQ(OrdnerAuswahlDialog(L"Bitte einen Ordner wählen:", false), L"");
}

TEST(Ordnerdialoge, OrdnerWaehlenGibtLeeremTitelDenStandardtitel)
{
    ScriptedDialogs dialoge;
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Wählen Sie einen Ordner:", .MitDateien = false}, L"C:\\Daten");
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Ordner für Notizen wählen:", .MitDateien = true}, std::nullopt);
    // The questions are scripted in the order of the calls below; this one belongs to the call
    // with the literal title.
    dialoge.Erwarte(OrdnerFrage{.Titel = L"Wählen Sie einen Ordner:", .MitDateien = true}, L"C:\\");

    // Passed empty on purpose: the standard title is not only shown but also written back into the
    // caller's variable, as the check after the call shows. A title that has text stays as it is.
    std::wstring titel;
    EXPECT_EQ(OrdnerWählen(titel, false), L"C:\\Daten");
    EXPECT_EQ(titel, L"Wählen Sie einen Ordner:");
    std::wstring eigener = L"Ordner für Notizen wählen:";
    EXPECT_EQ(OrdnerWählen(eigener, true), L"");
    EXPECT_EQ(eigener, L"Ordner für Notizen wählen:");
    // A literal is accepted too and gets the same standard title, though there is no variable to
    // read it from afterwards.
    EXPECT_EQ(OrdnerWählen(L"", true), L"C:\\");
}

TEST(Eingabedialog, PromptTitelUndVorgabe)
{
    // Has to come before the second EingabeDialog call, whose empty title is replaced by this
    // product name.
    ProgrammProduktnameSetzen(L"QxEingabeTest");
    ScriptedDialogs dialoge;
    dialoge.Erwarte(EingabeFrage{.Prompt = L"Name:", .Titel = L"Umbenennen", .Standard = L"alt.txt"}, L"neu.txt");
    dialoge.Erwarte(EingabeFrage{.Prompt = L"Name:", .Titel = L"QxEingabeTest", .Standard = L""}, std::nullopt);
    // The arguments run default text, title, prompt, the reverse of the field order in
    // EingabeFrage; all are strings, so a mix-up would still compile.
    EXPECT_EQ(EingabeDialog(L"alt.txt", L"Umbenennen", L"Name:"), L"neu.txt");
    EXPECT_EQ(EingabeDialog(L"", L"", L"Name:"), L"");
}

}  // namespace
