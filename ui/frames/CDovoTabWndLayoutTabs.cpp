/*
 * Gives each tab its rectangle inside m_tabsArea, which must be settled beforehand, and copes with
 * a lack of room by scrolling, hiding or shrinking. LayoutTabs is the centre: it takes natural
 * widths from MeasureTab, places the tabs in display order, calls ShrinkTabsToFit when they may
 * not scroll, and finally derives the close buttons from the finished rectangles. The m_totalWidth
 * it sums sets the scroll limit in ClampTabsScroll. That method and EnsureVisible change the
 * scroll offset and then lay out again, since the rectangles already contain the offset.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Tabs that overlap their neighbour: the measure of that overlap.
int OverlapOf(const CDovoTabWnd& tabs, int height, int tabsHeight) {
  if (tabs.IsStyle4() || tabs.IsStyle5()) return height - CDovoTabWnd::kImageMargin - 1;
  if (tabs.IsStyle6()) return tabsHeight - 2 * CDovoTabWnd::kImageMargin - 1;
  return 0;
}

// Beside an image the looks keep a short label 3 pixels further from the
// tab's end; without that room the label would lose its last letters.
constexpr int kShortLabelEndRoom = 3;

}  // namespace

// The order list counts only while it has exactly one entry per tab; at any other size it is
// ignored and display order is tab order.
int CDovoTabWnd::TabAtDisplayPosition(int position) const {
  return m_arTabIndexes.GetSize() == m_iTabsNum ? m_arTabIndexes[position] : position;
}

int CDovoTabWnd::TabFontTextHeight() {
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetTabFont());
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(old);
  return metrics.tmHeight;
}

// Expects the tab font to be selected in dc already; the bold font is swapped in for the label
// alone and taken out again.
int CDovoTabWnd::MeasureTab(CDC& dc, const CDovoTabInfo& tab, int tabIndex, int height, BOOL measureBold) {
  const int iconWidth = TabIconWidth(tab);
  int textWidth = 0;
  if (!tab.m_bIconOnly) {
    CString label = tab.m_strText;
    if (m_bLabelsUpperCase) label.MakeUpper();
    CFont* old = measureBold ? dc.SelectObject(&dovoGlobalData.m_fontMainBold) : nullptr;
    textWidth = dc.GetTextExtent(label).cx;
    if (old != nullptr) dc.SelectObject(old);
  }
  int width = iconWidth + kImageMargin + textWidth + 2 * kTextMargin;
  if (iconWidth > 0 && !tab.m_bIconOnly) width += kShortLabelEndRoom;
  if (m_style4) {
    width += height + 2 * kImageMargin;
  } else if (m_style5) {
    width += height;
  } else if (m_style6) {
    width += m_nTabsHeight;
  }
  int mode = m_closeOnTabMode;
  // Flat tabs treat modes 2 and 3 as mode 1, so only the active one gets room for a close button.
  if (m_flat && (mode == 2 || mode == 3)) mode = 1;
  // Modes 3 and 4 reserve the room on each tab, although in mode 3 LayoutTabs shows the button on
  // the active one only. A tab 20 high grows by 18.
  const BOOL closeRoom = ((mode == 1 || mode == 2) && tabIndex == m_iActiveTab) || mode == 3 || mode == 4;
  if (closeRoom) width += height - 2;
  return width;
}

int CDovoTabWnd::TabIconWidth(const CDovoTabInfo& tab) const {
  // An image index of -1 means none. A tab with its own icon is still given the width of the
  // common image size.
  return tab.m_hIcon != nullptr || tab.m_uiIcon != static_cast<UINT>(-1) ? GetImageSize().cx : 0;
}

void CDovoTabWnd::LayoutTabs() {
  m_tabsHidden = FALSE;
  const int visible = GetVisibleTabsNum();
  if (visible == 0 || GetTabsHeight() <= 0) {
    for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_rect.SetRectEmpty();
    return;
  }
  CClientDC dc(this);
  CFont* oldFont = dc.SelectObject(GetTabFont());
  // The bold font belongs to the main font, so it is not used for measuring when a custom or large
  // font is in force.
  const BOOL boldAllowed = m_boldActiveTab && m_hFontCustom == nullptr && !m_bLargeFont;
  const int height = m_tabsArea.Height();
  const int newTabWidth = m_newTabPlaceholder ? height - 2 * kImageMargin : 0;
  const int overlap = OverlapOf(*this, height, m_nTabsHeight);
  m_totalWidth = 0;
  // Scrolling is built into the coordinates: with the area starting at 10 and an offset of 40, the
  // first tab starts at -30.
  int x = m_tabsArea.left - m_scrollOffset;
  for (int position = 0; position < m_iTabsNum; position++) {
    const int i = TabAtDisplayPosition(position);
    CDovoTabInfo* tab = m_arTabs[i];
    // Emptied for each tab first, so one that no longer shows a close button keeps no stale
    // rectangle; CalcTabCloseRect fills it in below where it is due.
    tab->m_rectClose.SetRectEmpty();
    SetCloseToolRect(*tab, CRect());
    if (!tab->m_bVisible) {
      tab->m_nFullWidth = 0;
      tab->m_rect.SetRectEmpty();
      continue;
    }
    if (tab->m_bIsNewTab) {
      tab->m_nFullWidth = newTabWidth;
    } else {
      // In styles 4 and 5 each tab is measured in bold, not just the active one.
      const BOOL bold = boldAllowed && (m_style4 || m_style5 || i == m_iActiveTab);
      tab->m_nFullWidth = MeasureTab(dc, *tab, i, height, bold);
    }
    int width = tab->m_nFullWidth;
    // Only the placed width is capped. m_nFullWidth keeps the natural one, and the difference, say
    // 120 against 180, later tells that the label is cut and needs a tip.
    if (m_scrollButtons && m_maxTabWidth > 0) width = std::min(width, m_maxTabWidth);
    tab->m_rect = CRect(x, m_tabsArea.top, x + width, m_tabsArea.top + height - 2);
    // Tabs are 2 pixels lower than the strip. On top they move down to touch its bottom edge: in a
    // strip from 0 to 22 they take 2 to 22.
    if (m_location == LOCATION_TOP) tab->m_rect.OffsetRect(0, 2);
    if (m_hideOverflow && !tab->m_bIsNewTab && tab->m_rect.right > m_tabsArea.right - newTabWidth) {
      // A long active tab in front stays, cut at the edge, while it shows a little.
      const BOOL keepCut =
          i == m_iActiveTab && position == 0 && m_tabsArea.right - tab->m_rect.left >= overlap + 2 * kTextMargin;
      if (!keepCut) {
        // A hidden tab does not advance x, so a narrower one after it may still fit in the same
        // place. EnsureVisible recognises it by the empty rectangle.
        tab->m_nFullWidth = 0;
        tab->m_rect.SetRectEmpty();
        m_tabsHidden = TRUE;
        UpdateTabTooltipRects(tab, FALSE);
        continue;
      }
      tab->m_rect.right = m_tabsArea.right;
    }
    const BOOL showTip = tab->m_bAlwaysShowToolTip || m_bCustomToolTips || tab->m_rect.left < m_tabsArea.left ||
                         tab->m_rect.right > m_tabsArea.right || width < tab->m_nFullWidth;
    UpdateTabTooltipRects(tab, showTip);
    x += width + 1 - overlap;
    // The first tab overlaps nothing before it. Two tabs 60 wide with an overlap of 17 add 61 and
    // 44, which makes 105.
    m_totalWidth += width + 1 - (position == 0 ? 0 : overlap);
    // Neighbouring flat tabs overlap by half a height.
    if (m_flat) tab->m_rect.right += m_nTabsHeight / 2;
  }
  dc.SelectObject(oldFont);

  const BOOL shrink = !m_scrollButtons && x >= m_tabsArea.right;
  // Replaces the rectangles made above, so it must come before the close buttons are derived from
  // them.
  if (shrink) ShrinkTabsToFit(visible, newTabWidth);
  if (m_scrollButtons || !shrink) m_totalWidth += m_nTabsHeight / 2;

  if (m_closeOnTabMode == 0) return;
  for (int i = 0; i < m_iTabsNum; i++) {
    CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible) continue;
    const BOOL shows = (m_closeOnTabMode <= 3 && i == m_iActiveTab) || m_closeOnTabMode == 4;
    if (shows) CalcTabCloseRect(tab, i);
  }
}

// Without scroll buttons every tab must show: the room is shared, and narrow
// tabs give what they do not need to the others.
void CDovoTabWnd::ShrinkTabsToFit(int visible, int newTabWidth) {
  const int avail = m_tabsArea.Width() - newTabWidth;
  int w = 0;
  if (m_style6) {
    // Style 6 keeps room for the image and half a height, even if the tabs then run past the area.
    w = std::max((avail - m_nTabsHeight / 3) / visible, m_nTabsHeight / 2 + static_cast<int>(GetImageSize().cx));
  } else {
    w = avail / visible - 1;
  }
  int spare = 0;
  int narrow = 0;
  for (int i = 0; i < m_iTabsNum; i++) {
    const CDovoTabInfo* tab = m_arTabs[i];
    if (!tab->m_bVisible || tab->m_nFullWidth >= w) continue;
    spare += w - tab->m_nFullWidth;
    narrow++;
  }
  // With 300 pixels and three tabs wanting 50, 150 and 200, w starts at 99. The first leaves 49
  // spare, and half of that, 24, raises w to 123 for the other two. The check on narrow also
  // prevents a division by zero.
  if (spare > 0 && narrow < visible) w += spare / (visible - narrow);

  const int border = GetTabBorderSize();
  int x = m_tabsArea.left;
  for (int position = 0; position < m_iTabsNum; position++) {
    CDovoTabInfo* tab = m_arTabs[TabAtDisplayPosition(position)];
    if (!tab->m_bVisible) continue;
    const int iconWidth = TabIconWidth(*tab);
    int width = std::min(w, tab->m_nFullWidth);
    if (!tab->m_bIsNewTab && w < iconWidth + kImageMargin) {
      // When the share cannot even hold the image, each tab takes an equal part of the whole area
      // instead.
      width = (m_tabsArea.Width() + 2 * border) / visible;
    } else if (!tab->m_bIsNewTab && (tab->m_strText.IsEmpty() || tab->m_bIconOnly)) {
      width = iconWidth + 2 * kTextMargin;
    }
    // Together with the step back below this makes neighbours overlap by half a height: at a
    // height of 20, a width of 60 becomes 69 but x moves on by only 59.
    if (m_style6) width += m_nTabsHeight / 2 - 1;
    const int height = m_tabsArea.Height();
    tab->m_rect = CRect(x, m_tabsArea.top, x + width, m_tabsArea.top + height - 2);
    if (!m_flat && m_location == LOCATION_TOP) tab->m_rect.OffsetRect(0, 2);
    if (!m_flat) UpdateTabTooltipRects(tab, width < tab->m_nFullWidth || tab->m_bAlwaysShowToolTip);
    x += width;
    if (m_style6) x -= m_nTabsHeight / 2;
    if (spare > 0) x++;
  }
}

void CDovoTabWnd::ClampTabsScroll() {
  const int old = m_scrollOffset;
  if (!m_scrollButtons || m_iTabsNum == 0) {
    m_scrollOffset = 0;
    m_firstVisibleTab = 0;
    m_maxScroll = 0;
  } else {
    m_maxScroll = std::max(0, m_totalWidth - m_tabsArea.Width());
    if (IsStyle4To7()) {
      // Only the lower end is held here, so an offset that EnsureVisible built from whole tabs may
      // go beyond m_maxScroll.
      m_scrollOffset = std::max(0, m_scrollOffset);
    } else {
      m_scrollOffset = std::min(std::max(0, m_scrollOffset), m_maxScroll);
    }
  }
  if (m_scrollOffset != old) {
    // The rectangles were made with the old offset and would be drawn in the wrong place without
    // this.
    LayoutTabs();
    InvalidateRect(m_tabsArea);
    UpdateWindow();
  }
  UpdateScrollButtons();
}

BOOL CDovoTabWnd::EnsureVisible(int iTab) {
  if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
  const CDovoTabInfo* tab = m_arTabs[iTab];
  if (m_hideOverflow) {
    // Uses the natural width because a cut tab's rectangle ends at the edge and would seem to fit.
    // A tab that was hidden has a width of 0, hence the second test.
    const BOOL hidden = tab->m_rect.left + tab->m_nFullWidth > m_tabsArea.right || tab->m_rect.IsRectEmpty();
    // A tab already in front stays there however little of it shows.
    if (hidden && TabAtDisplayPosition(0) != iTab) MoveTab(iTab, 0);
    return TRUE;
  }
  if (!m_scrollButtons || m_tabsArea.IsRectEmpty()) return TRUE;
  const int oldOffset = m_scrollOffset;
  const int oldFirst = m_firstVisibleTab;
  const CRect& rect = tab->m_rect;
  if (!IsStyle4To7()) {
    if (rect.left < m_tabsArea.left) {
      m_scrollOffset -= m_tabsArea.left - rect.left;
    } else if (rect.right > m_tabsArea.right && rect.Width() <= m_tabsArea.Width()) {
      // Scrolls just far enough. A tab wider than the area is left alone, since bringing in its
      // right end would push out its left.
      m_scrollOffset += rect.right - m_tabsArea.right;
    }
  } else if (rect.left < m_tabsArea.left || rect.right > m_tabsArea.right) {
    // Whole tabs scroll out at the left until the tab fits.
    const int overlap = m_tabsArea.Height() - kImageMargin - 1;
    int s = 0;
    for (int i = 0; i <= iTab; i++) s += m_arTabs[i]->m_rect.Width() - overlap;
    m_scrollOffset = 0;
    m_firstVisibleTab = 0;
    // With four tabs counting 100 each, an area of 250 and the last one wanted, s falls from 400
    // to 200 and the offset becomes 200. Stopping at iTab keeps a tab wider than the area from
    // being scrolled out itself.
    while (m_firstVisibleTab < iTab && s > m_tabsArea.Width()) {
      const int step = m_arTabs[m_firstVisibleTab]->m_rect.Width() - overlap;
      s -= step;
      m_scrollOffset += step;
      m_firstVisibleTab++;
    }
  }
  if (m_scrollOffset != oldOffset || m_firstVisibleTab != oldFirst) {
    LayoutTabs();
    // Must follow LayoutTabs, whose fresh total width sets the scroll limit.
    ClampTabsScroll();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return TRUE;
}

void CDovoTabWnd::CalcTabCloseRect(CDovoTabInfo* pTab, int iTab) {
  CRect& close = pTab->m_rectClose;
  close = pTab->m_rect;
  const int height = pTab->m_rect.Height();
  // A tab narrower than one and a half times its height gets no button: at a height of 20, 29 is
  // too narrow and 30 is enough.
  if (close.IsRectEmpty() || pTab->m_rect.Width() * 2 < height * 3) {
    close.SetRectEmpty();
  } else {
    // Laying out makes no look: only the one in force, if any, has a say.
    CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
    if (m_flat && m_location == LOCATION_BOTTOM) close.top++;
    close.left = close.right - height;
    const int size = CDovoGlyphImages::Size().cy + 6;
    int room = height - 2;
    const BOOL insetButton = look != nullptr ? look->IsTabColorBar(this, iTab)
                                             : m_style8 && GetTabBkColor(iTab) != static_cast<COLORREF>(-1);
    if (insetButton) {
      const int inset = std::max(3, height / 6);
      if (m_location == LOCATION_BOTTOM) {
        close.bottom -= inset;
      } else {
        close.top += inset;
      }
      // Makes the centring below come to a fixed shift of 1, because the inset has already
      // positioned the button.
      room = size;
    }
    close.DeflateRect(0, 1);
    close.bottom = close.top + size;
    const int indent = look != nullptr ? look->GetTabCloseButtonShift(this) : 0;
    // Centres the button vertically. At a height of 20 and a size of 15, room is 18 and the shift
    // 2, leaving 3 pixels above and 2 below.
    close.OffsetRect(-indent, std::max(0, (room - size + 2) / 2));
    // These tabs can reach half a height into their neighbour, so the button moves back by as
    // much.
    if (m_flat || m_style6) close.OffsetRect(-height / 2, 0);
    const int centre = close.CenterPoint().x;
    close.left = centre - size / 2;
    close.right = close.left + size;
  }
  // A button that would stick out of the strip is dropped whole rather than cut.
  if (close.right > m_tabsArea.right || pTab->m_bIsNewTab) close.SetRectEmpty();
  CRect tip;
  // A tool rectangle that is not empty means the tab's own tip is on now; the call below passes
  // that state on unchanged.
  const BOOL shown = m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr &&
                     GetToolRect(*m_pToolTip, pTab->m_iTabID, tip) && !tip.IsRectEmpty();
  UpdateTabTooltipRects(pTab, shown);
}

void CDovoTabWnd::SetCloseToolRect(const CDovoTabInfo& tab, const CRect& rect) {
  if (m_pToolTipClose->GetSafeHwnd() != nullptr) m_pToolTipClose->SetToolRect(this, tab.m_iTabID, rect);
}

// The window and the ID together identify the tool. On FALSE rect is left untouched, so callers
// must check the result before using it.
BOOL CDovoTabWnd::GetToolRect(CToolTipCtrl& toolTip, int toolId, CRect& rect) {
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  info.hwnd = m_hWnd;
  info.uId = static_cast<UINT_PTR>(toolId);
  if (!toolTip.SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info))) return FALSE;
  rect = info.rect;
  return TRUE;
}
