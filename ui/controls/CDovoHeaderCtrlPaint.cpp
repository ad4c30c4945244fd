/*
 * Paints a header control off screen from back to front: the background, the platform's filter row
 * if the style asks for it, one cell per item, and a blank cell for the space to their right.
 * Backgrounds, borders, arrows and text colours come from the current visual manager, while
 * images, bitmaps and texts are drawn here. Within an item the arrow, the image and the bitmap
 * each cut their part off one shared text rectangle, and the text gets what is left.
 */
#include "ui/controls/CDovoHeaderCtrl.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

// Painting: the look's frames and arrows, the control's own images and texts.

namespace {

const int kTextMargin = 5;
const int kArrowMargin = 5;
// How much of the arrow square's height is left empty above and below it.
const double kArrowInset = 0.134;
const int kMaxItemText = 255;

}  // namespace

// A font set on the control wins, then the stock GUI font for a dialog control, then the library's
// main font. FromHandle may return a temporary wrapper, so the result is for use at once and not
// for keeping.
CFont* CDovoHeaderCtrl::GetDrawingFont() const {
  if (m_hFont != nullptr) return CFont::FromHandle(m_hFont);
  if (m_bIsDlgControl) return CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  return &dovoGlobalData.m_fontMain;
}

void CDovoHeaderCtrl::OnFillBackground(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CDovoVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, pDC, client);
}

void CDovoHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow) {
  CDovoVisualManager::GetInstance()->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, m_bAscending);
}

void CDovoHeaderCtrl::OnDraw(CDC* pDC) {
  CDovoMemDC memDC(*pDC, this);
  CDC& dc = memDC.GetDrawDC();
  OnFillBackground(&dc);
  // The platform draws the filter row; the items are drawn over its upper half.
  if ((GetStyle() & HDS_FILTERBAR) != 0) {
    // SendMessage returns only after the message is handled, so the flag is TRUE for exactly that
    // time.
    m_bIsPrintingClient = TRUE;
    SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
    m_bIsPrintingClient = FALSE;
  }
  CFont* pOldFont = dc.SelectObject(GetDrawingFont());
  dc.SetTextColor(dovoGlobalData.m_colorBtnText);
  dc.SetBkMode(TRANSPARENT);
  DrawItems(&dc);
  dc.SelectObject(pOldFont);
}

void CDovoHeaderCtrl::DrawItems(CDC* pDC) {
  const BOOL bFilterBar = (GetStyle() & HDS_FILTERBAR) != 0;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  const int iUnderMouse = ItemAt(cursor);

  CRect client;
  GetClientRect(client);
  CRect rectLast = client;
  int nRight = client.left;
  const int nCount = GetItemCount();
  for (int i = 0; i < nCount; ++i) {
    CRect rect;
    GetItemRect(i, rect);
    if (bFilterBar) rect.bottom = rect.top + rect.Height() / 2;
    // Without the save and restore the clips would add up, and the second item would be cut to its
    // overlap with the first, which is empty.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rect);
    OnDrawItem(pDC, i, rect, m_bIsMousePressed && iUnderMouse == i, m_nHighlightedItem == i);
    pDC->RestoreDC(nSaved);
    // Items can be shown in another order than their indexes, so the last index need not be the
    // rightmost item.
    nRight = std::max(nRight, static_cast<int>(rect.right));
    rectLast = rect;
  }
  // With no items this covers the whole client area. In a client 300 wide the right edge is 301,
  // so the last column falls outside.
  const CRect rectRest(nRight, rectLast.top, client.right + 1, rectLast.bottom);
  OnDrawItem(pDC, -1, rectRest, FALSE, FALSE);
}

void CDovoHeaderCtrl::OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted) {
  CDovoVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, pDC, rect, bIsPressed, bIsHighlighted);
  if (iItem < 0) return;

  CRect rectText = rect;
  const int iState = GetColumnState(iItem);
  if (iState != 0) rectText.right = DrawItemSortArrow(pDC, rect, iState, bIsPressed);

  // The buffer holds one character more than GetItem is told of, so a text cut to fit still ends
  // in a null for DrawText.
  TCHAR text[kMaxItemText + 1] = {};
  HDITEM item = {};
  item.mask = HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
  item.pszText = text;
  item.cchTextMax = kMaxItemText;
  if (!GetItem(iItem, &item)) return;

  DrawItemImage(pDC, item, rectText);
  DrawItemBitmap(pDC, item, rectText);
  if ((item.fmt & HDF_STRING) != 0) DrawItemText(pDC, item, rectText, bIsPressed, bIsHighlighted);
}

