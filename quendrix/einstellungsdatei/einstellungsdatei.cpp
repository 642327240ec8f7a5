/*
 * Supplies the fixed section names and hands them, with the caller's reader and progress callback,
 * to the shared collector in qx, which does the walking.
 */
#include "quendrix/einstellungsdatei/einstellungsdatei.h"

namespace quendrix {

const std::vector<std::wstring>& Einstellungsabschnitte()
{
    // Built on the first call and kept for the program's run, so callers may hold the reference.
    static const std::vector<std::wstring> abschnitte = {
        L"Recent_Ordner",           L"Recent_Dateien",          L"Recent_Liste",
        L"Optionen",                L"Recent_Filter",           L"Recent_Programme",
        L"Recent_ListeAlbum",       L"Recent_OrdnerMerkenAlbum", L"Recent_FilterAlbum",
        L"Recent_OrdnerAB1",        L"Recent_OrdnerAB1b",       L"Recent_OrdnerMerkerAB",
        L"Recent_FilterABKopierer", L"Recent_FilterMerkerABKopierer", L"Recent_MarkierungAB",
        L"Recent_OrdnerDateienSuche", L"Symbolleiste"};
    return abschnitte;
}

std::optional<Einstellungszeilen> EinstellungenSammeln(const qx::Abschnittleser& lesen,
                                                       const Einstellungsrueckmeldung& rueckmeldung)
{
    // The 3 is the section step of the progress; an empty result after a stop passes through
    // unchanged.
    return qx::EinstellungenSammeln(Einstellungsabschnitte(), lesen, rueckmeldung, 3);
}

}  // namespace quendrix
