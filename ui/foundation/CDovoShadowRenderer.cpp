/*
 * Generates a shadow image from a depth, a colour and two transparencies, and draws pieces of it
 * around a rectangle. Create makes the spot and describes how it is cut: four equal margins around
 * a single centre pixel. Draw adds a patch of interior for stronger shadows and leaves the rest to
 * DrawFrame, which places one side, the bottom and three corners. In right-to-left layouts an
 * unmirrored image is used with the side and top corner taken from the left.
 */
#include "ui/foundation/CDovoShadowRenderer.h"

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoShadowRenderer, CDovoControlRenderer)

BOOL CDovoShadowRenderer::Create(const CDovoControlRendererParams&, BOOL) { return FALSE; }

BOOL CDovoShadowRenderer::Create(int depth, COLORREF color, int firstTransparency, int secondTransparency, BOOL flip,
                                 double smoothness, double darkness) {
  // Smoothness and darkness are not compared, so changing them alone keeps the present image.
  if (m_images.GetImageWell() != nullptr && depth == m_depth && color == m_color &&
      firstTransparency == m_firstTransparency && secondTransparency == m_secondTransparency) {
    return TRUE;
  }
  CleanUp();
  // Leaves before the new parameters are stored, so the four fields still hold the previous ones.
  if (depth == 0 || secondTransparency == 0) return FALSE;
  m_depth = depth;
  m_color = color;
  m_firstTransparency = firstTransparency;
  m_secondTransparency = secondTransparency;
  if (color == static_cast<COLORREF>(-1)) color = dovoGlobalData.m_colorBarFace;
  HBITMAP spot =
      CDovoDrawManager::CreateShadowBitmap(depth, color, firstTransparency, secondTransparency, smoothness, darkness);
  if (spot == nullptr) return FALSE;
  // A depth of 16 gives margins of 16 and an image of 2 * 16 + 1 = 33 pixels a side; the one pixel
  // left in the middle, from 16 to 17, is the interior. A depth of 1 or 2 is raised to a margin of
  // 3.
  const int margin = std::max(depth, 3);
  const int size = 2 * margin + 1;
  m_params.m_rectImage = CRect(0, 0, size, size);
  m_params.m_rectCorners = CRect(margin, margin, margin, margin);
  m_params.m_rectSides = m_params.m_rectCorners;
  m_params.m_rectInter = CRect(margin, margin, margin + 1, margin + 1);
  m_images.SetImageSize(CSize(size, size));
  m_images.SetCheckPremultiplied(m_params.m_checkPremultiplied);
  m_images.SetMapTo3DColors(m_params.m_mapTo3DColors);
  m_images.AddImage(spot, TRUE);
  ::DeleteObject(spot);
  if (flip && CDovoToolBarImages::IsRTL() && m_images.GetImageWell() != nullptr) Mirror();
  return m_images.GetCount() == 1;
}

void CDovoShadowRenderer::Draw(CDC* dc, CRect rect, UINT index, BYTE alpha) {
  const CRect& s = m_params.m_rectSides;
  // Below half strength the interior is skipped. Otherwise one patch is filled diagonally inside
  // the lower corner: for a 100 x 60 rectangle at the origin with margins of 16 it spans x 68 to
  // 84 and y 28 to 44, or x 16 to 32 when right to left.
  if (alpha >= 128) {
    const CRect corner =
        CDovoToolBarImages::IsRTL()
            ? CRect(rect.left + s.left, rect.bottom - 2 * s.bottom, rect.left + 2 * s.left, rect.bottom - s.bottom)
            : CRect(rect.right - 2 * s.right, rect.bottom - 2 * s.bottom, rect.right - s.right, rect.bottom - s.bottom);
    FillInteriorStretched(dc, corner, index, alpha);
  }
  DrawFrame(dc, rect, index, alpha);
}

void CDovoShadowRenderer::DrawFrame(CDC* dc, CRect rect, UINT index, BYTE alpha) {
  const CRect& i = m_params.m_rectImage;
  const CRect& c = m_params.m_rectCorners;
  const CRect& s = m_params.m_rectSides;
  constexpr int kStart = 0, kEnd = 2, kStretch = 3;
  // Right to left, an unmirrored shadow falls to the left, its parts taken
  // as they are.
  const bool leftward = CDovoToolBarImages::IsRTL() && !m_mirrored;
  // A side is drawn only if at least one pixel remains between the corners. With corners of 16, a
  // height of 60 leaves 28 to stretch over, and a height of 32 leaves none.
  if (rect.Height() - c.top - c.bottom >= 1) {
    if (leftward && s.left > 0) {
      DrawPart(dc, CRect(rect.left, rect.top + c.top, rect.left + s.left, rect.bottom - c.bottom),
               CRect(i.left, i.top + c.top, i.left + s.left, i.bottom - c.bottom), index, kStart, kStretch, alpha,
               false);
    } else if (!leftward && s.right > 0) {
      DrawPart(dc, CRect(rect.right - s.right, rect.top + c.top, rect.right, rect.bottom - c.bottom),
               CRect(i.right - s.right, i.top + c.top, i.right, i.bottom - c.bottom), index, kEnd, kStretch, alpha);
    }
  }
  if (rect.Width() - c.left - c.right >= 1 && s.bottom > 0) {
    DrawPart(dc, CRect(rect.left + c.left, rect.bottom - s.bottom, rect.right - c.right, rect.bottom),
             CRect(i.left + c.left, i.bottom - s.bottom, i.right - c.right, i.bottom), index, kStretch, kEnd, alpha,
             false);
  }
  // Only the top corner on the side the shadow falls to is drawn; both bottom corners follow.
  // Corners are given the whole rectangle and placed in it by the start and end codes, unlike the
  // sides, whose strips are computed.
  const CRect topCorner = leftward ? CRect(i.left, i.top, i.left + c.left, i.top + c.top)
                                   : CRect(i.right - c.right, i.top, i.right, i.top + c.top);
  DrawPart(dc, rect, topCorner, index, leftward ? kStart : kEnd, kStart, alpha, !leftward);
  DrawPart(dc, rect, CRect(i.left, i.bottom - c.bottom, i.left + c.left, i.bottom), index, kStart, kEnd, alpha,
           !leftward);
  DrawPart(dc, rect, CRect(i.right - c.right, i.bottom - c.bottom, i.right, i.bottom), index, kEnd, kEnd, alpha,
           !leftward);
}

BOOL CDovoShadowRenderer::CopyTo(CDovoControlRenderer& destination) {
  // The base part is copied before the class is checked, so a destination of another class returns
  // FALSE with that part already copied.
  if (&destination == this || !CDovoControlRenderer::CopyTo(destination)) return FALSE;
  auto* shadow = dynamic_cast<CDovoShadowRenderer*>(&destination);
  if (shadow == nullptr) return FALSE;
  // Create compares these four to decide whether to rebuild, so they must travel with the copy;
  // otherwise the destination would be judged by its old values.
  shadow->m_depth = m_depth;
  shadow->m_color = m_color;
  shadow->m_firstTransparency = m_firstTransparency;
  shadow->m_secondTransparency = m_secondTransparency;
  return TRUE;
}
