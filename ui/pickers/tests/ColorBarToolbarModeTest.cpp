/*
 * Checks a colour bar in its other roles, inside a popup and as a toolbar copied from that popup,
 * next to the dialog control. The first two tests open a popup, construct a second bar from the
 * popup's bar while it is still open, and compare the two in height, hidden buttons and non-client
 * area. The last test puts a control on a frame that answers command updates, and follows the
 * enabled state from the frame's handler into the cells. Windows are destroyed from the bars
 * outwards before the temporary MFC objects are dropped.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/menus/tests/SilentMenuSounds.h"
#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);
const UINT kCommand = 4731;

void FillColors(CArray<COLORREF, COLORREF>& colors) {
  // Red runs from 0 to 225 and green from 255 down to 30, so the ten colours are distinct and stay
  // within a byte. Their blue of 128 keeps them apart from the document colours below.
  for (int index = 0; index < 10; ++index) colors.Add(RGB(index * 25, 255 - index * 25, 128));
}

void FillDocumentColors(CList<COLORREF, COLORREF>& colors) {
  colors.AddTail(RGB(1, 2, 3));
  colors.AddTail(RGB(4, 5, 6));
}

// Keeps the bar's order, so element 0 is the separator that comes first in the bar.
std::vector<CDovoToolbarButton*> Separators(CDovoColorBar& bar) {
  std::vector<CDovoToolbarButton*> separators;
  for (int index = 0; index < bar.GetCount(); ++index) {
    if (bar.GetButton(index)->IsSeparator()) separators.push_back(bar.GetButton(index));
  }
  return separators;
}

// A popup shows its document colours; a docked copy hides them, so its two
// separators meet and the second takes no room.
TEST(ColorBarToolbarModeTest, DocumentColoursAreHiddenWhileDockedAndTheSecondOfTwoSeparatorsIsEmpty) {
  SilentMenuSounds silentSounds;
  wintest::TestWindow host{SIZE{400, 300}};
  CWnd* parent = CWnd::FromHandle(host.handle());
  CArray<COLORREF, COLORREF> colors;
  FillColors(colors);
  CList<COLORREF, COLORREF> documentColors;
  FillDocumentColors(documentColors);
  auto* popup = new CColorPopup(colors, RGB(1, 2, 3), L"Automatic", L"More Colors...", L"Document Colors",
                                documentColors, 5, -1, -1, RGB(0, 0, 0), kCommand);
  ASSERT_TRUE(popup->Create(parent, 60, 60, nullptr));
  CDovoColorBar& shown = popup->GetColorBar();
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas screen = wintest::captureWindow(popup->GetSafeHwnd());
  // A capture of the screen may be unavailable. The picture is then skipped and the checks below
  // still decide the test.
  if (screen.valid()) {
    EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/color-popup.png"));
  }

  CDovoColorBar docked(shown, kCommand);
  ASSERT_TRUE(docked.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + 3, nullptr, -1, -1, -1));
  // The bar is first given the size it asks for, then its buttons are laid out in it. Their
  // rectangles are read further down.
  docked.MoveWindow(CRect(CPoint(0, 0), docked.CalcSize(TRUE)));
  docked.AdjustLocations();

  const int documentRows = 1;
  const CSize cell = shown.GetCellSize();
  // The extra height of the popup: two document colours in five columns fill one row, to which one
  // and a half cell heights and 8 pixels are added. With cells 15 high that is 15 + 22 + 8 = 45,
  // as 15 * 3 / 2 is cut down to 22.
  const int documentHeight = documentRows * cell.cy + cell.cy * 3 / 2 + 4 + 4;
  EXPECT_EQ(shown.CalcSize(TRUE).cy - docked.CalcSize(TRUE).cy, documentHeight);

  for (CDovoColorBar* bar : {&shown, &docked}) {
    const BOOL hidden = bar == &docked;
    SCOPED_TRACE(hidden ? "docked" : "popup");
    int documentButtons = 0;
    for (int index = 0; index < bar->GetCount(); ++index) {
      CDovoToolBarColorButton* button = bar->GetColorButton(index);
      if (button == nullptr || !button->m_bIsDocument) continue;
      ++documentButtons;
      // Hidden buttons stay in the bar and just lose their rectangles, so the count below is 3 for
      // both bars.
      EXPECT_EQ(button->m_rect.IsRectEmpty(), hidden) << "button " << index;
    }
    EXPECT_EQ(documentButtons, 3) << "the label and two cells";
    const std::vector<CDovoToolbarButton*> separators = Separators(*bar);
    ASSERT_EQ(separators.size(), 2u);
    EXPECT_FALSE(separators[0]->m_rect.IsRectEmpty());
    EXPECT_EQ(separators[1]->m_rect.IsRectEmpty(), hidden);
  }
  docked.DestroyWindow();
  popup->DestroyWindow();
  AfxDeleteTempMaps();
}

// A bar of its own keeps a toolbar's borders and gripper out of its client
// area; a popup's bar and a dialog control are all client.
TEST(ColorBarToolbarModeTest, OnlyABarOfItsOwnHasAToolbarsNonClientArea) {
  SilentMenuSounds silentSounds;
  wintest::TestWindow host{SIZE{400, 300}};
  CWnd* parent = CWnd::FromHandle(host.handle());
  CArray<COLORREF, COLORREF> colors;
  FillColors(colors);
  const CList<COLORREF, COLORREF> none;
  auto* popup =
      new CColorPopup(colors, RGB(1, 2, 3), L"Automatic", nullptr, nullptr, none, 5, -1, -1, RGB(0, 0, 0), kCommand);
  ASSERT_TRUE(popup->Create(parent, 60, 60, nullptr));
  // Copies the popup's bar, so the popup has to exist until this is done.
  CDovoColorBar torn(popup->GetColorBar(), kCommand);
  ASSERT_TRUE(torn.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_ANY | CBRS_GRIPPER,
                          AFX_IDW_TOOLBAR + 3, nullptr, -1, -1, -1));
  torn.MoveWindow(CRect(0, 0, 150, 120));
  CDovoColorBar control;
  ASSERT_TRUE(control.CreateControl(parent, CRect(200, 0, 300, 100), kCommand + 1, 5, nullptr));

  CRect inside(0, 0, 150, 120);
  torn.CalcInsideRect(inside, TRUE);
  // Borders and gripper must really take some width here. Without that the torn off case could not
  // tell a toolbar's client area from a bar that is all client.
  ASSERT_LT(inside.Width(), 150);
  const struct {
    const char* name;
    CWnd* bar;
    // A size of 0 by 0 means that the client must be as large as the window itself, for the
    // popup's bar, whose size is not fixed by this test.
    CSize client;
  } cases[] = {{"popup", &popup->GetColorBar(), CSize(0, 0)},
               {"torn off", &torn, inside.Size()},
               {"dialog control", &control, CSize(100, 100)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CRect window;
    test.bar->GetWindowRect(window);
    CRect client;
    test.bar->GetClientRect(client);
    EXPECT_EQ(client.Size(), test.client.cx == 0 ? window.Size() : test.client);
  }
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas screen = wintest::captureWindow(host.handle());
  if (screen.valid()) {
    EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/color-bar-torn-off.png"));
  }
  control.DestroyWindow();
  torn.DestroyWindow();
  popup->DestroyWindow();
  AfxDeleteTempMaps();
}

// A frame whose handler enables or disables the bar's command.
class CommandStateFrame : public CFrameWnd {
 public:
  // MFC asks the command's target for its state with CN_UPDATE_COMMAND_UI and passes a CCmdUI in
  // pExtra. Returning TRUE marks the command as handled. Other commands and codes go to the
  // frame's usual routing.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    // The constant is an unsigned -1, while nCode is signed, so the cast lets them be compared as
    // the same type.
    if (nID == kCommand && nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
      static_cast<CCmdUI*>(pExtra)->Enable(m_enabled);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  BOOL m_enabled = TRUE;
};

TEST(ColorBarToolbarModeTest, TheCommandsHandlerDisablesAndEnablesEveryCell) {
  auto* frame = new CommandStateFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Main"));
  CDovoColorBar bar;
  ASSERT_TRUE(bar.CreateControl(frame, CRect(0, 0, 100, 100), kCommand, 5, nullptr));
  // Disabling comes first because the bar starts out enabled, so both passes have to change
  // something.
  for (const BOOL enabled : {FALSE, TRUE}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    frame->m_enabled = enabled;
    // Called directly, since no idle loop runs here to send the update.
    bar.OnUpdateCmdUI(frame, FALSE);
    EXPECT_EQ(bar.IsEnabled(), enabled);
    int cells = 0;
    for (int index = 0; index < bar.GetCount(); ++index) {
      CDovoToolBarColorButton* cell = bar.GetColorButton(index);
      if (cell == nullptr) continue;
      ++cells;
      EXPECT_EQ((cell->m_nStyle & TBBS_DISABLED) == 0, enabled) << "cell " << index;
    }
    // Twenty is the default palette. The count keeps the loop from passing on a bar without cells.
    EXPECT_EQ(cells, 20);
  }
  bar.DestroyWindow();
  frame->DestroyWindow();
}

}  // namespace
