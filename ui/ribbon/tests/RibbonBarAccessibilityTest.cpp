/*
 * Tests what a docked ribbon bar and a status bar answer to a client of Active Accessibility:
 * their children, names, locations, navigation, hit tests and default actions. The ribbon tests
 * call the bar's methods directly, while the status bar test goes through the IAccessible that its
 * window hands out. Focus events are caught by pointing the library's notify function in
 * dovoGlobalData at a recorder that fills g_winEvents. Both that pointer and the support flag are
 * shared by the whole process, so the fixture saves them and puts them back after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"

namespace ribbontest {
namespace {

constexpr UINT kSaveId = 0x8501;
constexpr UINT kPagePaneId = 0x8601;
constexpr UINT kZoomPaneId = 0x8602;

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  // Lets EXPECT_EQ compare whole vectors of events, so a missing, extra or reordered event fails
  // as surely as a wrong one.
  bool operator==(const WinEvent& other) const {
    return event == other.event && window == other.window && object == other.object && child == other.child;
  }
};
// Global because the notify hook is a plain function pointer with no room for a context. It
// outlives each test, so RecordFocusEvents empties it first.
std::vector<WinEvent> g_winEvents;
void WINAPI RecordWinEvent(DWORD event, HWND window, LONG object, LONG child) {
  g_winEvents.push_back({event, window, object, child});
}

// An ID of 0 is CHILDID_SELF and means the object itself; its children count from 1.
VARIANT Child(long id) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// The docked ribbon with a command on its quick access toolbar, as a client
// of Active Accessibility sees it.
class RibbonBarAccessibilityTest : public DockedRibbonTest {
 public:
  void SetUp() override {
    DockedRibbonTest::SetUp();
    m_ribbon.SetQuickAccessCommands({kSaveId});
    // Button 0 comes from the command list set just before. The layout runs last so that it sees
    // the final text.
    m_ribbon.GetQuickAccessToolbar().GetButton(0)->SetText(L"Save");
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    // Restored before the base class tears down, so that nothing it does there still reaches the
    // recorder.
    dovoGlobalData.m_pfnNotifyWinEvent = m_savedNotify;
    dovoGlobalData.m_accessibilitySupport = m_savedSupport;
    DockedRibbonTest::TearDown();
  }

  // The objects the bar hands out for the children 1 to count, and the three after them.
  std::vector<CCmdTarget*> Children(int count) {
    std::vector<CCmdTarget*> children;
    for (int index = 1; index <= count; ++index) children.push_back(m_ribbon.GetAccChild(index));
    return children;
  }
  void RecordFocusEvents() {
    g_winEvents.clear();
    dovoGlobalData.m_accessibilitySupport = TRUE;
    dovoGlobalData.m_pfnNotifyWinEvent = &RecordWinEvent;
  }

  // These initializers run when the fixture is constructed, ahead of SetUp, so they hold the
  // values from before any change by the test.
  decltype(dovoGlobalData.m_pfnNotifyWinEvent) m_savedNotify = dovoGlobalData.m_pfnNotifyWinEvent;
  BOOL m_savedSupport = dovoGlobalData.m_accessibilitySupport;
};

TEST_F(RibbonBarAccessibilityTest, TheChildrenAreTheBarsPartsInOrder) {
  CDovoBaseAccessibleObject* button = &m_mainButton;
  CDovoBaseAccessibleObject* toolbar = &m_ribbon.GetQuickAccessToolbar();
  CDovoBaseAccessibleObject* tabs = &m_ribbon.GetTabsGroup();
  CDovoBaseAccessibleObject* first = TabElement(0);
  CDovoBaseAccessibleObject* second = TabElement(1);

  long count = 0;
  ASSERT_EQ(m_ribbon.get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 6);
  // Three fixed parts, the active category as child 4, then the two tab elements as 5 and 6: 3 + 1
  // + 2 = 6.
  EXPECT_EQ(Children(6), (std::vector<CCmdTarget*>{button, toolbar, tabs, m_home, first, second}));
  ASSERT_FALSE(m_ribbon.GetCaptionButton(0).GetRect().IsRectEmpty()) << "the ribbon draws the frame's caption";
  // Indexes 7, 8 and 9 map to caption buttons 0, 1 and 2, though the count stays 6; 10 is past
  // them and gives null.
  EXPECT_EQ(Children(9).back(), &m_ribbon.GetCaptionButton(2)) << "the caption buttons follow, uncounted";
  EXPECT_EQ(m_ribbon.GetAccChild(7), &m_ribbon.GetCaptionButton(0));
  EXPECT_EQ(m_ribbon.GetAccChild(10), nullptr);
  EXPECT_EQ(m_ribbon.GetAccChild(0), nullptr);

  IDispatch* dispatch = nullptr;
  EXPECT_EQ(m_ribbon.get_accChild(Child(4), &dispatch), S_OK);
  // GetIDispatch(FALSE) adds no reference, so the one to release is the one get_accChild returned.
  EXPECT_EQ(dispatch, m_home->GetIDispatch(FALSE));
  if (dispatch != nullptr) dispatch->Release();

  m_ribbon.ToggleMinimize();
  ASSERT_TRUE(m_ribbon.IsMinimized());
  EXPECT_EQ(m_ribbon.GetAccChildCount(), 5);
  EXPECT_EQ(Children(5), (std::vector<CCmdTarget*>{button, toolbar, tabs, first, second}))
      << "a minimized ribbon has no category child: the tab elements move up";
  // Expanded again, so that the five children below result from removing the categories and not
  // from the minimized state.
  m_ribbon.ToggleMinimize();

  while (m_ribbon.GetCategoryCount() > 0) m_ribbon.RemoveCategory(0);
  m_frame->RecalcLayout();
  EXPECT_EQ(m_ribbon.GetAccChildCount(), 5);
  EXPECT_EQ(Children(5), (std::vector<CCmdTarget*>{button, toolbar, tabs, first, second})) << "no index left empty";
}

TEST_F(RibbonBarAccessibilityTest, NavigationStaysAmongTheChildren) {
  struct Case {
    const char* name;
    long direction;
    long from;
    HRESULT result;
    long to;  // 0: VT_EMPTY
  };
  // With six children, next from 5 gives 6 and next from 6 gives nothing. Siblings are refused
  // from the bar itself (0), and first or last child from anything but the bar.
  const Case cases[] = {
      {"next from the last", NAVDIR_NEXT, 6, S_FALSE, 0},
      {"next", NAVDIR_NEXT, 5, S_OK, 6},
      {"right from the bar", NAVDIR_RIGHT, 0, S_FALSE, 0},
      {"previous from the first", NAVDIR_PREVIOUS, 1, S_FALSE, 0},
      {"left", NAVDIR_LEFT, 3, S_OK, 2},
      {"first child", NAVDIR_FIRSTCHILD, 0, S_OK, 1},
      {"last child", NAVDIR_LASTCHILD, 0, S_OK, 6},
      {"first child of a child", NAVDIR_FIRSTCHILD, 2, S_FALSE, 0},
      {"down", NAVDIR_DOWN, 2, S_FALSE, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    VARIANT end;
    // A type accNavigate does not return, so that VT_EMPTY proves the call wrote the result even
    // when it found nothing.
    end.vt = VT_BSTR;
    EXPECT_EQ(m_ribbon.accNavigate(test.direction, Child(test.from), &end), test.result);
    EXPECT_EQ(end.vt, test.to == 0 ? VT_EMPTY : VT_I4);
    if (test.to != 0) {
      EXPECT_EQ(end.lVal, test.to);
    }
  }
  VARIANT end;
  VARIANT text;
  text.vt = VT_BSTR;
  text.bstrVal = nullptr;
  EXPECT_EQ(m_ribbon.accNavigate(NAVDIR_NEXT, text, &end), E_INVALIDARG);

  while (m_ribbon.GetCategoryCount() > 0) m_ribbon.RemoveCategory(0);
  // Without categories alone the bar still has five children; hiding its window as well brings the
  // count to 0.
  m_ribbon.ShowWindow(SW_HIDE);
  ASSERT_EQ(m_ribbon.GetAccChildCount(), 0);
  EXPECT_EQ(m_ribbon.accNavigate(NAVDIR_FIRSTCHILD, Child(0), &end), S_OK);
  EXPECT_EQ(end.lVal, 1) << "even without children";
}

TEST_F(RibbonBarAccessibilityTest, TheFocusEventNamesTheElementTheKeyboardMovedTo) {
  RecordFocusEvents();
  AltDown();
  AltUp();
  // Application button, the toolbar's Save, then the tabs: Home is the third.
  EXPECT_TRUE(Key(VK_RIGHT));
  EXPECT_TRUE(Key(VK_LEFT));
  const HWND bar = m_ribbon.GetSafeHwnd();
  // The IDs are 500000 plus the position: right moves from Home, the third, to 500004, and left
  // comes back to 500003. Exactly two events also means that Alt itself announced none.
  EXPECT_EQ(g_winEvents, (std::vector<WinEvent>{{EVENT_OBJECT_FOCUS, bar, OBJID_CLIENT, 500004},
                                                {EVENT_OBJECT_FOCUS, bar, OBJID_CLIENT, 500003}}));
  BSTR name = nullptr;
  EXPECT_EQ(m_ribbon.get_accName(Child(500003), &name), S_OK);
  EXPECT_EQ(CString(name), CString(L"Home"));
  ::SysFreeString(name);
  name = nullptr;
  EXPECT_EQ(m_ribbon.get_accName(Child(500004), &name), S_FALSE) << "only the last announced ID answers";
  EXPECT_EQ(name, nullptr);

  // The notify function stays set, so the empty list shows that the flag alone holds the events
  // back.
  dovoGlobalData.m_accessibilitySupport = FALSE;
  g_winEvents.clear();
  EXPECT_TRUE(Key(VK_RIGHT));
  EXPECT_TRUE(g_winEvents.empty()) << "no events without the library's accessibility support";
}

TEST_F(RibbonBarAccessibilityTest, TheBarIsOneBlankAndOddChildrenAreRefused) {
  BSTR name = nullptr;
  EXPECT_EQ(m_ribbon.get_accName(Child(CHILDID_SELF), &name), S_OK);
  EXPECT_EQ(CString(name), CString(L" "));
  ::SysFreeString(name);

  name = nullptr;
  EXPECT_EQ(m_ribbon.get_accName(Child(4), &name), S_OK);
  EXPECT_EQ(CString(name), CString(L"Home")) << "the active category";
  ::SysFreeString(name);

  VARIANT text;
  text.vt = VT_BSTR;
  text.bstrVal = nullptr;
  // A junk pointer that must not be read or freed; finding null afterwards proves that the call
  // clears its output even when it fails.
  name = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(m_ribbon.get_accName(text, &name), E_INVALIDARG);
  EXPECT_EQ(name, nullptr);
  name = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(m_ribbon.get_accName(Child(-2), &name), E_INVALIDARG);
  EXPECT_EQ(name, nullptr);
  // Nonzero for the same reason: a refused call must still zero all four values.
  long left = 5, top = 5, width = 5, height = 5;
  EXPECT_EQ(m_ribbon.accLocation(&left, &top, &width, &height, text), E_INVALIDARG);
  EXPECT_EQ(std::vector<long>({left, top, width, height}), std::vector<long>({0, 0, 0, 0}));

  EXPECT_EQ(m_ribbon.accLocation(&left, &top, &width, &height, Child(1)), S_OK);
  CRect button = m_mainButton.GetRect();
  // accLocation answers in screen coordinates with a width and height, while GetRect is in the
  // bar's client coordinates.
  m_ribbon.ClientToScreen(&button);
  EXPECT_EQ(CRect(left, top, left + width, top + height), button);
}

TEST_F(RibbonBarAccessibilityTest, AHitFindsThePartUnderThePoint) {
  // A point on a tab finds the tabs group, and one on a panel finds the category, not the smaller
  // part.
  const struct {
    const char* name;
    CPoint point;
    CCmdTarget* found;
  } cases[] = {
      {"application button", m_mainButton.GetRect().CenterPoint(), &m_mainButton},
      {"a tab", m_view->GetTab().GetRect().CenterPoint(), &m_ribbon.GetTabsGroup()},
      {"the category", m_home->GetPanel(0)->GetRect().CenterPoint(), m_home},
      {"a tab element", TabElement(1)->GetRect().CenterPoint(), TabElement(1)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // AccHitTest takes client coordinates and accHitTest screen ones; both must find the same
    // object.
    EXPECT_EQ(m_ribbon.AccHitTest(test.point), test.found);
    CPoint screen = test.point;
    m_ribbon.ClientToScreen(&screen);
    VARIANT child;
    ASSERT_EQ(m_ribbon.accHitTest(screen.x, screen.y, &child), S_OK);
    ASSERT_EQ(child.vt, VT_DISPATCH);
    EXPECT_EQ(child.pdispVal, test.found->GetIDispatch(FALSE));
    child.pdispVal->Release();
  }
}

TEST_F(RibbonBarAccessibilityTest, TheStatusBarIsAFlatListThatRunsItsElements) {
  m_statusBar.AddElement(new CDovoRibbonStatusBarPane(kPagePaneId, L"Page 1"), L"Page");
  m_statusBar.AddExtendedElement(new CDovoRibbonStatusBarPane(kZoomPaneId, L"100%"), L"Zoom");
  m_frame->RecalcLayout();
  m_statusBar.RecalcLayout();
  IAccessible* accessible = nullptr;
  // Asks the window as a real client would, through WM_GETOBJECT. The pointer comes with a
  // reference, released below.
  ASSERT_EQ(::AccessibleObjectFromWindow(m_statusBar.GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible)),
            S_OK);
  ASSERT_NE(accessible, nullptr);
  long count = 0;
  EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  IDispatch* dispatch = nullptr;
  // S_FALSE tells the client that the child has no object of its own and is reached through the
  // parent with its ID.
  EXPECT_EQ(accessible->get_accChild(Child(1), &dispatch), S_FALSE) << "simple children";
  BSTR name = nullptr;
  EXPECT_EQ(accessible->get_accName(Child(2), &name), S_OK);
  // The extended element follows the ordinary one as child 2, and its name is the pane's text, not
  // the label "Zoom".
  EXPECT_EQ(CString(name), CString(L"100%"));
  ::SysFreeString(name);
  EXPECT_EQ(accessible->accDoDefaultAction(Child(2)), S_OK);
  EXPECT_EQ(accessible->accDoDefaultAction(Child(3)), E_INVALIDARG);
  EXPECT_EQ(accessible->accDoDefaultAction(Child(CHILDID_SELF)), S_FALSE);
  accessible->Release();
  // A single command shows that the calls for child 3 and for the bar itself ran nothing.
  EXPECT_EQ(Commands(), std::vector<UINT>{kZoomPaneId});
}

}  // namespace
}  // namespace ribbontest
