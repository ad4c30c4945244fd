/*
 * Computes the bar's height and places the close box, image, button and text in the client area.
 * RecalcLayout drives it: CalcBarHeight first, then PlaceItems with the bar's font selected, since
 * text is measured with the font in the device context. PlaceItems works in two passes: it first
 * gives each item its wanted rectangle, then resolves overlaps by moving, cutting or dropping
 * items. The results stay in the m_rect members, which painting and mouse handling read.
 */
#include <algorithm>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Round the close box's glyph, and between it and the bar's edges.
constexpr int kCloseBoxPadding = 8;
constexpr int kCloseBoxInset = 4;
// The message bar's button is wider by this, and a drop-down button by the arrow's room.
constexpr int kMessageBarButtonExtra = 20;
// This must equal kArrowRoom in CDovoCaptionBarPaint.cpp, which takes the same 10 pixels off the
// button's text. Likewise the 20 above is twice the inset of 10 used there. If they drift apart,
// the text no longer fits the width measured for it and ends in an ellipsis.
constexpr int kDropDownArrowRoom = 10;

int TextWidth(CDC& dc, const CString& text) { return dc.GetTextExtent(text).cx; }

}  // namespace

int CDovoCaptionBar::GetMessageBarMargin() const { return CDovoVisualManager::GetInstance()->GetMessageBarMargin(); }

CSize CDovoCaptionBar::GetImageSize() const {
  if (m_Bitmap.GetCount() > 0) return m_Bitmap.GetImageSize();
  if (m_hIcon == nullptr) return CSize(0, 0);
  ICONINFO info = {};
  if (!::GetIconInfo(m_hIcon, &info)) return CSize(0, 0);
  BITMAP bitmap = {};
  if (info.hbmColor != nullptr) ::GetObject(info.hbmColor, sizeof bitmap, &bitmap);
  // GetIconInfo creates both bitmaps for the caller, so they are deleted here; otherwise each
  // layout would leak them.
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

int CDovoCaptionBar::CalcBarHeight() {
  // A device context of the screen, because the height is also asked for before the bar has a
  // window.
  CWindowDC dc(nullptr);
  CFont* oldFont = dc.SelectObject(GetFont());
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(oldFont);
  int height = metrics.tmHeight + 2;
  const int messageMargin = GetMessageBarMargin();
  int barHeight = m_nDefaultHeight;
  if (m_nDefaultHeight == -1) {
    if (m_bIsMessageBarMode && !m_strBtnText.IsEmpty()) height += 2 * messageMargin;
    const int border = m_bIsMessageBarMode ? 0 : m_nBorderSize;
    // Without an image and with a font 16 pixels high, an ordinary bar with the default sizes gets
    // 18 + 2 * 4 + 4 = 30 pixels; an image 32 pixels high makes it 32 + 8 + 4 = 44.
    barHeight = std::max<int>(GetImageSize().cy, height) + 2 * m_nMargin + border;
  }
  // The message bar's margins are added to a height given to Create as well, so that height means
  // the bar without them.
  if (m_bIsMessageBarMode) barHeight += 2 * messageMargin;
  return barHeight;
}

CSize CDovoCaptionBar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) {
  RecalcLayout();
  // The very large width asks the frame for all the width it has. The height is fresh from the
  // RecalcLayout above.
  return CSize(32767, m_nBarHeight);
}

void CDovoCaptionBar::OnNcCalcSize(BOOL /*calcValidRects*/, NCCALCSIZE_PARAMS* params) {
  // A message bar has no bands, so its client area is the whole window. Otherwise the rectangle
  // comes in as the window and goes out as the client area, less the strips that DrawBorderBands
  // paints.
  if (m_bIsMessageBarMode) return;
  params->rgrc[0].top += m_nBorderSize;
  params->rgrc[0].bottom -= m_nBorderSize;
}

void CDovoCaptionBar::PlaceCloseBox(CRect& area) {
  m_rectClose.SetRectEmpty();
  if (!m_bIsMessageBarMode) return;
  const CSize box = CDovoGlyphImages::Size() + CSize(kCloseBoxPadding, kCloseBoxPadding);
  // With a client area of 400 by 30 and a glyph of 9 by 9, the box is 17 wide and runs from x =
  // 383 to 399 after the one-pixel cut; the area left for the items then runs from 4 to 379.
  const CPoint topLeft(area.right - box.cx, area.top + kCloseBoxInset);
  m_rectClose = CRect(topLeft, box);
  m_rectClose.right--;
  area.DeflateRect(kCloseBoxInset, kCloseBoxInset);
  area.right -= box.cx;
}

// The image, the button and the text each go at the left or right cursor as
// they come, or wait to be centred together.
void CDovoCaptionBar::RecalcLayout() {
  // The height comes before the early returns, so CalcFixedLayout has a value even without a
  // window or with an empty client area. In those cases the item rectangles keep their earlier
  // values.
  m_nBarHeight = CalcBarHeight();
  if (GetSafeHwnd() == nullptr) return;
  CRect area;
  GetClientRect(area);
  if (area.IsRectEmpty()) return;
  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(GetFont());
  PlaceItems(dc, area);
  dc.SelectObject(oldFont);
  UpdateTooltips();
}

