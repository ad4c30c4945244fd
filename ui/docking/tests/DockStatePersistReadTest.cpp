// Reading a stored docking layout: the block is read whole into records
// before anything is made, and a block that does not read whole changes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockStatePersistTestSupport.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

using docktest::Blob;
using docktest::Bytes;
using docktest::DockStatePersistTest;
using docktest::Store;

class DockStatePersistReadTest : public DockStatePersistTest {
 protected:
  void TearDown() override {
    if (::IsWindow(m_floatingFrame)) ::DestroyWindow(m_floatingFrame);
    DockStatePersistTest::TearDown();
  }

  // Two panes split by a slider at the left edge and a third floating.
  void BuildLayout() {
    CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 301, L"Files");
    CDovoDockingControlBar& second = NewPane(302, L"Search");
    ASSERT_TRUE(second.DockToWindow(&first, CBRS_ALIGN_BOTTOM));
    CDovoDockingControlBar& floating = NewPane(303, L"Output");
    ASSERT_TRUE(floating.FloatControlBar(CRect(420, 300, 600, 420), DM_UNKNOWN));
    ASSERT_NE(floating.GetParentMiniFrame(), nullptr);
    m_floatingFrame = floating.GetParentMiniFrame()->GetSafeHwnd();
    m_frame->RecalcLayout();
  }

  // The record of an empty tab window, whatever form the tab window gives it.
  static Bytes TabWndRecord() {
    CDovoTabWnd tabs;
    return Store(tabs);
  }

  HWND m_floatingFrame = nullptr;
};

const DovoSliderRecord* FirstSlider(const DovoDockLayoutRecord& layout) {
  for (const auto& item : layout.docked) {
    if (item.slider != nullptr) return item.slider.get();
  }
  return nullptr;
}

TEST_F(DockStatePersistReadTest, ASavedLayoutIsReadIntoRecordsAndNothingIsMadeOrMoved) {
  BuildLayout();
  ASSERT_TRUE(manager().SaveState(nullptr, docktest::kLayoutId));
  const Shape before = ShapeNow();

  ASSERT_TRUE(manager().LoadState(nullptr, docktest::kLayoutId));

  EXPECT_TRUE(ShapeNow() == before) << "reading makes no window and moves no bar";
  const auto layout = manager().m_pLoadedLayout;
  ASSERT_NE(layout, nullptr);
  EXPECT_FALSE(manager().m_bDisableRestoreDockState);
  const DovoSliderRecord* slider = FirstSlider(*layout);
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->isDefault);
  EXPECT_EQ(slider->alignment, static_cast<DWORD>(CBRS_ALIGN_LEFT));
  ASSERT_NE(slider->manager, nullptr);
  std::vector<int> treeIds;
  for (const auto& entry : slider->manager->barIds) treeIds.push_back(entry.first);
  EXPECT_EQ(treeIds, (std::vector<int>{301, 302}));
  const DovoContainerRecord& root = slider->manager->root;
  EXPECT_TRUE(root.leftChild != nullptr || root.left.id != 0) << "the tree keeps its shape";
  std::vector<int> paneItems;
  for (const auto& item : layout->docked) {
    if (item.slider == nullptr) paneItems.push_back(item.id);
  }
  std::sort(paneItems.begin(), paneItems.end());
  EXPECT_EQ(paneItems, (std::vector<int>{301, 302}));
  ASSERT_EQ(layout->miniFrames.size(), 1u);
  EXPECT_EQ(layout->miniFrames[0].barId, 303);
  CRect frameRect;
  ::GetWindowRect(m_floatingFrame, frameRect);
  EXPECT_EQ(CRect(layout->miniFrames[0].rect), frameRect);
}

// Every cut of a good block fails, and leaves the frame as its code built
// it with nothing loaded to restore.
TEST_F(DockStatePersistReadTest, ABlockCutAnywhereFailsAndChangesNothing) {
  // A library that reads the closed panes' list, so that every byte is read.
  m_application.m_workspace->m_savedVersionMajor = 9;
  m_application.m_workspace->m_savedVersionMinor = 2;
  BuildLayout();
  const Bytes whole = Store(manager());
  const Shape before = ShapeNow();
  for (size_t length = 0; length < whole.size(); length++) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(docktest::Load(manager(), cut), CArchiveException::endOfFile) << length << " of " << whole.size();
  }
  const Bytes cut(whole.begin(), whole.end() - 1);
  EXPECT_FALSE(LoadBlob(cut));
  EXPECT_EQ(manager().m_pLoadedLayout, nullptr);
  EXPECT_TRUE(manager().m_bDisableRestoreDockState);
  EXPECT_TRUE(ShapeNow() == before);

  EXPECT_TRUE(LoadBlob(whole)) << "a whole block after a failed one loads";
  EXPECT_FALSE(manager().m_bDisableRestoreDockState);
}

