/*
 * Runs a dialog template as the surface of a docking pane. Creation stores the template, and
 * OnInitDialog then makes any OLE controls, applies the look and takes the client size as the
 * content size for scrolling. Mouse clicks are sorted by hit code: those on the caption and the
 * scroll arrows go to the pane, those on the dialog's surface to the default window handling.
 * While m_bVisualManagerStyle is set, painting first asks m_Impl or the visual manager, with the
 * base pane or a plain face colour as the fallback.
 */
#include "ui/docking/CDovoDialogBar.h"

#include <afxdisp.h>

#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// One-finger pan both ways, with gutter and inertia.
constexpr DWORD kPanFlags = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY |
                            GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA;

}  // namespace

IMPLEMENT_SERIAL(CDovoDialogBar, CDovoDockingControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CDovoDialogBar, CDovoDockingControlBar)
ON_WM_CREATE()
ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
END_MESSAGE_MAP()

CDovoDialogBar::CDovoDialogBar() : m_Impl(*this) {}

BOOL CDovoDialogBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, LPCTSTR lpszTemplateName,
                            UINT nStyle, UINT nID, DWORD dwTabbedStyle, DWORD dwLibraryStyle) {
  // Set before the window is made, since OnInitDialog reads it to create the OLE controls.
  m_dialogTemplate = lpszTemplateName;
  return CreateEx(0, lpszCaption, pParentWnd, CRect(0, 0, 0, 0), bHasGripper, nID, nStyle, dwTabbedStyle,
                  dwLibraryStyle);
}

BOOL CDovoDialogBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle,
                            UINT nID, DWORD dwTabbedStyle, DWORD dwLibraryStyle) {
  return Create(lpszCaption, pParentWnd, bHasGripper, MAKEINTRESOURCE(nIDTemplate), nStyle, nID, dwTabbedStyle,
                dwLibraryStyle);
}

int CDovoDialogBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
  return m_Impl.OnCreate();
}

LRESULT CDovoDialogBar::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  CDovoDockingControlBar::OnInitDialog(wParam, lParam);
  // A failure to create the OLE controls ends the setup here, before the look, the content size
  // and the pan gestures.
  if (afxOccManager != nullptr && m_pOccDialogInfo != nullptr &&
      !afxOccManager->CreateDlgControls(this, m_dialogTemplate, m_pOccDialogInfo))
    return FALSE;
  if (m_Impl.m_bVisualManagerStyle) m_Impl.EnableVisualManagerStyle(TRUE, FALSE, nullptr);
  if (m_bScrollingEnabled) {
    CRect client;
    GetClientRect(client);
    // The client size at this moment stands for the whole dialog, against which a smaller pane has
    // content to scroll.
    m_contentSize = client.Size();
    CDovoGestureConfig gestures;
    gestures.EnablePan(TRUE, kPanFlags);
    dovoGestureManager.SetGestureConfig(GetSafeHwnd(), gestures);
  }
  return TRUE;
}

BOOL CDovoDialogBar::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  if (m_Impl.m_bVisualManagerStyle) {
    // On a dialog the bar is part of the dialog's own themed ground.
    if (m_bIsDlgControl) {
      dovoGlobalData.DrawParentBackground(this, pDC);
      return TRUE;
    }
    if (CDovoVisualManager::GetInstance()->OnFillDialog(pDC, this, client)) return TRUE;
  }
  pDC->FillRect(client, &dovoGlobalData.m_brushFace);
  return TRUE;
}

void CDovoDialogBar::FillNonClientArea(CDC* pDC, const CRect& rectWnd) {
  if (m_Impl.m_bVisualManagerStyle && CDovoVisualManager::GetInstance()->OnFillDialog(pDC, this, rectWnd)) return;
  CDovoDockingControlBar::FillNonClientArea(pDC, rectWnd);
}

