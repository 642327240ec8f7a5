// Every resource the programs ask for by name is in the program file, in the form its user expects.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/runtime/ressourcen.h"

namespace {

enum class Art {
    Form,         // bitmap cut to its shape: key colour at (0, 0)
    Hintergrund,  // design background, a full picture
    Musik,        // WAV sound of type "MUSIK"
    Rtf,          // help text of type "RTF"
    Symbol,       // group icon
    Zeiger,       // group cursor
};

struct Eintrag {
    std::wstring name;
    Art art;
};

constexpr COLORREF Schluesselfarbe = RGB(255, 0, 255);

std::vector<Eintrag> AlleRessourcen()
{
    std::vector<Eintrag> alle;
    // The fixed part comes first: MENUNotizen with -, _ and D gives MENUNotizen-, MENUNotizen_ and
    // MENUNotizenD. The loops in the tests below reach a resource only if it is entered in this
    // list.
    const auto dazu = [&](std::initializer_list<const wchar_t*> namen, const std::wstring& vorn, Art art) {
        for (const wchar_t* n : namen)
            alle.push_back({vorn + n, art});
    };
    // Toolbar pictures: normal, under the mouse, disabled.
    for (const wchar_t* taste : {L"Notizen", L"Drucken", L"Zurueck", L"Vorwaerts", L"Merken", L"Speichern", L"Album",
                                 L"ABKopierer", L"Kopieren", L"Zelqor", L"Liste", L"Loeschen", L"Papierkorb", L"Nennen",
                                 L"PC-Filter", L"Suche", L"Suchen", L"Menue"})
        dazu({L"-", L"_", L"D"}, std::wstring(L"MENU") + taste, Art::Form);
    dazu({L"ORDNEROFFEN", L"MERKEN", L"NOTIZEN", L"SPEICHERN", L"ALBUM", L"DRUCKEN", L"EIGENSCHAFTEN", L"PFEILLINKS",
          L"PFEILRECHTS", L"PROGRAMM", L"NENNEN", L"UNDO", L"KOPIEREN", L"HAKEN", L"LOESCHENROT", L"KOPIERENNACH",
          L"LISTE", L"SUCHE", L"ORDNER", L"BILDSCHIRMFOTO", L"FRAGE", L"PUNKT"},
         L"MENUICON", Art::Form);
    dazu({L"ARBEITSPLATZ", L"BILD", L"CD", L"CDMUSIK", L"DATEI", L"DISKETTE", L"DOC", L"EXTERN", L"FESTPLATTE",
          L"FRAGE", L"GELB", L"GRUEN", L"KOPIEREN", L"LEDGRUEN", L"LEDROT", L"LUPEMINUS", L"LUPEPLUS", L"NETZWERK",
          L"ORDNER-", L"ORDNER_", L"ORDNERSPEZIAL", L"PAPIERKORB", L"PAPIERKORBVOLL", L"PFEILLINKS", L"PFEILOBEN",
          L"PFEILRECHTS", L"PFEILUNTEN", L"PROGRAMM", L"RAMDISK", L"ROT", L"SUCHE", L"TABELLE", L"TEXT", L"TON",
          L"UEBERORDNER", L"UNTERORDNER"},
         L"ICON", Art::Form);
    // Picture buttons with their hover twins, status lights, sound switch and single pictures.
    dazu({L"ADRESSPFEIL-", L"ADRESSPFEIL_", L"PFEILMINI-", L"PFEILMINI_", L"PFEILRECHTS-", L"PFEILRECHTS_", L"UNDO",
          L"LEDROT", L"LEDGELB", L"LEDORDNER", L"TON-", L"TON_", L"ORDNER", L"PAPIERKORB", L"PAPIERKORBVOLL"},
         L"", Art::Form);
    // List dialog: row icons and button pictures.
    dazu({L"GELOESCHT", L"FRAGE", L"FRAGEROT", L"lt", L"LISTEHOCH", L"LISTERUNTER", L"LISTEALLEENTFERNEN",
          L"LISTEALLEWIEDERHERSTELLEN", L"LISTEREIHENFOLGE"},
         L"", Art::Form);
    for (const wchar_t* design : {L"GRAU", L"GELB", L"HOLZ", L"HOLZHELL", L"HOLZRAHMEN", L"KUPFER", L"KUPFERTAPETE",
                                  L"TAPETEBLAU", L"TAPETEGRUEN", L"MINT", L"ROT", L"OCKER", L"ROSA", L"MARMOR", L"BUNT",
                                  L"ALUMINIUM"})
        alle.push_back({std::wstring(design) + L"HINTERGRUND", Art::Hintergrund});
    // Design buttons: prefix + picture + "-" (normal) / "_" (under the mouse).
    const std::vector<std::pair<const wchar_t*, std::vector<const wchar_t*>>> knoepfe = {
        {L"ORDNER", {L"ROSA", L"GRAU", L"GELB", L"KUPFERTAPETE", L"HOLZ", L"FLACH"}},
        {L"SPEICHERN", {L"WIN", L"GRAU", L"GELB", L"HOLZ", L"FLACH", L"ROSA"}},
        {L"ENDE", {L"WIN", L"FLACH", L"GELB", L"HOLZ", L"MINT", L"ROSA"}},
    };
    // Prefix, picture and ending are joined in this order: ROSA, ORDNER and - give ROSAORDNER-.
    // The 18 prefixes make 36 entries.
    for (const auto& [bild, vorsilben] : knoepfe)
        for (const wchar_t* vorsilbe : vorsilben)
            dazu({L"-", L"_"}, std::wstring(vorsilbe) + bild, Art::Form);
    // PAPIERKORB also stands among the pictures above. Resource names need to differ only within
    // one type, so both can exist, and art decides which one is checked.
    dazu({L"ABGEBROCHEN", L"AUSBLENDEN", L"BEENDEN", L"BLUBB", L"EINBLENDEN", L"LOESCHEN", L"PAPIERKORB", L"SPEICHERN",
          L"STANDARD", L"STARTEN", L"SUCHEN"},
         L"", Art::Musik);
    alle.push_back({L"HILFE_RTF", Art::Rtf});
    // Resource functions read # and digits as a number, so this is the icon with id 1.
    alle.push_back({L"#1", Art::Symbol});
    alle.push_back({L"ZEIGER", Art::Zeiger});
    return alle;
}

std::wstring Klein(std::wstring s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    return s;
}

// Size and pixels of a bitmap loaded as a 24-bit DIB section.
struct Bild {
    int breite = 0, hoehe = 0;
    std::vector<COLORREF> punkte;  // top row first

