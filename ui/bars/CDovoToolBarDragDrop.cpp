/*
 * Moves, copies, removes and resizes toolbar buttons with the mouse, in customize mode or during
 * an Alt drag. StartCustomizeDrag either begins a resize, carried on by MoveCustomizeResize and
 * EndCustomizeResize, or runs an OLE drag that returns only when it is over. Meanwhile the
 * drag-over handling keeps m_dropIndex and m_dropMarkRect up to date, and DropButton inserts at
 * that index. m_pDraggedButton links the two sides: it is set while the drag comes from this bar,
 * and DropButton clears it so that StartCustomizeDrag does not remove the button a second time.
 */
#include <afxole.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// A resized button keeps at least this much width right of its left edge.
constexpr int kResizeMinimum = 4;
// A drop this far along the bar from where the drag began makes or ends a group.
constexpr int kSmallDragDistance = 6;
// The insertion mark is this thick across the flow of the buttons.
constexpr int kMarkThickness = 6;

// Ends a rectangle of no width at the left (`atRight` FALSE) or right edge of a button.
CRect VerticalEdge(const CRect& button, BOOL atRight) {
  const int x = atRight ? button.right : button.left;
  return CRect(x, button.top, x, button.bottom);
}

CRect HorizontalEdge(const CRect& button, BOOL atBottom) {
  const int y = atBottom ? button.bottom : button.top;
  return CRect(button.left, y, button.right, y);
}

// The mark is made thick and kept inside the client area.
void Thicken(LONG& start, LONG& end, LONG clientStart, LONG clientEnd) {
  // An edge at 100 becomes a mark from 97 to 103. If the client area ends at 102, the mark shifts
  // to 96 to 102; if it starts at 100, the mark runs from 100 to 106.
  start = std::max<LONG>(clientStart, start - kMarkThickness / 2);
  end = start + kMarkThickness;
  if (end > clientEnd) {
    start -= end - clientEnd;
    end = clientEnd;
  }
}

}  // namespace

CDovoToolbarDropSource& CDovoToolBar::GetDropSource() {
  static CDovoToolbarDropSource dropSource;
  return dropSource;
}

// Arms an Alt drag when the pointer is over a button, the bar allows it, customize mode is off and
// Alt is held down. Only the Alt flag is set here; StartCustomizeDrag turns customize mode on just
// before the drag.
void CDovoToolBar::BeginAltDrag(CPoint point) {
  const int iButton = HitTest(point);
  if (iButton < 0) return;
  m_bAltCustomizeMode = FALSE;
  if (!m_bAltCustomization || !AllowAltCustomization() || m_bCustomizeMode) return;
  // The high bit tells whether the key is down at this moment.
  if ((::GetAsyncKeyState(VK_MENU) & 0x8000) == 0) return;
  m_bAltCustomizeMode = TRUE;
  m_selectedIndex = iButton;
  m_iHighlighted = -1;
  m_pSelectedToolBar = this;
}

void CDovoToolBar::EndAltDrag() {
  // Cleared already when the bar's window went during the drag.
  if (!m_bAltCustomizeMode) return;
  m_bAltCustomizeMode = FALSE;
  m_pSelectedToolBar = nullptr;
  // This does nothing if the drag never got as far as turning customize mode on.
  SetCustomizeMode(FALSE);
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
}

