/*
 * Drives CDovoBaseControlBar and checks the outcome in real windows, a sandboxed registry key,
 * memory archives and deferred window moves. Two fixtures create a host window with a bar inside
 * it before each of their tests; the other tests build what they need, some with a bar that has no
 * window. Many behaviours are listed as case tables run in a loop, so a bar declared outside the
 * loop carries its state from one row to the next. Tests that wrap a host handle with
 * CWnd::FromHandle end by dropping MFC's temporary wrappers, since they run no message loop whose
 * idle processing would do it.
 */
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// In decimal this is 59419, the number expected in the registry key when the bar's control ID
// stands in for an id of -1.
constexpr UINT kBarId = 0xE81B;

// A bar in a window, with the application's registry key in a sandbox.
class BaseControlBarStateTest : public testing::Test {
 protected:
  // The fatal assertion matters: if creation fails, the test body is skipped instead of running on
  // a bar without a window.
  void SetUp() override {
    ASSERT_TRUE(m_bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24),
                             CWnd::FromHandle(m_host.handle()), kBarId));
  }
  // The bar's window goes first, while the host is still alive; the wrapper made by FromHandle in
  // SetUp is dropped after it.
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // The bar's key below HKEY_CURRENT_USER.
  CString BarKey(LPCTSTR name) const { return m_application.ApplicationPath() + L"DOVOBaseControlBars\\" + name; }
  // Reads with the Win32 call and not with LoadState, so the stored format is checked
  // independently of the bar's own reader. Returns false when the key or value is missing, and
  // also when the value is not a DWORD.
  static bool ReadVisible(const CString& key, DWORD& value) {
    DWORD size = sizeof(value);
    return ::RegGetValueW(HKEY_CURRENT_USER, key, L"IsVisible", RRF_RT_REG_DWORD, nullptr, &value, &size) ==
           ERROR_SUCCESS;
  }

  // Declared first, so it is constructed before the host and the bar and destroyed after them;
  // both live entirely within the sandbox.
  SandboxedApplication m_application;
  wintest::TestWindow m_host{SIZE{200, 100}};
  CDovoBaseControlBar m_bar;
};

