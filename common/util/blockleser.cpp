#include "common/util/blockleser.h"

#include <array>

namespace qx {

namespace {

constexpr UINT kAnsi = 1252;

const std::array<unsigned char, 256>& Kleintabelle()
{
    static const std::array<unsigned char, 256> tabelle = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            t[b] = static_cast<unsigned char>(b);
            const char zeichen = static_cast<char>(b);
            wchar_t breit = 0;
            if (b == 0 || MultiByteToWideChar(kAnsi, 0, &zeichen, 1, &breit, 1) != 1)
                continue;
            CharLowerBuffW(&breit, 1);
            char klein = 0;
            BOOL ersatz = FALSE;
            if (WideCharToMultiByte(kAnsi, WC_NO_BEST_FIT_CHARS, &breit, 1, &klein, 1, nullptr, &ersatz) == 1 && !ersatz)
                t[b] = static_cast<unsigned char>(klein);
        }
        return t;
    }();
    return tabelle;
}

}  // namespace

std::string AnsiAngenaehert(std::wstring_view text, bool* ersetzt)
{
    // ASCII is copied as it is; only stretches of other characters go through the platform.
    std::string bytes;
    bytes.reserve(text.size());
    bool anders = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < 0x80) {
            bytes.push_back(static_cast<char>(text[i++]));
            continue;
        }
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= 0x80)
            ++i;
        const int laenge = static_cast<int>(i - anfang);
        std::string teil(static_cast<std::size_t>(laenge) * 2, '\0');
        const int n = WideCharToMultiByte(kAnsi, 0, text.data() + anfang, laenge, teil.data(),
                                          static_cast<int>(teil.size()), nullptr, nullptr);
        teil.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        // Whether the bytes give the same characters back.
        if (!anders) {
            std::wstring zurueck(teil.size(), L'\0');
            const int m = MultiByteToWideChar(kAnsi, 0, teil.data(), static_cast<int>(teil.size()), zurueck.data(),
                                              static_cast<int>(zurueck.size()));
            anders = std::wstring_view(zurueck.data(), static_cast<std::size_t>(m > 0 ? m : 0)) !=
                     text.substr(anfang, static_cast<std::size_t>(laenge));
        }
        bytes += teil;
    }
    if (ersetzt)
        *ersetzt = anders;
    return bytes;
}

void AnsiKlein(std::string_view quelle, std::string& ziel)
{
    const auto& tabelle = Kleintabelle();
    ziel.resize(quelle.size());
    for (std::size_t i = 0; i < quelle.size(); ++i)
        ziel[i] = static_cast<char>(tabelle[static_cast<unsigned char>(quelle[i])]);
}

Blockmuster::Blockmuster(std::wstring_view muster)
{
    const std::string bytes = AnsiAngenaehert(muster);
    Stueck stueck;
    for (const char zeichen : bytes) {
        if (zeichen == '*') {
            ohneStern_ = false;
            stuecke_.push_back(std::move(stueck));
            stueck = Stueck{};
            continue;
        }
        if (zeichen == '?' || zeichen == '#')
            stueck.Einfach = false;
        stueck.Zeichen.push_back(zeichen);
    }
    stuecke_.push_back(std::move(stueck));
}

bool Blockmuster::StueckPasst(const Stueck& stueck, std::string_view text, std::size_t stelle) const
{
    if (stelle + stueck.Zeichen.size() > text.size())
        return false;
    for (std::size_t i = 0; i < stueck.Zeichen.size(); ++i) {
        const char m = stueck.Zeichen[i], t = text[stelle + i];
        if (m == '?')
            continue;
        if (m == '#' ? (t < '0' || t > '9') : m != t)
            return false;
    }
    return true;
}

std::size_t Blockmuster::StueckSuchen(const Stueck& stueck, std::string_view text, std::size_t ab) const
{
    if (stueck.Einfach)
        return text.find(stueck.Zeichen, ab);
    for (std::size_t stelle = ab; stelle + stueck.Zeichen.size() <= text.size(); ++stelle)
        if (StueckPasst(stueck, text, stelle))
            return stelle;
    return std::string_view::npos;
}

bool Blockmuster::Passt(std::string_view text) const
{
    if (ohneStern_)
        return text.size() == stuecke_.front().Zeichen.size() && StueckPasst(stuecke_.front(), text, 0);
    // The first part holds at the start, the last at the end; each part between takes its
    // leftmost place after the one before, which leaves the most room for the rest.
    const Stueck& erstes = stuecke_.front();
    const Stueck& letztes = stuecke_.back();
    if (!StueckPasst(erstes, text, 0))
        return false;
    std::size_t stelle = erstes.Zeichen.size();
    if (text.size() < stelle + letztes.Zeichen.size())
        return false;
    const std::size_t schluss = text.size() - letztes.Zeichen.size();
    const std::string_view mitte = text.substr(0, schluss);
    for (std::size_t i = 1; i + 1 < stuecke_.size(); ++i) {
        const Stueck& stueck = stuecke_[i];
        if (stueck.Zeichen.empty())
            continue;
        const std::size_t fund = StueckSuchen(stueck, mitte, stelle);
        if (fund == std::string_view::npos)
            return false;
        stelle = fund + stueck.Zeichen.size();
    }
    return StueckPasst(letztes, text, schluss);
}

Blockleser::Blockleser(const std::wstring& pfad, std::size_t blockgroesse, std::string zeilenende)
    : blockgroesse_(blockgroesse), zeilenende_(zeilenende.empty() ? std::string("\n") : std::move(zeilenende))
{
    datei_ = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    LARGE_INTEGER groesse{};
    if (Offen() && GetFileSizeEx(datei_, &groesse))
        laenge_ = static_cast<unsigned long long>(groesse.QuadPart);
    block_.resize(blockgroesse_);
}

Blockleser::~Blockleser()
{
    if (Offen())
        CloseHandle(datei_);
}

long long Blockleser::Bloecke() const
{
    return static_cast<long long>((laenge_ + blockgroesse_ - 1) / blockgroesse_);
}

bool Blockleser::Naechster()
{
    if (!Offen() || dateiende_)
        return false;
    DWORD gelesen = 0;
    if (!ReadFile(datei_, block_.data(), static_cast<DWORD>(blockgroesse_), &gelesen, nullptr) || gelesen == 0)
        return false;
    ++nummer_;
    gelesenGesamt_ += gelesen;
    dateiende_ = gelesen < blockgroesse_ || gelesenGesamt_ >= laenge_;
    // The unfinished line of the block before stays in front.
    puffer_.erase(0, fertig_);
    if (puffer_.size() > kLaengsteZeile) {
        puffer_.clear();
        ueberspringen_ = true;
    }
    puffer_.append(block_.data(), gelesen);
    if (ueberspringen_) {
        const std::size_t ende = puffer_.find(zeilenende_);
        if (ende == std::string::npos) {
            puffer_.clear();
        } else {
            puffer_.erase(0, ende + zeilenende_.size());
            ueberspringen_ = false;
        }
    }
    const std::size_t letztes = puffer_.rfind(zeilenende_);
    fertig_ = letztes == std::string::npos ? 0 : letztes + zeilenende_.size();
    return true;
}

}  // namespace qx
