/*
 * Checks how ribbon check boxes and radio buttons measure themselves, which mark they ask for,
 * when a release sends their command, and what kind of copy a button makes for the quick access
 * toolbar. The fixture ties both elements to a ribbon on a frame window. Draw measures, places and
 * paints an element on a memory bitmap, then returns the look's recorded arguments as text to
 * compare. Commands arrive in the frame's m_commands. The tests set the state flags directly and
 * call the handlers themselves.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCheckBox.h"
#include "ui/ribbon/CDovoRibbonRadioButton.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;

constexpr UINT kShowLines = 0x9201;

// A check box of a 60-pixel text on a shown frame's ribbon, under a look
// whose marks are 13 x 13.
class RibbonCheckBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    // The handle is kept because a CFrameWnd deletes itself with its window; TearDown can test the
    // handle without touching a frame that may be gone.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_look.m_checkRadioSize = CSize(13, 13);
    m_box.m_pRibbonBar = &m_ribbon;
    m_radio.m_pRibbonBar = &m_ribbon;
  }

  void TearDown() override {
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // Measures and places the element at the top left and draws it; what the look was asked to draw the mark with.
  std::string Draw(CDovoRibbonCheckBox& element, const char* operation) {
    wintest::MemoryCanvas canvas(CSize(120, 40));
    CDC* dc = CDC::FromHandle(canvas.dc());
    // The text is measured before GetSize is called, because the element's width includes the
    // text.
    element.OnCalcTextSize(dc);
    element.m_rect = CRect(CPoint(0, 0), element.GetSize(dc));
    // Drops earlier records so that the text returned comes from this drawing.
    m_look.clear();
    element.OnDraw(dc);
    return m_look.lastArguments(operation);
  }

  FixedTextMeasure m_measure;
  wintest::RecordingLook m_look;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonCheckBox m_box{kShowLines, L"Show lines"};
  CDovoRibbonRadioButton m_radio{kShowLines, L"Show lines"};
};

TEST_F(RibbonCheckBoxTest, ACheckBoxIsAsWideAsItsMarkTextAndMarginsInEveryMode) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  m_box.OnCalcTextSize(dc);
  // The width is 13 + 60 + 2 + 10 = 85 and the height 13 + 6 = 19, the figures the next two checks
  // repeat.
  EXPECT_EQ(CSize(13 + 60 + 2 + 10, 13 + 6), m_box.GetRegularSize(dc));
  EXPECT_EQ(CSize(85, 19), m_box.GetIntermediateSize(dc));
  EXPECT_EQ(CSize(85, 19), m_box.GetCompactSize(dc));
  m_box.SetPadding(CSize(24, 10));
  // The padding is added once to the whole size, giving 109 x 29.
  EXPECT_EQ(CSize(85 + 24, 19 + 10), m_box.GetSize(dc));
}

// One state of the flags and the text expected from the look for both elements. A checked value of
// 2 stays 2 for the check box but becomes 1 for the radio button. A press counts as checked only
// while the element is also highlighted, focus alone reads as hot, and a disabled element loses
// both hot and enabled. With a 13-pixel mark starting at 3, the far edge is 3 + 13 = 16.
struct MarkCase {
  const char* name;
  int checked;
  BOOL highlighted;
  BOOL pressed;
  BOOL disabled;
  BOOL focused;
  const char* checkBox;
  const char* radio;
};

// The mark sits 1 pixel in from the margins (2, 3), centred: 3,3,16,16.
const MarkCase kMarkCases[] = {
    {"clear", 0, FALSE, FALSE, FALSE, FALSE, "3,3,16,16 state=0 enabled", "3,3,16,16 state=0 enabled"},
    {"checked", 1, FALSE, FALSE, FALSE, FALSE, "3,3,16,16 state=1 enabled", "3,3,16,16 state=1 enabled"},
    {"indeterminate", 2, FALSE, FALSE, FALSE, FALSE, "3,3,16,16 state=2 enabled", "3,3,16,16 state=1 enabled"},
    {"pressed under the pointer", 0, TRUE, TRUE, FALSE, FALSE, "3,3,16,16 state=1 hot pressed enabled",
     "3,3,16,16 state=1 hot pressed enabled"},
    {"pressed, the pointer gone", 0, FALSE, TRUE, FALSE, FALSE, "3,3,16,16 state=0 enabled",
     "3,3,16,16 state=0 enabled"},
    {"hot and disabled", 1, TRUE, FALSE, TRUE, FALSE, "3,3,16,16 state=1", "3,3,16,16 state=1"},
    {"focused", 0, FALSE, FALSE, FALSE, TRUE, "3,3,16,16 state=0 hot enabled", "3,3,16,16 state=0 hot enabled"},
};

TEST_F(RibbonCheckBoxTest, TheMarkShowsTheCheckedStateAndAPressUnderThePointer) {
  for (const MarkCase& c : kMarkCases) {
    SCOPED_TRACE(c.name);
    for (CDovoRibbonCheckBox* element :
         {static_cast<CDovoRibbonCheckBox*>(&m_box), static_cast<CDovoRibbonCheckBox*>(&m_radio)}) {
      // The elements are shared by all rows, so every flag is written each time and nothing
      // carries over from the row before.
      element->m_bIsChecked = c.checked;
      element->m_bIsHighlighted = c.highlighted;
      element->m_bIsPressed = c.pressed;
      element->m_bIsDisabled = c.disabled;
      element->m_bIsFocused = c.focused;
    }
    EXPECT_EQ(c.checkBox, Draw(m_box, "OnDrawCheckBox"));
    EXPECT_EQ(c.radio, Draw(m_radio, "OnDrawRadioButton"));
  }
}

TEST_F(RibbonCheckBoxTest, AReleaseOutsideLeavesTheBoxClearAndSendsNothing) {
  m_box.m_bIsHighlighted = TRUE;
  m_box.m_bIsPressed = TRUE;
  EXPECT_EQ("3,3,16,16 state=1 hot pressed enabled", Draw(m_box, "OnDrawCheckBox"));
  // The pointer leaves and the button comes up away from the box.
  m_box.m_bIsHighlighted = FALSE;
  // Draw placed the box at 0,0 with a width of 85, so x = 200 is well outside it; the highlight is
  // cleared as well, as it would be once the pointer had left.
  m_box.OnLButtonUp(CPoint(200, 8));
  m_box.m_bIsPressed = FALSE;
  EXPECT_EQ("3,3,16,16 state=0 enabled", Draw(m_box, "OnDrawCheckBox"));
  EXPECT_TRUE(m_frame->m_commands.empty());

  m_box.m_bIsHighlighted = TRUE;
  m_box.m_bIsPressed = TRUE;
  m_box.OnLButtonUp(CPoint(8, 8));
  // The list was not cleared after the first release, so a single entry also shows that only the
  // release inside sent the command.
  EXPECT_EQ(std::vector<UINT>{kShowLines}, m_frame->m_commands);
}

TEST_F(RibbonCheckBoxTest, AQuickAccessCopyOfACheckBoxButtonIsACheckBox) {
  CDovoRibbonButton button(kShowLines, L"Show lines");
  const struct {
    int type;
    CRuntimeClass* kind;
  } cases[] = {{0, RUNTIME_CLASS(CDovoRibbonButton)},
               {1, RUNTIME_CLASS(CDovoRibbonCheckBox)},
               {2, RUNTIME_CLASS(CDovoRibbonRadioButton)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The type alone decides the class of the copy: 0 gives a plain button, 1 a check box, 2 a
    // radio button, and 3, tried after the loop, gives null.
    button.m_nQATType = c.type;
    std::unique_ptr<CDovoBaseRibbonElement> copy(button.CreateQATCopy());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(c.kind, copy->GetRuntimeClass());
    // The copy is a separate object that points back to the button it was made from, with the same
    // command ID.
    EXPECT_EQ(&button, copy->GetOriginal());
    EXPECT_TRUE(copy->IsQATMode());
    EXPECT_EQ(kShowLines, copy->GetID());
  }
  button.m_nQATType = 3;
  EXPECT_EQ(nullptr, button.CreateQATCopy());
}

}  // namespace
