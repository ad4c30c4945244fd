/*
 * Gives a dialog the library's look, layout and background by passing its window messages to
 * m_Impl, with CDialog as the fallback or the next in line. Creation follows a fixed order: the
 * library's resources are held while the template loads and released in PreInitDialog, and
 * OnInitDialog then applies the settings again to the live window. A dialog can also serve as an
 * edit's popup or as a backstage page, which changes what OK and Cancel do. If it is the
 * application's main window, it keeps the shared global data up to date as well.
 */
#include "ui/controls/CDovoDialog.h"

#include "ui/controls/CDovoClosePopupDialogImpl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoDialog, CDialog)

BEGIN_MESSAGE_MAP(CDovoDialog, CDialog)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCMOUSEMOVE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_GETMINMAXINFO()
ON_WM_SHOWWINDOW()
ON_WM_SYSCOMMAND()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, OnDWMCompositionChanged)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_WM_POWERBROADCAST()
END_MESSAGE_MAP()

CDovoDialog::CDovoDialog() : m_Impl(*this) {}

CDovoDialog::CDovoDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), m_Impl(*this) {}

CDovoDialog::CDovoDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_Impl(*this) {}

// PreInitDialog normally frees this; the delete here covers a dialog whose creation never got that
// far.
CDovoDialog::~CDovoDialog() { delete m_pLocaRes; }

// The non-client area is themed only together with the rest: with enable FALSE, a TRUE
// nonClientArea is passed on as FALSE.
void CDovoDialog::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea, const CList<UINT, UINT>* skippedIds) {
  m_Impl.EnableVisualManagerStyle(enable, enable && nonClientArea, skippedIds);
  if (enable && nonClientArea) m_Impl.OnChangeVisualManager();
}

void CDovoDialog::EnableLayout(BOOL enable, CRuntimeClass* layoutClass, BOOL sizeGripper) {
  m_Impl.EnableLayout(enable, layoutClass, sizeGripper);
}

void CDovoDialog::SetWhiteBackground(BOOL enable) {
  // High contrast wins over the white background. It is tested at the time of the call, not again
  // at each paint.
  m_Impl.m_bIsWhiteBackground = enable && !dovoGlobalData.IsHighContrast();
}

// A numeric template gives its number as text, so resource 130 becomes "130". Without a template
// the result is empty.
CString CDovoDialog::GetTemplateName() const {
  CString name;
  if (m_lpszTemplateName == nullptr) return name;
  if (IS_INTRESOURCE(m_lpszTemplateName)) {
    name.Format(_T("%d"), static_cast<int>(reinterpret_cast<UINT_PTR>(m_lpszTemplateName)));
  } else {
    name = m_lpszTemplateName;
  }
  return name;
}

INT_PTR CDovoDialog::DoModal() {
  // Must exist before the base class loads the template. The null test keeps a second call from
  // replacing, and so losing, one that is still held.
  if (m_bLibraryTemplate && m_pLocaRes == nullptr) m_pLocaRes = new CDovoLocalResource;
  return CDialog::DoModal();
}

BOOL CDovoDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  if (m_bLibraryTemplate && m_pLocaRes == nullptr) m_pLocaRes = new CDovoLocalResource;
  return CDialog::Create(lpszTemplateName, pParentWnd);
}

BOOL CDovoDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  // Goes through the other overload, so that the resource handling there applies to numeric
  // templates too.
  return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

// MFC calls this after the template is loaded and before OnInitDialog, so code in OnInitDialog no
// longer runs with the library's resources held.
void CDovoDialog::PreInitDialog() {
  delete m_pLocaRes;
  m_pLocaRes = nullptr;
}