    COLORREF Punkt(int x, int y) const { return punkte[static_cast<size_t>(y) * breite + x]; }
};

// Loads the picture and copies its pixels into bild. It appends to punkte, so bild has to be
// fresh; a null handle or another pixel format gives false and leaves it unchanged.
bool BildLesen(const std::wstring& name, Bild& bild)
{
    HBITMAP hbm = BildLaden(name);
    if (!hbm)
        return false;
    DIBSECTION ds{};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for a device-dependent bitmap it
    // returns the smaller size of a BITMAP, and there would be no bits to read.
    const bool ok = GetObjectW(hbm, sizeof ds, &ds) == sizeof ds && ds.dsBm.bmBitsPixel == 24 && ds.dsBm.bmBits;
    if (ok) {
        bild.breite = ds.dsBm.bmWidth;
        bild.hoehe = ds.dsBm.bmHeight;
        // A positive height means the lowest row comes first in memory: with 10 rows, y = 0 is
        // read from row 9. Rows are stepped by bmWidthBytes because they are padded to 4 bytes, so
        // 5 pixels take 16 bytes, not 15.
        const bool vonUnten = ds.dsBmih.biHeight > 0;
        for (int y = 0; y < bild.hoehe; ++y) {
            const auto* zeile = static_cast<const uint8_t*>(ds.dsBm.bmBits) +
                                static_cast<size_t>(vonUnten ? bild.hoehe - 1 - y : y) * ds.dsBm.bmWidthBytes;
            // Memory holds blue, green, red, while RGB takes red first.
            for (int x = 0; x < bild.breite; ++x)
                bild.punkte.push_back(RGB(zeile[3 * x + 2], zeile[3 * x + 1], zeile[3 * x]));
        }
    }
    // Only now, as bmBits belongs to the bitmap; this line is also reached when the format did not
    // fit.
    DeleteObject(hbm);
    return ok;
}

uint32_t U32(std::string_view d, size_t at)
{
    // memcpy, because a chunk may start at an address that is not aligned for a uint32_t.
    uint32_t v = 0;
    std::memcpy(&v, d.data() + at, 4);
    return v;
}

// A RIFF/WAVE file with PCM mono data of less than one second.
void WaveSollGueltigSein(std::string_view d)
{
    // A RIFF header of 12 bytes, a fmt chunk of 24 and a data header of 8 are the least a PCM file
    // needs. ASSERT, as the fixed offsets below rely on them.
    ASSERT_GE(d.size(), 44u);
    EXPECT_EQ(d.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(d, 4), d.size() - 8);
    EXPECT_EQ(d.substr(8, 4), "WAVE");
    uint32_t byteRate = 0, daten = 0;
    uint16_t format = 0, kanaele = 0, bits = 0;
    // Walks the chunks by their lengths, so extra chunks between fmt and data do no harm. A chunk
    // that is missing leaves its values at 0, and the checks after the loop fail.
    for (size_t at = 12; at + 8 <= d.size();) {
        const std::string_view id = d.substr(at, 4);
        const uint32_t laenge = U32(d, at + 4);
        if (id == "fmt ") {
            // The chunk's contents begin at at + 8: format at 0, channels at 2, bytes per second
            // at 8, bits per sample at 14.
            std::memcpy(&format, d.data() + at + 8, 2);
            std::memcpy(&kanaele, d.data() + at + 10, 2);
            byteRate = U32(d, at + 16);
            std::memcpy(&bits, d.data() + at + 22, 2);
        } else if (id == "data") {
            daten = laenge;
            EXPECT_LE(at + 8 + laenge, d.size());
        }
        // Chunks start at even offsets: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + laenge + (laenge & 1);
    }
    EXPECT_EQ(format, 1);  // PCM
    EXPECT_EQ(kanaele, 1);
    EXPECT_TRUE(bits == 8 || bits == 16) << bits;
    ASSERT_GT(byteRate, 0u);
    EXPECT_GT(daten, 0u);
    // Bytes divided by bytes per second are seconds: 8000 at 11025 is about 0.73.
    EXPECT_LT(static_cast<double>(daten) / byteRate, 1.0);
}

// Checks one entry, under the given spelling, by the rules of its kind. A failed ASSERT leaves
// just this function, so the caller's loop goes on.
void SollVorhandenSein(const Eintrag& e, const std::wstring& name)
{
    switch (e.art) {
    case Art::Form: {
        Bild bild;
        ASSERT_TRUE(BildLesen(name, bild));
        EXPECT_EQ(bild.Punkt(0, 0), Schluesselfarbe);
        EXPECT_TRUE(std::any_of(bild.punkte.begin(), bild.punkte.end(),
                                [](COLORREF c) { return c != Schluesselfarbe; }))
            << "picture without shape";
        break;
    }
    case Art::Hintergrund: {
        Bild bild;
        ASSERT_TRUE(BildLesen(name, bild));
        EXPECT_GE(bild.breite, 200);
        EXPECT_GE(bild.hoehe, 150);
        EXPECT_EQ(std::count(bild.punkte.begin(), bild.punkte.end(), Schluesselfarbe), 0);
        break;
    }
    case Art::Musik:
        WaveSollGueltigSein(RessourceDaten(name, L"MUSIK"));
        break;
    case Art::Rtf: {
        // substr stops at the end of the text, so short or empty data fails the comparison and
        // does not throw.
        const std::string_view text = RessourceDaten(name, L"RTF");
        EXPECT_EQ(text.substr(0, 6), "{\\rtf1");
        // Without \plain the rich edit control shows the whole text bold.
        EXPECT_NE(text.substr(0, 300).find("\\plain"), std::string_view::npos);
        EXPECT_GT(text.size(), 4000u);
        break;
    }
    case Art::Symbol:
        EXPECT_TRUE(RessourceVorhanden(name, L"#14"));  // RT_GROUP_ICON
        break;
    case Art::Zeiger: {
        HCURSOR zeiger = LoadCursorW(GetModuleHandleW(nullptr), name.c_str());
        EXPECT_NE(zeiger, nullptr);
        break;
    }
    }
}

TEST(Ressourcen, JederNameIstInDerProgrammdatei)
{
    for (const Eintrag& e : AlleRessourcen()) {
        SCOPED_TRACE(std::string(e.name.begin(), e.name.end()));
        SollVorhandenSein(e, e.name);
        SollVorhandenSein(e, Klein(e.name));  // names are found regardless of case
    }
}

// A picture button and its hover twin lie on the same place, so they have one size;
// the three toolbar pictures of one key share an image list.
TEST(Ressourcen, ZwillingsbilderHabenDieselbeGroesse)
{
    for (const Eintrag& e : AlleRessourcen()) {
        // ROSAORDNER- gives the stem ROSAORDNER and the twin ROSAORDNER_; entries with another
        // ending are passed over.
        if (e.art != Art::Form || e.name.back() != L'-')
            continue;
        SCOPED_TRACE(std::string(e.name.begin(), e.name.end()));
        const std::wstring stamm = e.name.substr(0, e.name.size() - 1);
        Bild normal, zwilling;
        ASSERT_TRUE(BildLesen(e.name, normal));
        ASSERT_TRUE(BildLesen(stamm + L"_", zwilling));
        EXPECT_EQ(normal.breite, zwilling.breite);
        EXPECT_EQ(normal.hoehe, zwilling.hoehe);
        EXPECT_NE(normal.punkte, zwilling.punkte) << "hover twin looks the same";
        Bild grau;
        // Only toolbar names pass both this test and the filter for -. A missing D picture is
        // passed over here, since JederNameIstInDerProgrammdatei already demands it.
        if (stamm.starts_with(L"MENU") && BildLesen(stamm + L"D", grau)) {
            EXPECT_EQ(normal.breite, grau.breite);
            EXPECT_EQ(normal.hoehe, grau.hoehe);
        }
    }
}

TEST(Ressourcen, KlaengeSindVerschieden)
{
    // The set compares string_views by their bytes, so two names with the same sound count once
    // and the sizes differ.
    std::set<std::string_view> klaenge;
    size_t anzahl = 0;
    for (const Eintrag& e : AlleRessourcen()) {
        if (e.art != Art::Musik)
            continue;
        ++anzahl;
        klaenge.insert(RessourceDaten(e.name, L"MUSIK"));
    }
    EXPECT_EQ(klaenge.size(), anzahl);
}

TEST(Ressourcen, UnbekannterNameFehlt)
{
    EXPECT_EQ(BildLaden(L"GIBTESNICHT"), nullptr);
    EXPECT_FALSE(RessourceVorhanden(L"SPEICHERNHARFE", L"MUSIK"));  // a sound code without a resource
}

// This name is not in AlleRessourcen, so it gets its own check. Flat means at least 8 times as
// wide as high: 80 or more for a height of 10.
TEST(Ressourcen, DieLeisteDerDiaschauIstEinFlacherBalken)
{
    Bild bild;
    ASSERT_TRUE(BildLesen(L"ALUMINIUMLINIE2", bild));
    EXPECT_GE(bild.breite, 8 * bild.hoehe);
    EXPECT_EQ(std::count(bild.punkte.begin(), bild.punkte.end(), Schluesselfarbe), 0);
}

}  // namespace
