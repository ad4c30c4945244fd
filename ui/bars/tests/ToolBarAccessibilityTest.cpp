/*
 * Checks what a toolbar tells assistive technology through IAccessible. The fixture switches
 * accessibility support on before the bar is made, and gets the interface from the bar's window
 * through the system library, as a screen reader would. Children are numbered from 1 over the
 * visible buttons, without separators and hidden ones, so a child number often differs from the
 * button's index. The tests go through names, states, places, navigation, the default action and
 * hit testing by these numbers.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <vector>

#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

// A child ID is valid only as VT_I4; another type lets a test pass a malformed one.
VARIANT Child(long value, VARTYPE type = VT_I4) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = type;
  child.lVal = value;
  return child;
}

// The bar's buttons as a screen reader reaches them through the system's
// accessibility library.
class ToolBarAccessibilityTest : public bartest::OwnedToolBarTest {
 protected:
  void SetUp() override {
    // S_FALSE, for a thread that is already initialised, passes too, and it also needs the
    // matching CoUninitialize in TearDown.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    // The setting is shared by the whole process, so the old value is kept and put back for other
    // tests.
    m_support = dovoGlobalData.m_accessibilitySupport;
    dovoGlobalData.m_accessibilitySupport = TRUE;
    OwnedToolBarTest::SetUp();
  }
  void TearDown() override {
    // The interface has to be released before COM is shut down, and here it also goes before the
    // bar it describes.
    if (m_accessible != nullptr) m_accessible->Release();
    OwnedToolBarTest::TearDown();
    dovoGlobalData.m_accessibilitySupport = m_support;
    ::CoUninitialize();
  }
  // Open, a separator, Save, a hidden Print and Close: children 1 to 3 are
  // Open, Save and Close.
  void addButtons() {
    add(101, L"&Open");
    add(0);
    add(102, L"Save");
    add(103, L"Print").m_bVisible = FALSE;
    add(104, L"Close");
  }
  IAccessible* accessible() {
    // Fetched once and kept for the test. It stays null when the call fails, which the tests check
    // before they use it.
    if (m_accessible == nullptr) {
      ::AccessibleObjectFromWindow(m_bar.GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                                   reinterpret_cast<void**>(&m_accessible));
    }
    return m_accessible;
  }

  IAccessible* m_accessible = nullptr;
  BOOL m_support = FALSE;
};

TEST_F(ToolBarAccessibilityTest, TheChildrenAreTheVisibleButtons) {
  addButtons();
  ASSERT_NE(accessible(), nullptr);
  // A count of -1 cannot be mistaken for an answer if the call writes nothing.
  long count = -1;
  EXPECT_EQ(accessible()->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  // The two functions count differently: child 3 is the button at index 4, because the separator
  // at 1 and the hidden button at 3 are passed over. The other way round, 0 stands for a button
  // that is no child.
  EXPECT_EQ(m_bar.GetAccChild(3), m_bar.GetButton(4));
  EXPECT_EQ(m_bar.GetAccChildIndex(2), 2);
  EXPECT_EQ(m_bar.GetAccChildIndex(3), 0) << "the hidden button";

  BSTR name = nullptr;
  EXPECT_EQ(accessible()->get_accName(Child(1), &name), S_OK);
  // The ampersand that marks the shortcut key is not part of the name.
  EXPECT_STREQ(name, L"Open");
  ::SysFreeString(name);
  VARIANT answer;
  ::VariantInit(&answer);
  EXPECT_EQ(accessible()->get_accRole(Child(CHILDID_SELF), &answer), S_OK);
  EXPECT_EQ(answer.lVal, ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(accessible()->get_accState(Child(CHILDID_SELF), &answer), S_OK);
  EXPECT_EQ(answer.lVal, 0);
  EXPECT_EQ(accessible()->get_accRole(Child(2), &answer), S_OK);
  EXPECT_EQ(answer.lVal, ROLE_SYSTEM_PUSHBUTTON);
}

TEST_F(ToolBarAccessibilityTest, AChildsStateFollowsItsButtonsStyle) {
  // A pressed button is reported as focused and, unlike the others, not as hot-tracked.
  const struct {
    const char* name;
    UINT style;
    long state;
  } cases[] = {
      {"plain", 0, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_HOTTRACKED},
      {"checked", TBBS_CHECKED, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED | STATE_SYSTEM_HOTTRACKED},
      {"disabled", TBBS_DISABLED, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_HOTTRACKED},
      {"pressed", TBBS_PRESSED, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED},
  };
  CDovoToolbarButton& button = add(101, L"&Open");
  ASSERT_NE(accessible(), nullptr);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The style is changed behind the bar's back, so the state has to be worked out at the time of
    // the call.
    button.m_nStyle = test.style;
    VARIANT state;
    ::VariantInit(&state);
    EXPECT_EQ(accessible()->get_accState(Child(1), &state), S_OK);
    EXPECT_EQ(state.lVal, test.state);
  }
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;
  EXPECT_EQ(accessible()->accLocation(&left, &top, &width, &height, Child(1)), S_OK);
  CRect screen = button.m_rect;
  // The button's rectangle is in client coordinates, while accLocation answers in screen
  // coordinates.
  m_bar.ClientToScreen(&screen);
  EXPECT_EQ(CRect(CPoint(left, top), CSize(width, height)), screen);
}

TEST_F(ToolBarAccessibilityTest, ABarOfSeparatorsHasNoChildren) {
  add(0);
  add(0);
  ASSERT_NE(accessible(), nullptr);
  long count = -1;
  EXPECT_EQ(accessible()->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 0);
  VARIANT end;
  // S_FALSE with an empty variant is the answer for having nowhere to go, and not an error.
  EXPECT_EQ(accessible()->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &end), S_FALSE);
  EXPECT_EQ(end.vt, VT_EMPTY);
}

TEST_F(ToolBarAccessibilityTest, NavigationStaysWithinTheChildren) {
  // Left and up are not alike: left and right act as previous and next, while up leads nowhere.
  // The buttons have no children of their own, and the bar itself has no next neighbour here.
  const struct {
    const char* name;
    long direction;
    VARIANT start;
    HRESULT result;
    long child;  // 0: VT_EMPTY
  } cases[] = {
      {"previous from the first", NAVDIR_PREVIOUS, Child(1), S_FALSE, 0},
      {"left from the first", NAVDIR_LEFT, Child(1), S_FALSE, 0},
      {"next from the last", NAVDIR_NEXT, Child(3), S_FALSE, 0},
      {"right from the last", NAVDIR_RIGHT, Child(3), S_FALSE, 0},
      {"next from the first", NAVDIR_NEXT, Child(1), S_OK, 2},
      {"left from the second", NAVDIR_LEFT, Child(2), S_OK, 1},
      {"previous from the last", NAVDIR_PREVIOUS, Child(3), S_OK, 2},
      {"first child of the bar", NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), S_OK, 1},
      {"last child of the bar", NAVDIR_LASTCHILD, Child(CHILDID_SELF), S_OK, 3},
      {"first child of a child", NAVDIR_FIRSTCHILD, Child(2), S_FALSE, 0},
      {"next from the bar", NAVDIR_NEXT, Child(CHILDID_SELF), S_FALSE, 0},
      {"up", NAVDIR_UP, Child(2), S_FALSE, 0},
      {"a start of another type", NAVDIR_NEXT, Child(1, VT_I2), E_INVALIDARG, 0},
  };
  addButtons();
  ASSERT_NE(accessible(), nullptr);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Filled with a child that does not exist, so that an empty or a right answer has to come from
    // the call, even when it fails.
    VARIANT end = Child(77);
    EXPECT_EQ(accessible()->accNavigate(test.direction, test.start, &end), test.result);
    if (test.child == 0) {
      EXPECT_EQ(end.vt, VT_EMPTY);
    } else {
      EXPECT_EQ(end.vt, VT_I4);
      EXPECT_EQ(end.lVal, test.child);
    }
  }
}

TEST_F(ToolBarAccessibilityTest, TheDefaultActionSendsTheButtonsCommand) {
  addButtons();
  ASSERT_NE(accessible(), nullptr);
  EXPECT_EQ(accessible()->accDoDefaultAction(Child(3)), S_OK);
  EXPECT_EQ(commands(), std::vector<WPARAM>{104}) << "sent at once, not posted";
  // The bar itself and a number beyond the last child have no action. Both calls succeed, and the
  // unchanged list at the end shows that they send nothing.
  EXPECT_EQ(accessible()->accDoDefaultAction(Child(CHILDID_SELF)), S_OK);
  EXPECT_EQ(accessible()->accDoDefaultAction(Child(9)), S_OK);
  EXPECT_EQ(accessible()->accDoDefaultAction(Child(1, VT_I2)), E_INVALIDARG);
  EXPECT_EQ(commands(), std::vector<WPARAM>{104});
}

TEST_F(ToolBarAccessibilityTest, AHitTestFindsTheChildUnderThePoint) {
  addButtons();
  ASSERT_NE(accessible(), nullptr);
  // centreOf takes the index of a button, not a child number: index 4 is Close, which is child 3.
  const struct {
    const char* name;
    CPoint point;
    long child;
  } cases[] = {
      {"Close", centreOf(4), 3},
      {"Save", centreOf(2), 2},
      {"beside the buttons", CPoint(250, 10), CHILDID_SELF},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CPoint screen = test.point;
    // accHitTest expects screen coordinates, while the points in the table are relative to the
    // bar.
    m_bar.ClientToScreen(&screen);
    VARIANT child;
    ::VariantInit(&child);
    EXPECT_EQ(accessible()->accHitTest(screen.x, screen.y, &child), S_OK);
    EXPECT_EQ(child.vt, VT_I4);
    // A point on the bar but on no button answers with the bar itself.
    EXPECT_EQ(child.lVal, test.child);
  }
}

}  // namespace
