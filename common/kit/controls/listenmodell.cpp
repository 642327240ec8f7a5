#include "common/kit/controls/listenmodell.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string_view>

namespace kit {
namespace {

constexpr DWORD kVergleich = NORM_IGNORECASE;

// A number at the start of the text; texts without one sort before all numbers.
double Zahl(const std::wstring& text)
{
    const wchar_t* anfang = text.c_str();
    wchar_t* ende = nullptr;
    const double wert = std::wcstod(anfang, &ende);
    return ende == anfang ? -std::numeric_limits<double>::infinity() : wert;
}

// The place of a character among blank, dot, digits and letters (without case), as the
// platform's comparison orders them; -1 for any other character.
int EinfacherRang(wchar_t c)
{
    if (c == L' ')
        return 0;
    if (c == L'.')
        return 1;
    if (c >= L'0' && c <= L'9')
        return 2 + (c - L'0');
    if (c >= L'a' && c <= L'z')
        return 12 + (c - L'a');
    if (c >= L'A' && c <= L'Z')
        return 12 + (c - L'A');
    return -1;
}

// Compares two texts as the platform does (ignoring case), without asking it when both are
// made of blanks, dots, digits and letters only: a call of the platform costs about a
// microsecond under Wine. Negative, 0 or positive.
int Vergleichen(const std::wstring& a, const std::wstring& b)
{
    const auto einfach = [](const std::wstring& t) {
        return std::all_of(t.begin(), t.end(), [](wchar_t c) { return EinfacherRang(c) >= 0; });
    };
    if (einfach(a) && einfach(b)) {
        const size_t gemeinsam = std::min(a.size(), b.size());
        for (size_t i = 0; i < gemeinsam; ++i)
            if (const int x = EinfacherRang(a[i]), y = EinfacherRang(b[i]); x != y)
                return x - y;
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }
    return CompareStringW(LOCALE_USER_DEFAULT, kVergleich, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

// The sort keys of all rows in one buffer: one call of the platform per row as a rule
// (a call costs about a microsecond under Wine), no heap block per row.
class Sortierschluessel {
public:
    void Anhaengen(const std::wstring& text)
    {
        anfang_.push_back(daten_.size());
        if (text.empty())
            return;
        const int laenge = static_cast<int>(text.size());
        const size_t frei = 4 * text.size() + 64;
        const size_t alt = daten_.size();
        daten_.resize(alt + frei);
        int erhalten = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kVergleich, text.c_str(), laenge,
                                    reinterpret_cast<LPWSTR>(daten_.data() + alt), static_cast<int>(frei));
        if (erhalten == 0) {
            // The key did not fit: ask for its length first.
            erhalten = std::max(0, LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kVergleich, text.c_str(), laenge,
                                                nullptr, 0));
            daten_.resize(alt + static_cast<size_t>(erhalten));
            if (erhalten > 0)
                LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kVergleich, text.c_str(), laenge,
                             reinterpret_cast<LPWSTR>(daten_.data() + alt), erhalten);
        }
        daten_.resize(alt + static_cast<size_t>(erhalten));
    }
    void Reservieren(size_t zeilen) { anfang_.reserve(zeilen + 1); }
    void Abschliessen() { anfang_.push_back(daten_.size()); }
    std::string_view operator[](size_t i) const
    {
        return {daten_.data() + anfang_[i], anfang_[i + 1] - anfang_[i]};
    }

private:
    std::vector<char> daten_;
    std::vector<size_t> anfang_;
};

}  // namespace

std::wstring Zeile::Spalte(int spalte) const { return Gespeichert(spalte); }

const std::wstring& Zeile::Gespeichert(int spalte) const
{
    static const std::wstring leer;
    if (spalte == 0)
        return Text;
    if (spalte < 0 || static_cast<size_t>(spalte) > SubItems.size())
        return leer;
    return SubItems[static_cast<size_t>(spalte) - 1];
}

void Zeile::SpalteSetzen(int spalte, const std::wstring& text)
{
    if (spalte == 0) {
        Text = text;
        return;
    }
    if (spalte < 0)
        return;
    if (static_cast<size_t>(spalte) > SubItems.size())
        SubItems.resize(static_cast<size_t>(spalte));
    SubItems[static_cast<size_t>(spalte) - 1] = text;
}

ListenModell::~ListenModell()
{
    if (beobachter_)
        beobachter_->ModellEntfernt();
}

ListenModell::Massenaenderung::~Massenaenderung()
{
    if (--modell_.sperre_ > 0 || !modell_.geaendert_)
        return;
    modell_.geaendert_ = false;
    if (modell_.sorted_) {
        // Sorted quietly: the view hears of the new rows and their order at once.
        ++modell_.sperre_;
        modell_.Sortieren();
        --modell_.sperre_;
        modell_.geaendert_ = false;
    }
    if (modell_.beobachter_)
        modell_.beobachter_->AllesNeu();
}