void CDovoCaptionBar::PlaceItems(CDC& dc, const CRect& client) {
  CRect area = client;
  PlaceCloseBox(area);
  const int messageMargin = GetMessageBarMargin();
  const int spacing = m_nHorzElementOffset;
  // The two cursors move towards each other as items are placed. Since the image comes first, then
  // the button, then the text, the image ends up outermost on its side.
  int left = area.left + m_nMargin;
  int right = area.right - m_nMargin;
  int centre = area.CenterPoint().x;
  const int middle = area.CenterPoint().y;

  const BOOL hasImage = HasImage();
  const CSize imageSize = hasImage ? GetImageSize() : CSize(0, 0);
  if (hasImage) {
    // An image at least as high as an ordinary bar's area hangs from the top margin instead of
    // being centred, so its upper edge stays visible.
    const int top =
        imageSize.cy < area.Height() || m_bIsMessageBarMode ? middle - imageSize.cy / 2 : area.top + m_nMargin;
    const int bottom = m_bStretchImage ? area.bottom - m_nMargin : top + imageSize.cy;
    switch (m_bmpAlignment) {
      case ALIGN_LEFT:
        m_rectImage = CRect(left, top, left + imageSize.cx, bottom);
        left += imageSize.cx + spacing;
        break;
      case ALIGN_RIGHT:
        m_rectImage = CRect(right - imageSize.cx, top, right, bottom);
        right -= imageSize.cx + spacing;
        break;
      case ALIGN_CENTER:
        m_rectImage = CRect(0, top, imageSize.cx, bottom);
        centre -= imageSize.cx / 2;
        break;
      default:
        return;
    }
  } else {
    m_rectImage.SetRectEmpty();
  }

  const BOOL hasButton = !m_strBtnText.IsEmpty();
  // A message bar's left button follows its left-aligned text.
  const BOOL buttonAfterText = m_bIsMessageBarMode && m_btnAlignment == ALIGN_LEFT && m_textAlignment == ALIGN_LEFT;
  int buttonWidth = 0;
  if (hasButton) {
    buttonWidth = TextWidth(dc, m_strBtnText) + 2 * spacing;
    if (m_bIsMessageBarMode) buttonWidth += kMessageBarButtonExtra;
    if (IsButtonActive() && m_bBtnHasDropDownArrow) buttonWidth += kDropDownArrowRoom;
    CRect column = area;
    if (m_bIsMessageBarMode) column.DeflateRect(0, messageMargin);
    switch (m_btnAlignment) {
      case ALIGN_LEFT:
        m_rectButton = CRect(left, column.top, left + buttonWidth, column.bottom);
        // When the button follows the text this place is provisional. The cursor stays put so that
        // the text can start here, and the button is moved behind it further down.
        if (!buttonAfterText) left += buttonWidth + spacing;
        break;
      case ALIGN_RIGHT:
        m_rectButton = CRect(right - buttonWidth, column.top, right, column.bottom);
        right -= buttonWidth + spacing;
        break;
      case ALIGN_CENTER:
        m_rectButton = CRect(0, column.top, buttonWidth, column.bottom);
        centre -= buttonWidth / 2;
        break;
      default:
        return;
    }
  } else {
    m_rectButton.SetRectEmpty();
  }

  const BOOL hasText = !m_strText.IsEmpty();
  CSize textSize(0, 0);
  if (hasText) {
    textSize = GetTextSize(&dc, m_strText);
    const int top = middle - textSize.cy / 2;
    switch (m_textAlignment) {
      case ALIGN_LEFT:
        m_rectText = CRect(left, top, left + textSize.cx, top + textSize.cy);
        left += textSize.cx + 2 * m_nMargin;
        break;
      case ALIGN_RIGHT:
        m_rectText = CRect(right - textSize.cx, top, right, top + textSize.cy);
        right -= textSize.cx + spacing;
        break;
      case ALIGN_CENTER:
        m_rectText = CRect(0, top, textSize.cx, top + textSize.cy);
        centre -= textSize.cx / 2;
        break;
      default:
        return;
    }
  } else {
    m_rectText.SetRectEmpty();
  }

  // The centred items, side by side from the centre cursor.
  const auto placeCentred = [&](CRect& rect) {
    // Each centred item has already pulled the cursor back by half its width. With the centre at
    // 200, an image 32 wide and a text 100 wide, it starts at 200 - 16 - 50 = 134: the image takes
    // 134 to 166 and the text, after a gap of 4, 170 to 270.
    rect.OffsetRect(centre - rect.left, 0);
    centre += rect.Width() + spacing;
  };
  if (hasImage && m_bmpAlignment == ALIGN_CENTER) placeCentred(m_rectImage);
  if (hasButton && m_btnAlignment == ALIGN_CENTER) placeCentred(m_rectButton);
  if (hasText && m_textAlignment == ALIGN_CENTER) placeCentred(m_rectText);
  if (hasButton && buttonAfterText) {
    m_rectButton.OffsetRect(left - m_rectButton.left, 0);
    const int limit = area.right - m_nMargin;
    // The button is pushed back over the text rather than cut. With a limit of 396, a button 90
    // wide at 330 moves to 306, and the text is later cut at 302 to keep the gap.
    if (m_rectButton.right > limit) m_rectButton.OffsetRect(limit - m_rectButton.right, 0);
  }
  if (hasText) KeepRectInside(m_rectText, area, m_nMargin, FALSE);
  m_rectDrawText = m_rectText;

  if (hasImage) {
    KeepRectInside(m_rectImage, area, m_nMargin, !m_bStretchImage);
    // An image that still sticks out of the area is hidden instead of being shown in part.
    if (m_rectImage.left < area.left || m_rectImage.right > area.right) m_rectImage.SetRectEmpty();
  }

  CRect buttonCut;
  if (hasButton) {
    // This copy stands in for the button when the text is cut; m_rectButton keeps its full width.
    buttonCut = m_rectButton;
    const BOOL imageRightOfButton =
        m_bmpAlignment == ALIGN_RIGHT || (m_bmpAlignment == ALIGN_CENTER && m_btnAlignment == ALIGN_LEFT);
    ExcludeRect(buttonCut, m_rectImage, imageRightOfButton);
    KeepRectInside(buttonCut, area, m_nMargin, FALSE);
    // No room for both: the button goes, and the text keeps its place.
    if (area.Width() < buttonWidth + m_rectImage.Width() + 2 * m_nMargin) {
      // For example, an area 150 wide cannot hold a button of 90 and an image of 60, as 90 + 60 +
      // 8 is 158. The emptied cut rectangle makes the later ExcludeRect do nothing.
      m_rectButton.SetRectEmpty();
      buttonCut.SetRectEmpty();
    }
  }

  m_bTextIsTruncated = FALSE;
  if (hasText) {
    // When both are centred the image was placed first and lies left of the text, so a centred
    // image counts as right of the text only if the text is left-aligned.
    const BOOL imageRightOfText =
        m_bmpAlignment == ALIGN_RIGHT || (m_bmpAlignment == ALIGN_CENTER && m_textAlignment == ALIGN_LEFT);
    ExcludeRect(m_rectDrawText, m_rectImage, imageRightOfText);
    const BOOL buttonRightOfText = m_btnAlignment == ALIGN_RIGHT ||
                                   (m_btnAlignment == ALIGN_CENTER && m_textAlignment == ALIGN_LEFT) || buttonAfterText;
    ExcludeRect(m_rectDrawText, buttonCut, buttonRightOfText);
    m_bTextIsTruncated = m_rectDrawText.Width() < textSize.cx;
  }
}

