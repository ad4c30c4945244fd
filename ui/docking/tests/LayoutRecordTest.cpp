// The records of sliders, layout nodes and their managers, against the
// bytes tools/make-docking-archives writes from the field tables
// (tests/resources/docking-archives.txt): written, read and written again.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/LayoutTreeTestSupport.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

using Bytes = std::vector<BYTE>;

const Bytes& Golden(const std::string& name) {
  static const std::map<std::string, Bytes> records = [] {
    std::map<std::string, Bytes> loaded;
    std::ifstream file(TEST_SOURCE_DIR "/tests/resources/docking-archives.txt");
    std::string key;
    std::string hex;
    while (file >> key >> hex) {
      Bytes bytes;
      for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      loaded[key] = bytes;
    }
    return loaded;
  }();
  static const Bytes none;
  const auto found = records.find(name);
  EXPECT_NE(found, records.end()) << "no golden record " << name;
  return found != records.end() ? found->second : none;
}

Bytes Store(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  write(ar);
  ar.Close();
  const UINT length = static_cast<UINT>(file.GetLength());
  BYTE* data = file.Detach();
  Bytes bytes(data, data + length);
  free(data);
  return bytes;
}

// The cause of the archive error reading stopped at, or -1 when it read
// every byte without one.
int Load(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
  Bytes copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  try {
    CArchive ar(&file, CArchive::load);
    read(ar);
    const BOOL consumed = ar.IsBufferEmpty() && file.GetPosition() == file.GetLength();
    ar.Close();
    EXPECT_TRUE(consumed) << "bytes left after the record";
    return -1;
  } catch (CArchiveException* error) {
    const int cause = error->m_cause;
    error->Delete();
    return cause;
  }
}

// Two panes, 101 and 102, registered with the frame's dock manager; the
// second was inserted at the right of the first in a left-docked group.
class LayoutRecordTest : public treetest::LayoutTreeTest {
 protected:
  void SetUp() override {
    LayoutTreeTest::SetUp();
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
    for (CDovoSlider* slider : m_sliders) slider->DestroyWindow();
    if (m_group != nullptr) m_group->DestroyWindow();
    LayoutTreeTest::TearDown();
  }

  CDovoBarContainerManager& tree() { return *m_group->m_pContainerManager; }
  CDovoBarContainer& node() { return *tree().m_pRootContainer->m_pLeftContainer; }

  // A default slider of its own, to read a tree into.
  CDovoSlider& MakeGroup() {
    m_sliders.push_back(CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_LEFT, m_frame));
    return *m_sliders.back();
  }
  // A slider object with no window yet, made by reading a record.
  CDovoSlider* NewSlider() {
    auto* slider = new CDovoSlider;
    slider->Init(FALSE, m_frame);
    slider->m_bAutoDelete = TRUE;
    return slider;
  }
  void Keep(CDovoSlider* slider) {
    if (slider->GetSafeHwnd() != nullptr) {
      m_sliders.push_back(slider);
    } else {
      delete slider;
    }
  }

  CDovoDockingControlBar* m_left = nullptr;
  CDovoDockingControlBar* m_right = nullptr;
  CDovoSlider* m_group = nullptr;
  std::vector<CDovoSlider*> m_sliders;
};

TEST_F(LayoutRecordTest, ALiveTreeWritesTheGoldenRecords) {
  ASSERT_NE(tree().m_pRootContainer->m_pLeftContainer, nullptr);
  EXPECT_EQ(Store([&](CArchive& ar) { node().m_pSlider->Serialize(ar); }), Golden("slider-inner"));
  EXPECT_EQ(Store([&](CArchive& ar) { node().Serialize(ar); }), Golden("node-two-panes"));
  EXPECT_EQ(Store([&](CArchive& ar) { tree().Serialize(ar); }), Golden("manager-two-panes"));
  EXPECT_EQ(Store([&](CArchive& ar) { m_group->Serialize(ar); }), Golden("slider-default-two-panes"));
}

TEST_F(LayoutRecordTest, EveryRecordReadIsWrittenAgainByteForByte) {
  {
    SCOPED_TRACE("slider");
    CDovoSlider* slider = NewSlider();
    EXPECT_EQ(Load(Golden("slider-inner"), [&](CArchive& ar) { slider->Serialize(ar); }), -1);
    Keep(slider);
    EXPECT_EQ(Store([&](CArchive& ar) { slider->Serialize(ar); }), Golden("slider-inner"));
  }
  {
    SCOPED_TRACE("node");
    CDovoSlider& group = MakeGroup();
    CDovoBarContainer* read = group.m_pContainerManager->MakeNode();
    group.m_pContainerManager->m_pRootContainer->SetChild(read, TRUE);
    EXPECT_EQ(Load(Golden("node-two-panes"), [&](CArchive& ar) { read->Serialize(ar); }), -1);
    EXPECT_TRUE(read->SetBarByID(101, m_left));
    EXPECT_TRUE(read->SetBarByID(102, m_right));
    EXPECT_EQ(Store([&](CArchive& ar) { read->Serialize(ar); }), Golden("node-two-panes"));
  }
  {
    SCOPED_TRACE("manager");
    CDovoSlider& group = MakeGroup();
    EXPECT_EQ(Load(Golden("manager-two-panes"), [&](CArchive& ar) { group.m_pContainerManager->Serialize(ar); }), -1);
    EXPECT_EQ(Store([&](CArchive& ar) { group.m_pContainerManager->Serialize(ar); }), Golden("manager-two-panes"));
  }
  {
    SCOPED_TRACE("default slider");
    CDovoSlider* slider = NewSlider();
    EXPECT_EQ(Load(Golden("slider-default-two-panes"), [&](CArchive& ar) { slider->Serialize(ar); }), -1);
    Keep(slider);
    ASSERT_NE(slider->m_pContainerManager, nullptr);
    EXPECT_EQ(slider->m_pContainerManager->m_lstBars.GetCount(), 2);
    EXPECT_EQ(Store([&](CArchive& ar) { slider->Serialize(ar); }), Golden("slider-default-two-panes"));
  }
}

