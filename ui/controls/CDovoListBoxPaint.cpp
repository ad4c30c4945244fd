/*
 * Paints a list box: its background, its rows and its border. WM_PAINT goes through a memory DC
 * and printing goes straight to the caller's DC, but both end in OnDraw, which fills the
 * background and works out each visible row's rectangle, fill and text colour. OnDrawItemContent
 * then places the check box, image, caption rule and description, and passes the text to
 * DrawItemText. These two rely on the font, text colour and transparent background mode that
 * OnDraw has already set in the DC.
 */
#include "ui/controls/CDovoListBox.h"

#include <algorithm>

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/CDovoStatic.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Stands for the list when the look is asked about a static's rule.
class RuleStatic : public CDovoStatic {
 public:
  // No window is created for this object; it only carries the backstage flag to the look.
  explicit RuleStatic(BOOL bBackstage) { m_bBackstageMode = bBackstage; }
};

// An RGB colour has a zero high byte, so this value can't collide with a real one and can mean
// that no colour was chosen.
const COLORREF kNoColor = static_cast<COLORREF>(-1);

int HorizontalExtentOf(CListBox* pList) { return static_cast<int>(pList->SendMessage(LB_GETHORIZONTALEXTENT)); }

}  // namespace

BOOL CDovoListBox::OnEraseBkgnd(CDC* pDC) {
  // OnDraw fills the whole client area anyway, so erasing first would only add flicker. A list
  // with a horizontal extent still gets the platform's erase.
  if (HorizontalExtentOf(this) <= 0) return TRUE;
  return CListBox::OnEraseBkgnd(pDC);
}

void CDovoListBox::OnPaint() {
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  CRgn rgnClip;
  rgnClip.CreateRectRgnIndirect(rectClient);
  dc.SelectClipRgn(&rgnClip);
  {
    // The inner block destroys memDC while the clip region is still selected and dc is still open,
    // so whatever its destructor sends to dc stays inside the client area.
    CDovoMemDC memDC(dc, this);
    OnDraw(&memDC.GetDrawDC());
  }
  dc.SelectClipRgn(nullptr);
}

