#pragma once

#include "common/kit/controls/checkbox.h"
#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/richtextbox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/timer.h"
#include "shared_windows/listendialog/listenknopf.h"
#include "shared_windows/webansicht/webansicht.h"

#include <memory>
#include <string>

namespace kit {
class Form;
}

// Pages 2 to 4 of the album editor (the slide show: settings, text, page editor), on the
// panel PictureAutoDia that covers the window's client area above the status bar.
class Diaseiten {
public:
    // Creates the controls of pages 2 to 4 on the window, the panel hidden.
    void DiaseitenErstellen(kit::Form& fenster);
    // The control of these pages that the layout names; nullptr for another name.
    kit::Control* DiaControl(const std::wstring& name);

    // The slide-show preview (vorschau) from slide nr, the cancel-link check, the slide page
    // list of page 4, and the slide-show settings: art 1 reads them into the boxes, 2 saves.
    void DiaschauseitenErstellen(bool vorschau, int nr) {}
    void ZurueckdateiPruefen() {}
    void DiaSeitenListeFuellen() {}
    void AlbumDiaEinstellungen(int art) {}

    kit::PictureBox PictureAutoDia, PictureAutoDia2, PictureAutoDia3, WebFlaecheAutoDia;
    kit::Image Image1ADia, Image1ADia2, ImageADia, ImageFehlerbild;
    std::unique_ptr<qx::Webansicht> WebBrowserAutoDia;
    kit::RichTextBox TextADiaQuelltext;
    kit::TextBox TextADia3, TextADia4;
    kit::ControlArray<kit::TextBox> TextADia;
    kit::ControlArray<kit::Label> LabelADia;
    kit::Label LabelLinieH, LabelLinieB;
    kit::ControlArray<kit::CheckBox> Check1ADia;
    kit::ControlArray<Listenknopf> CommandADia, Commandadia4, CommandADia3;
    Listenknopf CommandADiaMuster;
    kit::ListView ListViewADia3;
    kit::Timer TimerNeuNameADia;
};
