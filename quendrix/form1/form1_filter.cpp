/*
 * Turns the text of the two filter boxes into a file pattern and shows which files match. A change
 * in a box runs Text1Geaendert, which starts TimerFilter unless filtering is locked; the timer's
 * command runs Filtern, which sets File1_'s pattern and calls Listsuche and then Filteranzahl.
 * With the explorer view or the PC filter, typing sets the lock and the Return key starts the work
 * instead. The lock lives in TimerFilter.Tag, and File1_.Pattern carries the current filter
 * between the methods.
 */
#include "quendrix/form1/form1.h"

#include "common/kit/farbe.h"
#include "common/util/fortschritt.h"
#include "common/util/schleifentakt.h"
#include "common/util/texte.h"
#include "quendrix/detailliste/listsuche.h"
#include "quendrix/detailliste/spalten.h"
#include "quendrix/filter/filtermuster.h"

#include <algorithm>
#include <cwchar>

namespace quendrix {

namespace {

constexpr COLORREF kHinweisGruen = 0x0000FF00;
constexpr COLORREF kFindetEtwas = RGB(255, 255, 255);
// A COLORREF holds blue, green and red from the high byte down: 0x00C0C0FF is red 255, green 192,
// blue 192, a light red.
constexpr COLORREF kFindetNichts = 0x00C0C0FF;
constexpr COLORREF kPCFilterTreffer = 0x00C0FFC0;

}  // namespace

// The mode is read from the heading's caption, so this text must match the one set for the PC
// filter exactly, line break included.
bool Form1::PCFilterAktiv() const { return Label1_.Caption() == L"\r\nPC-FILTER"; }
void Form1::FilterSperren() { TimerFilter.Tag = L"Stopp"; }
void Form1::FilterFreigeben() { TimerFilter.Tag.clear(); }
bool Form1::FilterGesperrt() const { return !TimerFilter.Tag.empty(); }

std::wstring Form1::Filtercheck()
{
    const std::wstring muster = qx::Dateilistenmuster(Text1_.Text(), Text1b_.Text());
    File1_.Pattern(muster);
    return muster;
}

void Form1::Filtern()
{
    const auto arbeit = Arbeit();
    FilterSperren();
    // Read before File1_ is hidden below; afterwards its visibility no longer tells the two views
    // apart.
    const bool explorer = PictureExplo_.Visible() && !File1_.Visible();
    File1_.Visible(false);
    File1_.Pattern(qx::Filtermuster(Text1_.Text(), Text1b_.Text(), !explorer));
    File1_.Refresh();
    if (!PictureExplo_.Visible())
        File1_.Visible(true);
    Listsuche();
    Filteranzahl();
    FilterFreigeben();
}

void Form1::Filteranzahl()
{
    // Counts the semicolons in the pattern; with none or one the caption stays as it is. With
    // three, a caption "A:5" becomes "3 Filter = 5".
    const long long n = AnzahlVorkommen(File1_.Pattern(), L";");
    if (n <= 1)
        return;
    const std::wstring text = Gespeichert_.Caption();
    const std::size_t doppelpunkt = text.find(L':');
    GespeichertText(std::to_wstring(n) + L" Filter = " + (doppelpunkt == std::wstring::npos ? text : text.substr(doppelpunkt + 1)));
}

void Form1::FilterfarbeSetzen(COLORREF farbe)
{
    Text1_.BackColor(farbe);
    Text1b_.BackColor(farbe);
}

void Form1::Listsuche()
{
    const auto arbeit = Arbeit();
    // The Tag holds the heading's normal colour as a decimal number. It is put back first because
    // the PC filter branch below recolours the heading.
    if (!Label1_.Tag.empty())
        Label1_.ForeColor(static_cast<COLORREF>(std::wcstoll(Label1_.Tag.c_str(), nullptr, 10)));
    // Outside the explorer view File1_ has already applied the pattern, so its row count alone
    // decides the colour.
    if (!PictureExplo_.Visible() || File1_.Visible()) {
        FilterfarbeSetzen(File1_.ListCount() > 0 ? kFindetEtwas : kFindetNichts);
        File1_.Visible(true);
        return;
    }
    if (PCFilterAktiv()) {
        FilterfarbeSetzen(ListView1_.ListItems.Count() > 0 ? kPCFilterTreffer : kFindetNichts);
        Label1_.ForeColor(Text1_.BackColor());
        return;
    }

    ListView1_.Visible(false);
    ListView1_.SortOrder(kit::lvwAscending);
    ListView1_.Sorted(true);
    MousePointer(kit::vbHourglass);
    const std::wstring muster = File1_.Pattern();
    // This pattern lets every row through, so ranking is skipped; list and mouse pointer still
    // have to be restored.
    if (muster == L"*.*") {
        ListView1_.Visible(true);
        MousePointer(kit::vbDefault);
        return;
    }

    Schleifentakt eingabe(kEingabeAbstandMs), schritt(kSchrittAbstandMs);
    // The callback runs per row: it returns true to stop once input waits, and moves the progress
    // bar at most at every hundredth row, first at i = 99.
    const qx::Rangfolge folge = qx::ZeilenRangieren(
        ListView1_.Modell(), qx::Listsuchmuster(Text1_.Text(), muster), Text1_.ForeColor(), [&](std::size_t i) {
            if ((i + 1) % 100 == 0 && schritt.Faellig())
                FortschrittZeigen(100, 10, true);
            return eingabe.Faellig() && qx::EingabeWartet();
        });
    if (folge.Ende == qx::Schleifenende::ZeilenGeaendert) {
        // Another command filled the list meanwhile; its rows are left as it made them.
        ListView1_.Visible(true);
        MousePointer(kit::vbDefault);
        return;
    }

    const long long treffer = folge.Treffer;
    const int anzahl = ListView1_.ListItems.Count();
    FilterfarbeSetzen(treffer > 0 ? kFindetEtwas : kFindetNichts);
    GespeichertText(std::to_wstring(treffer) + L" von " + std::to_wstring(anzahl) + L" Dateien");
    ProgressBar1_.Visible(false);
    // A leading semicolon is dropped for the heading only: ";*.htm" is shown as "*.htm".
    const std::wstring ohneStrichpunkt = !muster.empty() && muster.front() == L';' ? muster.substr(1) : muster;
    const kit::Node knoten = TreeView1_.SelectedItem();
    const bool papierkorb = knoten && knoten.Key().find(L"recycle") != std::wstring::npos;
    ListView1_.ColumnHeaders(1).Text((papierkorb ? L"Tipp: Klick Papierkorb!  Datei - Filter " : L"Datei - Filter ") +
                                     ohneStrichpunkt);
    SortierpfeilSetzen();
    // Selected and scrolled while hidden: a shown list scrolls and draws at each step.
    if (treffer > 0 && treffer <= anzahl)
        ListView1_.SelectedItem(ListView1_.ListItems(static_cast<int>(treffer)));
    if (anzahl > 0)
        ListView1_.ListItems(1).EnsureVisible();
    ListView1_.Visible(true);
    MousePointer(kit::vbDefault);
}

void Form1::Text1Geaendert(kit::TextBox& box)
{
    const std::wstring text = qx::SterneFalten(box.Text());
    if (text != box.Text()) {
        box.Text(text);  // runs this handling again with the cleaned text
        return;
    }
    // Here a change only sets the lock, so the timer stays off; Return in the KeyUp handler starts
    // the filter.
    if (PCFilterAktiv() || PictureExplo_.Visible()) {
        FilterSperren();
        if (&box == &Text1_) {
            Gespeichert_.ForeColor(kHinweisGruen);
            GespeichertText(L"Filter eingeben + Abschlußtaste drücken für Ordner oder |--PC-Filter");
        }
    }
    if (!FilterGesperrt())
        TimerFilter.Enabled(true);

    const int nr = &box == &Text1_ ? 0 : 1;
    // The count check covers changes that come before the list boxes exist. The Tag records each
    // added text closed by "@", and texts of one or two characters are not kept.
    if (List3.Count() > nr && text.size() > 2) {
        kit::ListBox& liste = List3(nr);
        if (liste.Tag.find(text + L"@") == std::wstring::npos) {
            liste.AddItem(text, 0);
            liste.Tag += text + L"@";
        }
    }
}

void Form1::TimerFilter_Timer()
{
    Filtern();
    TimerFilter.Enabled(false);
}

void Form1::FilterEreignisse()
{
    Text1_.Change = [this] { Text1Geaendert(Text1_); };
    Text1b_.Change = [this] { Text1Geaendert(Text1b_); };
    for (kit::TextBox* box : {&Text1_, &Text1b_})
        box->KeyUp = [this](int& keyCode, int) {
            if (keyCode == VK_RETURN && PictureExplo_.Visible()) {
                if (PCFilterAktiv()) {
                    Befehl(L"PC-FILTER", [this] { DetaillisteLaden(L"PC-FILTER"); });
                    return;
                }
                FilterFreigeben();
                TimerFilter.Enabled(true);
                return;
            }
            FilterFreigeben();
        };
    // Switched off before the command starts, so that one change gives one run and no further
    // ticks arrive during a long search.
    TimerFilter.Timer = [this] { TimerFilter.Enabled(false); Befehl(L"TimerFilter", [this] { TimerFilter_Timer(); }); };
}

}  // namespace quendrix
