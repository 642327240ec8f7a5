#include "quendrix/form1/form1.h"

#include "common/util/texte.h"

#include <algorithm>

namespace quendrix {

namespace {

constexpr COLORREF kHinweisGruen = 0x0000FF00;

// ";" & the extension filter & "*", every piece led by the name filter when it is given.
std::wstring Filtermuster(const std::wstring& namensfilter, const std::wstring& endungsfilter, bool mitNamen)
{
    std::wstring muster = L";" + endungsfilter + L"*";
    if (mitNamen)
        muster = qx::ErsetzenAlle(muster, L";", L";" + namensfilter + L"*");
    return muster;
}

}  // namespace

std::wstring Form1::Filtercheck()
{
    std::wstring muster = Filtermuster(Text1_.Text(), Text1b_.Text(), true);
    muster = qx::ErsetzenAlle(muster, L"***", L"*");
    muster = qx::ErsetzenAlle(muster, L"**", L"*");
    File1_.Pattern(muster);
    return muster;
}

void Form1::Filtern()
{
    TimerFilter.Tag = L"Stopp";
    const bool explorer = PictureExplo_.Visible() && !File1_.Visible();
    std::wstring muster = Filtermuster(Text1_.Text(), Text1b_.Text(), !explorer);
    for (const wchar_t* doppelt : {L"**", L"***", L"**"})
        muster = qx::ErsetzenAlle(muster, doppelt, L"*");
    File1_.Visible(false);
    File1_.Pattern(muster);
    File1_.Refresh();
    if (!PictureExplo_.Visible())
        File1_.Visible(true);
    Listsuche();
    Filteranzahl();
    TimerFilter.Tag.clear();
}

void Form1::Filteranzahl()
{
    const long long n = AnzahlVorkommen(File1_.Pattern(), L";");
    if (n <= 1)
        return;
    const std::wstring text = Gespeichert_.Caption();
    const std::size_t doppelpunkt = text.find(L':');
    GespeichertText(std::to_wstring(n) + L" Filter = " + (doppelpunkt == std::wstring::npos ? text : text.substr(doppelpunkt + 1)));
}

void Form1::Text1Geaendert(kit::TextBox& box)
{
    std::wstring text = box.Text();
    for (int i = 0; i < 3; ++i)
        text = qx::ErsetzenAlle(text, L"**", L"*");
    if (text != box.Text()) {
        box.Text(text);  // runs this handling again with the cleaned text
        return;
    }
    if (Label1_.Caption() == L"\r\nPC-FILTER" || PictureExplo_.Visible()) {
        TimerFilter.Tag = L"Stopp";
        if (&box == &Text1_) {
            Gespeichert_.ForeColor(kHinweisGruen);
            GespeichertText(L"Filter eingeben + Abschlußtaste drücken für Ordner oder |--PC-Filter");
        }
    }
    if (TimerFilter.Tag.empty())
        TimerFilter.Enabled(true);

    const int nr = &box == &Text1_ ? 0 : 1;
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
                if (Label1_.Caption() == L"\r\nPC-FILTER") {
                    DetaillisteLaden(L"PC-FILTER");
                    return;
                }
                TimerFilter.Tag.clear();
                TimerFilter.Enabled(true);
                return;
            }
            TimerFilter.Tag.clear();
        };
    TimerFilter.Timer = [this] { TimerFilter_Timer(); };
}

}  // namespace quendrix