// The key name ends in the id in decimal when the sub-id is -1: 0x81 gives 129. With a sub-id,
// both numbers are written in hex one after the other, so 7 and 0x2A give 72a. An id of -1 is
// replaced by the window's control ID.
TEST_F(BaseControlBarStateTest, SavesVisibilityUnderTheBarsKey) {
  const struct {
    const char* name;
    int id;
    UINT subId;
    BOOL visible;
    LPCTSTR key;
  } cases[] = {
      {"own id", 0x81, static_cast<UINT>(-1), TRUE, L"DOVOBaseControlBar-129"},
      {"control id", -1, static_cast<UINT>(-1), TRUE, L"DOVOBaseControlBar-59419"},
      {"sub-id in hex", 7, 0x2A, FALSE, L"DOVOBaseControlBar-72a"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_bar.ShowWindow(test.visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    EXPECT_TRUE(m_bar.SaveState(nullptr, test.id, test.subId));
    // 99 is neither TRUE nor FALSE, so a value that was not really read cannot pass the comparison
    // below.
    DWORD value = 99;
    ASSERT_TRUE(ReadVisible(BarKey(test.key), value));
    EXPECT_EQ(value, static_cast<DWORD>(test.visible));
    // A bar without a window has no control ID to stand in for -1.
    CDovoBaseControlBar reader;
    EXPECT_TRUE(reader.LoadState(nullptr, test.id == -1 ? static_cast<int>(kBarId) : test.id, test.subId));
    EXPECT_TRUE(reader.IsStateLoaded());
    EXPECT_EQ(reader.GetRestoredVisible(), test.visible);
  }
}

TEST_F(BaseControlBarStateTest, LoadingAMissingKeyFindsNothing) {
  // No test saves under 4711. A failed load must also leave the loaded flag unset, or callers
  // would take the default visibility for a restored one.
  EXPECT_FALSE(m_bar.LoadState(nullptr, 4711));
  EXPECT_FALSE(m_bar.IsStateLoaded());
}

// Without an application key there is no path, and the value must not land
// at the root of the user's hive.
TEST_F(BaseControlBarStateTest, WithoutARegistryPathNothingIsSavedOrLoaded) {
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(m_bar.SaveState(nullptr, 0x82));
  DWORD value = 0;
  // 0x82 is 130. The name is passed without BarKey, so this looks directly below
  // HKEY_CURRENT_USER, where a save with an empty path would end up.
  EXPECT_FALSE(ReadVisible(L"DOVOBaseControlBar-130", value));
  EXPECT_FALSE(m_bar.LoadState(nullptr, 0x82));
}

TEST_F(BaseControlBarStateTest, AKeyThatCannotBeCreatedIsReportedAsNotSaved) {
  // A key name may not hold more than 255 characters.
  const CString tooLong(L'x', 300);
  // The trailing backslash makes the 300 characters a key name of their own, which the registry
  // refuses; SaveState has to pass that failure on as FALSE.
  EXPECT_FALSE(m_bar.SaveState(tooLong + L"\\", 0x83));
}

// The orientation picks which extent becomes 32767 when stretching; the other stays 0, as do both
// without stretching. The bar has no window, so the result cannot depend on one.
TEST(BaseControlBarTest, FixedLayoutStretchesOnlyAlongTheOrientation) {
  CDovoBaseControlBar bar;
  const struct {
    BOOL stretch;
    BOOL horizontal;
    CSize expected;
  } cases[] = {
      {FALSE, TRUE, CSize(0, 0)},
      {FALSE, FALSE, CSize(0, 0)},
      {TRUE, TRUE, CSize(32767, 0)},
      {TRUE, FALSE, CSize(0, 32767)},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(bar.CalcFixedLayout(test.stretch, test.horizontal), test.expected)
        << test.stretch << " " << test.horizontal;
  }
}

TEST(BaseControlBarTest, HidingAFloatingBarHidesItsMiniFrameAndAsksItToCheckForBars) {
  // A frame deletes itself once its window is gone.
  auto* frame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(50, 50, 250, 120)));
  CDovoBaseControlBar bar;
  // Having the mini frame as its parent is enough to make the bar count as floating, as the next
  // assertion confirms.
  ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24), frame, 3));
  ASSERT_TRUE(bar.IsFloating());
  // Creating the windows may already have posted this message. Emptying the queue of it first
  // means that one found later was posted by ShowControlBar.
  MSG stale;
  while (::PeekMessageW(&stale, frame->GetSafeHwnd(), DOVO_WM_CHECKEMPTYMINIFRAME, DOVO_WM_CHECKEMPTYMINIFRAME,
                        PM_REMOVE)) {
  }

  bar.ShowControlBar(FALSE, FALSE, FALSE);

  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_FALSE(frame->IsWindowVisible());
  MSG posted;
  // The request is expected in the queue, so it must be posted: a message sent directly would
  // already have been handled and PeekMessage would not find it.
  EXPECT_TRUE(::PeekMessageW(&posted, frame->GetSafeHwnd(), DOVO_WM_CHECKEMPTYMINIFRAME, DOVO_WM_CHECKEMPTYMINIFRAME,
                             PM_REMOVE));
  EXPECT_EQ(posted.wParam, 0u);
  EXPECT_EQ(posted.lParam, 0);
  // Takes the child bar's window down as well and deletes the frame object, so the pointer must
  // not be used afterwards. The bar object itself is on the stack and survives.
  frame->DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(BaseControlBarTest, BehaviourBitsSayWhatTheUserMayDo) {
  const struct {
    DWORD style;
    BOOL floats;
    BOOL autoHides;
    BOOL resizes;
    BOOL closes;
  } cases[] = {
      {0, FALSE, FALSE, FALSE, FALSE},
      {DOVO_CBRS_FLOAT, TRUE, FALSE, FALSE, FALSE},
      {DOVO_CBRS_AUTOHIDE, FALSE, TRUE, FALSE, FALSE},
      {DOVO_CBRS_RESIZE, FALSE, FALSE, TRUE, FALSE},
      {DOVO_CBRS_CLOSE, FALSE, FALSE, FALSE, TRUE},
      {DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE, TRUE, FALSE, FALSE, TRUE},
      {0xF, TRUE, TRUE, TRUE, TRUE},
  };
  // One bar serves every row, so setting a style must replace the old bits. After the float row,
  // the auto-hide row expects CanFloat to be false again.
  CDovoBaseControlBar bar;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.style);
    bar.SetBehaviourStyle(test.style);
    EXPECT_EQ(bar.GetBehaviourStyle(), test.style);
    // Both sides are reduced to true or false, so a getter may return the masked bit instead of 1.
    // The m_bCanFloat member has to follow the style together with CanFloat.
    EXPECT_EQ(bar.CanFloat() != FALSE, test.floats != FALSE);
    EXPECT_EQ(bar.m_bCanFloat != FALSE, test.floats != FALSE);
    EXPECT_EQ(bar.CanAutoHide() != FALSE, test.autoHides != FALSE);
    EXPECT_EQ(bar.CanBeResized() != FALSE, test.resizes != FALSE);
    EXPECT_EQ(bar.CanBeClosed() != FALSE, test.closes != FALSE);
  }
}

