/*
 * Connects the form's controls with the methods that do the work, once for the whole window.
 * Groups with many handlers are connected by methods of their own, called from here; the rest are
 * small lambdas for timers, the status bar, closing and the hover look. Hovering works by
 * MouseMove alone: a control changes its look when the pointer moves over it, and handlers on
 * other controls set it back.
 */
#include "quendrix/form1/form1.h"

#include "common/runtime/einstellungen.h"

namespace quendrix {

void Form1::Ereignisse()
{
    Timer1.Timer = [this] { Timer1_Timer(); };
    // The work runs through Befehl under the timer's name, as it does for Timer3.
    TimerStarten.Timer = [this] { Befehl(L"TimerStarten", [this] { TimerStarten_Timer(); }); };
    // A one-shot timer is off once its tick is taken: its work lets messages run.
    Timer3.Timer = [this] {
        Timer3.Enabled(false);
        Befehl(L"Timer3", [this] { Timer3_Timer(); });
    };
    StatusBar1_.PanelClick = [this](kit::Panel& panel) { StatusBar1_PanelClick(panel.Index()); };
    StatusBar1_.MouseMove = [this](int, int, int x, int) { StatusBar1_MouseMove(x); };
    PictureTon_.Click = [this] { SchaltertoeneUmschalten(); };
    AlbumEreignisse();
    AdresseEreignisse();
    mnuSchaltertoene.Click = [this] { SchaltertoeneUmschalten(); };
    mnuBeenden.Click = [this] { Unload(kit::vbFormCode); };
    AusB.Click = [this] { Unload(kit::vbFormCode); };
    OrdnerEreignisse();
    FilterEreignisse();
    FilterzeileEreignisse();
    ExplorerEreignisse();
    VorschauEreignisse();
    VerlaufEreignisse();
    SeiteEreignisse();
    RecentEreignisse();
    ProgrammeEreignisse();
    DateiaktionenEreignisse();
    // The menu indexes in use start at 1; any other index does nothing.
    mnuFensterPosition.Click = [this](int index) {
        switch (index) {
        case 1: FensterpositionSpeichern(); break;
        case 2: FensterpositionAn(); break;
        case 3: FensterpositionUmschalten(); break;
        default: break;
        }
    };
    MenueleisteEreignisse();

    // Hover look.
    const std::pair<kit::Image*, kit::Image*> knoepfe[] = {{&Ordner1, &Ordner1b}, {&Speichern, &SpeichernB},
                                                         {&Aus, &AusB},         {&Adresspfeil, &AdresspfeilB},
                                                         {&Pfeilmini, &PfeilminiB}, {&Picture5, &Picture5b}};
    // The two pointers are copied into the handler. The table ends with this method, while the
    // images it points to belong to the form.
    for (auto [bild, zwilling] : knoepfe)
        bild->MouseMove = [this, bild, zwilling](int, int, int, int) { Schwebend(*bild, *zwilling); };
    Label6.MouseMove = [this](int, int, int, int) {
        Label6.BackStyle = kit::vbOpaque;
        Label6.Refresh();
    };
    Label5.MouseMove = [this](int, int, int, int) {
        std::wstring text = Label5.Caption();
        // Old question marks go before one is added, since the event comes again with every
        // movement: "Text?" stays "Text?" and does not grow.
        std::erase(text, L'?');
        Label5.BackStyle = kit::vbOpaque;
        Label5.Caption(text + L"?");
    };
    for (kit::Label* label : {&Label3, &Label4, &Label7})
        label->MouseMove = [label](int, int, int, int) { label->ForeColor(kit::vbHighlight); };
    Label12.MouseMove = [this](int index, int, int, int, int) { Label12(index).ForeColor(kit::vbHighlight); };
    LabelPCFilter.MouseMove = [this](int, int, int, int) {
        // Comes before the label's own look is set, the same order as for Label2.
        Nullschalter();
        LabelPCFilter.BackStyle = kit::vbOpaque;
        LabelPCFilter.Refresh();
    };
    Label2.MouseMove = [this](int, int, int, int) {
        Nullschalter();
        Label2.BorderStyle = 1;
        Label2.Refresh();
    };
    for (kit::Control* hintergrund : std::initializer_list<kit::Control*>{&Picture2, &PictureTon_, &Image1_, &Label1_})
        hintergrund->MouseMove = [this](int, int, int, int) { Nullschalter(); };
    // Shows the plain images again and hides their hover twins.
    Text2.MouseMove = [this](int, int, int, int) {
        Ordner1.Visible(true);
        Adresspfeil.Visible(true);
        Ordner1b.Visible(false);
        AdresspfeilB.Visible(false);
    };
    Eingabefeld_.MouseMove = [this](int, int, int, int) {
        Adresspfeil.Visible(true);
        AdresspfeilB.Visible(false);
    };
}

}  // namespace quendrix
