/*
 * Holds a table of settings files as raw bytes, each with the line count and settings that reading
 * has to give, so that a test can loop over them and compare.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

// Settings files as a user may hand them to the reader, with the line count and the
// settings (section, key, value, in reading order) that reading them gives.
using Einstellungstripel = std::tuple<std::wstring, std::wstring, std::wstring>;

struct Einstellungsdateifall {
    const char* name;
    std::string inhalt;
    // Counts the lines read, including the header, empty ones and those that give no setting; a
    // last line without a line end counts too.
    long zeilen;
    std::vector<Einstellungstripel> einstellungen;
};

// The table is built on the first call and lives to the program's end, so the reference stays
// valid.
inline const std::vector<Einstellungsdateifall>& Einstellungsdateifaelle()
{
    using namespace std::string_literals;
    // The bytes are ANSI, with 0xE4 for the umlaut. In the row with the BOM this byte is not valid
    // UTF-8, and the settings after it are still expected as UTF-8, so the BOM decides.
    static const std::string kopf =
        "[+++ Quendrix, Liste gespeichert:  Mo 01.02.2027 10:00. Trennzeichen = TABulator. "
        "Einlesbare Einstellungen, Vorsicht bei Ver\xe4nderungen. +++]";
    static const std::string lang(100000, 'x');
    // Lines with fewer than three fields, an empty field, a NUL or a backslash in the section give
    // no setting. A repeat of the same section, key and value in other letters is dropped, but
    // Design 7 after Design 5 stays, so order decides which value wins. The s suffix keeps the
    // bytes after \x00, where a plain literal would end as a string.
    static const std::vector<Einstellungsdateifall> faelle = {
        {"leer", "", 0, {}},
        {"nur Kopfzeile", kopf + "\r\n\r\n", 2, {}},
        {"Binärbytes und NUL",
         "\x01\xff\x81\x00\x90\r\nOptionen\tK\x00y\tV\t\r\n\x00\tA\tB\t\r\nOptionen\tGut\t\x8d\x9d\t\r\n"s,
         4,
         {{L"Optionen", L"Gut", L"\u008d\u009d"}}},
        {"Zeilen ohne TAB", kopf + "\r\nOptionen Design 5\r\nnoch eine Zeile", 3, {}},
        {"ein leeres Feld", "Optionen\t\tV\t\r\nOptionen\tK\t\t\r\n\tK\tV\t\r\n\t\t\t\r\n", 4, {}},
        {"Zeile von 100.000 Zeichen",
         lang + "\r\nOptionen\tLang\t" + lang + "\t\r\n" + lang + "\t\r\n",
         3,
         {{L"Optionen", L"Lang", std::wstring(100000, L'x')}}},
        {"nur CR", kopf + "\rOptionen\tA\t1\t\rOptionen\tB\t2\t\r", 3, {{L"Optionen", L"A", L"1"}, {L"Optionen", L"B", L"2"}}},
        {"nur LF", kopf + "\nOptionen\tA\t1\t\nOptionen\tB\t2\t\n", 3, {{L"Optionen", L"A", L"1"}, {L"Optionen", L"B", L"2"}}},
        {"UTF-8 mit BOM",
         "\xef\xbb\xbf" + kopf + "\r\nOptionen\tSchaltert\xc3\xb6ne\t0\t\r\nRecent_Ordner\tRecent01\tC:\\M\xc3\xbcll\\\t\r\n",
         3,
         {{L"Optionen", L"Schaltertöne", L"0"}, {L"Recent_Ordner", L"Recent01", L"C:\\Müll\\"}}},
        {"ANSI-Umlaute", "Optionen\tSchaltert\xf6ne\t1\t\r\n", 1, {{L"Optionen", L"Schaltertöne", L"1"}}},
        {"UTF-8 ohne BOM, wie Notepad speichert",
         "[+++ Quendrix, Vorsicht bei Ver\xc3\xa4nderungen. +++]\r\nOptionen\tSchaltert\xc3\xb6ne\t0\t\r\nRecent_Ordner\tRecent01\tC:\\\xd0\xa4\xd0\xbe\xd1\x82\xd0\xbe\\\t\r\n",
         3,
         {{L"Optionen", L"Schaltertöne", L"0"}, {L"Recent_Ordner", L"Recent01", L"C:\\Фото\\"}}},
        {"kein gültiges UTF-8 ist ANSI",
         "Optionen\tText\tSchaltert\xc3\xb6ne M\xfcll\t\r\n",
         1,
         {{L"Optionen", L"Text", L"SchaltertÃ¶ne Müll"}}},
        {"doppelt in anderer Schreibung",
         "Optionen\tDesign\t5\t\r\nOPTIONEN\tdesign\t5\t\r\nOptionen\tDesign\t7\t\r\n",
         3,
         {{L"Optionen", L"Design", L"5"}, {L"Optionen", L"Design", L"7"}}},
        {"Filter nach Recent_Filter",
         "Recent_Filter\tRecent01\t*.txt\t\r\nFilter\tRecent01\t*.txt\t\r\n",
         2,
         {{L"Recent_Filter", L"Recent01", L"*.txt"}, {L"Filter", L"Recent01", L"*.txt"}}},
        {"weitere Felder und kein letzter TAB",
         "Optionen\tA\t1\tmehr\tFelder\r\nOptionen\tB\t2",
         2,
         {{L"Optionen", L"A", L"1"}, {L"Optionen", L"B", L"2"}}},
        {"Abschnitt mit Pfad", "..\\..\\Andere\tK\tV\t\r\nOptionen\\Unter\tK\tV\t\r\n", 2, {}},
    };
    return faelle;
}
