/*
 * Paints the bar from the rectangles the layout left, through a memory device context, and leaves
 * most of the look to the visual manager. DoPaint sets font, colour and background mode once and
 * calls the virtual OnDraw methods, which rely on them. Drawing the text also records the link
 * rectangles that hit testing uses, so these are only as fresh as the last paint. The border bands
 * lie outside the client area and are painted separately, for the screen or for a print device
 * context.
 */
#include <algorithm>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// DT_VCENTER works only together with DT_SINGLELINE; the ellipsis marks text that the layout had
// to cut.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// The marks round links and bold parts are not shown.
constexpr TCHAR kPartMark = 8;
// The room the drop-down arrow takes on the right of the button's text.
constexpr int kArrowRoom = 10;
// A message bar's button keeps its text this much further from its edges.
constexpr int kMessageBarTextInset = 10;

// Only plain parts use the caller's font; links and bold parts take global fonts. A link loses its
// underline while it is hot.
CFont* PartFont(int kind, CFont* plain, BOOL hot) {
  switch (kind) {
    case CDovoCaptionBar::PART_LINK:
      return hot ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontMainUnderline;
    case CDovoCaptionBar::PART_BOLD:
      return &dovoGlobalData.m_fontMainBold;
    default:
      return plain;
  }
}

}  // namespace

void CDovoCaptionBar::DoPaint(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CDovoMemDC memDC(*pDC, this);
  CDC& dc = memDC.GetDrawDC();
  OnDrawBackground(&dc, client);

  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF textColour = m_clrBarText != static_cast<COLORREF>(-1)
                                  ? m_clrBarText
                                  : CDovoVisualManager::GetInstance()->GetCaptionBarTextColor(this);
  const COLORREF oldColour = dc.SetTextColor(textColour);
  CFont* oldFont = dc.SelectObject(GetFont());

  if (!m_rectButton.IsRectEmpty()) {
    CRect button = m_rectButton;
    // The button stays at least one pixel away from the top and bottom of the client area.
    button.top = std::max(button.top, client.top + 1);
    button.bottom = std::min(button.bottom, client.bottom - 1);
    OnDrawButton(&dc, button, m_strBtnText, m_bBtnEnabled);
  }
  // OnDrawButton may have selected the button's own text colour, so the bar's colour is set again
  // for the message.
  dc.SetTextColor(textColour);
  // Called even for an empty text, because this call also drops the link rectangles of the
  // previous message.
  OnDrawText(&dc, m_rectDrawText, m_strText);
  if (!m_rectImage.IsRectEmpty()) OnDrawImage(&dc, m_rectImage);

  if (!m_rectClose.IsRectEmpty()) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    // The order matters: the fill covers the area and answers the glyph's colour, then come the
    // glyph and the border on top.
    const COLORREF glyphColour = look->OnFillCaptionBarButton(&dc, this, m_rectClose, m_bIsCloseBtnPressed,
                                                              m_bIsCloseBtnHighlighted, FALSE, FALSE, TRUE);
    look->OnDrawCaptionBarCloseButton(&dc, this, m_rectClose, m_bIsCloseBtnPressed, m_bIsCloseBtnHighlighted,
                                      glyphColour);
    look->OnDrawCaptionBarButtonBorder(&dc, this, m_rectClose, m_bIsCloseBtnPressed, m_bIsCloseBtnHighlighted, FALSE,
                                       FALSE, TRUE);
  }

  dc.SelectObject(oldFont);
  dc.SetTextColor(oldColour);
  dc.SetBkMode(oldMode);
}

void CDovoCaptionBar::OnDrawBackground(CDC* pDC, CRect rect) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillBarBackground(pDC, this, rect, rect);
  if (!m_bIsMessageBarMode) return;
  const int margin = GetMessageBarMargin();
  rect.DeflateRect(margin, margin);
  // The information area ends before the close box, whose width is 0 if there is none.
  rect.right -= m_rectClose.Width();
  look->OnDrawCaptionBarInfoArea(pDC, this, rect);
}

