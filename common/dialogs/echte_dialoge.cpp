/*
 * Connects the abstract dialogs layer to the platform's boxes: each override looks up an owner
 * window at the moment of the call and passes its arguments on to one qx function, or to
 * MessageBoxW for the message box. The class keeps no data of its own, so one shared object serves
 * all callers.
 */
#include "common/dialogs/echte_dialoge.h"

#include "common/dialogs/plattformdialoge.h"

namespace {

// The window that owns a box shown now: the active window of this thread, or none.
HWND DialogBesitzer() { return GetActiveWindow(); }

class Plattformdialoge final : public Dialoge {
public:
    std::optional<DateiAuswahl> DateiOeffnen(const DateiDialogOptionen& optionen) override
    {
        return qx::DateidialogZeigen(DialogBesitzer(), optionen, false);
    }

    std::optional<DateiAuswahl> DateiSpeichern(const DateiDialogOptionen& optionen) override
    {
        return qx::DateidialogZeigen(DialogBesitzer(), optionen, true);
    }

    std::optional<std::wstring> OrdnerWaehlen(const std::wstring& titel, const std::wstring& startordner,
                                              bool mitDateien) override
    {
        return qx::OrdnerdialogZeigen(DialogBesitzer(), titel, startordner, mitDateien);
    }

    std::optional<COLORREF> FarbeWaehlen(COLORREF start, const std::wstring& titel) override
    {
        return qx::FarbdialogZeigen(DialogBesitzer(), start, titel);
    }

    std::optional<IconAuswahl> IconWaehlen(const std::wstring& pfad, int index) override
    {
        return qx::IcondialogZeigen(DialogBesitzer(), pfad, index);
    }

    std::optional<std::wstring> DruckerWaehlen() override { return qx::DruckerdialogZeigen(DialogBesitzer()); }

protected:
    int MsgBoxZeigen(const std::wstring& text, int buttons, const std::wstring& titel) override
    {
        // Read once, so that the modality test and the box see the same owner.
        const HWND besitzer = DialogBesitzer();
        // Without an owner the box still blocks every window of this thread.
        UINT art = static_cast<UINT>(buttons);
        // vbYesNo without an owner becomes 4 | MB_TASKMODAL; a box that already asks for a mode,
        // such as vbSystemModal, keeps it.
        if (!besitzer && (art & MB_MODEMASK) == 0)
            art |= MB_TASKMODAL;
        return MessageBoxW(besitzer, text.c_str(), titel.c_str(), art);
    }

    std::optional<std::wstring> InputBoxZeigen(const std::wstring& prompt, const std::wstring& titel,
                                               const std::wstring& standard) override
    {
        return qx::EingabeboxZeigen(DialogBesitzer(), prompt, titel, standard);
    }
};

}  // namespace

namespace qx {

// The object is built on the first call and lives until the program ends, so callers may keep the
// reference.
Dialoge& EchteDialoge()
{
    static Plattformdialoge dialoge;
    return dialoge;
}

}  // namespace qx
