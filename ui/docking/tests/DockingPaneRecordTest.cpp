/*
 * Compares the serialized form of a docking pane with recorded bytes, for writing, reading and
 * truncated input, and checks the copying of state between panes. Golden turns a named line of hex
 * into bytes, Store writes a pane to bytes, and Load reads them back, giving -1 on success or the
 * cause of the archive exception. The bytes depend on where the pane stands, so a pane that is
 * stored is first created at the place its record describes, docked in the test frame or alone in
 * a floating one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ui/docking/tests/SerializedRecord.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using docktest::Bytes;
using docktest::Load;
using docktest::Store;

constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT;
constexpr DWORD kLibraryStyle = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// The record tools/make-docking-archives wrote under `name` into
// tests/resources/docking-archives.txt; a missing one fails the test.
Bytes Golden(const std::string& name) {
  // A file that cannot be opened needs no check of its own: the loop is never entered and the
  // failure below reports it.
  std::ifstream file(TEST_SOURCE_DIR "/tests/resources/docking-archives.txt");
  std::string key;
  std::string hex;
  // Names and hex are split at white space, so neither may contain a blank. The first record with
  // the name wins.
  while (file >> key >> hex) {
    if (key != name) continue;
    Bytes bytes;
    // Two digits make a byte, and the bound drops an odd last digit: "0A1F3" gives 0A and 1F.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
  }
  // This failure does not stop the test; the caller goes on with an empty record.
  ADD_FAILURE() << "no golden record " << name;
  return {};
}

// A pane whose state a test can set and read.
class StatePane : public CDovoDockingControlBar {
 public:
  using CDovoDockingControlBar::m_autoHideAll;
  using CDovoDockingControlBar::m_fullRect;
  using CDovoDockingControlBar::m_showCounter;
  using CDovoDockingControlBar::m_slideMode;
};

class DockingPaneRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    // The handle is null when the frame could not be created, since TearDown also runs after a
    // failed SetUp. DestroyWindow deletes the frame object, so the pointer is dead afterwards.
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // Frees the temporary wrappers MFC made for window handles, which normally happens in the idle
    // processing of a message loop.
    AfxDeleteTempMaps();
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  StatePane m_pane;
};

TEST_F(DockingPaneRecordTest, ADockedPaneStoresItsPlaceInItsDockSite) {
  ASSERT_TRUE(m_pane.Create(L"Folders", m_frame, CRect(10, 20, 210, 320), TRUE, 101, kPaneStyle, 0, kLibraryStyle));
  // The pane has never floated, so the rectangle the record expects is set by hand.
  m_pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(120, 80, 320, 380);
  EXPECT_EQ(Store(m_pane), Golden("pane-docked"));
}

TEST_F(DockingPaneRecordTest, APaneFloatingAloneStoresItsFramesRectangleOverAnOlderOne) {
  // Deletes itself with its window.
  auto* frame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(50, 60, 290, 260)));
  ASSERT_TRUE(m_pane.Create(L"Folders", frame, CRect(0, 0, 200, 150), TRUE, 101, kPaneStyle, 0, kLibraryStyle));
  ASSERT_TRUE(m_pane.IsFloating());
  // A stale value that must not reach the record. Storing replaces it in the pane as well as in
  // the bytes, which the second check below confirms.
  m_pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(1, 2, 3, 4);

  EXPECT_EQ(Store(m_pane), Golden("pane-floating"));
  EXPECT_EQ(m_pane.m_recentDockInfo.m_rectRecentFloatingRect, CRect(50, 60, 290, 260));
  frame->DestroyWindow();
}

// Read into a pane at the place it was written from, and written again,
// each record comes back byte for byte.
TEST_F(DockingPaneRecordTest, EveryRecordReadsBackAndWritesTheSameBytes) {
  const struct {
    const char* name;
    BOOL floating;
    // The floating record's docked rectangle of 0, 0, 30, 30 is the value a pane holds before it
    // has docked anywhere, as the test of cut records also shows.
    CRect floatingRect, dockedRect;
  } cases[] = {
      {"pane-docked", FALSE, CRect(120, 80, 320, 380), CRect(10, 20, 210, 320)},
      {"pane-floating", TRUE, CRect(50, 60, 290, 260), CRect(0, 0, 30, 30)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoMiniFrameWnd* frame = nullptr;
    CWnd* parent = m_frame;
    CRect place(10, 20, 210, 320);
    if (test.floating) {
      // Deletes itself with its window.
      frame = new CDovoMiniFrameWnd;
      ASSERT_TRUE(frame->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, test.floatingRect));
      parent = frame;
      place = CRect(0, 0, 200, 150);
    }
    StatePane pane;
    ASSERT_TRUE(pane.Create(L"Folders", parent, place, TRUE, 101, kPaneStyle, 0, kLibraryStyle));
    // Creating the pane may have filled these, so they are emptied to prove that the values
    // checked below come from the record.
    pane.m_recentDockInfo.m_rectRecentFloatingRect.SetRectEmpty();
    pane.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect.SetRectEmpty();

    const Bytes golden = Golden(test.name);
    ASSERT_EQ(Load(pane, golden), -1);
    EXPECT_EQ(pane.m_recentDockInfo.m_rectRecentFloatingRect, test.floatingRect);
    EXPECT_EQ(pane.m_rectSavedDockedRect, test.dockedRect);
    EXPECT_EQ(pane.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect, test.dockedRect);
    EXPECT_EQ(pane.m_bRecentFloatingState, test.floating);
    // Storing a floating pane takes its frame's rectangle, so the bytes can match only because the
    // frame was created at the recorded one.
    EXPECT_EQ(Store(pane), golden);
    // The pane's window goes before its parent's, while the local pane object still exists.
    pane.DestroyWindow();
    if (frame != nullptr) frame->DestroyWindow();
  }
}

TEST_F(DockingPaneRecordTest, ARecordCutShortFailsAtItsEndAndChangesNothing) {
  const Bytes golden = Golden("pane-docked");
  const struct {
    const char* what;
    // Eight bytes precede the first rectangle and each rectangle is four 4-byte numbers, so the
    // cuts fall at 24, 31 and 40 bytes.
    size_t length;
  } cases[] = {
      {"after the first rectangle", 8 + 16},
      {"inside the second rectangle", 8 + 16 + 7},
      {"before the floating flag", 8 + 32},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    StatePane pane;
    const CRect before = pane.m_recentDockInfo.m_rectRecentFloatingRect;
    EXPECT_EQ(Load(pane, Bytes(golden.begin(), golden.begin() + test.length)), CArchiveException::endOfFile);
    // Every cut leaves the first rectangle complete, so a reader that assigned each value as it
    // arrived would fail here. Values must be held back until the last one has been read.
    EXPECT_EQ(pane.m_recentDockInfo.m_rectRecentFloatingRect, before);
    EXPECT_EQ(pane.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect, CRect(0, 0, 30, 30));
    EXPECT_TRUE(pane.m_rectSavedDockedRect.IsRectNull());
  }
}

TEST_F(DockingPaneRecordTest, CopyingStateCarriesTheFullRectangleSlideModeShowCounterAndAutoHideAll) {
  StatePane source;
  source.m_fullRect = CRect(5, 6, 205, 306);
  source.m_slideMode = 2;
  source.m_showCounter = 42;
  source.m_autoHideAll = FALSE;
  source.m_recentDockInfo.m_rectRecentFloatingRect = CRect(7, 8, 9, 10);

  // Neither pane has a window at this point, so copying must work on the fields alone.
  m_pane.CopyState(&source);

  EXPECT_EQ(m_pane.m_fullRect, CRect(5, 6, 205, 306));
  EXPECT_EQ(m_pane.GetSlideMode(), 2);
  EXPECT_EQ(m_pane.m_showCounter, 42);
  EXPECT_FALSE(m_pane.IsAutoHideAllEnabled());
  EXPECT_EQ(m_pane.m_recentDockInfo.m_rectRecentFloatingRect, CRect(7, 8, 9, 10));
}

}  // namespace
