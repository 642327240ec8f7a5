/*
 * Reads a number from the start of a text by passing over it once with a Leser, which hides the
 * ignored characters. Prefixed numbers are added up as integers; decimal ones are gathered into a
 * plain ASCII string that std::from_chars converts, independent of the locale.
 */
#include "common/runtime/val.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool Uebersprungen(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n'; }

// Reading position over the text that steps over the characters Val ignores.
class Leser {
public:
    explicit Leser(std::wstring_view text) : text_(text) {}

    // Looks at the next character that counts without using it up, and gives L'\0' at the end.
    // Weiter moves by one raw position, so it has to follow a call of Zeichen; otherwise it might
    // step over a mere blank.
    wchar_t Zeichen()
    {
        while (pos_ < text_.size() && Uebersprungen(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : L'\0';
    }
    void Weiter() { ++pos_; }

private:
    std::wstring_view text_;
    size_t pos_ = 0;
};

int ZiffernWert(wchar_t c, int basis)
{
    int wert = -1;
    if (c >= L'0' && c <= L'9')
        wert = c - L'0';
    else if (c >= L'a' && c <= L'f')
        wert = c - L'a' + 10;
    else if (c >= L'A' && c <= L'F')
        wert = c - L'A' + 10;
    // A digit too large for the base ends the number, such as 8 in an octal one.
    return wert < basis ? wert : -1;
}

// "&H..." and "&O...": the value as VB's Integer when it fits into 16 bits, as a Long
// when it fits into 32 bits, otherwise 0.
double GanzzahlMitBasis(Leser& leser, int basis)
{
    uint64_t wert = 0;
    for (int ziffer; (ziffer = ZiffernWert(leser.Zeichen(), basis)) >= 0; leser.Weiter()) {
        wert = wert * basis + ziffer;
        // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
        if (wert > 0xFFFFFFFFull)
            return 0;
    }
    // &HFFFF becomes -1 and &H8000 becomes -32768, while &H10000 is 65536.
    if (wert <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(wert));
    return static_cast<int32_t>(static_cast<uint32_t>(wert));
}

bool IstZiffer(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

double Val(std::wstring_view text)
{
    Leser leser(text);
    if (leser.Zeichen() == L'&') {
        leser.Weiter();
        const wchar_t art = leser.Zeichen();
        leser.Weiter();
        if (art == L'H' || art == L'h')
            return GanzzahlMitBasis(leser, 16);
        if (art == L'O' || art == L'o')
            return GanzzahlMitBasis(leser, 8);
        return 0;
    }

    bool negativ = false;
    if (leser.Zeichen() == L'+' || leser.Zeichen() == L'-') {
        negativ = leser.Zeichen() == L'-';
        leser.Weiter();
    }
    std::string zahl;
    bool ziffern = false;
    for (; IstZiffer(leser.Zeichen()); leser.Weiter(), ziffern = true)
        zahl += static_cast<char>(leser.Zeichen());
    if (leser.Zeichen() == L'.') {
        zahl += '.';
        leser.Weiter();
        for (; IstZiffer(leser.Zeichen()); leser.Weiter(), ziffern = true)
            zahl += static_cast<char>(leser.Zeichen());
    }
    // A sign or a point alone is not a number.
    if (!ziffern)
        return 0;

    const wchar_t e = leser.Zeichen();
    if (e == L'E' || e == L'e' || e == L'D' || e == L'd') {
        leser.Weiter();
        // Kept apart until a digit follows, so "12e" is still 12. "D" is written as "e" too, the
        // form from_chars understands.
        std::string exponent = "e";
        if (leser.Zeichen() == L'+' || leser.Zeichen() == L'-') {
            exponent += static_cast<char>(leser.Zeichen());
            leser.Weiter();
        }
        bool exponentZiffern = false;
        for (; IstZiffer(leser.Zeichen()); leser.Weiter(), exponentZiffern = true)
            exponent += static_cast<char>(leser.Zeichen());
        if (exponentZiffern)
            zahl += exponent;
    }

    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (fehler != std::errc() || !std::isfinite(wert))
        return 0;
    // Avoids a negative zero for "-0".
    return negativ && wert != 0 ? -wert : wert;
}

long ValGanz(std::wstring_view text)
{
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode.
    const double gerundet = std::nearbyint(Val(text));
    if (gerundet < static_cast<double>(LONG_MIN) || gerundet > static_cast<double>(LONG_MAX))
        return 0;
    return static_cast<long>(gerundet);
}
