#include <afxwin.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <map>
#include <memory>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/ImportSlots.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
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
  // The old pointers are saved in the initializers, before the body overwrites them. The text
  // measure asks about composition through a hook of its own, so it has to be told as well, or the
  // two would disagree about glass.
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
    // The measures go back to an empty set, not to a saved one, so a set installed before this
    // object is not restored.
    CDovoRibbonTextMeasure::SetSystemMeasures({});
  }
  // A copy would put the pointers back a second time, possibly while another desktop is still in
  // use.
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
  // Returns TRUE only when it has an answer, in the manner of DwmDefWindowProc. The rectangle is
  // static and starts empty, and an empty rectangle contains no point, so until a test sets it
  // nothing is claimed as the close button.
  static BOOL WINAPI HitTest(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
    // Each half is a signed 16-bit coordinate. Without the cast a point left of the primary
    // monitor, say x = -10, would be read as 65526.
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
  bool installed() const { return m_standIn.installed(); }
  static inline DWORD s_edges = 0;

 private:
  // The shell answers this query with the window of the hidden bar, or null. The desktop window
  // serves as the handle because it exists in every session. Other messages get 0.
  static UINT_PTR WINAPI Answer(DWORD message, PAPPBARDATA data) {
    if (message != ABM_GETAUTOHIDEBAR) return 0;
    // The ABE codes cannot simply be shifted into bits: ABE_TOP is 1 and ABE_RIGHT is 2, while
    // here the top is 4 and the right is 2. Whatever is not left, right or top counts as the
    // bottom.
    const DWORD bit = data->uEdge == ABE_LEFT ? 1 : data->uEdge == ABE_RIGHT ? 2 : data->uEdge == ABE_TOP ? 4 : 8;
    return (s_edges & bit) != 0 ? reinterpret_cast<UINT_PTR>(::GetDesktopWindow()) : 0;
  }

  wintest::ImportStandIn m_standIn{L"shell32.dll", "SHAppBarMessage", reinterpret_cast<void*>(&Answer)};
};

// While it lives the screen counts 144 pixels an inch, as one set to 150 %
// does, for whatever in the program asks it.
class ScreenAt150Percent {
 public:
  bool installed() const { return m_standIn.installed(); }

 private:
  using GetDeviceCapsFunction = int(WINAPI*)(HDC, int);
  static int WINAPI Answer(HDC dc, int index) {
    // The system's own function: a plain call would come back here.
    static const auto system =
        reinterpret_cast<GetDeviceCapsFunction>(::GetProcAddress(::GetModuleHandleW(L"gdi32.dll"), "GetDeviceCaps"));
    // Only display contexts change, so a printer keeps its own resolution. With 96 as 100 %, the
    // answer 144 gives a scale of 144 / 96 = 1.5. Other indexes go through to the system.
    const bool screen = system(dc, TECHNOLOGY) == DT_RASDISPLAY;
    return screen && (index == LOGPIXELSX || index == LOGPIXELSY) ? 144 : system(dc, index);
  }

  wintest::ImportStandIn m_standIn{L"gdi32.dll", "GetDeviceCaps", reinterpret_cast<void*>(&Answer)};
};

// Whether the frame was maximized each time it was told it moved, in order.
std::vector<BOOL> g_zoomed;
// The one window RecordZoom listens to. It must be set before the hook is installed, as the hook
// sees messages sent to every window of the thread.
HWND g_moved = nullptr;
// Runs before the window procedure gets the sent message. WM_WINDOWPOSCHANGED arrives after the
// change, so IsZoomed already tells the new state. One change of state may bring several moves, so
// equal values can follow each other in the list.
LRESULT CALLBACK RecordZoom(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->hwnd == g_moved && call->message == WM_WINDOWPOSCHANGED) {
    g_zoomed.push_back(::IsZoomed(g_moved));
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Reads the menu the bar tracks through the context menu manager, and answers
// it with the item the test chooses instead of showing it.
class EditMenuReader : public CDovoContextMenuManager {
 public:
  // The return value plays the command the user picked. The ids in use are negative: -10002
  // travels as an unsigned 4294957294 and is cast back to int for the map key, so tests can look
  // items up by the signed id.
  UINT TrackPopupMenu(HMENU menu, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    // The map describes the last menu tracked. A test that clears it and finds it still empty
    // knows that no menu was tracked.
    m_enabled.clear();
    for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
      MENUITEMINFOW info = {};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE;
      ::GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info);
      if ((info.fType & MFT_SEPARATOR) != 0) continue;
      // MFS_GRAYED is made of more than one bit, so an item counts as enabled only when none of
      // them is set.
      m_enabled[static_cast<int>(info.wID)] = (info.fState & MFS_GRAYED) == 0;
    }
    return static_cast<UINT>(m_choice);
  }
  std::map<int, bool> m_enabled;
  // Zero means nothing was picked, as when a menu is dismissed.
  int m_choice = 0;
};

