/*
 * Drops a popup menu when the button is pressed by mouse, Space, Down or Return, and turns the
 * choice into an ordinary click. The input handlers set m_bClickOnMenu and call OnShowMenu, which
 * stays inside the system's menu loop until the menu closes, so mouse and focus messages can
 * arrive while m_bMenuIsActive is still set; the handlers test that flag for this reason. In split
 * mode a press left of the arrow goes to the base button instead. Painting lets the base draw the
 * content in a narrowed rectangle, then adds the arrow and, in split mode, the separator.
 */
#include "ui/controls/CDovoMenuButton.h"

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/menus/CDovoPopupMenu.h"

IMPLEMENT_DYNAMIC(CDovoMenuButton, CDovoButton)

BEGIN_MESSAGE_MAP(CDovoMenuButton, CDovoButton)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

const UINT kGlyphArrowDown = 13;
const UINT kGlyphArrowRight = 14;

}  // namespace

int CDovoMenuButton::ArrowPartWidth() { return CDovoGlyphImages::Size().cx + 10; }

void CDovoMenuButton::ReleaseHeldCapture() {
  // ReleaseCapture acts on whichever window of the thread holds the capture, so it is called only
  // when this button recorded taking it.
  if (!m_bCaptured) return;
  ReleaseCapture();
  m_bCaptured = FALSE;
}

void CDovoMenuButton::OnShowMenu() {
  // The second test stops a key or press handled during the menu loop from opening a second menu.
  if (m_hMenu == nullptr || m_bMenuIsActive) return;
  CRect window;
  GetWindowRect(window);
  const CPoint position = m_bRightArrow ? CPoint(window.right, window.top) : CPoint(window.left, window.bottom);
  if (m_bStayPressed) m_bPushed = m_bHighlighted = TRUE;
  m_bMenuIsActive = TRUE;
  Invalidate();

  // The handle is kept in a local because the members must not be touched after ReportClick until
  // IsWindow has confirmed that the button still exists.
  const HWND hwnd = GetSafeHwnd();
  // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed,
  // instead of posting WM_COMMAND. The result is stored before ReportClick so that the parent can
  // read it while handling the click.
  m_nMenuResult = static_cast<int>(
      ::TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY, position.x, position.y, 0, hwnd, nullptr));
  if (m_nMenuResult != 0) ReportClick();
  // The parent may destroy the button while it handles the click.
  if (!::IsWindow(hwnd)) return;

  m_bPushed = m_bHighlighted = FALSE;
  m_bMenuIsActive = FALSE;
  Invalidate();
  UpdateWindow();
  ReleaseHeldCapture();
}

void CDovoMenuButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_SPACE || nChar == VK_DOWN) {
    m_bClickOnMenu = TRUE;
    OnShowMenu();
    return;
  }
  CDovoButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoMenuButton::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press that arrives while the menu is open goes to the default handling only, so it neither
  // reopens the menu nor starts a plain click.
  if (m_bMenuIsActive) {
    Default();
    return;
  }
  m_bClickOnMenu = TRUE;
  if (m_bDefaultClick) {
    CRect rectArrow;
    GetClientRect(rectArrow);
    // With a client width of 100 and a glyph 9 wide, the arrow part is 19 wide and starts at x =
    // 81; a press at x = 80 is a plain click.
    rectArrow.left = rectArrow.right - ArrowPartWidth();
    if (!rectArrow.PtInRect(point)) {
      m_bClickOnMenu = FALSE;
      // Clearing the last result lets the owner tell a click on the plain part (0) from a menu
      // choice.
      m_nMenuResult = 0;
      CDovoButton::OnLButtonDown(nFlags, point);
      return;
    }
  }
  SetFocus();
  OnShowMenu();
}