TEST_F(LayoutRecordTest, ARecordNamingAVanishedPaneLaysOutTheOthers) {
  m_frame->GetDockManager()->RemoveControlBarFromDockManager(m_right, FALSE);
  m_right->DestroyWindow();
  CDovoSlider& group = MakeGroup();
  CDovoBarContainerManager& read = *group.m_pContainerManager;
  EXPECT_EQ(Load(Golden("manager-two-panes"), [&](CArchive& ar) { read.Serialize(ar); }), -1);
  EXPECT_EQ(read.m_lstBars.GetCount(), 1);
  EXPECT_EQ(read.GetFirstBar(), m_left);

  HDWP atOnce = nullptr;
  read.ResizeManager(CRect(10, 10, 310, 210), atOnce);
  read.UpdateVisibility();
  EXPECT_EQ(InClient(*m_left), CRect(10, 10, 310, 210));
  CDovoSlider* inner = read.m_pRootContainer->m_pLeftContainer->m_pSlider;
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->IsWindowVisible());
}

TEST_F(LayoutRecordTest, AnEmptyGroupIsWrittenWhole) {
  CDovoSlider& group = MakeGroup();
  const HWND window = group.GetSafeHwnd();
  const Bytes record = Store([&](CArchive& ar) { group.Serialize(ar); });
  ASSERT_TRUE(::IsWindow(window));
  // The slider's own fields, then an empty root and no pane.
  const Bytes tree(record.end() - 24, record.end());
  EXPECT_EQ(tree, Bytes(24, 0));
  EXPECT_EQ(record.size(), 8u + 2 * 4 + 16 + 6 * 4 + 24);
}

TEST_F(LayoutRecordTest, ASliderRecordCutInItsRectangleEndsTheFile) {
  Bytes cut = Golden("slider-inner");
  cut.resize(8 + 4 + 4 + 8);
  CDovoSlider* slider = NewSlider();
  EXPECT_EQ(Load(cut, [&](CArchive& ar) { slider->Serialize(ar); }), CArchiveException::endOfFile);
  EXPECT_EQ(slider->GetSafeHwnd(), nullptr);
  delete slider;
}

TEST_F(LayoutRecordTest, TheVisibleFlagDecidesWhetherAReadSliderShows) {
  // Base record, id and step, the rectangle, then the flag and the style.
  constexpr size_t kFlag = 8 + 4 + 4 + 16;
  constexpr size_t kStyle = kFlag + 4;
  const struct {
    const char* name;
    BYTE flag;
    BYTE styleVisibleByte;
    BOOL expectedVisible;
  } cases[] = {
      {"flag 0, style visible", 0, 0x10, FALSE},
      {"flag 1, style hidden", 1, 0x00, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes record = Golden("slider-inner");
    record[kFlag] = c.flag;
    record[kStyle + 3] = c.styleVisibleByte;
    CDovoSlider* slider = NewSlider();
    EXPECT_EQ(Load(record, [&](CArchive& ar) { slider->Serialize(ar); }), -1);
    ASSERT_NE(slider->GetSafeHwnd(), nullptr);
    EXPECT_EQ(slider->IsWindowVisible() != FALSE, c.expectedVisible != FALSE);
    EXPECT_EQ((slider->GetSliderStyle() & WS_VISIBLE) != 0, c.expectedVisible != FALSE);
    Keep(slider);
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

  CDovoSlider& group = MakeGroup();
  CDovoBarContainer* read = group.m_pContainerManager->MakeNode();
  group.m_pContainerManager->m_pRootContainer->SetChild(read, TRUE);
  EXPECT_EQ(Load(Store([&](CArchive& ar) { written->Serialize(ar); }), [&](CArchive& ar) { read->Serialize(ar); }), -1);
  auto* readTabbed = dynamic_cast<CDovoTabbedControlBar*>(read->m_pLeftBar);
  ASSERT_NE(readTabbed, nullptr);
  EXPECT_TRUE(read->m_lstLeftTabIDs.IsEmpty());
  EXPECT_EQ(read->m_nSavedRightBarID, 102);
  readTabbed->DestroyWindow();
  delete readTabbed;

  // The manager counts only the panes it writes: the empty tabbed pane has
  // no tab by which a reader could find it.
  const Bytes ids = Store([&](CArchive& ar) { m_manager->Serialize(ar); });
  const Bytes tail(ids.end() - 8, ids.end());
  EXPECT_EQ(tail, (Bytes{1, 0, 0, 0, 102, 0, 0, 0}));
  m_manager->m_lstBars.RemoveAll();
  m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
  delete written;
  tabbed.DestroyWindow();
}

TEST_F(LayoutRecordTest, OnlyATabbedPaneMayStandWhereARecordNamesOne) {
  CDovoUserTool foreign;
  const Bytes record = Store([&](CArchive& ar) {
    ar << -1 << 0;
    ar.WriteObject(&foreign);
    ar << static_cast<DWORD>(WS_CHILD) << 0 << 0 << 0 << 0;
  });
  CDovoSlider& group = MakeGroup();
  CDovoBarContainer* read = group.m_pContainerManager->MakeNode();
  group.m_pContainerManager->m_pRootContainer->SetChild(read, TRUE);
  EXPECT_EQ(Load(record, [&](CArchive& ar) { read->Serialize(ar); }), CArchiveException::badClass);
  EXPECT_EQ(read->m_pLeftBar, nullptr);
}

}  // namespace
