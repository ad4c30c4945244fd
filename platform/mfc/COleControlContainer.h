#pragma once
#include <ole2.h>

#include <vector>

#include "platform/mfc/CCmdTarget.h"

class CWnd;
class COleControlSite;

// The OLE controls of one window, and the frame and document window that
// the window is to them while they are active in place: a frame with no
// menus, tools or status line of its own.
class COleControlContainer : public CCmdTarget {
 public:
  explicit COleControlContainer(CWnd* pWnd);
  ~COleControlContainer() override;

  // Makes a control of class clsid with the window id nID at rect (client
  // coordinates of the window), bound to pWndCtrl when given; its site, or
  // NULL when the control could not be made (nothing is left behind).
  COleControlSite* CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle,
                                 const RECT& rect, UINT nID);
  // The site of the control whose window has the id nID, or NULL.
  COleControlSite* FindItem(UINT nID) const;
  // Closes the control and lets its site go.
  void DestroySite(COleControlSite* pSite);
  // The window was resized: each control hears where its window now is.
  void OnWindowSized();
  // The window goes: every control is closed and the window forgotten.
  void CloseControls();

  CWnd* m_pWnd;                           // not owned; NULL once the window has gone
  std::vector<COleControlSite*> m_sites;  // one reference each

  BEGIN_INTERFACE_PART(OleIPFrame, IOleInPlaceFrame)
  STDMETHOD(GetWindow)(HWND* phwnd) override;
  STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
  STDMETHOD(GetBorder)(LPRECT lprectBorder) override;
  STDMETHOD(RequestBorderSpace)(LPCBORDERWIDTHS pborderwidths) override;
  STDMETHOD(SetBorderSpace)(LPCBORDERWIDTHS pborderwidths) override;
  STDMETHOD(SetActiveObject)(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR pszObjName) override;
  STDMETHOD(InsertMenus)(HMENU hmenuShared, LPOLEMENUGROUPWIDTHS lpMenuWidths) override;
  STDMETHOD(SetMenu)(HMENU hmenuShared, HOLEMENU holemenu, HWND hwndActiveObject) override;
  STDMETHOD(RemoveMenus)(HMENU hmenuShared) override;
  STDMETHOD(SetStatusText)(LPCOLESTR pszStatusText) override;
  STDMETHOD(EnableModeless)(BOOL fEnable) override;
  STDMETHOD(TranslateAccelerator)(LPMSG lpmsg, WORD wID) override;
  END_INTERFACE_PART(OleIPFrame)

  DECLARE_INTERFACE_MAP()
};
