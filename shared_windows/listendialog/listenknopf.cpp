/*
 * Both classes draw through the same kit routine and differ in one point: the button looks pressed
 * only while selected, the switch also while its value is checked.
 */
#include "shared_windows/listendialog/listenknopf.h"

#include "common/kit/controls/knopfzeichnen.h"

bool Listenknopf::Zeichnen(DRAWITEMSTRUCT& zeichnung)
{
    kit::KnopfZeichnen(zeichnung, Picture, Caption(), BackColor(), (zeichnung.itemState & ODS_SELECTED) != 0, Enabled());
    return true;
}

bool Listenschalter::Zeichnen(DRAWITEMSTRUCT& zeichnung)
{
    kit::KnopfZeichnen(zeichnung, Picture, Caption(), BackColor(),
                       Value() == kit::vbChecked || (zeichnung.itemState & ODS_SELECTED) != 0, Enabled());
    return true;
}
