#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace ribbontest {

// A shown frame with a ribbon of two categories, Home and View, each with one
// panel of one button; Home is active.
class TwoCategoryRibbonTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_home = m_ribbon.AddCategory(L"&Home");
    m_view = m_ribbon.AddCategory(L"Vie&w");
    m_home->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(0xE125, L"Paste"));
    m_view->AddPanel(L"Zoom")->Add(std::make_unique<CDovoRibbonButton>(0xE126, L"Zoom"));
    ASSERT_EQ(m_ribbon.GetActiveCategory(), m_home);
    // The bar gets the frame's width and the height it asks for.
    m_ribbon.MoveWindow(0, 0, 600, m_ribbon.CalcFixedLayout(FALSE, TRUE).cy);
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

}  // namespace ribbontest