// The index must name an existing button, as the result of GetButton is used without a test. A
// press near the right edge starts a resize, except in an Alt drag, which only moves buttons.
void CDovoToolBar::StartCustomizeDrag(int iButton, CPoint point) {
  CDovoToolbarButton* pButton = GetButton(iButton);
  if (pButton->CanBeResized() && std::abs(point.x - pButton->m_rect.right) <= kResizeReach && !m_bAltCustomizeMode) {
    m_bResizing = TRUE;
    m_rectResize = pButton->m_rect;
    m_pWndCaptureOwner = SetCapture();
    ::SetCursor(dovoGlobalData.m_cursorSplitHorz);
    return;
  }
  if (!pButton->CanBeStored() || !pButton->OnBeforeDrag()) {
    m_pDraggedButton = nullptr;
    return;
  }
  // Reference counted: OLE may hold the source a little longer than the drag.
  COleDataSource* pSource = new COleDataSource;
  if (!pButton->PrepareDrag(*pSource)) {
    pSource->InternalRelease();
    m_pDraggedButton = nullptr;
    return;
  }
  ShowCommandPrompt(pButton->m_nID);
  CDovoToolbarDropSource& dropSource = GetDropSource();
  // The drop source is shared by the bars, so the flag from an earlier drag must be cleared.
  dropSource.m_bDragStarted = FALSE;
  m_ptDragStart = point;
  // The drop targets take drags only in customize mode.
  if (m_bAltCustomizeMode) m_bCustomizeMode = TRUE;
  // The rectangle is copied because the button may be moved or deleted by the time the drag
  // returns.
  const CRect rectStart = pButton->m_rect;
  CRect rectStartScreen = rectStart;
  ClientToScreen(rectStartScreen);
  // The handle is kept in a local because the bar object itself may be gone after DoDragDrop, and
  // its members could not be read then.
  const HWND hWnd = m_hWnd;
  const DROPEFFECT dropEffect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStartScreen, &dropSource);
  pSource->InternalRelease();
  if (!::IsWindow(hWnd)) {
    // The bar went with its window: only what all bars share is touched.
    if (m_bAltCustomizeMode) {
      m_bCustomizeMode = FALSE;
      m_bAltCustomizeMode = FALSE;
      m_pSelectedToolBar = nullptr;
    }
    return;
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  // A drag that never started, or ended where it began, counts as a plain click: the button is
  // highlighted and its popup index set.
  if (!dropSource.m_bDragStarted || rectStart.PtInRect(cursor)) {
    m_iHighlighted = iButton;
    SetPopupIndex(iButton);
  } else if (dropEffect == DROPEFFECT_COPY || m_bDragCopy || m_pDraggedButton == nullptr ||
             dropSource.m_bEscapePressed || !CanRemoveDraggedButton()) {
    // Copied, taken over by this bar's own drop, or called off.
    InvalidateRect(rectStart);
  } else {
    // What is left is a move to another target or a drop outside the bars, and in both cases the
    // button leaves this bar.
    RemoveDraggedButton(m_pDraggedButton);
  }
  m_pDraggedButton = nullptr;
  m_ptDragStart = CPoint(-1, -1);
}

void CDovoToolBar::RemoveDraggedButton(CDovoToolbarButton* pButton) {
  RemoveButton(ButtonToIndex(pButton));
  AdjustLocations();
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
  CWnd* pParent = GetParent();
  if (pParent != nullptr) pParent->RedrawWindow(nullptr, nullptr, kRedrawWhole);
  // In an Alt drag the layout is left to EndAltDrag, whose SetCustomizeMode(FALSE) lays out the
  // live, unlocked bars.
  if (!m_bAltCustomizeMode) AdjustLayout();
}

void CDovoToolBar::MoveCustomizeResize(CPoint point) {
  const CDovoToolbarButton* pButton = m_pDraggedButton;
  // With the left edge at 50, a pointer at 54 is ignored and one at 55 moves the frame, so the
  // width cannot collapse or turn negative.
  if (pButton != nullptr && point.x - pButton->m_rect.left > kResizeMinimum) {
    const CRect rectOld = m_rectResize;
    m_rectResize.right = point.x;
    CClientDC dc(this);
    // DrawDragRect inverts pixels, so it needs the previous rectangle to wipe the old frame while
    // drawing the new one.
    dc.DrawDragRect(m_rectResize, CSize(2, 2), rectOld, CSize(2, 2));
  }
  ::SetCursor(dovoGlobalData.m_cursorSplitHorz);
}

void CDovoToolBar::EndCustomizeResize(CPoint point, BOOL bApply) {
  CDovoToolbarButton* pButton = m_pDraggedButton;
  // A release within kResizeReach of the old edge is taken as a click and leaves the width alone.
  if (bApply && pButton != nullptr && point.x - pButton->m_rect.left > kResizeMinimum &&
      std::abs(point.x - pButton->m_rect.right) > kResizeReach) {
    pButton->OnSize(point.x - pButton->m_rect.left);
    AdjustLayout();
  }
  m_rectResize.SetRectEmpty();
  m_pDraggedButton = nullptr;
  m_bResizing = FALSE;
  // The full redraw also wipes the last inverted frame from the bar, whether or not the new width
  // was applied.
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
  GiveCaptureBack();
}

