#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace captiontest {

constexpr COLORREF kCaptionColour = RGB(40, 70, 120);
constexpr COLORREF kBorderColour = RGB(90, 110, 140);
constexpr COLORREF kHotColour = RGB(90, 140, 210);
constexpr COLORREF kPressedColour = RGB(20, 35, 60);

// A look that draws frame captions: a flat band with the title, its window
// buttons drawn by the library's base look on a fill that shows whether
// they are hot or pressed, and a flat border.
class CaptionFrameLook : public wintest::RecordingLook {
 public:
  CaptionFrameLook() {
    m_ownerDrawCaption = TRUE;
    m_ncButtonSize = CSize(24, 18);
  }

  BOOL OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) override {
    RecordingLook::OnNcPaint(pWnd, lstSysButtons, rectRedraw);
    CWindowDC dc(pWnd);
    CRect window;
    pWnd->GetWindowRect(window);
    CRect client;
    pWnd->GetClientRect(client);
    pWnd->ClientToScreen(client);
    client.OffsetRect(-window.TopLeft());
    window.OffsetRect(-window.TopLeft());
    dc.ExcludeClipRect(client);
    dc.FillSolidRect(window, kBorderColour);

    const DWORD style = pWnd->GetStyle();
    const BOOL maximized = (style & WS_MAXIMIZE) != 0;
    const CSize border = maximized ? CSize(0, 0) : CDovoGlobalUtils::GetSystemBorders(pWnd);
    const CRect caption(border.cx, border.cy, window.right - border.cx, border.cy + ::GetSystemMetrics(SM_CYCAPTION));
    dc.FillSolidRect(caption, kCaptionColour);
    CString title;
    pWnd->GetWindowText(title);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    CRect text = caption;
    text.left += 6;
    dc.DrawText(title, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    for (POSITION position = lstSysButtons.GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoFrameCaptionButton*>(lstSysButtons.GetNext(position));
      if (button->m_bFocused) dc.FillSolidRect(button->GetRect(), button->m_bPushed ? kPressedColour : kHotColour);
      OnDrawCaptionButton(&dc, button, TRUE, TRUE, maximized, !button->m_bEnabled);
    }
    return TRUE;
  }
  BOOL OnNcActivate(CWnd* pWnd, BOOL bActive) override {
    RecordingLook::OnNcActivate(pWnd, bActive);
    return TRUE;
  }
};

// A shown library frame with a caption and every window button; deletes
// itself with its window.
class CaptionTestFrame : public CDovoFrameWnd {
 public:
  BOOL CreateAt(const CRect& rect, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
    return Create(nullptr, L"Caption", style, rect);
  }
  void RecalcLayout(BOOL notify = TRUE) override { m_dockManager.RecalcLayout(notify); }
};

// A frame made while the caption look is current, and the global values the
// tests change, given back afterwards.
class FrameCaptionTest : public testing::Test {
 protected:
  void SetUp() override {
    m_savedEdges = dovoGlobalData.m_taskbarAutoHideEdges;
    m_savedEdgesRead = dovoGlobalData.m_taskbarEdgesRead;
    dovoGlobalData.m_taskbarAutoHideEdges = 0;
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
    m_look = std::make_unique<CaptionFrameLook>();
  }
  void TearDown() override {
    if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    m_frame = nullptr;
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.m_taskbarAutoHideEdges = m_savedEdges;
    dovoGlobalData.m_taskbarEdgesRead = m_savedEdgesRead;
    AfxDeleteTempMaps();
  }

  CaptionTestFrame& OpenFrame(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
    m_frame = new CaptionTestFrame;
    EXPECT_TRUE(m_frame->CreateAt(CRect(60, 60, 460, 320), style));
    m_frame->SetForegroundWindow();
    wintest::pumpPendingMessages();
    return *m_frame;
  }

  CDovoFrameCaptionButton& Button(UINT hit) {
    CDovoFrameCaptionButton* button = m_frame->m_Impl.m_lstCaptionSysButtons.Find(hit);
    EXPECT_NE(button, nullptr);
    return *button;
  }

  // The centre of a caption button on the screen.
  CPoint ScreenCentre(const CDovoFrameCaptionButton& button) const {
    CRect window;
    m_frame->GetWindowRect(window);
    return window.TopLeft() + button.GetRect().CenterPoint();
  }

  std::unique_ptr<CaptionFrameLook> m_look;
  // Deletes itself with its window.
  CaptionTestFrame* m_frame = nullptr;

 private:
  DWORD m_savedEdges = 0;
  BOOL m_savedEdgesRead = FALSE;
};

}  // namespace captiontest
