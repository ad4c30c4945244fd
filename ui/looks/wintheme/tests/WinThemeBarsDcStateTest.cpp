/*
 * Checks that the Windows-theme look leaves no trace in the DCs it draws on and leaks no GDI
 * objects. Operations lists named drawing calls, and Scene supplies the bars and buttons they
 * draw. One test compares a snapshot of the DC before and after each call, with and without
 * themes; the other repeats the list and compares object counts. A new drawing method is covered
 * by both tests once it is added to the list.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Opened together for the themed runs; the unthemed run opens an empty set instead.
const std::set<CString> kBarClasses = {L"WINDOW", L"TOOLBAR",   L"REBAR", L"BUTTON",
                                       L"STATUS", L"SCROLLBAR", L"MENU",  L"COMBOBOX"};

// The bars, with windows where the themed branches need them, and their buttons.
struct Scene {
  explicit Scene(UINT style) {
    // The windows are popups without the visible style, so they have handles and client rectangles
    // but do not appear on screen.
    const auto create = [](CWnd& wnd, const CRect& rect) {
      return wnd.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, rect, nullptr, 0);
    };
    // The chain stops at the first window that fails and leaves created false, so a test must
    // check it before drawing.
    created = create(toolBar, CRect(0, 0, 200, 26)) && create(menuBar, CRect(0, 0, 120, 60)) &&
              create(dockingBar, CRect(0, 0, 150, 100));
    // Gives the docking gripper a caption to write.
    dockingBar.SetWindowText(L"Mail");
    // The buttons point at bars inside this same object, which is why the scene cannot be copied:
    // a copy's buttons would still point at the first scene's bars.
    button.m_pWndParent = &toolBar;
    button.m_nStyle = style;
    menuItem.m_pWndParent = &menuBar;
    menuItem.m_nStyle = style;
  }
  // The windows go while the bar objects are still whole; left to the CWnd destructor, the derived
  // classes' handlers would no longer be reached. DestroyWindow does nothing for a bar whose
  // window was not created.
  ~Scene() {
    dockingBar.DestroyWindow();
    menuBar.DestroyWindow();
    toolBar.DestroyWindow();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  BOOL created = FALSE;
  CDovoToolBar toolBar;
  CDovoPopupMenuBar menuBar;
  CDovoDockingControlBar dockingBar;
  CDovoStatusBar statusBar;
  CDovoToolbarButton button;
  CDovoToolbarMenuButton menuItem;
  CDovoToolbarComboBoxButton combo;
  CDovoToolbarEditBoxButton edit;
  CDovoButton pushButton;
};

using Look = CDovoWinXPVisualManager;
using Operation = std::function<void(Look&, CDC*, Scene&)>;

// The lambdas hold the rectangle by value because they are used after this function has returned.
// It spans 5 to 60 by 5 to 40, inside the tests' 80 by 60 canvas.
std::vector<std::pair<const char*, Operation>> Operations() {
  const CRect r(5, 5, 60, 40);
  return {
      {"toolbar background", [r](Look& l, CDC* dc, Scene& s) { l.OnFillBarBackground(dc, &s.toolBar, r, r); }},
      {"menu background", [r](Look& l, CDC* dc, Scene& s) { l.OnFillBarBackground(dc, &s.menuBar, r, r); }},
      {"status background", [r](Look& l, CDC* dc, Scene& s) { l.OnFillBarBackground(dc, &s.statusBar, r, r); }},
      {"bar border",
       [r](Look& l, CDC* dc, Scene& s) {
         // The captured r is const inside the lambda, so the call gets a local copy that it may
         // change.
         CRect rect = r;
         l.OnDrawBarBorder(dc, &s.toolBar, rect);
       }},
      {"toolbar gripper", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawBarGripper(dc, r, TRUE, &s.toolBar); }},
      {"docking gripper", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawBarGripper(dc, r, FALSE, &s.dockingBar); }},
      {"menu separator", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawSeparator(dc, &s.menuBar, r, FALSE); }},
      {"toolbar separator", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawSeparator(dc, &s.toolBar, r, TRUE); }},
      {"status pane", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawStatusBarPaneBorder(dc, &s.statusBar, r, 1, 0); }},
      {"status grip", [r](Look& l, CDC* dc, Scene& s) { l.OnDrawStatusBarSizeBox(dc, &s.statusBar, r); }},
      {"status progress",
       [r](Look& l, CDC* dc, Scene& s) {
         l.OnDrawStatusBarProgress(dc, &s.statusBar, r, 10, 4, RGB(0, 0, 200), RGB(0, 200, 0), RGB(255, 255, 255),
                                   TRUE);
       }},
      {"button",
       [r](Look& l, CDC* dc, Scene& s) {
         // The three states run in one operation on one DC, so a failure names the operation but
         // not the state.
         for (auto state : {Look::ButtonsIsRegular, Look::ButtonsIsPressed, Look::ButtonsIsHighlighted}) {
           l.OnFillButtonInterior(dc, &s.button, r, state);
           l.OnDrawButtonBorder(dc, &s.button, r, state);
           l.OnDrawMenuButtonBorder(dc, &s.menuItem, r, state, TRUE);
           l.OnFillMenuImageRect(dc, &s.menuItem, r, state);
         }
       }},
      {"combo and edit",
       [r](Look& l, CDC* dc, Scene& s) {
         l.OnDrawComboDropButton(dc, r, FALSE, TRUE, TRUE, &s.combo);
         l.OnDrawComboBorder(dc, r, FALSE, TRUE, TRUE, &s.combo);
         l.OnDrawEditBoxBorder(dc, r, FALSE, TRUE, &s.edit);
       }},
      {"menu item",
       [r](Look& l, CDC* dc, Scene& s) {
         COLORREF text = 0;
         l.OnHighlightMenuItem(dc, &s.menuItem, r, text);
         l.OnHighlightRarelyUsedMenuItems(dc, r);
       }},
      {"menu frame",
       [r](Look& l, CDC* dc, Scene&) {
         l.OnDrawMenuBorder(dc, nullptr, r);
         l.OnDrawMenuResizeBar(dc, r, 3);
       }},
      {"system buttons",
       [r](Look& l, CDC* dc, Scene&) {
         for (UINT command : {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}) l.OnDrawMenuSystemButton(dc, r, command, 0, TRUE);
       }},
      {"commands list",
       [r](Look& l, CDC* dc, Scene&) {
         l.OnFillCommandsListBackground(dc, r, FALSE);
         l.OnFillCommandsListBackground(dc, r, TRUE);
       }},
      {"push button",
       [r](Look& l, CDC* dc, Scene& s) {
         COLORREF text = 0;
         l.OnDrawPushButton(dc, r, &s.pushButton, text);
       }},
  };
}

// Themed and unthemed, for each button style: every operation hands its DC
// back as it found it.
TEST_F(WinThemeBarsTest, BarMenuAndButtonOperationsLeaveTheDcAsFound) {
  // The unthemed round matters as much as the themed one, because the fallbacks in the base
  // classes select their own pens, brushes and fonts.
  for (bool themed : {true, false}) {
    // The classes are set before the look is built, since its construction already reads colours
    // through the scripted theme.
    Open(themed ? kBarClasses : std::set<CString>{});
    ScriptedWinThemeLook look;
    // Plain, checked, and pressed together with disabled, to reach different branches of the
    // button drawing.
    for (UINT style : {0u, static_cast<UINT>(TBBS_CHECKED), static_cast<UINT>(TBBS_PRESSED | TBBS_DISABLED)}) {
      Scene scene(style);
      ASSERT_TRUE(scene.created);
      for (const auto& [name, draw] : Operations()) {
        // Names the operation, theme and style in a failure, which the bare comparison would not
        // show.
        SCOPED_TRACE(testing::Message() << name << " themed " << themed << " style " << style);
        // A new canvas for each operation keeps a change left by one from being blamed on the
        // next.
        ClassicCanvas canvas(80, 60);
        CDC* dc = canvas.DC();
        const DcSnapshot before(dc->GetSafeHdc());
        draw(look, dc, scene);
        // The differences come back as text, so a failure says which part of the DC's state was
        // not restored.
        EXPECT_EQ(DcSnapshot(dc->GetSafeHdc()).DifferencesFrom(before), "");
      }
    }
  }
}

TEST_F(WinThemeBarsTest, BarMenuAndButtonOperationsLeakNoGdiObjects) {
  Open(kBarClasses);
  ScriptedWinThemeLook look;
  Scene scene(TBBS_CHECKED);
  ASSERT_TRUE(scene.created);
  ClassicCanvas canvas(80, 60);
  const auto drawAll = [&] {
    for (const auto& [name, draw] : Operations()) draw(look, canvas.DC(), scene);
  };
  // The first round lets brushes, fonts and other objects that are made once and kept come into
  // being before the count is taken; without it they would look like leaks.
  drawAll();
  const DWORD before = CountGdiObjects();
  // Twenty rounds make a leak add up: one object lost per round leaves the count 20 too high.
  for (int i = 0; i < 20; ++i) drawAll();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
