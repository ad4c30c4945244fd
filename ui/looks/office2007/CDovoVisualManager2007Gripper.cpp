/*
 * Draws a bar's gripper as a centred row of dots from the style's image, stacked downwards if
 * bHorz is set and side by side if not. Classic dialog bars, and styles without a dot image, get
 * the older look's gripper.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/classic/ClassicDialogBar.h"

namespace {

// A toolbar's gripper spans its images only, not the buttons' margins.
void FitToImages(CRect& rect, BOOL bHorz, const CDovoToolBar& bar) {
  const CSize button = CDovoToolBar::m_bLargeIcons ? bar.GetLargeButtonSize() : bar.GetButtonSize();
  const CSize image = bar.GetImageSize();
  // A button 22 high with an image of 16 gives 3 pixels off at each end. The lower bound of 0
  // keeps an image larger than its button from widening the gripper.
  const int margin = std::max<int>(0, bHorz ? (button.cy - image.cy) / 2 : (button.cx - image.cx) / 2);
  if (bHorz) {
    rect.DeflateRect(0, margin);
  } else {
    rect.DeflateRect(margin, 0);
  }
}

}  // namespace

void CDovoVisualManager2007::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) {
  if (!CanDrawImage() || IsClassicDialogBar(pBar) || m_imgToolBarGripper.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
    return;
  }
  const CSize dot = m_imgToolBarGripper.GetImageSize();
  if (bHorz) {
    rectGripper.left = rectGripper.right - dot.cx;
  } else {
    rectGripper.top = rectGripper.bottom - dot.cy;
  }
  if (auto* toolBar = dynamic_cast<CDovoToolBar*>(pBar)) FitToImages(rectGripper, bHorz, *toolBar);

  const int length = bHorz ? rectGripper.Height() : rectGripper.Width();
  const int step = bHorz ? dot.cy : dot.cx;
  // Guards the division below against an empty image.
  if (step <= 0) return;
  // Leaves out one dot to keep space at the ends: a length of 20 with a step of 4 gives 4 dots and
  // an offset of 2. Below two steps nothing is drawn.
  const int count = (length - step) / step;
  const int offset = (length - count * step) / 2;
  CRect rectDot(rectGripper.TopLeft(), dot);
  rectDot.OffsetRect(bHorz ? CPoint(0, offset) : CPoint(offset, 0));
  for (int i = 0; i < count; ++i) {
    m_imgToolBarGripper.DrawEx(pDC, rectDot, 0);
    rectDot.OffsetRect(bHorz ? CPoint(0, step) : CPoint(step, 0));
  }
}
