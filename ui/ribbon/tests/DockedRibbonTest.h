#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace ribbontest {

constexpr UINT kPasteId = 0xE125;
constexpr UINT kCutId = 0xE123;
constexpr UINT kZoomId = 0x8101;
constexpr UINT kFirstTabElementId = 0x8201;
constexpr UINT kSecondTabElementId = 0x8202;
constexpr UINT kKeyTipsTimer = 2;

// The context code of a system key: Alt is down.
constexpr LPARAM kAltContext = 1 << 29;
// A key going up was down before.
constexpr LPARAM kKeyUp = static_cast<LPARAM>(3u << 30);
constexpr LPARAM kRepeated = 1 << 30;

using RecordingFrame = wintest::RibbonRecordingFrame<CDovoFrameWnd>;

// A shown library frame with a ribbon of two categories (key tips H and W),
// an application button and two elements at the end of the tab row; keys
// reach the windows as the message loop hands them over, and the key state
// and the ribbon's timers are the test's.
class DockedRibbonTest : public testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    m_frame = new RecordingFrame;
    ASSERT_TRUE(m_dock.Create(m_frame));
    m_window = m_dock.window();
    m_home = m_ribbon.AddCategory(L"&Home");
    m_home->GetTab().SetKeys(L"H");
    m_view = m_ribbon.AddCategory(L"&View");
    m_view->GetTab().SetKeys(L"W");
    CDovoRibbonPanel* clipboard = m_home->AddPanel(L"Clipboard");
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kPasteId, L"Paste"));
    clipboard->Add(std::make_unique<CDovoRibbonButton>(kCutId, L"Cut"));
    m_paste = clipboard->GetElement(0);
    m_paste->SetKeys(L"V");
    m_cut = clipboard->GetElement(1);
    m_cut->SetKeys(L"X");
    m_view->AddPanel(L"Zoom")->Add(std::make_unique<CDovoRibbonButton>(kZoomId, L"Zoom"));
    m_ribbon.AddToTabs(std::make_unique<CDovoRibbonButton>(kFirstTabElementId, L"Style"));
    m_ribbon.AddToTabs(std::make_unique<CDovoRibbonButton>(kSecondTabElementId, L"Help"));
    m_ribbon.AddMainCategory(L"File")->Add(std::make_unique<CDovoRibbonButton>(0x8301, L"Open"));
    m_ribbon.SetApplicationButton(&m_mainButton, CSize(40, 40));
    m_mainButton.SetKeys(L"M");
    TabElement(0)->SetKeys(L"S");
    TabElement(1)->SetKeys(L"E");
    m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
    m_frame->RecalcLayout();
    m_frame->SetForegroundWindow();
    m_frame->SetFocus();
    wintest::pumpPendingMessages();
    m_seam.clear();
  }
  void TearDown() override {
    if (m_mainButton.IsDroppedDown()) m_mainButton.ClosePopupMenu();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxDeleteTempMaps();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // As the message loop does before it dispatches: the window with the focus
  // and then its parents up to the frame may take the message.
  BOOL Route(UINT message, WPARAM key, LPARAM data) {
    MSG msg = {::GetFocus(), message, key, data, 0, {0, 0}};
    for (HWND window = msg.hwnd; window != nullptr; window = ::GetParent(window)) {
      CWnd* wnd = CWnd::FromHandlePermanent(window);
      if (wnd != nullptr && wnd->PreTranslateMessage(&msg)) return TRUE;
    }
    return FALSE;
  }
  BOOL AltDown() {
    m_seam.press(VK_MENU);
    return Route(WM_SYSKEYDOWN, VK_MENU, kAltContext);
  }
  BOOL AltUp() {
    m_seam.release(VK_MENU);
    return Route(WM_SYSKEYUP, VK_MENU, kAltContext | kKeyUp);
  }
  BOOL Key(WPARAM key) { return Route(WM_KEYDOWN, key, 0); }
  CDovoBaseRibbonElement* TabElement(int index) { return m_ribbon.GetTabElements().GetButton(index); }
  // The commands the frame has been sent or posted so far.
  const std::vector<UINT>& Commands() {
    wintest::pumpPendingMessages();
    return m_frame->m_commands;
  }
  // The texts of the key tips whose windows show, in the order they were made.
  std::vector<CString> ShownKeyTips() const {
    std::vector<CString> shown;
    for (int index = 0; index < m_ribbon.GetKeyTipCount(); ++index) {
      CDovoRibbonKeyTip* tip = m_ribbon.GetKeyTip(index);
      if (tip->GetSafeHwnd() != nullptr && tip->IsWindowVisible()) shown.push_back(tip->GetElement()->GetKeys());
    }
    return shown;
  }
  BOOL RibbonHasFocus() const { return ::GetFocus() == m_ribbon.GetSafeHwnd(); }
  BOOL KeyTipsTimerPending() const { return m_seam.timerPending(m_ribbon.GetSafeHwnd(), kKeyTipsTimer); }

  wintest::InputSeam m_seam;
  SandboxedApplication m_application;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonStatusBar m_statusBar;
  wintest::RibbonDock m_dock{m_ribbon, m_statusBar};
  CDovoRibbonMainButton m_mainButton{&m_ribbon};
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CDovoBaseRibbonElement* m_paste = nullptr;
  CDovoBaseRibbonElement* m_cut = nullptr;
  RecordingFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

}  // namespace ribbontest
