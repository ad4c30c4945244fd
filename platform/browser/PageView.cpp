/*
 * Keeps a page, its layout for one width and the scroll offset in step with a window. Operations
 * that need measurements get the layout from layoutFor or layoutOf, which lay the page out again
 * only when the page or the width has changed. Scroll bar requests, wheel turns and keys move the
 * page through scrollTo, where the offset is clamped, and painting uses the offset as it stands.
 */
#include "platform/browser/PageView.h"

#include <algorithm>

#include "platform/browser/PagePainter.h"

namespace {

int clientHeight(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return client.bottom - client.top;
}

}  // namespace

void PageView::show(PageDocument page, HWND window) {
  m_page = std::move(page);
  // The width alone would not reveal a new page, so the cleared flag forces the next layout.
  m_laidOut = false;
  m_top = 0;
  // Without a window the page is only stored; it is laid out by the first later call that brings a
  // window or device context.
  if (window == nullptr) return;
  updateScrollBar(window);
  InvalidateRect(window, nullptr, TRUE);
}

const PageLayout& PageView::layoutFor(HDC dc, int width) {
  if (!m_laidOut || m_layout.width() != width) {
    m_layout = PageLayout::of(dc, width, m_page);
    m_laidOut = true;
  }
  return m_layout;
}

const PageLayout& PageView::layoutOf(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  const PageLayout& layout = layoutFor(dc, client.right - client.left);
  ReleaseDC(window, dc);
  return layout;
}

void PageView::paint(HDC dc, const RECT& bounds) {
  PagePainter::paint(dc, bounds, layoutFor(dc, bounds.right - bounds.left), m_top);
}

void PageView::resized(HWND window) {
  layoutOf(window);
  updateScrollBar(window);
  // A taller window can leave the offset too far down. With a page of 1000 pixels at offset 700,
  // growing from 300 to 400 pixels brings it back to 600.
  scrollTo(window, m_top);
}

// Showing or hiding the bar changes the width, and WM_SIZE comes back here:
// a page too long without the bar is longer still with it, so this settles.
void PageView::updateScrollBar(HWND window) {
  const PageLayout& layout = layoutOf(window);
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // The range includes nMax, hence the minus one. A 500 pixel page in a 500 pixel window has the
  // range 0 to 499 and a thumb of 500, and Windows hides the bar.
  info.nMax = layout.height() - 1;
  info.nPage = static_cast<UINT>(std::max(clientHeight(window), 0));
  info.nPos = m_top;
  SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void PageView::scrollTo(HWND window, int top) {
  // A page shorter than the window would give a negative limit, which std::clamp must not get as
  // its upper bound.
  int lowest = std::max(layoutOf(window).height() - clientHeight(window), 0);
  top = std::clamp(top, 0, lowest);
  if (top == m_top) return;
  m_top = top;
  SetScrollPos(window, SB_VERT, m_top, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

void PageView::scrolled(HWND window, int request) {
  const PageLayout& layout = layoutOf(window);
  // A page down keeps the last line of the page before in view.
  const int page = std::max(clientHeight(window) - layout.lineHeight(), layout.lineHeight());
  switch (request) {
    case SB_LINEUP:
      return scrollTo(window, m_top - layout.lineHeight());
    case SB_LINEDOWN:
      return scrollTo(window, m_top + layout.lineHeight());
    case SB_PAGEUP:
      return scrollTo(window, m_top - page);
    case SB_PAGEDOWN:
      return scrollTo(window, m_top + page);
    case SB_TOP:
      return scrollTo(window, 0);
    case SB_BOTTOM:
      return scrollTo(window, layout.height());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      // The scroll message carries only 16 bits of position, so the full one is read from the bar.
      if (GetScrollInfo(window, SB_VERT, &info)) scrollTo(window, info.nTrackPos);
      return;
    }
    default:
      return;
  }
}

// Each notch moves the lines the system's setting says, three by default.
void PageView::wheeled(HWND window, int delta) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // WHEEL_PAGESCROLL is the largest UINT and would turn into -1 in the cast below.
  if (lines == WHEEL_PAGESCROLL) return scrolled(window, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN);
  // Multiplying first lets part of a notch count: a delta of 40 with three lines of 16 pixels
  // moves 40 * 3 * 16 / 120 = 16 pixels.
  scrollTo(window, m_top - delta * static_cast<int>(lines) * layoutOf(window).lineHeight() / WHEEL_DELTA);
}

bool PageView::keyPressed(HWND window, UINT key) {
  switch (key) {
    case VK_UP:
      scrolled(window, SB_LINEUP);
      return true;
    case VK_DOWN:
      scrolled(window, SB_LINEDOWN);
      return true;
    case VK_PRIOR:
      scrolled(window, SB_PAGEUP);
      return true;
    case VK_NEXT:
      scrolled(window, SB_PAGEDOWN);
      return true;
    case VK_HOME:
      scrolled(window, SB_TOP);
      return true;
    case VK_END:
      scrolled(window, SB_BOTTOM);
      return true;
    default:
      return false;
  }
}

std::wstring PageView::shownText(HWND window) {
  const PageLayout& layout = layoutOf(window);
  const int bottom = m_top + clientHeight(window);
  std::wstring shown;
  int lineY = -1;
  for (const PlacedText& text : layout.texts()) {
    // With the offset at 10, a window of 100 and lines of 16, a text at 94 ends at 110 and counts,
    // while one at 95 does not.
    if (text.y < m_top || text.y + layout.lineHeight() > bottom) continue;
    // Texts that share a y belong to one line and are joined directly; -1 means that no line has
    // been taken yet.
    if (lineY >= 0) shown += text.y != lineY ? L"\n" : L"";
    lineY = text.y;
    shown += text.text;
  }
  return shown;
}
