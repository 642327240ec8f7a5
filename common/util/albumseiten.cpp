/*
 * Writes a picture album as numbered HTML pages. The head with the links to all pages is built and
 * converted once; then the rows are gathered until a page is full, and each page is put together
 * from the head bytes, an arrow bar above and below, and its pictures. The writer object carries
 * the head, the result and reusable buffers through one run, so it serves for one album only.
 */
#include "common/util/albumseiten.h"

#include "common/util/pfade.h"
#include "common/util/seitentext.h"
#include "common/util/textdateien.h"
#include "common/util/texte.h"

#include <windows.h>

#include <cstdio>

namespace qx {

namespace {

constexpr wchar_t kCrLf[] = L"\r\n";
// Stands in the head texts for the number of pictures, which is known only once the page links
// have been counted; Kopf replaces it at the end.
constexpr wchar_t kAnzahl[] = L"#Anzahldateien#";

std::wstring Nummer(long k, int stellen)
{
    wchar_t text[24];
    std::swprintf(text, 24, L"%0*ld", stellen, k);
    return text;
}


class Albumschreiber {
public:
    // The album is held by reference and must outlive the writer. At least one picture per page is
    // assumed, because the row number is divided by this value.
    explicit Albumschreiber(const Album& album)
        : a_(album), proSeite_(album.ProSeite > 0 ? album.ProSeite : 1), rahmen_(Rahmentext(album.Rahmen))
    {
    }

    Albumergebnis Schreiben(const std::function<void(int)>& fortschritt, const std::function<bool()>& abbrechen)
    {
        ergebnis_.ErsteSeite = Datei(1);
        // Has to run before the first page is written: without overwriting, it leaves out links to
        // files that exist already, and pages of this run would count among them.
        Kopf();
        std::wstring bilder;
        const long zeilen = static_cast<long>(a_.Bilder.size());
        long nummer = 0;  // the last page number used
        for (long i = 1; i <= zeilen; ++i) {
            // Asked before every row. Pages already written stay, and rows gathered for an
            // unfinished page are dropped.
            if (abbrechen && abbrechen()) {
                ergebnis_.Abgebrochen = true;
                break;
            }
            // Reports every 300 rows only: row 300 of 1200 gives 25 percent. Short albums report
            // nothing.
            if (i % 300 == 0 && fortschritt)
                fortschritt(static_cast<int>(100 * i / zeilen));
            const Albumbild& bild = a_.Bilder[static_cast<size_t>(i - 1)];
            // A row that is not shown still counts towards the page length, so a page can hold
            // fewer pictures than proSeite_.
            if (bild.Gezeigt)
                Bildzeile(bilder, bild);
            // A page ends at each multiple of proSeite_ and at the last row: 25 rows at 10 per
            // page end pages at rows 10, 20 and 25.
            if (i % proSeite_ != 0 && i != zeilen)
                continue;
            // An existing page keeps its number unused, so the next page tries it again.
            if (a_.Ueberschreiben || !DateiVorhanden(Datei(nummer + 1)))
                Seite(++nummer, bilder);
            bilder.clear();
        }
        return ergebnis_;
    }

private:
    // With file addresses the links carry the full folder; otherwise they begin at Basis.
    std::wstring Linkbasis() const { return a_.Dateiadressen ? a_.Ordner + a_.Basis : a_.Basis; }
    std::wstring Name(long k) const { return Nummer(k, a_.Stellen) + L"." + a_.Endung; }
    std::wstring Datei(long k) const { return Fall(a_.Ordner + a_.Basis + Name(k)); }
    std::wstring Fall(const std::wstring& pfad) const { return a_.Kleinschreibung ? Klein(pfad) : pfad; }

    // A quoted link target: the path escaped for the browser, as a file address when the
    // album wants one.
    void ZielAnhaengen(std::wstring& text, const std::wstring& pfad) const
    {
        text += a_.Dateiadressen ? L"\"file:///" : L"\"";
        // The case is changed just as in Datei, so that links and file names agree on a server
        // that tells upper from lower case.
        LinkZielAnhaengen(text, Fall(pfad));
        text += L'"';
    }

