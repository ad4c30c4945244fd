#include "ui/bars/tests/ToolBarTestSupport.h"

namespace bartest {

void ToolBarTest::TearDown() {
  // The test owns the buttons, whoever owns the bar's list.
  m_bar.m_Buttons.RemoveAll();
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  CDovoToolBar::ImageStrips& shared = CDovoToolBar::SharedImages();
  for (CDovoToolBarImages* strip : {&shared.normal, &shared.cold, &shared.disabled, &shared.large, &shared.largeCold,
                                    &shared.largeDisabled, &shared.menu, &shared.menuDisabled}) {
    strip->Clear();
  }
  AfxDeleteTempMaps();
}

void ToolBarTest::create(CWnd* parent, CRect rect) {
  if (parent == nullptr) parent = CWnd::FromHandle(m_host.handle());
  m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, rect, parent, kBarId));
}

void ToolBarTest::fill(CDovoToolBarImages& strip, int count, COLORREF colour) {
  strip.SetImageSize(CSize(16, 15));
  // 24 bits: a 32-bit strip would take the unset alpha for transparency.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 16 * count;
  info.bmiHeader.biHeight = 15;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  const RECT all = {0, 0, 16 * count, 15};
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

}  // namespace bartest
