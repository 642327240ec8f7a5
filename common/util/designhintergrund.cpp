/*
 * Gives a form its background image from a stored switch and, when that is on, from the main
 * window; showing or hiding comes last.
 */
#include "common/util/designhintergrund.h"

#include "common/host/hauptfenster.h"
#include "common/kit/controls/bild.h"
#include "common/kit/controls/image.h"
#include "common/kit/form.h"
#include "common/runtime/einstellungen.h"
#include "common/runtime/ressourcen.h"

namespace qx {

void DesignHintergrundLesen(kit::Form& fenster, kit::Image& hintergrund)
{
    if (GetSettingZahl(L"Optionen", L"DesignABKopiererEinAus", 0) == 0) {
        hintergrund.Picture(kit::Bild::Uebernehmen(BildLaden(L"ALUMINIUMHINTERGRUND")));
    } else {
        // Emptied first, so the picture of an earlier call goes away when there is no main window
        // or it has no design picture.
        hintergrund.Picture(kit::Bild());
        if (HostVorhanden()) {
            if (kit::Image* design = Host().Designbild())
                hintergrund.Picture(design->Picture());
            fenster.BackColor(Host().Fenster().BackColor());
        }
    }
    hintergrund.ZOrder(1);
    hintergrund.Visible(static_cast<bool>(hintergrund.Picture()));
}

}  // namespace qx
