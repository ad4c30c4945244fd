#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSDCentralGroup.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoSmartDockingMarker.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace docktest {

// A dock site frame and the process-wide smart-docking settings, put back
// as they were after each test: the docking mode and theme, the group size
// the markers write into the parameters and the layered-window switch.
class SmartDockingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
    m_savedMode = CDovoDockManager::GetDockMode();
    m_savedTheme = CDovoDockManager::GetSmartDockingTheme();
    m_savedLayered = dovoGlobalData.m_layeredWindowsSupported;
    m_savedGroup = CRect(params.m_nCentralGroupWidth, params.m_nCentralGroupHeight, params.m_nCentralGroupMargin, 0);
    CDovoGlyphImages::Initialize();
    m_site = new DockingTestFrame;
    ASSERT_TRUE(m_site->CreateWithClient(CSize(640, 440), CPoint(40, 40)));
  }
  void TearDown() override {
    m_manager.reset();
    if (m_site->GetSafeHwnd() != nullptr) m_site->DestroyWindow();
    CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
    params.m_nCentralGroupWidth = m_savedGroup.left;
    params.m_nCentralGroupHeight = m_savedGroup.top;
    params.m_nCentralGroupMargin = m_savedGroup.right;
    dovoGlobalData.m_layeredWindowsSupported = m_savedLayered;
    CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, m_savedTheme);
    CDovoDockManager::SetDockMode(m_savedMode);
    AfxDeleteTempMaps();
  }

  static void UseTheme(int theme) { CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, theme); }

  // Markers over the site, its whole client area as the docking area.
  CDovoSmartDockingManager& MakeManager() {
    m_manager = std::make_unique<CDovoSmartDockingManager>();
    EXPECT_TRUE(m_manager->Create(m_site));
    CRect client;
    m_site->GetClientRect(client);
    m_manager->SetOuterRect(client);
    return *m_manager;
  }

  // The site's client area on the screen.
  CRect SiteOnScreen() const {
    CRect client;
    m_site->GetClientRect(client);
    m_site->ClientToScreen(client);
    return client;
  }

 public:
  // The middle of a side marker's window, or of a group marker's image
  // inside the group window, on the screen.
  static CPoint MiddleOf(CDovoSmartDockingManager& manager, int index) {
    CDovoSmartDockingMarker* marker = manager.GetMarker(index);
    CRect box;
    marker->GetHitRegion().GetRgnBox(box);
    if (index < CDovoSmartDockingManager::kSideMarkerCount) {
      CRect window;
      marker->GetWindow().GetWindowRect(window);
      return window.TopLeft() + box.CenterPoint();
    }
    CRect group;
    manager.GetCentralGroup()->GetWindow().GetWindowRect(group);
    return group.TopLeft() + box.CenterPoint();
  }

 protected:
  static BOOL IsVisible(CWnd& window) { return window.GetSafeHwnd() != nullptr && window.IsWindowVisible(); }

  DockingTestFrame* m_site = nullptr;
  std::unique_ptr<CDovoSmartDockingManager> m_manager;

 private:
  int m_savedMode = 0;
  int m_savedTheme = 0;
  BOOL m_savedLayered = FALSE;
  CRect m_savedGroup;
};

// A floating frame over the site holding one docking pane that may dock at
// the sides given.
class FloatingPane {
 public:
  FloatingPane(CWnd* site, DWORD alignment) {
    m_frame = new CDovoMiniFrameWnd;
    EXPECT_TRUE(m_frame->Create(L"", WS_VISIBLE, CRect(300, 200, 460, 320), site));
    EXPECT_TRUE(m_pane.Create(L"Pane", m_frame, CRect(0, 0, 150, 100), TRUE, 301, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                              DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
    m_pane.EnableDocking(alignment);
    m_frame->AddControlBar(&m_pane);
    m_frameWindow = m_frame->GetSafeHwnd();
  }
  ~FloatingPane() {
    if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
    if (::IsWindow(m_frameWindow)) ::DestroyWindow(m_frameWindow);
  }
  FloatingPane(const FloatingPane&) = delete;
  FloatingPane& operator=(const FloatingPane&) = delete;

  CDovoMiniFrameWnd* frame() { return m_frame; }

 private:
  // Deletes itself with its window.
  CDovoMiniFrameWnd* m_frame;
  HWND m_frameWindow = nullptr;
  CDovoDockingControlBar m_pane;
};

}  // namespace docktest