void CDovoCaptionBar::OnDrawButton(CDC* pDC, CRect rect, const CString& text, BOOL enabled) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL pressed = m_bIsBtnPressed || m_bIsBtnForcePressed;
  const COLORREF textColour = look->OnFillCaptionBarButton(pDC, this, rect, pressed, m_bIsBtnHighlighted, !enabled,
                                                           m_bBtnHasDropDownArrow, FALSE);
  // An answer of -1 means that the look names no colour, and the one set by DoPaint stays.
  if (textColour != static_cast<COLORREF>(-1)) pDC->SetTextColor(textColour);
  CRect textArea = rect;
  textArea.DeflateRect(m_nHorzElementOffset, 0);
  if (m_bIsMessageBarMode) textArea.DeflateRect(kMessageBarTextInset, 0);
  const BOOL active = m_uiBtnID != 0 && enabled;
  if (active && m_bBtnHasDropDownArrow) textArea.right -= kArrowRoom;
  CRect drawArea = textArea;
  pDC->DrawText(text, drawArea, kTextFormat);
  // A disabled button, or one with command 0, gets only its fill and text, without arrow and
  // border.
  if (!active) return;
  if (m_bBtnHasDropDownArrow) DrawDropDownArrow(pDC, rect, textArea.right);
  look->OnDrawCaptionBarButtonBorder(pDC, this, rect, pressed, m_bIsBtnHighlighted, !enabled, m_bBtnHasDropDownArrow,
                                     FALSE);
}