    // Lines 1 to the page list's "-" and the empty line after it.
    void Kopf()
    {
        // With a preamble the html tag comes before the comments, without one after them.
        if (!a_.Vorspann.empty())
            kopf_.append(a_.Vorspann).append(kCrLf).append(L"<html>").append(kCrLf);
        kopf_.append(L"<!-- autom. erzeugt vom Programm ").append(a_.Produktname).append(L" -->").append(kCrLf);
        if (!a_.Firmenname.empty())
            kopf_.append(L"<!-- ").append(a_.Firmenname).append(L" -->").append(kCrLf);
        if (a_.Vorspann.empty())
            kopf_.append(L"<html>").append(kCrLf);
        // The font tag opened on the last of these lines stays open across the page; Seite closes
        // it at the very end.
        for (const std::wstring& zeile :
             {std::wstring(L"<head>"), L"<title>" + a_.Titel + L"</title>",
              std::wstring(L"<style type=text/css>"), std::wstring(L"<!--"),
              std::wstring(L"A:link {font-family: verdana; color: limegreen; text-decoration: none;}"),
              std::wstring(L"A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}"),
              std::wstring(L"A:active {font-family: verdana;color: red; text-decoration: none;}"),
              std::wstring(L"A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}"),
              std::wstring(L"//-->"), std::wstring(L"</style>"), std::wstring(L"</head>"),
              a_.Koerper, std::wstring(L"<font face=arial size=3>")})
            kopf_.append(zeile).append(kCrLf);
        for (const std::wstring& zeile : a_.Kopfzeilen)
            kopf_.append(zeile).append(kCrLf);
        if (!a_.Hinweis.empty())
            kopf_.append(a_.Hinweis).append(kCrLf);

        // One link for each page that will hold pictures, counted as the rows go.
        long bilder = 0, seiten = 0;
        const long zeilen = static_cast<long>(a_.Bilder.size());
        for (long i = 1; i <= zeilen; ++i) {
            if (!a_.Bilder[static_cast<size_t>(i - 1)].Gezeigt)
                continue;
            ++bilder;
            if (i % proSeite_ == 0)
                Seitenlink(++seiten);
        }
        // Pictures left over after the last full page get a page of their own: with 25 shown rows
        // at 10 per page, the loop adds two links, and 25 > 20 adds the third.
        const bool teilseite = bilder > seiten * proSeite_;
        if (teilseite)
            Seitenlink(++seiten);
        if (teilseite || a_.SchlussstrichImmer)
            kopf_.append(L"-").append(kCrLf);
        kopf_.append(kCrLf);
        // Counts the pictures shown in the album, whether or not their pages get written later.
        ergebnis_.Bilder = bilder;
        // The head is the same on every page: converted once.
        kopfBytes_ = Ansi(ErsetzenAlle(kopf_, kAnzahl, std::to_wstring(bilder)));
    }

    void Seitenlink(long k)
    {
        // The page number is used up by the caller even when the link is left out.
        if (!a_.Ueberschreiben && DateiVorhanden(Datei(k)))
            return;
        kopf_ += a_.Seitenlink;
        ZielAnhaengen(kopf_, Linkbasis() + Name(k));
        kopf_.append(L" title=Albumseite><b> ").append(std::to_wstring(k)).append(L" </b></a>").append(kCrLf);
    }

    void Pfeile(std::wstring& text, long n) const
    {
        text += L"<h2 align=right><a target=_self href=";
        ZielAnhaengen(text, Linkbasis() + Name(n - 1));
        // Farbe is expected as bare hex digits, such as Albumfarbe returns, since the "#" is
        // written here.
        text.append(L"> &#171; </a><font color=#").append(a_.Farbe).append(L"> ").append(std::to_wstring(n));
        text += L" </font><a target=_self href=";
        ZielAnhaengen(text, Linkbasis() + Name(n + 1));
        text.append(L"> &#187; </a></h2>").append(kCrLf);
    }

