// The records of sliders, layout nodes and their managers, against the
// bytes tools/make-docking-archives writes from the field tables
// (tests/resources/docking-archives.txt): written, read as a saved layout
// reads them, made into windows and written again.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/DovoDockLayoutRestore.h"
#include "ui/docking/tests/LayoutTreeTestSupport.h"

namespace {

using Bytes = std::vector<BYTE>;

// The file is parsed once, on the first call, as whitespace-separated pairs of a name and its hex
// digits. The map and the empty fallback are both static, so the returned reference stays valid
// for the rest of the run.
const Bytes& Golden(const std::string& name) {
  static const std::map<std::string, Bytes> records = [] {
    std::map<std::string, Bytes> loaded;
    std::ifstream file(TEST_SOURCE_DIR "/tests/resources/docking-archives.txt");
    std::string key;
    std::string hex;
    while (file >> key >> hex) {
      Bytes bytes;
      // Two digits make one byte: "0aff" becomes 0x0A, 0xFF. The bound i + 1 < size drops an odd
      // last digit instead of reading it as half a byte.
      for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      loaded[key] = bytes;
    }
    return loaded;
  }();
  static const Bytes none;
  const auto found = records.find(name);
  // This marks the test failed but does not stop it, so an unknown name still has to return
  // something: the empty record.
  EXPECT_NE(found, records.end()) << "no golden record " << name;
  return found != records.end() ? found->second : none;
}

Bytes Store(const std::function<void(CArchive&)>& write) { return wintest::Archived(write); }

// The record of a default slider read as the one docked item of a whole
// saved layout, the way the dock manager reads it.
std::shared_ptr<DovoDockLayoutRecord> ReadAsLayout(const Bytes& slider, CDovoDockManager& manager) {
  // Three 4-byte little-endian numbers, 0, 1 and 0, come before the slider's bytes, and three zero
  // ones follow them. Read back, this gives a layout with exactly one docked entry.
  Bytes block = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  block.insert(block.end(), slider.begin(), slider.end());
  block.resize(block.size() + 3 * 4, 0);
  // The memory file reads straight from the vector's buffer and does not own it, so the block must
  // be complete before this line and must not be resized while the archive is in use.
  CMemFile file(block.data(), static_cast<UINT>(block.size()));
  CArchive ar(&file, CArchive::load);
  return DovoReadDockLayout(ar, manager);
}

// Two panes, 101 and 102, registered with the frame's dock manager; the
// second was inserted at the right of the first in a left-docked group.
class LayoutRecordTest : public treetest::LayoutTreeTest {
 protected:
  void SetUp() override {
    LayoutTreeTest::SetUp();
    // Set before the fixture makes its group, so that the slider ids do not depend on which tests
    // ran earlier; the records are compared byte for byte.
    g_nNextSliderID = 7;
    m_left = &MakePane(CRect(0, 0, 400, 300), CSize(20, 20), 101);
    m_right = &MakePane(CRect(0, 0, 200, 300), CSize(20, 20), 102);
    m_frame->GetDockManager()->AddControlBar(m_left);
    m_frame->GetDockManager()->AddControlBar(m_right);
    m_group = CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_LEFT, m_frame);
    ASSERT_NE(m_group, nullptr);
    // Their group lays them out, not the frame's dock manager.
    m_left->SetDefaultSlider(m_group->GetSafeHwnd());
    m_right->SetDefaultSlider(m_group->GetSafeHwnd());
    m_group->AddControlBar(m_left);
    ASSERT_TRUE(m_group->InsertControlBar(m_right, m_left, CBRS_ALIGN_RIGHT));
  }
  void TearDown() override {
    // The groups go first, while the frame still exists: the base class destroys the panes and
    // then the frame they were created in.
    for (CDovoSlider* slider : m_sliders) slider->DestroyWindow();
    if (m_group != nullptr) m_group->DestroyWindow();
    LayoutTreeTest::TearDown();
  }

