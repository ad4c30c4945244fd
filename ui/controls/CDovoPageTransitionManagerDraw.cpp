/*
 * Composes one animation frame from the captured pages, the transition rectangle and m_position.
 * DrawTransition clips to the rectangle and passes it to the painter of the current effect;
 * nothing here changes the animation state, so a frame can be painted repeatedly between ticks.
 */
#include "ui/controls/CDovoPageTransitionManager.h"

void CDovoPageTransitionManager::DrawTransition(CDC* dc, BOOL intoMemDC) {
  if (m_transitionRect.IsRectEmpty()) return;
  // Clip regions are in device units: a memory DC of the rectangle's size
  // has its device origin at the rectangle's corner.
  const CRect clip = intoMemDC ? CRect(CPoint(0, 0), m_transitionRect.Size()) : m_transitionRect;
  CRgn region;
  region.CreateRectRgnIndirect(clip);
  dc->SelectClipRgn(&region);
  switch (m_effect) {
    case PageTransitionFade:
      DrawFade(dc, m_transitionRect);
      break;
    case PageTransitionZoom:
      DrawZoom(dc, m_transitionRect);
      break;
    default:
      DrawSlide(dc, m_transitionRect);
      break;
  }
  // This removes the clip altogether; a clip region the caller had selected before is not brought
  // back.
  dc->SelectClipRgn(nullptr);
}

void CDovoPageTransitionManager::DrawFade(CDC* dc, const CRect& rect) {
  // The two opacities add up to 255: at position 64 the old page is drawn with 191 and the new one
  // over it with 64.
  m_captures.DrawEx(dc, rect, m_oldImage, 0, 0, CRect(), static_cast<BYTE>(255 - m_position));
  m_captures.DrawEx(dc, rect, m_newImage, 0, 0, CRect(), static_cast<BYTE>(m_position));
}

void CDovoPageTransitionManager::DrawZoom(CDC* dc, const CRect& rect) {
  m_captures.DrawEx(dc, rect, m_oldImage);
  // The end position is the shorter side, so a 400 by 300 rectangle at position 150 of 300 shows
  // the new page at 200 by 150, centred over the old one. StopTransition zeroes the divisor
  // together with the rectangle, and DrawTransition returns early on that.
  const int width = rect.Width() * m_position / m_endPosition;
  const int height = rect.Height() * m_position / m_endPosition;
  const CPoint corner((rect.left + rect.right) / 2 - width / 2, (rect.top + rect.bottom) / 2 - height / 2);
  constexpr int kStretch = 3;
  m_captures.DrawEx(dc, CRect(corner, CSize(width, height)), m_newImage, kStretch, kStretch);
}

void CDovoPageTransitionManager::DrawSlide(CDC* dc, const CRect& rect) {
  const CSize imageSize = m_captures.GetImageSize();
  const BOOL vertical = IsVertical();
  for (int index = 0; index < m_captures.GetCount(); ++index) {
    CRect placed = rect;
    if (vertical) {
      // With captures and a rectangle 400 wide at position 100, image 0 lies at -100 and shows its
      // columns 100 to 400, while image 1 lies at 300 and shows its columns 0 to 100.
      placed.OffsetRect(0, index * imageSize.cy - m_position);
    } else {
      placed.OffsetRect(index * imageSize.cx - m_position, 0);
    }
    CRect shown;
    if (!shown.IntersectRect(placed, rect)) continue;
    // The part of the capture that is still inside, so the row scrolls.
    CRect part = shown;
    part.OffsetRect(-placed.TopLeft());
    m_captures.DrawEx(dc, shown, index, 0, 0, part);
  }
}