void CDovoCaptionBar::ExcludeRect(CRect& area, const CRect& rect, BOOL rightSide) const {
  // An absent item has an empty rectangle and takes nothing away.
  if (area.IsRectEmpty() || rect.IsRectEmpty()) return;
  CRect cut = rect;
  // Widening the item keeps the usual gap between it and what remains; only the horizontal edges
  // matter below.
  cut.InflateRect(m_nHorzElementOffset, m_nHorzElementOffset);
  const BOOL coversLeft = cut.left <= area.left && cut.right > area.left;
  const BOOL coversRight = cut.left < area.right && cut.right >= area.right;
  if (coversLeft && coversRight) {
    area.right = area.left;
    return;
  }
  if (coversLeft) {
    area.left = cut.right;
  } else if (coversRight) {
    area.right = cut.left;
  } else if (cut.left > area.left && cut.right < area.right) {
    // With an area from 10 to 300 and an item from 100 to 132, the cut runs from 96 to 136. The
    // area becomes 10 to 96 if the item belongs on the right, else 136 to 300.
    if (rightSide) {
      area.right = cut.left;
    } else {
      area.left = cut.right;
    }
  }
  // Past the item on the wrong side, nothing of the area shows.
  if ((rightSide && area.left >= cut.right) || (!rightSide && area.right <= cut.left)) area.right = area.left;
}

void CDovoCaptionBar::KeepRectInside(CRect& rect, const CRect& bounds, int margin, BOOL keepWidth) {
  const int leftLimit = bounds.left + margin;
  const int rightLimit = bounds.right - margin;
  // The left edge wins. With a left limit of 4, a rectangle from -10 to 22 becomes 4 to 36 when it
  // keeps its width and 4 to 22 when it is cut. One too wide for the bounds may still pass the
  // right limit when it keeps its width, which PlaceItems checks for the image.
  if (rect.left < leftLimit) {
    if (keepWidth) rect.right += leftLimit - rect.left;
    rect.left = leftLimit;
  } else if (keepWidth && rect.right > rightLimit) {
    rect.left -= rect.right - rightLimit;
    rect.right = rightLimit;
  }
  if (!keepWidth && rect.right > rightLimit) rect.right = rightLimit;
}
