#include "quendrix/versionen/updateseite.h"

#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <cwctype>

namespace quendrix {

namespace {

constexpr size_t kHoechstensEintraege = 10000;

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

long long Faktor(long long build)
{
    long long faktor = 10;
    for (long long rest = build < 0 ? -build : build; rest >= 10; rest /= 10)
        faktor *= 10;
    return faktor;
}

bool Pfadzeichen(const std::wstring& text)
{
    return text.find_first_of(L"\\/:") != std::wstring::npos || text.find(L"..") != std::wstring::npos;
}

std::wstring Link(const std::wstring& ordner, const std::wstring& inhalt)
{
    return L"<a href=\"file:///" + ordner + L"\" title=\"" + ordner + L"\"><b>" + inhalt + L"</b></a>";
}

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

long long Versionsdifferenz(const Versionsnummer& gelistet, const Versionsnummer& vorhanden)
{
    return Faktor(gelistet.Build) * (100 * (gelistet.Major - vorhanden.Major) + 10 * (gelistet.Minor - vorhanden.Minor))
           + (gelistet.Build - vorhanden.Build);
}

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
    for (size_t stelle = seite.find(L"=="); stelle != std::wstring::npos && eintraege.size() < kHoechstensEintraege;
         stelle = seite.find(L"==", stelle + 1)) {
        const size_t anfang = stelle + 2;
        const size_t ende = seite.find(L'<', anfang);
        const auto teile = qx::Teilen(seite.substr(anfang, ende == std::wstring::npos ? std::wstring::npos : ende - anfang), L"=");
        Updateeintrag eintrag{teile[0], teile.size() > 1 ? teile[1] : L"", teile.size() > 2 ? teile[2] : L""};
        if (eintrag.Name.empty() || Pfadzeichen(eintrag.Name) || Pfadzeichen(eintrag.Exe))
            continue;
        eintraege.push_back(std::move(eintrag));
    }
    return eintraege;
}

std::optional<Updateergebnis> UpdateseiteUmschreiben(const std::wstring& seite, const Updateumgebung& u)
{
    if (qx::Klein(seite).find(qx::Klein(u.Produktname)) == std::wstring::npos)
        return std::nullopt;
    Updateergebnis ergebnis{seite, 0};
    std::wstring& text = ergebnis.Seite;
    std::wstring zusammenfassung;
    for (const Updateeintrag& eintrag : Updateeintraege(seite)) {
        if (eintrag.Version.find(L'.') == std::wstring::npos)
            continue;
        const Versionsnummer gelistet = VersionReduzieren(eintrag.Version);
        const std::wstring platzhalter = L"=@" + eintrag.Name;
        const std::wstring datei = u.InstallierteDatei ? u.InstallierteDatei(eintrag.Name, eintrag.Exe) : L"";
        if (datei.empty()) {
            text = qx::ErsetzenAlle(text, platzhalter, L"-");
            continue;
        }
        const Versionsnummer vorhanden = VersionReduzieren(VersionAusZeile(u.Versionszeile(datei)));
        const std::wstring vorhandenText = VersionText(vorhanden);
        long long d = Versionsdifferenz(gelistet, vorhanden);
        const std::wstring meldung = d < 0    ? L"Ein Update auf eine ältere Version ist möglich."
                                     : d == 0 ? L"Keine neuere Version vorhanden."
                                              : L"Ein Update auf eine neuere Version ist möglich.";
        const std::wstring differenz = d > 0 ? L"<font color=green>" + std::to_wstring(d) + L"</font>" : std::to_wstring(d);
        const std::wstring status = d == 0 ? L"<br>Aktuell" : L"<br><font color=green>Neue Version</font>";
        const std::wstring ordner = OrdnerTeil(datei);
        const std::wstring link = Link(ordner, L"+" + differenz + status);
        text = qx::ErsetzenAlle(text, platzhalter, vorhandenText + L"=" + link);
        if (!qx::GleichOhneGross(eintrag.Name, u.Produktname))
            continue;

        const std::wstring& p = u.Programmordner;
        std::wstring ordnertext = ordner;
        std::wstring notiz;
        if (!qx::GleichOhneGross(datei, u.Programmdatei)) {
            const std::wstring wurzel = u.Programmwurzel + u.Produktname + L"\\";
            ordnertext = L"<a href=\"file:///" + wurzel + L"\" title=Dateipfad_öffnen>"
                         + qx::ErsetzenAlle(wurzel, L"Program Files", L"Programme") + L"</a>";
            const Versionsnummer& r = u.Laufend;
            d = Faktor(r.Build) * (100 * (gelistet.Major - r.Major) + 10 * (gelistet.Minor - r.Minor))
                + (gelistet.Build - r.Build);
            notiz = u.Produktname + L": " + VersionText(r) + L" (benutzte Version)<br>Differenz: <a href=\"file:///" + p
                    + L"\" title=\"" + p + L"\"><b><font color=green>" + std::to_wstring(d)
                    + L"</font></b></a><br><a href=\"file:///" + p + L"\" title=Dateipfad_öffnen>" + p + L"\\</a>";
        }
        zusammenfassung = u.Produktname + L": " + vorhandenText + L"<br>Update-Version: " + VersionText(gelistet)
                          + L"<br>Differenz: " + link + L"<br>" + meldung + L"<br>update-info runtergeladen am: "
                          + u.Jetzt + L"<br>" + ordnertext;
        if (!u.Archivdatum.empty())
            zusammenfassung += L"<br><a href=\"file:///" + u.Tempordner + L"\" title=Temp_Ordner>(1. " + u.Archivname
                               + L" \"" + u.Archivdatum + L"\") Update-Datei im Temp-Ordner gefunden! Öffnen? (schneller)</a>";
        zusammenfassung += L"<br><a href=\"file:///" + u.Tempordner + L"\" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a>"
                           + L"<font color=darkblue>" + (notiz.empty() ? L"" : L"<hr color=Yellow>" + notiz) + L"</font>";
        ergebnis.Differenz = d;
    }
    text = qx::ErsetzenAlle(text, L"@@@", zusammenfassung);
    return ergebnis;
}

}  // namespace quendrix
