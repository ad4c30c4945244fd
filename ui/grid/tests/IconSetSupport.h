#pragma once
#include <afxwin.h>

#include <functional>

#include "testing/win32/win32/SolidBitmap.h"
#include "ui/grid/CDovoGridDataStateIconSet.h"

namespace gridtest {

// An icon set of `count` opaque 14 x 14 images on white, image i drawn by
// draw(dc, its rectangle in the strip, i). The caller owns it until it
// hands it to a grid.
inline CDovoGridDataStateIconSet* MakeIconSet(int count, const std::function<void(CDC&, const CRect&, int)>& draw) {
  auto* set = new CDovoGridDataStateIconSet;
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{14 * count, 14}, RGB(255, 255, 255));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), bitmap);
  for (int i = 0; i < count; ++i) draw(dc, CRect(14 * i, 0, 14 * i + 14, 14), i);
  ::SelectObject(dc.GetSafeHdc(), old);
  set->m_Images.SetImageSize(CSize(14, 14));
  set->m_Images.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  return set;
}

}  // namespace gridtest
