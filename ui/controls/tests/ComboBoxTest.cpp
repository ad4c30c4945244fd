/*
 * Drives a combo box in a real host window and checks both its state and what it paints. Each test
 * builds its controls through create(), acts on them with calls or window messages, then reads the
 * button states that ComboLook recorded or counts red pixels in a captured picture. The host
 * reflects notifications back to the combo box, which the error message test relies on. The look
 * exists before the combo box's window and is released only after that window is gone.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/controls/tests/EditTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

const UINT kComboId = 160;
// Stands out from the rest of the picture, so a count of 0 means the text in this colour is gone.
const COLORREF kRed = RGB(255, 0, 0);

// Keeps the states the drop-down button was drawn in.
class ComboLook : public wintest::RecordingLook {
 public:
  struct ButtonState {
    BOOL pressed;
    BOOL hot;
  };

  void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override {
    // Recorded before the base class draws, so the last entry is the state of the latest drawing.
    m_buttons.push_back({bIsDropped, bIsHighlighted});
    wintest::RecordingLook::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
  }

  std::vector<ButtonState> m_buttons;
};

class ComboBoxTest : public ::testing::Test {
 protected:
  // The windows go first, while the look they paint with still exists; the visual manager goes
  // after the look.
  void TearDown() override {
    if (m_combo.GetSafeHwnd() != nullptr) m_combo.DestroyWindow();
    if (m_other.GetSafeHwnd() != nullptr) m_other.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  // Leaves the focus on the edit control, so that focusing the combo box later is a real change.
  // The strings are unsorted: index 0 is "Inbox".
  void create(DWORD style) {
    ASSERT_TRUE(m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, CRect(10, 10, 200, 150), &m_host, kComboId));
    m_combo.SetFont(&dovoGlobalData.m_fontMain);
    m_combo.AddString(L"Inbox");
    m_combo.AddString(L"Sent");
    ASSERT_TRUE(m_other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 170, 100, 190), &m_host, kComboId + 1));
    m_other.SetFocus();
    m_combo.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  }

  wintest::MemoryCanvas shown() {
    // RDW_UPDATENOW paints before the call returns, so the capture shows the current state and not
    // an earlier one.
    m_combo.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wintest::pumpPendingMessages();
    return wintest::captureClient(m_combo.GetSafeHwnd());
  }

  std::unique_ptr<ComboLook> m_look = std::make_unique<ComboLook>();
  controltest::CommandHost m_host;
  CDovoComboBox m_combo;
  CEdit m_other;
};

TEST_F(ComboBoxTest, OnlyDropDownStylesAreDrawnByTheClass) {
  create(CBS_SIMPLE);
  shown();
  EXPECT_TRUE(m_look->m_buttons.empty()) << "a simple combo box keeps the system's drawing";
  // create() runs a second time below, and a CWnd that still has a window can't be given another.
  m_combo.DestroyWindow();
  m_other.DestroyWindow();

  create(CBS_DROPDOWNLIST);
  wintest::savePng(shown(), TEST_OUTPUT_DIR "/combo-look.png");
  EXPECT_FALSE(m_look->m_buttons.empty());
}

TEST_F(ComboBoxTest, TheButtonShowsPressedWhileTheListIsOpen) {
  create(CBS_DROPDOWNLIST);
  m_combo.ShowDropDown(TRUE);
  EXPECT_TRUE(m_combo.IsDroppedDownShown());
  // No shown() here: opening the list must itself have redrawn the button by the time ShowDropDown
  // returns.
  ASSERT_FALSE(m_look->m_buttons.empty());
  EXPECT_TRUE(m_look->m_buttons.back().pressed);

  m_combo.ShowDropDown(FALSE);
  EXPECT_FALSE(m_combo.IsDroppedDownShown());
  ASSERT_FALSE(m_look->m_buttons.empty());
  EXPECT_FALSE(m_look->m_buttons.back().pressed);
}

TEST_F(ComboBoxTest, ADropDownListShowsItsPromptWhileEmpty) {
  create(CBS_DROPDOWNLIST);
  m_combo.SetPrompt(L"Choose a folder", kRed);
  const wintest::MemoryCanvas empty = shown();
  wintest::savePng(empty, TEST_OUTPUT_DIR "/combo-prompt.png");
  EXPECT_GT(empty.countPixels(kRed, RECT{0, 0, empty.size().cx, empty.size().cy}), 20);

  m_combo.SetCurSel(0);
  const wintest::MemoryCanvas chosen = shown();
  EXPECT_EQ(chosen.countPixels(kRed, RECT{0, 0, chosen.size().cx, chosen.size().cy}), 0);
}

TEST_F(ComboBoxTest, FocusingAnEmptyComboBoxWithAPromptDrawsItsButtonHot) {
  create(CBS_DROPDOWNLIST);
  m_combo.SetPrompt(L"Choose a folder");
  // Drops the drawings made during set-up, so that the last state can only come from the focus
  // change.
  m_look->m_buttons.clear();
  m_combo.SetFocus();
  EXPECT_TRUE(m_combo.IsButtonHighlighted());
  ASSERT_FALSE(m_look->m_buttons.empty());
  EXPECT_TRUE(m_look->m_buttons.back().hot);

  m_other.SetFocus();
  EXPECT_FALSE(m_combo.IsButtonHighlighted());
}

TEST_F(ComboBoxTest, AnErrorMessageLastsUntilTheSelectionChanges) {
  create(CBS_DROPDOWNLIST);
  m_combo.SetErrorMessage(L"No such folder", kRed);
  const wintest::MemoryCanvas error = shown();
  EXPECT_GT(error.countPixels(kRed, RECT{0, 0, error.size().cx, error.size().cy}), 20);
  // Sent by hand because a selection made from code raises no CBN_SELCHANGE. The host finds the
  // combo box by the handle in lParam and reflects the message to it.
  m_host.SendMessage(WM_COMMAND, MAKEWPARAM(kComboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_combo.GetSafeHwnd()));
  EXPECT_TRUE(m_combo.GetErrorMessage().IsEmpty());
}

TEST_F(ComboBoxTest, HoveringTheButtonHoldsTheMouseUntilThePointerLeaves) {
  create(CBS_DROPDOWNLIST);
  shown();
  const CPoint inside = m_combo.GetButtonRect().CenterPoint();
  m_combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_TRUE(m_combo.IsButtonHighlighted());
  EXPECT_EQ(::GetCapture(), m_combo.GetSafeHwnd());
  // Sent to the combo box although the point is off the button: a window with the capture gets
  // such moves too.
  m_combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_FALSE(m_combo.IsButtonHighlighted());
  EXPECT_NE(::GetCapture(), m_combo.GetSafeHwnd());
}

}  // namespace
