#pragma once
// A frame of the docking tests with the docking panes a test makes and docks
// at its sides; the process-wide dock mode is put back afterwards.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace docktest {

constexpr DWORD kPaneBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
// The frame's client area.
inline const CSize kFrameClient(600, 400);

using Panes = std::vector<std::unique_ptr<CDovoDockingControlBar>>;

// A pane of the site, docked nowhere yet, that may share a floating frame
// with other panes; `panes` owns it.
inline CDovoDockingControlBar& NewMultiFramePane(Panes& panes, CWnd* site, UINT id) {
  panes.push_back(std::make_unique<CDovoDockingControlBar>());
  CDovoDockingControlBar& pane = *panes.back();
  EXPECT_TRUE(pane.Create(L"Pane", site, CRect(0, 0, 150, 200), TRUE, id,
                          WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI, 0, kPaneBehaviour));
  pane.EnableDocking(CBRS_ALIGN_ANY);
  return pane;
}

class DockedPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_savedMode = CDovoDockManager::GetDockMode();
    m_frame = new DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(kFrameClient));
  }
  void TearDown() override {
    ::ReleaseCapture();
    for (auto& pane : m_panes) {
      if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
    }
    m_panes.clear();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    CDovoDockManager::SetDockMode(m_savedMode);
    AfxDeleteTempMaps();
  }

  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }

  // A pane of the frame, docked nowhere yet.
  CDovoDockingControlBar& NewPane(UINT id, LPCTSTR name = L"Pane", DWORD side = CBRS_LEFT) {
    m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
    CDovoDockingControlBar& pane = *m_panes.back();
    EXPECT_TRUE(
        pane.Create(name, m_frame, CRect(0, 0, 150, 200), TRUE, id, WS_CHILD | WS_VISIBLE | side, 0, kPaneBehaviour));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    return pane;
  }
  // A pane docked at the side in a slider tree of its own.
  CDovoDockingControlBar& DockedPane(DWORD side, UINT id, LPCTSTR name = L"Pane") {
    CDovoDockingControlBar& pane = NewPane(id, name, side);
    EXPECT_TRUE(pane.DockToFrameWindow(side));
    m_frame->RecalcLayout();
    return pane;
  }

  int m_savedMode = 0;
  // Deletes itself with its window.
  DockingTestFrame* m_frame = nullptr;
  Panes m_panes;
};

}  // namespace docktest