// The arrow sits in a square at the item's right end.
int CDovoHeaderCtrl::DrawItemSortArrow(CDC* pDC, CRect rect, int iState, BOOL bIsPressed) {
  // In an item 100 wide and 24 high the square spans x 81 to 95 and y 5 to 19, and the text ends
  // at 80. The inset, 14 * 0.134 cut to 1, leaves the arrow y 6 to 18.
  CRect rectArrow = rect;
  rectArrow.DeflateRect(kArrowMargin, kArrowMargin);
  rectArrow.left = rectArrow.right - rectArrow.Height();
  // A pressed arrow grows to the right and down; its left edge stays, so the text limit is the
  // same in both states.
  if (bIsPressed) {
    rectArrow.right++;
    rectArrow.bottom++;
  }
  const int nTextRight = rectArrow.left - 1;
  const int nInset = static_cast<int>(rectArrow.Width() * kArrowInset);
  rectArrow.DeflateRect(0, nInset);
  // OnDrawSortArrow takes the direction from this member, so it is set for each arrow before the
  // call.
  m_bAscending = iState > 0;
  OnDrawSortArrow(pDC, rectArrow);
  return nTextRight;
}

void CDovoHeaderCtrl::DrawItemImage(CDC* pDC, const HDITEM& item, CRect& rectText) {
  if ((item.fmt & HDF_IMAGE) == 0 || item.iImage < 0) return;
  CImageList* pImages = GetImageList();
  if (pImages == nullptr || pImages->GetSafeHandle() == nullptr) return;
  int cx = 0;
  int cy = 0;
  pImages->GetIconSize(&cx, &cy);
  pImages->Draw(pDC, item.iImage, CPoint(rectText.left + 1, (rectText.top + rectText.bottom - cy) / 2), ILD_NORMAL);
  rectText.left += cx;
}

void CDovoHeaderCtrl::DrawItemBitmap(CDC* pDC, const HDITEM& item, CRect& rectText) {
  if ((item.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) == 0 || item.hbm == nullptr) return;
  BITMAP bitmap = {};
  if (::GetObject(item.hbm, sizeof(bitmap), &bitmap) == 0) return;
  int x = 0;
  // The right side wins if both flags are set. With the text ending at 80, a bitmap 16 wide starts
  // at 63, which becomes the new text end.
  if ((item.fmt & HDF_BITMAP_ON_RIGHT) != 0) {
    x = rectText.right - 1 - bitmap.bmWidth;
    rectText.right = x;
  } else {
    x = rectText.left + 1;
    rectText.left = x + bitmap.bmWidth;
  }
  const int y = rectText.top + std::max(0, (rectText.Height() - static_cast<int>(bitmap.bmHeight)) / 2);
  pDC->DrawState(CPoint(x, y), CSize(bitmap.bmWidth, bitmap.bmHeight), item.hbm, DSS_NORMAL);
}

void CDovoHeaderCtrl::DrawItemText(CDC* pDC, const HDITEM& item, CRect rectText, BOOL bIsPressed, BOOL bIsHighlighted) {
  const COLORREF color = CDovoVisualManager::GetInstance()->GetHeaderCtrlTextColor(this, bIsPressed, bIsHighlighted);
  // A colour of -1 means the look has none of its own, and the text keeps the colour OnDraw
  // selected.
  const BOOL bOwnColor = color != static_cast<COLORREF>(-1);
  const COLORREF oldColor = bOwnColor ? pDC->SetTextColor(color) : 0;
  rectText.DeflateRect(kTextMargin, 0);
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  if ((item.fmt & HDF_CENTER) != 0) {
    format |= DT_CENTER;
  } else if ((item.fmt & HDF_RIGHT) != 0) {
    format |= DT_RIGHT;
  }
  pDC->DrawText(item.pszText, -1, rectText, format);
  if (bOwnColor) pDC->SetTextColor(oldColor);
}
