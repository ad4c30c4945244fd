#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/docking/tests/FixedSizeTestBar.h"

namespace docktest {

using Bars = std::vector<CDovoBaseControlBar*>;

inline Bars Listed(const CDovoDockManager::BarList& list) {
  Bars bars;
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) bars.push_back(list.GetNext(position));
  return bars;
}

// A docking frame with a 400 x 300 client area, and the bars a test makes
// in it, which the fixture owns.
class DockManagerTest : public testing::Test {
 public:
  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }

 protected:
  static inline const CSize kClientSize{400, 300};

  void SetUp() override {
    m_frame = new DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(kClientSize));
  }
  void TearDown() override {
    CDovoDockManager::m_bDisableRecalcLayout = FALSE;
    for (auto& bar : m_bars) bar->DestroyWindow();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    m_bars.clear();
    AfxDeleteTempMaps();
  }

  // A bar of the frame that docks at the side and asks for the length and
  // thickness given; it floats unless told not to.
  FixedSizeTestBar& MakeBar(DWORD alignment, int length, int thickness, UINT id, BOOL canFloat = TRUE) {
    m_bars.push_back(std::make_unique<FixedSizeTestBar>(length, thickness));
    FixedSizeTestBar& bar = *m_bars.back();
    EXPECT_TRUE(bar.CreateIn(m_frame, id));
    bar.SetBarAlignment(alignment);
    if (!canFloat) bar.SetBehaviourStyle(0);
    return bar;
  }

  CRect InClient(const CWnd& window) const { return m_frame->RectInClient(window); }

  // Deletes itself with its window.
  DockingTestFrame* m_frame = nullptr;
  std::vector<std::unique_ptr<FixedSizeTestBar>> m_bars;
};

}  // namespace docktest
