/*
 * Fills in a downloaded update page with what is installed on this machine. UpdateseiteUmschreiben
 * takes the records from Updateeintraege, reduces the listed and the installed version to three
 * numbers, and turns their weighted difference into a text per name. PlatzhalterErsetzen then puts
 * these texts into the page, and a summary for the own product replaces "@@@".
 * MitFehlgeschlagenerPruefung stands apart: it puts a notice in front of a page when a new one
 * could not be loaded, and reads its own earlier notice back.
 */
#include "quendrix/versionen/updateseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace quendrix {

namespace {

// Counts kept records only; those that Updateeintraege drops do not use up the limit.
constexpr size_t kHoechstensEintraege = 10000;

// Reads the leading digits: "12b" gives 12, "b3" and an empty text give 0. Reading stops once the
// value has passed the bound, so the multiplication by 10 stays far inside the range of long long.
long long Zahl(const std::wstring& text)
{
    long long wert = 0;
    for (wchar_t z : text) {
        if (!std::iswdigit(z))
            break;
        wert = wert * 10 + (z - L'0');
        if (wert > 1'000'000'000'000LL)
            break;
    }
    return wert;
}

// Ten to the number of digits of build: 7 gives 10, 123 gives 1000, and 0 counts as one digit and
// gives 10. The factor is thus larger than build itself, which lifts a minor step above the build
// numbers of that length.
long long Faktor(long long build)
{
    long long faktor = 10;
    for (long long rest = build < 0 ? -build : build; rest >= 10; rest /= 10)
        faktor *= 10;
    return faktor;
}

// Name and Exe come from the page and are handed to the lookup of the installed file. Without
// separators, colon and ".." they cannot point to another folder or drive.
bool Pfadzeichen(const std::wstring& text)
{
    return text.find_first_of(L"\\/:") != std::wstring::npos || text.find(L"..") != std::wstring::npos;
}

// Both texts go in as they are: ordner ends up inside double quotes, and inhalt may hold markup of
// its own.
std::wstring Link(const std::wstring& ordner, const std::wstring& inhalt)
{
    return L"<a href=\"file:///" + ordner + L"\" title=\"" + ordner + L"\"><b>" + inhalt + L"</b></a>";
}

// faktor x (100 x major difference + 10 x minor difference) + build difference; no value
// when a step leaves the range of the number.
std::optional<long long> Differenz(const Versionsnummer& gelistet, const Versionsnummer& andere, long long faktor)
{
    // Listed 2.1.15 against 2.0.7 with factor 100 gives (0 + 10) x 100 + 8 = 1008. Each builtin
    // stores its result and returns true on overflow, so the chain ends at the first step that
    // does not fit.
    long long major = 0, minor = 0, summe = 0, build = 0, d = 0;
    if (__builtin_sub_overflow(gelistet.Major, andere.Major, &major) || __builtin_mul_overflow(major, 100LL, &major)
        || __builtin_sub_overflow(gelistet.Minor, andere.Minor, &minor) || __builtin_mul_overflow(minor, 10LL, &minor)
        || __builtin_add_overflow(major, minor, &summe) || __builtin_mul_overflow(summe, faktor, &summe)
        || __builtin_sub_overflow(gelistet.Build, andere.Build, &build) || __builtin_add_overflow(summe, build, &d))
        return std::nullopt;
    return d;
}

// Every "=@" followed by a listed name becomes that name's text, in one pass over the page.
// Where several names fit at one place, the one listed first wins, as replacing name after
// name in list order would have it; a name listed again finds its placeholders gone.
std::wstring PlatzhalterErsetzen(const std::wstring& text,
                                 const std::vector<std::pair<std::wstring, std::wstring>>& ersatz)
{
    // The keys are views of the names in ersatz, which must not change while the map is in use.
    // emplace keeps the first index of a name that is listed again.
    std::unordered_map<std::wstring_view, std::size_t> erster;
    std::vector<std::size_t> laengen;
    for (std::size_t i = 0; i < ersatz.size(); ++i)
        if (erster.emplace(ersatz[i].first, i).second)
            laengen.push_back(ersatz[i].first.size());
    // The ascending order is what allows the break below: where one length runs past the end of
    // the page, all longer ones do too.
    std::sort(laengen.begin(), laengen.end());
    laengen.erase(std::unique(laengen.begin(), laengen.end()), laengen.end());

    const std::wstring_view seite = text;
    std::wstring ergebnis;
    ergebnis.reserve(text.size());
    std::size_t von = 0;
    for (std::size_t stelle = seite.find(L"=@"); stelle != std::wstring_view::npos;) {
        // ersatz.size() stands for "nothing found yet"; being above each index, it loses to the
        // first name that fits.
        std::size_t gewaehlt = ersatz.size(), laenge = 0;
        for (const std::size_t l : laengen) {
            if (stelle + 2 + l > seite.size())
                break;
            const auto treffer = erster.find(seite.substr(stelle + 2, l));
            // The lower index wins, not the longer name: with "Foto" listed before "FotoPlus", the
            // placeholder "=@FotoPlus" becomes the text of "Foto" followed by "Plus".
            if (treffer != erster.end() && treffer->second < gewaehlt) {
                gewaehlt = treffer->second;
                laenge = l;
            }
        }
        if (gewaehlt == ersatz.size()) {
            // No listed name follows, so the "=@" stays. von is left where it is, and the next
            // append copies this stretch along.
            stelle = seite.find(L"=@", stelle + 1);
            continue;
        }
        ergebnis.append(seite.substr(von, stelle - von)).append(ersatz[gewaehlt].second);
        // Goes on behind the placeholder in the source page, so inserted text is not searched for
        // placeholders.
        von = stelle + 2 + laenge;
        stelle = seite.find(L"=@", von);
    }
    ergebnis.append(seite.substr(von));
    return ergebnis;
}

// The two marks enclose the notice so that a later call can find and remove it. A page stored with
// other marks would keep its old notice.
constexpr wchar_t kFehlschlagAnfang[] = L"<!-- Update-Pruefung fehlgeschlagen -->";
constexpr wchar_t kFehlschlagEnde[] = L"<!-- /Update-Pruefung fehlgeschlagen -->";

}  // namespace

