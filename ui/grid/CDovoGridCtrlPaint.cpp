#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

// Whether a strip has a pixel for this paint to draw: a key or scroll step
// repaints rows only, and a look's header parts cost several system calls
// each even where nothing of them reaches the screen. `overhang` is how far
// the strip's drawing reaches past its rectangle.
bool StripInPaint(CDC* dc, CRect strip, CSize overhang = CSize(0, 0)) {
  if (strip.IsRectEmpty()) return false;
  strip.InflateRect(overhang);
  return dc->RectVisible(strip) != FALSE;
}

// The header's last item runs two pixels past the header's right edge; the
// filter bar's corner cell starts a pixel above the bar.
const CSize kHeaderOverhang(2, 0);
const CSize kFilterBarOverhang(0, 1);

}  // namespace

// A key step invalidates two rows and the header strips, far apart: the
// off-screen pass draws that region, not the box around it.
void CDovoGridCtrl::OnPaint() {
  if (m_rgnPaint.CreateRectRgn(0, 0, 0, 0) && GetUpdateRgn(&m_rgnPaint, FALSE) <= NULLREGION) m_rgnPaint.DeleteObject();
  CPaintDC dc(this);
  OnDraw(&dc);
  m_rgnPaint.DeleteObject();
}

LRESULT CDovoGridCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) != 0) OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CDovoGridCtrl::OnSysColorChange() {
  CDovoWnd::OnSysColorChange();
  CreateBrushesAndPens();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoGridCtrl::OnDraw(CDC* dc) {
  // A paint without a clip box (the first one) covers the whole row area.
  dc->GetClipBox(m_rectClip);
  CRect paintBox = m_rectClip;
  if (m_rectClip.IsRectEmpty()) m_rectClip = m_rectList;
  if (m_rectClip.top < m_rectList.top) m_rectClip.top = m_rectList.top;

  CRect client;
  GetClientRect(client);
  FillScrollBarCorner(dc, client);
  CRect offscreen = client;
  offscreen.right = m_rectList.right;
  offscreen.bottom = m_rectList.bottom + m_nListBottomMargin;
  if (offscreen.IsRectEmpty()) return;

  GridPaintBuffer::Pass memory(m_paintBuffer, *dc, offscreen);
  CDC* draw = &memory.GetDrawDC();
  // Only what the paint asked for is drawn off screen: the clip that the
  // strips and rows set below stays inside it. The buffer starts at the
  // client's corner, so the update region's coordinates are its own unless
  // the layout mirrors them.
  if (memory.IsOffscreen() && !paintBox.IsRectEmpty()) {
    if (m_rgnPaint.GetSafeHandle() != nullptr && ::GetLayout(draw->GetSafeHdc()) == 0) {
      draw->SelectClipRgn(&m_rgnPaint, RGN_AND);
    } else {
      draw->IntersectClipRect(paintBox);
    }
    ::SetMetaRgn(draw->GetSafeHdc());
  }
  memory.Blank();
  m_clrLeftOffset = CDovoVisualManager::GetInstance()->GetGridLeftOffsetColor(this);
  OnFillBackground(draw, CRect(client.left + m_rectRowHeader.Width(),
                               client.top + m_rectHeader.Height() + m_nGroupByBoxHeight, client.right, client.bottom));
  if (StripInPaint(draw, m_rectRowHeader)) OnFillRowHeaderArea(draw, m_rectRowHeader);
  if (m_bFilterBar && StripInPaint(draw, m_rectFilterBar, kFilterBarOverhang)) OnDrawFilterBar(draw);

  CFont* oldFont = SelectGridFont(draw);
  draw->SetTextColor(m_ColorData.m_clrText != kNoColor ? m_ColorData.m_clrText : dovoGlobalData.m_colorWindowText);
  draw->SetBkMode(TRANSPARENT);

  CRect rows = m_rectList;
  if (!m_rectRowHeader.IsRectEmpty()) rows.left = m_rectRowHeader.left;
  m_rectClip.NormalizeRect();
  m_rectClip.IntersectRect(m_rectClip, rows);
  m_rgnClip.CreateRectRgnIndirect(m_rectClip);
  draw->SelectClipRgn(&m_rgnClip);
  if (!m_rectClip.IsRectEmpty()) {
    OnDrawList(draw);
    OnDrawSelectionBorder(draw);
    if (IsShowingDropFeedback()) {
      OnDrawDropMarker(draw);
      OnDrawDropFrame(draw);
    }
  }
  draw->SelectClipRgn(nullptr);
  m_rectClip.SetRectEmpty();
  m_rgnClip.DeleteObject();

  OnFillListTopMargin(draw);
  OnFillListBottomMargin(draw);
  const CRect groupByBox(client.left, client.top, client.right, client.top + m_nGroupByBoxHeight);
  if (StripInPaint(draw, groupByBox)) OnDrawGroupByBox(draw, groupByBox);
  if (StripInPaint(draw, m_rectSelectAll)) OnDrawSelectAllArea(draw);
  if (StripInPaint(draw, m_rectHeader, kHeaderOverhang)) OnDrawHeader(draw);
  draw->SelectObject(oldFont);
  // A chooser restored as shown comes up with the first paint.
  if (m_bColumnChooserVisible && m_pColumnChooser == nullptr) ShowColumnsChooser(TRUE, m_bColumnChooserThemed);
}

// Drawn straight on the screen: the corner lies outside the off-screen area.
void CDovoGridCtrl::FillScrollBarCorner(CDC* dc, const CRect& client) {
  const CRect corner(m_rectList.right, m_rectList.bottom, client.right, client.bottom);
  if (corner.IsRectEmpty()) return;
  const COLORREF barColour = m_wndVertScrollBar.GetColors().m_clrBackground;
  if (m_wndVertScrollBar.m_nVisualStyle == CDovoScrollBar::kOwnColors && barColour != kNoColor) {
    dc->FillSolidRect(corner, barColour);
  } else {
    dc->FillRect(corner, m_bControlBarColors ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
  }
}

CRect CDovoGridCtrl::GetListTopMarginRect() const {
  if (m_nListTopMargin <= 0) return CRect();
  return CRect(m_rectList.left, m_rectList.top - m_nListTopMargin, m_rectList.right, m_rectList.top);
}

CRect CDovoGridCtrl::GetListBottomMarginRect() const {
  if (m_nListBottomMargin <= 0) return CRect();
  return CRect(m_rectList.left, m_rectList.bottom, m_rectList.right, m_rectList.bottom + m_nListBottomMargin);
}

void CDovoGridCtrl::OnFillListTopMargin(CDC* dc) {
  const CRect strip = GetListTopMarginRect();
  if (!strip.IsRectEmpty()) dc->FillRect(strip, &dovoGlobalData.m_brushFace);
}

void CDovoGridCtrl::OnFillListBottomMargin(CDC* dc) {
  const CRect strip = GetListBottomMarginRect();
  if (!strip.IsRectEmpty()) dc->FillRect(strip, &dovoGlobalData.m_brushFace);
}

CFont* CDovoGridCtrl::SelectGridFont(CDC* dc) {
  HFONT font = GetDefaultFont();
  if (dc->IsPrinting() && m_hPrinterFont != nullptr) {
    font = m_hPrinterFont;
  } else if (m_fontScaled.GetSafeHandle() != nullptr) {
    font = static_cast<HFONT>(m_fontScaled.GetSafeHandle());
  } else if (m_hFont != nullptr) {
    font = m_hFont;
  }
  return dc->SelectObject(CFont::FromHandle(font));
}

void CDovoGridCtrl::SelectClip(CDC* dc, const CRect& rect) {
  CRgn region;
  region.CreateRectRgnIndirect(rect);
  dc->SelectClipRgn(&region);
}

void CDovoGridCtrl::RestoreClip(CDC* dc) {
  dc->SelectClipRgn(m_rgnClip.GetSafeHandle() != nullptr ? &m_rgnClip : nullptr);
}
