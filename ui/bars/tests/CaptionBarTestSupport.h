#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace captiontest {

// A caption bar whose layout helpers the tests call.
class TestCaptionBar : public CDovoCaptionBar {
 public:
  using CDovoCaptionBar::ExcludeRect;
  using CDovoCaptionBar::KeepRectInside;
  using CDovoCaptionBar::m_pToolTip;
};

// A caption bar in a window that records what the bar tells its owner. The
// bar's window is 400 x 40: its client area is 400 x 32 under the border
// bands, 400 x 40 as a message bar.
class CaptionBarTest : public testing::Test {
 protected:
  static constexpr UINT kBarId = 0xE810;
  static constexpr UINT kCommand = 0x8001;
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 40;

  void SetUp() override { create(FALSE); }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
    AfxDeleteTempMaps();
  }
  void create(BOOL messageBar) {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    ASSERT_TRUE(
        m_bar.Create(WS_CHILD | WS_VISIBLE | CBRS_TOP, CWnd::FromHandle(m_owner.handle()), kBarId, -1, messageBar));
    m_bar.SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  void resize(int width) {
    m_bar.SetWindowPos(nullptr, 0, 0, width, kHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  // A bitmap image of the size, in one colour.
  void setImage(CSize size, CDovoCaptionBar::BarElementAlignment alignment, BOOL stretch = FALSE) {
    if (m_bitmap != nullptr) ::DeleteObject(m_bitmap);
    m_bitmap = wintest::createSolidBitmap(SIZE{size.cx, size.cy}, kImageColour);
    m_bar.SetBitmap(m_bitmap, static_cast<COLORREF>(-1), stretch, alignment);
  }
  // The width of a text in the bar's font.
  static int widthOf(LPCTSTR text, CFont* font = &dovoGlobalData.m_fontMain) {
    CWindowDC dc(nullptr);
    CFont* old = dc.SelectObject(font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
  }
  static int textHeight() {
    CWindowDC dc(nullptr);
    CFont* old = dc.SelectObject(&dovoGlobalData.m_fontMain);
    const int height = dc.GetTextExtent(L"Ag").cy;
    dc.SelectObject(old);
    return height;
  }
  LRESULT send(UINT message, CPoint point, WPARAM flags = 0) {
    return m_bar.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
  }
  // A press and a release at the point, the mouse first moved there.
  void click(CPoint point) {
    send(WM_MOUSEMOVE, point);
    send(WM_LBUTTONDOWN, point, MK_LBUTTON);
    send(WM_LBUTTONUP, point);
  }

  static constexpr COLORREF kImageColour = RGB(0x20, 0xA0, 0x40);

  wintest::RecordingLook m_look;
  wintest::TestOwnerWindow m_owner{SIZE{420, 120}};
  TestCaptionBar m_bar;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace captiontest
