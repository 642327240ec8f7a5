/*
 * Plays the browser control for tests of a web view's host and logs the host's requests in a
 * Browserprotokoll. The host sets a site, then activates the control through DoVerb, which obtains
 * the in-place site and the frame and creates a child window. Navigate asks the advised event sink
 * first and records the address only if the sink lets it pass. Mouse clicks on the window lead
 * back to the host as UI activation or as a request for a context menu. Control and connection
 * point share one reference count, and Close, InPlaceDeactivate and the destructor all end in the
 * same teardown.
 */
#include "tests/support/browserattrappe.h"

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>
#include <ocidl.h>
#include <olectl.h>
#include <oleidl.h>

namespace {

constexpr wchar_t kKlasse[] = L"QxBrowserattrappe";

class Browserattrappe;

// The control's only connection point, DWebBrowserEvents2; counts on the control's references.
class Ereignispunkt final : public IConnectionPoint {
public:
    // Runs while the control is still being constructed, so it may only store the reference and
    // not call through it.
    explicit Ereignispunkt(Browserattrappe& steuerelement) : steuerelement_(steuerelement) {}
    // Gives the sink back when the host let the control go without calling Unadvise.
    ~Ereignispunkt()
    {
        if (senke_)
            senke_->Release();
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** objekt) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetConnectionInterface(IID* iid) override
    {
        *iid = DIID_DWebBrowserEvents2;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    // Holds one sink at a time, so the cookie is the constant 1; a second Advise is refused until
    // Unadvise(1) has emptied the slot.
    STDMETHODIMP Advise(IUnknown* senke, DWORD* cookie) override
    {
        if (senke_ || !senke || !cookie)
            return CONNECT_E_ADVISELIMIT;
        // Events go out through IDispatch::Invoke, so the sink is kept as IDispatch; the reference
        // this query adds is the one Unadvise or the destructor releases.
        if (FAILED(senke->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&senke_))))
            return CONNECT_E_CANNOTCONNECT;
        *cookie = 1;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD cookie) override
    {
        if (cookie != 1 || !senke_)
            return CONNECT_E_NOCONNECTION;
        senke_->Release();
        senke_ = nullptr;
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    // BeforeNavigate2 as the platform's control fires it; true when the sink cancelled.
    bool VorNavigation(BSTR adresse)
    {
        // Without a sink nobody can object, and the navigation goes ahead.
        if (!senke_)
            return false;
        // The sink writes its answer into this local through the by-reference variant below; if it
        // writes nothing, the value stays VARIANT_FALSE and the navigation is not cancelled.
        VARIANT_BOOL abbrechen = VARIANT_FALSE;
        VARIANT url, leer, abbruch;
        VariantInit(&url);
        VariantInit(&leer);
        V_VT(&url) = VT_BSTR;
        V_BSTR(&url) = adresse;
        // DISPPARAMS carries arguments last to first: parameter p of the seven, counted from 0,
        // sits at index 6 - p. The address is parameter 1 and goes to index 5, the cancel flag is
        // parameter 6 and goes to index 0. The other five stay VT_EMPTY, so a sink under test
        // can't read flags, frame name, post data, headers or the browser object from them.
        VARIANT argumente[7];
        for (VARIANT& a : argumente)
            VariantInit(&a);
        V_VT(&abbruch) = VT_BOOL | VT_BYREF;
        V_BOOLREF(&abbruch) = &abbrechen;
        argumente[0] = abbruch;
        // The event passes the address as a pointer to a variant that holds the string, not as the
        // string itself. The string still belongs to the caller of Navigate and is not freed here.
        V_VT(&argumente[5]) = VT_VARIANT | VT_BYREF;
        V_VARIANTREF(&argumente[5]) = &url;
        DISPPARAMS parameter{argumente, nullptr, 7, 0};
        senke_->Invoke(DISPID_BEFORENAVIGATE2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameter, nullptr,
                       nullptr, nullptr);
        return abbrechen != VARIANT_FALSE;
    }

private:
    Browserattrappe& steuerelement_;
    IDispatch* senke_ = nullptr;
};

// The interfaces a host needs to embed and drive a browser, on one object with one reference
// count. The object deletes itself at the last Release, so it must be created with new.
class Browserattrappe final : public IOleObject,
                              public IOleInPlaceObject,
                              public IOleInPlaceActiveObject,
                              public IConnectionPointContainer,
                              public IWebBrowser2 {
public:
    explicit Browserattrappe(Browserprotokoll& protokoll) : protokoll_(protokoll), punkt_(*this) { ++protokoll_.Lebende; }
    // Teardown comes first because it still notifies the in-place site; dropping the client site
    // afterwards also brings MitSeite down if the host never cleared it.
    ~Browserattrappe()
    {
        Abbauen();
        SetClientSite(nullptr);
        --protokoll_.Lebende;
    }

    // ---- IUnknown ----
    STDMETHODIMP QueryInterface(REFIID iid, void** objekt) override
    {
        *objekt = nullptr;
        // IUnknown must give the same pointer at every query, since COM compares objects by it; it
        // is the IOleObject base, as in BrowserattrappeErzeugen. IOleWindow is a base of two of
        // the interfaces, so the cast has to name one of them.
        if (iid == IID_IUnknown || iid == IID_IOleObject)
            *objekt = static_cast<IOleObject*>(this);
        else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
            *objekt = static_cast<IOleInPlaceObject*>(this);
        else if (iid == IID_IOleInPlaceActiveObject)
            *objekt = static_cast<IOleInPlaceActiveObject*>(this);
        else if (iid == IID_IConnectionPointContainer)
            *objekt = static_cast<IConnectionPointContainer*>(this);
        else if (iid == IID_IDispatch || iid == IID_IWebBrowser || iid == IID_IWebBrowserApp || iid == IID_IWebBrowser2)
            *objekt = static_cast<IWebBrowser2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++referenzen_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is copied first because the member is gone after delete this.
        const ULONG rest = --referenzen_;
        if (rest == 0)
            delete this;
        return rest;
    }

    // ---- IOleObject ----
    STDMETHODIMP SetClientSite(IOleClientSite* seite) override
    {
        // The new site gains its reference before the old one loses its own, so setting the same
        // site again can't destroy it in between. MitSeite then goes down and up by one and ends
        // unchanged; only a null site lowers it.
        if (seite)
            seite->AddRef();
        if (seite_) {
            seite_->Release();
            --protokoll_.MitSeite;
        }
        seite_ = seite;
        if (seite_)
            ++protokoll_.MitSeite;
        return S_OK;
    }
    STDMETHODIMP GetClientSite(IOleClientSite** seite) override
    {
        *seite = seite_;
        if (seite_)
            seite_->AddRef();
        return S_OK;
    }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    // Takes down the window and the in-place state but keeps the client site, so MitSeite still
    // counts this control until SetClientSite(nullptr) or its destruction.
    STDMETHODIMP Close(DWORD) override
    {
        Abbauen();
        return S_OK;
    }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* seite, LONG, HWND eltern, LPCRECT lage) override
    {
        // OLEOBJ_S_INVALIDVERB is a success code: a host that tests only with FAILED doesn't
        // notice that another verb did nothing.
        if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_UIACTIVATE)
            return OLEOBJ_S_INVALIDVERB;
        // A control that already has its window is not placed again; a repeated UI activation only
        // goes on to the focus. The site given with the verb takes precedence over the stored one.
        if (!fenster_ && !Einsetzen(seite ? seite : seite_, eltern, lage))
            return E_FAIL;
        if (verb == OLEIVERB_UIACTIVATE)
            UIAktivieren();
        return S_OK;
    }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // ---- IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject ----
    STDMETHODIMP GetWindow(HWND* fenster) override
    {
        *fenster = fenster_;
        return fenster_ ? S_OK : E_FAIL;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override
    {
        Abbauen();
        return S_OK;
    }
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    // The rectangle is recorded even while there is no window, so a test sees each request.
    // MoveWindow wants a size, not a far corner: left 10 and right 110 become a width of 100.
    STDMETHODIMP SetObjectRects(LPCRECT lage, LPCRECT) override
    {
        protokoll_.Lagen.push_back(*lage);
        if (fenster_)
            MoveWindow(fenster_, lage->left, lage->top, lage->right - lage->left, lage->bottom - lage->top, TRUE);
        return S_OK;
    }
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG msg) override
    {
        // S_FALSE leaves the message to the host's own handling, S_OK claims it. A key-down is
        // therefore swallowed, while characters, key-ups and WM_SYSKEYDOWN go back to the host
        // unrecorded.
        if (msg->message != WM_KEYDOWN)
            return S_FALSE;
        protokoll_.Tasten.push_back(msg->wParam);
        return S_OK;
    }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // ---- IConnectionPointContainer ----
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** punkt) override
    {
        *punkt = nullptr;
        if (iid != DIID_DWebBrowserEvents2)
            return CONNECT_E_NOCONNECTION;
        *punkt = &punkt_;
        // This reference lands on the control's count, so a host that holds nothing but the
        // connection point still keeps the control alive.
        punkt_.AddRef();
        return S_OK;
    }

    // ---- IDispatch ----
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Late-bound calls fail; a host has to call the browser methods directly through IWebBrowser2.
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // ---- IWebBrowser2: what the host uses ----
    STDMETHODIMP Navigate(BSTR adresse, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override
    {
        // A cancelled navigation still reports success and leaves the previous address in place,
        // so get_LocationURL keeps returning the last address that was let through.
        if (punkt_.VorNavigation(adresse))
            return S_OK;
        adresse_ = adresse ? adresse : L"";
        protokoll_.Navigationen.push_back(adresse_);
        return S_OK;
    }
    STDMETHODIMP Stop() override
    {
        ++protokoll_.Stopps;
        return S_OK;
    }
    // The caller owns the returned string and frees it with SysFreeString; before the first
    // navigation it is empty.
    STDMETHODIMP get_LocationURL(BSTR* adresse) override
    {
        *adresse = SysAllocString(adresse_.c_str());
        return S_OK;
    }
    // Only notes the command and carries nothing out; success tells the host that it was accepted.
    STDMETHODIMP ExecWB(OLECMDID befehl, OLECMDEXECOPT, VARIANT*, VARIANT*) override
    {
        protokoll_.Befehle.push_back(befehl);
        return S_OK;
    }

    // ---- IWebBrowser2: the rest ----
    STDMETHODIMP GoBack() override { return E_NOTIMPL; }
    STDMETHODIMP GoForward() override { return E_NOTIMPL; }
    STDMETHODIMP GoHome() override { return E_NOTIMPL; }
    STDMETHODIMP GoSearch() override { return E_NOTIMPL; }
    STDMETHODIMP Refresh() override { return E_NOTIMPL; }
    STDMETHODIMP Refresh2(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Application(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Parent(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Container(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Document(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_TopLevelContainer(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Type(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Left(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Left(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Top(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Top(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Width(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Width(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Height(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Height(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_LocationName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Busy(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Quit() override { return E_NOTIMPL; }
    STDMETHODIMP ClientToWindow(int*, int*) override { return E_NOTIMPL; }
    STDMETHODIMP PutProperty(BSTR, VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP GetProperty(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Name(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_HWND(SHANDLE_PTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_FullName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Path(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Visible(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Visible(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_StatusBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_StatusBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_StatusText(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_StatusText(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_ToolBar(int*) override { return E_NOTIMPL; }
    STDMETHODIMP put_ToolBar(int) override { return E_NOTIMPL; }
    STDMETHODIMP get_MenuBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_MenuBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_FullScreen(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_FullScreen(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Navigate2(VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryStatusWB(OLECMDID, OLECMDF*) override { return E_NOTIMPL; }
    STDMETHODIMP ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ReadyState(READYSTATE*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Offline(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Offline(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Silent(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Silent(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsBrowser(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsBrowser(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_RegisterAsDropTarget(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RegisterAsDropTarget(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_TheaterMode(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_TheaterMode(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_AddressBar(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_AddressBar(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP get_Resizable(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Resizable(VARIANT_BOOL) override { return E_NOTIMPL; }
private:
    // Follows the order of in-place activation: ask the site, announce the activation, fetch the
    // frame, then create the window. The references to site and frame stay in the members until
    // Abbauen releases them.
    bool Einsetzen(IOleClientSite* seite, HWND eltern, LPCRECT lage)
    {
        if (!seite || FAILED(seite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&imOrt_))))
            return false;
        // Compared with S_OK because a site refuses with S_FALSE, which FAILED would let through.
        if (imOrt_->CanInPlaceActivate() != S_OK)
            return false;
        imOrt_->OnInPlaceActivate();
        IOleInPlaceUIWindow* dokument = nullptr;
        RECT stelle{}, ausschnitt{};
        OLEINPLACEFRAMEINFO info{sizeof(info)};
        // The frame is kept for SetActiveObject; the document window is released at once and may
        // be null. Both rectangles are only received because the call demands them: the window's
        // position comes from the DoVerb argument.
        if (FAILED(imOrt_->GetWindowContext(&rahmen_, &dokument, &stelle, &ausschnitt, &info)))
            return false;
        if (dokument)
            dokument->Release();
        // The parent given with the verb is used as it is; only when it is null does the site name
        // its window.
        HWND fenster = eltern;
        if (!fenster)
            imOrt_->GetWindow(&fenster);
        // A static local runs its initializer once per process, so later controls reuse the window
        // class instead of registering it again, which would fail.
        static const ATOM klasse = [] {
            WNDCLASSEXW wc{sizeof(wc)};
            wc.lpfnWndProc = Fensterprozedur;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
            wc.lpszClassName = kKlasse;
            return RegisterClassExW(&wc);
        }();
        (void)klasse;
        // The last argument carries the object to WM_NCCREATE, where Fensterprozedur stores it.
        // Messages sent during this call find fenster_ still null.
        fenster_ = CreateWindowExW(0, kKlasse, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, lage->left, lage->top,
                                   lage->right - lage->left, lage->bottom - lage->top, fenster, nullptr,
                                   GetModuleHandleW(nullptr), this);
        // Teardown doesn't reset this entry, so after it the record still holds the handle of the
        // destroyed window.
        protokoll_.Fenster = fenster_;
        return fenster_ != nullptr;
    }

    // Reached from DoVerb and from a left click. Site and frame hear of it once per activation,
    // while the focus is fetched again at each call if it has moved elsewhere.
    void UIAktivieren()
    {
        if (!imOrt_)
            return;
        if (!uiAktiv_) {
            // Set before the site is told, so that a nested call from its handler doesn't announce
            // the activation twice.
            uiAktiv_ = true;
            imOrt_->OnUIActivate();
            if (rahmen_)
                rahmen_->SetActiveObject(static_cast<IOleInPlaceActiveObject*>(this), L"");
        }
        if (GetFocus() != fenster_)
            SetFocus(fenster_);
    }

    // Undoes Einsetzen and UIAktivieren in reverse: UI state, window, then the references, which
    // the notifications before them still need. Each part is guarded and cleared, so a second run,
    // such as the destructor's after Close, does nothing.
    void Abbauen()
    {
        if (uiAktiv_) {
            uiAktiv_ = false;
            if (rahmen_)
                rahmen_->SetActiveObject(nullptr, nullptr);
            if (imOrt_)
                imOrt_->OnUIDeactivate(FALSE);
        }
        if (fenster_) {
            // Cuts the window off from the object, so messages sent during DestroyWindow get
            // default handling only.
            SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
            DestroyWindow(fenster_);
            // Cleared before the site is notified, so GetWindow already fails if the site asks
            // from within its handler.
            fenster_ = nullptr;
            if (imOrt_)
                imOrt_->OnInPlaceDeactivate();
        }
        if (rahmen_)
            rahmen_->Release();
        rahmen_ = nullptr;
        if (imOrt_)
            imOrt_->Release();
        imOrt_ = nullptr;
    }

    // The right button asks the site's document host first, as the platform's control does.
    void Rechtsklick(POINT stelle)
    {
        IDocHostUIHandler* gastgeber = nullptr;
        // Without a site, or with one that offers no document host, the click is not counted at
        // all.
        if (!seite_ || FAILED(seite_->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&gastgeber))))
            return;
        // The mouse message gives client coordinates, but ShowContextMenu expects screen
        // coordinates.
        ClientToScreen(fenster_, &stelle);
        // The host may drop its last reference while it handles the menu; this one keeps the
        // object alive until the counter has been updated. The matching Release can delete the
        // object, so no member may be used after it.
        AddRef();
        // S_OK means that the host dealt with the menu; any other result leaves it to the control,
        // which counts it instead of showing one.
        if (gastgeber->ShowContextMenu(CONTEXT_MENU_DEFAULT, &stelle, nullptr, nullptr) != S_OK)
            ++protokoll_.EigeneMenues;
        gastgeber->Release();
        Release();
    }

    static LRESULT CALLBACK Fensterprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        // The object becomes known with WM_NCCREATE. Before that, and after Abbauen has zeroed the
        // slot, the pointer is null and the message only gets default handling.
        if (msg == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* steuerelement = reinterpret_cast<Browserattrappe*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (steuerelement && msg == WM_LBUTTONDOWN)
            steuerelement->UIAktivieren();
        // The coordinates are signed 16-bit values: 0xFFFB has to become -5, not 65531. After this
        // call the object may be gone, so only hwnd is used from here on.
        if (steuerelement && msg == WM_RBUTTONUP)
            steuerelement->Rechtsklick(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }

    // Starts at one, the reference that the caller of BrowserattrappeErzeugen receives.
    ULONG referenzen_ = 1;
    Browserprotokoll& protokoll_;
    // Part of the control itself, so it can't outlive it; its own AddRef and Release only pass
    // through to referenzen_.
    Ereignispunkt punkt_;
    IOleClientSite* seite_ = nullptr;
    IOleInPlaceSite* imOrt_ = nullptr;
    IOleInPlaceFrame* rahmen_ = nullptr;
    HWND fenster_ = nullptr;
    bool uiAktiv_ = false;
    std::wstring adresse_;
};

// Defined down here because forwarding the count needs the complete control class. The point
// answers only for its own interface and IUnknown, not for those of the control.
STDMETHODIMP Ereignispunkt::QueryInterface(REFIID iid, void** objekt)
{
    *objekt = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint)
        return E_NOINTERFACE;
    *objekt = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) Ereignispunkt::AddRef() { return steuerelement_.AddRef(); }
STDMETHODIMP_(ULONG) Ereignispunkt::Release() { return steuerelement_.Release(); }

}  // namespace

IUnknown* BrowserattrappeErzeugen(Browserprotokoll& protokoll)
{
    // The control inherits IUnknown along several paths, so the conversion has to name one;
    // IOleObject matches what QueryInterface returns for IUnknown.
    return static_cast<IOleObject*>(new Browserattrappe(protokoll));
}
