#pragma once

#include "common/host/hauptfenster.h"
#include "quendrix/form1/steuerelemente.h"

namespace quendrix {

// The main window's controls as other windows and the utility layer reach them through the
// host interface: the design's name is the accessor, the member ends in "_".
class Form1Hoststeuerelemente : public Hauptfenster, public Form1Steuerelemente {
public:
    kit::TextBox& Eingabefeld() override { return Eingabefeld_; }
    kit::TextBox& Text1() override { return Text1_; }
    kit::TextBox& Text1b() override { return Text1b_; }
    kit::FileListBox& File1() override { return File1_; }
    kit::ProgressBar& ProgressBar1() override { return ProgressBar1_; }
    kit::StatusBar& StatusBar1() override { return StatusBar1_; }
    kit::PictureBox& Picture1x() override { return Picture1x_; }
    kit::Image& Image1x() override { return Image1x_; }
    kit::Image& Image1() override { return Image1_; }
    kit::Image* Designbild() override { return &Image1_; }
    kit::ListView& ListView1() override { return ListView1_; }
    kit::ListView& ListView2() override { return ListView2_; }
    kit::ListBox& List1() override { return List1_; }
    kit::ListBox& List2() override { return List2_; }
    kit::Label& Label1() override { return Label1_; }
    kit::Label& Gespeichert() override { return Gespeichert_; }
    kit::PictureBox& PictureExplo() override { return PictureExplo_; }
    kit::TreeView& TreeView1() override { return TreeView1_; }
    kit::Image& PictureTon() override { return PictureTon_; }
};

}  // namespace quendrix