using RibbonBarSystemTest = DockedRibbonTest;

TEST_F(RibbonBarSystemTest, OnGlassTheCloseButtonIsTheFramesAndTheTopEdgeResizesUnlessMaximized) {
  GlassDesktop glass;
  for (const BOOL maximized : {FALSE, TRUE}) {
    SCOPED_TRACE(maximized ? "maximized" : "restored");
    m_frame->ShowWindow(maximized ? SW_MAXIMIZE : SW_RESTORE);
    // The rectangles below are read from the layout, so the frame and then the bar are laid out
    // again for the new state first.
    m_frame->RecalcLayout();
    m_ribbon.RecalcLayout();
    ASSERT_TRUE(m_ribbon.IsTransparentCaption());
    CRect caption = m_ribbon.GetCaptionRect();
    m_ribbon.ClientToScreen(&caption);
    CRect buttons = m_ribbon.GetCaptionButtonsRect();
    m_ribbon.ClientToScreen(&buttons);
    // The frame's button is put at the right end of the caption buttons, starting 4 pixels down,
    // so the hit at its centre is also inside the bar's own rectangle for those buttons.
    GlassDesktop::s_closeButton = CRect(buttons.right - 20, buttons.top + 4, buttons.right, buttons.bottom);
    const auto hit = [&](CPoint point) { return m_ribbon.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)); };
    // HTTRANSPARENT hands the question to the window underneath in the same thread, which lets the
    // frame answer for its own close button.
    EXPECT_EQ(hit(GlassDesktop::s_closeButton.CenterPoint()), HTTRANSPARENT);
    const CPoint topEdge(caption.left + 60, caption.top);
    // One comparison covers both passes: HTTOP is required when restored and ruled out when
    // maximized, where there is no edge to drag.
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
  // The last column lists the changes of state expected after the message. {FALSE, TRUE} is one
  // restore followed by one maximize, and an empty list means the frame kept its state. Edge 8 is
  // the bottom and 1 the left.
  const Case cases[] = {
      {"auto-hidden at the bottom", TRUE, 8, SPI_SETWORKAREA, {FALSE, TRUE}},
      {"window metrics", TRUE, 1, SPI_SETNONCLIENTMETRICS, {FALSE, TRUE}},
      {"no auto-hidden taskbar", TRUE, 0, SPI_SETWORKAREA, {}},
      {"not maximized", FALSE, 8, SPI_SETWORKAREA, {}},
      {"another setting", TRUE, 8, SPI_SETBEEP, {}},
  };
  g_moved = m_window;
  // A hook on the current thread with its procedure in this process takes a null module.
  HHOOK hook = ::SetWindowsHookEx(WH_CALLWNDPROC, &RecordZoom, nullptr, ::GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->ShowWindow(test.maximized ? SW_MAXIMIZE : SW_RESTORE);
    AutoHiddenTaskbar::s_edges = test.edges;
    // Cleared after ShowWindow, so that the test's own maximizing or restoring is not counted.
    g_zoomed.clear();
    m_ribbon.SendMessage(WM_SETTINGCHANGE, test.setting, 0);
    // The layouts the change brings move the frame too, but in its state.
    std::vector<BOOL> changes;
    // Repeated states are folded, starting from the state before the message. A maximized frame
    // that recorded TRUE, FALSE, FALSE, TRUE, TRUE yields {FALSE, TRUE}, and a second round of
    // maximizing would show as two more entries.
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
  // The tab's width comes from its laid-out rectangle, while the elements are asked for their size
  // afresh. The casts give the list's entries one common pointer type.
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
  // Puts a button on the quick access toolbar. Without one the measure skips that entry, and the
  // check for four elements below would fail.
  m_ribbon.SetQuickAccessCommands({kPasteId});
  m_frame->RecalcLayout();
  const Sizes plain = measure();
  ASSERT_EQ(plain.elements.size(), 4U);
  m_ribbon.SetExtraPadding(TRUE);
  EXPECT_EQ(m_ribbon.GetExtraPadding(), CSize(24, 10));
  // No layout is asked for after the padding is set, so the tab's new width shows that
  // SetExtraPadding lays the bar out by itself.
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

TEST_F(RibbonBarSystemTest, AMaximizedMDIChildGetsTheButtonsItsStylesAndSystemMenuAllow) {
  struct Case {
    const char* name;
    DWORD style;
    BOOL grayClose;
    std::vector<UINT> commands;
    std::vector<BOOL> enabled;
  };
  const Case cases[] = {
      {"every box",
       WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       FALSE,
       {SC_MINIMIZE, SC_RESTORE, SC_CLOSE},
       {TRUE, TRUE, TRUE}},
      {"no minimize box", WS_SYSMENU | WS_MAXIMIZEBOX, FALSE, {SC_RESTORE, SC_CLOSE}, {TRUE, TRUE}},
      {"close grayed", WS_SYSMENU | WS_MAXIMIZEBOX, TRUE, {SC_RESTORE, SC_CLOSE}, {TRUE, FALSE}},
      {"no system menu", WS_MINIMIZEBOX | WS_MAXIMIZEBOX, FALSE, {}, {}},
  };
  // The child's buttons are appended after the bar's own tab elements, so this count is both the
  // index of the first one and the number to return to.
  const int ownElements = m_ribbon.GetTabElements().GetCount();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"Document", WS_POPUP | WS_CAPTION | test.style,
                               CRect(0, 0, 200, 100), nullptr, 0));
    // GetSystemMenu(FALSE) gives the window a menu copy of its own, so graying Close here does not
    // reach the next case's window.
    if (test.grayClose) child.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    m_ribbon.SetMaximizeMode(TRUE, &child);
    EXPECT_TRUE(m_ribbon.IsMaximizeMode());
    std::vector<UINT> commands;
    std::vector<BOOL> enabled;
    for (int index = ownElements; index < m_ribbon.GetTabElements().GetCount(); ++index) {
      auto* button = dynamic_cast<CDovoRibbonCaptionButton*>(m_ribbon.GetTabElements().GetButton(index));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->GetMDIChild(), child.GetSafeHwnd());
      commands.push_back(button->GetID());
      enabled.push_back(!button->IsDisabled());
    }
    EXPECT_EQ(commands, test.commands);
    EXPECT_EQ(enabled, test.enabled);
    // With no buttons added, the last tab element would be one of the bar's own or none, so the
    // check is skipped for the case without a system menu.
    if (!commands.empty()) {
      // Clearing the active child leaves the buttons in place but detaches them from the window,
      // which is about to be destroyed.
      m_ribbon.SetActiveMDIChild(nullptr);
      auto* last = dynamic_cast<CDovoRibbonCaptionButton*>(
          m_ribbon.GetTabElements().GetButton(m_ribbon.GetTabElements().GetCount() - 1));
      EXPECT_EQ(last->GetMDIChild(), nullptr) << "no child is active any more";
    }
    m_ribbon.SetMaximizeMode(FALSE);
    EXPECT_EQ(m_ribbon.GetTabElements().GetCount(), ownElements) << "the child's buttons go";
    child.DestroyWindow();
  }
}

