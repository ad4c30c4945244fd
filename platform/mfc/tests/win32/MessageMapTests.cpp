/*
 * These tests check how MFC message maps turn a raw window message into a typed handler call and
 * its result back into the return value of SendMessage. Compile-time checks first pin down which
 * handler signatures are accepted. A probe window then writes each handler call down as text, and
 * a table pairs raw parameters with the text and result expected. The remaining tests cover
 * registered and unmapped messages, derived maps, device contexts and the default procedure.
 * Creating a window can itself trigger handlers, so the probe tests clear the log before they send
 * anything.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Handlers must have exactly the documented signature: the entry macros
// accept the right member and reject one with other parameter types.
template <typename Handler, typename = void>
struct StoresAsSizeHandler : std::false_type {};
// This specialization is chosen only if the expression inside decltype compiles. The cast may
// change the class of a member pointer from derived to base, but not its parameter or result
// types, so any other signature falls back to the false case above.
template <typename Handler>
struct StoresAsSizeHandler<
    Handler, std::void_t<decltype(AfxStoreHandler(static_cast<void (CWnd::*)(UINT, int, int)>(Handler::value)))>>
    : std::true_type {};

struct RightSize : CWnd {
  void OnSize(UINT, int, int) {}
  // The trait reads the handler's address through this constant, so it needs no object of the
  // type.
  static constexpr auto value = &RightSize::OnSize;
};
struct WrongSize : CWnd {
  void OnSize(int, int, int) {}
  static constexpr auto value = &WrongSize::OnSize;
};
// The parameters match here and only the result type differs, so this case tests the result on its
// own.
struct WrongResult : CWnd {
  BOOL OnSize(UINT, int, int) { return TRUE; }
  static constexpr auto value = &WrongResult::OnSize;
};
static_assert(StoresAsSizeHandler<RightSize>::value, "the documented signature is accepted");
static_assert(!StoresAsSizeHandler<WrongSize>::value, "other parameter types are refused");
static_assert(!StoresAsSizeHandler<WrongResult>::value, "another result type is refused");

UINT RegisteredProbeMessage() {
  // Windows picks the number at run time and returns the same one for the same string, so it
  // cannot be a constant in a case or a map entry.
  static const UINT message = ::RegisterWindowMessage(L"MessageMapTests.Probe");
  return message;
}
// The map entry for a registered message keeps the address of its variable, so this has to be an
// object that lasts as long as the map.
const UINT registeredProbe = RegisteredProbeMessage();

// Writes down every handler call with its arguments, as text.
class ProbeWnd : public CWnd {
 public:
  std::vector<std::string> calls;

 protected:
  // Text beyond 159 characters is cut off, since vsnprintf keeps the last byte of the buffer for
  // the terminator.
  void Log(const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    calls.emplace_back(text);
  }
  // Object addresses are compared, not handles. "self" therefore also shows that the handle was
  // mapped back to the existing C++ object and not to a temporary wrapper.
  const char* Who(CWnd* pWnd) const { return pWnd == nullptr ? "null" : pWnd == this ? "self" : "other"; }

  afx_msg void OnSize(UINT nType, int cx, int cy) { Log("OnSize %u %d %d", nType, cx, cy); }
  afx_msg void OnMove(int x, int y) { Log("OnMove %d %d", x, y); }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Log("OnLButtonDown %u %ld %ld", nFlags, point.x, point.y); }
  afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point) {
    Log("OnNcRButtonUp %u %ld %ld", nHitTest, point.x, point.y);
  }
  // The handler returns nothing, yet the table expects TRUE for this message, so that result has
  // to come from the dispatch code.
  afx_msg void OnXButtonDown(UINT nFlags, UINT nButton, CPoint point) {
    Log("OnXButtonDown %u %u %ld %ld", nFlags, nButton, point.x, point.y);
  }
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) {
    Log("OnMouseWheel %u %d %ld %ld", nFlags, zDelta, point.x, point.y);
    return TRUE;
  }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Log("OnKeyDown %u %u %u", nChar, nRepCnt, nFlags); }
  // UINT_PTR is 64 bits wide in a 64-bit build and would not match %u, hence the cast.
  afx_msg void OnTimer(UINT_PTR nIDEvent) { Log("OnTimer %u", static_cast<unsigned>(nIDEvent)); }
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    Log("OnSetCursor %s %u %u", Who(pWnd), nHitTest, message);
    return TRUE;
  }
  afx_msg LRESULT OnNcHitTest(CPoint point) {
    Log("OnNcHitTest %ld %ld", point.x, point.y);
    // A result other than zero shows that the handler's own value gets back to the sender.
    return HTCAPTION;
  }
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    Log("OnActivate %u %s %d", nState, Who(pWndOther), bMinimized);
  }
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point) { Log("OnContextMenu %s %ld %ld", Who(pWnd), point.x, point.y); }
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Log("OnShowWindow %d %u", bShow, nStatus); }
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    // A wrapper object alone proves little, so the handle inside it is checked too.
    Log("OnEraseBkgnd %s", pDC != nullptr && pDC->m_hDC != nullptr ? "dc" : "none");
    return TRUE;
  }
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam) { Log("OnSysCommand %u %ld", nID, static_cast<long>(lParam)); }
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    Log("OnMouseActivate %s %u %u", Who(pDesktopWnd), nHitTest, message);
    return MA_NOACTIVATE;
  }
  afx_msg LRESULT OnUserMessage(WPARAM wParam, LPARAM lParam) {
    Log("OnUserMessage %u %ld", static_cast<unsigned>(wParam), static_cast<long>(lParam));
    // The sum depends on both parameters, so 40 and 2 must come back as 42.
    return static_cast<LRESULT>(wParam + lParam);
  }
  afx_msg LRESULT OnRegisteredProbe(WPARAM wParam, LPARAM) {
    Log("OnRegisteredProbe %u", static_cast<unsigned>(wParam));
    return 77;
  }

  DECLARE_MESSAGE_MAP()
};

// The ON_WM entries name no handler; each one binds the member with its fixed name, so renaming a
// handler breaks its entry. The last two entries name theirs.
BEGIN_MESSAGE_MAP(ProbeWnd, CWnd)
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_LBUTTONDOWN()
ON_WM_NCRBUTTONUP()
ON_WM_XBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_SETCURSOR()
ON_WM_NCHITTEST()
ON_WM_ACTIVATE()
ON_WM_CONTEXTMENU()
ON_WM_SHOWWINDOW()
ON_WM_ERASEBKGND()
ON_WM_SYSCOMMAND()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_APP + 1, OnUserMessage)
ON_REGISTERED_MESSAGE(registeredProbe, OnRegisteredProbe)
END_MESSAGE_MAP()

// A derived map wins over its base for the messages both map.
class DerivedProbeWnd : public ProbeWnd {
 protected:
  // The prefix in the text tells this handler from the base one, which logs the same message under
  // its plain name.
  afx_msg void OnSize(UINT nType, int, int) { Log("Derived::OnSize %u", nType); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedProbeWnd, ProbeWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

HWND CreateProbe(CWnd& wnd) {
  // EXPECT is used because ASSERT cannot leave a function that returns a value; callers check the
  // returned handle for null. The window is never shown, which keeps messages about painting and
  // activation out of the log.
  EXPECT_TRUE(wnd.CreateEx(0, nullptr, L"probe", WS_POPUP, 10, 10, 100, 80, nullptr, nullptr));
  return wnd.m_hWnd;
}

// Window handles exist only once a test runs, so the static table names the window and the test
// puts its handle in.
enum Sender { selfWindow, otherWindow, noWindow };

struct DispatchCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  Sender wParamWindow;  // replaces wParam by a window handle
  LPARAM lParam;
  Sender lParamWindow;  // replaces lParam by a window handle
  const char* expectedCall;
  LRESULT expectedResult;
};

// The expected texts follow from how the parameters are packed. MK_LBUTTON | MK_SHIFT is 1 | 4 =
// 5, SC_KEYMENU is 0xF100 = 61696 and 'f' is 102. Negative values such as -5 or the wheel's -240
// travel in a 16-bit half, so they come out right only if that half is widened with its sign.
const DispatchCase dispatchCases[] = {
    {"size", WM_SIZE, SIZE_MAXIMIZED, noWindow, MAKELPARAM(300, 200), noWindow, "OnSize 2 300 200", 0},
    {"move takes signed coordinates", WM_MOVE, 0, noWindow, MAKELPARAM(-5, 7), noWindow, "OnMove -5 7", 0},
    {"mouse button", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, noWindow, MAKELPARAM(10, -3), noWindow,
     "OnLButtonDown 5 10 -3", 0},
    {"non-client button", WM_NCRBUTTONUP, HTCAPTION, noWindow, MAKELPARAM(400, 500), noWindow,
     "OnNcRButtonUp 2 400 500", 0},
    {"extra button returns TRUE", WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), noWindow, MAKELPARAM(1, 2),
     noWindow, "OnXButtonDown 32 1 1 2", TRUE},
    {"wheel delta is signed", WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-240)), noWindow,
     MAKELPARAM(20, 30), noWindow, "OnMouseWheel 8 -240 20 30", TRUE},
    {"key", WM_KEYDOWN, 'A', noWindow, MAKELPARAM(3, 0x1E), noWindow, "OnKeyDown 65 3 30", 0},
    {"timer", WM_TIMER, 42, noWindow, 0, noWindow, "OnTimer 42", 0},
    {"cursor", WM_SETCURSOR, 0, selfWindow, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), noWindow, "OnSetCursor self 1 512",
     TRUE},
    {"hit test result", WM_NCHITTEST, 0, noWindow, MAKELPARAM(15, 25), noWindow, "OnNcHitTest 15 25", HTCAPTION},
    {"activate splits wParam", WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), noWindow, 0, otherWindow,
     "OnActivate 2 other 1", 0},
    {"context menu", WM_CONTEXTMENU, 0, selfWindow, MAKELPARAM(7, 8), noWindow, "OnContextMenu self 7 8", 0},
    {"show window", WM_SHOWWINDOW, TRUE, noWindow, SW_PARENTOPENING, noWindow, "OnShowWindow 1 3", 0},
    {"system command", WM_SYSCOMMAND, SC_KEYMENU, noWindow, 'f', noWindow, "OnSysCommand 61696 102", 0},
    {"mouse activate result", WM_MOUSEACTIVATE, 0, otherWindow, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), noWindow,
     "OnMouseActivate other 1 513", MA_NOACTIVATE},
    {"user message", WM_APP + 1, 40, noWindow, 2, noWindow, "OnUserMessage 40 2", 42},
};

class MessageMapDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(MessageMapDispatch, CallsTheHandlerWithCrackedArguments) {
  const DispatchCase& test = GetParam();
  ProbeWnd wnd;
  CWnd other;
  // Both windows are made for every case, although few rows use the second one.
  ASSERT_NE(CreateProbe(wnd), nullptr);
  ASSERT_NE(CreateProbe(other), nullptr);
  const WPARAM wParam = test.wParamWindow == selfWindow    ? reinterpret_cast<WPARAM>(wnd.m_hWnd)
                        : test.wParamWindow == otherWindow ? reinterpret_cast<WPARAM>(other.m_hWnd)
                                                           : test.wParam;
  const LPARAM lParam = test.lParamWindow == selfWindow    ? reinterpret_cast<LPARAM>(wnd.m_hWnd)
                        : test.lParamWindow == otherWindow ? reinterpret_cast<LPARAM>(other.m_hWnd)
                                                           : test.lParam;
  wnd.calls.clear();
  // The window belongs to this thread, so SendMessage runs the handler before it returns and no
  // message loop is needed.
  const LRESULT result = ::SendMessage(wnd.m_hWnd, test.message, wParam, lParam);
  // Exactly one call is required, so a message that also sets off another logged handler fails.
  // The check also guards the index below.
  ASSERT_EQ(wnd.calls.size(), 1u);
  EXPECT_EQ(wnd.calls[0], test.expectedCall);
  EXPECT_EQ(result, test.expectedResult);
  wnd.DestroyWindow();
  other.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(EntryKinds, MessageMapDispatch, ::testing::ValuesIn(dispatchCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) {
                           // Test names may hold only letters, digits and underscores, so "wheel
                           // delta is signed" becomes wheel_delta_is_signed. The cast matters
                           // because isalnum is undefined for negative char values.
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(MessageMap, RegisteredMessagesFindTheirHandlerAtRunTime) {
  ProbeWnd wnd;
  ASSERT_NE(CreateProbe(wnd), nullptr);
  wnd.calls.clear();
  EXPECT_EQ(::SendMessage(wnd.m_hWnd, registeredProbe, 9, 0), 77);
  ASSERT_EQ(wnd.calls.size(), 1u);
  EXPECT_EQ(wnd.calls[0], "OnRegisteredProbe 9");
  // Another registered message has no entry and goes to the default procedure.
  const UINT unmapped = ::RegisterWindowMessage(L"MessageMapTests.Unmapped");
  // The default procedure answers an unknown message with 0, and the log still holds the one call
  // from before.
  EXPECT_EQ(::SendMessage(wnd.m_hWnd, unmapped, 9, 0), 0);
  EXPECT_EQ(wnd.calls.size(), 1u);
}

TEST(MessageMap, UnmappedMessagesReachTheDefaultProcedure) {
  ProbeWnd wnd;
  ASSERT_NE(CreateProbe(wnd), nullptr);
  wnd.calls.clear();
  ::SendMessage(wnd.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"new title"));
  CString text;
  wnd.GetWindowText(text);
  // The title changes only if WM_SETTEXT got through to the default procedure, which is what
  // stores the text.
  EXPECT_EQ(text, L"new title");
  EXPECT_TRUE(wnd.calls.empty());
}

TEST(MessageMap, DerivedEntriesComeBeforeTheBaseOnes) {
  DerivedProbeWnd wnd;
  ASSERT_NE(CreateProbe(wnd), nullptr);
  wnd.calls.clear();
  ::SendMessage(wnd.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 1));
  ::SendMessage(wnd.m_hWnd, WM_MOVE, 0, MAKELPARAM(4, 5));
  // SIZE_RESTORED is 0. The move has no entry in the derived map, so the lookup goes on to the
  // base map and finds OnMove there.
  const std::vector<std::string> expected = {"Derived::OnSize 0", "OnMove 4 5"};
  EXPECT_EQ(wnd.calls, expected);
}

TEST(MessageMap, EraseBackgroundGetsTheDeviceContextOfWParam) {
  ProbeWnd wnd;
  ASSERT_NE(CreateProbe(wnd), nullptr);
  HDC hDC = ::GetDC(wnd.m_hWnd);
  wnd.calls.clear();
  EXPECT_EQ(::SendMessage(wnd.m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0), TRUE);
  ::ReleaseDC(wnd.m_hWnd, hDC);
  ASSERT_EQ(wnd.calls.size(), 1u);
  EXPECT_EQ(wnd.calls[0], "OnEraseBkgnd dc");
  // The handler's CDC was a temporary wrapper for a DC that has now been released. Dropping it
  // keeps a later DC with the same handle value from meeting the stale object.
  AfxDeleteTempMaps();
}

// Default() inside a handler passes the message being handled, unchanged,
// to the default procedure; GetCurrentMessage names it.
class DefaultingWnd : public CWnd {
 public:
  UINT seenMessage = 0;

 protected:
  afx_msg LRESULT OnGetTextLength(WPARAM, LPARAM) {
    seenMessage = GetCurrentMessage()->message;
    // The added 100 shows that both parts ran: the default procedure supplies the length and the
    // handler changes it.
    return Default() + 100;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DefaultingWnd, CWnd)
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

TEST(MessageMap, DefaultPassesOnTheCurrentMessage) {
  DefaultingWnd wnd;
  // The title has four characters, so the expected result below is 4 + 100 = 104.
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"four", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(::SendMessage(wnd.m_hWnd, WM_GETTEXTLENGTH, 0, 0), 104);
  EXPECT_EQ(wnd.seenMessage, static_cast<UINT>(WM_GETTEXTLENGTH));
}

}  // namespace
