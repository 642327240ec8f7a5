/*
 * Hosts a web browser control as an OLE object in a picture box's window. Einsetzen creates,
 * places and connects it; Beenden takes all of it down again, whether the window or the view ends
 * first. Between the two, the site object passes the control's requests to the view, the window
 * subclass passes on size and focus, and a message hook offers key messages to the page. The
 * methods test their pointers, so a call after the end does nothing.
 */
#include "shared_windows/webansicht/browseransicht.h"

#include "common/kit/controls/picturebox.h"
#include "common/kit/twips.h"
#include "common/util/comzeiger.h"
#include "shared_windows/webansicht/browserseite.h"

#include <windows.h>
#include <commctrl.h>
#include <exdisp.h>
#include <ocidl.h>
#include <oleidl.h>

#include <algorithm>
#include <vector>

namespace qx {

namespace {

constexpr UINT_PTR kUnterklassenId = 0x57656241;  // "WebA"

// A text for COM, freed at its end.
class BText {
public:
    explicit BText(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~BText() { SysFreeString(text_); }
    // A copy would free the same string a second time.
    BText(const BText&) = delete;
    BText& operator=(const BText&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_;
};

// The site's interface is inherited privately: outside code sees a Webansicht, while the class
// itself can hand *this to its site.
class Browseransicht final : public Webansicht, private Browserseitenbesitzer {
public:
    explicit Browseransicht(HWND flaeche) : fenster_(flaeche) {}
    // Also runs after a failed Einsetzen and undoes the steps that had succeeded by then.
    ~Browseransicht() override { Beenden(); }

    // Places the control on the surface, active, with our site and event sink; false when it
    // does not let itself be placed.
    bool Einsetzen(const std::function<IUnknown*()>& erzeugen)
    {
        // An OLE already initialised on this thread answers S_FALSE, which passes here and needs
        // its own OleUninitialize too; oleBereit_ remembers that.
        if (!fenster_ || FAILED(OleInitialize(nullptr)))
            return false;
        oleBereit_ = true;
        ComZeiger<IUnknown> steuerelement;
        steuerelement.Uebernehmen(erzeugen());
        if (!steuerelement)
            return false;
        // This reference belongs to the view and is given back in Beenden.
        seite_ = new Browserseite(*this);
        if (FAILED(steuerelement->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&objekt_))) ||
            !objekt_.Abfragen(IID_IWebBrowser2, browser_) || !objekt_.Abfragen(IID_IOleInPlaceObject, imOrt_))
            return false;
        // The site is set before the initialising and the activation, because the control reaches
        // its container and window through it.
        if (FAILED(objekt_->SetClientSite(static_cast<IOleClientSite*>(seite_))))
            return false;
        ComZeiger<IPersistStreamInit> neu;
        // Optional: a control without this interface goes on uninitialised.
        if (objekt_.Abfragen(IID_IPersistStreamInit, neu))
            neu->InitNew();
        RECT innen{};
        GetClientRect(fenster_, &innen);
        if (FAILED(objekt_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(seite_), 0,
                                   fenster_, &innen)))
            return false;
        ComZeiger<IConnectionPointContainer> punkte;
        if (objekt_.Abfragen(IID_IConnectionPointContainer, punkte) &&
            SUCCEEDED(punkte->FindConnectionPoint(DIID_DWebBrowserEvents2, &ereignisse_)) &&
            FAILED(ereignisse_->Advise(static_cast<IDispatch*>(seite_), &ereignisCookie_)))
            ereignisse_.Freigeben();
        // Without the events the guard could not act: no view then.
        if (!ereignisse_)
            return false;
        // Comes last, when nothing can fail any more, so messages and keys meet a fully connected
        // view.
        SetWindowSubclass(fenster_, Unterklasse, kUnterklassenId, reinterpret_cast<DWORD_PTR>(this));
        Anmelden(this);
        return true;
    }

    void Navigate(const std::wstring& adresse) override
    {
        if (!browser_)
            return;
        BText text(adresse);
        // An empty VARIANT stands for each optional argument: flags, target frame, post data and
        // headers. It owns nothing and needs no clearing.
        VARIANT leer;
        VariantInit(&leer);
        browser_->Navigate(text.get(), &leer, &leer, &leer, &leer);
    }

    void Stop() override
    {
        if (browser_)
            browser_->Stop();
    }

    const std::wstring& LocationURL() const override
    {
        BSTR text = nullptr;
        // If the query fails, adresse_ keeps the last known address. The returned reference shows
        // the new text after the next call.
        if (browser_ && SUCCEEDED(browser_->get_LocationURL(&text)))
            adresse_ = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
        SysFreeString(text);
        return adresse_;
    }

    void Anordnen() override
    {
        if (!imOrt_ || !fenster_)
            return;
        RECT innen{};
        GetClientRect(fenster_, &innen);
        // Position and clipping are the same rectangle, so the control fills the surface.
        imOrt_->SetObjectRects(&innen, &innen);
    }

    bool Gehostet() const override { return true; }

    bool Druckvorschau() override
    {
        return browser_ &&
               SUCCEEDED(browser_->ExecWB(OLECMDID_PRINTPREVIEW, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr));
    }

private:
    // ---- What the site passes on ----

    HWND Flaeche() const override { return fenster_; }

    void VorNavigation(const std::wstring& adresse, bool& abbrechen) override
    {
        // Without a handler abbrechen keeps the value the site gave it.
        if (BeforeNavigate2)
            BeforeNavigate2(adresse, abbrechen);
    }

