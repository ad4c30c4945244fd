/*
 * Checks how a CWnd object and its window are joined and parted: by creation, subclassing,
 * attaching and temporary wrapping. The fixture makes a parent window and stores the size of the
 * handle maps in m_baseline; the tests add child windows and compare the count against it, so an
 * entry left behind shows as a difference. RecordingWnd notes messages that reach WindowProc and
 * can report or trigger its own deletion. TearDown destroys the parent, clears temporary objects
 * and expects empty maps, which also catches what a test left over.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/MessageSequence.h"

namespace {

using wintest::ExpectedMessage;
using wintest::optional;
using wintest::RecordedMessage;
using wintest::sent;
using wintest::wparam;

// Records what its message map is offered, from the first message on.
class RecordingWnd : public CWnd {
 public:
  explicit RecordingWnd(bool* deleted = nullptr, bool selfDeleting = false)
      : m_deleted(deleted), m_selfDeleting(selfDeleting) {}
  ~RecordingWnd() override {
    if (m_deleted != nullptr) *m_deleted = true;
  }

  std::vector<RecordedMessage> messages;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // WM_GETICON and WM_GETOBJECT can come from other programs at any moment and would upset an
    // exact comparison. The record is made before the base class acts, so messages sent from
    // within its handling come after it in the list.
    if (message < WM_USER && message != WM_GETICON && message != WM_GETOBJECT)
      messages.push_back({message, wParam, lParam, wintest::Delivery::sent, wintest::WindowRole::parent});
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // Called after WM_NCDESTROY, when the window is gone and the object is detached. Deleting here
  // requires an object made with new.
  void PostNcDestroy() override {
    if (m_selfDeleting) delete this;
  }

 private:
  bool* m_deleted;
  bool m_selfDeleting;
};

HWND CreateChildOf(CWnd& wnd, HWND hWndParent) {
  // EXPECT is used because ASSERT does not compile in a function that returns a value; a failed
  // creation returns null. For a child window the menu argument carries the control ID, here 7.
  EXPECT_TRUE(wnd.CreateEx(0, nullptr, L"child", WS_CHILD, 0, 0, 40, 30, hWndParent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(7))));
  return wnd.m_hWnd;
}

class WindowLifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests before this one may have left temporary objects for idle time.
    AfxDeleteTempMaps();
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    // Includes the parent's entry, so one joined child makes m_baseline + 1.
    m_baseline = AfxGetHandleMapCount();
  }
  void TearDown() override {
    m_parent.DestroyWindow();
    AfxDeleteTempMaps();
    EXPECT_EQ(AfxGetHandleMapCount(), 0u);
  }

  CWnd m_parent;
  size_t m_baseline = 0;
};

// The object is joined to its window before the first message, so that its
// map sees creation whole, and parts from it with the last one.
const ExpectedMessage createdAndDestroyed[] = {
    {WM_NCCREATE, sent}, {WM_NCCALCSIZE, sent}, {WM_CREATE, sent},    {WM_SIZE, sent | wparam, SIZE_RESTORED},
    {WM_MOVE, sent},     {WM_DESTROY, sent},    {WM_NCDESTROY, sent},
};

TEST_F(WindowLifetime, ObjectSeesEveryMessageFromCreationToDestruction) {
  RecordingWnd wnd;
  HWND hWnd = CreateChildOf(wnd, m_parent.m_hWnd);
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline + 1);

  EXPECT_TRUE(wnd.DestroyWindow());
  // The child lacks WS_VISIBLE and is never shown, so the expected list has no show or paint
  // messages.
  EXPECT_TRUE(wintest::matchesMessageSequence(createdAndDestroyed, wnd.messages));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
}

TEST_F(WindowLifetime, WindowDestroyedBehindTheObjectsBackIsDetached) {
  RecordingWnd wnd;
  HWND hWnd = CreateChildOf(wnd, m_parent.m_hWnd);
  // Goes past CWnd::DestroyWindow: the messages of destruction alone have to clear m_hWnd and
  // remove the map entry.
  ASSERT_TRUE(::DestroyWindow(hWnd));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
}

class RefusingWnd : public CWnd {
 protected:
  // Answering WM_CREATE with -1 makes the system destroy the half-made window, and CreateEx fails.
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RefusingWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(WindowLifetime, FailedCreationLeavesNothingBehind) {
  RefusingWnd refused;
  EXPECT_FALSE(refused.CreateEx(0, nullptr, L"", WS_CHILD, 0, 0, 1, 1, m_parent.m_hWnd, nullptr));
  EXPECT_EQ(refused.m_hWnd, nullptr);
  EXPECT_EQ(::GetWindow(m_parent.m_hWnd, GW_CHILD), nullptr);

  // A class the system does not know: creation fails before any message.
  RecordingWnd unknown;
  EXPECT_FALSE(unknown.CreateEx(0, L"MfcTests.NoSuchClass", L"", WS_CHILD, 0, 0, 1, 1, m_parent.m_hWnd, nullptr));
  EXPECT_EQ(unknown.m_hWnd, nullptr);
  EXPECT_TRUE(unknown.messages.empty());
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
}

TEST_F(WindowLifetime, SelfDeletingWindowGoesWithItsWindowAndOthersStay) {
  bool selfDeletingGone = false;
  auto* selfDeleting = new RecordingWnd(&selfDeletingGone, true);
  CreateChildOf(*selfDeleting, m_parent.m_hWnd);
  bool plainGone = false;
  RecordingWnd plain(&plainGone);
  CreateChildOf(plain, m_parent.m_hWnd);
  ASSERT_EQ(AfxGetHandleMapCount(), m_baseline + 2);

  // Destroying the parent destroys both children.
  m_parent.DestroyWindow();
  EXPECT_TRUE(selfDeletingGone);
  EXPECT_FALSE(plainGone);
  EXPECT_EQ(plain.m_hWnd, nullptr);
  // Two children were joined on top of the baseline and three windows are gone, the parent among
  // them: m_baseline + 2 - 3.
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline - 1);
}

TEST_F(WindowLifetime, SubclassingRoutesAForeignWindowThroughTheMapUntilUnsubclassed) {
  HWND hWnd =
      ::CreateWindowEx(0, L"STATIC", L"text", WS_CHILD, 0, 0, 50, 20, m_parent.m_hWnd, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  const auto originalProc = ::GetWindowLongPtr(hWnd, GWLP_WNDPROC);

  RecordingWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
  // The temporary's m_hWnd stays null after the refusal, so its destructor leaves the window
  // alone.
  EXPECT_FALSE(RecordingWnd().SubclassWindow(hWnd)) << "a window has one object at a time";
  ::SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed"));
  ASSERT_FALSE(wnd.messages.empty());
  // Looked at before GetWindowText, which sends WM_GETTEXT to a window of the same process and
  // would put a newer record at the back.
  EXPECT_EQ(wnd.messages.back().message, static_cast<unsigned>(WM_SETTEXT));
  wchar_t text[16] = {};
  ::GetWindowText(hWnd, text, 16);
  EXPECT_STREQ(text, L"changed") << "the control's own procedure still runs";

  EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
  EXPECT_EQ(::GetWindowLongPtr(hWnd, GWLP_WNDPROC), originalProc);
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
  const size_t seen = wnd.messages.size();
  ::SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"again"));
  EXPECT_EQ(wnd.messages.size(), seen);
  ::DestroyWindow(hWnd);
}

TEST_F(WindowLifetime, AttachAndDetachJoinAndPartWithoutTouchingTheWindow) {
  HWND hWnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, m_parent.m_hWnd, nullptr, nullptr, nullptr);
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(hWnd));
    EXPECT_FALSE(CWnd().Attach(hWnd));
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd);
    EXPECT_EQ(wnd.Detach(), hWnd);
    EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
  }
  EXPECT_TRUE(::IsWindow(hWnd)) << "a detached object leaves its window alone";
  {
    CWnd owner;
    // Not detached again, so the destructor at the end of this block destroys the window.
    owner.Attach(hWnd);
  }
  EXPECT_FALSE(::IsWindow(hWnd)) << "an attached object destroys its window with it";
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
}

TEST_F(WindowLifetime, TemporaryObjectsLastUntilTheMapsAreCleared) {
  HWND hWnd = ::CreateWindowEx(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, m_parent.m_hWnd, nullptr, nullptr, nullptr);
  CWnd* pTemporary = CWnd::FromHandle(hWnd);
  ASSERT_NE(pTemporary, nullptr);
  EXPECT_EQ(CWnd::FromHandle(hWnd), pTemporary);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline + 1);
  // Deletes the temporary object; pTemporary must not be used from here on.
  AfxDeleteTempMaps();
  EXPECT_EQ(AfxGetHandleMapCount(), m_baseline);
  EXPECT_TRUE(::IsWindow(hWnd)) << "a temporary object does not own its window";
  ::DestroyWindow(hWnd);
}

}  // namespace