// Setting the alignment swaps left for bottom and leaves the tooltip and gripper bits alone. The
// sides allowed for docking are a separate value: left and right can be enabled while the bar
// itself is aligned to the bottom.
TEST(BaseControlBarTest, AlignmentReplacesOnlyTheSideInTheBarStyle) {
  CDovoBaseControlBar bar;
  bar.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_TOOLTIPS | CBRS_GRIPPER);
  bar.SetBarAlignment(CBRS_ALIGN_BOTTOM);
  EXPECT_EQ(bar.GetBarStyle(), static_cast<DWORD>(CBRS_ALIGN_BOTTOM | CBRS_TOOLTIPS | CBRS_GRIPPER));
  EXPECT_EQ(bar.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_BOTTOM));
  EXPECT_TRUE(bar.IsHorizontal());
  bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  EXPECT_EQ(bar.GetEnabledAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
}

TEST(BaseControlBarTest, ABarWithoutADockModeOfItsOwnTakesTheDockManagers) {
  // The mode is static and outlives this test, so it is saved here and put back at the end. The
  // checks between are EXPECTs, which do not return early and skip the restore.
  const int saved = CDovoDockManager::GetDockMode();
  CDovoDockManager::SetDockMode(2);
  CDovoBaseControlBar bar;
  EXPECT_EQ(bar.GetDockMode(), 2);
  bar.SetDockMode(CDovoDockManager::kImmediate);
  EXPECT_EQ(bar.GetDockMode(), CDovoDockManager::kImmediate);
  CDovoDockManager::SetDockMode(saved);
}

// Sets the look-style flag the way a dialog pushes it into its children.
class StyledBar : public CDovoBaseControlBar {
 public:
  void SetLookStyle(BOOL on) { m_visualManagerStyle = on; }
};