TEST_F(RibbonBarSystemTest, TheEditContextMenuOffersWhatTheEditAndTheClipboardAllowAndCarriesItOut) {
  constexpr int kCut = -10002, kCopy = -10003, kPaste = -10004, kSelectAll = -10005;
  EditMenuReader reader;
  CDovoContextMenuManager* previous = g_pContextMenuManager;
  g_pContextMenuManager = &reader;
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 200, 200, 224), m_frame, 0x7001));
  struct Case {
    const char* name;
    const wchar_t* text;
    int selectFrom, selectTo;
    const wchar_t* clipboard;
    std::map<int, bool> enabled;
    int choice;
    const wchar_t* textAfter;
    int selectedAfterTo;
  };
  // Each case gives the text, selection and clipboard, the expected menu, the item picked and the
  // result. Cutting 1 to 3 from "hello" takes "el", leaving "hlo" with the caret at 1. Pasting six
  // letters into an empty edit leaves the caret at 6.
  const Case cases[] = {
      {"an empty edit with text to paste",
       L"",
       0,
       0,
       L"pasted",
       {{kCut, false}, {kCopy, false}, {kPaste, true}, {kSelectAll, false}},
       kPaste,
       L"pasted",
       6},
      {"a selection",
       L"hello",
       0,
       2,
       nullptr,
       {{kCut, true}, {kCopy, true}, {kPaste, false}, {kSelectAll, true}},
       kSelectAll,
       L"hello",
       5},
      {"cut",
       L"hello",
       1,
       3,
       nullptr,
       {{kCut, true}, {kCopy, true}, {kPaste, false}, {kSelectAll, true}},
       kCut,
       L"hlo",
       1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The clipboard is set or emptied for every case, because Paste is enabled by its content and
    // the machine or an earlier case may have left text there.
    ASSERT_TRUE(test.clipboard != nullptr ? wintest::putClipboardText(m_window, test.clipboard)
                                          : wintest::emptyClipboard(m_window));
    edit.SetWindowText(test.text);
    edit.SetSel(test.selectFrom, test.selectTo);
    reader.m_choice = test.choice;
    m_ribbon.OnEditContextMenu(&edit, 20, 210);
    EXPECT_EQ(reader.m_enabled, test.enabled);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString(test.textAfter));
    int from = 0, to = 0;
    edit.GetSel(from, to);
    EXPECT_EQ(to, test.selectedAfterTo);
  }
  // With no manager to track through, the call must return without touching the edit or reading a
  // menu. The map is cleared first so that the last case's items cannot be mistaken for new ones.
  g_pContextMenuManager = nullptr;
  reader.m_enabled.clear();
  m_ribbon.OnEditContextMenu(&edit, 20, 210);
  EXPECT_TRUE(reader.m_enabled.empty()) << "nothing without the context menu manager";
  g_pContextMenuManager = previous;
  ASSERT_TRUE(wintest::emptyClipboard(m_window));
  edit.DestroyWindow();
}