Versionsnummer VersionReduzieren(const std::wstring& text)
{
    std::wstring ohne;
    for (wchar_t z : text)
        if (z != L' ')
            ohne += z;
    const auto teile = qx::Teilen(ohne, L".");
    auto teil = [&](size_t i) { return i < teile.size() ? Zahl(teile[i]) : 0; };
    return {teil(0), teil(1), teil(2) + teil(3)};
}

std::wstring VersionText(const Versionsnummer& version)
{
    return std::to_wstring(version.Major) + L"." + std::to_wstring(version.Minor) + L"." + std::to_wstring(version.Build);
}

std::optional<long long> Versionsdifferenz(const Versionsnummer& gelistet, const Versionsnummer& vorhanden)
{
    // The weight comes from the listed build. UpdateseiteUmschreiben calls Differenz directly
    // where another build has to set it.
    return Differenz(gelistet, vorhanden, Faktor(gelistet.Build));
}

// Takes what follows the first blank, without further blanks and line ends. A line without a blank
// gives an empty text, which VersionReduzieren turns into 0.0.0.
std::wstring VersionAusZeile(const std::wstring& zeile)
{
    const auto blank = zeile.find(L' ');
    std::wstring version;
    if (blank == std::wstring::npos)
        return version;
    for (wchar_t z : zeile.substr(blank + 1))
        if (z != L' ' && z != L'\r' && z != L'\n')
            version += z;
    return version;
}

std::vector<Updateeintrag> Updateeintraege(const std::wstring& seite)
{
    std::vector<Updateeintrag> eintraege;
    const std::wstring_view text = seite;
    size_t kleiner = 0;  // the next "<" from the last record on; the page's end when there is none
    // The search resumes one character on, not behind the record, so a "==" inside a record starts
    // a further one.
    for (size_t stelle = text.find(L"=="); stelle != std::wstring::npos && eintraege.size() < kHoechstensEintraege;
         stelle = text.find(L"==", stelle + 1)) {
        const size_t anfang = stelle + 2;
        // Searched again only when the last "<" lies behind the record's start, and not at all
        // once the end of the page was reached. Many records before one "<" therefore do not scan
        // the same stretch again and again.
        if (kleiner < anfang && kleiner != text.size())
            kleiner = std::min(text.find(L'<', anfang), text.size());
        // The record up to its "<": its first three "="-separated fields, each read only as far
        // as it goes.
        const std::wstring_view satz = text.substr(anfang, kleiner - anfang);
        std::wstring felder[3];
        // After the last field von is satz.size() + 1 and ends the loop, so missing fields stay
        // empty. A record that ends in "=" still gets one empty field, as von then equals the
        // size.
        for (size_t feld = 0, von = 0; feld < 3 && von <= satz.size(); ++feld) {
            const size_t bis = std::min(satz.find(L'=', von), satz.size());
            felder[feld] = satz.substr(von, bis - von);
            von = bis + 1;
        }
        Updateeintrag eintrag{std::move(felder[0]), std::move(felder[1]), std::move(felder[2])};
        if (eintrag.Name.empty() || Pfadzeichen(eintrag.Name) || Pfadzeichen(eintrag.Exe))
            continue;
        eintraege.push_back(std::move(eintrag));
    }
    return eintraege;
}

