/*
 * Checks a typed name and works out the old and new paths of a rename without carrying it out.
 */
#include "quendrix/dateiaktionen/umbenennung.h"

#include "common/util/pfade.h"

namespace qx {

Namensfehler NamensfehlerVon(const std::wstring& text)
{
    if (text.find_first_of(L"\\/:*?<>|\"") != std::wstring::npos)
        return Namensfehler::Zeichen;
    return text.size() > 230 ? Namensfehler::ZuLang : Namensfehler::Keiner;
}

Umbenennung UmbenennungPlanen(const std::wstring& adresse, const std::wstring& basis, const std::wstring& endung)
{
    Umbenennung plan;
    plan.Ordner = OrdnerTeil(adresse);
    plan.AltName = DateinameTeil(adresse);
    std::wstring endungstext = endung;
    // "jpg" becomes ".jpg", while an empty text stays empty and adds no dot to the name.
    if (!endungstext.empty() && endungstext.front() != L'.')
        endungstext.insert(0, 1, L'.');
    plan.NeuName = basis + endungstext;
    plan.AltPfad = plan.Ordner + plan.AltName;
    plan.NeuPfad = plan.Ordner + plan.NeuName;
    // Case counts here, so going from "a.jpg" to ".JPG" is a change of format.
    plan.Formatwechsel = endungstext != L"." + EndungTeil(plan.AltName);
    return plan;
}

}  // namespace qx
