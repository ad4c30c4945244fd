/*
 * Exercises the undo button with its drop-down list of actions: how many steps are chosen, what
 * the label says, how rows are drawn and which commands reach the frame. The fixture lays the
 * button out by hand on a ribbon in a frame that records its commands. Tests open the list, pick
 * out its rows and label, and call their handlers directly in place of mouse input. Commands and
 * closing popups go through the message queue, so tests pump it before looking at the results.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonUndoButton.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;

constexpr UINT kUndo = 0x9351;

// A shown frame with a ribbon and an undo button on it, with three actions.
class RibbonUndoButtonTest : public testing::Test {
 protected:
  // The button is not on a panel, so the layout steps are done here, and their order matters: the
  // bar is set first, then the text is measured, then the size is taken, and the final rectangle
  // is announced last.
  void SetUp() override {
    // A static call that clears state shared between palette buttons. It is done before and after
    // a test, so that no selection carries over to the next one.
    CDovoRibbonPaletteButton::ResetSelections();
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_undo = std::make_unique<CDovoRibbonUndoButton>(kUndo, L"Undo");
    for (const wchar_t* action : {L"Typing", L"Delete", L"Move"}) m_undo->AddUndoAction(action);
    m_undo->SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    m_undo->OnCalcTextSize(&dc);
    m_undo->SetInitialMode();
    m_undo->m_rect = CRect(CPoint(10, 10), m_undo->GetSize(&dc));
    m_undo->OnAfterChangeRect(&dc);
  }
  // The popup closes while its button still exists, and the button goes before the frame's window.
  // Pumping after each closing step lets the queued messages run while their targets are still
  // there to be cleaned up.
  void TearDown() override {
    m_undo->ClosePopupMenu();
    wintest::pumpPendingMessages();
    m_undo.reset();
    // Uses the saved handle, because m_frame dangles once the window is gone and could not be
    // asked.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
    CDovoRibbonPaletteButton::ResetSelections();
  }

  // Gives null both when the button declines to open and when the popup is of another class, so
  // callers check the result before using it.
  CDovoRibbonPanelMenu* Open() {
    if (!m_undo->OnShowPopupMenu()) return nullptr;
    return dynamic_cast<CDovoRibbonPanelMenu*>(m_undo->m_pPopupMenu);
  }
  // Leaves out elements that are not icons, such as the label, and the palette's special icons.
  // What remains is one entry per action, in list order, so an index here is also the action's
  // index.
  static std::vector<CDovoRibbonPaletteIcon*> Rows(CDovoRibbonPanelMenu& popup) {
    std::vector<CDovoRibbonPaletteIcon*> rows;
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int index = 0; index < panel->GetCount(); ++index) {
      auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(panel->GetElement(index));
      if (icon != nullptr && !icon->IsSpecial()) rows.push_back(icon);
    }
    return rows;
  }
  static CDovoRibbonUndoLabel* Label(CDovoRibbonPanelMenu& popup) {
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int index = 0; index < panel->GetCount(); ++index) {
      if (auto* label = dynamic_cast<CDovoRibbonUndoLabel*>(panel->GetElement(index))) return label;
    }
    return nullptr;
  }

  // Declared first, so it is constructed before the ribbon and destroyed after it.
  SandboxedApplication m_application;
  FixedTextMeasure m_measure;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  std::unique_ptr<CDovoRibbonUndoButton> m_undo;
};

TEST_F(RibbonUndoButtonTest, TheMainPartSendsTheCommandForOneStep) {
  // Opening and closing the list without a choice must leave no number behind, so the click on the
  // main part still reports -1.
  ASSERT_NE(Open(), nullptr);
  m_undo->ClosePopupMenu();
  wintest::pumpPendingMessages();
  m_undo->OnClick(m_undo->GetCommandRect().CenterPoint());
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kUndo}));
  EXPECT_EQ(m_undo->GetActionNumber(), -1);
}

TEST_F(RibbonUndoButtonTest, TheRowUnderTheMouseAndEveryRowAboveItAreChosen) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<CDovoRibbonPaletteIcon*> rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 3u);
  CDovoRibbonUndoLabel* label = Label(*popup);
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->GetText().GetString(), L"Cancel");

  rows[2]->OnHighlight(TRUE);
  // The number is the row's index plus one: row 2 gives 3, row 0 gives 1 and the singular text.
  EXPECT_EQ(m_undo->GetActionNumber(), 3);
  EXPECT_STREQ(label->GetText().GetString(), L"Undo 3 Actions");
  rows[0]->OnHighlight(TRUE);
  EXPECT_STREQ(label->GetText().GetString(), L"Undo 1 Action");
  rows[1]->OnHighlight(TRUE);
  EXPECT_STREQ(label->GetText().GetString(), L"Undo 2 Actions");

  // Rows 0 and 1 are drawn as chosen, row 2 is not.
  const struct {
    int row;
    BOOL chosen;
  } cases[] = {{0, TRUE}, {1, TRUE}, {2, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    CDovoRibbonPaletteIcon* row = rows[c.row];
    const CRect rect = row->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    // Rows are drawn at their own coordinates in the popup, so the canvas reaches from the origin
    // to just past the row's far corner.
    wintest::MemoryCanvas canvas(CSize(rect.right + 10, rect.bottom + 10));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, rect.right + 10, rect.bottom + 10, RGB(255, 255, 255));
    m_undo->DrawIcon(dc, rect, c.row, row, static_cast<COLORREF>(-1));
    // Counts pixels that are no longer white. A row of 100 by 16 has 1600, so more than 800 must
    // be coloured; the glyphs of an unchosen row should stay below that.
    int filled = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) filled += canvas.pixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    }
    EXPECT_EQ(filled > rect.Width() * rect.Height() / 2, c.chosen != FALSE) << "the chosen rows are filled";
  }

  // The highlight was last on row 1, which means two actions. It moves back to row 2 so that the
  // click stands for three.
  rows[2]->OnHighlight(TRUE);
  rows[2]->OnClick(rows[2]->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kUndo}));
  EXPECT_EQ(m_undo->GetActionNumber(), 3) << "what the command's handler reads";
}

TEST_F(RibbonUndoButtonTest, AClickOnTheLabelClosesTheListAndSendsNothing) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  CDovoRibbonUndoLabel* label = Label(*popup);
  ASSERT_NE(label, nullptr);
  // TRUE means the button has dealt with the click itself. The label is passed in directly, as the
  // popup's bar would do.
  EXPECT_TRUE(m_undo->OnClickPaletteSubItem(label, popup->GetRibbonBar()));
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_undo->m_pPopupMenu, nullptr);
  EXPECT_FALSE(m_undo->IsDroppedDown());
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(RibbonUndoButtonTest, WithoutActionsTheListShowsOnlyCancel) {
  m_undo->CleanUpUndoList();
  EXPECT_TRUE(m_undo->HasMenu()) << "the arrow still opens the list";
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Rows(*popup).empty());
  CDovoRibbonUndoLabel* label = Label(*popup);
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->GetText().GetString(), L"Cancel");
}

TEST_F(RibbonUndoButtonTest, RowsAreNeverNarrowerThanTheWidestLabelAndTen) {
  ASSERT_NE(Open(), nullptr);
  // The format with its placeholder is the widest of the texts here.
  EXPECT_EQ(m_undo->GetRowSize().cx, FixedTextMeasure::Width(L"Undo %d Actions") + 10);
  EXPECT_EQ(m_undo->GetRowSize().cy, FixedTextMeasure::kLineHeight);
  m_undo->ClosePopupMenu();
  // This text is wider than the label format, so the row width now follows the action: its
  // measured width plus 10.
  m_undo->AddUndoAction(L"Move every message of the folder to the Archive");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(m_undo->GetRowSize().cx, FixedTextMeasure::Width(L"Move every message of the folder to the Archive") + 10);
}

}  // namespace
