/*
 * Stands in for the web browser control: an in-process class factory hands out COM objects that
 * write what their container does to a shared log. A container sets the client site, which makes
 * the object read the ambient properties, then activates it in place through DoVerb, which creates
 * a plain child window. Invoke records its calls and keeps property values, while most of the
 * browser's own members just return E_NOTIMPL. References taken from the container are counted in
 * the log, so a test can see whether they were all given back. The log is held by reference and
 * must outlive the registration and the objects.
 */
#include "testing/win32/win32/BrowserDouble.h"

#include <exdisp.h>
#include <mshtmdid.h>
#include <olectl.h>

namespace wintest {

// The factory is registered under this id and GetUserClassID reports it, so a container that
// creates this class in the process while the registration lasts gets the double.
const CLSID kBrowserClassId = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

VariantText DescribeVariant(const VARIANT& value) {
  VARIANT plain;
  ::VariantInit(&plain);
  VariantText described;
  // VariantCopyInd follows a by-reference variant to its value, so the type noted below is that of
  // the value itself, without VT_BYREF. When the copy fails, the result is left as constructed.
  if (FAILED(::VariantCopyInd(&plain, const_cast<VARIANT*>(&value)))) return described;
  // Noted before the conversion to text further down, which changes the type of plain to VT_BSTR
  // in place.
  described.vt = plain.vt;
  if (plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN) {
    IFont* pFont = nullptr;
    // An object is described by its font name if it is a font; other objects and null pointers
    // give their type alone.
    if (plain.punkVal != nullptr &&
        SUCCEEDED(plain.punkVal->QueryInterface(IID_IFont, reinterpret_cast<void**>(&pFont)))) {
      BSTR name = nullptr;
      if (SUCCEEDED(pFont->get_Name(&name)) && name != nullptr) described.text = name;
      ::SysFreeString(name);
      pFont->Release();
    }
  } else if (plain.vt != VT_EMPTY && SUCCEEDED(::VariantChangeType(&plain, &plain, VARIANT_ALPHABOOL, VT_BSTR))) {
    described.text = plain.bstrVal != nullptr ? plain.bstrVal : L"";
  }
  ::VariantClear(&plain);
  return described;
}

namespace {

// One reference count serves all four interface bases. It starts at zero, so whoever creates the
// object must add a reference before making any call that could release it.
class BrowserDouble final : public IOleObject, public IOleInPlaceObject, public IWebBrowser2, public IViewObject {
 public:
  explicit BrowserDouble(BrowserDoubleLog& log) : m_log(log) { ++m_log.liveObjects; }
  ~BrowserDouble() {
    // The map does not free what its variants own, so strings and object references are released
    // here one by one.
    for (auto& property : m_properties) ::VariantClear(&property.second);
    --m_log.liveObjects;
  }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    *ppv = nullptr;
    // IUnknown is answered with the same base each time, because COM compares IUnknown pointers to
    // tell whether two interfaces belong to one object.
    if (riid == IID_IUnknown || riid == IID_IOleObject)
      *ppv = static_cast<IOleObject*>(this);
    else if (riid == IID_IOleInPlaceObject || riid == IID_IOleWindow)
      *ppv = static_cast<IOleInPlaceObject*>(this);
    else if (riid == IID_IDispatch || riid == IID_IWebBrowser || riid == IID_IWebBrowserApp || riid == IID_IWebBrowser2)
      *ppv = static_cast<IWebBrowser2*>(this);
    else if (riid == IID_IViewObject)
      *ppv = static_cast<IViewObject*>(this);
    else
      return E_NOINTERFACE;
    // Reached only when an interface was found; the unknown case has returned above with *ppv
    // already null.
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
  STDMETHODIMP_(ULONG) Release() override {
    // The new count is kept in a local because the members are gone once the object has deleted
    // itself.
    const ULONG refs = --m_refs;
    if (refs == 0) delete this;
    return refs;
  }

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* pClientSite) override {
    m_log.calls.push_back(pClientSite != nullptr ? "SetClientSite" : "SetClientSite(null)");
    // The reference to the former site goes first, so a null site simply ends the connection and
    // brings the held count down by one.
    Drop(m_site);
    m_site = pClientSite;
    if (m_site == nullptr) return S_OK;
    Hold(m_site);
    // Runs after m_site is set, since the ambient properties are asked of that site.
    ReadAmbients();
    return S_OK;
  }
  STDMETHODIMP GetClientSite(IOleClientSite** ppClientSite) override {
    *ppClientSite = m_site;
    if (m_site != nullptr) m_site->AddRef();
    return S_OK;
  }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  // The save option is ignored. An active object logs "Close" and then "InPlaceDeactivate"; an
  // inactive one logs only "Close". The client site stays held until SetClientSite replaces or
  // clears it.
  STDMETHODIMP Close(DWORD) override {
    m_log.calls.push_back("Close");
    InPlaceDeactivate();
    return S_OK;
  }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND hwndParent,
                      LPCRECT lprcPosRect) override {
    // Logged before the verb is judged, so refused verbs appear too. The number is the verb's
    // value: in-place activation reads "DoVerb -5" and show reads "DoVerb -1".
    m_log.calls.push_back("DoVerb " + std::to_string(iVerb));
    // The window is created hidden, and this verb makes it visible without activating it. Without
    // a window the verb falls through to the invalid-verb answer, which is a success code, so
    // FAILED does not catch it.
    if (iVerb == OLEIVERB_SHOW && m_hWnd != nullptr) {
      ::ShowWindow(m_hWnd, SW_SHOWNA);
      return S_OK;
    }
    if (iVerb != OLEIVERB_INPLACEACTIVATE) return OLEOBJ_S_INVALIDVERB;
    // A second activation keeps the existing window and does not call the site again.
    if (m_hWnd != nullptr) return S_OK;
    return ActivateInPlace(pActiveSite, hwndParent, lprcPosRect);
  }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* pClsid) override {
    *pClsid = kBrowserClassId;
    return S_OK;
  }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  // These bits tell the container to set the client site before it initialises the object, and to
  // activate the object whenever it is visible. The same answer is given for each aspect.
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* pdwStatus) override {
    *pdwStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
  }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleInPlaceObject
  STDMETHODIMP GetWindow(HWND* phwnd) override {
    *phwnd = m_hWnd;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP InPlaceDeactivate() override {
    // m_ipSite doubles as the mark of being active, so a repeated call, or Close after a
    // deactivation, succeeds without a second log entry.
    if (m_ipSite == nullptr) return S_OK;
    m_log.calls.push_back("InPlaceDeactivate");
    ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    m_log.window = nullptr;
    // The site is told after the window has gone but before its reference is dropped, as the call
    // goes through that reference.
    m_ipSite->OnInPlaceDeactivate();
    Drop(m_frame);
    Drop(m_document);
    Drop(m_ipSite);
    return S_OK;
  }
  STDMETHODIMP UIDeactivate() override { return S_OK; }
  STDMETHODIMP SetObjectRects(LPCRECT lprcPosRect, LPCRECT) override {
    // Recorded even without a window, so positions set before activation can be checked as well.
    // The clip rectangle is ignored.
    m_log.objectRects.push_back(*lprcPosRect);
    if (m_hWnd != nullptr)
      ::MoveWindow(m_hWnd, lprcPosRect->left, lprcPosRect->top, lprcPosRect->right - lprcPosRect->left,
                   lprcPosRect->bottom - lprcPosRect->top, TRUE);
    return S_OK;
  }
  STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

  // IDispatch: a bag of properties and a record of every call.
  STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override {
    *pctinfo = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // No name is known, so callers have to use numeric dispatch ids with Invoke.
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  STDMETHODIMP Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                      EXCEPINFO*, UINT*) override {
    BrowserDoubleLog::Invocation invocation{dispIdMember, wFlags, {}};
    // DISPPARAMS holds the arguments last to first, so walking backwards records them in the order
    // of the call: with three arguments it reads rgvarg[2], [1], then [0]. Counting down to 1 and
    // indexing with i - 1 keeps the unsigned counter from wrapping.
    for (UINT i = pDispParams->cArgs; i > 0; --i)
      invocation.arguments.push_back(DescribeVariant(pDispParams->rgvarg[i - 1]));
    // Recorded before any check, so calls that end in an error are in the log too.
    m_log.invocations.push_back(invocation);
    if ((wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
      if (pDispParams->cArgs != 1) return DISP_E_BADPARAMCOUNT;
      // A first put creates a zeroed entry, which is a valid VT_EMPTY variant, so clearing it is
      // harmless; a later put frees the former value here.
      VARIANT& stored = m_properties[dispIdMember];
      ::VariantClear(&stored);
      // Copying through the reference leaves a value of the object's own, not a pointer into the
      // caller's memory.
      return ::VariantCopyInd(&stored, &pDispParams->rgvarg[0]);
    }
    if ((wFlags & DISPATCH_PROPERTYGET) != 0) {
      auto it = m_properties.find(dispIdMember);
      // A property can be read only after it has been put; until then the caller is told the
      // member does not exist. This also holds for calls that combine the method and property-get
      // flags.
      if (it == m_properties.end()) return DISP_E_MEMBERNOTFOUND;
      return pVarResult != nullptr ? ::VariantCopy(pVarResult, &it->second) : S_OK;
    }
    // A plain method call succeeds whatever its id, and leaves pVarResult untouched.
    return S_OK;
  }

  // The browser's own members: views reach them only through IDispatch here.
  STDMETHODIMP GoBack() override { return E_NOTIMPL; }
  STDMETHODIMP GoForward() override { return E_NOTIMPL; }
  STDMETHODIMP GoHome() override { return E_NOTIMPL; }
  STDMETHODIMP GoSearch() override { return E_NOTIMPL; }
  // A call made directly on this interface fails and leaves no trace in the log; only calls
  // through Invoke are recorded.
  STDMETHODIMP Navigate(BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP Refresh() override { return E_NOTIMPL; }
  STDMETHODIMP Refresh2(VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP Stop() override { return E_NOTIMPL; }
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
  STDMETHODIMP get_LocationURL(BSTR*) override { return E_NOTIMPL; }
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
  STDMETHODIMP ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT*, VARIANT*) override { return E_NOTIMPL; }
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

  // IViewObject
  STDMETHODIMP Draw(DWORD dwDrawAspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw, LPCRECTL lprcBounds, LPCRECTL,
                    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override {
    // Only the content aspect is drawn, and missing bounds are refused with the same error.
    if (dwDrawAspect != DVASPECT_CONTENT || lprcBounds == nullptr) return DV_E_DVASPECT;
    // FillRect takes a RECT while the bounds come as a RECTL, so the edges are copied over. The
    // fill leaves out the right and bottom edges, as GDI rectangles do.
    RECT rect = {lprcBounds->left, lprcBounds->top, lprcBounds->right, lprcBounds->bottom};
    HBRUSH hBrush = ::CreateSolidBrush(kBrowserDoubleColour);
    ::FillRect(hdcDraw, &rect, hBrush);
    ::DeleteObject(hBrush);
    return S_OK;
  }
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return E_NOTIMPL; }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
  STDMETHODIMP GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }

 private:
  // For pointers the object was merely passed: it adds its own reference and counts it. Took is
  // the counterpart for pointers that arrive with a reference already added, and Drop undoes
  // either one.
  template <typename Interface>
  void Hold(Interface* pInterface) {
    pInterface->AddRef();
    ++m_log.heldContainerReferences;
  }
  // Takes the pointer by reference to null it, so a second Drop does nothing. With the site,
  // in-place site, frame and document held the count is 4; deactivation brings it to 1, and
  // clearing the client site to 0.
  template <typename Interface>
  void Drop(Interface*& pInterface) {
    if (pInterface == nullptr) return;
    pInterface->Release();
    pInterface = nullptr;
    --m_log.heldContainerReferences;
  }
  // References handed out by the container come with one added.
  template <typename Interface>
  void Took(Interface* pInterface) {
    if (pInterface != nullptr) ++m_log.heldContainerReferences;
  }

  void ReadAmbients() {
    IDispatch* pAmbients = nullptr;
    // A site without IDispatch offers no ambient properties, and the log's entries stay as they
    // are. This short-lived reference is not included in the held count.
    if (FAILED(m_site->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pAmbients)))) return;
    for (DISPID id : {DISPID_AMBIENT_USERMODE, DISPID_AMBIENT_LOCALEID, DISPID_AMBIENT_DISPLAYNAME, DISPID_AMBIENT_FONT,
                      DISPID_AMBIENT_BACKCOLOR, DISPID_AMBIENT_FORECOLOR, DISPID_AMBIENT_DLCONTROL}) {
      DISPPARAMS none = {};
      VARIANT value;
      ::VariantInit(&value);
      // A property the site declines is not written to the log, so an entry means that the site
      // answered.
      if (SUCCEEDED(pAmbients->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr)))
        m_log.ambients[id] = DescribeVariant(value);
      ::VariantClear(&value);
    }
    pAmbients->Release();
  }

  HRESULT ActivateInPlace(IOleClientSite* pActiveSite, HWND hwndParent, LPCRECT lprcPosRect) {
    // The site passed with the verb comes before the one set earlier; activation fails when there
    // is neither, or when the chosen one has no in-place interface.
    IOleClientSite* pSite = pActiveSite != nullptr ? pActiveSite : m_site;
    if (pSite == nullptr || FAILED(pSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&m_ipSite))))
      return E_UNEXPECTED;
    Took(m_ipSite);
    // A site refuses with S_FALSE, which counts as success in COM, so the answer is compared with
    // S_OK.
    if (m_ipSite->CanInPlaceActivate() != S_OK) {
      Drop(m_ipSite);
      return E_FAIL;
    }
    // The site hears of the activation before it is asked for its frame, document window and
    // rectangles.
    m_ipSite->OnInPlaceActivate();
    RECT position = {};
    RECT clip = {};
    OLEINPLACEFRAMEINFO frameInfo = {sizeof(OLEINPLACEFRAMEINFO), FALSE, nullptr, nullptr, 0};
    m_ipSite->GetWindowContext(&m_frame, &m_document, &position, &clip, &frameInfo);
    // The document window is null when it is the same as the frame window, and Took then counts
    // nothing.
    Took(m_frame);
    Took(m_document);
    HWND hWndSiteParent = nullptr;
    m_ipSite->GetWindow(&hWndSiteParent);
    // The caller's rectangle wins; the position from the site's window context serves when none
    // was passed.
    const RECT rect = lprcPosRect != nullptr ? *lprcPosRect : position;
    // The system's Static class needs no registration. WS_VISIBLE is left out, so the window stays
    // hidden until it is shown, and the parent passed with the verb is used only when the site
    // names no window.
    m_hWnd = ::CreateWindowEx(0, L"Static", L"", WS_CHILD | SS_WHITERECT, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, hWndSiteParent != nullptr ? hWndSiteParent : hwndParent, nullptr,
                              nullptr, nullptr);
    m_log.window = m_hWnd;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
  }

  // Also written to by the destructor, so the log has to outlive the last reference to the object.
  BrowserDoubleLog& m_log;
  ULONG m_refs = 0;
  IOleClientSite* m_site = nullptr;
  IOleInPlaceSite* m_ipSite = nullptr;
  IOleInPlaceFrame* m_frame = nullptr;
  IOleInPlaceUIWindow* m_document = nullptr;
  HWND m_hWnd = nullptr;
  std::map<DISPID, VARIANT> m_properties;  // each cleared with the object
};