TEST_F(DockStatePersistReadTest, BlocksThatLieFailWithoutMakingAnything) {
  BuildLayout();
  const Shape before = ShapeNow();
  const Bytes frameFields = Blob().Ints({WS_VISIBLE, 10, 10, 200, 200, 1, 303, 0, 0}).bytes();
  const int kMax = 0x7FFFFFFF;
  const struct {
    const char* what;
    Bytes block;
  } cases[] = {
      {"a tabbed-pane count past the block", Blob().Ints({kMax}).bytes()},
      {"a negative count", Blob().Ints({0, -4}).bytes()},
      {"a docked count past the block", Blob().Ints({0, 0x40000000, 1, 301}).bytes()},
      {"a frame count past the block", Blob().Ints({0, 0, kMax}).bytes()},
      {"an auto-hide count past the block", Blob().Ints({0, 0, 0, kMax}).bytes()},
      {"a sibling count past the block", Blob().Ints({0, 0, 0, 1, 301, CBRS_ALIGN_LEFT, 1, kMax}).bytes()},
      {"a docked item of no known kind", Blob().Ints({0, 1, 7, 301, 0, 0}).bytes()},
      {"a slider in a mini frame's place",
       Blob().Ints({0, 0, 1}).NewClass("CDovoSlider", 0).Append(frameFields).Ints({0, 0}).bytes()},
      {"a class no program has", Blob().Ints({0, 0, 1}).NewClass("CNoSuchFrame", 2).Append(frameFields).bytes()},
      {"a reference to an object never read",
       Blob().Ints({0, 0, 1}).Word(0x0001).Append(frameFields).Ints({0, 0}).bytes()},
      {"a mini frame in a tabbed pane's place", Blob()
                                                    .Ints({0, 0, 1})
                                                    .NewClass("CDovoMultiMiniFrameWnd", 2)
                                                    .Append(frameFields)
                                                    .Ints({-1, 0})  // root: a tabbed pane with no tabs, then its object
                                                    .NewClass("CDovoMiniFrameWnd", 2)
                                                    .Append(frameFields)
                                                    .bytes()},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(LoadBlob(c.block)) << c.what;
    EXPECT_EQ(manager().m_pLoadedLayout, nullptr) << c.what;
    EXPECT_TRUE(manager().m_bDisableRestoreDockState) << c.what;
    EXPECT_TRUE(ShapeNow() == before) << c.what;
  }
}

// A whole slider record whose tree nests `depth` nodes down its left side.
Bytes NestedSliderBlock(int depth) {
  Blob blob;
  blob.Ints({0, 1, 0});  // no tabbed pane, one docked item: a slider
  blob.Ints({CBRS_ALIGN_LEFT, 1, 9, -1}).Rect(CRect(0, 0, 4, 300));
  blob.Ints({1, WS_VISIBLE, 4, 1, 0, 0});  // visible, style, thickness, default, offsets
  for (int level = 0; level < depth; level++) blob.Ints({0, 0, 0, 1});
  blob.Ints({0, 0, 0, 0, 0});
  for (int level = 0; level < depth; level++) blob.Int(0);
  blob.Int(0);           // no pane ids
  blob.Ints({0, 0, 0});  // no frame, nothing auto-hidden, nothing closed
  return blob.bytes();
}

TEST_F(DockStatePersistReadTest, ATreeNestedPastAnyRealLayoutFails) {
  EXPECT_TRUE(LoadBlob(NestedSliderBlock(10)));
  EXPECT_FALSE(LoadBlob(NestedSliderBlock(200)));
  EXPECT_EQ(manager().m_pLoadedLayout, nullptr);
}

// An entry whose tabbed pane is gone still has its tab window record read,
// so that what follows is read in step.
TEST_F(DockStatePersistReadTest, AGoneTabbedPaneIsDroppedAndTheRestReadsInStep) {
  BuildLayout();
  Blob blob;
  blob.Int(1).Int(999).Append(TabWndRecord());
  blob.Ints({1, 1, 301, 0, 0, 0});
  ASSERT_TRUE(LoadBlob(blob.bytes()));
  const auto layout = manager().m_pLoadedLayout;
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->fixedTabbedPanes.empty());
  ASSERT_EQ(layout->docked.size(), 1u);
  EXPECT_EQ(layout->docked[0].id, 301);
}

// The closed panes' list came with a later library: an older block ends
// before it.
TEST_F(DockStatePersistReadTest, TheClosedPanesAreReadOnlyFromABlockOfALaterLibrary) {
  const Bytes block = Blob().Ints({0, 0, 0, 0, 2, 301, -1}).bytes();
  const struct {
    int major;
    int minor;
    std::vector<int> hidden;
  } cases[] = {{9, 1, {}}, {9, 2, {301, -1}}, {-1, -1, {}}};
  for (const auto& c : cases) {
    m_application.m_workspace->m_savedVersionMajor = c.major;
    m_application.m_workspace->m_savedVersionMinor = c.minor;
    ASSERT_TRUE(LoadBlob(block)) << c.major << "." << c.minor;
    EXPECT_EQ(manager().m_pLoadedLayout->hiddenIds, c.hidden) << c.major << "." << c.minor;
  }
}

}  // namespace
