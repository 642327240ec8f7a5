/*
 * Answers the browser control's calls as its container: it supplies the window and rectangle to
 * appear in, follows its in-place activation and receives its events, all in one reference-counted
 * COM object. What concerns the web view goes on to the owner through besitzer_: the active
 * object, a right click, a coming navigation. The other calls get fixed answers that accept or
 * decline without doing anything. Trennen clears besitzer_ while the control may still hold
 * references, so each use of that pointer tests it first.
 */
#include "shared_windows/webansicht/browserseite.h"

#include <exdispid.h>

#include <atomic>

namespace qx {

namespace {

// Raised by the constructor and lowered by the destructor, so a reference that was never released
// shows as a count that stays up.
std::atomic<int> lebende{0};

// The text of an event argument, given as a text or as a reference to a variant holding one.
std::wstring Text(const VARIANT& wert)
{
    // Follows one reference to the inner variant, then accepts a BSTR held directly or by
    // reference. Any other type yields an empty text rather than an error.
    const VARIANT* v = &wert;
    if (V_VT(v) == (VT_VARIANT | VT_BYREF))
        v = V_VARIANTREF(v);
    if (!v)
        return L"";
    // COM treats a null BSTR as an empty text, but a std::wstring must not be built from a null
    // pointer, hence the second test.
    if (V_VT(v) == VT_BSTR && V_BSTR(v))
        return V_BSTR(v);
    if (V_VT(v) == (VT_BSTR | VT_BYREF) && V_BSTRREF(v) && *V_BSTRREF(v))
        return *V_BSTRREF(v);
    return L"";
}

}  // namespace

Browserseite::Browserseite(Browserseitenbesitzer& besitzer) : besitzer_(&besitzer) { ++lebende; }

Browserseite::~Browserseite() { --lebende; }

int Browserseite::Lebende() { return lebende; }

STDMETHODIMP Browserseite::QueryInterface(REFIID iid, void** objekt)
{
    if (!objekt)
        return E_POINTER;
    *objekt = nullptr;
    // The object has several IUnknown bases. COM identity demands the same pointer for each
    // IUnknown query, so the one under IOleClientSite is always given out.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *objekt = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
        *objekt = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
        *objekt = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IDocHostUIHandler)
        *objekt = static_cast<IDocHostUIHandler*>(this);
    else if (iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2)
        *objekt = static_cast<IDispatch*>(this);
    else
        return E_NOINTERFACE;
    // The pointer handed out carries its own reference, which the caller gives back with Release.
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) Browserseite::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&referenzen_)); }

STDMETHODIMP_(ULONG) Browserseite::Release()
{
    // The count is kept in a local because referenzen_ no longer exists once the object has
    // deleted itself.
    const LONG rest = InterlockedDecrement(&referenzen_);
    if (rest == 0)
        delete this;
    return static_cast<ULONG>(rest);
}

// ---- IOleClientSite ----

STDMETHODIMP Browserseite::SaveObject() { return E_NOTIMPL; }

