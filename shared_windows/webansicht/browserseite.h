#pragma once

#include <windows.h>
#include <exdisp.h>
#include <mshtmhst.h>
#include <oleidl.h>

#include <string>

// Our side of the platform's browser control: the site it is placed in and the sink of its
// events, one COM object that passes what the control asks and reports on to its web view.

namespace qx {

// The web view the site works for.
class Browserseitenbesitzer {
public:
    // The window the control lives in.
    virtual HWND Flaeche() const = 0;
    virtual void VorNavigation(const std::wstring& adresse, bool& abbrechen) = 0;
    // The right button over the page (screen pixels); false lets the control show its own menu.
    virtual bool Kontextmenue(POINT bildschirm) = 0;
    // The control's object that gets the keys while it is active (nullptr: none any more).
    virtual void AktivesObjekt(IOleInPlaceActiveObject* objekt) = 0;

protected:
    ~Browserseitenbesitzer() = default;
};

class Browserseite final : public IOleClientSite,
                           public IOleInPlaceSite,
                           public IOleInPlaceFrame,
                           public IDocHostUIHandler,
                           public IDispatch {
public:
    // Starts with one reference, the creator's.
    explicit Browserseite(Browserseitenbesitzer& besitzer);
    Browserseite(const Browserseite&) = delete;
    Browserseite& operator=(const Browserseite&) = delete;

    // From now on nothing reaches the owner (the control may hold the site a little longer).
    void Trennen() { besitzer_ = nullptr; }
    // Site objects not yet released by everyone who held them, in this process.
    static int Lebende();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** objekt) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override;
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP GetContainer(IOleContainer** behaelter) override;
    STDMETHODIMP ShowObject() override;
    STDMETHODIMP OnShowWindow(BOOL) override;
    STDMETHODIMP RequestNewObjectLayout() override;

    // IOleWindow (of both the in-place site and the frame)
    STDMETHODIMP GetWindow(HWND* fenster) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override;

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override;
    STDMETHODIMP OnInPlaceActivate() override;
    STDMETHODIMP OnUIActivate() override;
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** rahmen, IOleInPlaceUIWindow** dokument, LPRECT lage,
                                  LPRECT ausschnitt, LPOLEINPLACEFRAMEINFO info) override;
    STDMETHODIMP Scroll(SIZE) override;
    STDMETHODIMP OnUIDeactivate(BOOL) override;
    STDMETHODIMP OnInPlaceDeactivate() override;
    STDMETHODIMP DiscardUndoState() override;
    STDMETHODIMP DeactivateAndUndo() override;
    STDMETHODIMP OnPosRectChange(LPCRECT) override;

    // IOleInPlaceUIWindow and IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override;
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override;
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override;
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* objekt, LPCOLESTR) override;
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override;
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override;
    STDMETHODIMP RemoveMenus(HMENU) override;
    STDMETHODIMP SetStatusText(LPCOLESTR) override;
    STDMETHODIMP EnableModeless(BOOL) override;
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override;

    // IDocHostUIHandler
    STDMETHODIMP ShowContextMenu(DWORD, POINT* stelle, IUnknown*, IDispatch*) override;
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override;
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override;
    STDMETHODIMP HideUI() override;
    STDMETHODIMP UpdateUI() override;
    STDMETHODIMP OnDocWindowActivate(BOOL) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override;
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override;
    STDMETHODIMP TranslateAccelerator(LPMSG, const GUID*, DWORD) override;
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* schluessel, DWORD) override;
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget** ziel) override;
    STDMETHODIMP GetExternal(IDispatch** extern_) override;
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR, LPWSTR* adresse) override;
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject** daten) override;

    // IDispatch: the control's events (DWebBrowserEvents2) and its questions for ambient properties
    STDMETHODIMP GetTypeInfoCount(UINT* anzahl) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameter, VARIANT*, EXCEPINFO*, UINT*) override;

private:
    ~Browserseite();

    LONG referenzen_ = 1;
    Browserseitenbesitzer* besitzer_;
};

}  // namespace qx