const Zeile* ListenModell::Suchen(const std::wstring& key) const
{
    const auto it = schluessel_.find(key);
    return it == schluessel_.end() ? nullptr : it->second;
}

void ListenModell::StellenAufbauen() const
{
    if (stellenDa_)
        return;
    stellen_.clear();
    stellen_.reserve(zeilen_.size());
    for (size_t i = 0; i < zeilen_.size(); ++i)
        stellen_.emplace(zeilen_[i].get(), i);
    stellenDa_ = true;
    stellenVeraltet_ = false;
}

void ListenModell::StellenNummerieren() const
{
    if (!stellenVeraltet_)
        return;
    for (size_t i = 0; i < zeilen_.size(); ++i)
        stellen_.find(zeilen_[i].get())->second = i;
    stellenVeraltet_ = false;
}

bool ListenModell::Enthaelt(const Zeile& zeile, std::size_t hinweis) const
{
    if (hinweis < zeilen_.size() && zeilen_[hinweis].get() == &zeile)
        return true;
    StellenAufbauen();
    return stellen_.count(&zeile) != 0;
}

std::size_t ListenModell::StelleVon(const Zeile& zeile, std::size_t hinweis) const
{
    if (hinweis < zeilen_.size() && zeilen_[hinweis].get() == &zeile)
        return hinweis;
    StellenAufbauen();
    const auto it = stellen_.find(&zeile);
    if (it != stellen_.end() && stellenVeraltet_)
        StellenNummerieren();
    return it == stellen_.end() ? kKeineStelle : it->second;
}

bool ListenModell::Vorher(const Zeile& a, const Zeile& b) const
{
    const Zeile& erste = sortOrder_ == lvwDescending ? b : a;
    const Zeile& zweite = sortOrder_ == lvwDescending ? a : b;
    if (sortNumeric_)
        return Zahl(erste.Spalte(sortKey_)) < Zahl(zweite.Spalte(sortKey_));
    return Vergleichen(erste.Spalte(sortKey_), zweite.Spalte(sortKey_)) < 0;
}

const Zeile* ListenModell::Hinzufuegen(Zeile zeile) { return Hinzufuegen(std::make_unique<Zeile>(std::move(zeile))); }

const Zeile* ListenModell::Hinzufuegen(std::unique_ptr<Zeile> neu) { return Aufnehmen(std::move(neu), std::nullopt); }

const Zeile* ListenModell::Einfuegen(std::size_t stelle, Zeile zeile)
{
    return Aufnehmen(std::make_unique<Zeile>(std::move(zeile)), std::min(stelle, zeilen_.size()));
}

const Zeile* ListenModell::Aufnehmen(std::unique_ptr<Zeile> neu, std::optional<std::size_t> ort)
{
    if (!neu || (!neu->Key.empty() && schluessel_.count(neu->Key)))
        return nullptr;
    Zeile* adresse = neu.get();
    Umgestellt();
    size_t stelle = ort.value_or(zeilen_.size());
    if (!sorted_ || Gesperrt())
        geordnet_ = geordnet_ && zeilen_.empty();
    if (sorted_ && !Gesperrt()) {
        const auto platz = std::upper_bound(zeilen_.begin(), zeilen_.end(), adresse,
                                            [this](const Zeile* a, const auto& b) { return Vorher(*a, *b); });
        stelle = static_cast<size_t>(platz - zeilen_.begin());
    }
    if (stellenDa_)
        stellen_.emplace(adresse, stelle);
    if (stelle == zeilen_.size()) {
        zeilen_.push_back(std::move(neu));
    } else {
        zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle), std::move(neu));
        stellenVeraltet_ = stellenDa_;
    }
    if (!adresse->Key.empty())
        schluessel_.emplace(adresse->Key, adresse);
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeilenEingefuegt(stelle, 1);
    return adresse;
}

void ListenModell::Entfernen(std::size_t stelle)
{
    if (stelle >= zeilen_.size())
        return;
    Umgestellt();
    const Zeile& zeile = *zeilen_[stelle];
    if (!zeile.Key.empty())
        schluessel_.erase(zeile.Key);
    if (stellenDa_)
        stellen_.erase(&zeile);
    zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle));
    stellenVeraltet_ = stellenDa_ && (stellenVeraltet_ || stelle < zeilen_.size());
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeileEntfernt(stelle);
}

