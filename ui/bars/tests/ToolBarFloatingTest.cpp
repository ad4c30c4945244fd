/*
 * Checks how a toolbar behaves inside a floating mini frame: where its button rows land with and
 * without text labels, what is painted, and which entries stay in the frame's system menu. The
 * fixture creates the frame first and the bar inside its client area, so every test starts with a
 * bar that reports itself as floating. The row tests add buttons, choose the label mode and then
 * force a two-row layout, because they read the button rectangles which that layout leaves behind.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

using bartest::ToolBarTest;

// A toolbar floating in a mini frame wider than its buttons; the frame
// deletes itself with its window.
class ToolBarFloatingTest : public ToolBarTest {
 protected:
  void SetUp() override {
    m_miniFrame = new CDovoMiniFrameWnd;
    ASSERT_TRUE(m_miniFrame->Create(nullptr, L"Standard", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                    CRect(60, 60, 360, 200)));
    CRect client;
    m_miniFrame->GetClientRect(client);
    create(m_miniFrame, client);
    ASSERT_TRUE(m_bar.IsFloating());
  }
  void TearDown() override {
    // The base teardown runs while the frame window still exists. DestroyWindow comes last because
    // the frame object is gone after it.
    ToolBarTest::TearDown();
    m_miniFrame->DestroyWindow();
  }
  // Labelled buttons with green images.
  void addLabelledButtons() {
    fill(CDovoToolBar::SharedImages().normal, 1, RGB(0, 128, 0));
    add(301, L"Open", 0, 0);
    // Id 0 adds a separator, which takes index 1, so the labelled buttons are at 0, 2 and 3.
    add(0);
    add(302, L"Save as", 0, 0);
    add(303, L"Print", 0, 0);
  }
  // "Save as" ends the first row, and the bar is high enough for two.
  void placeInTwoRows() {
    m_bar.GetButton(2)->m_bWrap = TRUE;
    // The wrap flag and the size are both set before AdjustLocations, so the rectangles the tests
    // read reflect them.
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 2 * m_bar.GetRowHeight() + 5, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    m_bar.AdjustLocations();
  }
  CMenu* systemMenu() const { return m_miniFrame->GetSystemMenu(FALSE); }
  // GetMenuState returns -1 for an item that does not exist, so a grayed item still counts as
  // present.
  BOOL hasItem(UINT command) const { return systemMenu()->GetMenuState(command, MF_BYCOMMAND) != UINT(-1); }

  CDovoMiniFrameWnd* m_miniFrame = nullptr;
};

TEST_F(ToolBarFloatingTest, EachRowOfALabelledFloatingBarSitsInTheMiddle) {
  addLabelledButtons();
  m_bar.EnableTextLabels(TRUE);
  placeInTwoRows();
  CRect client;
  m_bar.GetClientRect(client);
  const struct {
    int first;
    int last;
  } rows[] = {{0, 2}, {3, 3}};
  for (const auto& row : rows) {
    const CRect first = m_bar.GetButton(row.first)->m_rect;
    const CRect last = m_bar.GetButton(row.last)->m_rect;
    // A row at the left starts at x = 1, so that pixel is not counted as free room. In a client
    // area from 0 to 300, a row from 101 to 200 has 100 on both sides.
    const int roomBefore = first.left - client.left - 1;
    const int roomAfter = client.right - last.right;
    EXPECT_GT(roomBefore, 0) << row.first;
    // An odd amount of spare room cannot be halved exactly, hence the tolerance of one pixel.
    EXPECT_LE(std::abs(roomAfter - roomBefore), 1) << row.first << ": " << roomBefore << " and " << roomAfter;
  }
  EXPECT_GT(m_bar.GetButton(3)->m_rect.top, m_bar.GetButton(0)->m_rect.bottom) << "two rows";

  const wintest::MemoryCanvas canvas = wintest::renderClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbar-floating-labels.png");
  for (int index : {0, 2, 3}) {
    const CRect rect = m_bar.GetButton(index)->m_rect;
    EXPECT_GT(canvas.countPixels(RGB(0, 128, 0), rect), 100) << "image of button " << index;
    EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorBarText, rect), 0) << "label of button " << index;
  }
}

TEST_F(ToolBarFloatingTest, WithoutLabelsTheRowsStayAtTheLeft) {
  addLabelledButtons();
  m_bar.AdjustLayout();
  placeInTwoRows();
  EXPECT_EQ(m_bar.GetButton(0)->m_rect.left, 1);
  EXPECT_EQ(m_bar.GetButton(3)->m_rect.left, 1);
}

TEST_F(ToolBarFloatingTest, TheMiniFrameMenuKeepsOnlyMoveAndClose) {
  const struct {
    const char* name;
    BOOL permanent;
    UINT closeState;
  } cases[] = {{"closable", FALSE, MF_ENABLED}, {"permanent", TRUE, MF_GRAYED}};
  int width = 200;
  for (const auto& test : cases) {
    // GetSystemMenu with TRUE restores the default menu, so the second case cannot pass on what
    // the first one removed.
    SCOPED_TRACE(test.name);
    ::GetSystemMenu(m_miniFrame->GetSafeHwnd(), TRUE);
    m_bar.m_bPermanent = test.permanent;
    // The width differs in each case, 210 and then 220, because setting an unchanged size would
    // send no WM_SIZE.
    width += 10;
    m_bar.SetWindowPos(nullptr, 0, 0, width, 40, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ASSERT_NE(systemMenu(), nullptr);
    for (UINT command : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE}) EXPECT_FALSE(hasItem(command)) << command;
    EXPECT_TRUE(hasItem(SC_MOVE));
    // MF_ENABLED is 0, so the masked state is 0 for a closable bar and MF_GRAYED for a permanent
    // one.
    EXPECT_EQ(systemMenu()->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, test.closeState);
    EXPECT_EQ(m_bar.CanBeClosed(), !test.permanent);
  }
}

}  // namespace
