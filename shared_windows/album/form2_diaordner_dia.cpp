/*
 * Builds the controls of the slide-show pages and finds them again by name for the layout.
 * PictureAutoDia sits on the window and carries the two further panels, so hiding it hides
 * everything on them too. Positions and sizes given at creation are only placeholders, the same
 * for each control. DiaseitenErstellen has to run first, because the array elements and the web
 * view do not exist before it.
 */
#include "shared_windows/album/form2_diaordner_dia.h"

#include "common/kit/form.h"
#include "shared_windows/album/steuerelementnamen.h"
#include "shared_windows/webansicht/navigationsschutz.h"

void Diaseiten::DiaseitenErstellen(kit::Form& fenster)
{
    // Array elements must be set up before they are used by index. The indices have gaps, such as
    // 7 to 9 in TextADia, so a later loop over such an array has to list its numbers instead of
    // counting through.
    for (int i = 0; i <= 15; ++i)
        LabelADia.Anlegen(i);
    for (int i : {1, 2, 3, 4, 5, 6, 10, 11, 12})
        TextADia.Anlegen(i);
    for (int i = 0; i <= 2; ++i)
        Check1ADia.Anlegen(i);
    for (int i = 0; i <= 5; ++i)
        CommandADia.Anlegen(i);
    for (int i : {2, 4, 7})
        Commandadia4.Anlegen(i);
    for (int i = 0; i <= 8; ++i)
        CommandADia3.Anlegen(i);
    PictureAutoDia.BorderStyle(kit::vbBSNone);
    PictureAutoDia.Visible(false);
    // The parent comes before its children, which name it in their own Erstellen. It is already
    // set to hidden at this point, so the unfinished page does not show up.
    PictureAutoDia.Erstellen(fenster, 0, 0, 300, 300);
    Image1ADia.Stretch(true);
    Image1ADia.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    PictureAutoDia2.BorderStyle(kit::vbBSNone);
    PictureAutoDia2.Visible(false);
    PictureAutoDia2.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    PictureAutoDia3.BorderStyle(kit::vbBSNone);
    PictureAutoDia3.Visible(false);
    PictureAutoDia3.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    WebFlaecheAutoDia.BorderStyle(kit::vbBSNone);
    WebFlaecheAutoDia.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    // The web view is built on its picture box, which therefore has to exist by now. The
    // navigation guard follows directly, before any page is loaded into the view.
    WebBrowserAutoDia = qx::WebansichtErstellen(WebFlaecheAutoDia);
    qx::NavigationsschutzSetzen(*WebBrowserAutoDia);
    TextADiaQuelltext.Visible(false);
    TextADiaQuelltext.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    ImageFehlerbild.Visible(false);
    ImageFehlerbild.Erstellen(PictureAutoDia, 0, 0, 300, 300);

    const wchar_t* schalter[] = {L"Vorschau", L"Ton", L"Zufall"};
    for (int i = 0; i <= 2; ++i) {
        Check1ADia(i).Caption(schalter[i]);
        Check1ADia(i).Erstellen(PictureAutoDia, 0, 0, 300, 300);
    }
    // Each pair is an array index and its caption, as the indices 7, 2 and 4 do not run in
    // sequence.
    for (auto [i, text] : {std::pair{7, L"Test"}, std::pair{2, L"Sek."}, std::pair{4, L"Text..."}}) {
        Commandadia4(i).Caption(text);
        Commandadia4(i).Erstellen(PictureAutoDia, 0, 0, 300, 300);
    }
    const wchar_t* knoepfe[] = {L"Bearbeiten...>", L"&Diaschau erstellen", L"&Speichern...", L"zur &Albumseite",
                                L"&OK", L"&zur Vorseite"};
    // Buttons 0 to 3 belong to the base panel, 4 and 5 to PictureAutoDia2; a new button needs its
    // caption in the list and its panel in this choice.
    for (int i = 0; i <= 5; ++i) {
        CommandADia(i).Caption(knoepfe[i]);
        CommandADia(i).Erstellen(i >= 4 ? PictureAutoDia2 : PictureAutoDia, 0, 0, 300, 300);
    }
    // Labels 0 to 9 and 15 lie on the base panel, 10 to 14 follow further down on PictureAutoDia2.
    for (int i = 0; i <= 9; ++i) {
        LabelADia(i).Erstellen(PictureAutoDia, 0, 0, 300, 300);
        LabelADia(i).BackStyle = kit::vbTransparent;
    }
    LabelADia(15).Erstellen(PictureAutoDia, 0, 0, 300, 300);
    for (int i : {1, 2, 3, 4, 5, 6})
        TextADia(i).Erstellen(PictureAutoDia, 0, 0, 300, 300);
    // The two rules are plain labels filled with grey; they must be opaque, because a transparent
    // label does not paint its BackColor.
    for (kit::Label* linie : {&LabelLinieH, &LabelLinieB}) {
        linie->BackStyle = kit::vbOpaque;
        linie->BackColor(RGB(128, 128, 128));
        linie->Erstellen(PictureAutoDia, 0, 0, 300, 300);
    }
    ImageADia.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    // Set before Erstellen, since a Windows edit control takes its multi-line style only at
    // creation.
    TextADia4.MultiLine = true;
    TextADia4.Visible(false);
    TextADia4.Erstellen(PictureAutoDia, 0, 0, 300, 300);
    CommandADiaMuster.Caption(L"Muster übernehmen");
    CommandADiaMuster.Visible(false);
    CommandADiaMuster.Erstellen(PictureAutoDia, 0, 0, 300, 300);

    Image1ADia2.Stretch(true);
    Image1ADia2.Erstellen(PictureAutoDia2, 0, 0, 300, 300);
    for (int i = 10; i <= 14; ++i) {
        LabelADia(i).BackStyle = kit::vbTransparent;
        LabelADia(i).Erstellen(PictureAutoDia2, 0, 0, 300, 300);
    }
    for (int i : {10, 11, 12})
        TextADia(i).Erstellen(PictureAutoDia2, 0, 0, 300, 300);
    // The one button of this array on PictureAutoDia2; 0 to 7 go to PictureAutoDia3 below.
    CommandADia3(8).Erstellen(PictureAutoDia2, 0, 0, 300, 300);

    TextADia3.Erstellen(PictureAutoDia3, 0, 0, 300, 300);
    for (int i = 0; i <= 7; ++i)
        CommandADia3(i).Erstellen(PictureAutoDia3, 0, 0, 300, 300);
    ListViewADia3.FullRowSelect(true);
    ListViewADia3.Erstellen(PictureAutoDia3, 0, 0, 300, 300);
    // Switched off before the interval is set, so no tick comes until other code enables it.
    TimerNeuNameADia.Enabled(false);
    TimerNeuNameADia.Interval(60);
}

