/*
 * Hosts one OLE control in a container's window. CreateControl makes the object, gives it this
 * site, initialises it, activates it in place and binds it to a CWnd; CloseControl undoes this and
 * also cleans up after a failed start. Calls to the control's properties and methods go out
 * through m_dispDriver, while the control calls back through the nested interface parts, which
 * update shared state such as m_rect and m_bInPlaceActive. The container must outlive the site,
 * since m_pCtrlCont is used without a null test.
 */
#include "platform/mfc/COleControlSite.h"

#include <mshtmdid.h>
#include <olectl.h>

#include <cstdlib>

#include "platform/mfc/COleControlContainer.h"
#include "platform/mfc/COleException.h"
#include "platform/mfc/CWnd.h"

BEGIN_INTERFACE_MAP(COleControlSite, CCmdTarget)
INTERFACE_PART(COleControlSite, IID_IOleClientSite, OleClientSite)
INTERFACE_PART(COleControlSite, IID_IOleInPlaceSite, OleIPSite)
INTERFACE_PART(COleControlSite, IID_IOleWindow, OleIPSite)
INTERFACE_PART(COleControlSite, IID_IOleControlSite, OleControlSite)
INTERFACE_PART(COleControlSite, IID_IDispatch, AmbientProps)
END_INTERFACE_MAP()

namespace {

// What a hosted browser may do with a page: show it from what is already
// there, and run nothing and fetch nothing, not even its images.
constexpr LONG kBrowserDownloadControl = DLCTL_NO_SCRIPTS | DLCTL_NO_JAVA | DLCTL_NO_RUNACTIVEXCTLS |
                                         DLCTL_NO_DLACTIVEXCTLS | DLCTL_NO_FRAMEDOWNLOAD | DLCTL_NO_BEHAVIORS |
                                         DLCTL_NO_CLIENTPULL | DLCTL_FORCEOFFLINE | DLCTL_SILENT;

// Clears the caller's pointer too, so a second CloseControl finds nothing to release.
template <typename Interface>
void ReleaseInterface(Interface*& pInterface) {
  if (pInterface == nullptr) return;
  pInterface->Release();
  pInterface = nullptr;
}

}  // namespace

COleControlSite::COleControlSite(COleControlContainer* pCtrlCont) : m_pCtrlCont(pCtrlCont) {}

COleControlSite::~COleControlSite() { CloseControl(); }

// Null once the container has forgotten its window; CanInPlaceActivate then answers S_FALSE.
HWND COleControlSite::ContainerWindow() const {
  return m_pCtrlCont->m_pWnd != nullptr ? m_pCtrlCont->m_pWnd->m_hWnd : nullptr;
}

HRESULT COleControlSite::CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle,
                                       const RECT& rect, UINT nID) {
  // Stored before activation, because ActivateInPlace puts the id on the control's window and
  // reads WS_VISIBLE from the style.
  m_nID = nID;
  m_dwStyle = dwStyle;
  m_strName = lpszWindowName != nullptr ? lpszWindowName : _T("");
  HRESULT hr = ::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IOleObject,
                                  reinterpret_cast<void**>(&m_pObject));
  if (FAILED(hr)) return hr;

  // Controls read their ambient properties while they initialise, so the
  // site comes first.
  hr = m_pObject->SetClientSite(&m_xOleClientSite);
  if (SUCCEEDED(hr)) {
    // The interface is optional: a control without it goes on to activation with the success of
    // SetClientSite still in hr.
    IPersistStreamInit* pPersist = nullptr;
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pPersist)))) {
      hr = pPersist->InitNew();
      pPersist->Release();
    }
  }
  if (SUCCEEDED(hr)) hr = ActivateInPlace(rect);
  if (FAILED(hr)) {
    // Releases whatever the failed step left behind, so the caller gets back a site that holds no
    // object, window or interface.
    CloseControl();
    return hr;
  }

  // A control without IDispatch is still accepted as a window; only the property and method
  // helpers then throw. The reference obtained here passes to the driver.
  IDispatch* pDispatch = nullptr;
  if (SUCCEEDED(m_pObject->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDispatch))))
    m_dispDriver.AttachDispatch(pDispatch, TRUE);
  // Bound last, so that a failed creation never touches the caller's CWnd.
  if (pWndCtrl != nullptr) BindWindow(pWndCtrl);
  return S_OK;
}

