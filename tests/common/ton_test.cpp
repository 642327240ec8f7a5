/*
 * Checks playing of the program's sounds by code or name. A recorder takes the place of real
 * output and keeps the calls in order, while a test host supplies the indicator picture and the
 * error list. A call first reads the setting and sets the indicator, then looks up the sound, so a
 * missing sound still leaves the indicator on, and with sounds off nothing is looked up. The last
 * test runs without a host, where the sound alone remains.
 */
#include "common/kit/controls/image.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/ressourcen.h"
#include "common/util/ton.h"
#include "tests/support/eigene_einstellungen.h"
#include "tests/support/recording_sound.h"
#include "tests/support/testhost.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

TEST(Tontabelle, CodesGebenNamenUnbekannteAbgebrochen)
{
    // The codes 1 to 10 have names of their own; 0, 11 and -3 lie outside and fall back to the
    // name of code 1.
    const std::vector<std::pair<int, std::wstring>> faelle = {
        {1, L"abgebrochen"}, {2, L"standard"},        {3, L"blubb"},         {4, L"einblenden"},
        {5, L"ausblenden"},  {6, L"loeschen"},         {7, L"papierkorb"},    {8, L"speichern"},
        {9, L"speichernharfe"}, {10, L"speichernhoch"}, {0, L"abgebrochen"}, {11, L"abgebrochen"},
        {-3, L"abgebrochen"},
    };
    for (const auto& [code, name] : faelle) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Tontabelle(code), name);
    }
}

// The pixels of a bitmap as 32-bit rows, to tell two pictures apart.
std::vector<unsigned> Pixel(HBITMAP bild)
{
    BITMAP info{};
    if (!bild || !GetObjectW(bild, sizeof(info), &info))
        return {};
    BITMAPINFO kopf{};
    // A negative height asks for the rows from top to bottom. With 32 bits a pixel fills one
    // unsigned and rows need no padding, so the buffer is width times height.
    kopf.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -std::abs(info.bmHeight), 1, 32, BI_RGB};
    std::vector<unsigned> pixel(static_cast<size_t>(info.bmWidth) * std::abs(info.bmHeight));
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bild, 0, std::abs(info.bmHeight), pixel.data(), &kopf, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixel;
}

bool ZeigtRessource(const kit::Image& anzeiger, const std::wstring& name)
{
    HBITMAP erwartet = BildLaden(name);
    // The first check matters: if neither picture could be read, both pixel lists would be empty
    // and count as equal.
    const bool gleich = !Pixel(erwartet).empty() && Pixel(anzeiger.Picture().Handle()) == Pixel(erwartet);
    // The picture loaded for comparison belongs to this function, not to the indicator, and is
    // released here.
    DeleteObject(erwartet);
    return gleich;
}

class TonSpielenTest : public testing::Test {
protected:
    EigeneEinstellungen einstellungen;
    RecordingSound klang;
    TestHost host;

    void Schaltertoene(const wchar_t* wert) { SaveSetting(L"Optionen", L"Schaltertöne", wert); }
    std::vector<std::string> Gespielt() const
    {
        std::vector<std::string> daten;
        // Stops are listed among the sounds under a text of their own, so one comparison covers
        // both content and order.
        for (const KlangAufruf& aufruf : klang.Aufrufe())
            daten.push_back(aufruf.Stopp ? "<stopp>" : aufruf.Daten);
        return daten;
    }
    static std::string Wav(const wchar_t* name) { return std::string(RessourceDaten(name, L"MUSIK")); }
};

TEST_F(TonSpielenTest, CodeOderNameSpieltDieRessourceInDerReihenfolgeDerAufrufe)
{
    struct Fall {
        std::variant<int, std::wstring> ton;
        const wchar_t* ressource;
    };
    // Code 42 has no entry and plays the sound of code 1. The names show that case does not
    // matter: "suchen" and "Starten" both find their resource.
    const Fall faelle[] = {
        {3, L"BLUBB"},           {L"suchen", L"SUCHEN"}, {8, L"SPEICHERN"},          {1, L"ABGEBROCHEN"},
        {42, L"ABGEBROCHEN"},    {7, L"PAPIERKORB"},     {L"Starten", L"STARTEN"},   {L"beenden", L"BEENDEN"},
        {2, L"STANDARD"},        {4, L"EINBLENDEN"},     {5, L"AUSBLENDEN"},         {6, L"LOESCHEN"},
    };
    std::vector<std::string> erwartet;
    for (const Fall& fall : faelle) {
        // The visit passes on the type held, so the same table reaches both the call by code and
        // the call by name.
        std::visit([](const auto& ton) { TonSpielen(ton); }, fall.ton);
        erwartet.push_back(Wav(fall.ressource));
        // Without this a missing resource would go unnoticed, as an empty expectation says nothing
        // about the sound.
        ASSERT_FALSE(erwartet.back().empty()) << "Ressource fehlt im Programm";
    }
    EXPECT_EQ(Gespielt(), erwartet);
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    EXPECT_EQ(host.PictureTon().Tag, L"1");
    EXPECT_TRUE(ZeigtRessource(host.PictureTon(), L"TON-"));
}