DROPEFFECT CDovoToolBar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (m_bRefuseCustomization) return DROPEFFECT_NONE;
  m_dropIndex = -1;
  GetDropSource().m_bDeleteOnDrop = FALSE;
  return OnDragOver(pDataObject, dwKeyState, point);
}

// Runs for each mouse move over the bar. It rebuilds the button from the OLE data just to ask
// whether it fits here, then updates the mark and the highlight and reports copy with Ctrl held,
// otherwise move.
DROPEFFECT CDovoToolBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (m_locked || m_bRefuseCustomization) return DROPEFFECT_NONE;
  // This button is a temporary for the test and is deleted on return; DropButton creates its own.
  const std::unique_ptr<CDovoToolbarButton> pButton(CDovoToolbarButton::CreateFromOleData(pDataObject));
  if (pButton == nullptr || !pButton->CanBeDroppedOn(this)) return DROPEFFECT_NONE;
  // StartCustomizeDrag reads this flag after the drag to tell a copy from a move.
  m_bDragCopy = (dwKeyState & MK_CONTROL) != 0;
  // The drag came from elsewhere, so this bar's own selection gives way.
  if (m_pDraggedButton == nullptr) {
    const int iSelected = m_selectedIndex;
    m_selectedIndex = -1;
    InvalidateButton(iSelected);
    UpdateWindow();
  }
  CRect rectMark;
  const int iDrop = FindDropIndex(point, rectMark);
  m_dropIndex = iDrop;
  if (rectMark != m_dropMarkRect) {
    CRect rectOld = m_dropMarkRect;
    // The old area is invalidated with a margin of 2 pixels so that no trace of the mark remains.
    rectOld.InflateRect(2, 2);
    m_dropMarkRect = rectMark;
    InvalidateRect(rectOld, TRUE);
    InvalidateRect(rectMark, TRUE);
    UpdateWindow();
  }
  const int iHot = HitTest(point);
  if (iHot != m_iHighlighted) {
    m_iHighlighted = iHot;
    SetPopupIndex(iHot);
  }
  if (iDrop == -1) return DROPEFFECT_NONE;
  return m_bDragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CDovoToolBar::OnDragLeave() {
  if (m_bRefuseCustomization) return;
  m_dropIndex = -1;
  CRect rectOld = m_dropMarkRect;
  rectOld.InflateRect(2, 2);
  InvalidateRect(rectOld, TRUE);
  UpdateWindow();
  m_dropMarkRect.SetRectEmpty();
  GetDropSource().m_bDeleteOnDrop = TRUE;
}

BOOL CDovoToolBar::DropButton(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  if (m_bRefuseCustomization || m_dropIndex < 0) return FALSE;
  // OnDragLeave resets m_dropIndex and the mark, so the index is saved before that call.
  int iDrop = m_dropIndex;
  CDovoToolbarButton* pDragged = m_pDraggedButton;
  m_pDraggedButton = nullptr;
  OnDragLeave();
  // Dropped on the button itself, nothing moves. FALSE leaves the outcome to StartCustomizeDrag.
  if (pDragged != nullptr && GetButton(HitTest(point)) == pDragged) return FALSE;

  std::unique_ptr<CDovoToolbarButton> pButton(CreateDroppedButton(pDataObject));
  if (pButton == nullptr) return FALSE;
  // A button that refuses here has dealt with the drop itself, so it counts as done and the new
  // object is deleted.
  if (!pButton->OnBeforeDrop(this)) return TRUE;
  // What the source bar kept with its button means nothing to this one.
  pButton->m_dwdItemData = 0;
  if (pDragged != nullptr && dropEffect != DROPEFFECT_COPY) {
    const int iDragged = ButtonToIndex(pDragged);
    // The places just before and just after the dragged button leave the order as it is: for
    // button 2 these are indexes 2 and 3. Such a drop can only make or end a group.
    if (iDrop == iDragged || iDrop == iDragged + 1) {
      OnSmallDrag(pDragged, m_ptDragStart, point);
      return TRUE;
    }
    RemoveButton(iDragged);
    // Removing the button shifts those behind it down by one: moving button 2 to index 5 inserts
    // at 4, while moving it to index 1 needs no correction.
    if (iDragged < iDrop) --iDrop;
    iDrop = std::min(iDrop, GetCount());
  }
  if (InsertButton(pButton.get(), iDrop) < 0) return FALSE;
  // The bar owns the button once it is inserted; until then the smart pointer deletes it on a
  // failed return.
  pButton.release();
  AdjustLayout();
  m_selectedIndex = -1;
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
  CWnd* pParent = GetParent();
  if (dynamic_cast<CDovoPopupMenu*>(pParent) != nullptr) pParent->RedrawWindow(nullptr, nullptr, kRedrawWhole);
  return TRUE;
}

