#include <afxwin.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <vector>

#include "testing/win32/win32/ImportSlots.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace ribbontest {
namespace {

// While it lives the desktop composes glass, as Wine's does not: the frame's
// glass takes the caption, and the desktop answers a hit test on the rectangle
// the test names as the frame's close button.
class GlassDesktop {
 public:
  GlassDesktop()
      : m_composition(dovoGlobalData.m_pfnDwmIsCompositionEnabled),
        m_extend(dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea),
        m_hitTest(dovoGlobalData.m_pfnDwmDefWindowProc) {
    dovoGlobalData.m_pfnDwmIsCompositionEnabled = &Composition;
    dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = &Extend;
    dovoGlobalData.m_pfnDwmDefWindowProc = &HitTest;
    CDovoRibbonTextMeasure::SystemMeasures measures;
    measures.composition = []() -> BOOL { return TRUE; };
    CDovoRibbonTextMeasure::SetSystemMeasures(measures);
  }
  ~GlassDesktop() {
    dovoGlobalData.m_pfnDwmIsCompositionEnabled = m_composition;
    dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = m_extend;
    dovoGlobalData.m_pfnDwmDefWindowProc = m_hitTest;
    CDovoRibbonTextMeasure::SetSystemMeasures({});
  }
  GlassDesktop(const GlassDesktop&) = delete;
  GlassDesktop& operator=(const GlassDesktop&) = delete;

  // Screen coordinates.
  static inline CRect s_closeButton;

 private:
  static HRESULT WINAPI Composition(BOOL* enabled) {
    *enabled = TRUE;
    return S_OK;
  }
  static HRESULT WINAPI Extend(HWND, const MARGINS*) { return S_OK; }
  static BOOL WINAPI HitTest(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    *result = message == WM_NCHITTEST && s_closeButton.PtInRect(point) ? HTCLOSE : 0;
    return *result != 0;
  }

  decltype(dovoGlobalData.m_pfnDwmIsCompositionEnabled) m_composition;
  decltype(dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea) m_extend;
  decltype(dovoGlobalData.m_pfnDwmDefWindowProc) m_hitTest;
};

// While it lives the shell answers that the taskbar hides itself on the
// screen edges the test names (left 1, right 2, top 4, bottom 8).
class AutoHiddenTaskbar {
 public:
  AutoHiddenTaskbar() : m_slots(wintest::importSlotsOf(System())) {
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Answer));
  }
  ~AutoHiddenTaskbar() { wintest::pointImportSlots(m_slots, System()); }
  AutoHiddenTaskbar(const AutoHiddenTaskbar&) = delete;
  AutoHiddenTaskbar& operator=(const AutoHiddenTaskbar&) = delete;

  bool installed() const { return !m_slots.empty(); }
  static inline DWORD s_edges = 0;

 private:
  static void* System() {
    return reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), "SHAppBarMessage"));
  }
  static UINT_PTR WINAPI Answer(DWORD message, PAPPBARDATA data) {
    if (message != ABM_GETAUTOHIDEBAR) return 0;
    const DWORD bit = data->uEdge == ABE_LEFT ? 1 : data->uEdge == ABE_RIGHT ? 2 : data->uEdge == ABE_TOP ? 4 : 8;
    return (s_edges & bit) != 0 ? reinterpret_cast<UINT_PTR>(::GetDesktopWindow()) : 0;
  }

  std::vector<void**> m_slots;
};

// Whether the frame was maximized each time it was told it moved, in order.
std::vector<BOOL> g_zoomed;
HWND g_moved = nullptr;
LRESULT CALLBACK RecordZoom(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->hwnd == g_moved && call->message == WM_WINDOWPOSCHANGED) {
    g_zoomed.push_back(::IsZoomed(g_moved));
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

using RibbonBarSystemTest = DockedRibbonTest;

TEST_F(RibbonBarSystemTest, OnGlassTheCloseButtonIsTheFramesAndTheTopEdgeResizesUnlessMaximized) {
  GlassDesktop glass;
  for (const BOOL maximized : {FALSE, TRUE}) {
    SCOPED_TRACE(maximized ? "maximized" : "restored");
    m_frame->ShowWindow(maximized ? SW_MAXIMIZE : SW_RESTORE);
    m_frame->RecalcLayout();
    m_ribbon.RecalcLayout();
    ASSERT_TRUE(m_ribbon.IsTransparentCaption());
    CRect caption = m_ribbon.GetCaptionRect();
    m_ribbon.ClientToScreen(&caption);
    CRect buttons = m_ribbon.GetCaptionButtonsRect();
    m_ribbon.ClientToScreen(&buttons);
    GlassDesktop::s_closeButton = CRect(buttons.right - 20, buttons.top + 4, buttons.right, buttons.bottom);
    const auto hit = [&](CPoint point) { return m_ribbon.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)); };
    EXPECT_EQ(hit(GlassDesktop::s_closeButton.CenterPoint()), HTTRANSPARENT);
    const CPoint topEdge(caption.left + 60, caption.top);
    EXPECT_EQ(hit(topEdge) == HTTOP, !maximized);
    EXPECT_NE(hit(CPoint(caption.left + 60, caption.bottom - 2)), HTTOP) << "below the border";
    EXPECT_NE(hit(CPoint(buttons.left + 1, caption.top)), HTTOP) << "over the caption buttons";
  }
}

