#pragma once
#include <afxwin.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoTabWnd.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace tablayout {

// A tab window that lets a test put it in MDI-tab mode.
class TestTabWnd : public CDovoTabWnd {
 public:
  void SetMDITabs(BOOL bMDI) { m_bIsMDITab = bMDI; }
  void SetStripOutline(BOOL bOutline) { m_stripOutline = bOutline; }
};

// A tab window of one style in a window of its own, with the tabs a test
// asks for, each with an empty window of its own.
class TabHost {
 public:
  explicit TabHost(int style, CRect rect = CRect(0, 0, 360, 140),
                   CDovoTabWnd::Location location = CDovoTabWnd::LOCATION_BOTTOM, BOOL closeButton = FALSE) {
    CDovoGlyphImages::Initialize();
    m_created = m_tabs.Create(style, rect, CWnd::FromHandle(m_host.handle()), 7, location, closeButton);
  }
  ~TabHost() {
    if (m_tabs.GetSafeHwnd() != nullptr) m_tabs.DestroyWindow();
  }
  TabHost(const TabHost&) = delete;
  TabHost& operator=(const TabHost&) = delete;

  bool created() const { return m_created; }
  TestTabWnd& tabs() { return m_tabs; }
  void addTabs(const std::vector<const wchar_t*>& labels) {
    for (const wchar_t* label : labels) {
      m_tabWindows.push_back(std::make_unique<CStatic>());
      m_tabWindows.back()->Create(L"", WS_CHILD, CRect(0, 0, 10, 10), &m_tabs);
      m_tabs.AddTab(m_tabWindows.back().get(), label);
    }
  }
  void resize(int width, int height) {
    m_tabs.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  CRect tabRect(int i) {
    CRect rect;
    m_tabs.GetTabRect(i, rect);
    return rect;
  }
  CRect tabsArea() {
    CRect rect;
    m_tabs.GetTabsRect(rect);
    return rect;
  }
  CRect wndArea() {
    CRect rect;
    m_tabs.GetWndArea(rect);
    return rect;
  }
  // The child windows of one class in client coordinates, left to right.
  std::vector<CRect> childRects(const wchar_t* className) {
    std::vector<CRect> rects;
    for (HWND child : children(className)) rects.push_back(childRect(child));
    std::sort(rects.begin(), rects.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
    return rects;
  }
  std::vector<HWND> children(const wchar_t* className) {
    std::vector<HWND> found;
    for (HWND child = ::GetWindow(m_tabs.GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      ::GetClassNameW(child, name, 64);
      if (_wcsicmp(name, className) == 0) found.push_back(child);
    }
    return found;
  }
  CRect childRect(HWND child) {
    CRect rect;
    ::GetWindowRect(child, rect);
    m_tabs.ScreenToClient(rect);
    return rect;
  }
  // The strip button shown at that place from the left, null when there are fewer.
  HWND shownButton(int place) {
    std::vector<HWND> shown;
    for (HWND button : children(L"Button")) {
      if (!childRect(button).IsRectEmpty()) shown.push_back(button);
    }
    std::sort(shown.begin(), shown.end(), [this](HWND a, HWND b) { return childRect(a).left < childRect(b).left; });
    return place < static_cast<int>(shown.size()) ? shown[place] : nullptr;
  }
  // What a click on the button tells the tab window.
  void click(HWND button) {
    m_tabs.SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  }
  int textWidth(const CString& text, CFont* font) {
    CClientDC dc(&m_tabs);
    CFont* old = dc.SelectObject(font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
  }

 private:
  wintest::TestWindow m_host{SIZE{480, 320}};
  TestTabWnd m_tabs;
  // Destroyed with the tab window.
  std::vector<std::unique_ptr<CStatic>> m_tabWindows;
  bool m_created = false;
};

}  // namespace tablayout
