/*
 * Works through four property calls on the control, touching no pixels itself.
 */
#include "common/util/bildtransparent.h"

void BildTransparent(kit::Image& bild)
{
    bild.Visible(true);
    bild.BorderStyle(0);
    bild.Stretch(false);
    bild.Ausgeschnitten(true);
}
