/*
 * Hosts the WebBrowser control in a plain view window. Create makes the window, then the control,
 * then asks it for IWebBrowser2; OnSize keeps the control filling the view, and the reference is
 * given up in OnDestroy or, failing that, in the destructor.
 */
#include "platform/mfc/CHtmlView.h"

#include "afxres.h"

IMPLEMENT_DYNCREATE(CHtmlView, CFormView)

BEGIN_MESSAGE_MAP(CHtmlView, CFormView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CHtmlView::CHtmlView() : CFormView(static_cast<LPCTSTR>(nullptr)) {}

CHtmlView::~CHtmlView() { ReleaseBrowser(); }

BOOL CHtmlView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CCreateContext* pContext) {
  // A window of its own, not the form's dialog.
  if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
  CRect client;
  GetClientRect(client);
  if (m_wndBrowser.CreateControl(CLSID_WebBrowser, lpszWindowName, WS_VISIBLE | WS_CHILD, client, this,
                                 AFX_IDW_PANE_FIRST) &&
      SUCCEEDED(
          m_wndBrowser.GetControlUnknown()->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&m_pBrowserApp))))
    return TRUE;
  // Reached when either the control or its interface is not to be had.
  DestroyWindow();
  return FALSE;
}

int CHtmlView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The creation context arrives as for any view; the form's dialog carries none.
  return CScrollView::OnCreate(lpCreateStruct);
}

void CHtmlView::OnSize(UINT nType, int cx, int cy) {
  CFormView::OnSize(nType, cx, cy);
  // The view can be sized before Create has made the control.
  if (m_wndBrowser.m_hWnd != nullptr) m_wndBrowser.MoveWindow(0, 0, cx, cy);
}

void CHtmlView::OnDestroy() {
  ReleaseBrowser();
  CFormView::OnDestroy();
}

// Clears the pointer, so the destructor's call after OnDestroy does not release twice.
void CHtmlView::ReleaseBrowser() {
  if (m_pBrowserApp == nullptr) return;
  m_pBrowserApp->Release();
  m_pBrowserApp = nullptr;
}