LRESULT CDovoListBox::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) != 0) OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CDovoListBox::OnNcPaint() {
  CListBox::OnNcPaint();
  const BOOL bBorder = (GetExStyle() & WS_EX_CLIENTEDGE) != 0 || (GetStyle() & WS_BORDER) != 0;
  // The platform's border stays unless the list has one and either the look or glass requires it
  // to be painted over.
  if (!bBorder || (!m_bVisualManagerStyle && !m_bOnGlass)) return;
  CDovoDrawOnGlass onGlass(m_bOnGlass);
  CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

void CDovoListBox::OnDraw(CDC* pDC) {
  // The font behind a kept handle may have been deleted. The handle is then dropped, the text
  // height is reset with it, and the rows below fall back to m_fontMain.
  if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT) {
    m_hFont = nullptr;
    m_nTextHeight = -1;
  }
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  CRect rectClient;
  GetClientRect(rectClient);
  const DWORD dwStyle = GetStyle();
  const BOOL bNoSel = (dwStyle & LBS_NOSEL) != 0;
  const int nScroll = GetScrollPos(SB_HORZ);

  COLORREF clrTextDefault = dovoGlobalData.m_colorWindowText;
  if (m_bVisualManagerStyle) {
    // The look both paints the background and returns the text colour for rows that get no colour
    // of their own.
    clrTextDefault = pLook->OnFillListBox(pDC, this, rectClient);
  } else {
    pDC->FillRect(rectClient, &dovoGlobalData.m_brushWindow);
  }
  if (m_bBackstageMode && m_bPropertySheetNavigator) {
    if (auto* pSheet = dynamic_cast<CDovoPropertySheet*>(GetParent())) pSheet->DrawPageImage(pDC, this);
    RuleStatic rule(TRUE);
    // The rule is one pixel wide, just inside the right edge: a client area 200 wide gets it from
    // x = 197 to 198.
    pLook->OnDrawEtchedSeparator(
        pDC, &rule, CRect(rectClient.right - 3, rectClient.top, rectClient.right - 2, rectClient.bottom), FALSE);
  }

  const int nTop = GetTopIndex();
  const int nCount = GetCount();
  // An empty list has its background by now. Leaving before the font is selected means there is
  // nothing to restore in the DC.
  if (nTop == LB_ERR || nCount <= 0) return;
  pDC->SetBkMode(TRANSPARENT);
  CFont* pOldFont = pDC->SelectObject(m_hFont != nullptr ? CFont::FromHandle(m_hFont) : &dovoGlobalData.m_fontMain);

  CArray<int, int> selected;
  const int nSelCount = GetSelCount();
  // GetSelCount answers LB_ERR for a single-selection list, so its one selected row is put into
  // the same array that the multiple-selection branch fills.
  if (nSelCount == LB_ERR || bNoSel) {
    if (GetCurSel() != LB_ERR) selected.Add(GetCurSel());
  } else if (nSelCount > 0) {
    // GetSelItems writes straight into the array's memory, so the size must be set first.
    selected.SetSize(nSelCount);
    GetSelItems(nSelCount, selected.GetData());
  }
  const BOOL bFocused = GetFocus() == this;
  BOOL bFocusDrawn = FALSE;
  CSize sizeGlyph(0, 0);
  pLook->GetGlyphImageSize(sizeGlyph, FALSE);

  for (int nIndex = nTop; nIndex < nCount; nIndex++) {
    CRect rect;
    GetItemRect(nIndex, rect);
    // Rows are visited downwards from the top index, so the first one outside the client area ends
    // the walk.
    if (rect.top >= rectClient.bottom || rect.bottom <= rectClient.top) break;
    // The row takes the full scrollable width and is then shifted by the scroll position. With a
    // client width of 200, an extent of 500 and a scroll of 120, 0..200 becomes 0..500, then
    // -120..380, and -118..378 after the deflation.
    if (HorizontalExtentOf(this) > rect.Width()) rect.right = rect.left + HorizontalExtentOf(this);
    rect.OffsetRect(-nScroll, 0);
    rect.DeflateRect(2, 0);

    const BOOL bCaption = IsCaptionItem(nIndex);
    CRect rectPin(0, 0, 0, 0);
    // The pin column is cut from the right of the row. With a glyph 16 wide, a row at 2..198 keeps
    // 2..172 and the pin gets 172..198. Captions leave rectPin empty, which ends their pass before
    // the pin is drawn.
    if (m_bHasPins && !bCaption) {
      rectPin = rect;
      rect.right -= sizeGlyph.cx + 10;
      rectPin.left = rect.right;
    }
    BOOL bSelected = FALSE;
    for (int i = 0; i < selected.GetSize() && !bSelected; i++) bSelected = selected[i] == nIndex;
    const BOOL bHighlighted = nIndex == m_nHighlightedItem || (bSelected && bFocused);

    COLORREF clrText = kNoColor;
    // While the mouse is over the pin, only the pin gets the hot fill; the row itself is then
    // filled only if it is selected.
    const BOOL bHotFill = bHighlighted && m_bHighlightTracking && !m_bIsPinHighlighted;
    if (!bCaption && !bNoSel && (bSelected || bHotFill)) {
      if (m_bVisualManagerStyle) {
        clrText = pLook->OnFillListBoxItem(pDC, this, nIndex, rect, bHighlighted && m_bHighlightTracking, bSelected);
      } else {
        pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
        if (bHighlighted && m_bHighlightTracking) {
          pDC->DrawFocusRect(rect);
          // DrawFocusRect works by XOR, so a second call on the same rectangle would wipe out the
          // first. The flag lives outside the loop and also keeps later rows from reaching the
          // focus step below.
          bFocusDrawn = TRUE;
        }
        clrText = dovoGlobalData.m_colorSelectionText;
      }
    }
    // This comes after the fill so that the disabled colour wins over the selection's text colour.
    if (!IsWindowEnabled() || !IsItemEnabled(nIndex)) clrText = pLook->GetDisabledTextColor();
    pDC->SetTextColor(clrText == kNoColor ? clrTextDefault : clrText);
    OnDrawItemContent(pDC, rect, nIndex);

    if (bFocused && !bFocusDrawn && !bCaption && !bNoSel) {
      // With nothing selected each row qualifies, and bFocusDrawn leaves the rectangle on the
      // first visible row that isn't a caption. A multiple-selection list uses the caret row
      // instead, and an extended one also accepts the row being pressed with the mouse when
      // highlight tracking is off.
      BOOL bFocusRect = selected.IsEmpty();
      if ((dwStyle & LBS_MULTIPLESEL) != 0) {
        bFocusRect = nIndex == GetCaretIndex();
      } else if ((dwStyle & LBS_EXTENDEDSEL) != 0) {
        bFocusRect = bFocusRect || (!m_bHighlightTracking && nIndex == m_nHighlightedItem &&
                                    (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0);
      }
      if (bFocusRect) {
        pDC->DrawFocusRect(rect);
        bFocusDrawn = TRUE;
      }
    }

    if (rectPin.IsRectEmpty()) continue;
    const BOOL bPinHot = nIndex == m_nHighlightedItem && m_bIsPinHighlighted;
    COLORREF clrPinFill = kNoColor;
    if (bPinHot) {
      if (m_bVisualManagerStyle) {
        clrPinFill = pLook->OnFillListBoxItem(pDC, this, nIndex, rectPin, TRUE, FALSE);
      } else {
        pDC->FillRect(rectPin, &dovoGlobalData.m_brushSelection);
      }
    }
    // All three channels must exceed 192: RGB(230, 240, 250) counts as light, RGB(230, 240, 180)
    // does not. Without a colour from the look the fill counts as not light.
    const BOOL bLightFill = clrPinFill != kNoColor && GetRValue(clrPinFill) > 192 && GetGValue(clrPinFill) > 192 &&
                            GetBValue(clrPinFill) > 192;
    const CPoint ptGlyph(rectPin.CenterPoint().x - sizeGlyph.cx / 2, rectPin.CenterPoint().y - sizeGlyph.cy / 2);
    pLook->OnDrawPin(pDC, CRect(ptGlyph, sizeGlyph), IsItemPinned(nIndex), !bLightFill, bPinHot, FALSE,
                     !IsItemEnabled(nIndex));
  }
  // The font must leave the DC, because a font that is still selected can't be deleted properly.
  pDC->SelectObject(pOldFont);
}

// Works on its own copy of the rectangle, whose left edge moves right as the check box and the
// image take their space. nLeft keeps the original edge for the tab stops.
void CDovoListBox::OnDrawItemContent(CDC* pDC, CRect rect, int nIndex) {
  const int nLeft = rect.left;
  const int nMargin = Margin();
  const int nTextHeight = TextHeight();
  const BOOL bCaption = IsCaptionItem(nIndex);
  CFont* pOldFont = nullptr;
  if (bCaption) {
    pOldFont = pDC->SelectObject(&dovoGlobalData.m_fontLarge);
  } else {
    if (m_bHasCheckBoxes) {
      const CSize sizeCheck = CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize();
      CRect rectCell(rect.left, rect.top, rect.left + sizeCheck.cx + nMargin, rect.bottom);
      // With descriptions the box sits near the title rather than in the middle of the row. For a
      // row at 0..40, a text height of 16 and a box 13 high, the cell becomes 8..21.
      if (m_nDescrRows > 0) {
        rectCell.DeflateRect(0, nTextHeight / 2);
        rectCell.bottom = rectCell.top + sizeCheck.cy;
      }
      const CPoint ptCheck(rectCell.left + std::max(0, static_cast<int>(rectCell.Width() - sizeCheck.cx) / 2),
                           rectCell.top + std::max(0, static_cast<int>(rectCell.Height() - sizeCheck.cy) / 2));
      const CRect rectCheck(ptCheck, sizeCheck);
      rect.left = rectCheck.right;
      const BOOL bEnabled = IsWindowEnabled() && IsItemEnabled(nIndex);
      CDovoVisualManager::GetInstance()->OnDrawCheckBox(
          pDC, rectCheck, GetCheck(nIndex), nIndex == m_nHighlightedItem && m_bIsCheckHighlighted, FALSE, bEnabled);
    }
    const int nImage = GetItemImage(nIndex);
    if ((m_hImageList != nullptr || m_ImageBrowse.GetCount() > 0) && nImage >= 0) {
      CRect rectImage = rect;
      // An image lower than half the row is lined up with the title. With a row height of 60, two
      // description rows, a text height of 15 and an image 16 high, the band is 5..25 and the
      // image starts at 7.
      if (m_bHasDescriptions && m_nDescrRows > 0 && m_sizeImage.cy < rect.Height() / 2) {
        rectImage.DeflateRect(0, nTextHeight / 3);
        rectImage.bottom = rectImage.top + rect.Height() / (m_nDescrRows + 1);
      }
      const CPoint ptImage(rectImage.left + nMargin,
                           rectImage.top + std::max(0, (rectImage.Height() - static_cast<int>(m_sizeImage.cy)) / 2));
      if (m_hImageList != nullptr) {
        ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), ptImage.x, ptImage.y, ILD_TRANSPARENT);
      } else {
        m_ImageBrowse.DrawEx(pDC, CRect(ptImage, m_sizeImage), nImage);
      }
      // The gap after the image grows with it: for a width of 32 and a margin of 4 it is max(8,
      // 10) = 10, so the text starts 42 pixels further right.
      rect.left += m_sizeImage.cx + std::max(2 * nMargin, static_cast<int>(m_sizeImage.cx) / 3);
      rect.right -= 2 * nMargin;
    } else {
      rect.DeflateRect(nMargin, 0);
    }
  }

  CString strText;
  GetText(nIndex, strText);
  const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  if (bCaption) {
    const int nHeight = DrawItemText(pDC, nLeft, rect, nIndex, strText, nFormat);
    const int x1 = rect.left;
    const int x2 = rect.right - (nMargin + 1);
    // The rule's position follows the height that DrawItemText returned: a row at 0..30 and a
    // height of 20 give y = 15 + 10 = 25.
    const int y = (rect.top + rect.bottom) / 2 + nHeight / 2;
    RuleStatic rule(m_bBackstageMode);
    CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
    const BOOL bHighContrast = dovoGlobalData.IsHighContrast();
    if (!bHighContrast && pLook->IsOwnerDrawStaticFrame(&rule)) {
      pLook->OnDrawEtchedSeparator(pDC, &rule, CRect(x1, y, x2, y + 1), TRUE);
    } else {
      CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorShadow);
      CPen* pOldPen = pDC->SelectObject(&pen);
      pDC->MoveTo(x1, y);
      pDC->LineTo(x2, y);
      // The local pen must be out of the DC before it is destroyed at the end of this block.
      pDC->SelectObject(pOldPen);
    }
    pDC->SelectObject(pOldFont);
    return;
  }
  if (!m_bHasDescriptions || m_nDescrRows == 0) {
    DrawItemText(pDC, nLeft, rect, nIndex, strText, nFormat);
    return;
  }
  pOldFont = pDC->SelectObject(m_hFont != nullptr ? CFont::FromHandle(m_hFont) : &dovoGlobalData.m_fontMainBold);
  const int nRowHeight = rect.Height();
  rect.DeflateRect(0, nTextHeight / 3);
  // The title's share comes from the height before deflation. A row of 60 with two description
  // rows and a text height of 15 gives the title 5..25 and leaves 25..55 for the description.
  const CRect rectText(rect.left, rect.top, rect.right, rect.top + nRowHeight / (m_nDescrRows + 1));
  DrawItemText(pDC, nLeft, rectText, nIndex, strText, nFormat);
  // The description is drawn in the font OnDraw selected, so the title's font goes first.
  pDC->SelectObject(pOldFont);
  const CString strDescription = GetItemDescription(nIndex);
  if (!strDescription.IsEmpty()) {
    CRect rectDescription(rect.left, rectText.bottom, rect.right, rect.bottom);
    pDC->DrawText(strDescription, rectDescription, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
}

// Returns the text height from DrawText. With tab stops enabled, the text is drawn piece by piece
// between tabs and the tallest piece counts.
int CDovoListBox::DrawItemText(CDC* pDC, int nLeft, CRect rect, int /*nIndex*/, const CString& strText, UINT nFormat) {
  if ((GetStyle() & LBS_USETABSTOPS) == 0) {
    CRect rectText = rect;
    return pDC->DrawText(strText, rectText, nFormat);
  }
  // A single tab stop is a repeating interval; several are separate positions, and tabs beyond the
  // last one fall back to nLeft.
  const int nStep = m_arTabStops.GetSize() == 1 ? DialogUnitsToPixels(m_arTabStops[0]) : 0;
  int nHeight = 0;
  int x = rect.left;
  int nStart = 0;
  for (int k = 0;; k++) {
    const int nTab = strText.Find(_T('\t'), nStart);
    const CString strPiece = nTab < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nTab - nStart);
    CRect rectPiece(x, rect.top, rect.right, rect.bottom);
    nHeight = std::max(nHeight, pDC->DrawText(strPiece, rectPiece, nFormat));
    if (nTab < 0) break;
    nStart = nTab + 1;
    int nStop = nLeft;
    if (m_arTabStops.GetSize() == 1) {
      nStop = rect.left + std::max(0, (k + 1) * nStep) + nLeft;
    } else if (k < m_arTabStops.GetSize()) {
      nStop = DialogUnitsToPixels(m_arTabStops[k]) + nLeft;
    }
    const int nWidth = pDC->GetTextExtent(strPiece).cx;
    // A piece never starts on top of the previous one. If that began at 10 and is 50 wide, a stop
    // at 40 gives way to 10 + 50 + 5 = 65.
    x = std::max(nStop, x + nWidth + 5);
  }
  return nHeight;
}
