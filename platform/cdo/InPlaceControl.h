#pragma once

#include <ole2.h>

// What our OLE controls with a window of their own share: the embedded
// object with its client site, verbs and extent, and the object active in
// place, its window in the container's where the container says. A control
// makes its window and adds its own interfaces on top.
class InPlaceControl : public IOleObject, public IOleInPlaceObject {
 public:
  InPlaceControl(const InPlaceControl&) = delete;
  InPlaceControl& operator=(const InPlaceControl&) = delete;

  // IUnknown, for this base's interfaces
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override;
  HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override;
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override;
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject** data) override;
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent,
                                   LPCRECT position) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
  HRESULT STDMETHODCALLTYPE Update() override;
  HRESULT STDMETHODCALLTYPE IsUpToDate() override;
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* classId) override;
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR* type) override;
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override;
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advises) override;
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override;

  // IOleWindow
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

  // IOleInPlaceObject
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;

 protected:
  explicit InPlaceControl(const CLSID& classId);
  // A control whose window uses its members deactivates in its own destructor.
  virtual ~InPlaceControl();

  // The control's window, a child of parent at rect; null when it cannot be made.
  virtual HWND createWindow(HWND parent, const RECT& rect) = 0;
  // Told each time the client site changes.
  virtual void siteChanged() {}
  // Whether the window shows when the control is shown.
  virtual bool shownWhenActive() const { return true; }
  void showWindow(bool shown);

  IOleClientSite* m_site = nullptr;  // owned reference
  HWND m_window = nullptr;           // while active in place
  RECT m_objectRect = {};

 private:
  HRESULT activateInPlace(IOleClientSite* activeSite, HWND parent, LPCRECT position);

  const CLSID& m_classId;
  LONG m_references = 1;
  IOleInPlaceSite* m_inPlaceSite = nullptr;  // owned reference, while active in place
  SIZEL m_extent = {5000, 3000};             // himetric
};