// Activates the control at rect, in client coordinates of the container's window, and takes its
// window handle. A failure can leave the in-place interface or the handle set; CreateControl
// clears them through CloseControl.
HRESULT COleControlSite::ActivateInPlace(const RECT& rect) {
  m_rect = rect;
  const HWND hWndParent = ContainerWindow();
  HRESULT hr = m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &m_xOleClientSite, 0, hWndParent, &m_rect);
  if (FAILED(hr)) return hr;
  hr = m_pObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_pInPlaceObject));
  if (FAILED(hr)) return hr;
  // A control without a window of its own cannot stand in a dialog.
  if (FAILED(m_pInPlaceObject->GetWindow(&m_hWnd)) || m_hWnd == nullptr || ::GetParent(m_hWnd) != hWndParent)
    return E_FAIL;
  ::SetWindowLongPtr(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(m_nID));
  // Activation alone may show the window, so a control without WS_VISIBLE is hidden explicitly
  // afterwards.
  if ((m_dwStyle & WS_VISIBLE) != 0)
    return m_pObject->DoVerb(OLEIVERB_SHOW, nullptr, &m_xOleClientSite, 0, hWndParent, &m_rect);
  ::ShowWindow(m_hWnd, SW_HIDE);
  return S_OK;
}

// Can be called on a partly made control and more than once, since each step tests what is held
// and clears it afterwards. In-place deactivation comes first, while the object is still open and
// connected to its site.
void COleControlSite::CloseControl() {
  if (m_pInPlaceObject != nullptr && m_bInPlaceActive) m_pInPlaceObject->InPlaceDeactivate();
  ReleaseInterface(m_pInPlaceObject);
  m_dispDriver.ReleaseDispatch();
  if (m_pObject != nullptr) {
    m_pObject->Close(OLECLOSE_NOSAVE);
    // The control drops its references to the site here; otherwise the two could keep each other
    // alive.
    m_pObject->SetClientSite(nullptr);
    ReleaseInterface(m_pObject);
  }
  // A control that left its window behind does not keep it.
  if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  m_hWnd = nullptr;
  // Comes after the window is destroyed, because BindWindow detaches the CWnd only when its handle
  // is already dead.
  BindWindow(nullptr);
}

// Keeps both ends of the link in step: the old CWnd loses its pointer to this site before the new
// one receives it. A null argument only unbinds.
void COleControlSite::BindWindow(CWnd* pWndCtrl) {
  if (m_pWndCtrl != nullptr) {
    m_pWndCtrl->m_pCtrlSite = nullptr;
    // Attached without being subclassed: it still holds the dead handle.
    if (m_pWndCtrl->m_hWnd != nullptr && !::IsWindow(m_pWndCtrl->m_hWnd)) m_pWndCtrl->Detach();
  }
  m_pWndCtrl = pWndCtrl;
  if (pWndCtrl != nullptr) pWndCtrl->m_pCtrlSite = this;
}

// Compares the control's actual place with m_rect in container coordinates, so a resize that
// leaves the control where it was sends nothing. With the container's client area at screen
// 100,100, a control at screen 110,120 has its top left at 10,20.
void COleControlSite::UpdateObjectRects() {
  if (m_pInPlaceObject == nullptr || m_hWnd == nullptr) return;
  CRect rect;
  ::GetWindowRect(m_hWnd, rect);
  ::MapWindowPoints(nullptr, ContainerWindow(), reinterpret_cast<LPPOINT>(&rect), 2);
  if (rect == m_rect) return;
  m_rect = rect;
  m_pInPlaceObject->SetObjectRects(&m_rect, &m_rect);
}

void COleControlSite::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                                    va_list argList) {
  // The driver is empty when the control offered no IDispatch, so the call ends in an OLE
  // exception instead of going through a null pointer.
  if (m_dispDriver.m_lpDispatch == nullptr) AfxThrowOleException(E_NOINTERFACE);
  m_dispDriver.InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
}

void COleControlSite::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
  if (m_dispDriver.m_lpDispatch == nullptr) AfxThrowOleException(E_NOINTERFACE);
  m_dispDriver.GetProperty(dwDispID, vtProp, pvProp);
}

