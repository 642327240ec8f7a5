/*
 * Reads the main window's controls, above all which of them are visible, to tell its current file,
 * folder and view. The three queries store nothing and ask HostVorhanden() before they touch
 * Host(). For file and folder a later source replaces an earlier candidate, and the result is
 * checked for existence just before it is returned.
 */
#include "common/util/ansicht.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/filelistbox.h"
#include "common/kit/controls/listview.h"
#include "common/kit/controls/picturebox.h"
#include "common/kit/controls/textbox.h"
#include "common/kit/controls/treeview.h"
#include "common/kit/farbe.h"
#include "common/util/pfade.h"

std::wstring AktuelleDatei()
{
    if (!HostVorhanden())
        return L"";
    Hauptfenster& host = Host();
    std::wstring kandidat;
    if (host.File1().Visible()) {
        // A drive root already ends in "\".
        const std::wstring ordner = host.File1().Path();
        kandidat = ordner + (ordner.ends_with(L'\\') ? L"" : L"\\") + host.File1().FileName();
    }
    // Comes after the File1 step, so with both visible the selected row wins; with no row selected
    // File1's candidate stays.
    if (host.PictureExplo().Visible()) {
        const kit::ListItem zeile = host.ListView1().SelectedItem();
        if (zeile)
            kandidat = zeile.SubItems(9);
    }
    if (!DateiVorhanden(kandidat))
        kandidat = host.Eingabefeld().Text();
    return DateiVorhanden(kandidat) ? kandidat : L"";
}

std::wstring AktuellerOrdner()
{
    std::wstring kandidat;
    if (HostVorhanden()) {
        Hauptfenster& host = Host();
        if (host.File1().Visible())
            kandidat = host.File1().Path();
        if (host.PictureExplo().Visible()) {
            const std::wstring adresse = host.Eingabefeld().Text();
            if (DateiVorhanden(adresse))
                kandidat = OrdnerTeil(adresse);
            else if (OrdnerVorhanden(adresse))
                kandidat = adresse;
        }
    }
    if (!OrdnerVorhanden(kandidat))
        kandidat = ProgrammOrdner();
    // back() on an empty string is undefined, so this test has to stay ahead of it.
    if (kandidat.empty())
        return L"";
    if (kandidat.back() != L'\\')
        kandidat += L'\\';
    return OrdnerVorhanden(kandidat) ? kandidat : L"";
}

int Ansichtsart()
{
    if (!HostVorhanden())
        return 0;
    Hauptfenster& host = Host();
    const bool liste = host.ListView2().Visible();
    const bool explorer = host.PictureExplo().Visible();
    // Later tests override this choice: the node "PC-FILTER" outranks both views, and the
    // button-face list outranks everything.
    int art = liste ? 2 : explorer ? 1 : 0;
    if (explorer) {
        const kit::Node knoten = host.TreeView1().SelectedItem();
        if (knoten && knoten.Key() == L"PC-FILTER")
            art = 3;
    }
    if (liste && host.ListView2().BackColor() == kit::vbButtonFace)
        art = 4;
    return art;
}

void Leer() {}