TEST_F(RibbonBarSystemTest, AnEditedRibbonEditOffersTheEditMenuAndOtherwiseTheRibbonMenu) {
  EditMenuReader reader;
  CDovoContextMenuManager* previous = g_pContextMenuManager;
  g_pContextMenuManager = &reader;
  m_home->GetPanel(0)->Add(std::make_unique<CDovoRibbonEdit>(0x8120, 80, L"Find"));
  // The new edit is the panel's third element, after the two it already holds. Should that number
  // change, the cast or the assertion after it catches it.
  auto* edit = dynamic_cast<CDovoRibbonEdit*>(m_home->GetPanel(0)->GetElement(2));
  ASSERT_NE(edit, nullptr);
  {
    CClientDC dc(&m_ribbon);
    edit->OnCalcTextSize(&dc);
    // The rectangle is set by hand in place of a layout, and has to be in place before
    // OnAfterChangeRect, which is told of the change. The edit control must exist once this is
    // done.
    edit->m_rect = CRect(200, 60, 300, 82);
    edit->OnAfterChangeRect(&dc);
  }
  ASSERT_NE(edit->GetEditCtrl(), nullptr);
  CRect at;
  edit->GetEditCtrl()->GetWindowRect(at);
  for (const BOOL editing : {TRUE, FALSE}) {
    SCOPED_TRACE(editing ? "while editing" : "not editing");
    // The flag is set directly, so the choice between the two menus is tested without depending on
    // real keyboard focus.
    edit->m_bHasFocus = editing;
    reader.m_enabled.clear();
    // WM_CONTEXTMENU carries screen coordinates, hence the window rectangle and not the client
    // one.
    edit->GetEditCtrl()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit->GetEditCtrl()->GetSafeHwnd()),
                                     MAKELPARAM(at.left + 4, at.top + 4));
    EXPECT_EQ(reader.m_enabled.count(-10004) == 1, editing) << "Paste is the edit menu's";
    EXPECT_EQ(reader.m_enabled.count(-105) == 1, !editing) << "adding to the toolbar is the ribbon menu's";
  }
  edit->m_bHasFocus = FALSE;
  g_pContextMenuManager = previous;
}