STDMETHODIMP Browserseite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    // An out-pointer is cleared even though the call is declined, so that the caller never finds a
    // stale value in it. The other declining methods with such a pointer do the same.
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Browserseite::GetContainer(IOleContainer** behaelter)
{
    if (behaelter)
        *behaelter = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP Browserseite::ShowObject() { return S_OK; }
STDMETHODIMP Browserseite::OnShowWindow(BOOL) { return S_OK; }
STDMETHODIMP Browserseite::RequestNewObjectLayout() { return E_NOTIMPL; }

// ---- IOleWindow ----

STDMETHODIMP Browserseite::GetWindow(HWND* fenster)
{
    if (!fenster)
        return E_POINTER;
    *fenster = besitzer_ ? besitzer_->Flaeche() : nullptr;
    // After Trennen, or while the owner has no window, the caller gets a null handle together with
    // a failure code.
    return *fenster ? S_OK : E_FAIL;
}

STDMETHODIMP Browserseite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// ---- IOleInPlaceSite ----

STDMETHODIMP Browserseite::CanInPlaceActivate() { return besitzer_ ? S_OK : S_FALSE; }
STDMETHODIMP Browserseite::OnInPlaceActivate() { return S_OK; }
STDMETHODIMP Browserseite::OnUIActivate() { return S_OK; }

STDMETHODIMP Browserseite::GetWindowContext(IOleInPlaceFrame** rahmen, IOleInPlaceUIWindow** dokument, LPRECT lage,
                                            LPRECT ausschnitt, LPOLEINPLACEFRAMEINFO info)
{
    if (!rahmen || !dokument || !lage || !ausschnitt)
        return E_POINTER;
    // Without an owner or window the call still succeeds, but with empty rectangles and no frame
    // window.
    HWND flaeche = besitzer_ ? besitzer_->Flaeche() : nullptr;
    *rahmen = static_cast<IOleInPlaceFrame*>(this);
    // The frame returned is this same object, so the control receives a counted reference to it.
    // The null document window tells the control that frame and document window are the same.
    AddRef();
    *dokument = nullptr;
    // Position and clip are both the whole client area: a surface of 400 by 300 pixels gives 0, 0,
    // 400, 300 for each.
    RECT innen{};
    if (flaeche)
        GetClientRect(flaeche, &innen);
    *lage = innen;
    *ausschnitt = innen;
    if (info) {
        info->fMDIApp = FALSE;
        // The frame window is the top-level window around the surface, not the surface itself.
        info->hwndFrame = flaeche ? GetAncestor(flaeche, GA_ROOT) : nullptr;
        // No accelerator table is offered, so the control has no keys of the container to look up.
        info->haccel = nullptr;
        info->cAccelEntries = 0;
    }
    return S_OK;
}

STDMETHODIMP Browserseite::Scroll(SIZE) { return E_NOTIMPL; }
STDMETHODIMP Browserseite::OnUIDeactivate(BOOL) { return S_OK; }

STDMETHODIMP Browserseite::OnInPlaceDeactivate()
{
    // The object reported through SetActiveObject stops being active here, so the owner is told to
    // drop it and send it no more keys.
    if (besitzer_)
        besitzer_->AktivesObjekt(nullptr);
    return S_OK;
}

STDMETHODIMP Browserseite::DiscardUndoState() { return S_OK; }
STDMETHODIMP Browserseite::DeactivateAndUndo() { return S_OK; }
STDMETHODIMP Browserseite::OnPosRectChange(LPCRECT) { return S_OK; }

// ---- IOleInPlaceUIWindow and IOleInPlaceFrame: no menus, tools or status bar of the control ----

STDMETHODIMP Browserseite::GetBorder(LPRECT) { return INPLACE_E_NOTOOLSPACE; }
// Both border queries refuse, so the control gets no room for toolbars in the frame.
// SetBorderSpace can then simply agree.
STDMETHODIMP Browserseite::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
STDMETHODIMP Browserseite::SetBorderSpace(LPCBORDERWIDTHS) { return S_OK; }

STDMETHODIMP Browserseite::SetActiveObject(IOleInPlaceActiveObject* objekt, LPCOLESTR)
{
    // A null pointer is passed on as well; it means that no object is active any more.
    if (besitzer_)
        besitzer_->AktivesObjekt(objekt);
    return S_OK;
}

STDMETHODIMP Browserseite::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return E_NOTIMPL; }
STDMETHODIMP Browserseite::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
STDMETHODIMP Browserseite::RemoveMenus(HMENU) { return E_NOTIMPL; }
STDMETHODIMP Browserseite::SetStatusText(LPCOLESTR) { return S_OK; }
STDMETHODIMP Browserseite::EnableModeless(BOOL) { return S_OK; }
// S_FALSE reports the key as not handled, so its normal processing continues.
STDMETHODIMP Browserseite::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }

// ---- IDocHostUIHandler ----