    // What follows a thumbnail's alt text: the frame, the same for every picture.
    static std::wstring Rahmentext(const Bildrahmen& r)
    {
        // Starts with the quote that closes the alt text opened in Bildzeile, and ends by closing
        // the link opened there; the two must be changed together.
        std::wstring text = L"\" border=" + std::to_wstring(r.Rand) + L" vspace=" + std::to_wstring(r.VAbstand) +
                            L" hspace=" + std::to_wstring(r.HAbstand);
        // For any other kind of size no width or height is written, which leaves the size to the
        // browser.
        if (r.Groesse == Bildrahmen::Art::Pixel)
            text += L" width=" + std::to_wstring(r.Breite) + L" height=" + std::to_wstring(r.Hoehe);
        else if (r.Groesse == Bildrahmen::Art::Fenster)
            text += L" width=\"100%\" height=\"100%\"";
        return text + L"></a>" + kCrLf;
    }

    // The link and the thumbnail's source; one escaped address where they are the same file.
    void Bildzeile(std::wstring& text, const Albumbild& bild)
    {
        // The buffer is a member so that its memory can be reused from picture to picture.
        ziel_.clear();
        ZielAnhaengen(ziel_, bild.Pfad);
        text.append(L"<a  target=_self href=").append(ziel_).append(L"><img src=");
        if (bild.Quelle.empty())
            text.append(ziel_);
        else
            ZielAnhaengen(text, bild.Quelle);
        text.append(L" alt=\"");
        HtmlTextAnhaengen(text, bild.Name);
        text += rahmen_;
    }

    void Seite(long n, const std::wstring& bilder)
    {
        seite_.clear();
        Pfeile(seite_, n);
        seite_.append(bilder).append(L"<br>").append(kCrLf).append(kCrLf);
        Pfeile(seite_, n);
        if (!a_.Fusszeile.empty())
            seite_.append(a_.Fusszeile).append(L"</font>").append(kCrLf);
        seite_.append(L"</font>\r\n</body>\r\n</html>\r\n");
        // Starts from the finished head, so only the page's own text is converted here.
        std::string bytes = kopfBytes_;
        AnsiAnhaengen(bytes, seite_);
        // Pages that are written over are the album's own from an earlier run: written in
        // place. Otherwise a page is only ever a new file.
        const Schreibart art = !a_.Ueberschreiben      ? Schreibart::NurNeu
                               : a_.GanzOderGarNicht ? Schreibart::Ersetzen
                                                     : Schreibart::Neuschreiben;
        // A failed page does not stop the run: the following ones are still tried, and the result
        // keeps the first error only.
        if (DateiSchreiben(Datei(n), bytes, art) == Schreibergebnis::Geschrieben) {
            ++ergebnis_.Seiten;
        } else if (ergebnis_.Fehler.Nummer == 0) {
            // Read straight after the failed write, before another call can replace it. Code 0
            // would mean success, so access denied is reported instead.
            const DWORD code = GetLastError();
            ergebnis_.Fehler = FehlerAusWin32(code != ERROR_SUCCESS ? code : ERROR_ACCESS_DENIED);
        }
    }

    const Album& a_;
    const long proSeite_;
    Albumergebnis ergebnis_;
    const std::wstring rahmen_;
    std::wstring kopf_;
    std::string kopfBytes_;
    std::wstring seite_;
    std::wstring ziel_;
};

}  // namespace

Albumergebnis AlbumSchreiben(const Album& album, const std::function<void(int prozent)>& fortschritt,
                             const std::function<bool()>& abbrechen)
{
    return Albumschreiber(album).Schreiben(fortschritt, abbrechen);
}

std::wstring Albumfarbe()
{
    // Three separate draws, each shifted to a byte of its own: 255, 128 and 16 give 1080FF.
    const long long wert = Zufallszahl(1, 255) + 256 * Zufallszahl(1, 255) + 65536 * Zufallszahl(1, 255);
    wchar_t text[16];
    std::swprintf(text, 16, L"%llX", wert);
    return text;
}

}  // namespace qx
