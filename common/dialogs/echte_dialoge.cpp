#include "common/dialogs/echte_dialoge.h"

#include "common/dialogs/plattformdialoge.h"

namespace {

class Plattformdialoge final : public Dialoge {
public:
    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& optionen) override
    {
        return qx::DateidialogZeigen(qx::DialogBesitzer(), optionen, false);
    }

    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& optionen) override
    {
        return qx::DateidialogZeigen(qx::DialogBesitzer(), optionen, true);
    }

    std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring& startordner,
                                              bool mitDateien) override
    {
        return qx::OrdnerdialogZeigen(qx::DialogBesitzer(), titel, startordner, mitDateien);
    }

    std::optional<COLORREF> FarbeWaehlen(COLORREF start, const std::wstring& titel) override
    {
        return qx::FarbdialogZeigen(qx::DialogBesitzer(), start, titel);
    }

    std::optional<std::wstring> DruckerWaehlen() override { return qx::DruckerdialogZeigen(qx::DialogBesitzer()); }

protected:
    int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel) override
    {
        const HWND besitzer = qx::DialogBesitzer();
        // Without an owner the box still blocks every window of this thread.
        UINT art = static_cast<UINT>(buttons);
        if (!besitzer && (art & MB_MODEMASK) == 0)
            art |= MB_TASKMODAL;
        return MessageBoxW(besitzer, text.c_str(), titel.c_str(), art);
    }

    std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                               const std::wstring& standard) override
    {
        return qx::EingabeboxZeigen(qx::DialogBesitzer(), prompt, titel, standard);
    }
};

}  // namespace

namespace qx {

Dialoge& EchteDialoge()
{
    static Plattformdialoge dialoge;
    return dialoge;
}

HWND DialogBesitzer() { return GetActiveWindow(); }

}  // namespace qx
