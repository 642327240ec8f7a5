#pragma once

#include "common/kit/controls/controlarray.h"
#include "common/kit/controls/image.h"
#include "common/kit/controls/imagelist.h"
#include "common/kit/controls/label.h"
#include "common/kit/controls/listview.h"
#include "common/kit/form.h"
#include "shared_windows/listendialog/listenknopf.h"

#include <string>

// The list dialog: one remembered list (a section of the settings store) shown row by
// row, to be thinned out and reordered, and written back only by "&Übernehmen". It stays
// open beside its main window; both programs open it through OeffnenListeStarten.
class DialogOeffnenListe : public kit::Form {
public:
    void Form_Load() override;
    void Form_Resize() override;

    // Fills the dialog with the section's list; an empty DFenstertitel keeps the caption,
    // an empty DTitel shows the default title, one that begins with "+" adds to it.
    void DialogOeffnenListe_starten(const std::wstring& DSettingOrdner, const std::wstring& DFenstertitel,
                                    const std::wstring& DTitel);
    // Marks whether the rows differ from the stored list (the colour of "&Übernehmen").
    void ListeVerändert(bool SVerändert);

    // The buttons' and the list's actions.
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Check1_Click();
    void ListView1_MouseUp();

    bool LöschschalterAus = false;  // reorder mode: clicks do not mark rows

    kit::Image Image1;
    kit::Label Label1, Label1b, Label2, Label3;
    kit::ListView ListView1;
    kit::ImageList ImageList2;
    Listenschalter Check1;
    kit::ControlArray<Listenknopf> Command1, Command2;

protected:
    SIZE StartGroesse() const override { return SIZE{9195, 7125}; }
    DWORD ExStil() const override { return WS_EX_CONTROLPARENT | WS_EX_APPWINDOW; }

private:
    void Gestalten();
    void Spalten();
    // Rows back from marking: text and picture of every row as read, the others marked.
    void Markieren(bool alle);
    // The marked row, or the empty item.
    kit::ListItem MarkierteZeile() const;
    // Sorts the rows by the key they are to be written under.
    void NachSchluesselSortieren();
    void Verschieben(int richtung);
    void Anordnen();

    HCURSOR zeiger_ = nullptr;
};

// What OeffnenListeStarten of both main windows does: shows the dialog on the section and
// fills it; whether it is showing (false at once for an empty section).
bool ListendialogStarten(const std::wstring& abschnitt, const std::wstring& fenstertitel, const std::wstring& titel);