void CDovoCaptionBar::DrawDropDownArrow(CDC* pDC, const CRect& button, int textRight) {
  // The arrow is centred between the text area and the button's right edge. With the default
  // spacing in an ordinary bar, a button ending at 200 has its text end at 186, so x is 193 and
  // the triangle spans 190 to 196.
  const int x = (textRight + button.right) / 2;
  const int y = button.CenterPoint().y;
  const POINT corners[] = {{x - 3, y - 1}, {x + 3, y - 1}, {x, y + 2}};
  const COLORREF colour = dovoGlobalData.IsHighContrast() ? dovoGlobalData.m_colorBtnText : pDC->GetTextColor();
  CBrush brush(colour);
  CBrush* oldBrush = pDC->SelectObject(&brush);
  // Without a pen the triangle is just its fill, with no outline in another colour.
  CGdiObject* oldPen = pDC->SelectStockObject(NULL_PEN);
  const int oldFill = pDC->SetPolyFillMode(WINDING);
  pDC->Polygon(corners, 3);
  pDC->SetPolyFillMode(oldFill);
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

void CDovoCaptionBar::OnDrawText(CDC* pDC, CRect rect, const CString& text) {
  m_arLinksRects.RemoveAll();
  const INT_PTR parts = m_arTextParts.GetSize();
  if (parts == 0) return;
  if (parts == 1) {
    // The text still holds its marks, which must not be shown or measured; GetTextSize strips them
    // in the same way.
    CString whole = text;
    whole.Remove(kPartMark);
    pDC->DrawText(whole, rect, kTextFormat);
    return;
  }
  CFont* plain = pDC->GetCurrentFont();
  int x = rect.left;
  int link = 0;
  for (INT_PTR i = 0; i < parts; i++) {
    const CString& part = m_arTextParts[i];
    const int kind = m_arTextPartTypes[i];
    if (part.IsEmpty()) continue;
    const BOOL isLink = kind == PART_LINK;
    // The hot link is compared with a count of links, not with the part's index, to match what
    // HitTestLink answers.
    const int width = DrawTextPart(pDC, part, PartFont(kind, plain, isLink && link == m_nHotLink), x, rect);
    if (isLink) {
      m_arLinksRects.Add(CRect(x, rect.top, x + width, rect.bottom));
      link++;
    }
    x += width;
  }
}

int CDovoCaptionBar::DrawTextPart(CDC* pDC, const CString& part, CFont* font, int x, const CRect& rect) {
  CFont* oldFont = pDC->SelectObject(font);
  CRect partRect(x, rect.top, rect.right, rect.bottom);
  // A part may use all the room up to the right edge and ends in an ellipsis there. One that
  // starts beyond the edge is not drawn, but its width is still returned so that the following
  // parts keep their positions.
  if (partRect.left < partRect.right) pDC->DrawText(part, partRect, kTextFormat);
  const int width = pDC->GetTextExtent(part).cx;
  pDC->SelectObject(oldFont);
  return width;
}

CSize CDovoCaptionBar::GetTextSize(CDC* pDC, const CString& text) {
  const INT_PTR parts = m_arTextParts.GetSize();
  if (parts == 0) return CSize(0, 0);
  if (parts == 1) {
    CString whole = text;
    whole.Remove(kPartMark);
    return pDC->GetTextExtent(whole);
  }
  CFont* plain = pDC->GetCurrentFont();
  CSize size(0, 0);
  for (INT_PTR i = 0; i < parts; i++) {
    // Links are measured with their normal font, never the hot one, so the layout does not depend
    // on where the mouse is.
    CFont* oldFont = pDC->SelectObject(PartFont(m_arTextPartTypes[i], plain, FALSE));
    const CSize part = pDC->GetTextExtent(m_arTextParts[i]);
    pDC->SelectObject(oldFont);
    // The parts stand side by side: widths add up and the tallest part sets the height.
    size.cx += part.cx;
    size.cy = std::max(size.cy, part.cy);
  }
  return size;
}

void CDovoCaptionBar::OnDrawImage(CDC* pDC, CRect rect) {
  if (m_hIcon != nullptr) {
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, m_hIcon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
    return;
  }
  if (m_Bitmap.GetCount() == 0) return;
  CDovoImageDrawRecord record;
  // The image is prepared for the size of the rectangle, which may be stretched. EndDrawImage must
  // follow each successful preparation, so the failure path returns before it.
  if (!m_Bitmap.PrepareDrawImage(record, rect.Size())) return;
  m_Bitmap.Draw(pDC, rect.left, rect.top, 0, FALSE, FALSE, FALSE, FALSE, FALSE, 255);
  m_Bitmap.EndDrawImage(record);
}

void CDovoCaptionBar::OnNcPaint() { OnDrawNonClient(); }

void CDovoCaptionBar::OnDrawNonClient() {
  if (m_bIsMessageBarMode) return;
  CWindowDC dc(this);
  DrawBorderBands(dc);
}

void CDovoCaptionBar::OnDrawNonClientForPrint(CDC* pDC) {
  if (!m_bIsMessageBarMode) DrawBorderBands(*pDC);
}

// The bottom band first, then the top one, in window coordinates.
void CDovoCaptionBar::DrawBorderBands(CDC& dc) {
  CRect window;
  GetWindowRect(window);
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  // The client area has to be shifted first, as the next line zeroes the window's origin. A window
  // from (100, 50) to (500, 80) with bands of 4 gives a client area from (0, 4) to (400, 26).
  client.OffsetRect(-window.left, -window.top);
  window.OffsetRect(-window.left, -window.top);
  const int saved = dc.SaveDC();
  // Keeps the border drawing out of the client area, even if a look paints beyond its band.
  dc.ExcludeClipRect(client);
  CRect band = window;
  band.top = band.bottom - m_nBorderSize;
  OnDrawBorder(&dc, band);
  band = window;
  band.bottom = band.top + m_nBorderSize;
  OnDrawBorder(&dc, band);
  // Removes the clipping again, which matters when the device context belongs to a print job and
  // is used further.
  dc.RestoreDC(saved);
}

void CDovoCaptionBar::OnDrawBorder(CDC* pDC, CRect rect) {
  // Widened by 2 on both sides, so that the left and right ends of whatever the look draws fall
  // outside the window and the band seems to run on.
  rect.InflateRect(2, 0);
  CDovoVisualManager::GetInstance()->OnDrawCaptionBarBorder(pDC, this, rect, m_clrBarBorder, m_bFlatBorder);
}