TEST_F(TonSpielenTest, TonOhneRessourceSpieltNichtsUndMeldetEinenFehler)
{
    // The table knows the codes 9 and 10, but the program has no resource under their names, so
    // they end like an unknown name: silent, with one error each.
    TonSpielen(9);
    TonSpielen(10);
    TonSpielen(L"gibtsnicht");
    EXPECT_TRUE(klang.Aufrufe().empty());
    ASSERT_EQ(host.Fehlermeldungen.size(), 3u);
    EXPECT_EQ(host.Fehlermeldungen[0], L"326 = Ressource mit Bezeichner 'speichernharfe' nicht gefunden. Musik");
    EXPECT_EQ(host.Fehlermeldungen[1], L"326 = Ressource mit Bezeichner 'speichernhoch' nicht gefunden. Musik");
    // The indicator is set before the sound is looked up.
    EXPECT_EQ(host.PictureTon().Tag, L"1");
}

TEST_F(TonSpielenTest, SchaltertoeneAusZeigtTonAusUndSpieltNichts)
{
    Schaltertoene(L"0");
    TonSpielen(L"blubb");
    // Code 9 would report a missing resource if sounds were on; the empty error list shows that
    // the lookup is not reached.
    TonSpielen(9);
    EXPECT_TRUE(klang.Aufrufe().empty());
    EXPECT_TRUE(host.Fehlermeldungen.empty());
    EXPECT_EQ(host.PictureTon().Tag, L"0");
    EXPECT_TRUE(ZeigtRessource(host.PictureTon(), L"TON_"));

    Schaltertoene(L"1");
    TonSpielen(L"blubb");
    EXPECT_EQ(Gespielt(), std::vector<std::string>{Wav(L"BLUBB")});
    EXPECT_EQ(host.PictureTon().Tag, L"1");
    EXPECT_TRUE(ZeigtRessource(host.PictureTon(), L"TON-"));
}

TEST_F(TonSpielenTest, AnzeigerWirdNurBeiWechselNeuGeladen)
{
    TonSpielen(3);
    const HBITMAP erstes = host.PictureTon().Picture().Handle();
    ASSERT_NE(erstes, nullptr);
    TonSpielen(3);
    // The same handle shows that the picture was not loaded again: the tag already matched the
    // setting.
    EXPECT_EQ(host.PictureTon().Picture().Handle(), erstes);

    // A tag someone else changed makes the next call load the picture again.
    host.PictureTon().Tag.clear();
    TonSpielen(3);
    EXPECT_NE(host.PictureTon().Picture().Handle(), erstes);
    EXPECT_EQ(host.PictureTon().Tag, L"1");
}

TEST_F(TonSpielenTest, JederWertAusserNullSchaltetTonEin)
{
    struct Fall {
        const wchar_t* wert;
        bool spielt;
    };
    // An empty value counts as missing (default 1); a text without a number reads as 0.
    const Fall faelle[] = {{L"1", true}, {L"-1", true}, {L"2", true}, {L"", true}, {L"0", false}, {L"nein", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Schaltertöne = " << testing::PrintToString(std::wstring(fall.wert)));
        Schaltertoene(fall.wert);
        // The recorder goes on collecting over all cases, so what counts is the growth since this
        // point.
        const size_t vorher = klang.Aufrufe().size();
        TonSpielen(3);
        EXPECT_EQ(klang.Aufrufe().size(), vorher + (fall.spielt ? 1 : 0));
        EXPECT_EQ(host.PictureTon().Tag, fall.spielt ? L"1" : L"0");
    }
}

TEST_F(TonSpielenTest, TonStoppenHaltDenLaufendenTonAn)
{
    TonSpielen(3);
    TonStoppen();
    // The stop is a call of its own after the sound; the recorded sound is not taken back.
    EXPECT_EQ(Gespielt(), (std::vector<std::string>{Wav(L"BLUBB"), "<stopp>"}));
}

TEST(TonOhneHauptfenster, SpieltUndUebergehtAnzeigerUndFehlerliste)
{
    EigeneEinstellungen einstellungen;
    RecordingSound klang;
    // A host left over from another test would make this one pass through the ordinary path.
    ASSERT_FALSE(HostVorhanden());
    TonSpielen(L"blubb");
    // The missing resource has no error list to go to here; the call must simply return, and the
    // count below stays at one.
    TonSpielen(9);
    ASSERT_EQ(klang.Aufrufe().size(), 1u);
    EXPECT_EQ(klang.Aufrufe()[0].Daten, std::string(RessourceDaten(L"BLUBB", L"MUSIK")));
}

}  // namespace
