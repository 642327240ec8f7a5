/*
 * Holds the installed dialogs layer and fills in the product name for empty titles before a
 * message or input box reaches the virtual functions of that layer. Dialog() reads the same holder
 * that DialogeSetzen writes.
 */
#include "common/dialogs/dialoge.h"

#include "common/dialogs/echte_dialoge.h"
#include "common/platform/austauschbar.h"
#include "common/runtime/programm.h"

namespace {

Austauschbar<Dialoge> dialoge{qx::EchteDialoge};

const std::wstring& TitelOderProdukt(const std::wstring& titel)
{
    return titel.empty() ? Programm().Produktname : titel;
}

}  // namespace

int Dialoge::MsgBox(const std::wstring& text, int buttons, const std::wstring& titel)
{
    return MsgBoxZeigen(text, buttons, TitelOderProdukt(titel));
}

std::optional<std::wstring> Dialoge::InputBox(const std::wstring& prompt, const std::wstring& titel,
                                              const std::wstring& standard)
{
    return InputBoxZeigen(prompt, TitelOderProdukt(titel), standard);
}

Dialoge& Dialog() { return dialoge(); }

void DialogeSetzen(Dialoge* anderes) { dialoge.Setzen(anderes); }
