#pragma once

#include <windows.h>

#include <string>

#include "platform/browser/PageDocument.h"
#include "platform/browser/PageLayout.h"

// A page as a window shows it: laid out for the window's width and scrolled
// down to a line of it. The vertical scroll bar of the window follows the
// page: a thumb as long as the window is high, none when the page fits.
class PageView {
 public:
  const PageDocument& page() const { return m_page; }
  // A new page, shown from its top.
  void show(PageDocument page, HWND window);

  // Draws what the window shows of the page, in the bounds.
  void paint(HDC dc, const RECT& bounds);
  // Lays the page out again when the window's width changed, and keeps the
  // page's end at the window's bottom at most.
  void resized(HWND window);

  // What the window's scroll bar, the wheel and the keys ask for.
  void scrolled(HWND window, int request);
  void wheeled(HWND window, int delta);
  // False for a key that does not scroll.
  bool keyPressed(HWND window, UINT key);

  // From the page's top, in pixels.
  int top() const { return m_top; }
  // The lines whose text is whole within the window, joined by line feeds.
  std::wstring shownText(HWND window);

 private:
  const PageLayout& layoutFor(HDC dc, int width);
  const PageLayout& layoutOf(HWND window);
  void scrollTo(HWND window, int top);
  void updateScrollBar(HWND window);

  PageDocument m_page;
  PageLayout m_layout;
  bool m_laidOut = false;
  int m_top = 0;
};
