#pragma once
#include <ocidl.h>
#include <ole2.h>

#include <cstdarg>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/COleDispatchDriver.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CWnd;
class COleControlContainer;

// One OLE control in a container: its client, in-place and control site,
// and the ambient properties it asks for (user mode, locale, display name,
// font and colours of the container window, and for a browser what it may
// run and download: nothing).
class COleControlSite : public CCmdTarget {
 public:
  explicit COleControlSite(COleControlContainer* pCtrlCont);
  ~COleControlSite() override;

  // Creates the control and activates it in place in the container's
  // window; S_OK, or the failure with everything undone.
  HRESULT CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        UINT nID);
  // Deactivates and closes the control, takes the site from it and lets it
  // go; its window goes with it.
  void CloseControl();
  // Tells the control where its window now is when that has changed.
  void UpdateObjectRects();
  // Binds or unbinds the window object that stands for the control.
  void BindWindow(CWnd* pWndCtrl);

  void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                     va_list argList);
  void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
  void SetPropertyV(DISPID dwDispID, VARTYPE vtProp, va_list argList);

  COleControlContainer* m_pCtrlCont;  // not owned
  HWND m_hWnd = nullptr;              // the control's window
  CWnd* m_pWndCtrl = nullptr;         // the object standing for it, not owned
  UINT m_nID = 0;
  DWORD m_dwStyle = 0;
  CString m_strName;                              // the display name
  CRect m_rect;                                   // where the control was last told it is
  IOleObject* m_pObject = nullptr;                // owned reference
  IOleInPlaceObject* m_pInPlaceObject = nullptr;  // owned reference
  COleDispatchDriver m_dispDriver;                // owns the control's IDispatch
  BOOL m_bInPlaceActive = FALSE;

  BEGIN_INTERFACE_PART(OleClientSite, IOleClientSite)
  STDMETHOD(SaveObject)() override;
  STDMETHOD(GetMoniker)(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
  STDMETHOD(GetContainer)(IOleContainer** ppContainer) override;
  STDMETHOD(ShowObject)() override;
  STDMETHOD(OnShowWindow)(BOOL fShow) override;
  STDMETHOD(RequestNewObjectLayout)() override;
  END_INTERFACE_PART(OleClientSite)

  BEGIN_INTERFACE_PART(OleIPSite, IOleInPlaceSite)
  STDMETHOD(GetWindow)(HWND* phwnd) override;
  STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
  STDMETHOD(CanInPlaceActivate)() override;
  STDMETHOD(OnInPlaceActivate)() override;
  STDMETHOD(OnUIActivate)() override;
  STDMETHOD(GetWindowContext)
  (IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect, LPRECT lprcClipRect,
   LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
  STDMETHOD(Scroll)(SIZE scrollExtant) override;
  STDMETHOD(OnUIDeactivate)(BOOL fUndoable) override;
  STDMETHOD(OnInPlaceDeactivate)() override;
  STDMETHOD(DiscardUndoState)() override;
  STDMETHOD(DeactivateAndUndo)() override;
  STDMETHOD(OnPosRectChange)(LPCRECT lprcPosRect) override;
  END_INTERFACE_PART(OleIPSite)

  BEGIN_INTERFACE_PART(OleControlSite, IOleControlSite)
  STDMETHOD(OnControlInfoChanged)() override;
  STDMETHOD(LockInPlaceActive)(BOOL fLock) override;
  STDMETHOD(GetExtendedControl)(IDispatch** ppDisp) override;
  STDMETHOD(TransformCoords)(POINTL* pPtlHimetric, POINTF* pPtfContainer, DWORD dwFlags) override;
  STDMETHOD(TranslateAccelerator)(MSG* pMsg, DWORD grfModifiers) override;
  STDMETHOD(OnFocus)(BOOL fGotFocus) override;
  STDMETHOD(ShowPropertyFrame)() override;
  END_INTERFACE_PART(OleControlSite)

  // The ambient properties, read through IDispatch.
  BEGIN_INTERFACE_PART(AmbientProps, IDispatch)
  STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
  STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
  STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
  STDMETHOD(Invoke)
  (DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
   EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
  END_INTERFACE_PART(AmbientProps)

  DECLARE_INTERFACE_MAP()

 private:
  HRESULT ActivateInPlace(const RECT& rect);
  // The ambient property dispid as a variant; FALSE for one we do not have.
  BOOL GetAmbientProperty(DISPID dispid, VARIANT* pvarResult) const;
  HWND ContainerWindow() const;
};
