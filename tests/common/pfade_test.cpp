/*
 * Checks how paths are split, tested for existence, resolved to folders and turned into system,
 * special and temp folders. Pure text cases use fixed paths, while the others build real files and
 * folders in a Testordner, because many functions give a different answer once the path exists.
 * Some tests change the current folder, the TMP and TEMP variables or a stored setting first, and
 * the checks after that depend on it.
 */
#include "common/runtime/einstellungen.h"
#include "common/util/pfade.h"
#include "tests/common/util_testhilfen.h"
#include "tests/support/eigene_einstellungen.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <optional>

using testing::PrintToString;

namespace {

// The system's temp folder, asked directly.
std::wstring Temp()
{
    wchar_t puffer[MAX_PATH * 4];
    // GetTempPathW returns the length without the closing null, which is exactly the count the
    // string needs. The path ends with a backslash.
    return std::wstring(puffer, GetTempPathW(MAX_PATH * 4, puffer));
}

}  // namespace

// The folder ends at the last backslash and the ending starts after the last dot of the name, so
// the dot in C:\a.b\name does not count. ".profil" is all ending with an empty name, and "name."
// has an empty ending but still loses its dot. Folder and name together always give the path in
// these rows.
TEST(Pfadteile, ZerlegenOhnePlatte)
{
    struct Fall {
        std::wstring pfad, ordner, name, endung, ohneEndung;
    };
    const Fall faelle[] = {
        {L"C:\\a\\name.tar.gz", L"C:\\a\\", L"name.tar.gz", L"gz", L"name.tar"},
        {L"C:\\a.b\\name", L"C:\\a.b\\", L"name", L"", L"name"},
        {L"readme.txt", L"", L"readme.txt", L"txt", L"readme"},
        {L"C:\\a\\.profil", L"C:\\a\\", L".profil", L"profil", L""},
        {L"C:\\a\\", L"C:\\a\\", L"", L"", L""},
        {L"name.", L"", L"name.", L"", L"name"},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        EXPECT_EQ(OrdnerTeil(f.pfad), f.ordner);
        EXPECT_EQ(DateinameTeil(f.pfad), f.name);
        EXPECT_EQ(EndungTeil(f.pfad), f.endung);
        EXPECT_EQ(NameOhneEndung(f.pfad), f.ohneEndung);
    }
}

