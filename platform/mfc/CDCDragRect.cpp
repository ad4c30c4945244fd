#include "platform/mfc/CDC.h"
#include "platform/mfc/CRgn.h"

namespace {

// The band between a rectangle and the same one shrunk by size; empty for
// an empty rectangle.
void MakeFrameRegion(CRgn& region, LPCRECT lpRect, SIZE size) {
  region.CreateRectRgn(0, 0, 0, 0);
  if (lpRect == nullptr || ::IsRectEmpty(lpRect)) return;
  CRect inner(lpRect);
  inner.DeflateRect(size.cx, size.cy);
  inner.IntersectRect(inner, lpRect);
  CRgn outside;
  CRgn inside;
  outside.CreateRectRgnIndirect(lpRect);
  inside.CreateRectRgnIndirect(inner);
  region.CombineRgn(&outside, &inside, RGN_XOR);
}

}  // namespace

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast) {
  if (pBrush == nullptr) pBrush = GetHalftoneBrush();
  if (pBrushLast == nullptr) pBrushLast = pBrush;
  CRgn regionNew;
  CRgn regionLast;
  MakeFrameRegion(regionNew, lpRect, size);
  MakeFrameRegion(regionLast, lpRectLast, sizeLast);

  // The caller's clipping and brush come back afterwards.
  auto invert = [this](CRgn& region, CBrush* pFill) {
    const int nSaved = ::SaveDC(m_hDC);
    SelectClipRgn(&region, RGN_AND);
    CRect box;
    GetClipBox(&box);
    SelectObject(pFill);
    PatBlt(box.left, box.top, box.Width(), box.Height(), PATINVERT);
    ::RestoreDC(m_hDC, nSaved);
  };
  if (pBrush->GetSafeHandle() == pBrushLast->GetSafeHandle()) {
    // One pass over the two frames' difference: where they overlap the
    // pixels stay as they are, so the feedback does not flicker.
    CRgn update;
    update.CreateRectRgn(0, 0, 0, 0);
    update.CombineRgn(&regionLast, &regionNew, RGN_XOR);
    invert(update, pBrush);
  } else {
    invert(regionLast, pBrushLast);
    invert(regionNew, pBrush);
  }
}
