#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"

namespace bartest {

// A look that notes what bars ask of it, on top of the recording look.
class ToolBarLook : public wintest::RecordingLook {
 public:
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                           BOOL bNCArea) override {
    m_barCalls.push_back("background");
    RecordingLook::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
  }
  void OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override {
    m_barCalls.push_back("separator " + describe(rect) + (bIsHoriz ? " across" : " along"));
    RecordingLook::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
  }
  void OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) override {
    m_barCalls.push_back("border " + describe(rect) + " " + std::to_string(static_cast<int>(state)));
    RecordingLook::OnDrawButtonBorder(pDC, pButton, rect, state);
  }
  int countBarCalls(const std::string& prefix) const {
    int count = 0;
    for (const std::string& call : m_barCalls) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  std::vector<std::string> m_barCalls;
};

// One DrawButton call: which button, from which strip, in which state.
struct DrawnButton {
  UINT id;
  const CDovoToolBarImages* strip;
  BOOL highlighted;
  BOOL fromDisabledStrip;
};

// A toolbar that notes every button it draws.
class RecordingToolBar : public CDovoToolBar {
 public:
  BOOL DrawButton(CDC* pDC, CDovoToolbarButton* pButton, CDovoToolBarImages* pImages, BOOL bHighlighted,
                  BOOL bDrawDisabledImages) override {
    m_drawn.push_back({pButton->m_nID, pImages, bHighlighted, bDrawDisabledImages});
    return CDovoToolBar::DrawButton(pDC, pButton, pImages, bHighlighted, bDrawDisabledImages);
  }
  std::vector<DrawnButton> m_drawn;
  using CDovoToolBar::m_menuMode;
};

// A button whose menu is open.
class DroppedDownButton : public CDovoToolbarButton {
 public:
  BOOL IsDroppedDown() const override { return TRUE; }
};

// A button that opens a popup on the press, as a menu button does.
class PopupButton : public CDovoToolbarButton {
 public:
  BOOL OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) override {
    ++m_clicks;
    return TRUE;
  }
  int m_clicks = 0;
};

// A horizontal toolbar in a host window with buttons 23 x 22 from x = 1, a
// separator 8 wide; the strips are emptied again after each test.
class ToolBarTest : public testing::Test {
 protected:
  static constexpr UINT kBarId = 0xE800;

  void TearDown() override;

  // Creates the bar as a child of `parent`, the host window by default.
  void create(CWnd* parent = nullptr, CRect rect = CRect(0, 0, 300, 30));
  // Appends a button (id 0 gives a separator) at the next place of the row.
  template <typename Button = CDovoToolbarButton>
  Button& add(UINT id, LPCTSTR text = L"", UINT style = 0, int image = -1) {
    auto button = std::make_unique<Button>();
    button->m_nID = id;
    button->m_strText = text;
    button->m_nStyle = id == 0 ? TBBS_SEPARATOR : style;
    button->m_iImage = image;
    button->m_pWndParent = &m_bar;
    const int width = id == 0 ? 8 : 23;
    button->m_rect = CRect(m_nextLeft, 1, m_nextLeft + width, 23);
    m_nextLeft += width;
    Button& added = *button;
    m_bar.m_Buttons.AddTail(button.release());
    m_owned.emplace_back(&added);
    return added;
  }
  // Fills a strip with `count` images of 16 x 15, each a solid colour.
  static void fill(CDovoToolBarImages& strip, int count, COLORREF colour);
  CPoint centreOf(int index) const { return m_bar.GetButton(index)->m_rect.CenterPoint(); }
  LRESULT send(UINT message, CPoint point, WPARAM flags = 0) {
    return m_bar.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
  }

  ToolBarLook m_look;
  wintest::TestWindow m_host{SIZE{320, 120}};
  std::vector<std::unique_ptr<CDovoToolbarButton>> m_owned;
  RecordingToolBar m_bar;
  int m_nextLeft = 1;
};

// What the owner heard: a command with the check state its first button had
// when it arrived, or a prompt.
struct OwnerMessage {
  UINT message;
  WPARAM wParam;
  BOOL checkedOnArrival;
};

// The bar's owner is its parent, a window that notes commands and prompts.
class OwnedToolBarTest : public ToolBarTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<WPARAM> commands() const;
  std::vector<WPARAM> prompts() const;
  BOOL holdsCapture() const { return ::GetCapture() == m_bar.GetSafeHwnd(); }

  std::unique_ptr<wintest::TestWindow> m_owner;
  std::vector<OwnerMessage> m_heard;
};

}  // namespace bartest
