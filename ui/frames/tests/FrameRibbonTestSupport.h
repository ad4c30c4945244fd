#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace ribbontest {

constexpr UINT kPasteId = 0xE125;
constexpr UINT kCutId = 0xE123;
constexpr COLORREF kPasteColour = RGB(200, 40, 40);
constexpr COLORREF kCutColour = RGB(40, 160, 40);
constexpr COLORREF kDisabledColour = RGB(128, 128, 128);

// A ribbon button whose small image is a square of its colour, grey while disabled.
class ImageButton : public CDovoRibbonButton {
 public:
  ImageButton(UINT id, COLORREF colour, LPCTSTR text) : m_colour(colour) {
    m_nID = id;
    m_strText = text;
  }
  CSize GetImageSize(RibbonImageType type) const override {
    return type == RibbonImageSmall ? CSize(16, 16) : CSize(0, 0);
  }
  BOOL DrawImage(CDC* pDC, RibbonImageType /*type*/, CRect rectImage) override {
    pDC->FillSolidRect(rectImage, m_bIsDisabled ? kDisabledColour : m_colour);
    return TRUE;
  }

 private:
  COLORREF m_colour;
};

// A backstage view that keeps the keys and wheel turns it is given.
class RecordingBackstageView : public CDovoRibbonBackstageView {
 public:
  BOOL OnKey(UINT nChar) override {
    m_keys.push_back(nChar);
    return TRUE;
  }
  std::vector<UINT> m_keys;
  int m_wheelTurns = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOUSEWHEEL) {
      ++m_wheelTurns;
      return TRUE;
    }
    return CDovoRibbonBackstageView::WindowProc(message, wParam, lParam);
  }
};

// A shown library frame whose caption a real ribbon window takes over, with
// two categories (key tips H and W), a Paste and a Cut button, an
// application button and a ribbon status bar, docked by the shared dock.
class RibbonFrameTest : public testing::Test {
 protected:
  // The frame the dock shows; null for a plain library frame.
  virtual CDovoFrameWnd* MakeFrame() { return nullptr; }
  void SetUp() override {
    ASSERT_TRUE(m_dock.Create(MakeFrame()));
    m_frame = m_dock.frame();
    m_window = m_dock.window();
    m_home = m_ribbon.AddCategory(L"&Home");
    m_home->GetTab().SetKeys(L"H");
    m_view = m_ribbon.AddCategory(L"&View");
    m_view->GetTab().SetKeys(L"W");
    CDovoRibbonPanel* clipboard = m_home->AddPanel(L"Clipboard");
    clipboard->Add(std::make_unique<ImageButton>(kPasteId, kPasteColour, L"Paste"));
    clipboard->Add(std::make_unique<ImageButton>(kCutId, kCutColour, L"Cut"));
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    // The frame hears of the look as the application's start tells it.
    m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
    m_frame->RecalcLayout();
    m_frame->SetForegroundWindow();
    m_frame->SetFocus();
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxDeleteTempMaps();
    CDovoVisualManager::DestroyInstance(FALSE);
  }
  CDovoFrameImpl& impl() { return m_frame->m_Impl; }
  // Opens a backstage view over the frame's client area below the tabs.
  void OpenBackstage() {
    m_backstage.m_pTopLevelRibbonBar = &m_ribbon;
    CRect rect;
    m_frame->GetClientRect(rect);
    ASSERT_TRUE(m_backstage.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, rect, m_frame, 0));
    impl().m_pBackstageView = &m_backstage;
    m_ribbon.SetBackstageViewActive(TRUE);
  }
  CPoint ScreenPointOf(const CDovoBaseRibbonElement& element) {
    CPoint point = element.GetRect().CenterPoint();
    m_ribbon.ClientToScreen(&point);
    return point;
  }

  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonStatusBar m_statusBar;
  wintest::RibbonDock m_dock{m_ribbon, m_statusBar};
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  RecordingBackstageView m_backstage;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
};

}  // namespace ribbontest
