/*
 * Drives the system's rich edit control as a text box whose contents can also be read and written
 * as RTF. RTF passes through stream callbacks from or into a byte string, and loading and saving
 * files build on that, or on Caption for plain text. Callers count a paragraph end as two
 * characters and the control as one, so selections are converted in both directions. RTF set
 * before the window exists waits in rtfVorher_ until creation.
 */
#include "common/kit/controls/richtextbox.h"

#include <richedit.h>

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// State of one transfer, kept between callback calls; its address travels as the stream's cookie.
// The input is only pointed to, so the string must outlive the transfer.
struct Strom {
    const std::string* eingabe = nullptr;
    size_t stelle = 0;
    std::string ausgabe;
};

// Hands over at most groesse bytes per call and continues at stelle; a call that yields zero bytes
// ends the stream. With a 4096-byte buffer, 10000 bytes go as 4096, 4096, 1808 and 0. Returning 0
// means no error.
DWORD CALLBACK Lesen(DWORD_PTR keks, LPBYTE puffer, LONG groesse, LONG* gelesen)
{
    auto* strom = reinterpret_cast<Strom*>(keks);
    const size_t rest = strom->eingabe->size() - strom->stelle;
    const size_t anzahl = std::min(rest, static_cast<size_t>(groesse));
    std::copy_n(strom->eingabe->data() + strom->stelle, anzahl, puffer);
    strom->stelle += anzahl;
    *gelesen = static_cast<LONG>(anzahl);
    return 0;
}

DWORD CALLBACK Schreiben(DWORD_PTR keks, LPBYTE puffer, LONG groesse, LONG* geschrieben)
{
    auto* strom = reinterpret_cast<Strom*>(keks);
    // The whole block is taken and reported as written, since a smaller count would end the
    // transfer early.
    strom->ausgabe.append(reinterpret_cast<const char*>(puffer), static_cast<size_t>(groesse));
    *geschrieben = groesse;
    return 0;
}

bool DateiLesen(const std::wstring& pfad, std::string& daten)
{
    HANDLE datei = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER groesse{};
    // The limit keeps the size within the DWORD that ReadFile takes and the int used for text
    // conversion.
    bool ok = GetFileSizeEx(datei, &groesse) && groesse.QuadPart < 0x7FFFFFFF;
    if (ok) {
        daten.resize(static_cast<size_t>(groesse.QuadPart));
        DWORD gelesen = 0;
        // An empty file is a success without a read; a short read counts as failure.
        ok = daten.empty() || (ReadFile(datei, daten.data(), static_cast<DWORD>(daten.size()), &gelesen, nullptr) &&
                               gelesen == daten.size());
    }
    CloseHandle(datei);
    return ok;
}

// Writes beside the target first, so a failure never leaves a half-written file.
bool DateiSchreiben(const std::wstring& pfad, const std::string& daten)
{
    const std::wstring neu = pfad + L".~neu";
    HANDLE datei = CreateFileW(neu.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return false;
    DWORD geschrieben = 0;
    bool ok = daten.empty() ||
              (WriteFile(datei, daten.data(), static_cast<DWORD>(daten.size()), &geschrieben, nullptr) &&
               geschrieben == daten.size());
    // CloseHandle stands first so that it runs even after a failed write. The file was opened
    // without sharing, so it must be closed before it can be moved.
    ok = CloseHandle(datei) && ok;
    if (ok)
        ok = MoveFileExW(neu.c_str(), pfad.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileW(neu.c_str());
    return ok;
}

std::wstring AusAnsi(const std::string& text)
{
    if (text.empty())
        return {};
    // The first call only measures and the second fills. Empty text is handled above because the
    // function rejects a length of zero.
    const int laenge = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring ergebnis(static_cast<size_t>(laenge), L'\0');
    MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), ergebnis.data(), laenge);
    return ergebnis;
}

std::string InAnsi(const std::wstring& text)
{
    if (text.empty())
        return {};
    // Characters that code page 1252 lacks are replaced, so text outside it does not survive
    // saving and loading.
    const int laenge =
        WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string ergebnis(static_cast<size_t>(laenge), '\0');
    WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), ergebnis.data(), laenge, nullptr,
                        nullptr);
    return ergebnis;
}

// The rich edit control ends paragraphs with CR alone; text boxes use CR LF.
std::wstring MitCrLf(const std::wstring& text)
{
    std::wstring ergebnis;
    ergebnis.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        ergebnis += text[i];
        // A CR that already has its LF stays as it is, so no pair is doubled.
        if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n'))
            ergebnis += L'\n';
    }
    return ergebnis;
}