// The pointer refers to a member of this object, so the caller must not delete it and it lasts
// only as long as the window. A control added above needs an entry here as well, or the layout
// cannot reach it.
kit::Control* Diaseiten::DiaControl(const std::wstring& name)
{
    // Arrays are searched by base name and index, single controls by their full name.
    // "WebBrowserAutoDia" leads to the picture box under the web view, because that box is the kit
    // control the layout can move.
    return qx::SteuerelementFinden(
        name,
        {
            {L"TextADia", qx::Feldzugriff(TextADia)},
            {L"LabelADia", qx::Feldzugriff(LabelADia)},
            {L"Check1ADia", qx::Feldzugriff(Check1ADia)},
            {L"CommandADia", qx::Feldzugriff(CommandADia)},
            {L"Commandadia4", qx::Feldzugriff(Commandadia4)},
            {L"CommandADia3", qx::Feldzugriff(CommandADia3)},
        },
        {
            {L"PictureAutoDia", &PictureAutoDia}, {L"PictureAutoDia2", &PictureAutoDia2}, {L"PictureAutoDia3", &PictureAutoDia3},
            {L"WebBrowserAutoDia", &WebFlaecheAutoDia}, {L"Image1ADia", &Image1ADia}, {L"Image1ADia2", &Image1ADia2},
            {L"ImageADia", &ImageADia}, {L"ImageFehlerbild", &ImageFehlerbild}, {L"TextADiaQuelltext", &TextADiaQuelltext},
            {L"TextADia3", &TextADia3}, {L"TextADia4", &TextADia4}, {L"LabelLinieH", &LabelLinieH},
            {L"LabelLinieB", &LabelLinieB}, {L"CommandADiaMuster", &CommandADiaMuster}, {L"ListViewADia3", &ListViewADia3},
        });
}
