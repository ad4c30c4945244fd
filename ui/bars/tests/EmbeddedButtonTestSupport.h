#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace embeddedtest {

// A look whose toolbar edits have colours of their own, so that what takes
// them shows.
class EditColoursLook : public bartest::ToolBarLook {
 public:
  static constexpr COLORREF kText = RGB(0x80, 0x10, 0x10);
  static constexpr COLORREF kBackground = RGB(0xF0, 0xE0, 0xA0);
  static constexpr COLORREF kPrompt = RGB(0x20, 0x60, 0xC0);

  HBRUSH GetToolbarEditColors(CDovoToolbarButton* /*pButton*/, COLORREF& clrText, COLORREF& clrBk) override {
    clrText = kText;
    clrBk = kBackground;
    return static_cast<HBRUSH>(m_background.GetSafeHandle());
  }
  COLORREF GetPromptTextColor() override { return kPrompt; }

  CBrush m_background{kBackground};
};

// The application's context menu service, noting each menu it is asked to
// show instead of showing it.
class ContextMenuRecorder : public CDovoContextMenuManager {
 public:
  struct Shown {
    UINT firstCommand;
    CPoint at;
    HWND owner;
  };
  ContextMenuRecorder() : m_previous(g_pContextMenuManager) { g_pContextMenuManager = this; }
  ~ContextMenuRecorder() override { g_pContextMenuManager = m_previous; }
  ContextMenuRecorder(const ContextMenuRecorder&) = delete;
  ContextMenuRecorder& operator=(const ContextMenuRecorder&) = delete;

  UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL /*rightAlign*/) override {
    m_shown.push_back({::GetMenuItemID(menu, 0), CPoint(x, y), owner != nullptr ? owner->GetSafeHwnd() : nullptr});
    return 0;
  }

  std::vector<Shown> m_shown;

 private:
  CDovoContextMenuManager* m_previous;
};

// A command the bar's owner heard, with what the test noted as it arrived.
struct HeardCommand {
  WPARAM wParam;
  CString noted;
};

// A horizontal toolbar whose owner notes the commands it hears; buttons
// with windows of their own are placed on it, owned by the test.
class EmbeddedButtonTest : public bartest::ToolBarTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the button at the next place of the row, `width` wide, and lets it
  // make its windows on the bar.
  template <typename Button>
  Button& place(std::unique_ptr<Button> button, int width) {
    button->m_rect = CRect(m_nextLeft, 1, m_nextLeft + width, 23);
    m_nextLeft += width + 4;
    Button& placed = *button;
    m_bar.m_Buttons.AddTail(button.release());
    m_owned.emplace_back(&placed);
    placed.OnChangeParentWnd(&m_bar);
    return placed;
  }
  // The commands the owner heard with this notification code.
  std::vector<HeardCommand> heard(WORD code) const;

  // Called as each command arrives; its answer is kept with the command.
  std::function<CString()> m_noteOnArrival;
  std::vector<HeardCommand> m_heard;
  // Every message the owner received, in order.
  std::vector<UINT> m_ownerMessages;
  std::unique_ptr<wintest::TestWindow> m_owner;
};

}  // namespace embeddedtest
