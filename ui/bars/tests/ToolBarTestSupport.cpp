/*
 * Sets up the toolbar under test and keeps a record of what its owner window hears. The owned
 * fixture makes the owner first and the bar as its child, so commands and prompts arrive in the
 * owner's handler, which notes them in m_heard; commands() and prompts() then filter that list in
 * order of arrival. Tearing down also clears the image strips that the toolbar class shares, since
 * they outlast the bar.
 */
#include "ui/bars/tests/ToolBarTestSupport.h"

#include <afxpriv.h>

#include "testing/win32/win32/SolidBitmap.h"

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
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16 * count, 15}, colour);
  ASSERT_NE(bitmap, nullptr);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

void OwnedToolBarTest::SetUp() {
  m_owner = std::make_unique<wintest::TestWindow>(
      m_host.handle(), RECT{0, 0, 320, 100}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND || message == WM_SETMESSAGESTRING) {
          // The check state is read while the message is being handled, so a test can tell whether
          // the button changed before the owner heard of it.
          const CDovoToolbarButton* button = m_bar.GetButton(m_bar.m_Buttons.IsEmpty() ? -1 : 0);
          m_heard.push_back({message, wParam, button != nullptr && (button->m_nStyle & TBBS_CHECKED) != 0});
          return LRESULT{0};
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
      });
  create(CWnd::FromHandle(m_owner->handle()));
}

void OwnedToolBarTest::TearDown() {
  // The bar is a child of the owner's window and is destroyed while that parent still exists.
  ToolBarTest::TearDown();
  m_owner.reset();
}

std::vector<WPARAM> OwnedToolBarTest::commands() const {
  std::vector<WPARAM> sent;
  for (const OwnerMessage& heard : m_heard) {
    if (heard.message == WM_COMMAND) sent.push_back(heard.wParam);
  }
  return sent;
}

std::vector<WPARAM> OwnedToolBarTest::prompts() const {
  std::vector<WPARAM> shown;
  for (const OwnerMessage& heard : m_heard) {
    if (heard.message == WM_SETMESSAGESTRING) shown.push_back(heard.wParam);
  }
  return shown;
}

}  // namespace bartest