  CDovoBarContainerManager& tree() { return *m_group->m_pContainerManager; }
  // The node that holds the two panes and the slider between them. It dereferences the root's left
  // child, which must therefore exist.
  CDovoBarContainer& node() { return *tree().m_pRootContainer->m_pLeftContainer; }

  // The group a default slider's record makes, kept until the test ends.
  CDovoSlider* Make(const DovoSliderRecord& record) {
    DovoMadeLayoutWindows made;
    CDovoSlider* slider = DovoMakeDefaultSlider(record, *m_frame->GetDockManager(), made);
    if (slider != nullptr) m_sliders.push_back(slider);
    return slider;
  }

  CDovoDockingControlBar* m_left = nullptr;
  CDovoDockingControlBar* m_right = nullptr;
  CDovoSlider* m_group = nullptr;
  // Groups made during a test. TearDown destroys each one still listed, so a test that destroys
  // one itself must take it out.
  std::vector<CDovoSlider*> m_sliders;
};

TEST_F(LayoutRecordTest, ALiveTreeWritesTheGoldenRecords) {
  ASSERT_NE(tree().m_pRootContainer->m_pLeftContainer, nullptr);
  // The checks go from the innermost record outwards: slider, node, manager, whole group. The
  // first one to fail shows the smallest part whose bytes differ.
  EXPECT_EQ(Store([&](CArchive& ar) { node().m_pSlider->Serialize(ar); }), Golden("slider-inner"));
  EXPECT_EQ(Store([&](CArchive& ar) { node().Serialize(ar); }), Golden("node-two-panes"));
  EXPECT_EQ(Store([&](CArchive& ar) { tree().Serialize(ar); }), Golden("manager-two-panes"));
  EXPECT_EQ(Store([&](CArchive& ar) { m_group->Serialize(ar); }), Golden("slider-default-two-panes"));
}

TEST_F(LayoutRecordTest, AGroupMadeFromTheRecordWritesItAgainByteForByte) {
  const auto layout = ReadAsLayout(Golden("slider-default-two-panes"), *m_frame->GetDockManager());
  // The next line indexes the first entry, so the test must stop here if the count is wrong.
  ASSERT_EQ(layout->docked.size(), 1u);
  CDovoSlider* made = Make(*layout->docked[0].slider);
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->m_pContainerManager, nullptr);
  EXPECT_EQ(made->m_pContainerManager->m_lstBars.GetCount(), 2);
  EXPECT_EQ(made->m_pContainerManager->m_lstSliders.GetCount(), 1);
  EXPECT_EQ(Store([&](CArchive& ar) { made->Serialize(ar); }), Golden("slider-default-two-panes"));
}

TEST_F(LayoutRecordTest, ARecordNamingAVanishedPaneLaysOutTheOthers) {
  // Pane 102 leaves the dock manager before the record is read, so the id in the record no longer
  // leads to a registered pane.
  m_frame->GetDockManager()->RemoveControlBarFromDockManager(m_right, FALSE);
  m_right->DestroyWindow();
  const auto layout = ReadAsLayout(Golden("slider-default-two-panes"), *m_frame->GetDockManager());
  CDovoSlider* made = Make(*layout->docked[0].slider);
  ASSERT_NE(made, nullptr);
  CDovoBarContainerManager& read = *made->m_pContainerManager;
  EXPECT_EQ(read.m_lstBars.GetCount(), 1);
  EXPECT_EQ(read.GetFirstBar(), m_left);

  // With no deferred batch to collect the moves, the panes must already stand in place when the
  // rectangle is checked below.
  HDWP atOnce = nullptr;
  read.ResizeManager(CRect(10, 10, 310, 210), atOnce);
  read.UpdateVisibility();
  EXPECT_EQ(InClient(*m_left), CRect(10, 10, 310, 210));
  CDovoSlider* inner = read.m_pRootContainer->m_pLeftContainer->m_pSlider;
  ASSERT_NE(inner, nullptr);
  // The slider is still made from the record, but with a pane on one side only it has nothing to
  // separate: it is hidden, and the remaining pane gets the full 300 x 200 rectangle.
  EXPECT_FALSE(inner->IsWindowVisible());
}

