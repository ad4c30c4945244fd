#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr int kMinimumHeight = 24;
// Between the main and the extended area.
constexpr int kAreaGap = 10;
// Room above and below the elements.
constexpr int kVerticalInset = 2;
// In bottom-frame mode the size box sits this much higher, clear of the frame's edge.
constexpr int kBottomFrameLift = 2;
// What padding adds to every element, as on the ribbon.
const CSize kPadding(24, 10);

// The element's rect in a row from top to top + height: the whole row when
// it stretches, else its own height centred; the main area also cuts a taller one.
CRect PlaceInRow(const CDovoBaseRibbonElement& element, int left, int top, int height, CSize size, BOOL cutToRow) {
  if (element.CanStretchVertically()) return CRect(left, top, left + size.cx, top + height);
  const int cy = cutToRow ? std::min<int>(size.cy, height) : size.cy;
  const int offset = std::max(0, (height - cy) / 2);
  return CRect(left, top + offset, left + size.cx, top + offset + cy);
}

int ScaledMinimumHeight() {
  const double scale = dovoGlobalData.m_dpiScale;
  if (scale == 1.0) return kMinimumHeight;
  return static_cast<int>(std::floor(kMinimumHeight * scale + 0.5));
}

}  // namespace

CSize CDovoRibbonStatusBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  int height = 0;
  if (GetSafeHwnd() != nullptr) {
    CClientDC dc(this);
    CFont* oldFont = SelectDefaultFont(&dc);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    height = metrics.tmHeight;
    for (const auto* elements : {&m_arExElements, &m_arElements}) {
      for (const auto& element : *elements) {
        element->OnCalcTextSize(&dc);
        element->SetInitialMode(FALSE);
        height = std::max<int>(height, element->GetSize(&dc).cy + 1);
      }
    }
    dc.SelectObject(oldFont);
  }
  return CSize(32767, std::max(height, ScaledMinimumHeight()));
}

void CDovoRibbonStatusBar::EnablePadding(BOOL bEnable) {
  const CSize padding = bEnable ? kPadding : CSize(0, 0);
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) element->SetPadding(padding);
  }
  // The bar's height follows its tallest element.
  ForceRecalcLayout();
}

int CDovoRibbonStatusBar::SizeBoxWidth(const CRect& client) const {
  const int scrollWidth = ::GetSystemMetrics(SM_CXVSCROLL) + 1;
  const int width = scrollWidth < client.Height() ? scrollWidth : client.Height();
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr || frame->IsZoomed() || (frame->GetStyle() & WS_THICKFRAME) == 0) return 0;
  return (GetStyle() & 0x100 /* SBARS_SIZEGRIP */) != 0 ? width : 0;
}

void CDovoRibbonStatusBar::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect area;
  GetClientRect(area);
  m_cxSizeBox = SizeBoxWidth(area);

  CClientDC dc(this);
  CFont* oldFont = SelectDefaultFont(&dc);
  area.right -= m_cxSizeBox;
  m_rectBottom.SetRectEmpty();
  if (m_cxSizeBox > 0) {
    m_rectSizeBox.SetRect(area.right, area.top, area.right + m_cxSizeBox, area.bottom);
    if (m_bBottomFrame) {
      m_rectSizeBox.OffsetRect(0, -kBottomFrameLift);
      m_rectBottom = area;
      m_rectBottom.top = area.bottom - ::GetSystemMetrics(SM_CYFRAME);
    }
  } else {
    m_rectSizeBox.SetRectEmpty();
  }
  area.DeflateRect(0, kVerticalInset);

  int right = area.right;
  LayOutExtended(dc, area, right);
  right -= kAreaGap;
  if (!m_strInfo.IsEmpty()) {
    m_rectInfo = area;
    m_rectInfo.right = right;
    for (const auto& element : m_arElements) element->SetRect(CRect(0, 0, 0, 0));
  } else {
    m_rectInfo.SetRectEmpty();
    LayOutMain(dc, area, right);
  }
  dc.SelectObject(oldFont);
  Invalidate();
}

void CDovoRibbonStatusBar::LayOutExtended(CDC& dc, const CRect& area, int& right) {
  for (auto it = m_arExElements.rbegin(); it != m_arExElements.rend(); ++it) {
    CDovoBaseRibbonElement& element = **it;
    element.OnCalcTextSize(&dc);
    const CSize size = element.GetSize(&dc);
    // One that does not fit is skipped; a narrower one left of it may still show.
    if (right - size.cx < area.left || !element.IsVisible()) {
      element.SetRect(CRect(0, 0, 0, 0));
    } else {
      element.SetRect(PlaceInRow(element, right - size.cx, area.top, area.Height(), size, FALSE));
      right = element.GetRect().left;
    }
    element.OnAfterChangeRect(&dc);
  }
}

void CDovoRibbonStatusBar::LayOutMain(CDC& dc, const CRect& area, int right) {
  int x = area.left;
  BOOL previousWasSeparator = TRUE;
  CDovoBaseRibbonElement* last = nullptr;
  for (const auto& pointer : m_arElements) {
    CDovoBaseRibbonElement& element = *pointer;
    // No separator leads the row and none follows another.
    if (element.IsSeparator() && previousWasSeparator) {
      element.SetRect(CRect(0, 0, 0, 0));
      continue;
    }
    element.OnCalcTextSize(&dc);
    const CSize size = element.GetSize(&dc);
    if (x + size.cx > right || !element.IsVisible()) {
      element.SetRect(CRect(0, 0, 0, 0));
    } else {
      element.SetRect(PlaceInRow(element, x, area.top, area.Height(), size, TRUE));
      x += size.cx;
      previousWasSeparator = element.IsSeparator();
      last = &element;
    }
    element.OnAfterChangeRect(&dc);
  }
  // Nor does one end it.
  if (last != nullptr && last->IsSeparator()) {
    last->SetRect(CRect(0, 0, 0, 0));
    last->OnAfterChangeRect(&dc);
  }
}