STDMETHODIMP Browserseite::ShowContextMenu(DWORD, POINT* stelle, IUnknown*, IDispatch*)
{
    if (!besitzer_ || !stelle)
        return S_FALSE;
    // S_OK tells the control that the host has dealt with the menu, and S_FALSE makes it show its
    // own. Without an owner or a position the control's menu is therefore used.
    return besitzer_->Kontextmenue(*stelle) ? S_OK : S_FALSE;
}

STDMETHODIMP Browserseite::GetHostInfo(DOCHOSTUIINFO* info)
{
    if (!info)
        return E_POINTER;
    // Drops the sunken 3D edge of the page; double clicks keep their default action.
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    info->pchHostCss = nullptr;
    info->pchHostNS = nullptr;
    return S_OK;
}

STDMETHODIMP Browserseite::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                                  IOleInPlaceUIWindow*)
{
    return S_OK;
}

STDMETHODIMP Browserseite::HideUI() { return S_OK; }
STDMETHODIMP Browserseite::UpdateUI() { return S_OK; }
STDMETHODIMP Browserseite::OnDocWindowActivate(BOOL) { return S_OK; }
STDMETHODIMP Browserseite::OnFrameWindowActivate(BOOL) { return S_OK; }
STDMETHODIMP Browserseite::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
STDMETHODIMP Browserseite::TranslateAccelerator(LPMSG, const GUID*, DWORD) { return S_FALSE; }

STDMETHODIMP Browserseite::GetOptionKeyPath(LPOLESTR* schluessel, DWORD)
{
    // A null path with S_FALSE leaves the control on its usual registry settings.
    if (schluessel)
        *schluessel = nullptr;
    return S_FALSE;
}

STDMETHODIMP Browserseite::GetDropTarget(IDropTarget*, IDropTarget** ziel)
{
    if (ziel)
        *ziel = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Browserseite::GetExternal(IDispatch** extern_)
{
    if (extern_)
        *extern_ = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Browserseite::TranslateUrl(DWORD, LPWSTR, LPWSTR* adresse)
{
    // S_FALSE with no new text means that the address is used untranslated.
    if (adresse)
        *adresse = nullptr;
    return S_FALSE;
}

STDMETHODIMP Browserseite::FilterDataObject(IDataObject*, IDataObject** daten)
{
    if (daten)
        *daten = nullptr;
    return S_FALSE;
}

// ---- IDispatch ----

STDMETHODIMP Browserseite::GetTypeInfoCount(UINT* anzahl)
{
    if (!anzahl)
        return E_POINTER;
    *anzahl = 0;
    return S_OK;
}

STDMETHODIMP Browserseite::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP Browserseite::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

// Handles a single event; other identifiers, ambient property queries among them, are answered as
// unknown members. Because arguments arrive in reverse, Cancel is at index 0, URL at 5 and pDisp
// at 6.
STDMETHODIMP Browserseite::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameter, VARIANT*, EXCEPINFO*, UINT*)
{
    // BeforeNavigate2(pDisp, URL, Flags, TargetFrameName, PostData, Headers, Cancel), arguments last first.
    if (id != DISPID_BEFORENAVIGATE2)
        return DISP_E_MEMBERNOTFOUND;
    // The count must be exactly seven before the fixed indexes 0 and 5 may be read.
    if (!parameter || parameter->cArgs != 7 || !parameter->rgvarg)
        return DISP_E_BADPARAMCOUNT;
    VARIANT& abbruch = parameter->rgvarg[0];
    if (V_VT(&abbruch) != (VT_BOOL | VT_BYREF) || !V_BOOLREF(&abbruch))
        return DISP_E_TYPEMISMATCH;
    // The owner starts from the value already in Cancel, so an earlier cancellation survives
    // unless the owner changes it. The result is written back as VARIANT_TRUE or VARIANT_FALSE.
    bool abbrechen = *V_BOOLREF(&abbruch) != VARIANT_FALSE;
    if (besitzer_)
        besitzer_->VorNavigation(Text(parameter->rgvarg[5]), abbrechen);
    *V_BOOLREF(&abbruch) = abbrechen ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

}  // namespace qx
