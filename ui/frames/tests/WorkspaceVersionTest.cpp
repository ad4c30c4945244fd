/*
 * Checks the version stored with the state and what LoadState does depending on it. SaveState
 * writes the running version, 23.0 here; LoadState reads the stored numbers, restores the bars,
 * calls AfterLoadState while those numbers still stand, and then sets the running version. Without
 * a stored version the toolbars still load but the frame's dock state is skipped. The remaining
 * tests cover the switches on the workspace that limit or extend a save or load, and the static
 * flag that holds off docking layouts meanwhile.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

using Bytes = std::vector<BYTE>;

// The registry keeps a DWORD low byte first, so 23 becomes 17 00 00 00 in hexadecimal.
Bytes DwordBytes(DWORD value) {
  return Bytes{static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
               static_cast<BYTE>(value >> 24)};
}

struct VersionCase {
  int major;
  int minor;
  int expected;
};

class WorkspaceDataVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(WorkspaceDataVersionTest, MajorAndMinorMakeOneNumber) {
  CDovoWorkspace workspace;
  workspace.m_savedVersionMajor = GetParam().major;
  workspace.m_savedVersionMinor = GetParam().minor;
  EXPECT_EQ(workspace.GetDataVersion(), GetParam().expected);
}

// The major number goes above bit 16, and the minor counts by its decimal digits, the first times
// 256 and the second times 16. So 6.41 gives 393216 + 1024 + 16 = 394256, and 6.20 gives 393216 +
// 512 = 393728. A minor of 5 counts as a first digit, 5 * 256. If either number is -1, the result
// is -1, meaning no version.
INSTANTIATE_TEST_SUITE_P(Versions, WorkspaceDataVersionTest,
                         testing::Values(VersionCase{23, 5, 23 * 65536 + 5 * 256},
                                         VersionCase{6, 41, 6 * 65536 + 4 * 256 + 1 * 16},
                                         VersionCase{23, 0, 23 * 65536}, VersionCase{6, 20, 6 * 65536 + 2 * 256},
                                         VersionCase{-1, 0, -1}, VersionCase{23, -1, -1}));

// Remembers the version the stored state said, before the load makes it the
// running library's.
class VersionNotingWorkspace : public CDovoWorkspace {
 public:
  void AfterLoadState() override { m_versionRead = GetDataVersion(); }
  int m_versionRead = 0;
};

// A toolbar that notes whether the docking layout was held off while it
// loaded its state.
class LayoutNotingToolBar : public CDovoToolBar {
 public:
  BOOL LoadState(LPCTSTR profileName, int id, UINT subId) override {
    // The flag is sampled inside the load, since it is cleared again by the time LoadState of the
    // workspace returns.
    m_layoutSuspendedWhileLoading = CDovoDockManager::m_bDisableRecalcLayout;
    return CDovoToolBar::LoadState(profileName, id, subId);
  }
  void ResetAllImages() override {
    ++m_imageResets;
    CDovoToolBar::ResetAllImages();
  }
  BOOL m_layoutSuspendedWhileLoading = FALSE;
  int m_imageResets = 0;
};

// A frame that counts its layouts. Deletes itself with its window.
class LayoutCountingFrame : public CFrameWnd {
 public:
  void RecalcLayout(BOOL notify = TRUE) override {
    ++m_layouts;
    CFrameWnd::RecalcLayout(notify);
  }
  // Tests compare differences of this count, because creating and showing bars may lay the frame
  // out too.
  int m_layouts = 0;
};

constexpr UINT kToolBarId = 0xE900;
constexpr UINT kPlainBarId = 0xE901;

// A frame with one library toolbar of three buttons and one plain bar whose
// visibility is the frame's dock state.
class WorkspaceVersionTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new LayoutCountingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 340)));
    m_toolBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // Calling CWnd::Create by its qualified name goes past the toolbar's own Create, so the bar
    // style has to be set by hand beforehand.
    ASSERT_TRUE(m_toolBar.CWnd::Create(nullptr, L"Standard", WS_CHILD, CRect(0, 0, 300, 30), m_frame, kToolBarId));
    for (UINT command : {101u, 102u, 103u}) m_toolBar.InsertButton(new CDovoToolbarButton(command, -1));
    ASSERT_TRUE(
        m_plainBar.CWnd::Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 300, 600, 320), m_frame, kPlainBarId));
  }
  void TearDown() override {
    // The bars are child windows of the frame but their objects are members of the fixture, so
    // their windows are destroyed first, while the frame still exists.
    m_toolBar.DestroyWindow();
    m_plainBar.DestroyWindow();
    // The frame deletes itself with its window.
    m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  std::wstring VersionKey() const { return std::wstring(m_application.WorkspacePath()) + L"REDIvozazoZizVersion"; }
  // The state of a library older than any stored version: no version key,
  // and the toolbar in the format of that time.
  void MakeStateUnversioned() {
    // Call this after a full SaveState, since the version key must exist to be deleted, and before
    // ChangeBars, or the toolbar would be stored with two buttons instead of three. Both numbers
    // are set to -1 before the toolbar is saved, which makes GetDataVersion answer -1 for the
    // writer.
    CDovoWorkspace& writer = *m_application.m_workspace;
    writer.m_savedVersionMajor = -1;
    writer.m_savedVersionMinor = -1;
    ASSERT_TRUE(m_toolBar.SaveState(writer.GetRegSectionPath()));
    const std::wstring key = VersionKey();
    ASSERT_EQ(::RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str()), ERROR_SUCCESS);
  }
  // What the user changes after the save: a button less, the plain bar hidden.
  void ChangeBars() {
    // Index 2 is the last of the three buttons. Stored and current state now differ in both the
    // toolbar and the plain bar, so a test can tell which of them a load brought back.
    m_toolBar.RemoveButton(2);
    m_plainBar.ShowWindow(SW_HIDE);
    ASSERT_EQ(m_toolBar.GetCount(), 2);
  }

  SandboxedApplication m_application;
  LayoutCountingFrame* m_frame = nullptr;
  LayoutNotingToolBar m_toolBar;
  CControlBar m_plainBar;
};

TEST_F(WorkspaceVersionTest, SavingStoresTheRunningVersion) {
  ASSERT_TRUE(m_application.m_workspace->SaveState(m_frame));

  const wintest::RegistryValue major = wintest::readUserValue(VersionKey(), L"Major");
  const wintest::RegistryValue minor = wintest::readUserValue(VersionKey(), L"Minor");
  EXPECT_EQ(major.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(major.bytes, DwordBytes(23));
  EXPECT_EQ(minor.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(minor.bytes, DwordBytes(0));

  VersionNotingWorkspace reader;
  ASSERT_TRUE(reader.LoadState(m_frame));
  EXPECT_EQ(reader.m_versionRead, 23 * 65536);
}

TEST_F(WorkspaceVersionTest, AStoredOlderVersionIsReadAndTheLoadedStateBecomesTheRunningOne) {
  // Only the version is stored here and no frame is passed, so the load has no bars to restore and
  // the test sees the version handling alone.
  ASSERT_TRUE(wintest::writeUserValue(VersionKey(), L"Major", REG_DWORD, DwordBytes(6)));
  ASSERT_TRUE(wintest::writeUserValue(VersionKey(), L"Minor", REG_DWORD, DwordBytes(20)));
  VersionNotingWorkspace reader;

  ASSERT_TRUE(reader.LoadState(nullptr));

  EXPECT_EQ(reader.m_versionRead, 6 * 65536 + 2 * 256);
  // After the load the workspace counts as being of the running version, so 6.20 is visible only
  // up to the AfterLoadState hook.
  EXPECT_EQ(reader.GetDataVersion(), 23 * 65536);
}

TEST_F(WorkspaceVersionTest, WithAStoredVersionTheLayoutAndTheToolBarsComeBack) {
  ASSERT_TRUE(m_application.m_workspace->SaveState(m_frame));
  ChangeBars();
  VersionNotingWorkspace reader;

  ASSERT_TRUE(reader.LoadState(m_frame));

  EXPECT_EQ(m_toolBar.GetCount(), 3);
  // The plain bar is not a library toolbar; it is visible again only because the frame's dock
  // state was restored.
  EXPECT_NE(m_plainBar.GetStyle() & WS_VISIBLE, 0u);
}

TEST_F(WorkspaceVersionTest, WithoutAStoredVersionTheToolBarsLoadButTheLayoutStays) {
  // The full save stores the dock state with the plain bar visible. That the bar stays hidden
  // below therefore means the layout was skipped, not that there was nothing to load.
  ASSERT_TRUE(m_application.m_workspace->SaveState(m_frame));
  MakeStateUnversioned();
  ChangeBars();
  VersionNotingWorkspace reader;

  ASSERT_TRUE(reader.LoadState(m_frame));

  EXPECT_EQ(reader.m_versionRead, -1);
  EXPECT_EQ(m_toolBar.GetCount(), 3);
  EXPECT_EQ(m_plainBar.GetStyle() & WS_VISIBLE, 0u);
}

TEST_F(WorkspaceVersionTest, TheLayoutWaitsWhileTheToolBarsLoad) {
  ASSERT_TRUE(m_application.m_workspace->SaveState(m_frame));

  ASSERT_TRUE(m_application.m_workspace->LoadState(m_frame));

  EXPECT_TRUE(m_toolBar.m_layoutSuspendedWhileLoading);
  // The flag is static and shared by all frames; left on after the load, it would go on holding
  // off their docking layouts.
  EXPECT_FALSE(CDovoDockManager::m_bDisableRecalcLayout);
}

// Loads after the first, the frame's layouts counted.
TEST_F(WorkspaceVersionTest, ToolBarImagesAreResetAfterLoadingOnlyWhenAsked) {
  CDovoWorkspace& workspace = *m_application.m_workspace;
  ASSERT_TRUE(workspace.LoadState(m_frame));
  const auto layoutsOfALoad = [&] {
    const int before = m_frame->m_layouts;
    EXPECT_TRUE(workspace.LoadState(m_frame));
    return m_frame->m_layouts - before;
  };
  // The baseline is measured rather than written as a number, because how many layouts a plain
  // load takes is not what this test is about.
  const int plainLayouts = layoutsOfALoad();
  EXPECT_EQ(m_toolBar.m_imageResets, 0);

  workspace.m_bResetToolbarsAfterLoad = TRUE;
  const int resetLayouts = layoutsOfALoad();

  EXPECT_EQ(m_toolBar.m_imageResets, 1);
  // Resetting the images costs exactly one more layout of the frame than a plain load.
  EXPECT_EQ(resetLayouts, plainLayouts + 1);
}

// Another top-level frame's toolbar is saved with this frame's only while
// the workspace is not limited to the frame's own bars.
TEST_F(WorkspaceVersionTest, BarsOfOtherFramesCanBeLeftOut) {
  constexpr UINT kOtherBarId = 0xE902;
  auto* other = new CFrameWnd;
  ASSERT_TRUE(other->Create(nullptr, L"Other", WS_OVERLAPPEDWINDOW, CRect(60, 60, 460, 260)));
  CDovoToolBar otherBar;
  otherBar.m_dwBarStyle = CBRS_ALIGN_TOP;
  ASSERT_TRUE(otherBar.CWnd::Create(nullptr, L"Other", WS_CHILD, CRect(0, 0, 200, 30), other, kOtherBarId));
  otherBar.InsertButton(new CDovoToolbarButton(201, -1));
  // The key of a toolbar ends in its control ID in decimal: 0xE902 gives DIDAzarAdu-59650.
  const std::wstring otherKey =
      std::wstring(m_application.WorkspacePath()) + L"DIDAzarAdu-" + std::to_wstring(kOtherBarId);
  const std::wstring ownKey =
      std::wstring(m_application.WorkspacePath()) + L"DIDAzarAdu-" + std::to_wstring(kToolBarId);
  CDovoWorkspace& workspace = *m_application.m_workspace;

  // The limited save has to come first. A full save would leave the other bar's Buttons value in
  // the registry, and the check for its absence would then fail.
  workspace.m_bForceFrameBarsOnly = TRUE;
  ASSERT_TRUE(workspace.SaveState(m_frame));
  EXPECT_EQ(wintest::readUserValue(otherKey, L"Buttons").result, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(wintest::readUserValue(ownKey, L"Buttons").result, ERROR_SUCCESS);

  workspace.m_bForceFrameBarsOnly = FALSE;
  ASSERT_TRUE(workspace.SaveState(m_frame));
  EXPECT_EQ(wintest::readUserValue(otherKey, L"Buttons").result, ERROR_SUCCESS);

  // The bar is a local object in the other frame's window, so its window goes before that frame
  // and before the object leaves scope. The frame deletes itself with its window.
  otherBar.DestroyWindow();
  other->DestroyWindow();
}

TEST_F(WorkspaceVersionTest, TheMfcDockStateGoesAlongUnlessTurnedOff) {
  // MFC writes its dock state under the given name with "-Summary" added, and keeps the number of
  // bars there as "Bars".
  const std::wstring summary = std::wstring(m_application.ApplicationPath()) + L"ZAVWorkspace\\ControlBars-Summary";
  CDovoWorkspace& workspace = *m_application.m_workspace;

  // Turned off first for a clean registry: once a save with the switch on had written the summary,
  // it would still be found here.
  workspace.m_bKeepMfcDockState = FALSE;
  ASSERT_TRUE(workspace.SaveState(m_frame));
  EXPECT_EQ(wintest::readUserValue(summary, L"Bars").result, ERROR_FILE_NOT_FOUND);

  workspace.m_bKeepMfcDockState = TRUE;
  ASSERT_TRUE(workspace.SaveState(m_frame));
  // One bar, although the frame has two: the plain bar is counted in MFC's dock state and the
  // library toolbar is not.
  EXPECT_EQ(wintest::readUserValue(summary, L"Bars").bytes, DwordBytes(1));
}

}  // namespace
