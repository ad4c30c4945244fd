/*
 * Checks message reflection: a parent window gets a command, notify or colour message about a
 * child, and the child may answer it before the parent does. Three kinds of child are tried: a
 * plain CWnd that reflects to no handler, one that keeps its notifications, and one that looks and
 * passes them on. Handlers append a line to a shared log, so its order shows who was asked first.
 * The table pairs child and message with the expected log and result, and a single parameterised
 * test creates the windows, sends the message to the parent and compares.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kChildId = 100;
// Shared by the handlers of parent and children, which have no other link to the test body. It
// outlives a single case, so it has to be cleared before each message is sent.
std::vector<std::string> calls;

// Stock brushes keep the same handle from call to call and need no deleting, so the handles can be
// compared to tell who answered.
HBRUSH ChildBrush() { return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)); }
HBRUSH ParentBrush() { return static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)); }

class ReflectParent : public CWnd {
 protected:
  afx_msg void OnChildClicked() { calls.push_back("parent clicked"); }
  afx_msg void OnChildNotifyClick(NMHDR* pNMHDR, LRESULT* pResult) {
    calls.push_back("parent notify " + std::to_string(pNMHDR->idFrom));
    *pResult = 9;
  }
  // The base class offers the message to the child first and returns the child's brush if it gave
  // one. Only when some other brush comes back does the parent log the call and answer with its
  // own, so a logged "parent colour" means the child declined.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    if (hbr == ChildBrush()) return hbr;
    calls.push_back("parent colour " + std::to_string(nCtlColor));
    return ParentBrush();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectParent, CWnd)
ON_BN_CLICKED(kChildId, OnChildClicked)
ON_NOTIFY(NM_CLICK, kChildId, OnChildNotifyClick)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// Handles its own notifications and keeps them from the parent.
class KeepingChild : public CWnd {
 protected:
  afx_msg void OnReflectedClick() { calls.push_back("child clicked"); }
  // The 5 written here becomes the result of the parent's WM_NOTIFY, which sets it apart from the
  // parent's own 9.
  afx_msg void OnReflectedNotify(NMHDR*, LRESULT* pResult) {
    calls.push_back("child notify");
    *pResult = 5;
  }
  afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor) {
    calls.push_back("child colour " + std::to_string(nCtlColor));
    return ChildBrush();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeepingChild, CWnd)
ON_CONTROL_REFLECT(BN_CLICKED, OnReflectedClick)
ON_NOTIFY_REFLECT(NM_CLICK, OnReflectedNotify)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Looks at its notifications first and lets the parent have them too.
class SharingChild : public CWnd {
 protected:
  // In the _EX form of the map entry the return value decides the routing: FALSE means not
  // finished, so the parent's handler runs as well. TRUE would stop the message here.
  afx_msg BOOL OnReflectedClick() {
    calls.push_back("child clicked");
    return FALSE;
  }
  afx_msg BOOL OnReflectedNotify(NMHDR*, LRESULT*) {
    calls.push_back("child notify");
    return FALSE;
  }
  // The colour entry has no _EX form. A null brush is how the child declines, after which the
  // parent supplies one.
  afx_msg HBRUSH CtlColor(CDC*, UINT) {
    calls.push_back("child colour");
    return nullptr;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SharingChild, CWnd)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnReflectedNotify)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

enum class ChildKind { silent, keeping, sharing };
enum class Notification { command, notify, colour };

struct ReflectionCase {
  const char* name;
  ChildKind child;
  Notification notification;
  std::vector<std::string> expectedCalls;
  // Stays 0 for the colour cases, because their answer is a brush handle that the test compares on
  // its own.
  LRESULT expectedResult;
};

const ReflectionCase reflectionCases[] = {
    // A handled WM_COMMAND answers 1.
    {"command_to_parent_without_reflection", ChildKind::silent, Notification::command, {"parent clicked"}, 1},
    {"command_kept_by_child", ChildKind::keeping, Notification::command, {"child clicked"}, 1},
    {"command_child_first_then_parent",
     ChildKind::sharing,
     Notification::command,
     {"child clicked", "parent clicked"},
     1},
    {"notify_to_parent_without_reflection", ChildKind::silent, Notification::notify, {"parent notify 100"}, 9},
    {"notify_kept_by_child", ChildKind::keeping, Notification::notify, {"child notify"}, 5},
    {"notify_child_first_then_parent",
     ChildKind::sharing,
     Notification::notify,
     {"child notify", "parent notify 100"},
     9},
    {"colour_from_parent_without_reflection",
     ChildKind::silent,
     Notification::colour,
     {"parent colour " + std::to_string(CTLCOLOR_BTN)},
     0},
    {"colour_from_child",
     ChildKind::keeping,
     Notification::colour,
     {"child colour " + std::to_string(CTLCOLOR_BTN)},
     0},
    {"colour_from_parent_when_child_gives_none",
     ChildKind::sharing,
     Notification::colour,
     {"child colour", "parent colour " + std::to_string(CTLCOLOR_BTN)},
     0},
};

class Reflection : public ::testing::TestWithParam<ReflectionCase> {};

TEST_P(Reflection, ChildSeesItsNotificationBeforeTheParent) {
  const ReflectionCase& test = GetParam();
  ReflectParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  CWnd silent;
  KeepingChild keeping;
  SharingChild sharing;
  // The cast gives the branches a common type; KeepingChild and SharingChild are siblings and do
  // not convert to each other.
  CWnd& child = test.child == ChildKind::silent    ? silent
                : test.child == ChildKind::keeping ? static_cast<CWnd&>(keeping)
                                                   : sharing;
  ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, CRect(0, 0, 10, 10), &parent, kChildId));

  // Creating the windows sends messages too, so the log is emptied here to hold just what the
  // message under test causes.
  calls.clear();
  LRESULT result = 0;
  HDC hDC = ::GetDC(child.m_hWnd);
  switch (test.notification) {
    case Notification::command:
      // The low word carries the control's id and the high word its notification code, as a real
      // button would send them to its parent.
      result = parent.SendMessage(WM_COMMAND, MAKEWPARAM(kChildId, BN_CLICKED), reinterpret_cast<LPARAM>(child.m_hWnd));
      break;
    case Notification::notify: {
      NMHDR header = {child.m_hWnd, kChildId, static_cast<UINT>(NM_CLICK)};
      result = parent.SendMessage(WM_NOTIFY, kChildId, reinterpret_cast<LPARAM>(&header));
      break;
    }
    case Notification::colour: {
      auto brush = reinterpret_cast<HBRUSH>(
          parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(child.m_hWnd)));
      // The silent and the sharing child both leave the choice to the parent, so only the keeping
      // child's brush is expected to come through.
      EXPECT_EQ(brush, test.child == ChildKind::keeping ? ChildBrush() : ParentBrush());
      break;
    }
  }
  ::ReleaseDC(child.m_hWnd, hDC);
  EXPECT_EQ(calls, test.expectedCalls);
  EXPECT_EQ(result, test.expectedResult);
  // Takes the child window down as well, while the C++ objects for both are still alive.
  parent.DestroyWindow();
  // Handlers were given temporary wrapper objects for handles such as the device context. No
  // message loop runs here whose idle time would delete them.
  AfxDeleteTempMaps();
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ChildKinds, Reflection, ::testing::ValuesIn(reflectionCases),
                         [](const ::testing::TestParamInfo<ReflectionCase>& info) { return info.param.name; });

}  // namespace