// Counts the times the look is told the system colours changed.
class ColourCountingLook : public wintest::RecordingLook {
 public:
  void OnUpdateSystemColors() override {
    ++m_updates;
    wintest::RecordingLook::OnUpdateSystemColors();
  }
  int m_updates = 0;
};

TEST_F(RibbonBarSystemTest, ASystemColourChangeRemakesTheLibrarysAndTheLooksColours) {
  ColourCountingLook look;
  // Only the update caused by the message should count, not any made while the look was set up.
  look.m_updates = 0;
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  // A colour that differs from the real face makes the refresh visible: had the old value stayed,
  // the comparison would pass even if nothing were read again.
  dovoGlobalData.m_colorBarFace = RGB(1, 2, 3);
  m_ribbon.SendMessage(WM_SYSCOLORCHANGE);
  EXPECT_EQ(dovoGlobalData.m_colorBarFace, face);
  EXPECT_EQ(look.m_updates, 1);
}

std::vector<std::vector<int>> g_glassMargins;
// Copies the margins, as the pointer is only good during the call. The order is left, right, top,
// bottom.
HRESULT WINAPI RecordGlass(HWND, const MARGINS* margins) {
  g_glassMargins.push_back(
      {margins->cxLeftWidth, margins->cxRightWidth, margins->cyTopHeight, margins->cyBottomHeight});
  return S_OK;
}

TEST_F(RibbonBarSystemTest, AHiddenRibbonOnGlassGivesTheFrameItsGlassBack) {
  GlassDesktop glass;
  m_frame->RecalcLayout();
  m_ribbon.RecalcLayout();
  ASSERT_TRUE(m_ribbon.IsTransparentCaption());
  const auto saved = dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea;
  // Swapped in after the layouts, so only calls made from hiding onwards are recorded. What is
  // saved and put back is the GlassDesktop's own function, and its destructor later restores the
  // system's.
  dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = &RecordGlass;
  g_glassMargins.clear();
  m_ribbon.ShowWindow(SW_HIDE);
  dovoGlobalData.m_pfnDwmExtendFrameIntoClientArea = saved;
  ASSERT_FALSE(g_glassMargins.empty());
  // All four margins at zero take the glass off the frame. Only the first call is checked, and
  // later ones may follow.
  EXPECT_EQ(g_glassMargins.front(), (std::vector<int>{0, 0, 0, 0}));
  m_ribbon.ShowWindow(SW_SHOW);
}

TEST_F(RibbonBarSystemTest, PrintingTheClientAreaDrawsTheBarAndLeavesTheGlassAsItWas) {
  CRect client;
  m_ribbon.GetClientRect(client);
  // Magenta marks what was never drawn: the count left after printing must be zero for the client
  // area, and the whole area when only the frame is asked for.
  const COLORREF unpainted = RGB(255, 0, 255);
  for (const BOOL clientArea : {TRUE, FALSE}) {
    SCOPED_TRACE(clientArea ? "client area" : "frame only");
    wintest::MemoryCanvas canvas(client.Size());
    ASSERT_TRUE(canvas.valid());
    CBrush magenta(unpainted);
    ::FillRect(canvas.dc(), client, magenta);
    const LRESULT result =
        m_ribbon.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), clientArea ? PRF_CLIENT : PRF_NONCLIENT);
    const int left = canvas.countPixels(unpainted, client);
    if (clientArea) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(left, 0) << "the whole client area is drawn";
      EXPECT_GT(client.Width() * client.Height() - canvas.countPixels(dovoGlobalData.m_colorBarFace, client), 0)
          << "the tabs and panels stand on the face";
    } else {
      EXPECT_EQ(left, client.Width() * client.Height());
    }
  }
  GlassDesktop glass;
  m_frame->RecalcLayout();
  m_ribbon.RecalcLayout();
  ASSERT_TRUE(m_ribbon.IsTransparentCaption());
  wintest::MemoryCanvas canvas(client.Size());
  m_ribbon.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  // Only the state is checked here, not the picture: printing may not leave the bar believing that
  // its caption is no longer on glass.
  EXPECT_TRUE(m_ribbon.IsTransparentCaption());
}

