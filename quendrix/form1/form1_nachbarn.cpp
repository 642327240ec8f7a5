#include "quendrix/form1/form1.h"

#include "common/kit/controls/bild.h"
#include "common/kit/fenster.h"
#include "common/runtime/programm.h"
#include "common/util/bilddatei.h"
#include "common/util/pfade.h"
#include "shared_windows/album/form2_diaordner.h"
#include "shared_windows/bildbetrachter/form2.h"

// The album editor and the picture viewer, opened on the address line's text.
namespace quendrix {

void Form1::AlbumfensterZeigen()
{
    const std::wstring adresse = Eingabefeld_.Text();
    // The extension of the address's last path element, without the dot.
    const std::wstring name = adresse.substr(adresse.rfind(L'\\') + 1);
    const std::size_t punkt = name.rfind(L'.');
    const std::wstring endung = punkt == std::wstring::npos ? L"" : name.substr(punkt + 1);

    auto& album = kit::Fenster<Form2_DiaOrdner>();
    album.Tag = adresse;
    // Folder line and filter go in before the window shows: its activation reads the folder.
    album.Load();
    album.Text1.Text(adresse);
    album.Text3.Text(L"*.*" + endung);
    album.Show();
    album.Visible(true);
    album.SetFocus();
}

void Form1::DiashowZeigen()
{
    std::wstring pfad = Eingabefeld_.Text();
    if (!DateiVorhanden(pfad)) {
        const std::wstring ordner = pfad.ends_with(L'\\') ? pfad : OrdnerVonPfad(pfad);
        pfad = OrdnerVorhanden(ordner) ? ordner : qx::MitSchraegstrich(File1_.Path());
    }
    auto& betrachter = kit::Fenster<Form2>();
    betrachter.Hide();
    betrachter.Image1.Tag = pfad;
    betrachter.Image1.Picture(kit::Bild());
    if (DateiVorhanden(pfad))
        if (HBITMAP bild = qx::BilddateiLaden(pfad))
            betrachter.Image1.Picture(kit::Bild::Uebernehmen(bild));
    betrachter.Show();
    betrachter.Caption(Programm().Produktname + L" - Diashow");
    betrachter.StatusBar1.Panels(1).Text(pfad.empty() ? L"Leer" : pfad);
}

}  // namespace quendrix
