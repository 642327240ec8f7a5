#include "common/kit/controls/listenmodell.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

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

std::string Schluessel(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int laenge = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kVergleich, text.c_str(),
                                    static_cast<int>(text.size()), nullptr, 0);
    std::string ergebnis(static_cast<size_t>(std::max(laenge, 0)), '\0');
    if (laenge > 0)
        LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | kVergleich, text.c_str(), static_cast<int>(text.size()),
                     reinterpret_cast<LPWSTR>(ergebnis.data()), laenge);
    return ergebnis;
}

}  // namespace

const std::wstring& Zeile::Spalte(int spalte) const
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

void ListenModell::StellenNummerieren() const
{
    if (!stellenVeraltet_)
        return;
    for (size_t i = 0; i < zeilen_.size(); ++i)
        stellen_.find(zeilen_[i].get())->second = i;
    stellenVeraltet_ = false;
}

bool ListenModell::Enthaelt(const Zeile& zeile) const { return stellen_.count(&zeile) != 0; }

std::size_t ListenModell::StelleVon(const Zeile& zeile) const
{
    const auto it = stellen_.find(&zeile);
    if (it != stellen_.end() && stellenVeraltet_)
        StellenNummerieren();
    return it == stellen_.end() ? static_cast<size_t>(-1) : it->second;
}

bool ListenModell::Vorher(const Zeile& a, const Zeile& b) const
{
    const Zeile& erste = sortOrder_ == lvwDescending ? b : a;
    const Zeile& zweite = sortOrder_ == lvwDescending ? a : b;
    if (sortNumeric_)
        return Zahl(erste.Spalte(sortKey_)) < Zahl(zweite.Spalte(sortKey_));
    const std::wstring& x = erste.Spalte(sortKey_);
    const std::wstring& y = zweite.Spalte(sortKey_);
    return CompareStringW(LOCALE_USER_DEFAULT, kVergleich, x.c_str(), static_cast<int>(x.size()), y.c_str(),
                          static_cast<int>(y.size())) == CSTR_LESS_THAN;
}

const Zeile* ListenModell::Hinzufuegen(Zeile zeile)
{
    if (!zeile.Key.empty() && schluessel_.count(zeile.Key))
        return nullptr;
    auto neu = std::make_unique<Zeile>(std::move(zeile));
    Zeile* adresse = neu.get();
    size_t stelle = zeilen_.size();
    if (!sorted_ || Gesperrt())
        geordnet_ = geordnet_ && zeilen_.empty();
    if (sorted_ && !Gesperrt()) {
        const auto ort = std::upper_bound(zeilen_.begin(), zeilen_.end(), adresse,
                                          [this](const Zeile* a, const auto& b) { return Vorher(*a, *b); });
        stelle = static_cast<size_t>(ort - zeilen_.begin());
    }
    stellen_.emplace(adresse, stelle);
    if (stelle == zeilen_.size()) {
        zeilen_.push_back(std::move(neu));
    } else {
        zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle), std::move(neu));
        stellenVeraltet_ = true;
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
    const Zeile& zeile = *zeilen_[stelle];
    if (!zeile.Key.empty())
        schluessel_.erase(zeile.Key);
    stellen_.erase(&zeile);
    zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle));
    stellenVeraltet_ = stellenVeraltet_ || stelle < zeilen_.size();
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeileEntfernt(stelle);
}

void ListenModell::Leeren()
{
    geordnet_ = true;
    zeilen_.clear();
    schluessel_.clear();
    stellen_.clear();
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

void ListenModell::Sortieren()
{
    if (geordnet_ || zeilen_.size() < 2) {
        geordnet_ = true;
        return;
    }
    geordnet_ = true;
    // One sort key per row, then cheap comparisons.
    struct Eintrag {
        std::string text;
        double zahl = 0;
        size_t alt = 0;
    };
    std::vector<Eintrag> eintraege(zeilen_.size());
    for (size_t i = 0; i < zeilen_.size(); ++i) {
        const std::wstring& wert = zeilen_[i]->Spalte(sortKey_);
        eintraege[i].alt = i;
        if (sortNumeric_)
            eintraege[i].zahl = Zahl(wert);
        else
            eintraege[i].text = Schluessel(wert);
    }
    const bool absteigend = sortOrder_ == lvwDescending;
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](const Eintrag& a, const Eintrag& b) {
        const Eintrag& x = absteigend ? b : a;
        const Eintrag& y = absteigend ? a : b;
        return sortNumeric_ ? x.zahl < y.zahl : x.text < y.text;
    });
    std::vector<size_t> alteStelle(eintraege.size());
    std::vector<std::unique_ptr<Zeile>> neu(eintraege.size());
    bool bewegt = false;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        alteStelle[i] = eintraege[i].alt;
        bewegt |= alteStelle[i] != i;
        neu[i] = std::move(zeilen_[alteStelle[i]]);
    }
    zeilen_ = std::move(neu);
    if (!bewegt)
        return;
    stellenVeraltet_ = true;
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeilenUmgeordnet(alteStelle);
}

}  // namespace kit
