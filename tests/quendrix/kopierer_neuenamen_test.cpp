/*
 * Checks how a batch rename derives new names from one typed text, the marked files and the names
 * already taken. Each table row is one complete call, and the result keeps the order and the
 * extensions of the files.
 */
#include "shared_windows/kopierer/neuenamen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KopiererNeueNamen, NamensregelDerStapelumbenennung)
{
    using V = std::vector<std::wstring>;
    V zwoelf, zwoelfNeu;
    for (int i = 1; i <= 12; ++i) {
        zwoelf.push_back(L"f" + std::to_wstring(i) + L".jpg");
        zwoelfNeu.push_back(L"NeuerName" + std::wstring(i < 10 ? L"0" : L"") + std::to_wstring(i) + L".jpg");
    }
    // A trailing number in the text is the start value, and the highest number sets the width:
    // "Urlaub7" with five files ends at 11, so it begins with 07. Taken numbers are skipped
    // regardless of case, so "x2.jpg" turns X1, X2, X3 into X1, X3, X4. A single file gets a
    // number only if its plain name is taken.
    const struct {
        std::wstring text;
        V dateien;
        int markiert;
        // The taken names, each wrapped in "@".
        std::wstring menge;
        V neu;
    } faelle[] = {
        {L"NeuerName", {L"a.jpg", L"b.jpg", L"c.txt"}, 3, L"@a.jpg@@b.jpg@@c.txt@",
         {L"NeuerName1.jpg", L"NeuerName2.jpg", L"NeuerName3.txt"}},
        {L"NeuerName", zwoelf, 12, L"", zwoelfNeu},
        {L"Name001", {L"a", L"b", L"c"}, 3, L"", {L"Name001", L"Name002", L"Name003"}},
        {L"Urlaub7", {L"1.jpg", L"2.jpg", L"3.jpg", L"4.jpg", L"5.jpg"}, 5, L"",
         {L"Urlaub07.jpg", L"Urlaub08.jpg", L"Urlaub09.jpg", L"Urlaub10.jpg", L"Urlaub11.jpg"}},
        {L"X1", {L"a.jpg", L"b.jpg", L"c.jpg"}, 3, L"@x2.jpg@", {L"X1.jpg", L"X3.jpg", L"X4.jpg"}},
        {L"Bericht", {L"Entwurf.docx"}, 1, L"@Entwurf.docx@", {L"Bericht.docx"}},
        {L"Bericht", {L"Entwurf.docx"}, 1, L"@Bericht.docx@", {L"Bericht1.docx"}},
        {L"Bericht", {L"Entwurf.docx"}, 1, L"@Bericht.docx@@bericht1.docx@", {L"Bericht2.docx"}},
        {L"Bericht5", {L"Entwurf.docx"}, 1, L"@Bericht5.docx@", {L"Bericht.docx"}},
        {L"Neu", {L"ohne"}, 1, L"", {L"Neu"}},
        {L"42", {L"a.txt", L"b.txt"}, 2, L"", {L"42.txt", L"43.txt"}},  // digits only: no stem
        {L"bild", {L"a.jpg", L"b.jpg"}, 2, L"@altbild1.jpg@", {L"bild2.jpg", L"bild3.jpg"}},  // any part of a name is taken
    };
    for (const auto& f : faelle)
        EXPECT_EQ(qx::NeueNamen(f.text, f.dateien, f.markiert, f.menge), f.neu) << std::string(f.text.begin(), f.text.end());
}
