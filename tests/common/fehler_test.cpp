/*
 * Checks how errors from different sources become a Fehlerwert, a number with a description.
 * FehlerAusNummer supplies the German text for a number, and the results from Win32 codes and from
 * C++ exceptions are measured against it. FehlerAusSystem differs: it keeps the platform's own
 * code and takes the system's message. FehlerText joins number, description and a context into one
 * line.
 */
#include "common/runtime/fehler.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

struct NummerFall {
    long nummer;
    const wchar_t* beschreibung;
};

TEST(FehlerAusNummer, DeutscheBeschreibungen)
{
    // 0 means no error and has an empty text. A number without an entry, such as 12345, keeps its
    // value and gets the general description.
    const NummerFall faelle[] = {
        {0, L""},
        {5, L"Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {6, L"Überlauf"},
        {7, L"Nicht genügend Speicher"},
        {9, L"Index außerhalb des gültigen Bereichs"},
        {13, L"Typen unverträglich"},
        {53, L"Datei nicht gefunden"},
        {58, L"Datei existiert bereits"},
        {70, L"Zugriff verweigert"},
        {75, L"Fehler beim Zugriff auf Pfad/Datei"},
        {76, L"Pfad nicht gefunden"},
        {91, L"Objektvariable oder With-Blockvariable nicht festgelegt"},
        {12345, L"Anwendungs- oder objektdefinierter Fehler"},
    };
    for (const NummerFall& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        const Fehlerwert fehler = FehlerAusNummer(fall.nummer);
        EXPECT_EQ(fehler.Nummer, fall.nummer);
        EXPECT_EQ(fehler.Beschreibung, fall.beschreibung);
    }
}

// Every number the programs can meet has its own description.
TEST(FehlerAusNummer, KlassischeNummernHabenEigenenText)
{
    const long nummern[] = {3, 5, 6, 7, 9, 11, 13, 52, 53, 54, 55, 57, 58, 61, 62, 67, 68, 70,
                            71, 74, 75, 76, 91, 380, 424, 429, 438, 481, 482};
    // A number without an entry falls back to this general text, so comparing with it finds gaps
    // in the list without repeating each description here.
    const std::wstring unbekannt = FehlerAusNummer(12345).Beschreibung;
    for (long nummer : nummern) {
        SCOPED_TRACE(nummer);
        const std::wstring text = FehlerAusNummer(nummer).Beschreibung;
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text, unbekannt);
    }
}

struct Win32Fall {
    DWORD code;
    long nummer;
};

TEST(FehlerAusWin32, OrdnetPlattformfehlerZu)
{
    // Several codes may share one number: a denied access and a sharing violation both give 70,
    // and both codes for lack of memory give 7.
    const Win32Fall faelle[] = {
        {ERROR_SUCCESS, 0},          {ERROR_FILE_NOT_FOUND, 53}, {ERROR_PATH_NOT_FOUND, 76},
        {ERROR_ACCESS_DENIED, 70},   {ERROR_SHARING_VIOLATION, 70}, {ERROR_NOT_ENOUGH_MEMORY, 7},
        {ERROR_OUTOFMEMORY, 7},      {ERROR_DISK_FULL, 61},      {ERROR_ALREADY_EXISTS, 58},
        {ERROR_FILE_EXISTS, 58},     {ERROR_NOT_READY, 71},      {ERROR_NOT_SAME_DEVICE, 74},
        {ERROR_INVALID_NAME, 52},    {ERROR_TOO_MANY_OPEN_FILES, 67}, {ERROR_HANDLE_EOF, 62},
        {ERROR_INVALID_DRIVE, 68},   {ERROR_DIR_NOT_EMPTY, 75},  {ERROR_INVALID_FUNCTION, 5},
    };
    for (const Win32Fall& fall : faelle) {
        SCOPED_TRACE(fall.code);
        const Fehlerwert fehler = FehlerAusWin32(fall.code);
        EXPECT_EQ(fehler.Nummer, fall.nummer);
        // Compared with the description for the number and not with a literal, so a change of
        // wording needs no change here.
        EXPECT_EQ(fehler.Beschreibung, FehlerAusNummer(fall.nummer).Beschreibung);
    }
}