TEST_F(LayoutRecordTest, AnEmptyGroupIsWrittenWhole) {
  m_sliders.push_back(CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_LEFT, m_frame));
  CDovoSlider& group = *m_sliders.back();
  // Kept from before the write, to check that storing a group without panes leaves its window
  // alive.
  const HWND window = group.GetSafeHwnd();
  const Bytes record = Store([&](CArchive& ar) { group.Serialize(ar); });
  ASSERT_TRUE(::IsWindow(window));
  // The slider's own fields, then an empty root and no pane.
  const Bytes tree(record.end() - 24, record.end());
  EXPECT_EQ(tree, Bytes(24, 0));
  // 56 bytes of the slider's own fields and 24 of the empty tree, 80 in all.
  EXPECT_EQ(record.size(), 8u + 2 * 4 + 16 + 6 * 4 + 24);
}

// Each case makes the record's flag and its style bit disagree. The flag must win, and the made
// slider's style must then agree with it.
TEST_F(LayoutRecordTest, TheVisibleFlagDecidesWhetherAMadeSliderShows) {
  const struct {
    const char* name;
    BOOL flag;
    DWORD style;
    BOOL expectedVisible;
  } cases[] = {
      {"flag 0, style visible", FALSE, WS_VISIBLE, FALSE},
      {"flag 1, style hidden", TRUE, 0, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew for each case, because the lines below change the record.
    const auto layout = ReadAsLayout(Golden("slider-default-two-panes"), *m_frame->GetDockManager());
    DovoSliderRecord& inner = *layout->docked[0].slider->manager->root.leftChild->slider;
    inner.visible = c.flag;
    inner.style = (inner.style & ~WS_VISIBLE) | c.style;
    CDovoSlider* made = Make(*layout->docked[0].slider);
    ASSERT_NE(made, nullptr);
    CDovoSlider* slider = made->m_pContainerManager->m_pRootContainer->m_pLeftContainer->m_pSlider;
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->IsWindowVisible() != FALSE, c.expectedVisible != FALSE);
    EXPECT_EQ((slider->GetSliderStyle() & WS_VISIBLE) != 0, c.expectedVisible != FALSE);
    made->DestroyWindow();
    // The group was just destroyed, so it leaves the list, or TearDown would destroy it a second
    // time.
    m_sliders.pop_back();
  }
}

TEST_F(LayoutRecordTest, ATabbedPaneWithoutTabsKeepsTheRecordsInStep) {
  CDovoTabbedControlBar tabbed;
  ASSERT_TRUE(tabbed.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), m_frame, static_cast<UINT>(-1), 0));
  ASSERT_EQ(tabbed.GetTabsNum(), 0);
  CDovoBarContainer* written = m_manager->MakeNode(&tabbed, m_right, nullptr);
  m_manager->m_pRootContainer->SetChild(written, TRUE);
  m_manager->m_lstBars.AddTail(&tabbed);
  m_manager->m_lstBars.AddTail(m_right);

  // The node's record stays whole: its tabbed pane with a tab count of 0.
  const Bytes node = Store([&](CArchive& ar) { written->Serialize(ar); });
  // The id -1 given at creation is stored as four 0xFF bytes, followed by the tab count as four
  // zero bytes.
  EXPECT_EQ(Bytes(node.begin(), node.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));

  // The manager counts only the panes it writes: the empty tabbed pane has
  // no tab by which a reader could find it.
  const Bytes ids = Store([&](CArchive& ar) { m_manager->Serialize(ar); });
  const Bytes tail(ids.end() - 8, ids.end());
  // Two panes are in the list, yet the count is 1 and the only id is 102, that of m_right.
  EXPECT_EQ(tail, (Bytes{1, 0, 0, 0, 102, 0, 0, 0}));
  // The tabbed pane lives on this test's stack and the node is deleted here by hand. Both must be
  // unhooked from the manager first, since it outlives the test body and would otherwise keep
  // pointers to them.
  m_manager->m_lstBars.RemoveAll();
  m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
  delete written;
  tabbed.DestroyWindow();
}

}  // namespace
