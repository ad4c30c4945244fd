/*
 * Sizes and places the category's panels and scrolls them when they don't fit. RecalcLayout has
 * each panel fill a table of widths, then picks a step in each table: all panels collapse if space
 * is too short, otherwise the collapse order or the default reduction applies. ReposPanels turns
 * steps and scroll offset into rectangles, and UpdateScrollButtons derives the arrows. Both read
 * m_nMinWidth, so it must be computed first; Scroll repeats just these two stages. An empty
 * rectangle marks a panel or arrow as not shown.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// A scroll with no distance given moves this far.
constexpr int kDefaultScrollStep = 50;

// The scroll arrows' width.
int ScrollArrowWidth() { return static_cast<int>(13 * dovoGlobalData.m_dpiScale); }

// The gap the plain look leaves between panels.
constexpr int kPanelGap = 2;

}  // namespace

int CDovoRibbonCategory::PanelGap() const { return kPanelGap; }

// The room for panels: 4 in from the left, right and bottom, and the visual manager's margin from
// the top. The const_cast is needed because GetRibbonPanelMargin is handed a non-const category
// elsewhere too.
CRect CDovoRibbonCategory::InnerRect() const {
  CRect inner = m_rect;
  inner.DeflateRect(4, CDovoVisualManager::GetInstance()->GetRibbonPanelMargin(const_cast<CDovoRibbonCategory*>(this)),
                    4, 4);
  return inner;
}

int CDovoRibbonCategory::GetMaxHeight(CDC* pDC) {
  int height = 0;
  for (const auto& panel : m_arPanels) height = std::max(height, panel->GetHeight(pDC));
  const int caption = CDovoRibbonTextMeasure::GetTextExtent(pDC, GetDisplayName(TRUE)).cy;
  // The margin and the 4 make up for what InnerRect takes off at top and bottom. A tallest panel
  // of 66, a caption of 15 and a margin of 3 give 88.
  return height + caption + CDovoVisualManager::GetInstance()->GetRibbonPanelMargin(this) + 4;
}

int CDovoRibbonCategory::GetMinWidth(CDC* pDC) {
  // With a gap of 2, two shown panels of minimum widths 40 and 50 give 2 + 42 + 52 = 96.
  int width = 2;
  for (const auto& panel : m_arPanels) {
    // A hidden panel takes no room, or the arrows would scroll to a gap.
    if (!IsPanelHidden(*panel)) width += PanelGap() + panel->GetMinWidth(pDC);
  }
  return width;
}

BOOL CDovoRibbonCategory::IsPanelHidden(const CDovoRibbonPanel& panel) const {
  return m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetCustomizationData().IsPanelHidden(panel);
}

// The pointers still belong to m_arPanels, so the list must not be used after a panel is removed.
// A fixed order, or no bar to ask, gives the stored order.
std::vector<CDovoRibbonPanel*> CDovoRibbonCategory::PanelsInShownOrder() const {
  std::vector<CDovoRibbonPanel*> panels;
  for (const auto& panel : m_arPanels) panels.push_back(panel.get());
  if (m_bFixedOrder || m_pParentRibbonBar == nullptr) return panels;
  std::vector<CDovoRibbonPanel*> sorted;
  m_pParentRibbonBar->GetCustomizationData().SortByCustomOrder(panels, sorted);
  return sorted;
}

int CDovoRibbonCategory::StepWidth(const CDovoRibbonPanel& panel) {
  const std::vector<int>& widths = panel.GetWidths();
  // A step past the table's end counts as its last entry. An empty table makes the index -1, and
  // the width is then 0.
  const int step = std::min(panel.GetCurrentStep(), static_cast<int>(widths.size()) - 1);
  return step >= 0 ? widths[static_cast<size_t>(step)] : 0;
}

// RecalcLayout measures only panels whose table is empty, so dropping the tables here is what
// makes it measure again. The two -1 values make it place the panels again as well.
void CDovoRibbonCategory::CleanUpSizes() {
  for (const auto& panel : m_arPanels) {
    panel->CleanUpSizes();
    panel->SetCollapseRequest(FALSE);
  }
  m_nLastCategoryWidth = -1;
  m_nMinWidth = -1;
}

void CDovoRibbonCategory::OnChangeVisualManager() {
  for (const auto& panel : m_arPanels) panel->OnChangeVisualManager();
  for (const auto& element : m_arHiddenElements) element->OnChangeVisualManager();
}

void CDovoRibbonCategory::OnRTLChanged(BOOL bIsRTL) {
  for (const auto& panel : m_arPanels) panel->OnRTLChanged(bIsRTL);
  for (const auto& element : m_arHiddenElements) element->OnRTLChanged(bIsRTL);
  // The width itself hasn't changed, so without this RecalcLayout would skip placing the panels.
  m_nLastCategoryWidth = -1;
}

void CDovoRibbonCategory::SetPadding(const CSize& sizePadding) {
  m_Tab.SetPadding(sizePadding);
  for (const auto& panel : m_arPanels) panel->SetPadding(sizePadding);
  for (const auto& element : m_arHiddenElements) element->SetPadding(sizePadding);
}

void CDovoRibbonCategory::ResetSteps() {
  for (const auto& panel : m_arPanels) panel->SetCurrentStep(0);
  // Fresh steps change where panels lie, so an old offset would no longer fit them and the view
  // returns to the start.
  m_nScrollOffset = 0;
}

// Adds up the panels at their current steps and sets each one's collapse request on the way. It
// stops at the first panel that overruns, so later panels keep their earlier requests. Two panels
// of 90 with a margin of 2 and a gap of 2 take 96 each: their 192 fits in 200 but not in 190.
BOOL CDovoRibbonCategory::PanelsFit(int nWidth) {
  int sum = 0;
  for (const auto& panel : m_arPanels) {
    if (IsPanelHidden(*panel)) continue;
    const int steps = static_cast<int>(panel->GetWidths().size());
    const int step = std::min(panel->GetCurrentStep(), steps - 1);
    // The last step stands for collapsed only in a table of several widths. A panel with a single
    // width collapses only if it is always collapsed.
    const BOOL collapse =
        panel->IsAlwaysCollapsed() || (steps > 1 && step == steps - 1 && !panel->UpdateNeverCollapse());
    panel->SetCollapseRequest(collapse);
    sum += (step >= 0 ? panel->GetWidths()[static_cast<size_t>(step)] : 0) + 2 * panel->m_nXMargin + PanelGap();
    if (sum > nWidth) return FALSE;
  }
  return TRUE;
}

// Each entry names a panel that gives up one step, or collapses outright when -1 follows. With {2,
// 2, -1}, panel 2 first goes one step on; if that isn't enough it is collapsed, and the extra
// increment passes over the -1. The fit is tested before each entry, so no panel shrinks more than
// the order requires.
BOOL CDovoRibbonCategory::ReduceInOrder(int nWidth) {
  for (size_t index = 0; index < m_arCollapseOrder.size(); ++index) {
    if (PanelsFit(nWidth)) return TRUE;
    const int entry = m_arCollapseOrder[index];
    // An index out of range abandons the whole order, and RecalcLayout falls back on
    // ReduceDefault.
    if (entry < 0 || entry >= GetPanelCount()) return FALSE;
    CDovoRibbonPanel* panel = GetPanel(entry);
    if (index + 1 < m_arCollapseOrder.size() && m_arCollapseOrder[index + 1] == -1) {
      panel->ForceCollapse();
      ++index;
    } else if (panel->GetCurrentStep() < static_cast<int>(panel->GetWidths().size()) - 1) {
      panel->SetCurrentStep(panel->GetCurrentStep() + 1);
    }
  }
  return PanelsFit(nWidth);
}

// Takes one step at a time from the panel with the most steps left, until all fit or none has any.
// Tables of 3 and 4 widths leave 2 and 3 steps: the second panel gives way, gives way again on the
// tie at 2, and then the first has its turn. Each pass uses up a step, so the loop ends.
void CDovoRibbonCategory::ReduceDefault(int nWidth) {
  while (!PanelsFit(nWidth)) {
    CDovoRibbonPanel* chosen = nullptr;
    int most = 0;
    for (const auto& panel : m_arPanels) {
      const int left = static_cast<int>(panel->GetWidths().size()) - panel->GetCurrentStep() - 1;
      // On a tie the later panel gives way first.
      if (left > 0 && left >= most) {
        most = left;
        chosen = panel.get();
      }
    }
    if (chosen == nullptr) return;
    chosen->SetCurrentStep(chosen->GetCurrentStep() + 1);
  }
}

void CDovoRibbonCategory::RecalcLayout(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  // A popup is measured and placed anew on each call, even when its width is unchanged.
  if (m_pParentMenuBar != nullptr) CleanUpSizes();
  const int height = GetMaxHeight(pDC);
  for (const auto& panel : m_arPanels) {
    // The user tools may have changed since the table was built; the table then goes with them.
    if (panel->UpdateUserTools()) panel->CleanUpSizes();
    if (!panel->GetWidths().empty()) continue;
    panel->RecalcWidths(pDC, height);
    // A rebuilt table can change the panel's width, so the layout below must not be skipped.
    m_nLastCategoryWidth = -1;
  }
  m_nMinWidth = -1;
  if (m_arPanels.empty()) return;
  // Stacked panels run downwards and use neither the minimum width nor the arrows, so this path
  // ends before both.
  if (m_bStackedLayout) {
    ReposPanelsStacked(pDC);
    CWnd* bar = m_pParentRibbonBar;
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr) {
      bar->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return;
  }
  m_nMinWidth = GetMinWidth(pDC);
  BOOL laidOut = FALSE;
  if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetHideFlags() != 0 && m_pParentMenuBar == nullptr) {
    for (const auto& panel : m_arPanels) {
      // While the bar has hide flags, panels outside a popup get no room. The cached width is
      // reset afterwards so that they are placed again once the flags are gone.
      panel->Reposition(pDC, CRect(0, 0, 0, 0));
      panel->OnShow(FALSE);
    }
    m_nLastCategoryWidth = -1;
  } else if (m_rect.Width() != m_nLastCategoryWidth || m_rect.top != m_nLastCategoryOffsetY) {
    // Reached only when the width or top has changed. Running this on every call would lose the
    // scroll position, as ResetSteps sets the offset to 0.
    m_nLastCategoryWidth = m_rect.Width();
    m_nLastCategoryOffsetY = m_rect.top;
    laidOut = TRUE;
    const int width = InnerRect().Width();
    ResetSteps();
    if (width <= m_nMinWidth) {
      for (const auto& panel : m_arPanels) panel->ForceCollapse();
    } else if (m_arCollapseOrder.empty() || !ReduceInOrder(width)) {
      // A failed order leaves panels at reduced steps, and the default reduction has to start from
      // step 0.
      ResetSteps();
      ReduceDefault(width);
    }
    ReposPanels(pDC);
  }
  UpdateScrollButtons();
  CWnd* bar = m_pParentRibbonBar;
  if (laidOut && bar != nullptr && bar->GetSafeHwnd() != nullptr &&
      (!m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty())) {
    bar->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CDovoRibbonCategory::ReposPanels(CDC* pDC) {
  const CRect inner = InnerRect();
  // Repeats RecalcLayout's test, because Scroll comes here directly.
  const BOOL collapseAll = m_nMinWidth >= inner.Width();
  int x = inner.left - m_nScrollOffset;
  for (CDovoRibbonPanel* panel : PanelsInShownOrder()) {
    if (IsPanelHidden(*panel)) {
      panel->Reposition(pDC, CRect(0, 0, 0, 0));
      continue;
    }
    if (collapseAll || panel->IsAlwaysCollapsed()) panel->ForceCollapse();
    const int width = StepWidth(*panel);
    panel->Reposition(pDC, CRect(x, inner.top, x + width + 2 * panel->m_nXMargin, inner.bottom));
    // Taken before the panel's rectangle may be emptied below, or the next panel would start near
    // 0. With inner.left at 10 and an offset of 100, a panel 84 wide runs from -90 to -6 and is
    // emptied, yet the next one still starts at -4.
    x = panel->GetRect().right + PanelGap();
    // Scrolled out of view.
    if (panel->GetRect().right <= inner.left + 4 || panel->GetRect().left >= inner.right - 4) {
      panel->Reposition(pDC, CRect(0, 0, 0, 0));
    }
    if ((collapseAll || panel->IsAlwaysCollapsed()) && !panel->UpdateNeverCollapse()) panel->SetCollapseRequest(TRUE);
    panel->GetDefaultButton().SetText(panel->GetDisplayName());
  }
  // Runs once all rectangles are final, and includes the hidden panels that the loop above passed
  // over.
  for (const auto& panel : m_arPanels) panel->OnAfterChangeRect(pDC);
}

void CDovoRibbonCategory::ReposPanelsStacked(CDC* pDC) {
  ResetSteps();
  const int spacing = CDovoVisualManager::GetInstance()->GetRibbonPanelMargin(this);
  CRect inner = m_rect;
  inner.DeflateRect(4, 2 * spacing, 4, 8);
  int y = inner.top;
  for (CDovoRibbonPanel* panel : PanelsInShownOrder()) {
    if (IsPanelHidden(*panel)) {
      panel->Reposition(pDC, CRect(0, 0, 0, 0));
      continue;
    }
    const int steps = static_cast<int>(panel->GetWidths().size());
    // Looks for the first step that fits the width. With widths 300, 200 and 60, no margin and 150
    // to fill, it ends on the last step, which the check below turns back into step 0.
    while (StepWidth(*panel) + 2 * panel->m_nXMargin > inner.Width() && panel->GetCurrentStep() + 1 < steps) {
      panel->SetCurrentStep(panel->GetCurrentStep() + 1);
    }
    // A stacked panel never collapses.
    if (panel->GetCurrentStep() == steps - 1) panel->SetCurrentStep(0);
    // Adding 0.5 rounds to the nearest pixel: at a scale of 1.1, 17.6 becomes 18 and not 17.
    const int height = panel->GetHeight(pDC) + static_cast<int>(16 * dovoGlobalData.m_dpiScale + 0.5);
    panel->Reposition(pDC, CRect(inner.left, y, inner.right, y + height));
    panel->StretchTo(inner.right);
    // Read before the rectangle may be emptied, so that the panels below keep their places.
    y = panel->GetRect().bottom + 8;
    if (panel->GetRect().bottom <= inner.top + 2 * spacing || panel->GetRect().top >= inner.bottom - 8) {
      panel->Reposition(pDC, CRect(0, 0, 0, 0));
    }
  }
  for (const auto& panel : m_arPanels) panel->OnAfterChangeRect(pDC);
}

void CDovoRibbonCategory::UpdateScrollButtons() {
  const int width = ScrollArrowWidth();
  m_ScrollLeft.SetParentMenu(m_pParentMenuBar);
  m_ScrollRight.SetParentMenu(m_pParentMenuBar);
  // Kept so that the strip the right arrow covered can be repainted once the arrow is gone.
  const CRect oldRight = m_ScrollRight.GetRect();
  m_ScrollLeft.SetRect(m_nScrollOffset > 0 ? CRect(m_rect.left, m_rect.top, m_rect.left + width, m_rect.bottom)
                                           : CRect(0, 0, 0, 0));
  // The test matches the limit in Scroll. With a width of 400, arrows of 13 and a minimum width of
  // 500, the arrow shows while 374 plus the offset is below 500, so it goes away at 126.
  m_ScrollRight.SetRect(m_rect.Width() - 2 * width + m_nScrollOffset < m_nMinWidth
                            ? CRect(m_rect.right - width, m_rect.top, m_rect.right, m_rect.bottom)
                            : CRect(0, 0, 0, 0));
  CWnd* bar = m_pParentRibbonBar;
  if (!oldRight.IsRectEmpty() && m_ScrollRight.GetRect().IsRectEmpty() && bar != nullptr &&
      bar->GetSafeHwnd() != nullptr) {
    bar->RedrawWindow(oldRight, nullptr, RDW_INVALIDATE | RDW_ERASE);
  }
}

// Returns whether the offset really changed; the loops that call this depend on FALSE to stop at
// either end. The panels' steps are left as they are.
BOOL CDovoRibbonCategory::Scroll(BOOL bLeft, int nPixels) {
  if (nPixels == 0) nPixels = kDefaultScrollStep;
  const int old = m_nScrollOffset;
  // The end is where the right arrow goes away, with room for both arrows: measured with the arrows shown at the
  // moment, the end moves by an arrow's width each time the right one goes or comes back, and scrolling right
  // never stops.
  const int visible = m_rect.Width() - 2 * ScrollArrowWidth();
  m_nScrollOffset += bLeft ? -nPixels : nPixels;
  // With a minimum width of 500 and 374 visible, the offset stays between 0 and 126. If everything
  // fits, the upper limit is negative and the outer max brings it to 0.
  m_nScrollOffset = std::max(0, std::min(m_nScrollOffset, m_nMinWidth - visible));
  CWnd* bar = m_pParentRibbonBar;
  const BOOL hasWindow = bar != nullptr && bar->GetSafeHwnd() != nullptr;
  // Without a bar window this is a DC for the screen, so there is still one to measure with.
  CClientDC dc(hasWindow ? bar : nullptr);
  CFont* oldFont = nullptr;
  // A new DC holds the system font, so the bar's own font is selected for text measured during
  // placement. The old font goes back in before the DC is released.
  if (hasWindow) oldFont = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(bar->SendMessage(WM_GETFONT))));
  ReposPanels(&dc);
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  UpdateScrollButtons();
  if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr) {
    m_pParentMenuBar->RedrawWindow();
  } else if (hasWindow) {
    bar->RedrawWindow(m_rect);
  }
  return m_nScrollOffset != old;
}

void CDovoRibbonCategory::EnsureVisible(CDovoBaseRibbonElement* pElement) {
  if (pElement == nullptr || m_rect.IsRectEmpty()) return;
  const int innerLeft = m_rect.left + 4;
  const int innerRight = m_rect.right - 4;
  const CRect element = pElement->GetRect();
  if (!element.IsRectEmpty()) {
    // Scrolls by just what is missing: with m_rect.left at 0, an element at -30 needs 34 to come
    // to rest at 4. The 2 pixels of slack avoid scrolling for a tiny overhang.
    if (element.left < m_rect.left - 2) Scroll(TRUE, innerLeft - element.left);
    if (element.right > m_rect.right + 2) Scroll(FALSE, element.right - innerRight);
    return;
  }
  // The element's panel is scrolled out: step towards it until it shows.
  CDovoRibbonPanel* panel = FindPanelWithElem(pElement);
  if (panel == nullptr) return;
  // Before or after the panels in view, in the order they show.
  const std::vector<CDovoRibbonPanel*> shown = PanelsInShownOrder();
  int first = -1;
  int last = -1;
  int at = -1;
  for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
    if (shown[static_cast<size_t>(index)] == panel) at = index;
    if (shown[static_cast<size_t>(index)]->GetRect().IsRectEmpty()) continue;
    if (first < 0) first = index;
    last = index;
  }
  // If the panel lies among those in view and only the element has no rectangle, neither branch
  // runs. Otherwise the loops scroll until the panel has a rectangle and its near edge has come
  // inside, or until Scroll reports the end.
  if (first >= 0 && at < first) {
    while (Scroll(TRUE) && (panel->GetRect().IsRectEmpty() || panel->GetRect().left < innerLeft)) {
    }
  } else if (last >= 0 && at > last) {
    while (Scroll(FALSE) && (panel->GetRect().IsRectEmpty() || panel->GetRect().right > innerRight)) {
    }
  }
}