    bool Kontextmenue(POINT bildschirm) override
    {
        // The qualified name means the handler in the base class; the plain name would be this
        // method. False tells the site that no one took the menu.
        if (!Webansicht::Kontextmenue || !fenster_)
            return false;
        ScreenToClient(fenster_, &bildschirm);
        Webansicht::Kontextmenue(kit::PixelZuTwipsX(bildschirm.x), kit::PixelZuTwipsY(bildschirm.y));
        return true;
    }

    void AktivesObjekt(IOleInPlaceActiveObject* objekt) override
    {
        aktiv_.Halten(objekt);
    }

    // ---- The end: with the window or with the view, whichever comes first ----

    void Beenden()
    {
        // Off the list first, so the key hook no longer finds a view that is being taken down.
        // Every step tests or clears its own member, which makes a second call harmless.
        Abmelden(this);
        if (fenster_)
            RemoveWindowSubclass(fenster_, Unterklasse, kUnterklassenId);
        if (ereignisse_)
            ereignisse_->Unadvise(ereignisCookie_);
        ereignisse_.Freigeben();
        if (seite_)
            seite_->Trennen();
        aktiv_.Freigeben();
        if (imOrt_)
            imOrt_->InPlaceDeactivate();
        imOrt_.Freigeben();
        browser_.Freigeben();
        if (objekt_) {
            objekt_->Close(OLECLOSE_NOSAVE);
            // Makes the control let go of the site before the view gives up its own reference.
            objekt_->SetClientSite(nullptr);
        }
        objekt_.Freigeben();
        if (seite_)
            seite_->Release();
        seite_ = nullptr;
        fenster_ = nullptr;
        if (oleBereit_)
            OleUninitialize();
        oleBereit_ = false;
    }

    static LRESULT CALLBACK Unterklasse(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR daten)
    {
        auto* ansicht = reinterpret_cast<Browseransicht*>(daten);
        switch (msg) {
        case WM_SETFOCUS:
            // The keys go to the page.
            if (ansicht->objekt_) {
                RECT innen{};
                GetClientRect(hwnd, &innen);
                // In-place activation alone gives the page no keyboard focus; UI activation does.
                ansicht->objekt_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, static_cast<IOleClientSite*>(ansicht->seite_), 0,
                                         hwnd, &innen);
            }
            break;
        case WM_SIZE: ansicht->Anordnen(); break;
        case WM_DESTROY: {
            // The default handling runs while the subclass is still in place; Beenden then removes
            // it and clears fenster_. The later destructor finds nothing left to do.
            const LRESULT ergebnis = DefSubclassProc(hwnd, msg, wParam, lParam);
            ansicht->Beenden();
            return ergebnis;
        }
        default: break;
        }
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }

    // ---- Keys for the control: every message loop of the thread offers them to the active page first ----

    static std::vector<Browseransicht*>& Ansichten()
    {
        static std::vector<Browseransicht*> ansichten;
        return ansichten;
    }

    static HHOOK& Haken()
    {
        static HHOOK haken = nullptr;
        return haken;
    }

    static void Anmelden(Browseransicht* ansicht)
    {
        Ansichten().push_back(ansicht);
        // One hook serves all views; it is bound to the thread that registers the first of them.
        if (!Haken())
            Haken() = SetWindowsHookExW(WH_GETMESSAGE, Tastenhaken, nullptr, GetCurrentThreadId());
    }

    static void Abmelden(Browseransicht* ansicht)
    {
        auto& ansichten = Ansichten();
        const auto rest = std::remove(ansichten.begin(), ansichten.end(), ansicht);
        // Not on the list: the second call of Beenden, or a view whose Einsetzen failed before
        // Anmelden.
        if (rest == ansichten.end())
            return;
        ansichten.erase(rest, ansichten.end());
        // The hook goes with the last view.
        if (ansichten.empty() && Haken()) {
            UnhookWindowsHookEx(Haken());
            Haken() = nullptr;
        }
    }

    static LRESULT CALLBACK Tastenhaken(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        // A message that is merely peeked at stays in the queue and comes again, so keys are
        // handled on removal alone; otherwise one press could count twice.
        if (code == HC_ACTION && wParam == PM_REMOVE && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
            for (Browseransicht* ansicht : Ansichten()) {
                if (ansicht->aktiv_ && ansicht->fenster_ &&
                    (msg->hwnd == ansicht->fenster_ || IsChild(ansicht->fenster_, msg->hwnd))) {
                    if (ansicht->aktiv_->TranslateAccelerator(msg) == S_OK)
                        msg->message = WM_NULL;
                    break;
                }
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HWND fenster_;
    bool oleBereit_ = false;
    // A counted object, held by the view from Einsetzen to Beenden.
    Browserseite* seite_ = nullptr;
    ComZeiger<IOleObject> objekt_;
    ComZeiger<IWebBrowser2> browser_;
    ComZeiger<IOleInPlaceObject> imOrt_;
    // The page's active object as last reported by the site; without it the hook offers no keys to
    // this view.
    ComZeiger<IOleInPlaceActiveObject> aktiv_;
    ComZeiger<IConnectionPoint> ereignisse_;
    DWORD ereignisCookie_ = 0;
    // Mutable because LocationURL is const but refreshes it and returns a reference to it.
    mutable std::wstring adresse_;
};

}  // namespace

std::unique_ptr<Webansicht> BrowseransichtErstellen(kit::PictureBox& flaeche,
                                                    const std::function<IUnknown*()>& steuerelement)
{
    auto ansicht = std::make_unique<Browseransicht>(flaeche.hWnd());
    // On failure the half-built view is destroyed here, and its destructor calls Beenden.
    if (!ansicht->Einsetzen(steuerelement))
        return nullptr;
    return ansicht;
}

}  // namespace qx
