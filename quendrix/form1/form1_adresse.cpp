#include "quendrix/form1/form1.h"

#include "common/util/pfade.h"
#include "quendrix/adresse/adressbild.h"

namespace quendrix {

// The address line's change: Picture4 shows the kind of the address. (The editor copy,
// the "+" label's look and `Buch` come with the address line's other handlers.)
void Form1::Eingabefeld_Change()
{
    if (!Eingabefeld_.Tag.empty())
        return;
    const std::wstring adresse = Eingabefeld_.Text();
    const std::wstring key = qx::Adressbild(adresse, File1_.Path(), DateiVorhanden(adresse), OrdnerVorhanden(adresse));
    AdressbildZeigen(ImageList4.ListImages(key));
}

// Picture4 cleared to the address bar's colour, then the picture drawn over it through
// its list's mask.
void Form1::AdressbildZeigen(const kit::ListImage& bild)
{
    Picture4.Picture(kit::Bild());
    Picture4.BackColor(Picture2.BackColor());
    Picture4.Cls();
    bild.Draw(Picture4.hDC(), 0, 0);
    Picture4.Refresh();
}

}  // namespace quendrix