TEST(BaseControlBarTest, CopyStateTakesTheDockingStateOfTheReplacedBar) {
  // Only the source's look-style flag differs between the two passes. It decides whether
  // m_bIsDlgControl is copied; the other fields are expected to arrive either way.
  for (BOOL otherStyled : {FALSE, TRUE}) {
    SCOPED_TRACE(otherStyled);
    StyledBar other;
    other.SetLookStyle(otherStyled);
    other.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
    other.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_TOOLTIPS);
    other.SetBehaviourStyle(DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE);
    other.m_storedRect = CRect(3, 4, 50, 60);
    other.m_bIsDlgControl = TRUE;
    // Only the address is compared, so the frame never gets a window.
    CFrameWnd site;
    other.m_dockSite = &site;
    other.SetStateLoaded(TRUE);

    CDovoBaseControlBar bar;
    bar.CopyState(&other);

    EXPECT_EQ(bar.GetEnabledAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT));
    EXPECT_EQ(bar.GetBarStyle(), static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_TOOLTIPS));
    EXPECT_EQ(bar.GetBehaviourStyle(), DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE);
    EXPECT_EQ(bar.m_storedRect, CRect(3, 4, 50, 60));
    EXPECT_EQ(bar.m_dockSite, &site);
    EXPECT_TRUE(bar.IsStateLoaded());
    // A bar drawn in the look's style keeps its own idea of being on a dialog.
    EXPECT_EQ(bar.m_bIsDlgControl, !otherStyled);
  }
}

// The archive is two DWORDs, first the alignment bits and then the visibility, 8 bytes in all.
// Other style bits such as CBRS_TOOLTIPS are not stored, and loading must merge the alignment into
// the style the bar already has.
TEST(BaseControlBarTest, AnArchiveHoldsTheAlignmentAndTheVisibility) {
  wintest::TestWindow host(SIZE{200, 100});
  const struct {
    DWORD style;
    BOOL visible;
  } cases[] = {
      {CBRS_ALIGN_TOP | CBRS_TOOLTIPS, TRUE},
      {CBRS_ALIGN_RIGHT | CBRS_GRIPPER, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.style);
    CDovoBaseControlBar stored;
    ASSERT_TRUE(stored.Create(nullptr, L"", WS_CHILD | (test.visible ? WS_VISIBLE : 0), CRect(0, 0, 80, 20),
                              CWnd::FromHandle(host.handle()), 1));
    stored.SetBarStyle(test.style);
    CMemFile file;
    {
      CArchive archive(&file, CArchive::store);
      stored.Serialize(archive);
      // Closing flushes the archive's buffer into the memory file; until then the length checked
      // below could be short.
      archive.Close();
    }
    ASSERT_EQ(file.GetLength(), 8u);
    file.SeekToBegin();
    DWORD values[2] = {};
    ASSERT_EQ(file.Read(values, sizeof(values)), sizeof(values));
    EXPECT_EQ(values[0], test.style & CBRS_ALIGN_ANY);
    EXPECT_EQ(values[1], static_cast<DWORD>(test.visible));

    file.SeekToBegin();
    CDovoBaseControlBar loaded;
    // This bit is not in the archive, so finding it after the load shows that the style was merged
    // and not overwritten. For the first row the result is CBRS_FLYBY with CBRS_ALIGN_TOP.
    loaded.SetBarStyle(CBRS_FLYBY);
    {
      CArchive archive(&file, CArchive::load);
      loaded.Serialize(archive);
    }
    EXPECT_EQ(loaded.GetBarStyle(), static_cast<DWORD>(CBRS_FLYBY | (test.style & CBRS_ALIGN_ANY)));
    // The loaded bar has no window to show or hide, so the archived visibility is only available
    // as the restored value.
    EXPECT_EQ(loaded.GetRestoredVisible(), test.visible);
    stored.DestroyWindow();
  }
  AfxDeleteTempMaps();
}

