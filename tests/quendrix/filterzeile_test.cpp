/*
 * Checks the text rules behind the two filter boxes twice, first as plain functions run through
 * tables of input and expected output, then through the labels, boxes and list of the running main
 * window. The function tests need no window. The window tests share a fixture that starts the
 * window in its constructor, so their bodies begin with form1 ready and set the box texts they
 * depend on themselves.
 */
#include "quendrix/filter/filterbeispiele.h"
#include "quendrix/filter/filtermuster.h"
#include "tests/quendrix/hauptfenster_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Cuts each wide character down to one char, which is enough for the ASCII filters that label the
// traces below; other characters would come out garbled.
std::string Schmal(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// NurEndungssterne keeps the star in front of a dot and drops those behind it, so "*.jp*;*.tif*"
// becomes "*.jp;*.tif". MitPlatzhalterendung adds the missing semicolon itself, so "*.htm" and
// "*.htm;" give the same result.
TEST(Filterbeispiele, WasDieSternLabelsAusEinemFilterMachen)
{
    // The rule is part of the row as a function pointer, which lets one loop test three functions
    // of the same signature.
    const struct {
        std::wstring (*regel)(const std::wstring&);
        const wchar_t* vorher;
        const wchar_t* nachher;
    } faelle[] = {
        {qx::OhneSterne, L"*Urlaub*2010*", L"Urlaub2010"},
        {qx::OhneSterne, L"", L""},
        {qx::NurEndungssterne, L"*.jp*;*.tif*", L"*.jp;*.tif"},
        {qx::NurEndungssterne, L"*.*", L"*."},
        {qx::NurEndungssterne, L"bild?.jpg", L"bild*.jpg"},  // a "?" turns into a star as well
        {qx::MitPlatzhalterendung, L"*.htm;", L"*.htm;*.XXX"},
        {qx::MitPlatzhalterendung, L"*.htm", L"*.htm;*.XXX"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(fall.vorher));
        EXPECT_EQ(fall.regel(fall.vorher), fall.nachher);
    }
}

// A pattern starts with a semicolon, takes the name filter before each extension and gets one more
// star at its end: "foto" with "*.jpg;*.png" gives ";foto*.jpg;foto*.png*". That added star is why
// runs of stars have to be folded.
TEST(Filtermuster, AusNamensUndEndungsfilter)
{
    // The last row depends on the order of the passes. Five stars shrink to three and then two
    // when "***" goes first, but to three and then one when "**" goes first.
    const struct {
        const wchar_t* namen;
        const wchar_t* endungen;
        const wchar_t* ordnerlesung;  // with the name filter, "***" and "**" folded
        const wchar_t* einfach;       // applied in the simple list: "**", "***", "**" folded
        const wchar_t* explorer;      // applied in the explorer view: without the name filter
    } faelle[] = {
        {L"*", L"*.*", L";*.*", L";*.*", L";*.*"},
        {L"foto", L"*.jpg;*.png", L";foto*.jpg;foto*.png*", L";foto*.jpg;foto*.png*", L";*.jpg;*.png*"},
        {L"", L"", L";*", L";*", L";*"},
        // Five stars in a row: the two foldings differ ("***" first leaves "**" + "*").
        {L"a*", L"**", L";a**", L";a*", L";*"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(Schmal(std::wstring(fall.namen) + L" | " + fall.endungen));
        EXPECT_EQ(qx::Dateilistenmuster(fall.namen, fall.endungen), fall.ordnerlesung);
        EXPECT_EQ(qx::Filtermuster(fall.namen, fall.endungen, true), fall.einfach);
        EXPECT_EQ(qx::Filtermuster(fall.namen, fall.endungen, false), fall.explorer);
    }
    // Folding runs a fixed number of passes and does not repeat until no pair is left, so four
    // stars end as one while a long run can keep two.
    EXPECT_EQ(qx::SterneFalten(L"a**b****c"), L"a*b*c");
    EXPECT_EQ(qx::SterneFalten(L"*********"), L"**");  // three passes take nine stars to two
}

// Starts the main window before each test body and sends clicks straight to a label's MouseUp
// handler, with no real mouse input. The labels act differently on button 1 and button 2, so the
// button is the only argument that varies.
class Filterzeile : public HauptfensterTest {
protected:
    Filterzeile() { Starten(); }

    void Klick(kit::Label& label, int button) { label.MouseUp(button, 0, 0, 0); }
};

// A second click with the same button brings back the text from before the first. Button 2 of
// Label7 extends the text that is there, while button 1 replaces it and leaves the caret at the
// end, position 11 of "*.htm;*.pdf".
TEST_F(Filterzeile, BeispielLabelsSetzenIhrenTextUndHolenDenAltenZurueck)
{
    form1->Text1().Text(L"brief");
    Klick(form1->Label3, 1);
    EXPECT_EQ(form1->Text1().Text(), L"*Filt*er*");
    Klick(form1->Label3, 1);
    EXPECT_EQ(form1->Text1().Text(), L"brief");
    Klick(form1->Label3, 2);
    EXPECT_EQ(form1->Text1().Text(), L"*");
    Klick(form1->Label3, 2);
    EXPECT_EQ(form1->Text1().Text(), L"brief");

    form1->Text1b().Text(L"*.txt;");
    Klick(form1->Label7, 2);
    EXPECT_EQ(form1->Text1b().Text(), L"*.txt;*.XXX");
    Klick(form1->Label7, 2);
    EXPECT_EQ(form1->Text1b().Text(), L"*.txt;");
    Klick(form1->Label7, 1);
    EXPECT_EQ(form1->Text1b().Text(), L"*.htm;*.pdf");
    EXPECT_EQ(form1->Text1b().SelStart(), 11);
}

TEST_F(Filterzeile, SternLabelsSetzenUndEntfernenSterne)
{
    // The star goes in at the caret, not at the end: position 3 splits "urlaub" into "url" and
    // "aub", and the caret then stands behind the new star at 4.
    form1->Text1().Text(L"urlaub");
    form1->Text1().SelStart(3);
    Klick(form1->Label8, 1);
    EXPECT_EQ(form1->Text1().Text(), L"url*aub");
    EXPECT_EQ(form1->Text1().SelStart(), 4);
    Klick(form1->Label8, 2);  // the text before the star comes back, without stars
    EXPECT_EQ(form1->Text1().Text(), L"urlaub");

    form1->Text1b().Text(L"*.jp*;*.tif*");
    Klick(form1->Label9, 2);
    EXPECT_EQ(form1->Text1b().Text(), L"*.jp;*.tif");
}

TEST_F(Filterzeile, GetippteFilterStehenEinmalInDerListe)
{
    // The list is not empty after the start, so the test compares with the count taken here.
    // Typing "fot" twice with "*" in between must add one entry, placed at index 0.
    kit::ListBox& namen = form1->List3(0);
    const int vorher = namen.ListCount();
    form1->Text1().Text(L"fo");
    EXPECT_EQ(namen.ListCount(), vorher);  // two letters add nothing
    form1->Text1().Text(L"fot");
    form1->Text1().Text(L"*");
    form1->Text1().Text(L"fot");
    ASSERT_EQ(namen.ListCount(), vorher + 1);
    EXPECT_EQ(namen.List(0), L"fot");

    // Label12 opens the list and closes it again; choosing an entry copies it to the box and
    // closes the list as well.
    form1->Label12.Click(0);
    EXPECT_TRUE(namen.Visible());
    namen.ListIndex(namen.ListCount() - 1);  // the first entry the list had: "*"
    namen.Click();
    EXPECT_EQ(form1->Text1().Text(), L"*");
    EXPECT_FALSE(namen.Visible());
    form1->Label12.Click(0);
    form1->Label12.Click(0);
    EXPECT_FALSE(namen.Visible());
}

TEST_F(Filterzeile, EinKlickGibtDemFeldDenVertieftenRahmen)
{
    // The box is made flat first, so the raised value after the click can come only from the click
    // handler.
    form1->Text1b().Appearance(kit::vbFlat);
    form1->Text1b().Click();
    EXPECT_EQ(form1->Text1b().Appearance(), kit::vb3D);
}

}  // namespace