// VT_BYREF is 0x4000 and does not fit the one-byte parameter list, so 0x40 marks it there:
// VT_BYREF | VT_I4, 0x4003, becomes 0x43. The trailing zero ends the list.
void COleControlSite::SetPropertyV(DISPID dwDispID, VARTYPE vtProp, va_list argList) {
  // One argument of the property's type; objects are put by reference.
  const BYTE paramInfo[2] = {static_cast<BYTE>((vtProp & VT_BYREF) ? ((vtProp & ~VT_BYREF) | 0x40) : vtProp), 0};
  const WORD wFlags = vtProp == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  InvokeHelperV(dwDispID, wFlags, VT_EMPTY, nullptr, paramInfo, argList);
}

// On TRUE the caller owns the result and must clear it, as it may hold a new string or font. On
// FALSE the result is left untouched.
BOOL COleControlSite::GetAmbientProperty(DISPID dispid, VARIANT* pvarResult) const {
  switch (dispid) {
    case DISPID_AMBIENT_USERMODE:
      // User mode true tells the control that it is running, not being laid out in a designer.
      pvarResult->vt = VT_BOOL;
      pvarResult->boolVal = VARIANT_TRUE;
      return TRUE;
    case DISPID_AMBIENT_LOCALEID:
      pvarResult->vt = VT_I4;
      pvarResult->lVal = static_cast<LONG>(::GetThreadLocale());
      return TRUE;
    case DISPID_AMBIENT_DISPLAYNAME:
      pvarResult->vt = VT_BSTR;
      pvarResult->bstrVal = ::SysAllocString(CStringW(m_strName));
      return TRUE;
    case DISPID_AMBIENT_BACKCOLOR:
      pvarResult->vt = VT_I4;
      pvarResult->lVal = static_cast<LONG>(::GetSysColor(COLOR_BTNFACE));
      return TRUE;
    case DISPID_AMBIENT_FORECOLOR:
      pvarResult->vt = VT_I4;
      pvarResult->lVal = static_cast<LONG>(::GetSysColor(COLOR_BTNTEXT));
      return TRUE;
    // Images, videos and sounds stay off because their DLCTL_ bits are absent from the flags, not
    // because a flag forbids them.
    case DISPID_AMBIENT_DLCONTROL:
      pvarResult->vt = VT_I4;
      pvarResult->lVal = kBrowserDownloadControl;
      return TRUE;
    case DISPID_AMBIENT_FONT: {
      HWND hWndParent = ContainerWindow();
      auto hFont = reinterpret_cast<HFONT>(::SendMessage(hWndParent, WM_GETFONT, 0, 0));
      // A window that uses the system font answers WM_GETFONT with null, so a stock font stands
      // in.
      if (hFont == nullptr) hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
      LOGFONTW logFont = {};
      ::GetObjectW(hFont, sizeof(logFont), &logFont);
      HDC hDC = ::GetDC(hWndParent);
      const int pixelsPerInch = ::GetDeviceCaps(hDC, LOGPIXELSY);
      ::ReleaseDC(hWndParent, hDC);
      // The size comes from the pixel height, whose sign is dropped because a negative lfHeight is
      // a character height. At 96 pixels per inch, -12 gives 12 * 720000 / 96 = 90000, which is 9
      // points.
      FONTDESC desc = {};
      desc.cbSizeofstruct = sizeof(FONTDESC);
      // Points into the local logFont, which must stay in scope until the font has been created.
      desc.lpstrName = logFont.lfFaceName;
      // Points in currency units: ten thousandths of a point.
      desc.cySize.int64 = static_cast<LONGLONG>(::MulDiv(std::abs(logFont.lfHeight), 72 * 10000, pixelsPerInch));
      desc.sWeight = static_cast<SHORT>(logFont.lfWeight);
      desc.sCharset = logFont.lfCharSet;
      desc.fItalic = logFont.lfItalic != 0;
      desc.fUnderline = logFont.lfUnderline != 0;
      desc.fStrikethrough = logFont.lfStrikeOut != 0;
      IFontDisp* pFont = nullptr;
      if (FAILED(::OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(&pFont)))) return FALSE;
      // The reference from creation moves into the VARIANT, so the font is not released here.
      pvarResult->vt = VT_DISPATCH;
      pvarResult->pdispVal = pFont;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

IMPLEMENT_INTERFACE_PART_IUNKNOWN(COleControlSite, OleClientSite)
IMPLEMENT_INTERFACE_PART_IUNKNOWN(COleControlSite, OleIPSite)
IMPLEMENT_INTERFACE_PART_IUNKNOWN(COleControlSite, OleControlSite)
IMPLEMENT_INTERFACE_PART_IUNKNOWN(COleControlSite, AmbientProps)

// The client site: the container keeps nothing of the control's, so it
// has nothing to save and no moniker to give.
HRESULT COleControlSite::XOleClientSite::SaveObject() { return S_OK; }
HRESULT COleControlSite::XOleClientSite::GetMoniker(DWORD, DWORD, IMoniker** ppmk) {
  // COM callers expect a failed call to leave its out pointer null.
  if (ppmk != nullptr) *ppmk = nullptr;
  return E_NOTIMPL;
}
HRESULT COleControlSite::XOleClientSite::GetContainer(IOleContainer** ppContainer) {
  if (ppContainer != nullptr) *ppContainer = nullptr;
  return E_NOINTERFACE;
}
HRESULT COleControlSite::XOleClientSite::ShowObject() { return S_OK; }
HRESULT COleControlSite::XOleClientSite::OnShowWindow(BOOL) { return S_OK; }
HRESULT COleControlSite::XOleClientSite::RequestNewObjectLayout() { return E_NOTIMPL; }

HRESULT COleControlSite::XOleIPSite::GetWindow(HWND* phwnd) {
  // METHOD_PROLOGUE gets from the nested interface part to the enclosing site and names it pThis.
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  if (phwnd == nullptr) return E_POINTER;
  *phwnd = pThis->ContainerWindow();
  return *phwnd != nullptr ? S_OK : E_FAIL;
}
HRESULT COleControlSite::XOleIPSite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
HRESULT COleControlSite::XOleIPSite::CanInPlaceActivate() {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  return pThis->ContainerWindow() != nullptr ? S_OK : S_FALSE;
}
// CloseControl calls InPlaceDeactivate only while this flag is set, so the flag has to follow the
// control's own notifications.
HRESULT COleControlSite::XOleIPSite::OnInPlaceActivate() {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  pThis->m_bInPlaceActive = TRUE;
  return S_OK;
}
HRESULT COleControlSite::XOleIPSite::OnUIActivate() { return S_OK; }

HRESULT COleControlSite::XOleIPSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                                      LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                      LPOLEINPLACEFRAMEINFO lpFrameInfo) {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  if (ppFrame == nullptr || ppDoc == nullptr || lprcPosRect == nullptr || lprcClipRect == nullptr ||
      lpFrameInfo == nullptr)
    return E_POINTER;
  // The container window is both the frame and the document window.
  IOleInPlaceFrame* pFrame = &pThis->m_pCtrlCont->m_xOleIPFrame;
  // One reference for each out pointer: the same frame goes out twice, and the control releases
  // both.
  pFrame->AddRef();
  pFrame->AddRef();
  *ppFrame = pFrame;
  *ppDoc = pFrame;
  *lprcPosRect = pThis->m_rect;
  *lprcClipRect = pThis->m_rect;
  lpFrameInfo->cb = sizeof(OLEINPLACEFRAMEINFO);
  lpFrameInfo->fMDIApp = FALSE;
  // The frame window reported is the top-level window above the container, while GetWindow gives
  // the container window itself.
  lpFrameInfo->hwndFrame = ::GetAncestor(pThis->ContainerWindow(), GA_ROOT);
  lpFrameInfo->haccel = nullptr;
  lpFrameInfo->cAccelEntries = 0;
  return S_OK;
}

HRESULT COleControlSite::XOleIPSite::Scroll(SIZE) { return S_FALSE; }
HRESULT COleControlSite::XOleIPSite::OnUIDeactivate(BOOL) { return S_OK; }
HRESULT COleControlSite::XOleIPSite::OnInPlaceDeactivate() {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  pThis->m_bInPlaceActive = FALSE;
  return S_OK;
}
HRESULT COleControlSite::XOleIPSite::DiscardUndoState() { return S_OK; }
// No undo state is kept, so this only takes down the control's user interface. Before the in-place
// interface is held there is nothing to take down.
HRESULT COleControlSite::XOleIPSite::DeactivateAndUndo() {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  return pThis->m_pInPlaceObject != nullptr ? pThis->m_pInPlaceObject->UIDeactivate() : S_OK;
}
HRESULT COleControlSite::XOleIPSite::OnPosRectChange(LPCRECT lprcPosRect) {
  METHOD_PROLOGUE(COleControlSite, OleIPSite)
  if (lprcPosRect == nullptr) return E_POINTER;
  // Stored before the control is told, so that callbacks during SetObjectRects see the new place
  // and UpdateObjectRects later compares with it. During activation, before the in-place interface
  // is held, storing it is all that happens.
  pThis->m_rect = *lprcPosRect;
  return pThis->m_pInPlaceObject != nullptr ? pThis->m_pInPlaceObject->SetObjectRects(&pThis->m_rect, &pThis->m_rect)
                                            : S_OK;
}

HRESULT COleControlSite::XOleControlSite::OnControlInfoChanged() { return S_OK; }
HRESULT COleControlSite::XOleControlSite::LockInPlaceActive(BOOL) { return S_OK; }
HRESULT COleControlSite::XOleControlSite::GetExtendedControl(IDispatch** ppDisp) {
  if (ppDisp != nullptr) *ppDisp = nullptr;
  return E_NOTIMPL;
}

// Converts by scale alone, so positions and sizes are treated alike. At 96 pixels per inch, 2540
// himetric units become 96 pixels, and 48 pixels become 1270 units. If neither direction flag is
// set, the call fails with E_INVALIDARG and changes neither point.
HRESULT COleControlSite::XOleControlSite::TransformCoords(POINTL* pPtlHimetric, POINTF* pPtfContainer, DWORD dwFlags) {
  METHOD_PROLOGUE(COleControlSite, OleControlSite)
  if (pPtlHimetric == nullptr || pPtfContainer == nullptr) return E_POINTER;
  HWND hWnd = pThis->ContainerWindow();
  HDC hDC = ::GetDC(hWnd);
  const float pixelsX = static_cast<float>(::GetDeviceCaps(hDC, LOGPIXELSX));
  const float pixelsY = static_cast<float>(::GetDeviceCaps(hDC, LOGPIXELSY));
  ::ReleaseDC(hWnd, hDC);
  // Himetric: hundredths of a millimetre, 2540 to the inch.
  if ((dwFlags & XFORMCOORDS_HIMETRICTOCONTAINER) != 0) {
    pPtfContainer->x = static_cast<float>(pPtlHimetric->x) * pixelsX / 2540.0f;
    pPtfContainer->y = static_cast<float>(pPtlHimetric->y) * pixelsY / 2540.0f;
  } else if ((dwFlags & XFORMCOORDS_CONTAINERTOHIMETRIC) != 0) {
    // The cast drops the fraction: one pixel at 96 per inch is 26.46 units and becomes 26.
    pPtlHimetric->x = static_cast<LONG>(pPtfContainer->x * 2540.0f / pixelsX);
    pPtlHimetric->y = static_cast<LONG>(pPtfContainer->y * 2540.0f / pixelsY);
  } else {
    return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT COleControlSite::XOleControlSite::TranslateAccelerator(MSG*, DWORD) { return S_FALSE; }
HRESULT COleControlSite::XOleControlSite::OnFocus(BOOL) { return S_OK; }
HRESULT COleControlSite::XOleControlSite::ShowPropertyFrame() { return E_NOTIMPL; }

HRESULT COleControlSite::XAmbientProps::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  *pctinfo = 0;
  return S_OK;
}
HRESULT COleControlSite::XAmbientProps::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo != nullptr) *ppTInfo = nullptr;
  return E_NOTIMPL;
}
// No names are offered; a control asks for ambient properties by their standard DISPIDs.
HRESULT COleControlSite::XAmbientProps::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return DISP_E_UNKNOWNNAME;
}

// Answers property reads only. An ambient property this site does not supply gives
// DISP_E_MEMBERNOTFOUND, which leaves the control to its own default.
HRESULT COleControlSite::XAmbientProps::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS*,
                                               VARIANT* pVarResult, EXCEPINFO*, UINT*) {
  METHOD_PROLOGUE(COleControlSite, AmbientProps)
  if ((wFlags & DISPATCH_PROPERTYGET) == 0) return DISP_E_MEMBERNOTFOUND;
  VARIANT value;
  ::VariantInit(&value);
  if (!pThis->GetAmbientProperty(dispIdMember, &value)) return DISP_E_MEMBERNOTFOUND;
  // The caller does not want the value, so a string or font made for it must be freed here.
  if (pVarResult == nullptr) {
    ::VariantClear(&value);
    return S_OK;
  }
  *pVarResult = value;
  // The plain copy handed any string or font to the caller, so clearing value here would free it
  // under them.
  return S_OK;
}