void CDovoMenuButton::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bStayPressed && m_bMenuIsActive && m_bPushed) {
    m_bClickiedInside = FALSE;
    Default();
    ReleaseHeldCapture();
  } else if (!m_bClickOnMenu) {
    // The base sees the release only if it also saw the press; a press that opened the menu was
    // never passed to it.
    CDovoButton::OnLButtonUp(nFlags, point);
  }
}

void CDovoMenuButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (!m_bMenuIsActive) CDovoButton::OnLButtonDblClk(nFlags, point);
  ReleaseHeldCapture();
}

void CDovoMenuButton::OnKillFocus(CWnd* pNewWnd) {
  // Focus lost to the open menu skips the base handler, so the button keeps its pressed look until
  // OnShowMenu resets it.
  if (m_bStayPressed && m_bMenuIsActive && m_bPushed) {
    Default();
    ReleaseHeldCapture();
    m_bClickiedInside = m_bHover = FALSE;
    return;
  }
  CDovoButton::OnKillFocus(pNewWnd);
}

// Without this answer a dialog would use the Down key to move the focus, and OnKeyDown would not
// get it.
UINT CDovoMenuButton::OnGetDlgCode() { return DLGC_WANTARROWS; }

BOOL CDovoMenuButton::PreTranslateMessage(MSG* pMsg) {
  // Return is taken here, before the dialog's own key handling can turn it into a press of the
  // default button. While a library popup menu is active the key is left to the normal path.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CDovoPopupMenu::GetActiveMenu() == nullptr) {
    m_bClickOnMenu = TRUE;
    OnShowMenu();
    return TRUE;
  }
  return CDovoButton::PreTranslateMessage(pMsg);
}

CSize CDovoMenuButton::SizeToContent(BOOL bCalcOnly) {
  CSize size = CDovoButton::SizeToContent(TRUE);
  size.cx += CDovoGlyphImages::Size().cx;
  if (!bCalcOnly) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return size;
}

void CDovoMenuButton::OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) {
  CDovoDrawOnGlass onGlass(m_bOnGlass);
  CRect rectContent = rectClient;
  rectContent.right -= ArrowPartWidth();
  CDovoButton::OnDrawContent(pDC, rectContent, uiState);

  CRect rectArrow = rectClient;
  rectArrow.left = rectContent.right;
  int variant = CDovoGlyphImages::kGray;
  if ((uiState & ODS_DISABLED) == 0) {
    // A text colour of -1 means none was set, so the arrow then follows the global button text
    // colour.
    const BOOL lookColor = m_bVisualManagerStyle && m_clrText != static_cast<COLORREF>(-1);
    variant = CDovoGlyphImages::GetStateByColor(lookColor ? m_clrText : dovoGlobalData.m_colorBtnText, FALSE);
  }
  CDovoGlyphImages::DrawCentered(pDC, m_bRightArrow ? kGlyphArrowRight : kGlyphArrowDown, rectArrow, variant);
  if (m_bDefaultClick) DrawSplitSeparator(pDC, rectArrow);
}

void CDovoMenuButton::DrawSplitSeparator(CDC* pDC, const CRect& rectArrow) {
  CRect separator(rectArrow.left, rectArrow.top, rectArrow.left + 2, rectArrow.bottom);
  separator.DeflateRect(0, 2);
  // Pressed classic buttons shift their content; the separator goes with it.
  if (!IsThemed() && IsPressed()) separator.OffsetRect(m_sizePushOffset);
  const CDovoGlobalData& global = dovoGlobalData;
  if (m_bOnGlass) {
    CDovoDrawManager(*pDC).DrawLine(separator.left, separator.top, separator.left, separator.bottom,
                                    global.m_colorBarDarkShadow);
  } else if (m_bVisualManagerStyle) {
    pDC->Draw3dRect(separator, global.m_colorBarDarkShadow, global.m_colorBarHighlight);
  } else {
    pDC->Draw3dRect(separator, global.m_colorDarkShadow, global.m_colorBtnHighlight);
  }
}