// A bar inside a host window, 10,10 to 110,34 of its client area.
class BaseControlBarMoveTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, kStart, CWnd::FromHandle(m_host.handle()), 1));
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // GetWindowRect answers in screen coordinates. Mapping both corners into the host's client area
  // makes the result comparable with kStart and the targets, wherever the host is on the screen.
  CRect BarRect() const {
    CRect rect;
    m_bar.GetWindowRect(rect);
    ::MapWindowPoints(nullptr, m_host.handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // A plain RECT can be constexpr; the tests convert it to CRect where they compare.
  static constexpr RECT kStart{10, 10, 110, 34};
  wintest::TestWindow m_host{SIZE{300, 200}};
  CDovoBaseControlBar m_bar;
};

// The result tells the caller how to go on: null without a handle, the same handle when the
// rectangle is unchanged, and otherwise the handle that continues the deferred batch.
TEST_F(BaseControlBarMoveTest, MoveWindowMovesAtOnceOrDefersAndLeavesAnEqualRectangleAlone) {
  const struct {
    const char* name;
    bool deferred;
    CRect target;
  } cases[] = {
      {"at once", false, CRect(20, 30, 140, 60)},
      {"deferred", true, CRect(5, 6, 65, 26)},
      {"unchanged at once", false, CRect(kStart)},
      {"unchanged deferred", true, CRect(kStart)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The qualified call puts the bar back to its start, 100 by 24, without using the bar's own
    // SetWindowPos, so each row begins from the same place.
    ASSERT_TRUE(m_bar.CWnd::SetWindowPos(nullptr, kStart.left, kStart.top, 100, 24, SWP_NOZORDER | SWP_NOACTIVATE));
    const bool unchanged = test.target == CRect(kStart);
    HDWP handle = test.deferred ? ::BeginDeferWindowPos(1) : nullptr;
    HDWP result = m_bar.MoveWindow(test.target, TRUE, handle);
    if (!test.deferred) {
      EXPECT_EQ(result, nullptr);
    } else if (unchanged) {
      EXPECT_EQ(result, handle);
    } else {
      // Deferring a position may return a different handle from the one passed in, so only null is
      // ruled out here.
      ASSERT_NE(result, nullptr);
      // Nothing moves before the deferred positions are applied.
      EXPECT_EQ(BarRect(), CRect(kStart));
    }
    // The unchanged deferred row comes here too: its batch holds no move but still has to be ended
    // to release the handle.
    if (result != nullptr) {
      EXPECT_TRUE(::EndDeferWindowPos(result));
    }
    EXPECT_EQ(BarRect(), test.target);
  }
}

TEST_F(BaseControlBarMoveTest, SetWindowPosMovesAtOnceWithoutAHandleAndDefersWithOne) {
  // The arguments are position and size, while BarRect gives corners: 40,50 with 60 by 20 becomes
  // 40,50 to 100,70.
  EXPECT_EQ(m_bar.SetWindowPos(nullptr, 40, 50, 60, 20, SWP_NOZORDER | SWP_NOACTIVATE, nullptr), nullptr);
  EXPECT_EQ(BarRect(), CRect(40, 50, 100, 70));

  HDWP handle = ::BeginDeferWindowPos(1);
  HDWP result = m_bar.SetWindowPos(nullptr, 1, 2, 30, 40, SWP_NOZORDER | SWP_NOACTIVATE, handle);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(BarRect(), CRect(40, 50, 100, 70));
  EXPECT_TRUE(::EndDeferWindowPos(result));
  EXPECT_EQ(BarRect(), CRect(1, 2, 31, 42));
}

// A bar whose tool hit test finds the tool the test sets.
class HitTestBar : public CDovoBaseControlBar {
 public:
  // Answers only at 7,8, so if the bar unpacked the message's point wrongly, the tool row would
  // look like a miss.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override {
    (void)info;
    return point == CPoint(7, 8) ? m_tool : -1;
  }
  INT_PTR m_tool = -1;
};

// A tool is reported as 0x10000 plus its number, so 0x8123 gives 0x18123. Without a tool, the
// bar's control ID is added to 0x50000, so 5 gives 0x50005. With an ID of 0 as well there is
// nothing to name, and the answer is 0.
TEST(BaseControlBarTest, HelpHitTestNamesTheToolElseTheBar) {
  wintest::TestWindow host(SIZE{200, 100});
  const struct {
    const char* name;
    INT_PTR tool;
    UINT controlId;
    LRESULT expected;
  } cases[] = {
      {"a tool", 0x8123, 5, 0x18123},
      {"no tool", -1, 5, 0x50005},
      {"no tool, no ID", -1, 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    HitTestBar bar;
    ASSERT_TRUE(
        bar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 80, 20), CWnd::FromHandle(host.handle()), test.controlId));
    bar.m_tool = test.tool;
    EXPECT_EQ(bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(7, 8)), test.expected);
    bar.DestroyWindow();
  }
  AfxDeleteTempMaps();
}