void ListenModell::Leeren()
{
    Umgestellt();
    geordnet_ = true;
    zeilen_.clear();
    schluessel_.clear();
    stellen_.clear();
    stellenDa_ = false;
    stellenVeraltet_ = false;
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->AllesNeu();
}

void ListenModell::NachAenderung(Zeile& zeile, const std::wstring& alterKey)
{
    if (zeile.Key != alterKey) {
        if (!zeile.Key.empty() && schluessel_.count(zeile.Key)) {
            zeile.Key = alterKey;  // taken by another row: the row keeps its key
        } else {
            if (!alterKey.empty())
                schluessel_.erase(alterKey);
            if (!zeile.Key.empty())
                schluessel_.emplace(zeile.Key, &zeile);
        }
    }
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeileGeaendert(StelleVon(zeile));
}

void ListenModell::Sorted(bool an)
{
    sorted_ = an;
    if (an)
        Sortieren();
}

void ListenModell::SortKey(int spalte)
{
    const int neu = std::max(0, spalte);
    geordnet_ = geordnet_ && neu == sortKey_;
    sortKey_ = neu;
    if (sorted_)
        Sortieren();
}

void ListenModell::SortOrder(int reihenfolge)
{
    const int neu = reihenfolge == lvwDescending ? lvwDescending : lvwAscending;
    geordnet_ = geordnet_ && neu == sortOrder_;
    sortOrder_ = neu;
    if (sorted_)
        Sortieren();
}

void ListenModell::SortNumeric(bool zahlen)
{
    geordnet_ = geordnet_ && zahlen == sortNumeric_;
    sortNumeric_ = zahlen;
    if (sorted_)
        Sortieren();
}

void ListenModell::SortKeyGeordnet(int spalte)
{
    sortKey_ = std::max(0, spalte);
    geordnet_ = true;
}

void ListenModell::Sortieren()
{
    if (geordnet_ || zeilen_.size() < 2) {
        geordnet_ = true;
        return;
    }
    geordnet_ = true;
    const size_t anzahl = zeilen_.size();
    // Rows often come in order already (a folder listing by name, ranks in list order):
    // neighbours are compared first, mostly without asking the platform.
    if (!sortNumeric_) {
        const bool absteigend = sortOrder_ == lvwDescending;
        const auto folgen = [&](const std::wstring& vorige, const std::wstring& diese) {
            const int vergleich = Vergleichen(vorige, diese);
            return absteigend ? vergleich >= 0 : vergleich <= 0;
        };
        size_t i = 1;
        if (sortKey_ == 0) {
            while (i < anzahl && folgen(zeilen_[i - 1]->Text, zeilen_[i]->Text))
                ++i;
        } else {
            for (std::wstring vorige = zeilen_[0]->Spalte(sortKey_); i < anzahl; ++i) {
                std::wstring diese = zeilen_[i]->Spalte(sortKey_);
                if (!folgen(vorige, diese))
                    break;
                vorige = std::move(diese);
            }
        }
        if (i == anzahl)
            return;
    }
    // One sort key per row, then cheap comparisons.
    std::vector<double> zahlen;
    Sortierschluessel texte;
    if (sortNumeric_)
        zahlen.reserve(anzahl);
    else
        texte.Reservieren(anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const Zeile& zeile = *zeilen_[i];
        const std::wstring wert = sortKey_ == 0 ? std::wstring() : zeile.Spalte(sortKey_);
        const std::wstring& text = sortKey_ == 0 ? zeile.Text : wert;
        if (sortNumeric_)
            zahlen.push_back(Zahl(text));
        else
            texte.Anhaengen(text);
    }
    texte.Abschliessen();
    const bool absteigend = sortOrder_ == lvwDescending;
    auto vorher = [&](size_t a, size_t b) {
        const size_t x = absteigend ? b : a;
        const size_t y = absteigend ? a : b;
        return sortNumeric_ ? zahlen[x] < zahlen[y] : texte[x] < texte[y];
    };
    std::vector<size_t> alteStelle(anzahl);
    for (size_t i = 0; i < anzahl; ++i)
        alteStelle[i] = i;
    // Rows often come in order already (a folder listing by name, ranks in list order).
    if (std::is_sorted(alteStelle.begin(), alteStelle.end(), vorher))
        return;
    std::stable_sort(alteStelle.begin(), alteStelle.end(), vorher);
    std::vector<std::unique_ptr<Zeile>> neu(anzahl);
    for (size_t i = 0; i < anzahl; ++i)
        neu[i] = std::move(zeilen_[alteStelle[i]]);
    zeilen_ = std::move(neu);
    Umgestellt();
    stellenVeraltet_ = stellenDa_;
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeilenUmgeordnet(alteStelle);
}

}  // namespace kit
