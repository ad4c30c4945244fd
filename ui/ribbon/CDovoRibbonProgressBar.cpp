/*
 * Keeps a progress bar's range and position and turns them into the rectangle that shows progress.
 * SetPos limits and stores the position and may request a redraw; OnDraw then has CalcProgressRect
 * work out the filled part and passes it to the visual manager for painting. Whether the bar is
 * upright and whether it is on the quick access toolbar together decide the direction of filling
 * and the size.
 */
#include "ui/ribbon/CDovoRibbonProgressBar.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

IMPLEMENT_DYNCREATE(CDovoRibbonProgressBar, CDovoBaseRibbonElement)

namespace {

// The inset between the element's rect and the bar the look draws.
constexpr int kBarInset = 5;

// A thickness grown by half of what the scale would add.
int HalfScaled(int value, double scale) {
  // At a scale of 1.5, 22 becomes 33; half of the added 11 is cut to 5 and taken off, which leaves
  // 28.
  const int scaled = static_cast<int>(value * scale + 0.5);
  return scaled - (scaled - value) / 2;
}

}  // namespace

CDovoRibbonProgressBar::CDovoRibbonProgressBar(UINT nID, int nWidth, int nHeight, BOOL bIsVertical)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_bIsVertical(bIsVertical) {
  m_nID = nID;
}

void CDovoRibbonProgressBar::SetPos(int nPos, BOOL bRedraw) {
  m_nPos = std::min(std::max(nPos, m_nMin), m_nMax);
  // An empty rectangle means there is no area to repaint, but the new position is already stored
  // for the next drawing.
  if (!bRedraw || m_rect.IsRectEmpty()) return;
  Redraw();
  // An open menu's shadow over the bar would stay stale.
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  CWnd* window = GetParentWnd() != nullptr ? GetParentWnd() : static_cast<CWnd*>(GetTopLevelRibbonBar());
  if (menu == nullptr || menu->GetSafeHwnd() == nullptr || window == nullptr || window->GetSafeHwnd() == nullptr) {
    return;
  }
  // The shadows are updated by screen position, so the bar's client rectangle is converted first.
  CRect rectScreen = m_rect;
  window->ClientToScreen(&rectScreen);
  CDovoPopupMenu::UpdateAllShadows(&rectScreen);
}

void CDovoRibbonProgressBar::CalcProgressRect(const CRect& rectProgress, CRect& rectChunk) const {
  rectChunk.SetRectEmpty();
  if (m_nMin >= m_nMax || rectProgress.Width() <= 0 || rectProgress.Height() <= 0) return;
  rectChunk = rectProgress;
  // The arithmetic is done in 64 bits because the range may span more than an int holds, and the
  // position is multiplied by a pixel length before the division.
  const std::int64_t span = static_cast<std::int64_t>(m_nMax) - m_nMin;
  const std::int64_t done = static_cast<std::int64_t>(m_nPos) - m_nMin;
  const BOOL vertical = IsDrawnVertical();
  if (!m_bInfiniteMode) {
    const std::int64_t length = vertical ? rectProgress.Height() : rectProgress.Width();
    // The division rounds down: position 1 of 0 to 3 on 100 pixels fills 33. SetRange does not
    // adjust m_nPos, so the limits below stop a position above a new maximum from filling past the
    // bar.
    const int filled = static_cast<int>(done * length / span);
    if (vertical) {
      rectChunk.top = std::max<int>(rectProgress.top, rectChunk.bottom - filled);
    } else {
      rectChunk.right = std::min<int>(rectProgress.right, rectChunk.left + filled);
    }
    return;
  }
  if (vertical) {
    const int chunk = std::min<int>(3 * rectProgress.Width(), rectProgress.Height() / 3);
    rectChunk.InflateRect(0, chunk);
    const int y = rectChunk.bottom - static_cast<int>(rectChunk.Height() * done / span);
    rectChunk.bottom = std::min<int>(y, rectProgress.bottom);
    rectChunk.top = std::max<int>(y - chunk, rectProgress.top);
  } else {
    // The track is widened by one chunk at each end, so the chunk slides in and out. On a bar 300
    // wide and 10 high the chunk is 30 and the track runs from -30 to 330; halfway, x is -30 + 180
    // = 150 and the chunk covers 150 to 180. At either end of the range nothing shows.
    const int chunk = std::min<int>(3 * rectProgress.Height(), rectProgress.Width() / 6);
    rectChunk.InflateRect(chunk, 0);
    const int x = rectChunk.left + static_cast<int>(rectChunk.Width() * done / span);
    rectChunk.left = std::max<int>(x, rectProgress.left);
    rectChunk.right = std::min<int>(x + chunk, rectProgress.right);
  }
}

CSize CDovoRibbonProgressBar::GetRegularSize(CDC* /*pDC*/) {
  const BOOL turned = m_bIsVertical && m_bQuickAccessMode;
  // An upright bar is laid flat on the quick access toolbar by swapping its sides. One of 20 by
  // 100 becomes 100 by 20, and at a scale of 1.5 it becomes 100 by 25.
  CSize size = turned ? CSize(m_nHeight, m_nWidth) : CSize(m_nWidth, m_nHeight);
  const double scale = dovoGlobalData.m_dpiScale;
  if (scale == 1.0) return size;
  // A turned copy's thickness is its stored width, grown as a lying bar's.
  if (turned) {
    size.cy = HalfScaled(m_nWidth, scale);
  } else if (m_bIsVertical) {
    size.cx = HalfScaled(m_nWidth, scale);
  } else {
    size.cy = HalfScaled(m_nHeight, scale);
  }
  return size;
}

void CDovoRibbonProgressBar::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* bar = dynamic_cast<const CDovoRibbonProgressBar*>(&src);
  // A source of another type hands over just what the base class copies.
  if (bar == nullptr) return;
  m_nMin = bar->m_nMin;
  m_nMax = bar->m_nMax;
  m_nPos = bar->m_nPos;
  m_nWidth = bar->m_nWidth;
  m_nHeight = bar->m_nHeight;
  m_bInfiniteMode = bar->m_bInfiniteMode;
  m_bIsVertical = bar->m_bIsVertical;
}

void CDovoRibbonProgressBar::OnDraw(CDC* pDC) {
  // With an empty or reversed range nothing is drawn, not even the bar's background.
  if (m_rect.IsRectEmpty() || m_nMax <= m_nMin) return;
  CRect rectBar = m_rect;
  rectBar.DeflateRect(kBarInset, kBarInset);
  CRect rectChunk;
  CalcProgressRect(rectBar, rectChunk);
  CDovoVisualManager::GetInstance()->OnDrawRibbonProgressBar(pDC, this, rectBar, rectChunk, m_bInfiniteMode);
}

BOOL CDovoRibbonProgressBar::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementRole = ROLE_SYSTEM_PROGRESSBAR;
  // The base class fills the record first; state and default action are then cleared, as the bar
  // cannot be pressed.
  data.m_elementState = 0;
  data.m_elementDefaultAction.Empty();
  data.m_elementValue.Format(_T("%d"), m_nPos);
  return TRUE;
}