// Positions in Text (CR LF) and in the control's text (CR alone).
int ZuSteuerelement(const std::wstring& roh, int stelle)
{
    // Walks the control's text, counting each CR as two. For "ab", CR, "cd", position 4 in Text
    // (the c) gives 3, and so does 3, which lies between CR and LF. Positions past the end give
    // the end.
    int text = 0;
    size_t i = 0;
    for (; i < roh.size() && text < stelle; ++i)
        text += roh[i] == L'\r' ? 2 : 1;
    return static_cast<int>(i);
}

int ZuText(const std::wstring& roh, int stelle)
{
    // The reverse adds one for each CR before the position, so 3 in the same text gives 4. The
    // position is first held within the text.
    const size_t ende = std::min(roh.size(), static_cast<size_t>(std::max(0, stelle)));
    return static_cast<int>(ende + static_cast<size_t>(std::count(roh.begin(), roh.begin() + ende, L'\r')));
}

}  // namespace

RichTextBox::RichTextBox()
{
    // Loading the library registers the window class that Art names, so it must happen before
    // creation. The static loads it once for all boxes.
    static const HMODULE modul = LoadLibraryW(L"msftedit.dll");
    (void)modul;
    MultiLine = true;
}

Control::Fensterart RichTextBox::Art() const
{
    return {MSFTEDIT_CLASS, TextStil(), 0};
}

