/*
 * Checks how a CFrameWnd and the CMiniFrameWnd palettes it owns share activation, caption state,
 * enabling and idle updates. The window classes record what reaches them, and the tests change the
 * activation or send WM_FLOATSTATUS codes and read the records. Most tests use a frame and an
 * unrelated window from the fixture; palettes made by MakePalette write to its one list of codes,
 * which is cleared before the step under test. Frames and palettes delete themselves with their
 * windows, so a pointer ends with its window.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MessagePump.h"

namespace {

// Remembers what its caption was last painted as, and the activation
// changes between top-level windows it was told of.
class CaptionFrame : public CFrameWnd {
 public:
  BOOL m_bCaptionActive = FALSE;
  std::vector<WPARAM> m_topLevelChanges;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Noted before the frame handles it. The low word holds the activation state, such as
    // WA_INACTIVE.
    if (message == WM_ACTIVATETOPLEVEL) m_topLevelChanges.push_back(LOWORD(wParam));
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The frame's own handler may turn the state round before passing it on, so the value is taken
    // here, where it is final.
    if (message == WM_NCACTIVATE) m_bCaptionActive = static_cast<BOOL>(wParam);
    return CFrameWnd::DefWindowProc(message, wParam, lParam);
  }
};

// Keeps every WM_FLOATSTATUS code it is sent.
class Palette : public CMiniFrameWnd {
 public:
  // The list is borrowed and must outlive the palette, which may be gone before its codes are
  // read.
  explicit Palette(std::vector<WPARAM>* codes) : m_codes(codes) {}

  // Codes on which the palette closes itself while it is told of them.
  WPARAM m_closeOn = 0;

 protected:
  afx_msg LRESULT OnFloatStatusSeen(WPARAM wParam, LPARAM lParam) {
    m_codes->push_back(wParam);
    if ((wParam & m_closeOn) != 0) {
      // The palette deletes itself in this call, so the code was stored before it and no member
      // may be touched after it.
      DestroyWindow();
      return 0;
    }
    return OnFloatStatus(wParam, lParam);
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<WPARAM>* m_codes;
};

BEGIN_MESSAGE_MAP(Palette, CMiniFrameWnd)
ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatusSeen)
END_MESSAGE_MAP()

bool Received(const std::vector<WPARAM>& codes, WPARAM code) {
  // One message can combine several codes, so a shared bit counts, not equality.
  for (WPARAM seen : codes) {
    if ((seen & code) != 0) return true;
  }
  return false;
}

// Both are asked, as the active window of this thread need not be the foreground window of the
// system.
bool IsActive(CWnd* wnd) { return ::GetForegroundWindow() == wnd->m_hWnd && ::GetActiveWindow() == wnd->m_hWnd; }

// The display server answers a focus change later, and a late answer for an
// earlier window can take the activation back; so the window counts as
// active only once it still is after that answer had time to come.
void Activate(CWnd* wnd) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    wnd->SetForegroundWindow();
    wnd->SetActiveWindow();
    wnd->SetFocus();
    // Ends as soon as the window is active, while the next call, whose condition never holds, uses
    // its whole 100 milliseconds. If all three attempts fail the function just returns, and the
    // caller's checks show it.
    wintest::pumpMessagesUntil([wnd] { return IsActive(wnd); });
    wintest::pumpMessagesUntil([] { return false; }, std::chrono::milliseconds(100));
    if (IsActive(wnd)) return;
  }
}

class FrameActivation : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CaptionFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, _T("Main"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 420, 320)));
    // Has no owner, so activating it takes the activation away from the frame and its palettes.
    ASSERT_TRUE(m_other.CreateEx(0, nullptr, _T("Other"), WS_POPUP | WS_CAPTION | WS_VISIBLE, 500, 20, 200, 100,
                                 nullptr, nullptr));
  }
  void TearDown() override {
    // The frame takes its floating windows with it.
    m_other.DestroyWindow();
    m_frame->DestroyWindow();
  }

  Palette* MakePalette(DWORD dwSyncStyle) {
    // Left to delete itself: a test destroys it, or it goes with the frame that owns it.
    auto* palette = new Palette(&m_codes);
    EXPECT_TRUE(palette->CreateEx(0, nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | WS_VISIBLE | dwSyncStyle,
                                  CRect(60, 60, 200, 160), m_frame));
    return palette;
  }

  CaptionFrame* m_frame = nullptr;
  CWnd m_other;
  std::vector<WPARAM> m_codes;
};

TEST_F(FrameActivation, FocusInASyncedPaletteKeepsTheFrameCaptionActive) {
  // The same steps with and without MFS_SYNCACTIVE: with it the frame's caption must stay active
  // while the palette has the focus, without it the caption must turn inactive.
  const struct {
    DWORD style;
    LRESULT syncAnswer;
    bool frameStaysActive;
  } cases[] = {
      {MFS_SYNCACTIVE, 1, true},
      {0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    Palette* palette = MakePalette(c.style);
    Activate(m_frame);
    EXPECT_TRUE(m_frame->m_bCaptionActive);
    // The frame sets this flag while its caption is to stay active, so it has to agree with the
    // caption here and after the switch.
    EXPECT_NE(m_frame->m_nFlags & WF_STAYACTIVE, 0u);

    Activate(palette);
    ASSERT_EQ(::GetActiveWindow(), palette->m_hWnd);
    EXPECT_EQ(palette->GetStyle() & MFS_SYNCACTIVE, c.style) << "the style is kept as given";
    // This code is a question to the palette, answered with 1 if the frame should look active
    // along with it.
    EXPECT_EQ(palette->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE), c.syncAnswer);
    EXPECT_EQ(m_frame->m_bCaptionActive != FALSE, c.frameStaysActive);
    EXPECT_EQ((m_frame->m_nFlags & WF_STAYACTIVE) != 0, c.frameStaysActive);
    // The next round makes a new palette; this one must not stay behind and answer for the frame.
    palette->DestroyWindow();
    m_codes.clear();
  }
}

TEST_F(FrameActivation, FloatingWindowsFollowTheFrameOutOfActivationAndEnabling) {
  Palette* palette = MakePalette(MFS_SYNCACTIVE);
  Activate(m_frame);
  // Activating the frame has been noted too, and only the move to the palette is to be judged.
  m_frame->m_topLevelChanges.clear();
  Activate(palette);
  EXPECT_TRUE(Received(m_codes, FS_ACTIVATE));
  EXPECT_TRUE(m_frame->m_topLevelChanges.empty()) << "the palette is of the frame's own family";

  m_codes.clear();
  Activate(&m_other);
  EXPECT_TRUE(Received(m_codes, FS_DEACTIVATE));
  ASSERT_FALSE(m_frame->m_topLevelChanges.empty());
  // Only the last entry is checked, as more than one change may arrive on the way.
  EXPECT_EQ(m_frame->m_topLevelChanges.back(), static_cast<WPARAM>(WA_INACTIVE));
  EXPECT_FALSE(m_frame->m_bCaptionActive);
  EXPECT_EQ(m_frame->m_nFlags & WF_STAYACTIVE, 0u);

  m_codes.clear();
  // Disabling the frame puts it into its modal state, which also disables its palettes and the
  // unrelated window. Enabling it below must undo each of these.
  m_frame->EnableWindow(FALSE);
  EXPECT_TRUE(Received(m_codes, FS_DISABLE));
  EXPECT_FALSE(palette->IsWindowEnabled());
  EXPECT_TRUE(m_frame->InModalState());
  EXPECT_FALSE(m_other.IsWindowEnabled()) << "the modal state holds every other window of the thread";

  m_codes.clear();
  m_frame->EnableWindow(TRUE);
  EXPECT_TRUE(Received(m_codes, FS_ENABLE));
  EXPECT_TRUE(palette->IsWindowEnabled());
  EXPECT_FALSE(m_frame->InModalState());
  EXPECT_TRUE(m_other.IsWindowEnabled());
}

// A floating window may go away while it is told of a change; the others
// must still be told.
TEST_F(FrameActivation, EveryPaletteHearsTheCodeWhenOneClosesOnIt) {
  Palette* first = MakePalette(0);
  Palette* second = MakePalette(0);
  // Both close on the code, so the test does not depend on which of them is told first.
  first->m_closeOn = FS_DISABLE;
  second->m_closeOn = FS_DISABLE;
  // The objects will be gone after the call, so only the handles can be asked.
  const HWND hWndFirst = first->m_hWnd;
  const HWND hWndSecond = second->m_hWnd;
  m_codes.clear();
  m_frame->EnableWindow(FALSE);
  // Compares whole values, so each palette must have received exactly this code, once each.
  EXPECT_EQ(std::count(m_codes.begin(), m_codes.end(), static_cast<WPARAM>(FS_DISABLE)), 2);
  EXPECT_FALSE(::IsWindow(hWndFirst));
  EXPECT_FALSE(::IsWindow(hWndSecond));
  // Ends the modal state before TearDown destroys the windows.
  m_frame->EnableWindow(TRUE);
}

TEST_F(FrameActivation, APaletteFollowsEachFloatStatusCode) {
  Palette* palette = MakePalette(MFS_SYNCACTIVE);
  // The steps build on each other, as visibility and enabling carry over: FS_DISABLE leaves the
  // palette visible because FS_SHOW came before. Codes can be combined, and only the one with
  // FS_SYNCACTIVE has an answer other than 0.
  const struct {
    WPARAM code;
    bool visible;
    bool enabled;
    LRESULT answer;
  } steps[] = {
      {FS_HIDE, false, true, 0},
      {FS_SHOW, true, true, 0},
      {FS_DISABLE, true, false, 0},
      {FS_ENABLE, true, true, 0},
      {FS_HIDE | FS_DISABLE, false, false, 0},
      {FS_SHOW | FS_ENABLE | FS_SYNCACTIVE, true, true, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.code);
    EXPECT_EQ(palette->SendMessage(WM_FLOATSTATUS, step.code), step.answer);
    EXPECT_EQ(palette->IsWindowVisible() != FALSE, step.visible);
    EXPECT_EQ(palette->IsWindowEnabled() != FALSE, step.enabled);
  }
}

// Notes every caption state its own handler is asked to show.
class CaptionNotingPalette : public CMiniFrameWnd {
 public:
  std::vector<BOOL> m_shown;

 protected:
  afx_msg BOOL OnNcActivate(BOOL bActive) {
    // Noted as asked, before the base class decides what to show.
    m_shown.push_back(bActive);
    return CMiniFrameWnd::OnNcActivate(bActive);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CaptionNotingPalette, CMiniFrameWnd)
ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

// A derived palette hears its caption change on every float status that
// changes it, and is born with its owner's caption state.
TEST_F(FrameActivation, ADerivedPaletteHearsEachCaptionChange) {
  // Must come before the palette is created, since that is when it takes over the owner's state.
  Activate(m_frame);
  auto* palette = new CaptionNotingPalette;
  ASSERT_TRUE(palette->CreateEx(0, nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | MFS_SYNCACTIVE,
                                CRect(60, 60, 200, 160), m_frame));
  EXPECT_EQ(palette->m_shown, std::vector<BOOL>{TRUE}) << "the owner is active";
  const struct {
    WPARAM code;
    std::vector<BOOL> shown;
  } steps[] = {
      {FS_DEACTIVATE, {FALSE}},           {FS_ACTIVATE, {TRUE}},           {FS_ENABLE, {}}, {FS_SYNCACTIVE, {}},
      {FS_SHOW | FS_DEACTIVATE, {FALSE}}, {FS_HIDE | FS_ACTIVATE, {TRUE}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.code);
    // Leaves just this step's changes. Enabling and the FS_SYNCACTIVE question must add none; a
    // code combined with showing or hiding adds one.
    palette->m_shown.clear();
    palette->SendMessage(WM_FLOATSTATUS, step.code);
    EXPECT_EQ(palette->m_shown, step.shown);
    EXPECT_NE(palette->GetStyle() & MFS_SYNCACTIVE, 0u) << "the style comes back";
  }
  palette->DestroyWindow();

  // The second half starts from an inactive owner, so the new palette must first show FALSE.
  Activate(&m_other);
  palette = new CaptionNotingPalette;
  ASSERT_TRUE(palette->CreateEx(0, nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | MFS_SYNCACTIVE,
                                CRect(60, 60, 200, 160), m_frame));
  EXPECT_EQ(palette->m_shown, std::vector<BOOL>{FALSE}) << "the owner is inactive";
  palette->DestroyWindow();
}

// A palette asked to keep its caption active refuses to show it inactive.
TEST_F(FrameActivation, APaletteKeepingItsCaptionActiveRefusesDeactivation) {
  Palette* palette = MakePalette(0);
  palette->m_nFlags |= WF_KEEPMINIACTIVE;
  // 0 in answer to a deactivation refuses it. With the flag removed the same message must be
  // accepted.
  EXPECT_EQ(palette->SendMessage(WM_NCACTIVATE, FALSE), 0);
  palette->m_nFlags &= ~WF_KEEPMINIACTIVE;
  EXPECT_NE(palette->SendMessage(WM_NCACTIVATE, FALSE), 0);
  palette->DestroyWindow();
}

// Counts the idle updates it is sent.
template <typename Frame>
class UpdateCounting : public Frame {
 public:
  int m_nUpdates = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts arrivals, whatever the base class then does with the message.
    if (message == WM_IDLEUPDATECMDUI) ++m_nUpdates;
    return Frame::WindowProc(message, wParam, lParam);
  }
};

using CountingFrame = UpdateCounting<CFrameWnd>;
using CountingPalette = UpdateCounting<CMiniFrameWnd>;

TEST(FrameIdleUpdate, ReachesEveryVisibleFrameOfTheThreadOnce) {
  CWinApp app(_T("IdleFrames"));
  auto* main = new CountingFrame;
  auto* second = new CountingFrame;
  auto* hidden = new CountingFrame;
  auto* palette = new CountingPalette;
  ASSERT_TRUE(main->Create(nullptr, _T("Main"), WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  ASSERT_TRUE(second->Create(nullptr, _T("Second"), WS_OVERLAPPEDWINDOW | WS_VISIBLE));
  ASSERT_TRUE(hidden->Create(nullptr, _T("Hidden"), WS_OVERLAPPEDWINDOW));
  // Owned by the main frame, yet it is to get its own update and not a second one through its
  // owner.
  ASSERT_TRUE(palette->CreateEx(0, nullptr, _T("Palette"), WS_POPUP | WS_CAPTION | WS_VISIBLE | MFS_SYNCACTIVE,
                                CRect(10, 10, 110, 110), main));
  // Idle work starts from the main window and then goes through the thread's frames; the count of
  // 1 shows that the main frame is not served twice.
  app.m_pMainWnd = main;

  // 0 is the first idle round, in which the user interface is updated. The messages are sent, so
  // the counters can be read directly afterwards.
  app.OnIdle(0);
  const struct {
    const char* frame;
    int updates;
    int expected;
  } results[] = {
      {"main", main->m_nUpdates, 1},
      {"second", second->m_nUpdates, 1},
      {"hidden", hidden->m_nUpdates, 0},
      {"palette", palette->m_nUpdates, 1},
  };
  for (const auto& result : results) EXPECT_EQ(result.updates, result.expected) << result.frame;

  // Cleared first, so that destroying the frame is not taken for the end of the program and no
  // WM_QUIT is left to the next test.
  app.m_pMainWnd = nullptr;
  // The palette goes before its owner, which would otherwise destroy it and leave this pointer
  // invalid.
  palette->DestroyWindow();
  hidden->DestroyWindow();
  second->DestroyWindow();
  main->DestroyWindow();
}

}  // namespace