// The codes a real failed call leaves behind map to the numbers the error list shows.
TEST(FehlerAusWin32, EchteFehlschlaege)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW returns a path that ends in a backslash, so the name can follow directly.
    const std::wstring ordner = std::wstring(temp) + L"qx_fehler_test_gibt_es_nicht";

    // The folder exists and just the file is missing, which Windows reports as file not found.
    // OPEN_EXISTING makes sure that the attempt creates nothing.
    const HANDLE datei = CreateFileW((ordner + L".txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_EQ(datei, INVALID_HANDLE_VALUE);
    // The error code has to be fetched before another API call can replace it.
    EXPECT_EQ(FehlerAusWin32(GetLastError()).Nummer, 53);

    // Here the folder in the path is missing too. Windows reports that with another code, which
    // has to end up as 76 instead of 53.
    const HANDLE pfad =
        CreateFileW((ordner + L"\\datei.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_EQ(pfad, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FehlerAusWin32(GetLastError()).Nummer, 76);
}

TEST(FehlerText, NummerGleichBeschreibungUndKontext)
{
    // The context follows the description with nothing in between, so the caller brings the
    // separator along: a blank, ". " or ", ".
    EXPECT_EQ(FehlerText(FehlerAusNummer(53), L" ListeÖffnen c:\\x.txt"),
              L"53 = Datei nicht gefunden ListeÖffnen c:\\x.txt");
    EXPECT_EQ(FehlerText(FehlerAusNummer(76), L". Einstellungen löschen"),
              L"76 = Pfad nicht gefunden. Einstellungen löschen");
    EXPECT_EQ(FehlerText(FehlerAusNummer(7), L""), L"7 = Nicht genügend Speicher");
    // A Fehlerwert filled by hand keeps its own text; FehlerText does not look the number up
    // again.
    EXPECT_EQ(FehlerText({12, L"eigener Text"}, L", Kontext"), L"12 = eigener Text, Kontext");
}

TEST(FehlerAusAusnahme, SpeicherIndexUndAnderes)
{
    // out_of_range and invalid_argument share the base class logic_error, yet only the first gives
    // 9. The other exceptions here become 5 with its usual description, and their own message "x"
    // is dropped.
    EXPECT_EQ(FehlerAusAusnahme(std::bad_alloc()).Nummer, 7);
    EXPECT_EQ(FehlerAusAusnahme(std::out_of_range("x")).Nummer, 9);
    EXPECT_EQ(FehlerAusAusnahme(std::runtime_error("x")).Nummer, 5);
    EXPECT_EQ(FehlerAusAusnahme(std::invalid_argument("x")).Beschreibung, FehlerAusNummer(5).Beschreibung);
}

// The platform's own code with the system's message, ready to be followed by a context.
TEST(FehlerAusSystem, CodeUndMeldungDesSystems)
{
    // Success gives an empty text, although the system has a message for this code as well.
    EXPECT_EQ(FehlerAusSystem(ERROR_SUCCESS).Nummer, 0);
    EXPECT_EQ(FehlerAusSystem(ERROR_SUCCESS).Beschreibung, L"");
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_INVALID_NAME}) {
        SCOPED_TRACE(code);
        const Fehlerwert fehler = FehlerAusSystem(code);
        EXPECT_EQ(fehler.Nummer, static_cast<long>(code));
        ASSERT_FALSE(fehler.Beschreibung.empty());
        // System messages normally end in a line break. It has to be cut off, or a context added
        // by FehlerText would start on a new line.
        EXPECT_NE(fehler.Beschreibung.back(), L'\n');
        EXPECT_NE(fehler.Beschreibung.back(), L' ');
    }
    // The German locale of the tests gives German texts.
    EXPECT_NE(FehlerAusSystem(ERROR_PATH_NOT_FOUND).Beschreibung.find(L"Pfad"), std::wstring::npos);
    // A code for which the system has no message keeps its number and gets an empty description,
    // unlike FehlerAusNummer with its general text. The value fits into a positive long, so the
    // number is the same after the conversion.
    const Fehlerwert unbekannt = FehlerAusSystem(0x2FFFFFFF);
    EXPECT_EQ(unbekannt.Nummer, 0x2FFFFFFF);
    EXPECT_EQ(unbekannt.Beschreibung, L"");
}

}  // namespace
