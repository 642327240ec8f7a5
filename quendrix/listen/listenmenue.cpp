/*
 * Turns paths, list files and filters into what the list panel shows or searches, without touching
 * a window. A row's picture is chosen by a chain of tests in which the first match wins;
 * ListenmenueSymbol settles special rows and hands the rest to EintragSymbol. List files are read
 * line by line under control of the caller's two callbacks, while the pattern and listing
 * functions work on their arguments alone.
 */
#include "quendrix/listen/listenmenue.h"

#include "common/runtime/val.h"
#include "common/util/groessen.h"
#include "common/util/texte.h"
#include "common/util/textdateien.h"
#include "common/util/zeilenleser.h"

namespace quendrix {

namespace {

bool Enthaelt(const std::wstring& text, const std::wstring& teil) { return text.find(teil) != std::wstring::npos; }

}  // namespace

std::wstring ListenmenueSymbol(const std::wstring& text, const std::wstring& pfad, Pfadart art,
                               const std::wstring& adresse, const std::wstring& dateilistenordner)
{
    const std::wstring klein = qx::Klein(text);
    if (Enthaelt(klein, L"pc-filter") && Enthaelt(klein, L"arbeitsplatz"))
        return L"ICONGRUEN";
    if (text.empty())
        return L"";
    // Without a drive path, a text that starts with a number other than 0 still goes on to
    // EintragSymbol: Val reads "3. Bilder" as 3, but "Bilder" as 0, which ends here.
    if (!Enthaelt(pfad, L":\\") && Val(text) == 0)
        return L"ICONGELB";
    return EintragSymbol(pfad, art, adresse, dateilistenordner);
}

std::wstring EintragSymbol(const std::wstring& pfad, Pfadart art, const std::wstring& adresse,
                           const std::wstring& dateilistenordner)
{
    if (art == 2 && Enthaelt(qx::Klein(pfad), L".lnk"))
        return L"ICONDATEI";
    if (art == 0)
        return L"ICONFRAGE";
    if (art == 2)
        return L"ICONDATEI";
    if (pfad == adresse)
        return L"ICONORDNER_";
    // The folder with a closing "\" is searched for pfad, so for "C:\A\B" both "C:\A" and "C:\A\B"
    // itself match here; the reverse search below finds "C:\A\B\C".
    if (Enthaelt(dateilistenordner + L"\\", pfad))
        return L"ICONUEBERORDNER";
    if (Enthaelt(pfad, dateilistenordner))
        return L"ICONUNTERORDNER";
    return L"ICONORDNER-";
}

std::vector<Panelzeile> ListendateiZeilen(const std::wstring& pfad, bool begrenzt, const std::function<bool()>& abbrechen,
                                          const std::function<void()>& schritt)
{
    std::vector<Panelzeile> zeilen;
    qx::Zeilenleser leser(pfad);
    std::string bytes;
    long anzahl = 0;
    while (!abbrechen() && leser.Naechste(bytes)) {
        if (bytes.find('\\') == std::string::npos)
            continue;
        if (anzahl % 300 == 0)
            schritt();
        ++anzahl;
        // The count has already been raised, so rows 1 to 1000 are real ones and the 1001st
        // matching line becomes the notice.
        if (begrenzt && anzahl > kListenzeilenGrenze) {
            zeilen.push_back({L"Unüberschaubar viele Zeilen. Abgebrochen", L""});
            break;
        }
        const std::wstring zeile = qx::AusAnsi(bytes);
        zeilen.push_back({std::to_wstring(anzahl) + L". " + zeile, zeile});
    }
    // Also reached when abbrechen stopped the reading before the first matching line.
    if (anzahl == 0)
        zeilen.push_back({L"Leer", L""});
    return zeilen;
}

std::vector<std::wstring> PCFilterMuster(const std::wstring& namensfilter, const std::wstring& endungsfilter)
{
    std::wstring muster = endungsfilter;
    if (!muster.starts_with(L";"))
        muster = L";" + muster;
    // With "Haus*" and ".jpg;.png" the text becomes ";Haus*.jpg;Haus*.png" and gives two patterns.
    // An empty extension filter leaves ";" and so the name filter alone.
    muster = qx::ErsetzenAlle(muster, L";", L";" + namensfilter);
    std::vector<std::wstring> teile;
    for (std::wstring& teil : qx::Teilen(muster, L";"))
        if (!teil.empty())
            teile.push_back(std::move(teil));
    return teile;
}

std::wstring OeffnenListeText(const std::vector<std::wstring>& werte, int ebenen)
{
    const auto bauen = [&](bool kuerzen) {
        std::wstring text;
        for (size_t i = 0; i < werte.size(); ++i) {
            std::wstring wert = werte[i];
            if (kuerzen) {
                wert = PfadKuerzen(wert, ebenen);
                if (wert.size() > 45)
                    wert = TextMitteKuerzenKlammer(wert, 20, false);
            }
            text += std::to_wstring(i + 1) + L". " + wert + L"\r\n";
        }
        return text;
    };
    // The full text is measured first; the shortened one is not measured again and may still pass
    // 700.
    std::wstring text = bauen(false);
    if (text.size() > 700 && ebenen > 0)
        text = bauen(true);
    bool leer = true;
    for (const std::wstring& wert : werte)
        leer = leer && wert.empty();
    return text + L"\r\n" + (leer ? L"Leer" : L"Löschen?") + L"\r\n";
}

}  // namespace quendrix
