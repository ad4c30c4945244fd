#pragma once
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoProgressCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A library progress bar on a parent window, painted through a recording look.
class ProgressCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override { m_look = std::make_unique<wintest::RecordingLook>(); }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // WS_CHILD and WS_VISIBLE are added; the parent shows only when `shown`.
  void Create(DWORD style, CSize size = CSize(200, 20), bool shown = false) {
    m_parent = std::make_unique<wintest::TestWindow>(SIZE{300, 300}, wintest::TestWindow::Procedure{},
                                                     shown ? WS_OVERLAPPEDWINDOW | WS_VISIBLE : WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE | style, CRect(CPoint(10, 10), size),
                             CWnd::FromHandle(m_parent->handle()), 100));
  }

  // What the look was asked to draw when the bar printed its client area.
  std::string Printed() {
    m_look->clear();
    wintest::renderClient(m_bar.GetSafeHwnd());
    EXPECT_EQ(1, m_look->count("OnDrawRibbonProgressBar"));
    return m_look->lastArguments("OnDrawRibbonProgressBar");
  }

  std::unique_ptr<wintest::RecordingLook> m_look;
  std::unique_ptr<wintest::TestWindow> m_parent;
  CDovoProgressCtrl m_bar;
};
