/*
 * Checks how the formats on the clipboard are turned into a kind number and a describing text. The
 * first two tests pass in sums of format flags and need no clipboard. The last one fills the real
 * clipboard through a small helper class, closes it and then asks for both results.
 */
#include "common/util/zwischenablage.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

TEST(Zwischenablage, ArtJeSumme)
{
    // Indexed by the sum. The kind is not a plain bit: 2, 4 and 6 give 2, while 3, 5 and 7 give 3;
    // from 10 on the result is 0.
    const int erwartet[16] = {0, 1, 2, 3, 2, 3, 2, 3, 4, 4, 0, 0, 0, 0, 0, 0};
    for (int summe = 0; summe < 16; ++summe) {
        SCOPED_TRACE(summe);
        EXPECT_EQ(qx::ZwischenablageArtAusSumme(summe), erwartet[summe]);
    }
}

TEST(Zwischenablage, InhaltJeSumme)
{
    struct Fall {
        int summe;
        // The answer the callback gives when asked whether the RTF holds a picture.
        bool rtfMitBild;
        const wchar_t* erwartet;
    };
    const Fall faelle[] = {
        {0, false, L"Leer"},        {1, false, L"Text"},
        {2, false, L"Bild"},        {4, false, L"Bild"},
        {6, false, L"Bild"},        {3, false, L"Text+Bild"},
        {5, false, L"Text+Bild"},   {7, false, L"Text+Bild"},
        {8, false, L"Text, RTF-Format"},      {9, false, L"Text, RTF-Format"},
        {8, true, L"Text+Bild, RTF-Format"},  {9, true, L"Text+Bild, RTF-Format"},
        {12, false, L"Bild, RTF-Format"},     {10, false, L"Leer"},
        {11, false, L"Leer"},       {13, true, L"Leer"},
        {14, false, L"Leer"},       {15, true, L"Leer"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.summe);
        // Counts the callback's calls: it must be asked once for the sums 8 and 9 and not at all
        // for the others. For 13 the answer would be true, yet the text stays "Leer".
        int gefragt = 0;
        const std::wstring inhalt = qx::ZwischenablageInhaltAusSumme(fall.summe, [&] {
            ++gefragt;
            return fall.rtfMitBild;
        });
        EXPECT_EQ(inhalt, fall.erwartet);
        EXPECT_EQ(gefragt, fall.summe == 8 || fall.summe == 9 ? 1 : 0);
    }
}

// Fills the clipboard for one test and empties it at the end.
class Ablage {
public:
    // Leaves the clipboard open, as the filling methods need it; Fertig has to follow before the
    // formats are read.
    Ablage()
    {
        EXPECT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
    }
    ~Ablage()
    {
        // Opening fails while another window holds the clipboard; then there is nothing to close
        // either.
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    Ablage(const Ablage&) = delete;
    Ablage& operator=(const Ablage&) = delete;

    // The size counts bytes and includes the closing zero: L"x" gives (1 + 1) * 2 = 4.
    void Text(const std::wstring& text) { Bytes(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t)); }
    // Registering a name again gives the same format number, so it need not be kept.
    void Rtf(const std::string& rtf) { Bytes(RegisterClipboardFormatW(L"Rich Text Format"), rtf.c_str(), rtf.size() + 1); }
    // Once set, the bitmap belongs to the system, so it is not deleted here.
    void Bitmap() { SetClipboardData(CF_BITMAP, CreateBitmap(4, 4, 1, 32, nullptr)); }
    void Metafile()
    {
        // Without a file name the metafile is kept in memory; closing its device context yields
        // the handle to set.
        HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
        Rectangle(dc, 0, 0, 10, 10);
        SetClipboardData(CF_ENHMETAFILE, CloseEnhMetaFile(dc));
    }
    // Closes the clipboard, so that the formats can be asked for.
    void Fertig() { CloseClipboard(); }

private:
    void Bytes(UINT format, const void* daten, size_t groesse)
    {
        // The clipboard wants movable memory. After SetClipboardData the block belongs to the
        // system and must not be freed here.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, groesse);
        std::memcpy(GlobalLock(block), daten, groesse);
        GlobalUnlock(block);
        SetClipboardData(format, block);
    }
};

// The clipboard is shared by the whole session, so another program writing to it meanwhile can
// change the results.
TEST(ZwischenablageExklusiv, LiestDieFormateDerZwischenablage)
{
    struct Fall {
        const char* name;
        void (*fuellen)(Ablage&);
        // Kind and text are compared separately because they can differ: text, metafile and RTF
        // together give kind 4 but the text "Leer".
        int art;
        const wchar_t* inhalt;
    };
    const Fall faelle[] = {
        {"leer", [](Ablage&) {}, 0, L"Leer"},
        {"Text", [](Ablage& a) { a.Text(L"Grüße"); }, 1, L"Text"},
        {"Bitmap", [](Ablage& a) { a.Bitmap(); }, 2, L"Bild"},
        {"Text und Bitmap", [](Ablage& a) { a.Text(L"x"); a.Bitmap(); }, 3, L"Text+Bild"},
        {"RTF mit Text", [](Ablage& a) { a.Text(L"x"); a.Rtf("{\\rtf1 x}"); }, 4, L"Text, RTF-Format"},
        {"RTF mit Bild",
         [](Ablage& a) { a.Text(L"x"); a.Rtf("{\\rtf1 {\\pict\\wmetafile8 0100}}"); }, 4, L"Text+Bild, RTF-Format"},
        {"Text, Metafile und RTF", [](Ablage& a) { a.Text(L"x"); a.Metafile(); a.Rtf("{\\rtf1 x}"); }, 4, L"Leer"},
        {"Bitmap und RTF", [](Ablage& a) { a.Bitmap(); a.Rtf("{\\rtf1 x}"); }, 0, L"Leer"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new object per case empties the clipboard, so formats of the case before don't mix in.
        Ablage ablage;
        fall.fuellen(ablage);
        ablage.Fertig();
        EXPECT_EQ(ZwischenablageArt(), fall.art);
        EXPECT_EQ(ZwischenablageInhalt(), fall.inhalt);
    }
}

}  // namespace
