#pragma once
#include <afxwin.h>

#include <functional>
#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/tests/ToolBarTestSupport.h"

namespace embeddedtest {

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
  std::unique_ptr<wintest::TestWindow> m_owner;
};

}  // namespace embeddedtest
