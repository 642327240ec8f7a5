#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qx {

// The test mode of both programs, for tests that start a built program and drive it as a
// user does. It is on only when the environment variable QX_TESTORDNER names a folder;
// then the dialogs layer answers from the script "skript.txt" in that folder and the
// starter starts nothing, both writing what happened into "protokoll.txt" there.
//
// skript.txt (UTF-8, read anew at every question, so a test may add steps while the
// program runs): one answer a line, in the order the questions come, fields split by TAB:
//   MsgBox    part of the text     answer (1 OK, 2 Abbrechen, 6 Ja, 7 Nein ...)
//   InputBox  part of the prompt   the text typed (no third field: Abbrechen)
//   DateiOeffnen, DateiSpeichern, Ordner   part of the title   the path chosen (none: Abbrechen)
// A question that is not the next step's kind or does not hold its text gets the answer
// of a cancelled box and an "Unerwartet" line; the step waits for the next question.
//
// protokoll.txt (UTF-8), one line an event, fields split by TAB:
//   Frage      kind    text (title for file and folder dialogs)    buttons    answer
//   Unerwartet kind    text    buttons
//   Start      Shell   verb    file    parameter
//   Start      Befehl|Prozess  command line
// In texts of both files a backslash, line feed, carriage return and TAB are written
// "\\", "\n", "\r" and "\t".
//
// Installs the layers and returns the folder when the mode is on.
std::optional<std::wstring> TestbetriebEinrichten();

// A text with backslash, line breaks and TABs escaped as both files write them, and back.
std::wstring TestbetriebMaskiert(const std::wstring& text);
std::wstring TestbetriebDemaskiert(const std::wstring& text);

// The lines of the script or the log, each split into its fields, unescaped; and one line
// appended to such a file.
std::vector<std::vector<std::wstring>> TestbetriebZeilen(const std::wstring& pfad);
void TestbetriebZeileAnhaengen(const std::wstring& pfad, std::initializer_list<std::wstring> felder);

}  // namespace qx
