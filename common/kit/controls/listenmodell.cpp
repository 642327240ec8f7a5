/*
 * Holds the rows of a list, keeps them in the wanted order and tells an observer what changed.
 * zeilen_ owns the rows, schluessel_ finds them by key, and stellen_ finds their places by
 * address; the last is built on first need and renumbered late. While a Massenaenderung is open,
 * changes are only noted, and the end of the outermost one sorts once and reports everything as
 * new. Sorting takes one value per row into a reused buffer, orders the places and moves the rows
 * last.
 */
#include "common/kit/controls/listenmodell.h"

#include "common/kit/controls/sortierschluessel.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string_view>
#include <utility>

namespace kit {
namespace {

constexpr DWORD kVergleich = NORM_IGNORECASE;

// A number at the start of the text; texts without one sort before all numbers.
double Zahl(const std::wstring& text)
{
    // "12 Dateien" gives 12. For "abc" nothing is read, ende stays at the start, and the result is
    // minus infinity.
    const wchar_t* anfang = text.c_str();
    wchar_t* ende = nullptr;
    const double wert = std::wcstod(anfang, &ende);
    // "nan" would leave the rows without an order.
    return ende == anfang || std::isnan(wert) ? -std::numeric_limits<double>::infinity() : wert;
}

// The place of a character among blank, dot, digits and letters (without case), as the
// platform's comparison orders them; -1 for any other character.
int EinfacherRang(wchar_t c)
{
    if (c == L' ')
        return 0;
    if (c == L'.')
        return 1;
    // Digits take 2 to 11 and letters 12 to 37, so "a9" comes before "aa" (11 against 12).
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
    // A single other character in either text leaves the whole comparison to the platform. An
    // empty text counts as simple.
    const auto einfach = [](const std::wstring& t) {
        return std::all_of(t.begin(), t.end(), [](wchar_t c) { return EinfacherRang(c) >= 0; });
    };
    if (einfach(a) && einfach(b)) {
        // The first differing rank decides, and after an equal start the shorter text comes first:
        // "Bild" before "bild 2".
        const size_t gemeinsam = std::min(a.size(), b.size());
        for (size_t i = 0; i < gemeinsam; ++i)
            if (const int x = EinfacherRang(a[i]), y = EinfacherRang(b[i]); x != y)
                return x - y;
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }
    // The platform answers 1, 2 or 3 for less, equal and greater; taking off CSTR_EQUAL, which is
    // 2, makes that -1, 0 and 1.
    return CompareStringW(LOCALE_USER_DEFAULT, kVergleich, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

// A row's place and what it is sorted by; equal values keep the rows' order.
template <class Wert>
struct Sortierplatz {
    Wert wert;
    std::uint32_t stelle;
    // Needs only the < of Wert: two values are equal when neither is less. As no two rows share a
    // stelle, the result is definite even though std::sort itself does not keep equal elements in
    // order.
    bool operator<(const Sortierplatz& b) const { return wert < b.wert || (!(b.wert < wert) && stelle < b.stelle); }
};

// The places of the rows in the order of their values (descending: the values turned
// round, equal ones still in their order) into alteStelle.
template <class Wert>
void Ordnen(std::vector<Sortierplatz<Wert>>& plaetze, std::vector<std::size_t>& alteStelle)
{
    std::sort(plaetze.begin(), plaetze.end());
    // alteStelle[i] is the former place of the row that belongs at i: the values 30, 10, 20 give
    // 1, 2, 0.
    alteStelle.resize(plaetze.size());
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        alteStelle[i] = plaetze[i].stelle;
}

// Whole numbers by their bytes from the lowest, each pass keeping the order of the one
// before (so equal values keep the rows' order); a byte all values share needs no pass.
void Ordnen(std::vector<Sortierplatz<std::uint64_t>>& plaetze, std::vector<Sortierplatz<std::uint64_t>>& andere,
            std::vector<std::size_t>& alteStelle)
{
    const std::size_t anzahl = plaetze.size();
    std::vector<std::array<std::uint32_t, 256>> zaehler(8);
    for (auto& z : zaehler)
        z.fill(0);
    // All eight counts are made in one run. They hold for every later pass, because a pass moves
    // the numbers but does not change them.
    for (const auto& p : plaetze)
        for (int b = 0; b < 8; ++b)
            ++zaehler[b][(p.wert >> (8 * b)) & 0xFF];
    andere.resize(anzahl);
    for (int b = 0; b < 8; ++b) {
        auto& z = zaehler[b];
        // Reads the first element, so there must be at least one; Sortieren turns back earlier
        // when there are fewer than two rows.
        if (z[(plaetze[0].wert >> (8 * b)) & 0xFF] == anzahl)
            continue;
        std::uint32_t summe = 0;
        // Turns counts into starting places: 2, 0, 3 become 0, 2, 2. The exchange stores the sum
        // so far and returns the old count to be added.
        for (auto& n : z)
            summe += std::exchange(n, summe);
        // Going from front to back and filling each group upwards keeps equal bytes in their
        // order, on which the passes for the higher bytes depend.
        for (const auto& p : plaetze)
            andere[z[(p.wert >> (8 * b)) & 0xFF]++] = p;
        plaetze.swap(andere);
    }
    alteStelle.resize(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        alteStelle[i] = plaetze[i].stelle;
}

// How many rows ahead Ordnungszahlen fetches memory.
constexpr std::size_t kVoraus = 16;

// A sort key from the start all keys share on, its first eight bytes as a number (zeros
// past its end), so that most comparisons need not reach the key.
struct Schluesselwert {
    std::uint64_t vorn;
    std::string_view schluessel;
    bool operator<(const Schluesselwert& b) const
    {
        // Equal numbers do not yet mean equal keys, since a key may be longer than eight bytes or
        // end early and be filled with zeros; then the keys themselves decide.
        return vorn != b.vorn ? vorn < b.vorn : Sortierschluessel::Kleiner(schluessel, b.schluessel);
    }
};

Schluesselwert SchluesselAb(std::string_view schluessel, std::size_t gemeinsam)
{
    schluessel.remove_prefix(gemeinsam);
    std::uint64_t vorn = 0;
    // The first byte becomes the highest, so numbers compare as the bytes do: the bytes 41 42 give
    // 0x4142000000000000. Without the cast, bytes from 0x80 up could turn negative and spoil the
    // others.
    for (std::size_t i = 0; i < 8; ++i)
        vorn = (vorn << 8) | (i < schluessel.size() ? static_cast<unsigned char>(schluessel[i]) : 0u);
    return {vorn, schluessel};
}

// The other order of the keys.
struct Umgekehrt {
    Schluesselwert wert;
    // Only the value is turned round. Sortierplatz still settles ties by the rising place, so
    // equal rows keep their order in descending lists too.
    bool operator<(const Umgekehrt& b) const { return b.wert < wert; }
};

}  // namespace

// Kept from one sort to the next so that the vectors' memory is used again. The entries of texte
// and umgekehrt hold views into the keys in schluessel and are of no use once those are cleared.
struct ListenModell::Sortierpuffer {
    std::vector<Sortierplatz<std::uint64_t>> ganze, andere;
    std::vector<Sortierplatz<double>> zahlen;
    Sortierschluessel schluessel;
    std::vector<Sortierplatz<Schluesselwert>> texte;
    std::vector<Sortierplatz<Umgekehrt>> umgekehrt;
    std::vector<std::size_t> alteStelle;
    std::vector<std::unique_ptr<Zeile>> zeilen;
};

ListenModell::Sortierpuffer& ListenModell::Puffer() const
{
    if (!puffer_)
        puffer_ = std::make_unique<Sortierpuffer>();
    return *puffer_;
}

std::wstring Zeile::Spalte(int spalte) const { return Gespeichert(spalte); }

const std::wstring& Zeile::Gespeichert(int spalte) const
{
    static const std::wstring leer;
    if (spalte == 0)
        return Text;
    // Column n lies in SubItems[n - 1], so n may equal the size. Columns that do not exist share
    // one static empty string, which keeps the returned reference valid.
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
    // Columns skipped on the way become empty: with one sub item, setting column 3 makes three,
    // and the second is "".
    if (static_cast<size_t>(spalte) > SubItems.size())
        SubItems.resize(static_cast<size_t>(spalte));
    SubItems[static_cast<size_t>(spalte) - 1] = text;
}

ListenModell::ListenModell() = default;

ListenModell::~ListenModell()
{
    if (beobachter_)
        beobachter_->ModellEntfernt();
}

ListenModell::Massenaenderung::~Massenaenderung()
{
    // Locks may be nested; only the end of the outermost one goes on, and only if something
    // changed meanwhile.
    if (--modell_.sperre_ > 0 || !modell_.geaendert_)
        return;
    modell_.geaendert_ = false;
    if (modell_.sorted_) {
        // Sorted quietly: the view hears of the new rows and their order at once.
        ++modell_.sperre_;
        modell_.Sortieren();
        --modell_.sperre_;
        // The sort ran under the lock and may have noted a change of its own; left standing, it
        // would make the next lock report a change that never happened.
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
    // The result of find is used unchecked: once the map exists, Aufnehmen and Entfernen keep its
    // addresses equal to those in zeilen_, and only the numbers can be out of date.
    for (size_t i = 0; i < zeilen_.size(); ++i)
        stellen_.find(zeilen_[i].get())->second = i;
    stellenVeraltet_ = false;
}

bool ListenModell::Enthaelt(const Zeile& zeile, std::size_t hinweis) const
{
    // A right hint answers at once, without building the map. A wrong one does no harm, because
    // the address is compared.
    if (hinweis < zeilen_.size() && zeilen_[hinweis].get() == &zeile)
        return true;
    StellenAufbauen();
    // Membership needs no current numbers, so the map is not renumbered here.
    return stellen_.count(&zeile) != 0;
}

std::size_t ListenModell::StelleVon(const Zeile& zeile, std::size_t hinweis) const
{
    if (hinweis < zeilen_.size() && zeilen_[hinweis].get() == &zeile)
        return hinweis;
    StellenAufbauen();
    const auto it = stellen_.find(&zeile);
    // Renumbering is put off until a place is really asked for, so many insertions in a row cost
    // one run. It only writes values, so the iterator stays valid.
    if (it != stellen_.end() && stellenVeraltet_)
        StellenNummerieren();
    return it == stellen_.end() ? kKeineStelle : it->second;
}

bool ListenModell::Vorher(const Zeile& a, const Zeile& b) const
{
    // Descending order swaps the rows instead of negating the result; negated, equal rows would
    // each come before the other, which the binary search in Aufnehmen does not allow.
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
    // Refused before anything is changed; the row is destroyed with neu. Rows with an empty key
    // are not entered in schluessel_, so there may be many of them.
    if (!neu || (!neu->Key.empty() && schluessel_.count(neu->Key)))
        return nullptr;
    Zeile* adresse = neu.get();
    Umgestellt();
    size_t stelle = ort.value_or(zeilen_.size());
    // A row that is not sorted in leaves the order unknown, unless it is the only one.
    if (!sorted_ || Gesperrt())
        geordnet_ = geordnet_ && zeilen_.empty();
    if (sorted_ && !Gesperrt()) {
        // Finds the place behind all rows that are equal or come before, and overrides a place the
        // caller asked for. The rows must be in order already.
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
        // The rows behind the new one have moved by one, so their numbers in the map are out of
        // date. Appending moves none.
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
    // Both maps are cleaned through this reference, so that must happen before the erase destroys
    // the row.
    const Zeile& zeile = *zeilen_[stelle];
    if (!zeile.Key.empty())
        schluessel_.erase(zeile.Key);
    if (stellenDa_)
        stellen_.erase(&zeile);
    zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(stelle));
    // Removing the last row moves no other, but numbers that were out of date before remain so.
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

// Called once the row has been changed in place; alterKey is the key under which schluessel_ still
// knows it.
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
    // A known order holds only as long as the column stays the same; setting the same column again
    // then costs no sort.
    geordnet_ = geordnet_ && neu == sortKey_;
    sortKey_ = neu;
    if (sorted_)
        Sortieren();
}

void ListenModell::SortOrder(int reihenfolge)
{
    // Any value other than lvwDescending counts as ascending.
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

// The caller vouches that the rows are in order by this column; nothing is checked, and later
// insertions into a sorted list search on that assumption.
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
    // Can be set ahead, because each way out below leaves the rows in order.
    geordnet_ = true;
    const size_t anzahl = zeilen_.size();
    const bool absteigend = sortOrder_ == lvwDescending;
    // One value per row, then cheap comparisons.
    if (!Ordnungszahlen(absteigend)) {
        // For texts one run over the neighbours may spare building all the sort keys. Numbers go
        // straight to sorting.
        if (!sortNumeric_ && NachbarnFolgen(absteigend))
            return;
        if (sortNumeric_)
            Zahlenfolge(absteigend);
        else
            Textfolge(absteigend);
    }
    Sortierpuffer& puffer = Puffer();
    const std::vector<std::size_t>& alteStelle = puffer.alteStelle;
    bool bewegt = false;
    // If each row is already at its place, nothing is moved and the observer hears nothing.
    for (std::size_t i = 0; i < anzahl && !bewegt; ++i)
        bewegt = alteStelle[i] != i;
    if (!bewegt)
        return;
    std::vector<std::unique_ptr<Zeile>>& neu = puffer.zeilen;
    neu.resize(anzahl);
    // Only the owning pointers move. The rows keep their addresses, so schluessel_ and pointers
    // handed out earlier stay valid, and just the numbers in stellen_ grow old.
    for (size_t i = 0; i < anzahl; ++i)
        neu[i] = std::move(zeilen_[alteStelle[i]]);
    zeilen_.swap(neu);
    neu.clear();
    Umgestellt();
    stellenVeraltet_ = stellenDa_;
    if (Gesperrt())
        Geaendert();
    else if (beobachter_)
        beobachter_->ZeilenUmgeordnet(alteStelle);
}

bool ListenModell::NachbarnFolgen(bool absteigend) const
{
    // Rows often come in order already (a folder listing by name, ranks in list order):
    // neighbours are compared first, mostly without asking the platform.
    const auto folgen = [&](const std::wstring& vorige, const std::wstring& diese) {
        const int vergleich = Vergleichen(vorige, diese);
        // Equal neighbours are in order in both directions, which fits a sort that leaves equal
        // rows as they were.
        return absteigend ? vergleich >= 0 : vergleich <= 0;
    };
    const size_t anzahl = zeilen_.size();
    size_t i = 1;
    // Text can be compared where it lies. Other columns come as new strings, so each is handed on
    // as the next predecessor instead of being fetched twice.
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
    return i == anzahl;
}

bool ListenModell::Ordnungszahlen(bool absteigend) const
{
    Sortierpuffer& puffer = Puffer();
    std::vector<Sortierplatz<std::uint64_t>>& plaetze = puffer.ganze;
    plaetze.resize(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        // The rows lie anywhere in memory: the one some places ahead is fetched early, its
        // start and the first data of its own type.
        if (i + kVoraus < zeilen_.size()) {
            const char* z = reinterpret_cast<const char*>(zeilen_[i + kVoraus].get());
            __builtin_prefetch(z);
            __builtin_prefetch(z + sizeof(Zeile));
            __builtin_prefetch(z + sizeof(Zeile) + 64);
        }
        const std::optional<std::int64_t> zahl = zeilen_[i]->Ordnungszahl(sortKey_, sortNumeric_);
        // A single row without a whole number ends the attempt for all. What the buffer holds by
        // then is not used, as the caller goes on to another way that fills alteStelle itself.
        if (!zahl)
            return false;
        // The sign bit turned makes the order of the unsigned values; ~ turns it round.
        const std::uint64_t wert = static_cast<std::uint64_t>(*zahl) ^ (std::uint64_t{1} << 63);
        // So -1 becomes 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000, the greater of the
        // two. Equal numbers stay equal under ~, so their rows keep their order.
        plaetze[i] = {absteigend ? ~wert : wert, static_cast<std::uint32_t>(i)};
    }
    Ordnen(plaetze, puffer.andere, puffer.alteStelle);
    return true;
}

void ListenModell::Zahlenfolge(bool absteigend) const
{
    Sortierpuffer& puffer = Puffer();
    std::vector<Sortierplatz<double>>& plaetze = puffer.zahlen;
    plaetze.resize(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const double zahl = Zahl(zeilen_[i]->Spalte(sortKey_));
        // Rows without a number hold minus infinity and come first; negated they hold plus
        // infinity and come last in a descending list.
        plaetze[i] = {absteigend ? -zahl : zahl, static_cast<std::uint32_t>(i)};
    }
    Ordnen(plaetze, puffer.alteStelle);
}

void ListenModell::Textfolge(bool absteigend) const
{
    Sortierpuffer& puffer = Puffer();
    Sortierschluessel& texte = puffer.schluessel;
    texte.Leeren();
    texte.Reservieren(zeilen_.size());
    // Keys are added in the order of the rows, so that texte[i] belongs to row i; the places
    // stored below depend on it.
    for (const auto& zeile : zeilen_) {
        if (sortKey_ == 0)
            texte.Anhaengen(zeile->Text);
        else
            texte.Anhaengen(zeile->Spalte(sortKey_));
    }
    texte.Abschliessen();
    // Names often start alike ("Datei ", "IMG_"): that start decides nothing.
    std::size_t gemeinsam = texte[0].size();
    for (std::size_t i = 1; i < zeilen_.size() && gemeinsam > 0; ++i) {
        const std::string_view a = texte[0], b = texte[i];
        std::size_t n = 0;
        // a needs no length check, since gemeinsam begins as its size and only shrinks. The keys
        // abcd, abxy and abc bring it from 4 to 2, where it stays.
        while (n < gemeinsam && n < b.size() && a[n] == b[n])
            ++n;
        gemeinsam = n;
    }
    // Keys of different lengths cannot be turned round like numbers, so descending order uses a
    // type whose comparison is reversed.
    if (absteigend) {
        std::vector<Sortierplatz<Umgekehrt>>& plaetze = puffer.umgekehrt;
        plaetze.resize(zeilen_.size());
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            plaetze[i] = {{SchluesselAb(texte[i], gemeinsam)}, static_cast<std::uint32_t>(i)};
        Ordnen(plaetze, puffer.alteStelle);
        return;
    }
    std::vector<Sortierplatz<Schluesselwert>>& plaetze = puffer.texte;
    plaetze.resize(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        plaetze[i] = {SchluesselAb(texte[i], gemeinsam), static_cast<std::uint32_t>(i)};
    Ordnen(plaetze, puffer.alteStelle);
}

}  // namespace kit