// Finds the index at which a drop would insert and the rectangle of its mark, or returns -1 with
// no place to drop. The helpers supply an edge of no thickness, which is widened here.
int CDovoToolBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
  rectDrag.SetRectEmpty();
  point.y = std::max<LONG>(point.y, 0);
  const int count = GetCount();
  CRect client;
  GetClientRect(client);
  // An empty bar, or one holding only the chevron, takes the drop anywhere, and the mark fills the
  // client area.
  if (count == 0 || (count == 1 && m_customizeButton != nullptr)) {
    rectDrag = client;
    return 0;
  }
  const BOOL bHorz = IsHorizontal();
  int iDrop = bHorz ? FindDropIndexInRows(point, rectDrag) : FindDropIndexInColumn(point, rectDrag);
  if (iDrop < 0) return -1;
  // Nothing lands behind the chevron.
  if (m_customizeButton != nullptr && iDrop == count) iDrop = std::max(count - 1, 0);
  if (bHorz) {
    Thicken(rectDrag.left, rectDrag.right, client.left, client.right);
  } else {
    Thicken(rectDrag.top, rectDrag.bottom, client.top, client.bottom);
  }
  return iDrop;
}

// Takes the first button whose bottom edge is not above the point. For a button from 0 to 20, y =
// 15 gives the place after it, while y = 10, exactly in the middle, gives the place before it.
// Below the last button there is no place.
int CDovoToolBar::FindDropIndexInColumn(CPoint point, CRect& rectDrag) const {
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    // The index still advances for a skipped button, as it counts positions in the whole list.
    if (pButton == m_customizeButton) continue;
    const CRect& rect = pButton->m_rect;
    if (point.y < rect.top) {
      rectDrag = HorizontalEdge(rect, FALSE);
      return index;
    }
    if (point.y <= rect.bottom) {
      const BOOL bAfter = rect.bottom - point.y < point.y - rect.top;
      rectDrag = HorizontalEdge(rect, bAfter);
      return bAfter ? index + 1 : index;
    }
  }
  return -1;
}

BOOL CDovoToolBar::IsDropCandidate(const CDovoToolbarButton* pButton) const {
  return pButton->m_bVisible && !pButton->m_bIsHidden && pButton != m_customizeButton;
}

int CDovoToolBar::FindDropIndexInRows(CPoint point, CRect& rectDrag) const {
  // The rows' pitch: the row height and the gap between rows, if the bar wraps.
  int gap = -1;
  const CDovoToolbarButton* pPrevious = nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr && gap < 0;) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (!IsDropCandidate(pButton)) continue;
    if (pPrevious != nullptr && pButton->m_rect.top > pPrevious->m_rect.bottom) {
      gap = pButton->m_rect.top - pPrevious->m_rect.bottom;
    }
    pPrevious = pButton;
  }
  // With rows 22 high and a gap of 4, the pitch is 26, so y = 24 falls in row 0 and y = 30 in row
  // 1. With no gap found, the pitch is doubled to 44 and both fall in row 0.
  const int pitch = gap >= 0 ? GetRowHeight() + gap : 2 * GetRowHeight();
  const int targetRow = pitch > 0 ? point.y / pitch : 0;

  int row = 0;
  int index = 0;
  int lastIndex = -1;
  pPrevious = nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (!IsDropCandidate(pButton)) continue;
    const CRect& rect = pButton->m_rect;
    // A button that starts at or below the bottom of the one before it opens a new row.
    if (pPrevious != nullptr && rect.top >= pPrevious->m_rect.bottom) ++row;
    if (row > targetRow) {
      rectDrag = VerticalEdge(pPrevious->m_rect, TRUE);
      return index - 1;
    }
    if (row == targetRow) {
      if (point.x < rect.left) {
        rectDrag = VerticalEdge(rect, FALSE);
        return index;
      }
      if (point.x <= rect.right) {
        // The nearer edge wins, and the exact middle goes to the place before the button.
        const BOOL bAfter = rect.right - point.x < point.x - rect.left;
        rectDrag = VerticalEdge(rect, bAfter);
        return bAfter ? index + 1 : index;
      }
    }
    pPrevious = pButton;
    lastIndex = index;
  }
  // A point below the last row finds no place. To the right of the last row's last button, the
  // drop goes behind that button.
  if (row != targetRow || pPrevious == nullptr) return -1;
  rectDrag = VerticalEdge(pPrevious->m_rect, TRUE);
  return lastIndex + 1;
}

