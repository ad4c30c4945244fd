/*
 * Places the tabs, the elements at the right end of their row, and the context captions above the
 * tabs. LayOutTabElements has to run before LayOutTabs, which subtracts the width it stores in the
 * layout rows. LayOutTabs takes the order from TabOrder, measures with FullTabWidth, then goes
 * left to right and cuts tabs wider than an equal share when the sum does not fit. After each
 * placed tab PlaceContextCaption may extend that context's caption and then move the title or
 * shrink the quick access toolbar, so the outcome depends on the tab order.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonBarLayoutRows.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// A context caption keeps this much room to the title and the toolbar beside it.
constexpr int kCaptionGap = 14;
// Room around a context caption's text on its only tab.
constexpr int kContextCaptionMargin = 28;

}  // namespace

// Print preview keeps the bar's own category order and ignores the user's customization. The mouse
// wheel handler builds its list the same way, so wheeling follows the order on screen.
std::vector<CDovoRibbonCategory*> CDovoRibbonBar::TabOrder() {
  std::vector<CDovoRibbonCategory*> categories;
  for (const auto& category : m_arCategories) categories.push_back(category.get());
  if (m_bPrintPreviewMode) return categories;
  std::vector<CDovoRibbonCategory*> ordered;
  m_CustomizationData.GetOrderedCategories(categories, ordered);
  return ordered;
}

// Hidden categories measure 0, so they add nothing to the sum LayOutTabs compares with the room. A
// text 80 wide gets a padding of 80 / 40 + 14 = 16 on each side, which makes 112 plus
// m_sizePadding.cx.
int CDovoRibbonBar::FullTabWidth(CDC& dc, CDovoRibbonCategory& category,
                                 const std::vector<CDovoRibbonCategory*>& arTabs) const {
  if (!category.IsVisible() || m_CustomizationData.IsCategoryHidden(category)) return 0;
  const int text = CDovoRibbonTextMeasure::GetTextExtent(&dc, category.GetDisplayName()).cx;
  const int padding = text / 40 + 14;
  int width = text + 2 * padding + m_sizePadding.cx;
  const UINT context = category.m_uiContextID;
  const CDovoRibbonContextCaption* caption = context != 0 ? FindContextCaption(context) : nullptr;
  if (!m_bReplaceFrameCaption || caption == nullptr) return width;
  const BOOL alone = std::none_of(arTabs.begin(), arTabs.end(), [&category, context](const CDovoRibbonCategory* other) {
    return other != &category && other->m_uiContextID == context;
  });
  // The context's only tab is as wide as the caption above it.
  if (alone) {
    width = std::max(width, static_cast<int>(CDovoRibbonTextMeasure::GetTextExtent(&dc, caption->GetText()).cx) +
                                kContextCaptionMargin);
  }
  return width;
}

void CDovoRibbonBar::LayOutTabElements(CDC& dc, LayoutRows& rows) {
  const CSize size = m_TabElements.GetCompactSize(&dc);
  const int rowHeight = rows.tabsBottom - rows.tabsTop;
  // Centred in the tab row; over the backstage view with no tabs they keep to its top.
  int offset = std::max(0, (rowHeight - static_cast<int>(size.cy)) / 2);
  if (m_bBackstageViewActive && m_bNoVisibleCategory) offset = 0;
  const int top = rows.tabsTop + offset;
  m_TabElements.SetRect(CRect(rows.client.right - size.cx, top, rows.client.right,
                              top + std::min(static_cast<int>(size.cy), m_nTabsHeight)));
  rows.tabElementsWidth = size.cx;
}

void CDovoRibbonBar::LayOutTabs(CDC& dc, LayoutRows& rows) {
  const std::vector<CDovoRibbonCategory*> tabs = TabOrder();
  const int count = GetVisibleCategoryCount();
  if (count == 0) {
    // No tab shows: none may keep the place of an earlier layout, where a click would still find it.
    for (CDovoRibbonCategory* category : tabs) category->GetTab().SetRect(CRect(0, 0, 0, 0));
    return;
  }
  const int start = rows.client.left + rows.applicationButtonWidth + 1;
  // With a client from 0 to 1000, an application button of 50 and tab elements of 100, the tabs
  // start at 51 and have 847, ending 2 pixels before the elements at 900.
  const int available = rows.client.Width() - (rows.applicationButtonWidth + 1) - rows.tabElementsWidth - 2;
  // The early return above also keeps this from dividing by zero.
  const int maxTabWidth = available / count;
  m_TabsGroup.SetRect(CRect(start, rows.tabsTop, start + available, rows.tabsBottom));

  std::vector<int> widths;
  int sum = 0;
  for (CDovoRibbonCategory* category : tabs) {
    widths.push_back(FullTabWidth(dc, *category, tabs));
    sum += widths.back();
  }
  // Only when the full widths do not fit together is any tab cut, and then only those above the
  // equal share; narrower ones keep their full width.
  const BOOL shorten = sum > available;
  // PlaceContextCaption may pull the text's right edge in for the first caption; later captions
  // are still clipped to this original edge.
  rows.captionTextRight = m_rectCaptionText.right;
  int x = start;
  for (size_t index = 0; index < tabs.size(); ++index) {
    CDovoRibbonCategory& category = *tabs[index];
    CDovoRibbonTab& tab = category.GetTab();
    if (!category.IsVisible() || m_CustomizationData.IsCategoryHidden(category)) {
      tab.SetRect(CRect(0, 0, 0, 0));
      continue;
    }
    int width = widths[index];
    tab.m_nFullWidth = width;
    tab.m_bIsTruncated = width > maxTabWidth && shorten;
    if (tab.m_bIsTruncated) {
      // The percentage cut off the tab: a full width of 200 reduced to 150 gives 25. The member
      // keeps the largest value seen.
      const int shortening = static_cast<int>(100.0 - maxTabWidth * 100.0 / width);
      m_nLargestTabShortening = std::max(m_nLargestTabShortening, shortening);
      width = maxTabWidth;
    }
    const CRect rect(x, rows.tabsTop, x + width, rows.tabsBottom);
    tab.SetRect(rect);
    PlaceContextCaption(category, rect, tab.m_bIsTruncated, rows);
    x += width;
  }
}

void CDovoRibbonBar::PlaceContextCaption(CDovoRibbonCategory& category, const CRect& rectTab, BOOL bShortened,
                                         LayoutRows& rows) {
  CDovoRibbonContextCaption* caption =
      m_bReplaceFrameCaption && category.m_uiContextID != 0 ? FindContextCaption(category.m_uiContextID) : nullptr;
  if (caption == nullptr) return;
  CRect rect = caption->GetRect();
  // A left edge of 0 counts as not placed yet. The first tab of a context fixes the left edge, and
  // further tabs of it only move the right edge, so one caption spans them.
  if (rect.left == 0) rect.left = rectTab.left;
  rect.top = m_rectCaption.top;
  rect.bottom = m_rectCaption.bottom;
  rect.right = std::min(rows.captionTextRight, static_cast<int>(rectTab.right));
  caption->SetRect(rect);
  caption->SetRightTabX(bShortened ? -1 : rectTab.right);
  if (!rows.firstContextCaption) {
    // Once the title stands to the right of the captions, each later tab with a caption pushes it
    // further along; a title that stayed on the left needs no change.
    if (rows.titleMoved) m_rectCaptionText.left = rect.right + kCaptionGap;
    return;
  }
  rows.firstContextCaption = FALSE;
  CRect toolbar = m_QAToolbar.GetRect();
  if (m_bQuickAccessToolbarOnTop && rect.left - kCaptionGap < toolbar.right) {
    // The toolbar gives way to the caption.
    toolbar.right = rect.left - kCaptionGap;
    // A toolbar with no width left is emptied, so it never gets a rectangle with its right edge
    // before its left.
    if (toolbar.right <= toolbar.left) toolbar.SetRectEmpty();
    m_QAToolbar.SetRect(toolbar);
    CClientDC dc(this);
    m_QAToolbar.OnAfterChangeRect(&dc);
    m_rectCaptionText.left = rect.right + kCaptionGap;
    rows.titleMoved = TRUE;
    return;
  }
  const int edge = std::min(static_cast<int>(m_rectCaptionText.right), static_cast<int>(rectTab.left));
  const int roomLeft = edge - m_rectCaptionText.left;
  const int roomRight = m_rectCaption.right - rect.right - kCaptionGap;
  // The title moves only if it does not fit on the left and has more room on the right. With a
  // title of 200, 150 free on the left and 486 on the right, it moves; with 100 on the right it
  // stays and is cut at the edge.
  if (roomLeft < rows.titleWidth && roomLeft < roomRight) {
    m_rectCaptionText.left = rect.right + kCaptionGap;
    rows.titleMoved = TRUE;
  } else {
    m_rectCaptionText.right = edge;
  }
}