// The width tables are measured again once padding widens the elements: a
// table kept from before would hold a panel narrower than its button, and
// the next layout would collapse it.
TEST_F(RibbonBarSystemTest, WithPaddingOnAResizeKeepsTheOneButtonPanelsButton) {
  CDovoRibbonPanel* zoom = m_view->GetPanel(0);
  ASSERT_EQ(zoom->GetCount(), 1);
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  ASSERT_FALSE(zoom->GetWidths().empty());
  // A copy, since the panel's own table is measured again when the padding changes.
  const std::vector<int> plain = zoom->GetWidths();
  m_ribbon.SetExtraPadding(TRUE);
  CRect frame;
  m_frame->GetWindowRect(frame);
  // Taking 20 pixels off the width forces a real resize layout, the moment at which a panel with
  // outdated widths would collapse.
  m_frame->SetWindowPos(nullptr, 0, 0, frame.Width() - 20, frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_frame->RecalcLayout();
  EXPECT_FALSE(zoom->IsCollapsed());
  EXPECT_FALSE(zoom->GetElement(0)->GetRect().IsRectEmpty());
  ASSERT_FALSE(zoom->GetWidths().empty());
  EXPECT_GE(zoom->GetWidths().front(), plain.front() + 24);
  m_ribbon.SetExtraPadding(FALSE);
}

// Padding makes every element taller, and the category area under the
// tabs grows with them: the height kept from before would cut the panels'
// rows and captions off at the bottom.
TEST_F(RibbonBarSystemTest, WithPaddingTheCategoryAreaGrowsWithItsElements) {
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  const int plain = m_ribbon.GetCategoryHeight();
  ASSERT_GT(plain, 0);
  m_ribbon.SetExtraPadding(TRUE);
  // The padding adds 10 pixels of height to an element, so the area must grow by at least that
  // much. It may grow more where elements are stacked.
  EXPECT_GE(m_ribbon.GetCategoryHeight(), plain + 10);
  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas padded = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(padded.valid());
  EXPECT_TRUE(wintest::savePng(padded, TEST_OUTPUT_DIR "/ribbon-padded.png"));
  m_ribbon.SetExtraPadding(FALSE);
  EXPECT_EQ(m_ribbon.GetCategoryHeight(), plain);
}

// A font set on the bar measures the panels again in it: a table kept from
// the old font would leave the captions and buttons of the new one no room.
TEST_F(RibbonBarSystemTest, ANewFontMeasuresThePanelsAgain) {
  CDovoRibbonPanel* zoom = m_view->GetPanel(0);
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  ASSERT_FALSE(zoom->GetWidths().empty());
  const int plain = zoom->GetWidths().front();
  CFont large;
  // The size is in tenths of a point, so 240 is a 24 point font.
  ASSERT_TRUE(large.CreatePointFont(240, L"Tahoma"));
  m_ribbon.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(large.GetSafeHandle()));
  ASSERT_FALSE(zoom->GetWidths().empty());
  EXPECT_GT(zoom->GetWidths().front(), plain);
  // Takes the font off the bar before the local CFont deletes it at the end of the test, or the
  // bar would keep a dead handle.
  m_ribbon.SendMessage(WM_SETFONT, 0);
}

