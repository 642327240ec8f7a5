/*
 * Implements printing on the Windows spooler and GDI behind a replaceable object. A caller gets a
 * context, starts a document, brackets each page with SeiteBeginnen and SeiteBeenden, ends or
 * aborts the document and hands the context back. Refusals by the printer come back as false or
 * nullptr.
 */
#include "common/platform/drucker.h"

#include "common/platform/austauschbar.h"

#include <winspool.h>

#include <vector>

namespace {

class Plattformdrucker final : public Druckdienst {
public:
    bool DruckerVorhanden() override
    {
        DWORD groesse = 0;
        DWORD anzahl = 0;
        // The first call has no buffer and reports the bytes needed; zero means no printer
        // matched.
        EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &groesse, &anzahl);
        if (groesse == 0)
            return false;
        std::vector<BYTE> puffer(groesse);
        return EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, puffer.data(), groesse,
                             &groesse, &anzahl)
               && anzahl > 0;
    }

    HDC DCErstellen(const std::wstring& drucker) override
    {
        std::wstring name = drucker;
        if (name.empty()) {
            DWORD laenge = 0;
            GetDefaultPrinterW(nullptr, &laenge);
            if (laenge == 0)
                return nullptr;
            name.resize(laenge);
            if (!GetDefaultPrinterW(name.data(), &laenge))
                return nullptr;
            // The length counts the terminating null, which must not become a character of the
            // wstring: for a three-letter name it is 4, cut to 3.
            name.resize(laenge - 1);
        }
        return CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
    }

    void DCFreigeben(HDC dc) override
    {
        if (dc)
            DeleteDC(dc);
    }

    Seitenmass Masse(HDC dc) override
    {
        return {GetDeviceCaps(dc, HORZRES),         GetDeviceCaps(dc, VERTRES),    GetDeviceCaps(dc, PHYSICALOFFSETX),
                GetDeviceCaps(dc, PHYSICALOFFSETY), GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    }

    bool DokumentBeginnen(HDC dc, const std::wstring& titel) override
    {
        DOCINFOW info{};
        info.cbSize = sizeof(info);
        info.lpszDocName = titel.c_str();
        return StartDocW(dc, &info) > 0;
    }

    // Pages are drawn straight on the printer's context, so the same handle comes back.
    HDC SeiteBeginnen(HDC dc) override { return StartPage(dc) > 0 ? dc : nullptr; }
    // The separate page context and the page's description are not used here.
    bool SeiteBeenden(HDC dc, HDC, const Druckseite&) override { return EndPage(dc) > 0; }
    bool DokumentBeenden(HDC dc) override { return EndDoc(dc) > 0; }
    void DokumentAbbrechen(HDC dc) override { AbortDoc(dc); }
};

Druckdienst& EchterDrucker()
{
    static Plattformdrucker echt;
    return echt;
}

Austauschbar<Druckdienst> drucker{EchterDrucker};

}  // namespace

Druckdienst& Drucker() { return drucker(); }

void DruckerSetzen(Druckdienst* anderer) { drucker.Setzen(anderer); }