BOOL CDovoDialog::OnInitDialog() {
  // The main window's reading direction becomes that of the whole library. This comes before the
  // base call, which starts the dialog's own initialisation. The stored value is the style bit
  // itself, not 1, hence the comparison with 0 below.
  if (AfxGetMainWnd() == this) {
    dovoGlobalData.m_layoutRTL = GetExStyle() & WS_EX_LAYOUTRTL;
    CDovoToolBarImages::EnableRTL(dovoGlobalData.m_layoutRTL != 0);
  }
  CDialog::OnInitDialog();

  const DWORD style = GetStyle();
  m_Impl.m_bHadBorder = (style & WS_BORDER) == WS_BORDER;
  // WS_CAPTION is made of two bits, one of them WS_BORDER. A plain nonzero test would take a
  // window with just a border for one with a caption.
  m_Impl.m_bHadCaption = (style & WS_CAPTION) == WS_CAPTION;
  // These settings may have been made before there was a window, so they are applied again now
  // that it exists.
  if (IsVisualManagerStyle()) m_Impl.EnableVisualManagerStyle(TRUE, IsVisualManagerNCArea());
  if (m_Impl.HasAeroMargins()) m_Impl.EnableAero(m_Impl.m_AeroMargins);
  if (IsBackstageMode()) m_Impl.EnableBackstageMode();
  if (m_Impl.IsOwnerDrawCaption() && (!m_Impl.m_bHadBorder || !m_Impl.m_bHadCaption)) {
    // Moves and sizes nothing; SWP_FRAMECHANGED makes Windows compute the frame again, which a
    // caption drawn by the library needs when the template gave no border or caption.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  return TRUE;
}

// As a popup the dialog is closed through its edit, with TRUE for accepted. On a backstage page OK
// does nothing, so Enter cannot end the page.
void CDovoDialog::OnOK() {
  if (m_pParentEdit != nullptr) {
    m_pParentEdit->ClosePopupDialog(nullptr, TRUE, 0);
  } else if (!IsBackstageMode()) {
    CDialog::OnOK();
  }
}

void CDovoDialog::OnCancel() {
  if (m_pParentEdit != nullptr) {
    m_pParentEdit->ClosePopupDialog(nullptr, FALSE, 0);
  } else if (IsBackstageMode()) {
    // A backstage page does not end itself; Cancel asks its parent to close instead.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_CLOSE);
  } else {
    CDialog::OnCancel();
  }
}

BOOL CDovoDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A nonzero answer from m_Impl means the command is handled, and the base class is then not
  // asked.
  return m_Impl.OnCommand(wParam, lParam) || CDialog::OnCommand(wParam, lParam);
}

BOOL CDovoDialog::PreTranslateMessage(MSG* pMsg) {
  return m_Impl.PreTranslateMessage(pMsg) || CDialog::PreTranslateMessage(pMsg);
}

int CDovoDialog::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
  // m_Impl starts once the base class has succeeded, and its result decides too: -1 makes the
  // creation fail.
  return m_Impl.OnCreate();
}