std::optional<Updateergebnis> UpdateseiteUmschreiben(const std::wstring& seite, const Updateumgebung& u)
{
    // A page that does not mention the product at all, in whatever case, is not taken for an
    // update page.
    if (qx::Klein(seite).find(qx::Klein(u.Produktname)) == std::wstring::npos)
        return std::nullopt;
    Updateergebnis ergebnis{seite, 0};
    std::wstring zusammenfassung;
    std::vector<std::pair<std::wstring, std::wstring>> ersatz;
    for (const Updateeintrag& eintrag : Updateeintraege(seite)) {
        // Such a record gets no replacement, so its placeholder stays in the page as it is.
        if (eintrag.Version.find(L'.') == std::wstring::npos)
            continue;
        const Versionsnummer gelistet = VersionReduzieren(eintrag.Version);
        // With no lookup set, each program counts as not installed and shows "-".
        const std::wstring datei = u.InstallierteDatei ? u.InstallierteDatei(eintrag.Name, eintrag.Exe) : L"";
        if (datei.empty()) {
            ersatz.emplace_back(eintrag.Name, L"-");
            continue;
        }
        // Versionszeile is called without a test, so it has to be set as soon as InstallierteDatei
        // can return a path.
        const Versionsnummer vorhanden = VersionReduzieren(VersionAusZeile(u.Versionszeile(datei)));
        const bool eigenes = qx::GleichOhneGross(eintrag.Name, u.Produktname);
        // True when the installed copy that was found is not the program file now running; the
        // result is then measured against the running version.
        const bool anderswo = !qx::GleichOhneGross(datei, u.Programmdatei);
        const auto differenzInstalliert = Versionsdifferenz(gelistet, vorhanden);
        // Against the running program, the factor is that of its own revision.
        const auto differenzLaufend = Differenz(gelistet, u.Laufend, Faktor(u.Laufend.Build));
        // A difference out of range counts as no version.
        if (!differenzInstalliert || (eigenes && anderswo && !differenzLaufend))
            continue;
        const long long d = *differenzInstalliert;
        const std::wstring vorhandenText = VersionText(vorhanden);
        const std::wstring meldung = d < 0    ? L"Ein Update auf eine ältere Version ist möglich."
                                     : d == 0 ? L"Keine neuere Version vorhanden."
                                              : L"Ein Update auf eine neuere Version ist möglich.";
        const std::wstring differenz = d > 0 ? L"<font color=green>" + std::to_wstring(d) + L"</font>" : std::to_wstring(d);
        const std::wstring status = d == 0 ? L"<br>Aktuell" : L"<br><font color=green>Neue Version</font>";
        const std::wstring ordner = OrdnerTeil(datei);
        const std::wstring link = Link(ordner, L"+" + differenz + status);
        ersatz.emplace_back(eintrag.Name, vorhandenText + L"=" + link);
        // Other products only get their placeholder text; the summary and the returned difference
        // belong to the own product.
        if (!eigenes)
            continue;

        const std::wstring& p = u.Programmordner;
        std::wstring ordnertext = ordner;
        std::wstring notiz;
        long long ergebnisDifferenz = d;
        if (anderswo) {
            // Only the visible text gets the German folder name; the link keeps the real path.
            const std::wstring wurzel = u.Programmwurzel + u.Produktname + L"\\";
            ordnertext = L"<a href=\"file:///" + wurzel + L"\" title=Dateipfad_öffnen>"
                         + qx::ErsetzenAlle(wurzel, L"Program Files", L"Programme") + L"</a>";
            // Has a value here: the test above has already skipped an own record found elsewhere
            // whose difference is out of range.
            ergebnisDifferenz = *differenzLaufend;
            notiz = u.Produktname + L": " + VersionText(u.Laufend) + L" (benutzte Version)<br>Differenz: <a href=\"file:///"
                    + p + L"\" title=\"" + p + L"\"><b><font color=green>" + std::to_wstring(ergebnisDifferenz)
                    + L"</font></b></a><br><a href=\"file:///" + p + L"\" title=Dateipfad_öffnen>" + p + L"\\</a>";
        }
        // Assigned, not appended, so a later record of the own product replaces the summary of an
        // earlier one. The difference shown is that of the installed copy; the one for the running
        // copy stands in notiz.
        zusammenfassung = u.Produktname + L": " + vorhandenText + L"<br>Update-Version: " + VersionText(gelistet)
                          + L"<br>Differenz: " + link + L"<br>" + meldung + L"<br>update-info runtergeladen am: "
                          + u.Jetzt + L"<br>" + ordnertext;
        if (!u.Archivdatum.empty())
            zusammenfassung += L"<br><a href=\"file:///" + u.Tempordner + L"\" title=Temp_Ordner>(1. " + u.Archivname
                               + L" \"" + u.Archivdatum + L"\") Update-Datei im Temp-Ordner gefunden! Öffnen? (schneller)</a>";
        zusammenfassung += L"<br><a href=\"file:///" + u.Tempordner + L"\" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a>"
                           + L"<font color=darkblue>" + (notiz.empty() ? L"" : L"<hr color=Yellow>" + notiz) + L"</font>";
        ergebnis.Differenz = ergebnisDifferenz;
    }
    // Placeholders go first, so the summary is not searched for them. Without a usable record of
    // the own product the summary is empty, "@@@" simply vanishes, and Differenz keeps its 0.
    ergebnis.Seite = qx::ErsetzenAlle(PlatzhalterErsetzen(seite, ersatz), L"@@@", zusammenfassung);
    return ergebnis;
}

