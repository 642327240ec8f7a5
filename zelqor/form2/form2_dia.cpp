/*
 * Keeps the hidden file list, the slider and DiaIndex in step and loads the picture they point to.
 * DiaListeLesen lists the folder of Image1.Tag and looks up that picture; DiaZeigen turns DiaIndex
 * into a path, shows the file and stores the path in Image1.Tag, from which the next listing
 * starts.
 */
#include "zelqor/form2/form2.h"

#include "common/kit/twips.h"
#include "common/runtime/format.h"
#include "common/runtime/programm.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"
#include "shared_windows/bildbetrachter/diaregeln.h"
#include "zelqor/ikon/plattform/ikondateien.h"

namespace zelqor {
void Form2::FilterGeaendert()
{
    File1.Pattern(ComboDia(1).Text());
    // The old number could mean another file under the new filter.
    DiaIndex.clear();
    DiaListeLesen();
    Caption(L"Dia  " + std::to_wstring(File1.ListCount() - 1));
}

int Form2::DiaListeLesen()
{
    const std::wstring pfad = Image1.Tag;
    std::wstring ordner = OrdnerTeil(pfad);
    if (!OrdnerVorhanden(ordner))
        ordner = ProgrammTempOrdner(L"");
    const std::wstring name = qx::Klein(DateinameTeil(pfad));
    File1.Pattern(ComboDia(1).Text());
    if (qx::MitSchraegstrich(ordner) != qx::MitSchraegstrich(File1.Path()))
        File1.Path(ordner);
    File1.Refresh();
    Slider1.Max(File1.ListCount());
    int gefunden = 0;
    for (int i = 0; i < File1.ListCount(); ++i)
        if (qx::Klein(File1.List(i)) == name) {
            gefunden = i;
            break;
        }
    Slider1.Value(gefunden);
    return gefunden;
}

void Form2::DiaZeigen()
{
    std::wstring pfad;
    // An index that is missing or past the end falls back to Image1.Tag: "12" is refused in a list
    // of 12 entries.
    if (const auto index = Index(DiaIndex); index && *index < File1.ListCount())
        pfad = qx::MitSchraegstrich(File1.Path()) + File1.List(*index);
    if (pfad.empty() || pfad == qx::MitSchraegstrich(File1.Path()))
        pfad = Image1.Tag;
    Image1.Picture({});
    Picture1.Cls();
    const kit::Bild bild = BildDateiLaden(pfad);
    Image1.Picture(bild);
    Image1.Tag = pfad;
    if (!bild) {
        // An unreadable file is named itself, a missing one by its folder.
        const std::wstring name = DateiVorhanden(pfad) ? DateinameTeil(pfad) : OrdnerTeil(pfad);
        HinweisZeigen(name + L"  (" + File1.Pattern() + L")");
    }
    StatusBar1.Panels(1).Text(Image1.Tag);
    if (File1.ListCount() != Slider1.Max() + 1)
        Slider1.Max(std::max(0, File1.ListCount() - 1));
    if (const auto index = Index(DiaIndex))
        Slider1.Value(*index);
    Slider1.ToolTipText(DiaIndex + L" / " + std::to_wstring(Slider1.Max()));
    Caption(L"Dia  " + Slider1.ToolTipText());
    // The original size differs from picture to picture, so this format is applied anew each time.
    if (qx::Klein(Combo1.Text()).find(L"original") != std::wstring::npos)
        FormatAnwenden();
}

void Form2::DiaschauAnhalten() { TimerDia.Enabled(false); }

}  // namespace zelqor
