/*
 * Splits the client area of a tab window into the resize bar, the tab strip with its buttons, the
 * shared scroll bar and the page area, each step cutting from what the one before left.
 * RecalcLayout drives it: it settles m_tabsArea and m_wndArea, sizes the tabs' windows to the
 * page, and only then has the tabs laid out. PlaceScrollBar may narrow m_tabsArea, so it runs
 * before that. Scroll clamping and repainting come last because they read the finished rectangles.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The resize bar, and the gap between it and the rest.
constexpr int kResizeBarSize = 5;
constexpr int kResizeBarRoom = 6;
constexpr int kButtonSpacing = 3;
// Between the flat tabs and the shared scroll bar.
constexpr int kSplitterWidth = 5;
// Beside the tabs when no look is in force.
constexpr int kDefaultAreaMargin = 2;

}  // namespace

void CDovoTabWnd::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // Laying out makes no look: only the one in force, if any, has a say.
  CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  const int tabsHeight = GetTabsHeight();
  const int border = GetTabBorderSize();
  const BOOL hideStrip = IsStripHidden();
  // No strip, no indicator under it.
  m_additionalHeight = m_style8 && !hideStrip ? TabFontTextHeight() : 0;
  const BOOL bottom = m_location == LOCATION_BOTTOM;

  CRect r;
  GetClientRect(r);
  m_resizeBar.SetRectEmpty();
  if (m_resizeMode == kResizeRight) {
    // The bar hugs the edge and the rest ends one pixel short of it: in a client 200 wide the bar
    // takes 195 to 200 and the rest stops at 194.
    m_resizeBar = CRect(r.right - kResizeBarSize, r.top, r.right, r.bottom);
    r.right -= kResizeBarRoom;
  } else if (m_resizeMode == kResizeBottom) {
    m_resizeBar = CRect(r.left, r.bottom - kResizeBarSize, r.right, r.bottom);
    r.bottom -= kResizeBarRoom;
  }
  m_tabsArea = r;
  m_tabsArea.DeflateRect(look != nullptr ? look->GetTabsAreaHorzMargin(this) : kDefaultAreaMargin, 0);

  int buttonWidth = 0;
  m_buttonsAreaWidth = 0;
  if (m_scrollButtons) {
    const int extraBorder = look != nullptr ? look->GetButtonExtraBorder().cx : 0;
    buttonWidth = CDovoGlyphImages::Size().cx + 4 + extraBorder;
    // Buttons other than flat ones must fit in the strip with 4 pixels to spare: a width of 15 in
    // a strip 18 high becomes 14.
    if (!m_flat) buttonWidth = std::min(buttonWidth + 2, tabsHeight - 4);
    int count = static_cast<int>(m_buttons.GetCount());
    // The count leaves out the two buttons that PlaceStripButtons gives no room: an unused close
    // button and, with m_hideOverflow, the first one. The conditions here and there must agree, or
    // the reserved width will not match the buttons placed.
    if (!m_closeButton || m_closeOnTabMode != 0) count--;
    if (m_hideOverflow) count--;
    if (!hideStrip && m_buttonsVisible) m_buttonsAreaWidth = (buttonWidth + kButtonSpacing) * count;
  }

  if (!m_flat) {
    if (bottom) {
      m_tabsArea.top = m_tabsArea.bottom - tabsHeight;
    } else {
      m_tabsArea.bottom = m_tabsArea.top + tabsHeight;
    }
    if (m_scrollButtons) {
      m_tabsArea.right -= m_buttonsAreaWidth;
      // The left button stands before the tabs.
      if (IsStyle4To7() && !m_hideOverflow) m_tabsArea.OffsetRect(buttonWidth, 0);
      const int top = m_tabsArea.top + (m_tabsArea.Height() - buttonWidth) / 2;
      PlaceStripButtons(m_tabsArea.right + 1, top, buttonWidth, buttonWidth, hideStrip);
    }
  } else {
    const int inset = border > 1 ? border - 1 : 0;
    if (bottom) {
      m_tabsArea.bottom -= inset;
      m_tabsArea.top = m_tabsArea.bottom - tabsHeight;
    } else {
      m_tabsArea.top += inset;
      m_tabsArea.bottom = m_tabsArea.top + tabsHeight;
    }
    // Flat tabs have their buttons in front, so the room for them comes off the left side.
    m_tabsArea.left += m_buttonsAreaWidth + 1;
    m_tabsArea.right -= 1;
    // When the buttons leave less than nothing, the tabs take the full width again rather than
    // keep an inverted rectangle.
    if (m_tabsArea.Width() < 0) {
      m_tabsArea.left = r.left;
      m_tabsArea.right = r.right;
      if (border > 0) m_tabsArea.DeflateRect(border + 1, 0);
    }
    if (r.Height() < tabsHeight + border) {
      // No room for the strip: it shrinks to its edge.
      if (bottom) {
        // The inner edge collapses onto the outer one instead of being zeroed, because the page
        // area below is still measured from these edges.
        m_tabsArea.top = m_tabsArea.bottom;
      } else {
        m_tabsArea.bottom = m_tabsArea.top;
      }
      m_tabsArea.right = m_tabsArea.left;
    }
    if (m_scrollButtons) {
      const int height = std::min(buttonWidth, m_tabsArea.Height());
      const int top = m_tabsArea.top + (m_tabsArea.Height() - height) / 2;
      PlaceStripButtons(r.left + 1 + border, top, buttonWidth, height, hideStrip);
    }
  }

  m_wndArea = r;
  // Taken before PlaceScrollBar moves m_tabsArea.right; computed later, the bar would creep left
  // by its own width.
  m_scrollBarRight = m_tabsArea.right - ::GetSystemMetrics(SM_CXVSCROLL);
  // All four sides shrink here, but the side facing the strip is then set anew from m_tabsArea.
  // With a top strip ending at 20, a border of 1 and no indicator, the page starts at 21.
  if (border > 0) m_wndArea.DeflateRect(border + 1, border + 1);
  if (!m_flat) {
    if (bottom) {
      m_wndArea.bottom = m_tabsArea.top - border - m_additionalHeight;
    } else {
      m_wndArea.top = m_tabsArea.bottom + border + m_additionalHeight;
    }
  } else {
    if (bottom) {
      m_wndArea.bottom = m_tabsArea.top;
    } else {
      m_wndArea.top = m_tabsArea.bottom + border;
    }
    if (border == 0) {
      m_wndArea.left++;
      if (bottom) {
        m_wndArea.top++;
      } else {
        m_wndArea.bottom--;
      }
    }
  }

  if (m_resizeWindows) {
    for (int i = 0; i < m_iTabsNum; i++) {
      CDovoTabInfo* tab = m_arTabs[i];
      // A tab's window may have gone without the tab knowing.
      if (!tab->m_bVisible || tab->m_pWnd == nullptr || !::IsWindow(tab->m_pWnd->GetSafeHwnd())) continue;
      // Each visible tab's window gets the page rectangle, not just the active one's.
      tab->m_pWnd->SetWindowPos(nullptr, m_wndArea.left, m_wndArea.top, m_wndArea.Width(), m_wndArea.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  PlaceScrollBar();
  LayoutTabs();
  // Once everything fits, the order the tabs were moved into is forgotten.
  if (!m_tabsHidden && m_arTabIndexes.GetSize() == m_iTabsNum && m_iTabsNum > 0) {
    // An emptied list makes TabAtDisplayPosition fall back to plain tab order, so the rectangles
    // just made are stale and the tabs need laying out a second time.
    m_arTabIndexes.RemoveAll();
    LayoutTabs();
  }
  // Needs the m_totalWidth that LayoutTabs has just summed, and may lay the tabs out once more if
  // the offset changes.
  ClampTabsScroll();
  InvalidateAfterLayout(border);
}

// Walks the buttons in list order, moving x on only for those shown after the tabs. A button
// without room gets an empty rectangle, so it shrinks to nothing but keeps its place in the list.
void CDovoTabWnd::PlaceStripButtons(int x, int top, int width, int height, BOOL hideStrip) {
  int index = 0;
  for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr; index++) {
    const HWND button = m_buttons.GetNext(pos);
    const BOOL closeUnused = button == m_closeTabButton.GetSafeHwnd() && (!m_closeButton || m_closeOnTabMode != 0);
    const BOOL listReplacesFirst = index == 0 && m_hideOverflow;
    CRect rect;
    if (!hideStrip && !closeUnused && !listReplacesFirst && m_buttonsVisible) {
      const BOOL beforeTabs = index == 0 && IsStyle4To7();
      const int left = beforeTabs ? m_tabsArea.left - width - 1 : x;
      rect = CRect(left, top, left + width, top + height);
      if (!beforeTabs) x += width + kButtonSpacing;
    }
    ::SetWindowPos(button, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(button, nullptr, TRUE);
    ::UpdateWindow(button);
  }
}

void CDovoTabWnd::PlaceScrollBar() {
  if (!m_sharedScrollBar || m_scrollBar.GetSafeHwnd() == nullptr) return;
  CRect bar;
  if (IsStripHidden()) {
    // With the strip hidden there is nothing to split, so the bar takes the whole tabs area.
    m_splitter.SetRectEmpty();
    bar = m_tabsArea;
    bar.bottom -= 2;
  } else if (m_scrollBarWidth < 2 * ::GetSystemMetrics(SM_CXHSCROLL)) {
    // Narrower than two scroll arrows, the bar stays empty and the tabs keep the full width; with
    // arrows 17 wide that means below 34.
    m_splitter.SetRectEmpty();
  } else {
    bar = CRect(m_scrollBarRight - m_scrollBarWidth, m_tabsArea.top + 1, m_scrollBarRight, m_tabsArea.bottom - 2);
    m_splitter = CRect(bar.left - kSplitterWidth, bar.top + 1, bar.left, bar.bottom);
    // The tabs give up the room of bar and splitter. With a right end of 383 and a width of 100,
    // the bar starts at 283, the splitter at 278, and the tabs end at 278.
    m_tabsArea.right = m_splitter.left;
  }
  m_scrollBar.SetWindowPos(nullptr, bar.left, bar.top, bar.Width(), bar.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

// The frame and the strip change with the layout; the tab windows repaint themselves.
void CDovoTabWnd::InvalidateAfterLayout(int border) {
  const BOOL bottom = m_location == LOCATION_BOTTOM;
  CRect client;
  GetClientRect(client);
  CRect frame = client;
  if (border == 0) {
    if (bottom) {
      // Without a border the repainted area reaches one pixel into the strip, so the line where
      // they meet is redrawn too.
      frame.bottom = m_tabsArea.top + 1;
    } else {
      frame.top = m_tabsArea.bottom - 1;
    }
  } else {
    if (m_flat && m_flatFrame) {
      // Only the band between strip and page is redrawn here.
      frame = bottom ? CRect(client.left, m_wndArea.bottom, client.right, m_tabsArea.top)
                     : CRect(client.left, m_tabsArea.bottom, client.right, m_wndArea.top);
    } else if (bottom) {
      frame.bottom = m_tabsArea.top;
    } else {
      frame.top = m_tabsArea.bottom;
    }
    if (!m_flatFrame) frame.DeflateRect(1, 1);
  }
  InvalidateRect(frame, TRUE);
  CRect strip = client;
  if (bottom) {
    // Measured from the page rather than from m_tabsArea, so the indicator row and the border
    // between them are included.
    strip.top = m_wndArea.bottom;
  } else {
    strip.bottom = m_wndArea.top;
  }
  InvalidateRect(strip, TRUE);
  UpdateWindow();
}
