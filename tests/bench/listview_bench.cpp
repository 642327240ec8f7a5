// Times filling a shown list view with 100,000 rows of 10 columns until it is drawn,
// and sorting them by a column. Run under Wine: wine listview_bench.exe
#include "common/kit/controls/listview.h"
#include "common/kit/form.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Rows are built in a plain vector first and then moved into the model behind the shown list,
// which gives the caller's string work and the list's share separate figures. Messform ties model
// and control together while loading; wmain then fills through the model and sorts through the
// control. Each phase that includes drawing ends with UpdateWindow before its closing time stamp.
constexpr int kZeilen = 100000;

// Ticks over ticks per second, times 1000: at a frequency of 10,000,000, a difference of 25,000
// ticks gives 2.5 ms.
double Millisekunden(LARGE_INTEGER von, LARGE_INTEGER bis)
{
    LARGE_INTEGER frequenz;
    QueryPerformanceFrequency(&frequenz);
    return 1000.0 * static_cast<double>(bis.QuadPart - von.QuadPart) / static_cast<double>(frequenz.QuadPart);
}

LARGE_INTEGER Jetzt()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

class Messform : public kit::Form {
public:
    // Declared before ListView1, which is given its address: members are destroyed in reverse
    // order, so the model outlives the control.
    kit::ListenModell zeilen;
    kit::ListView ListView1;

    void Form_Load() override
    {
        Move(0, 0, 15000, 9000);
        ListView1.Modell(&zeilen);
        const wchar_t* koepfe[] = {L"Name", L"Größe", L"Geändert", L"Typ", L"Bytes",
                                   L"Rang", L"Nummer", L"Art", L"Bild", L"Ordner"};
        for (const wchar_t* kopf : koepfe)
            ListView1.ColumnHeaders.Add(L"", kopf, 1400);
        ListView1.Erstellen(*this, 0, 0, 14500, 8500);
    }
};

}  // namespace

int wmain()
{
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    Messform form;
    form.Show();
    kit::DoEvents();

    // The rows as a folder listing would make them, then handed to the list at once.
    const LARGE_INTEGER start = Jetzt();
    std::vector<kit::Zeile> reihen;
    reihen.reserve(kZeilen);
    for (int i = 0; i < kZeilen; ++i) {
        const std::wstring name = L"Datei" + std::to_wstring(i) + L".txt";
        kit::Zeile z;
        z.Text = name;
        z.SmallIcon = L"ICONTEXT";
        z.Tag = name + L"@";
        // Nine entries for the columns after Text, in the order of the headings; row 1000 gets "23
        // KB" (1000 % 977) and "1000000".
        z.SubItems = {std::to_wstring(i % 977) + L" KB", L"2024-05-06 07:08 Mo", L"txt", std::to_wstring(i * 1000LL),
                      L"", std::to_wstring(i + 1), L"Textdokument", L"ICONTEXT", L"c:\\daten\\" + name};
        reihen.push_back(std::move(z));
    }
    const LARGE_INTEGER gebaut = Jetzt();
    {
        // The inner block ends stapel before UpdateWindow, so its destructor counts in the fill
        // time.
        kit::ListenModell::Massenaenderung stapel(form.zeilen);
        form.zeilen.Reservieren(kZeilen);
        for (kit::Zeile& z : reihen)
            form.zeilen.Hinzufuegen(std::move(z));
    }
    // Paints at once; otherwise WM_PAINT would wait for the message loop, outside the measurement.
    UpdateWindow(form.ListView1.hWnd());
    const LARGE_INTEGER gefuellt = Jetzt();

    // Selected before the clock starts, so the sort runs with a selection present but its cost is
    // left out.
    form.ListView1.ListItems(kZeilen / 2).Selected(true);
    const LARGE_INTEGER sortStart = Jetzt();
    // Counted from zero: 9 is the tenth column, the path.
    form.ListView1.SortKey(9);
    form.ListView1.SortOrder(kit::lvwDescending);
    form.ListView1.Sorted(true);
    UpdateWindow(form.ListView1.hWnd());
    const LARGE_INTEGER sortiert = Jetzt();

    std::printf("rows: %d (list view count %d)\n", kZeilen,
                static_cast<int>(ListView_GetItemCount(form.ListView1.hWnd())));
    std::printf("rows built by the caller: %.1f ms\n", Millisekunden(start, gebaut));
    std::printf("rows handed to the list and drawn: %.1f ms\n", Millisekunden(gebaut, gefuellt));
    std::printf("filled and drawn: %.1f ms\n", Millisekunden(start, gefuellt));
    std::printf("sorted by column 10 and drawn: %.1f ms\n", Millisekunden(sortStart, sortiert));
    form.Unload();
    return 0;
}
