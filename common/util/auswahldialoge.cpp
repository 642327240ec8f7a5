/*
 * Wraps the program's dialogs for choosing files and folders and for entering text. The file
 * functions build a filter string and pass through Dateidialog, which returns nullopt when nothing
 * was chosen; the folder and text functions return an empty string instead.
 */
#include "common/util/auswahldialoge.h"

#include "common/dialogs/dialoge.h"
#include "common/util/pfade.h"

namespace {

// "Listen" and "*.lst" give "Listen(*.lst)|*.lst|"; the closing "|" lets the callers append
// further pairs directly.
std::wstring ErsterFilter(const std::wstring& name, const std::wstring& muster)
{
    return name + L"(" + muster + L")|" + muster + L"|";
}

std::optional<std::wstring> Dateidialog(bool speichern, const std::wstring& ordner, const std::wstring& pfad,
                                        const std::wstring& titel, const std::wstring& filter)
{
    DateiDialogOptionen optionen;
    optionen.Titel = titel;
    optionen.Filter = filter;
    // Each caller puts its own pattern first in the filter, ahead of the general ones.
    optionen.FilterIndex = 1;
    optionen.Ordner = ordner;
    optionen.Dateiname = DateinameTeil(pfad);
    const std::optional<DateiAuswahl> auswahl =
        speichern ? Dialog().DateiSpeichern(optionen) : Dialog().DateiOeffnen(optionen);
    if (!auswahl || auswahl->Pfad.empty())
        return std::nullopt;
    return auswahl->Pfad;
}

}  // namespace

std::optional<std::wstring> DateiOeffnenWaehlen(const std::wstring& Pfad, const std::wstring& Titel,
                                                const std::wstring& FilterName, const std::wstring& FilterMuster)
{
    return Dateidialog(false, OrdnerTeil(Pfad), Pfad, Titel,
                       ErsterFilter(FilterName, FilterMuster) + L"Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|");
}

std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& Pfad, const std::wstring& Titel,
                                                  const std::wstring& FilterName, const std::wstring& FilterMuster)
{
    return Dateidialog(true, OrdnerTeil(Pfad), Pfad, Titel,
                       ErsterFilter(FilterName, FilterMuster) + L"Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|");
}

std::optional<std::wstring> DateiOeffnenDialog(const std::wstring& Pfad, const std::wstring& FilterName,
                                               const std::wstring& FilterMuster)
{
    // Pfad goes in whole as the folder here, whereas the two functions above pass only its folder
    // part.
    return Dateidialog(false, Pfad, Pfad, L"Öffnen", ErsterFilter(FilterName, FilterMuster) + L"Alle Dateien (*.*)|*.*|");
}

std::wstring OrdnerAuswahlDialog(const std::wstring& Titel, bool MitDateien)
{
    return Dialog().OrdnerWaehlen(Titel, L"", MitDateien).value_or(L"");
}

std::wstring OrdnerWählen(std::wstring& Titel, bool MitDateien)
{
    // The default is written into the caller's variable and stays there after the call.
    if (Titel.empty())
        Titel = L"Wählen Sie einen Ordner:";
    return OrdnerAuswahlDialog(Titel, MitDateien);
}

std::wstring OrdnerWählen(const std::wstring& Titel, bool MitDateien)
{
    // The copy is a non-const lvalue and so selects the overload above; passing Titel itself would
    // make this function call itself without end.
    std::wstring titel = Titel;
    return OrdnerWählen(titel, MitDateien);
}

std::wstring EingabeDialog(const std::wstring& Standard, const std::wstring& Titel, const std::wstring& Prompt)
{
    // Cancelling and confirming an empty entry both give "", so callers cannot tell them apart.
    return Dialog().InputBox(Prompt, Titel, Standard).value_or(L"");
}