// Paints in layers: first a colour from the brush, the look or the base class, then the bitmap,
// then the size gripper and the Aero areas. With no brush, bitmap or look, the base class erases
// alone.
BOOL CDovoDialog::OnEraseBkgnd(CDC* pDC) {
  BOOL result = TRUE;
  if (m_brBkgr.GetSafeHandle() == nullptr && m_hBkgrBitmap == nullptr && !IsVisualManagerStyle()) {
    result = CDialog::OnEraseBkgnd(pDC);
  } else {
    CRect rectClient;
    GetClientRect(rectClient);
    // A tiled bitmap (location 0) covers the whole client area, so the colour beneath is skipped.
    // A bitmap in a corner leaves the rest bare and needs it.
    if (m_hBkgrBitmap == nullptr || m_nBkgrBitmapLocation != 0) {
      if (m_brBkgr.GetSafeHandle() != nullptr) {
        pDC->FillRect(rectClient, &m_brBkgr);
      } else if (IsVisualManagerStyle()) {
        CDovoVisualManager* look = CDovoVisualManager::GetInstance();
        if (IsBackstageMode()) {
          // The fill and the watermark are both drawn through a memory DC, so the page does not
          // flicker between them.
          CDovoMemDC memDC(*pDC, this);
          CDC& dc = memDC.GetDrawDC();
          look->OnFillWhiteDialog(&dc, this, rectClient);
          if (!m_rectBackstageWatermark.IsRectEmpty() && !dovoGlobalData.IsHighContrast()) {
            if (m_pBackstageWatermark != nullptr) {
              m_pBackstageWatermark->DrawEx(&dc, m_rectBackstageWatermark, 0);
            } else {
              OnDrawBackstageImage(&dc, m_rectBackstageWatermark);
            }
          }
        } else if (m_Impl.IsWhiteBackground()) {
          // White comes before the look's own fill, and the base class steps in only when the look
          // declines.
          pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
        } else if (!look->OnFillDialog(pDC, this, rectClient)) {
          CDialog::OnEraseBkgnd(pDC);
        }
      } else {
        CDialog::OnEraseBkgnd(pDC);
      }
    }
    if (m_hBkgrBitmap != nullptr) {
      const CSize size = m_sizeBkgrBitmap;
      if (m_nBkgrBitmapLocation == 0) {
        // The bitmap's size is the step, so neither side may be 0. A client 250 wide with a bitmap
        // 100 wide takes tiles at 0, 100 and 200, the last one cut off at the edge.
        for (int x = rectClient.left; x < rectClient.Width(); x += size.cx) {
          for (int y = rectClient.top; y < rectClient.Height(); y += size.cy) {
            pDC->DrawState(CPoint(x, y), size, m_hBkgrBitmap, DSS_NORMAL);
          }
        }
      } else {
        CPoint point = rectClient.TopLeft();
        // Locations 2 and 4 lie at the right, 3 and 4 at the bottom, and other nonzero values stay
        // at the top left. In a client 400 wide, a bitmap 150 wide at the right starts at 250.
        if (m_nBkgrBitmapLocation == 2 || m_nBkgrBitmapLocation == 4) point.x = rectClient.right - size.cx;
        if (m_nBkgrBitmapLocation == 3 || m_nBkgrBitmapLocation == 4) point.y = rectClient.bottom - size.cy;
        pDC->DrawState(point, size, m_hBkgrBitmap, DSS_NORMAL);
      }
    }
  }
  // Comes after the background, which would otherwise cover it.
  m_Impl.DrawSizeGripper(pDC);
  m_Impl.ClearAeroAreas(pDC);
  return result;
}

HBRUSH CDovoDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (m_brBkgr.GetSafeHandle() != nullptr || m_hBkgrBitmap != nullptr || IsVisualManagerStyle()) {
    // Controls need a brush that matches the dialog's own background; a null answer leaves the
    // choice to the base class.
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// The dialog owns m_pParentEdit and frees it here. The bitmap is deleted only if m_bAutoDestroyBmp
// says so; otherwise it stays with whoever supplied it.
void CDovoDialog::OnDestroy() {
  delete m_pParentEdit;
  m_pParentEdit = nullptr;
  if (m_bAutoDestroyBmp && m_hBkgrBitmap != nullptr) {
    ::DeleteObject(m_hBkgrBitmap);
    m_hBkgrBitmap = nullptr;
  }
  m_Impl.OnDestroy();
  CDialog::OnDestroy();
}

void CDovoDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  m_Impl.OnActivate(nState, pWndOther);
}

BOOL CDovoDialog::OnNcActivate(BOOL bActive) {
  // Calls the window procedure directly, passing by CDialog's handler. A zero result means the
  // change was refused, and the caption is then left as it is.
  const BOOL result = static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, bActive, 0));
  if (result) m_Impl.OnNcActivate(bActive);
  return result;
}

void CDovoDialog::OnEnable(BOOL bEnable) {
  CDialog::OnEnable(bEnable);
  // A disabled dialog shows its caption as inactive, by the same path as a loss of activation.
  m_Impl.OnNcActivate(bEnable);
}

void CDovoDialog::OnNcPaint() {
  // Default passes on the original message, with its update region, when m_Impl has not painted
  // the frame.
  if (!m_Impl.OnNcPaint()) Default();
}

void CDovoDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  if (!m_Impl.OnNcCalcSize(bCalcValidRects, lpncsp)) CDialog::OnNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CDovoDialog::OnNcHitTest(CPoint point) {
  const UINT hit = m_Impl.HitTest(point);
  // 0 means that m_Impl claims no part of the frame at this point.
  return hit != 0 ? hit : CDialog::OnNcHitTest(point);
}

// Here and in the three mouse handlers that follow, m_Impl sees the message first but cannot
// swallow it: the base class gets it in each case.
void CDovoDialog::OnNcMouseMove(UINT nHitTest, CPoint point) {
  m_Impl.OnNcMouseMove(nHitTest, point);
  CDialog::OnNcMouseMove(nHitTest, point);
}

void CDovoDialog::OnMouseMove(UINT nFlags, CPoint point) {
  m_Impl.OnMouseMove(point);
  CDialog::OnMouseMove(nFlags, point);
}

void CDovoDialog::OnLButtonDown(UINT nFlags, CPoint point) {
  m_Impl.OnLButtonDown(point);
  CDialog::OnLButtonDown(nFlags, point);
}

void CDovoDialog::OnLButtonUp(UINT nFlags, CPoint point) {
  m_Impl.OnLButtonUp(point);
  CDialog::OnLButtonUp(nFlags, point);
}

void CDovoDialog::OnSize(UINT nType, int cx, int cy) {
  m_Impl.OnOwnerSize();
  // The base class hears of minimising, of maximising and of the first size after a maximised
  // state, which m_bWasMaximized remembers. Ordinary resizing goes straight to the layout.
  if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_bWasMaximized) {
    CDialog::OnSize(nType, cx, cy);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
  }
  AdjustControlsLayout();
}

void CDovoDialog::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
  if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0) m_Impl.OnWindowPosChanged(lpwndpos);
  CDialog::OnWindowPosChanged(lpwndpos);
  // The shadow follows once the base class has handled the new position.
  if (m_Impl.m_pShadow != nullptr) m_Impl.m_pShadow->Reposition();
}

void CDovoDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  m_Impl.OnGetMinMaxInfo(lpMMI);
  CDialog::OnGetMinMaxInfo(lpMMI);
}

void CDovoDialog::OnShowWindow(BOOL bShow, UINT nStatus) {
  // WM_SHOWWINDOW arrives before the window becomes visible, so a stored placement takes effect
  // without a visible jump.
  m_Impl.LoadPlacement();
  CDialog::OnShowWindow(bShow, nStatus);
}

void CDovoDialog::OnSysCommand(UINT nID, LPARAM lParam) {
  m_Impl.OnSysCommand(nID, lParam);
  CDialog::OnSysCommand(nID, lParam);
}

LRESULT CDovoDialog::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  const LRESULT result = Default();
  // The default handling stores the new title but knows nothing of the look's caption, so the
  // frame is redrawn at once.
  if (result && IsVisualManagerStyle() && IsVisualManagerNCArea()) {
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  }
  return result;
}

LRESULT CDovoDialog::OnDWMCompositionChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_Impl.OnDWMCompositionChanged();
  return 0;
}

LRESULT CDovoDialog::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_Impl.OnChangeVisualManager();
  return 0;
}

void CDovoDialog::OnSysColorChange() {
  CDialog::OnSysColorChange();
  // The global data is shared, so only the main window refreshes it, here and in the two handlers
  // below. Other dialogs get the same messages and would repeat the work.
  if (AfxGetMainWnd() == this) dovoGlobalData.UpdateSysColors();
}

void CDovoDialog::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDialog::OnSettingChange(uFlags, lpszSection);
  if (AfxGetMainWnd() == this) dovoGlobalData.UpdateSysMetrics();
}

UINT CDovoDialog::OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData) {
  const UINT result = CDialog::OnPowerBroadcast(nPowerEvent, nEventData);
  if (nPowerEvent == PBT_APMRESUMESUSPEND && AfxGetMainWnd() == this) dovoGlobalData.Resume();
  return result;
}