// Draws a beam with a cap at each end, two pixels thick, by drawing one-pixel lines twice. For a
// horizontal bar and a mark from 97 to 103, the stem lies at x = 99 and 100, and the second pass
// draws the caps one pixel further in and shorter. A vertical bar gets the same shape turned on
// its side.
void CDovoToolBar::DrawDragMarker(CDC* pDC) {
  if (m_markerPen.GetSafeHandle() == nullptr) m_markerPen.CreatePen(PS_SOLID, 1, dovoGlobalData.m_colorBtnText);
  CPen* pOldPen = pDC->SelectObject(&m_markerPen);
  const CRect& rect = m_dropMarkRect;
  for (int offset = 0; offset < 2; ++offset) {
    if (IsHorizontal()) {
      const int x = rect.left + rect.Width() / 2 + offset - 1;
      pDC->MoveTo(x, rect.top);
      pDC->LineTo(x, rect.bottom);
      pDC->MoveTo(rect.left + offset, rect.top + offset);
      pDC->LineTo(rect.right - offset, rect.top + offset);
      pDC->MoveTo(rect.left + offset, rect.bottom - offset - 1);
      pDC->LineTo(rect.right - offset, rect.bottom - offset - 1);
    } else {
      const int y = rect.top + rect.Height() / 2 + offset - 1;
      pDC->MoveTo(rect.left, y);
      pDC->LineTo(rect.right, y);
      pDC->MoveTo(rect.left + offset, rect.top + offset);
      pDC->LineTo(rect.left + offset, rect.bottom - offset);
      pDC->MoveTo(rect.right - offset - 1, rect.top + offset);
      pDC->LineTo(rect.right - offset - 1, rect.bottom - offset);
    }
  }
  // The pen is a member reused by later calls, so it must not stay selected in the caller's device
  // context.
  pDC->SelectObject(pOldPen);
}

// Builds a button from the dragged data for this bar; the caller owns it. Null means that the data
// holds no button.
CDovoToolbarButton* CDovoToolBar::CreateDroppedButton(COleDataObject* pDataObject) {
  CDovoToolbarButton* pButton = CDovoToolbarButton::CreateFromOleData(pDataObject);
  if (pButton == nullptr) return nullptr;
  const int tab = pButton->m_strText.Find(L'\t');
  // Menu text carries its shortcut after a tab: "Open\tCtrl+O" becomes "Open".
  if (tab >= 0) pButton->m_strText = pButton->m_strText.Left(tab);
  if (pButton->GetImage() < 0) {
    // Without an image the text must show, or the button would be blank.
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
  }
  return pButton;
}

// Turns a short drag along the bar into a group change: 8 pixels forward puts a separator before
// the button, 8 pixels back removes it. Less than kSmallDragDistance either way does nothing.
void CDovoToolBar::OnSmallDrag(CDovoToolbarButton* pButton, CPoint ptStart, CPoint ptEnd) {
  const int index = ButtonToIndex(pButton);
  // The first button has nothing before it to be separated from, and a negative index means that
  // the button was not found.
  if (index <= 0) return;
  const int distance = IsHorizontal() ? ptEnd.x - ptStart.x : ptEnd.y - ptStart.y;
  if (std::abs(distance) < kSmallDragDistance) return;
  const CDovoToolbarButton* pBefore = GetButton(index - 1);
  if (distance > 0) {
    if (pBefore->IsSeparator() || InsertSeparator(index) < 0) return;
  } else {
    if (!pBefore->IsSeparator()) return;
    // A separator the user cannot see stays.
    if (pBefore->m_bVisible) RemoveButton(index - 1);
  }
  AdjustLayout();
  m_selectedIndex = -1;
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
}
