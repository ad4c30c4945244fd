/*
 * Runs the look's drawing operations one by one and checks that the device context's state is the
 * same afterwards. The controls they need are built once and captured by reference in a table of
 * callbacks. The loop gives each callback a new canvas, takes a DcSnapshot, draws and compares. A
 * pen, text colour or mode left behind by an operation would otherwise leak into whatever is drawn
 * next on that DC.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Three labelled tabs of a given style, the first one active.
// A caption button at a rectangle of the test's choosing.
struct PlacedButton : CDovoCaptionButton {
  PlacedButton(UINT hit, const CRect& rect) : CDovoCaptionButton(hit), m_placed(rect) {}
  CRect GetRect() const override { return m_placed; }
  CRect m_placed;
};

struct LabelledTabs : CDovoTabWnd {
  explicit LabelledTabs(int style) {
    ModifyTabStyle(style);
    for (const wchar_t* label : {L"One", L"Two", L"Three"}) AddTab(nullptr, label);
    // The index refers to an existing tab, so the tabs are added first.
    SetActiveTab(0);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 24));
  }
};

using VS2005DcStateTest = VS2005Test;

// Every operation of the look, in each of its branches, hands the DC back as it found it.
TEST_F(VS2005DcStateTest, EveryOperationLeavesTheDcAsFound) {
  SchemeVS2005 look(1);
  look.OnUpdateSystemColors();
  PlacedButton button(CDovoCaptionButton::kHitClose, CRect(4, 4, 24, 22));
  button.m_bFocused = TRUE;
  CDovoToolBar toolBar;
  toolBar.SetSizes(CSize(24, 24), CSize(16, 16));
  CDovoToolbarMenuButton menuButton;
  CDovoPopupMenu openMenu;
  // With a popup menu attached the button counts as dropped down, which leads
  // OnFillHighlightedArea into its menu button branch.
  menuButton.m_pPopupMenu = &openMenu;
  CDovoAutoHideButton autoHide;
  autoHide.SetAlignment(CBRS_ALIGN_RIGHT);
  LabelledTabs plain(0);
  LabelledTabs style5(5);
  const CRect rect(2, 2, 60, 26);
  const struct {
    const char* name;
    std::function<void(CDC*)> draw;
  } operations[] = {
      {"active caption", [&](CDC* dc) { look.OnDrawControlBarCaption(dc, nullptr, TRUE, rect, CRect()); }},
      {"inactive caption", [&](CDC* dc) { look.OnDrawControlBarCaption(dc, nullptr, FALSE, rect, CRect()); }},
      {"caption button", [&](CDC* dc) { look.OnDrawCaptionButton(dc, &button, FALSE, TRUE, FALSE, FALSE); }},
      {"separator", [&](CDC* dc) { look.OnDrawSeparator(dc, &toolBar, rect, TRUE); }},
      {"dropped-down menu button",
       [&](CDC* dc) { look.OnFillHighlightedArea(dc, rect, &look.m_brHighlight, &menuButton); }},
      {"tool box frame", [&](CDC* dc) { look.OnDrawToolBoxFrame(dc, rect); }},
      {"plain tab area", [&](CDC* dc) { look.OnEraseTabsArea(dc, rect, &plain); }},
      {"active plain tab", [&](CDC* dc) { look.OnDrawTab(dc, rect, 0, TRUE, &plain); }},
      {"active style 5 tab", [&](CDC* dc) { look.OnDrawTab(dc, rect, 0, TRUE, &style5); }},
      {"auto-hide border", [&](CDC* dc) { look.OnDrawAutoHideButtonBorder(dc, rect, CRect(), &autoHide); }},
  };
  for (const auto& operation : operations) {
    // A new canvas per operation keeps state left by one from being blamed on the next.
    wintest::MemoryCanvas canvas({80, 40});
    CDC* dc = CDC::FromHandle(canvas.dc());
    const DcSnapshot before(canvas.dc());
    operation.draw(dc);
    // The differences come back as text, so a failure prints what changed next to the operation's
    // name.
    EXPECT_EQ(DcSnapshot(canvas.dc()).DifferencesFrom(before), "") << operation.name;
  }
  // openMenu was declared after menuButton and is destroyed before it, so the button must let go
  // of the pointer first.
  menuButton.m_pPopupMenu = nullptr;
}

}  // namespace