// Unlike the objects it makes, the factory starts with a count of 1, which belongs to the
// registration that created it.
class BrowserDoubleFactory final : public IClassFactory {
 public:
  explicit BrowserDoubleFactory(BrowserDoubleLog& log) : m_log(log) {}

  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG refs = --m_refs;
    if (refs == 0) delete this;
    return refs;
  }
  STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override {
    if (pOuter != nullptr) return CLASS_E_NOAGGREGATION;
    auto* pObject = new BrowserDouble(m_log);
    // This temporary reference carries the object through the query. On success the count goes 1,
    // 2, then back to 1 for the caller; when the interface is unknown it falls from 1 to 0 and the
    // object deletes itself.
    pObject->AddRef();
    const HRESULT hr = pObject->QueryInterface(riid, ppv);
    pObject->Release();
    return hr;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  BrowserDoubleLog& m_log;
  ULONG m_refs = 1;
};

}  // namespace

// Members are initialised in the order of their declaration, so m_pFactory has to be declared
// before m_result, whose initialiser registers it. COM must already be initialised on this thread.
// A failure is kept in m_result, not thrown, and one registration serves any number of creations.
BrowserDoubleRegistration::BrowserDoubleRegistration(BrowserDoubleLog& log)
    : m_pFactory(new BrowserDoubleFactory(log)),
      m_result(
          ::CoRegisterClassObject(kBrowserClassId, m_pFactory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie)) {}

BrowserDoubleRegistration::~BrowserDoubleRegistration() {
  // The cookie is meaningful only after a successful registration. Revoking ends COM's hold on the
  // factory, and the Release below gives up the creator's own reference, which is due even when
  // registration failed.
  if (SUCCEEDED(m_result)) ::CoRevokeClassObject(m_cookie);
  m_pFactory->Release();
}

}  // namespace wintest