std::wstring MitFehlgeschlagenerPruefung(const std::wstring& seite, const std::wstring& jetzt,
                                         const std::wstring& geladenAm)
{
    // The same two texts are used to write the notice and to read its date back, so the two sides
    // stay in step when they change.
    static constexpr std::wstring_view kGeladen = L"runtergeladen am: ";
    static constexpr std::wstring_view kSchluss = L"</font></p>";
    std::wstring ohne = seite;
    std::wstring datum = geladenAm.empty() ? L"?" : geladenAm;
    // An earlier notice goes; the page is still the one it named.
    const std::size_t anfang = ohne.find(kFehlschlagAnfang);
    // Both marks must be there, the end behind the start; otherwise the page is kept whole.
    const std::size_t ende = anfang == std::wstring::npos ? anfang : ohne.find(kFehlschlagEnde, anfang);
    if (ende != std::wstring::npos) {
        const std::wstring_view hinweis = std::wstring_view(ohne).substr(anfang, ende - anfang);
        // The date in the old notice takes the place of geladenAm, so after several failures in a
        // row the notice still names the day the page was loaded. The search is kept to the notice
        // because the page's own summary holds the same words.
        if (const std::size_t von = hinweis.find(kGeladen); von != std::wstring_view::npos) {
            const std::size_t bis = hinweis.find(kSchluss, von);
            // Copied into datum before the erase below, since hinweis only looks into ohne. When
            // the closing text is missing, the rest of the notice is taken.
            datum = hinweis.substr(von + kGeladen.size(), bis == std::wstring_view::npos ? bis : bis - von - kGeladen.size());
        }
        // The length includes the end mark, so nothing of the old notice is left in front of the
        // new one.
        ohne.erase(anfang, ende + std::wstring_view(kFehlschlagEnde).size() - anfang);
    }
    return kFehlschlagAnfang + std::wstring(L"<p><font color=red><b>Update-Prüfung fehlgeschlagen am ") + jetzt
           + L": update-info konnte nicht runtergeladen werden.</b><br>Gezeigt wird die Seite, " + std::wstring(kGeladen)
           + datum + std::wstring(kSchluss) + kFehlschlagEnde + ohne;
}

}  // namespace quendrix