TEST(BaseControlBarTest, ABarFromADialogTemplateIsAChildWithTheTemplatesControls) {
  wintest::TestWindow host(SIZE{300, 100});
  CDovoBaseControlBar bar;
  // Has to be set before CreateEx, which builds the window from it. The style passed below has no
  // WS_CHILD, yet the window must come out as a child.
  bar.m_dialogTemplate = MAKEINTRESOURCE(7301);
  ASSERT_TRUE(bar.CreateEx(0, nullptr, nullptr, WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                           CWnd::FromHandle(host.handle()), 55, DOVO_CBRS_RESIZE));
  EXPECT_EQ(::GetParent(bar.GetSafeHwnd()), host.handle());
  EXPECT_EQ(bar.GetStyle() & (WS_CHILD | WS_POPUP | WS_CAPTION), static_cast<DWORD>(WS_CHILD));
  EXPECT_EQ(bar.GetDlgCtrlID(), 55);
  EXPECT_EQ(bar.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
  EXPECT_TRUE(bar.CanBeResized());
  CRect window;
  bar.GetWindowRect(window);
  // The rectangle given to CreateEx was empty, so a size above zero can only come from the
  // template.
  EXPECT_EQ(bar.m_templateSize, window.Size());
  EXPECT_GT(bar.m_templateSize.cx, 0);
  EXPECT_NE(bar.GetDlgItem(1001), nullptr);
  EXPECT_NE(bar.GetDlgItem(1002), nullptr);
  bar.DestroyWindow();

  CDovoBaseControlBar missing;
  missing.m_dialogTemplate = MAKEINTRESOURCE(7399);
  // When the template cannot be loaded, creation must fail and not fall back to a plain window.
  EXPECT_FALSE(missing.CreateEx(0, nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 0, 0), CWnd::FromHandle(host.handle()), 56,
                                DOVO_CBRS_RESIZE));
  AfxDeleteTempMaps();
}

// A look that asks bars for copies of their icons of its own.
class OwnBarIconsLook : public wintest::RecordingLook {
 public:
  BOOL IsMakeOwnBarIcons() const override { return TRUE; }
};

// GetIconInfo hands over new bitmaps that the caller must delete. A monochrome icon has no colour
// bitmap, so the mask is measured instead. A failure gives 0, which matches no system icon size.
int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

TEST(BaseControlBarTest, BarIconsAreTheWindowsUnlessTheLookMakesItsOwnCopies) {
  wintest::TestWindow host(SIZE{200, 100});
  CDovoBaseControlBar bar;
  ASSERT_TRUE(bar.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 80, 20), CWnd::FromHandle(host.handle()), 1));
  HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  // The same shared icon is set for both sizes, so the two different handles seen later must be
  // copies made for the look.
  bar.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  bar.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  EXPECT_EQ(bar.GetBarIcon(FALSE), icon);
  EXPECT_EQ(bar.GetBarIcon(TRUE), icon);
  {
    // The look is never passed to the bar; its existence in this scope is what changes the answer.
    OwnBarIconsLook look;
    HICON small = bar.GetBarIcon(FALSE);
    HICON large = bar.GetBarIcon(TRUE);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(small, icon);
    EXPECT_NE(small, large);
    // A repeated request must return the same copy. A new icon on each call would leak handles.
    EXPECT_EQ(bar.GetBarIcon(FALSE), small);
    EXPECT_EQ(IconWidth(small), ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(IconWidth(large), ::GetSystemMetrics(SM_CXICON));
  }
  bar.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
