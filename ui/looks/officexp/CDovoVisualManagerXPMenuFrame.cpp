/*
 * Draws a popup menu's border and shadow. The border is two nested frames that are then painted
 * over in places: along the image column, where a sub-menu meets its parent menu, and where a
 * top-level menu meets the button that opened it. The two helpers work out those last strips and
 * return an empty rectangle when there is nothing to join. The shadow is drawn directly, or
 * through an off-screen bitmap when part of the area must stay untouched.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The strip over both frame lines where a sub-menu opened flush with its parent menu meets it, or an empty one.
CRect SubMenuJoint(CDovoPopupMenu& menu, const CRect& rect) {
  CDovoPopupMenu* parent = menu.GetParentPopupMenu();
  if (parent == nullptr || !parent->IsShowingAllItems() || (menu.GetExStyle() & WS_EX_LAYOUTRTL) != 0 ||
      !menu.m_pParentBtn->m_bJoinsSubMenu) {
    return CRect();
  }
  const CDovoToolbarMenuButton* first = menu.GetMenuItem(0);
  if (first == nullptr) return CRect();
  CRect onScreen;
  CRect parentOnScreen;
  menu.GetWindowRect(onScreen);
  parent->GetWindowRect(parentOnScreen);
  // Two pixels wide to cover both frame lines. In a menu of (0, 0, 120, 200) whose first item ends
  // at 24, the joint is (0, 1, 2, 24).
  CRect joint(rect.left, rect.top + 1, rect.left + 2, first->m_rect.bottom);
  // A parent that starts further right means the sub-menu opened to its left, so the joint moves
  // to the right edge: (118, 1, 120, 24) in the same example.
  if (parentOnScreen.left > onScreen.left) joint.SetRect(rect.right - 2, joint.top, rect.right, joint.bottom);
  // A sub-menu that starts above its parent is joined at its lower end instead. With a first item
  // 22 high, the joint runs from 177 to 199.
  if (onScreen.top < parentOnScreen.top) {
    joint.bottom = rect.bottom - 1;
    joint.top = joint.bottom - first->m_rect.Height();
  }
  return joint;
}

// The gap in the outer frame line facing the button that opened the menu, or an empty one.
CRect ParentButtonGap(CDovoPopupMenu& menu, const CRect& rect) {
  const CDovoToolbarMenuButton* button = menu.m_pParentBtn;
  if (button == nullptr || button->m_pWndParent == nullptr || menu.GetParentPopupMenu() != nullptr ||
      !button->IsJoinedToMenu()) {
    return CRect();
  }
  CRect rectButton = button->m_rect;
  button->m_pWndParent->ClientToScreen(rectButton);
  CRect onScreen;
  menu.GetWindowRect(onScreen);
  // Moves the button from screen coordinates to ones relative to the menu window, to match rect.
  rectButton.OffsetRect(-onScreen.TopLeft());
  CRect gap;
  switch (menu.m_DropDirection) {
    case CDovoPopupMenu::kDropBelow:
      // The gap is a pixel short at both ends, leaving the button's own side lines whole: a button
      // from 0 to 40 opens the frame from 1 to 39.
      gap.SetRect(rectButton.left + 1, rect.top, rectButton.right - 1, rect.top + 1);
      break;
    case CDovoPopupMenu::kDropAbove:
      gap.SetRect(rectButton.left + 1, rect.bottom - 1, rectButton.right - 1, rect.bottom);
      break;
    case CDovoPopupMenu::kDropRight:
      gap.SetRect(rect.left, rectButton.top + 1, rect.left + 1, rectButton.bottom - 1);
      break;
    case CDovoPopupMenu::kDropLeft:
      gap.SetRect(rect.right - 1, rectButton.top + 1, rect.right, rectButton.bottom - 1);
      break;
    default:
      return CRect();
  }
  // A button much wider than its menu would leave no frame on that side: keep it closed.
  const BOOL sideways =
      menu.m_DropDirection == CDovoPopupMenu::kDropRight || menu.m_DropDirection == CDovoPopupMenu::kDropLeft;
  if (sideways ? rect.Height() < gap.Height() : rect.Width() < gap.Width()) return CRect();
  // Growing by one pixel lets a button that merely touches the menu count. One that ends at 0
  // still meets the gap row from 0 to 1, while one further off leaves the gap empty.
  rectButton.InflateRect(1, 1);
  gap.IntersectRect(gap, rect);
  gap.IntersectRect(gap, rectButton);
  return gap;
}

}  // namespace

void CDovoVisualManagerXP::OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) {
  DrawOnePixelFrame(pDC, rect, m_clrMenuBorder);
  DrawOnePixelFrame(pDC, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), m_clrMenuLight);
  // The image column reaches the outer frame.
  pDC->FillRect(CRect(rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 3), &m_brBarBkgnd);
  if (pMenu == nullptr) return;
  const CRect joint = SubMenuJoint(*pMenu, rect);
  // Must follow both frames, since it paints over them.
  if (!joint.IsRectEmpty()) pDC->FillRect(joint, &m_brBarBkgnd);
  if (CDovoToolBar::IsCustomizeMode() || !m_bConnectMenuToParentButton) return;
  const CRect gap = ParentButtonGap(*pMenu, rect);
  if (!gap.IsRectEmpty()) pDC->FillRect(gap, &m_brMenuConnect);
}

void CDovoVisualManagerXP::OnDrawMenuShadow(CDC* pDC, const CRect& rectClient, const CRect& rectExclude, int nDepth,
                                            int iMinBrightness, int iMaxBrightness, CBitmap* pBmpSaveBottom,
                                            CBitmap* pBmpSaveRight, BOOL bRTL) {
  if (rectExclude.IsRectNull()) {
    CDovoDrawManager(*pDC).DrawShadow(rectClient, nDepth, iMinBrightness, iMaxBrightness, pBmpSaveBottom, pBmpSaveRight,
                                      m_clrPopupShadow, !bRTL);
    return;
  }
  // Drawn off screen, so that the excluded part can be put back before anything shows.
  const CSize size(rectClient.Width() + nDepth, rectClient.Height() + nDepth);
  CDC memory;
  CBitmap bitmap;
  // On failure no shadow is drawn at all, and nothing has been selected into the memory DC yet.
  if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy)) return;
  CBitmap* previous = memory.SelectObject(&bitmap);
  const CPoint origin = rectClient.TopLeft();
  // The present pixels are copied in first, because the shadow is laid over them and the whole
  // bitmap goes back later.
  memory.BitBlt(0, 0, size.cx, size.cy, pDC, origin.x, origin.y, SRCCOPY);
  CDovoDrawManager(memory).DrawShadow(CRect(CPoint(0, 0), rectClient.Size()), nDepth, iMinBrightness, iMaxBrightness,
                                      pBmpSaveBottom, pBmpSaveRight, m_clrPopupShadow, !bRTL);
  // pDC has not been drawn on yet, so it still holds the original pixels of the excluded part.
  memory.BitBlt(rectExclude.left - origin.x, rectExclude.top - origin.y, rectExclude.Width(), rectExclude.Height(), pDC,
                rectExclude.left, rectExclude.top, SRCCOPY);
  pDC->BitBlt(origin.x, origin.y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while selected into a DC, and this one is destroyed at the end of
  // the method.
  memory.SelectObject(previous);
}