HBRUSH CDovoDialogBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (m_Impl.m_bVisualManagerStyle) {
    // No brush from the styling leaves the choice to the base pane.
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CDovoDockingControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

// The arrows' codes are taken as one unbroken run from kHitUp to kHitRight, which OnLButtonDblClk
// also relies on to index its table.
BOOL CDovoDialogBar::IsPaneHit(int hit, BOOL withCloseAndPin) {
  if (hit == HTCAPTION) return TRUE;
  if (hit >= static_cast<int>(CDovoDockingBarScrollButton::kHitUp) &&
      hit <= static_cast<int>(CDovoDockingBarScrollButton::kHitRight)) {
    return TRUE;
  }
  return withCloseAndPin && (hit == static_cast<int>(CDovoCaptionButton::kHitClose) ||
                             hit == static_cast<int>(CDovoCaptionButton::kHitPin) ||
                             hit == static_cast<int>(CDovoCaptionButton::kHitMenu));
}

void CDovoDialogBar::OnLButtonDown(UINT nFlags, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  // The dialog's own surface belongs to its controls: only the caption and
  // the pane's buttons start the pane's handling (and so a drag).
  if (IsPaneHit(HitTest(screen, TRUE), TRUE)) {
    CDovoDockingControlBar::OnLButtonDown(nFlags, point);
  } else {
    Default();
  }
}

void CDovoDialogBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CPoint screen = point;
  ClientToScreen(&screen);
  const int hit = HitTest(screen, TRUE);
  // Close, pin and menu do not count as pane hits here, so a double click on them gets the default
  // handling.
  if (!IsPaneHit(hit, FALSE)) {
    Default();
    return;
  }
  if (hit == HTCAPTION) {
    CDovoDockingControlBar::OnLButtonDblClk(nFlags, point);
    return;
  }
  // A double click on an arrow runs to that end of the content.
  static constexpr UINT kToEnd[] = {0x06FF, 0x07FF, 0xFF06, 0xFF07};
  BOOL arrows[4];
  // Taken before the scroll, because reaching an end can change which arrows are to show.
  GetArrows(arrows);
  // Only arrow codes get this far, so the index starts at 0 for kHitUp. The table must keep the
  // order of the codes.
  ScrollContent(kToEnd[hit - CDovoDockingBarScrollButton::kHitUp]);
  ReframeIfArrowsChanged(arrows);
}

void CDovoDialogBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CDovoDockingControlBar::OnWindowPosChanging(lpwndpos);
  // Only a pane without the resize style, and only a change of size, is held to the minimum.
  if ((GetBehaviourStyle() & DOVO_CBRS_RESIZE) != 0 || (lpwndpos->flags & SWP_NOSIZE) != 0) return;
  CSize minimum;
  GetMinSize(minimum);
  // A reference, so that raising it changes the proposed position itself: a horizontal pane
  // offered a height of 25 against a minimum of 40 becomes 40 high.
  int& side = IsHorizontal() ? lpwndpos->cy : lpwndpos->cx;
  const int least = IsHorizontal() ? minimum.cy : minimum.cx;
  if (side < least) {
    side = least;
    // Unless the flags rule out reordering, the enlarged pane drops beneath its siblings.
    lpwndpos->hwndInsertAfter = HWND_BOTTOM;
  }
}

void CDovoDialogBar::OnSize(UINT nType, int cx, int cy) {
  CDovoDockingControlBar::OnSize(nType, cx, cy);
  UpdateSizeGripper();
}

void CDovoDialogBar::OnDestroy() {
  // The styling is told first, before the base class handles the destruction.
  m_Impl.OnDestroy();
  CDovoDockingControlBar::OnDestroy();
}

LRESULT CDovoDialogBar::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
  // The controls' styling hears of the new look before the base pane reacts to it.
  if (m_Impl.m_bVisualManagerStyle) m_Impl.OnChangeVisualManager();
  return CDovoDockingControlBar::OnChangeVisualManager(wParam, lParam);
}

void CDovoDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CDovoDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
  // Carries the command update on to the dialog's child controls, so that their enabled state
  // follows the command handlers reached through pTarget.
  UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