void RichTextBox::NachErstellen()
{
    // A rich edit control sends no change notifications until it is asked to.
    SendMessageW(hWnd(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    StandardformatSetzen();
    if (!rtfVorher_.empty()) {
        Einstroemen(rtfVorher_, SF_RTF);
        rtfVorher_.clear();
    }
    TextBox::NachErstellen();
}

void RichTextBox::GrenzeAnwenden()
{
    // Zero would mean the control's own default limit, so an unset MaxLength is sent as the
    // largest practical number.
    if (hWnd())
        SendMessageW(hWnd(), EM_EXLIMITTEXT, 0, MaxLength() > 0 ? MaxLength() : 0x7FFFFFFE);
}

void RichTextBox::DarstellungGeaendert()
{
    StandardformatSetzen();
    TextBox::DarstellungGeaendert();
}

void RichTextBox::StandardformatSetzen()
{
    HWND h = hWnd();
    if (!h)
        return;
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_CHARSET;
    format.dwEffects = (Font().Bold ? CFE_BOLD : 0) | (Font().Italic ? CFE_ITALIC : 0) |
                       (Font().Underline ? CFE_UNDERLINE : 0);
    // Heights are in twips, 20 to the point: 8.25 points become 165.
    format.yHeight = static_cast<LONG>(std::lround(Font().Size * 20));
    format.crTextColor = FarbeAufgeloest(ForeColor());
    format.bCharSet = DEFAULT_CHARSET;
    lstrcpynW(format.szFaceName, Font().Name.c_str(), LF_FACESIZE);
    SendMessageW(h, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageW(h, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(FarbeAufgeloest(BackColor())));
}

std::wstring RichTextBox::Caption() const { return hWnd() ? MitCrLf(Rohtext()) : TextBox::Caption(); }

std::wstring RichTextBox::Rohtext() const
{
    // 1200 is the code page of UTF-16, so the length comes in wchar_t units.
    GETTEXTLENGTHEX frage{GTL_NUMCHARS, 1200};
    const LRESULT laenge = SendMessageW(hWnd(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&frage), 0);
    // One place more for the terminating null; the resize to the returned count drops it again.
    std::wstring text(static_cast<size_t>(laenge) + 1, L'\0');
    GETTEXTEX wie{};
    wie.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    // Leaves paragraph ends as a lone CR, which the position conversions rely on.
    wie.flags = GT_DEFAULT;
    wie.codepage = 1200;
    text.resize(static_cast<size_t>(
        SendMessageW(hWnd(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&wie), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::pair<int, int> RichTextBox::Auswahl() const
{
    if (!hWnd())
        return TextBox::Auswahl();
    CHARRANGE bereich{};
    SendMessageW(hWnd(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&bereich));
    const std::wstring roh = Rohtext();
    return {ZuText(roh, bereich.cpMin), ZuText(roh, bereich.cpMax)};
}

void RichTextBox::Auswaehlen(int anfang, int ende)
{
    if (!hWnd()) {
        TextBox::Auswaehlen(anfang, ende);
        return;
    }
    const std::wstring roh = Rohtext();
    const int von = ZuSteuerelement(roh, std::max(0, anfang));
    // An end before the start collapses to a caret at the start.
    CHARRANGE bereich{von, std::max(von, ZuSteuerelement(roh, ende))};
    SendMessageW(hWnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&bereich));
    SendMessageW(hWnd(), EM_SCROLLCARET, 0, 0);
}

void RichTextBox::Einstroemen(const std::string& daten, UINT art)
{
    // Only a load of the whole document renews the default format; replacing the selection leaves
    // it alone.
    if (!(art & SFF_SELECTION))
        StandardformatSetzen();
    Strom strom;
    strom.eingabe = &daten;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&strom), 0, Lesen};
    Aendern([&] { SendMessageW(hWnd(), EM_STREAMIN, art, reinterpret_cast<LPARAM>(&es)); });
}

std::string RichTextBox::Ausstroemen(UINT art) const
{
    Strom strom;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&strom), 0, Schreiben};
    // SendMessageW returns after the last callback, so ausgabe is complete and the local stream
    // state lives long enough.
    SendMessageW(hWnd(), EM_STREAMOUT, art, reinterpret_cast<LPARAM>(&es));
    return strom.ausgabe;
}

std::string RichTextBox::TextRTF() const
{
    if (!hWnd())
        return rtfVorher_;
    return Ausstroemen(SF_RTF);
}

void RichTextBox::TextRTF(const std::string& rtf)
{
    if (!hWnd()) {
        rtfVorher_ = rtf;
        return;
    }
    Einstroemen(rtf, SF_RTF);
}

std::string RichTextBox::SelRTF() const { return hWnd() ? Ausstroemen(SF_RTF | SFF_SELECTION) : std::string(); }

void RichTextBox::SelRTF(const std::string& rtf)
{
    if (hWnd())
        Einstroemen(rtf, SF_RTF | SFF_SELECTION);
}

bool RichTextBox::LoadFile(const std::wstring& pfad, int art)
{
    std::string daten;
    // The file is read completely before the box is touched, so a failed read keeps the old
    // contents.
    if (!hWnd() || !DateiLesen(pfad, daten))
        return false;
    if (art == rtfText)
        Caption(AusAnsi(daten));
    else
        Einstroemen(daten, SF_RTF);
    return true;
}

bool RichTextBox::SaveFile(const std::wstring& pfad, int art) const
{
    if (!hWnd())
        return false;
    // Plain text goes through Caption and thus gets CR LF line ends, but loses its formatting.
    return DateiSchreiben(pfad, art == rtfText ? InAnsi(Caption()) : Ausstroemen(SF_RTF));
}

namespace {

CHARFORMAT2W AuswahlFormat(HWND h)
{
    // Without a window the format stays zeroed, so the getters report not bold, size 0 and an
    // empty font name.
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    if (h)
        SendMessageW(h, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

void AuswahlFormatSetzen(HWND h, CHARFORMAT2W format)
{
    format.cbSize = sizeof(format);
    if (h)
        SendMessageW(h, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

bool RichTextBox::SelBold() const
{
    const CHARFORMAT2W format = AuswahlFormat(hWnd());
    // The control clears the mask bit when the selection is mixed, so partly bold text reports
    // false.
    return (format.dwMask & CFM_BOLD) && (format.dwEffects & CFE_BOLD);
}

void RichTextBox::SelBold(bool fett)
{
    CHARFORMAT2W format{};
    // The mask names the one attribute to change; the others in the selection keep their values.
    format.dwMask = CFM_BOLD;
    format.dwEffects = fett ? CFE_BOLD : 0;
    AuswahlFormatSetzen(hWnd(), format);
}

COLORREF RichTextBox::SelColor() const
{
    const CHARFORMAT2W format = AuswahlFormat(hWnd());
    // With the automatic colour set, crTextColor does not tell what is shown; the window text
    // colour does.
    return (format.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : format.crTextColor;
}

void RichTextBox::SelColor(COLORREF farbe)
{
    CHARFORMAT2W format{};
    // The mask also covers the automatic colour flag, and leaving dwEffects at zero switches that
    // off so that crTextColor takes effect.
    format.dwMask = CFM_COLOR;
    format.crTextColor = FarbeAufgeloest(farbe);
    AuswahlFormatSetzen(hWnd(), format);
}

double RichTextBox::SelFontSize() const { return AuswahlFormat(hWnd()).yHeight / 20.0; }

void RichTextBox::SelFontSize(double punkte)
{
    CHARFORMAT2W format{};
    format.dwMask = CFM_SIZE;
    // Rounded to whole twips: 10.5 points become 210, which SelFontSize reads back as 10.5.
    format.yHeight = static_cast<LONG>(std::lround(punkte * 20));
    AuswahlFormatSetzen(hWnd(), format);
}

std::wstring RichTextBox::SelFontName() const { return AuswahlFormat(hWnd()).szFaceName; }

void RichTextBox::SelFontName(const std::wstring& name)
{
    CHARFORMAT2W format{};
    format.dwMask = CFM_FACE;
    // Cuts longer names to fit the fixed array, terminator included.
    lstrcpynW(format.szFaceName, name.c_str(), LF_FACESIZE);
    AuswahlFormatSetzen(hWnd(), format);
}

}  // namespace kit