TEST_F(RibbonBarSystemTest, AWorkAreaChangeMaximizesAMaximizedFrameAgainOnceForAnAutoHiddenTaskbar) {
  const BOOL savedRead = dovoGlobalData.m_taskbarEdgesRead;
  const DWORD savedEdges = dovoGlobalData.m_taskbarAutoHideEdges;
  AutoHiddenTaskbar taskbar;
  ASSERT_TRUE(taskbar.installed());
  struct Case {
    const char* name;
    BOOL maximized;
    DWORD edges;
    UINT setting;
    std::vector<BOOL> zoomed;
  };
  const Case cases[] = {
      {"auto-hidden at the bottom", TRUE, 8, SPI_SETWORKAREA, {FALSE, TRUE}},
      {"window metrics", TRUE, 1, SPI_SETNONCLIENTMETRICS, {FALSE, TRUE}},
      {"no auto-hidden taskbar", TRUE, 0, SPI_SETWORKAREA, {}},
      {"not maximized", FALSE, 8, SPI_SETWORKAREA, {}},
      {"another setting", TRUE, 8, SPI_SETBEEP, {}},
  };
  g_moved = m_window;
  HHOOK hook = ::SetWindowsHookEx(WH_CALLWNDPROC, &RecordZoom, nullptr, ::GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->ShowWindow(test.maximized ? SW_MAXIMIZE : SW_RESTORE);
    AutoHiddenTaskbar::s_edges = test.edges;
    g_zoomed.clear();
    m_ribbon.SendMessage(WM_SETTINGCHANGE, test.setting, 0);
    // The layouts the change brings move the frame too, but in its state.
    std::vector<BOOL> changes;
    BOOL state = test.maximized;
    for (const BOOL zoomed : g_zoomed) {
      if (zoomed != state) changes.push_back(state = zoomed);
    }
    EXPECT_EQ(changes, test.zoomed);
    EXPECT_EQ(m_frame->IsZoomed(), test.maximized);
  }
  ::UnhookWindowsHookEx(hook);
  dovoGlobalData.m_taskbarEdgesRead = savedRead;
  dovoGlobalData.m_taskbarAutoHideEdges = savedEdges;
}

TEST_F(RibbonBarSystemTest, LargePaddingWidensEveryTabAndHeightensEveryRowAndElement) {
  ScreenDC dc;
  struct Sizes {
    int tabWidth;
    int tabsHeight;
    std::vector<CSize> elements;
  };
  const auto measure = [&] {
    std::vector<CSize> elements;
    for (CDovoBaseRibbonElement* element :
         {static_cast<CDovoBaseRibbonElement*>(m_paste), TabElement(0),
          m_ribbon.GetQuickAccessToolbar().GetCount() > 0 ? m_ribbon.GetQuickAccessToolbar().GetButton(0) : nullptr,
          static_cast<CDovoBaseRibbonElement*>(&m_mainButton)}) {
      if (element != nullptr) elements.push_back(element->GetRegularSize(dc.get()));
    }
    return Sizes{m_view->GetTab().GetRect().Width(), m_ribbon.GetTabsHeight(), elements};
  };
  m_ribbon.SetQuickAccessCommands({kPasteId});
  m_frame->RecalcLayout();
  const Sizes plain = measure();
  ASSERT_EQ(plain.elements.size(), 4U);
  m_ribbon.SetExtraPadding(TRUE);
  EXPECT_EQ(m_ribbon.GetExtraPadding(), CSize(24, 10));
  const Sizes padded = measure();
  EXPECT_EQ(padded.tabWidth, plain.tabWidth + 24);
  EXPECT_EQ(padded.tabsHeight, plain.tabsHeight + 10);
  for (size_t index = 0; index < plain.elements.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(padded.elements[index], plain.elements[index] + CSize(24, 10));
  }
  m_ribbon.SetExtraPadding(FALSE);
  const Sizes again = measure();
  EXPECT_EQ(again.tabWidth, plain.tabWidth);
  EXPECT_EQ(again.tabsHeight, plain.tabsHeight);
  EXPECT_EQ(again.elements, plain.elements);
}

}  // namespace
}  // namespace ribbontest
