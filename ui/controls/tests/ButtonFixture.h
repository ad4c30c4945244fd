#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"

// A button whose drawing steps and mouse state a test can reach.
class ProbeButton : public CDovoButton {
 public:
  void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) override {
    m_contentRect = rectClient;
    CDovoButton::OnDrawContent(pDC, rectClient, uiState);
  }
  void SetMouseState(BOOL pushed, BOOL highlighted) {
    m_bPushed = pushed;
    m_bHighlighted = highlighted;
  }
  using CDovoButton::OnDraw;

  CRect m_contentRect;
};

// A shown top-level parent at a known place on the screen, a recorder of the
// messages it gets, and the recording look as the current look; the themed
// buttons stay off unless a test turns them on.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = std::make_unique<wintest::RecordingLook>();
    ASSERT_TRUE(m_parent.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(40, 40, 340, 240), nullptr, 0));
    m_recorder.watch(m_parent.GetSafeHwnd(), wintest::WindowRole::parent);
  }

  void TearDown() override {
    m_buttons.clear();
    m_parent.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    CDovoButton::EnableThemedButtons(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

  // A button of the parent, owned by the fixture.
  template <class Button = ProbeButton>
  Button& MakeButton(LPCTSTR text, DWORD style, CRect rect = CRect(10, 10, 110, 40), UINT id = 100) {
    auto button = std::make_unique<Button>();
    EXPECT_TRUE(button->Create(text, WS_CHILD | WS_VISIBLE | style, rect, &m_parent, id));
    CDovoButton::EnableThemedButtons(FALSE);
    Button& made = *button;
    m_buttons.push_back(std::move(button));
    return made;
  }

  // The click reports the parent got, by control id.
  std::vector<UINT> Clicks() const {
    std::vector<UINT> ids;
    for (const wintest::RecordedMessage& message : m_recorder.messages()) {
      if (message.message == WM_COMMAND && HIWORD(message.wParam) == BN_CLICKED) ids.push_back(LOWORD(message.wParam));
    }
    return ids;
  }

  static void Mouse(CWnd& button, UINT message, CPoint point, WPARAM keys) {
    button.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
  }
  static void Click(CWnd& button, CPoint point = CPoint(5, 5)) {
    Mouse(button, WM_LBUTTONDOWN, point, MK_LBUTTON);
    Mouse(button, WM_LBUTTONUP, point, 0);
  }
  // What the message loop does with a key press before dispatching it.
  static BOOL PreTranslateKey(CWnd& button, UINT key) {
    MSG msg = {button.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    return button.PreTranslateMessage(&msg);
  }

  std::unique_ptr<wintest::RecordingLook> m_look;
  CWnd m_parent;
  wintest::MessageRecorder m_recorder;
  std::vector<std::unique_ptr<CDovoButton>> m_buttons;
};