// Each row asks both functions, so a file must not pass as a folder or the other way round. The
// patterns match datei.txt, yet are refused.
TEST(Existenz, DateiUndOrdnerVerweigernMusterUndNul)
{
    Testordner t;
    const std::wstring datei = t.Datei(L"datei.txt");
    const std::wstring versteckt = t.Datei(L"versteckt.txt");
    // None of these attributes may hide a file from the check.
    SetFileAttributesW(versteckt.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);
    const std::wstring ordner = t.Ordner(L"unter");
    std::wstring mitNul = datei;
    // Added as a single character, since a literal would end at the null. Windows reads the path
    // only up to that null and would find the existing datei.txt, so the function has to refuse it
    // itself.
    mitNul += L'\0';
    mitNul += L"x";

    struct Fall {
        std::wstring pfad;
        bool datei, ordner;
    };
    const Fall faelle[] = {
        {datei, true, false},
        {versteckt, true, false},
        {t / L"dat?i.txt", false, false},
        {t / L"dat*.txt", false, false},
        {t / L"fehlt.txt", false, false},
        {mitNul, false, false},
        {ordner, false, true},
        {ordner + L"\\", false, true},
        {ordner + std::wstring(1, L'\0'), false, false},
        {t.Pfad() + L"unte?", false, false},
        {L"", false, false},
        {L"C:", false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        EXPECT_EQ(DateiVorhanden(f.pfad), f.datei);
        EXPECT_EQ(OrdnerVorhanden(f.pfad), f.ordner);
    }
}

// A bare file name is not looked up in the current folder, although the file is there; with ".\"
// in front it is. A bare folder name is found.
TEST(Existenz, DateiBrauchtSchraegstrichOrdnerNicht)
{
    Testordner t;
    t.Datei(L"readme.txt");
    t.Ordner(L"unter");
    Arbeitsordner hier(t.Pfad());
    EXPECT_FALSE(DateiVorhanden(L"readme.txt"));
    EXPECT_TRUE(DateiVorhanden(L".\\readme.txt"));
    EXPECT_TRUE(OrdnerVorhanden(L"unter"));
}

// Three outcomes: an existing folder comes back with a closing backslash, a path whose folder part
// exists gives that part, and anything else comes back unchanged.
TEST(Resolver, OrdnerVonPfad)
{
    Testordner t;
    const std::wstring ordner = t.Ordner(L"a");
    struct Fall {
        std::wstring pfad, ergebnis;
    };
    const Fall faelle[] = {
        {ordner, ordner + L"\\"},
        {ordner + L"\\", ordner + L"\\"},
        {ordner + L"\\fehlt.txt", ordner + L"\\"},
        {L"C:\\qx_gibtsnicht\\x.txt", L"C:\\qx_gibtsnicht\\x.txt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        EXPECT_EQ(OrdnerVonPfad(f.pfad), f.ergebnis);
    }
    Arbeitsordner hier(ordner);
    // An empty path gives the current folder, here without a closing backslash. A bare name is put
    // behind the current folder and keeps the name.
    EXPECT_EQ(OrdnerVonPfad(L""), ordner);
    EXPECT_EQ(OrdnerVonPfad(L"relativ.txt"), ordner + L"\\relativ.txt");
}

// The argument is also an output: an existing folder without a closing backslash gets one, and
// other paths stay as they are. For a file path the file name goes first and then its folder, so
// b\datei.txt leads to the folder above b. A drive root is its own parent.
TEST(Resolver, UebergeordneterOrdnerAendertDieVariable)
{
    Testordner t;
    const std::wstring b = t.Ordner(L"b");
    struct Fall {
        std::wstring pfad, ergebnis, variable;
    };
    const Fall faelle[] = {
        {b, t.Pfad(), b + L"\\"},
        {b + L"\\", t.Pfad(), b + L"\\"},
        {b + L"\\datei.txt", t.Pfad(), b + L"\\datei.txt"},
        {L"C:\\", L"C:\\", L"C:\\"},
        {L"C:\\gibtsnicht", L"C:\\", L"C:\\gibtsnicht"},
        {L"D:x.txt", L"D:\\", L"D:x.txt"},
        {L"name.txt", L"", L"name.txt"},
        {L"", L"", L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        // A fresh copy, because the call may change it and the row is const.
        std::wstring variable = f.pfad;
        EXPECT_EQ(UebergeordneterOrdner(variable), f.ergebnis);
        EXPECT_EQ(variable, f.variable);
    }
    // A temporary is accepted as well, for callers who do not need the changed path.
    EXPECT_EQ(UebergeordneterOrdner(std::wstring(L"C:\\a\\b\\")), L"C:\\a\\");
}

// A last part that is an existing folder is itself the answer; otherwise it counts as a file name
// and the folder before it is named. Directly below the root the answer is the drive without its
// backslash.
TEST(Resolver, LetzterOrdnername)
{
    Testordner t;
    const std::wstring b = t.Ordner(L"b");
    struct Fall {
        std::wstring pfad, name;
    };
    const Fall faelle[] = {
        {L"C:\\a\\b\\datei.txt", L"b"},
        {b, L"b"},
        {b + L"\\", L"b"},
        {L"C:\\", L"C:"},
        {L"C:\\datei.txt", L"C:"},
        {L"name.txt", L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        EXPECT_EQ(LetzterOrdnername(f.pfad), f.name);
    }
}

// Compares the folder parts without regard to case, so the order of the arguments can matter: only
// the first path is looked up on disk. For u and u\z.txt both sides become u\. Swapped, the second
// side is the folder above u. Two bare names have equal, empty folders.
TEST(Resolver, GleicherOrdner)
{
    Testordner t;
    const std::wstring u = t.Ordner(L"u");
    struct Fall {
        std::wstring eins, zwei;
        bool gleich;
    };
    const Fall faelle[] = {
        {L"C:\\A\\x.txt", L"c:\\a\\y.txt", true},
        {L"D:x.txt", L"E:y.txt", false},
        {L"D:x.txt", L"d:\\y.txt", true},
        {u, u + L"\\z.txt", true},           // the first path is tested as a folder
        {u + L"\\z.txt", u, false},          // the second is not
        {L"a.txt", L"b.txt", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.eins) + " / " + PrintToString(f.zwei));
        EXPECT_EQ(GleicherOrdner(f.eins, f.zwei), f.gleich);
    }
}

TEST(Resolver, LaufwerkVonPfad)
{
    EXPECT_EQ(LaufwerkVonPfad(L"C:\\windows\\x"), L"C:\\");
    EXPECT_EQ(LaufwerkVonPfad(L"c:"), L"c:\\");
    // Holds only on a machine without a drive Q:. For a drive that exists, the letter keeps its
    // case and gets a backslash.
    EXPECT_EQ(LaufwerkVonPfad(L"Q:\\x"), L"");
    EXPECT_EQ(LaufwerkVonPfad(L"\\ohne\\laufwerk"), L"");
}

// Case and surrounding quotes do not matter. The temp folder is an exception even if it lies
// inside the Windows folder, which is set up below.
TEST(Resolver, ImWindowsOrdnerAusserImTempOrdner)
{
    const std::wstring windows = SystemordnerPfad(0);
    EXPECT_TRUE(ImWindowsOrdner(SystemordnerPfad(1) + L"notepad.exe"));
    EXPECT_TRUE(ImWindowsOrdner(L"\"" + std::wstring(windows) + L"X.DLL\""));
    EXPECT_FALSE(ImWindowsOrdner(L"C:\\daten\\x.txt"));
    // Windows asks TMP before TEMP, so both are set.
    Umgebung tmp(L"TMP", windows + L"Temp");
    Umgebung temp(L"TEMP", windows + L"Temp");
    // Makes sure the change has taken effect; otherwise the next check would say nothing about the
    // exception.
    ASSERT_EQ(SystemordnerPfad(2), windows + L"Temp\\");
    EXPECT_FALSE(ImWindowsOrdner(windows + L"temp\\seite.html"));
    EXPECT_TRUE(ImWindowsOrdner(windows + L"system32\\x.dll"));
}

TEST(Programmordner, OrdnerUndDateiDesLaufendenProgramms)
{
    wchar_t modul[MAX_PATH * 4];
    GetModuleFileNameW(nullptr, modul, MAX_PATH * 4);
    // Started from a build folder outside the drives, the program's folder is no folder
    // the system can open, and both give an empty text.
    const std::wstring modulOrdner = OrdnerTeil(modul);
    // The expected value depends on where the tests were started, so it is worked out from the
    // module's path and not fixed.
    const bool vorhanden = OrdnerVorhanden(modulOrdner);
    EXPECT_EQ(_wcsicmp(ProgrammOrdner().c_str(), vorhanden ? modulOrdner.c_str() : L""), 0);
    EXPECT_EQ(_wcsicmp(ProgrammDatei().c_str(), vorhanden ? modul : L""), 0);
}

// The numbers are 0 for Windows, 1 for its system folder and 2 for temp. Others give an empty
// text.
TEST(Systemordner, EndenMitSchraegstrich)
{
    for (int nr = 0; nr <= 2; ++nr) {
        SCOPED_TRACE(nr);
        const std::wstring ordner = SystemordnerPfad(nr);
        EXPECT_TRUE(ordner.ends_with(L'\\'));
        EXPECT_TRUE(OrdnerVorhanden(ordner));
    }
    EXPECT_EQ(SystemordnerPfad(2), Temp());
    EXPECT_EQ(SystemordnerPfad(3), L"");
}

TEST(Systemordner, TempDateinameIstNurEinFreierName)
{
    const std::wstring name = TempDateiname();
    // With an empty name the last check would look at the temp folder itself, which exists.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.find(L'\\'), std::wstring::npos);
    // The name is only proposed; no file may have been created for it.
    EXPECT_EQ(GetFileAttributesW((Temp() + name).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Spezialordner, NachSystemnummer)
{
    const auto dokumente = SpezialordnerPfad(CSIDL_PERSONAL, false, true);
    ASSERT_TRUE(dokumente.has_value());
    EXPECT_FALSE(dokumente->ends_with(L'\\'));
    EXPECT_TRUE(OrdnerVorhanden(*dokumente));
    // A number the system does not know gives "0", not an empty text.
    EXPECT_EQ(SpezialordnerPfad(0x7e, false, true), std::optional<std::wstring>(L"0"));
    // A known folder that does not exist gives an empty text unless it is not checked.
    EXPECT_EQ(SpezialordnerPfad(CSIDL_COMMON_OEM_LINKS, false, true), std::optional<std::wstring>(L""));
    // value_or turns a missing result into an empty text, so the check fails instead of throwing.
    EXPECT_FALSE(SpezialordnerPfad(CSIDL_COMMON_OEM_LINKS, false, false).value_or(L"").empty());
    // With true as the second argument the folder has to exist afterwards.
    const auto angelegt = SpezialordnerPfad(CSIDL_CDBURN_AREA, true, true);
    ASSERT_TRUE(angelegt.has_value());
    EXPECT_TRUE(OrdnerVorhanden(*angelegt));
}

// These numbers run from 1 to 19 and are not the system's CSIDL values: 11 is the documents
// folder, 8 the desktop, 14 the programs folder. The results have no closing backslash, so one is
// added to compare them with SystemordnerPfad.
TEST(Spezialordner, EigeneNummerierung)
{
    EXPECT_EQ(SpezialordnerNr(1) + L"\\", SystemordnerPfad(0));
    EXPECT_EQ(SpezialordnerNr(2) + L"\\", SystemordnerPfad(1));
    EXPECT_EQ(SpezialordnerNr(3) + L"\\", SystemordnerPfad(2));
    EXPECT_EQ(SpezialordnerNr(11), SpezialordnerPfad(CSIDL_PERSONAL, false, true).value());
    EXPECT_EQ(SpezialordnerNr(8), SpezialordnerPfad(CSIDL_DESKTOPDIRECTORY, false, true).value());
    EXPECT_EQ(SpezialordnerNr(14), SpezialordnerPfad(CSIDL_PROGRAMS, false, true).value());
    for (int nr = 1; nr <= 19; ++nr) {
        SCOPED_TRACE(nr);
        const std::wstring ordner = SpezialordnerNr(nr);
        EXPECT_FALSE(ordner.empty());
        EXPECT_FALSE(ordner.ends_with(L'\\'));
        // The number may also come as text.
        EXPECT_EQ(SpezialordnerNr(std::to_wstring(nr)), ordner);
        // The other numbering lies 3 lower: its 1 is number 4 here and its 16 is number 19. For nr
        // 1 to 3 it would be -2 to 0, which gives an empty text.
        EXPECT_EQ(SpezialordnerNrAlt(nr - 3), nr >= 4 ? ordner : L"");
    }
    EXPECT_EQ(SpezialordnerNr(0), L"");
    EXPECT_EQ(SpezialordnerNr(20), L"");
    EXPECT_EQ(SpezialordnerNr(L"x"), L"");
    // Outside the shift: 17 stands for the temp folder, which is number 3 above.
    EXPECT_EQ(SpezialordnerNrAlt(17), SpezialordnerNr(3));
    EXPECT_EQ(SpezialordnerNrAlt(18), L"");
}

// Returns a folder of the given name below the temp folder and creates it if needed. Where that is
// impossible the caller gets the temp folder itself, not an empty path.
TEST(PrivaterTempOrdner, WirdAngelegtUndFaelltAufTempZurueck)
{
    const std::wstring name = L"QxTemp" + std::to_wstring(GetCurrentProcessId());
    const std::wstring erwartet = Temp() + name + L"\\";
    // Clears what an earlier run with the same process id may have left, so that the next checks
    // show a newly made folder.
    RemoveDirectoryW(erwartet.c_str());
    EXPECT_EQ(ProgrammTempOrdner(name), erwartet);
    EXPECT_TRUE(OrdnerVorhanden(erwartet));
    EXPECT_EQ(ProgrammTempOrdner(name + L"\\"), erwartet);
    // Has to go before the check with "tiefer", which relies on the parent folder being absent.
    RemoveDirectoryW(erwartet.c_str());

    EXPECT_EQ(ProgrammTempOrdner(L""), Temp());
    // Only one level is made.
    EXPECT_EQ(ProgrammTempOrdner(name + L"\\tiefer"), Temp());
    EXPECT_FALSE(OrdnerVorhanden(erwartet));
    // A file of that name is in the way.
    Testordner t;
    const std::wstring datei = t.Datei(L"privat");
    // Testordner lies below the temp folder. Cutting that prefix off leaves a relative name which
    // leads to the file "privat".
    EXPECT_EQ(ProgrammTempOrdner(OrdnerTeil(datei).substr(Temp().size()) + L"privat"), Temp());
    EXPECT_EQ(ProgrammTempOrdner(L"a|b"), Temp());
}

// The temp folder is read at the time of the call: after TMP and TEMP point elsewhere, the new
// folder appears there.
TEST(PrivaterTempOrdner, OhneTempOrdnerDerTempOrdnerSelbst)
{
    Testordner t;
    Umgebung tmp(L"TMP", t.Pfad());
    Umgebung temp(L"TEMP", t.Pfad());
    ASSERT_EQ(SystemordnerPfad(2), t.Pfad());
    EXPECT_EQ(ProgrammTempOrdner(L"Produkt"), t / L"Produkt\\");
}

// The stored folder counts only if it exists, and is returned with a closing backslash; otherwise
// the temp folder is used.
TEST(PrivaterTempOrdner, GeleseneTitelOrdnerAusDerEinstellung)
{
    EigeneEinstellungen einstellungen;
    Testordner t;
    const std::wstring ordner = t.Ordner(L"Titel");
    struct Fall {
        std::optional<std::wstring> einstellung;
        std::wstring ergebnis;
    };
    // The order matters: the first row needs the setting to be absent, and each later row
    // overwrites the value before it.
    const Fall faelle[] = {
        {std::nullopt, Temp()},
        {ordner, ordner + L"\\"},
        {ordner + L"\\", ordner + L"\\"},
        {t / L"fehlt", Temp()},
        {L"C", Temp()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.einstellung));
        if (f.einstellung)
            SaveSetting(L"Optionen", L"OrdnerGeleseneTitel", *f.einstellung);
        EXPECT_EQ(GeleseneTitelOrdner(), f.ergebnis);
    }
}

TEST(Pfadarten, PfadArtUndPfadTeil)
{
    Testordner t;
    EXPECT_EQ(PfadArt(t.Ordner(L"o")), 1);
    EXPECT_EQ(PfadArt(t.Datei(L"d.txt")), 2);
    EXPECT_EQ(PfadArt(t / L"fehlt"), 0);

    struct Fall {
        std::wstring pfad;
        int n;
        std::optional<std::wstring> teil;
    };
    const Fall faelle[] = {
        {L"C:\\a\\b.txt", 0, L"C:"},
        {L"C:\\a\\b.txt", 1, L"a"},
        {L"C:\\a\\b.txt", 2, L"b.txt"},
        {L"C:\\a\\b.txt", 3, std::nullopt},
        {L"C:\\a\\", 2, L""},
        {L"C:\\a\\", -1, std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad) + " " + std::to_string(f.n));
        EXPECT_EQ(PfadTeil(f.pfad, f.n), f.teil);
    }
}

// Cuts after the second backslash. C:\a has only one, so "a" does not count as a folder and the
// root is returned, and a bare C: gets its backslash added.
TEST(Pfadarten, Hauptordner)
{
    struct Fall {
        std::wstring pfad, haupt;
    };
    const Fall faelle[] = {
        {L"C:\\a\\b\\c.txt", L"C:\\a\\"},
        {L"C:\\a\\", L"C:\\a\\"},
        {L"C:\\a", L"C:\\"},
        {L"C:", L"C:\\"},
        {L"ohne", L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(PrintToString(f.pfad));
        EXPECT_EQ(HauptordnerVonPfad(f.pfad), f.haupt);
    }
    EXPECT_TRUE(GleicherHauptordner(L"C:\\Daten\\x\\y.txt", L"c:\\daten\\z.txt"));
    EXPECT_FALSE(GleicherHauptordner(L"C:\\Daten\\x.txt", L"C:\\Bilder\\x.txt"));
    EXPECT_TRUE(GleicherHauptordner(L"C:\\x.txt", L"D:\\y.txt"));  // neither has a second "\"
}

// The last folder's name comes back in capitals, but only if that folder exists. The file x.jpg is
// never created and does not have to be there.
TEST(Pfadarten, OrdnerOderLaufwerkName)
{
    Testordner t;
    t.Ordner(L"Bilder");
    EXPECT_EQ(OrdnerOderLaufwerkName(t / L"Bilder\\x.jpg"), L"BILDER");
    EXPECT_EQ(OrdnerOderLaufwerkName(t / L"Bilder\\"), L"BILDER");
    EXPECT_EQ(OrdnerOderLaufwerkName(t / L"Fehlt\\x.jpg"), L"");
}

// Returns the path itself if the folder was made or was already there, and the text "0" if it
// could not be: because the parent is missing, or a file has that name.
TEST(Pfadarten, OrdnerAnlegenNurEineEbene)
{
    Testordner t;
    const std::wstring neu = t / L"neu";
    EXPECT_EQ(OrdnerAnlegen(neu), neu);
    EXPECT_TRUE(OrdnerVorhanden(neu));
    EXPECT_EQ(OrdnerAnlegen(neu), neu);
    EXPECT_EQ(OrdnerAnlegen(t / L"x\\y"), L"0");
    // A refused call must not leave the upper level behind.
    EXPECT_FALSE(OrdnerVorhanden(t / L"x"));
    EXPECT_EQ(OrdnerAnlegen(t.Datei(L"datei")), L"0");
}