// The screen set to another scale, the settings change the system sends
// measures the panels again at that scale: a table kept from before would
// give the button a rectangle too narrow for its grown image, which would
// then show small.
TEST_F(RibbonBarSystemTest, AScreenScaleChangeMeasuresThePanelsAgainAtTheNewScale) {
  // The scale as it was comes back whatever the test leaves.
  const DpiScale restored(dovoGlobalData.m_dpiScale);
  ASSERT_EQ(dovoGlobalData.m_dpiScale, 1.0) << "the test's screen draws at 100 %";
  CDovoRibbonPanel* mail = m_view->AddPanel(L"Mail");
  mail->Add(std::make_unique<CDovoRibbonButton>(0x8102, L"Send", MakeIcon(32, RGB(0, 90, 160)), FALSE, nullptr, TRUE));
  const auto* send = static_cast<const CDovoRibbonButton*>(mail->GetElement(0));
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  ASSERT_FALSE(mail->GetWidths().empty());
  const std::vector<int> plainWidths = mail->GetWidths();
  const CRect plainRect = send->GetRect();
  ASSERT_TRUE(send->IsLargeLayout());
  // Sent to the frame, as the system does for top-level windows, so the test also covers the way
  // from the frame down to the bar.
  const auto changeSettings = [this] {
    m_frame->SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, reinterpret_cast<LPARAM>(L"WindowMetrics"));
  };
  {
    ScreenAt150Percent screen;
    ASSERT_TRUE(screen.installed());
    changeSettings();
  }
  EXPECT_EQ(dovoGlobalData.m_dpiScale, 1.5);
  ASSERT_FALSE(mail->GetWidths().empty());
  // The 32 pixel image becomes 32 * 1.5 = 48, so the panel and the button must each widen by
  // exactly 16.
  const int imageGrowth = 48 - 32;
  EXPECT_EQ(mail->GetWidths().front(), plainWidths.front() + imageGrowth);
  EXPECT_EQ(send->GetRect().Width(), plainRect.Width() + imageGrowth);
  EXPECT_GT(send->GetRect().Height(), plainRect.Height());
  EXPECT_TRUE(send->IsLargeLayout()) << "the grown image fits the rectangle laid out for it";
  m_ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas scaled = wintest::captureClient(m_ribbon.GetSafeHwnd());
  ASSERT_TRUE(scaled.valid());
  EXPECT_TRUE(wintest::savePng(scaled, TEST_OUTPUT_DIR "/ribbon-at-150-percent.png"));

  changeSettings();
  EXPECT_EQ(dovoGlobalData.m_dpiScale, 1.0);
  EXPECT_EQ(mail->GetWidths(), plainWidths);
  EXPECT_EQ(send->GetRect().Size(), plainRect.Size());
}

// A new look measures every category again, the ones not shown too: the
// hidden category's elements grow behind its back, and once the look has
// changed its table holds their new width.
TEST_F(RibbonBarSystemTest, ALookSwitchMeasuresEveryCategoryAgain) {
  CDovoRibbonPanel* zoom = m_view->GetPanel(0);
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  ASSERT_FALSE(zoom->GetWidths().empty());
  const int plain = zoom->GetWidths().front();
  m_ribbon.SetActiveCategory(m_home);
  m_frame->RecalcLayout();
  // Padding set on the panel alone does not go through the bar, and the category is hidden, so the
  // width can only reach the table through the change of look that follows.
  zoom->SetPadding(CSize(24, 10));
  m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  m_ribbon.SetActiveCategory(m_view);
  m_frame->RecalcLayout();
  ASSERT_FALSE(zoom->GetWidths().empty());
  EXPECT_GE(zoom->GetWidths().front(), plain + 24);
  zoom->SetPadding(CSize(0, 0));
}

// Keeps the reading orders it is told.
class DirectionButton : public CDovoRibbonButton {
 public:
  DirectionButton() : CDovoRibbonButton(0x9101, L"Direction") {}
  // Each call is kept in order, so a test sees both how often and with what value the button was
  // told.
  void OnRTLChanged(BOOL bIsRTL) override { m_told.push_back(bIsRTL); }
  std::vector<BOOL> m_told;
};

// The bar's reading order reaches the elements of every category, shown or
// not, in panels or kept outside them, and those of the tab row.
TEST_F(RibbonBarSystemTest, ANewReadingOrderReachesEveryCategorysElementsAndTheTabRows) {
  auto inPanel = std::make_unique<DirectionButton>();
  auto hidden = std::make_unique<DirectionButton>();
  auto onTabs = std::make_unique<DirectionButton>();
  // The plain pointers are taken before the moves below empty the unique_ptrs. The panel, the
  // category and the bar then own the buttons.
  const DirectionButton* const told[] = {inPanel.get(), hidden.get(), onTabs.get()};
  m_view->GetPanel(0)->Add(std::move(inPanel));
  m_home->AddHidden(std::move(hidden));
  m_ribbon.AddToTabs(std::move(onTabs));
  // Leaves the view category hidden, so its button shows that a category out of sight is told too.
  m_ribbon.SetActiveCategory(m_home);
  m_ribbon.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  m_ribbon.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
  // A style change that leaves the reading order alone must tell the buttons nothing. They should
  // hold exactly TRUE and FALSE from the two changes above.
  m_ribbon.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  m_ribbon.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  const std::vector<BOOL> expected = {TRUE, FALSE};
  for (const DirectionButton* button : told) EXPECT_EQ(expected, button->m_told);
}

}  // namespace
}  // namespace ribbontest
