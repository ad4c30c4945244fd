#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockingTestFrame.h"

namespace treetest {

// A docking pane of a fixed minimum size, so that the tree's rules read as
// plain numbers.
class TreeTestPane : public CDovoDockingControlBar {
 public:
  BOOL CreateAt(CWnd* parent, const CRect& rect, UINT id, CSize minimum, BOOL visible = TRUE) {
    m_minSize = minimum;
    return Create(nullptr, WS_CHILD | (visible ? WS_VISIBLE : 0), rect, parent, id, 0);
  }
};

// A manager that notes every slider move it is told of.
class RecordingManager : public CDovoBarContainerManager {
 public:
  int OnSliderMove(CDovoSlider* pSlider, UINT flags, int offset, HDWP& hdwp) override {
    m_offsets.push_back(offset);
    return CDovoBarContainerManager::OnSliderMove(pSlider, flags, offset, hdwp);
  }
  std::vector<int> m_offsets;
};

// A 600 x 400 docking frame and a tree laid on it: the panes and sliders
// are windows of the frame, whose own dock manager does not lay them out.
class LayoutTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    m_manager = std::make_unique<RecordingManager>();
    m_manager->Create(m_frame, nullptr);
  }
  void TearDown() override {
    m_manager.reset();
    for (auto& pane : m_panes) pane->DestroyWindow();
    m_panes.clear();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  TreeTestPane& MakePane(const CRect& rect, CSize minimum, UINT id = 0, BOOL visible = TRUE) {
    m_panes.push_back(std::make_unique<TreeTestPane>());
    EXPECT_TRUE(m_panes.back()->CreateAt(m_frame, rect, id != 0 ? id : 200 + static_cast<UINT>(m_panes.size()), minimum,
                                         visible));
    return *m_panes.back();
  }
  CDovoSlider* MakeSlider(const CRect& rect, BOOL horizontal) {
    CDovoSlider* slider =
        m_manager->CreateSlider(rect, horizontal ? CDovoSlider::SLIDER_STYLE_HORZ : CDovoSlider::SLIDER_STYLE_VERT);
    EXPECT_NE(slider, nullptr);
    return slider;
  }
  // A node of two panes and a slider, hung under the root so that the
  // manager deletes it.
  CDovoBarContainer* MakeNode(CDovoDockingControlBar* left, CDovoDockingControlBar* right, CDovoSlider* slider) {
    CDovoBarContainer* node = m_manager->MakeNode(left, right, slider);
    m_manager->m_pRootContainer->SetChild(node, TRUE);
    return node;
  }
  // Two panes split across `extent` pixels at `left`, with a 4-pixel
  // slider: side by side, or one above the other under a horizontal one.
  CDovoBarContainer* MakeSplit(BOOL horizontal, int left, int extent, CSize leftMinimum, CSize rightMinimum) {
    const int across = 300;
    auto place = [&](int from, int to) { return horizontal ? CRect(0, from, across, to) : CRect(from, 0, to, across); };
    TreeTestPane& first = MakePane(place(0, left), leftMinimum);
    TreeTestPane& second = MakePane(place(left + 4, extent), rightMinimum);
    return MakeNode(&first, &second, MakeSlider(place(left, left + 4), horizontal));
  }

  CRect InClient(const CWnd& window) const { return m_frame->RectInClient(window); }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  std::unique_ptr<RecordingManager> m_manager;
  std::vector<std::unique_ptr<TreeTestPane>> m_panes;
};

}  // namespace treetest
