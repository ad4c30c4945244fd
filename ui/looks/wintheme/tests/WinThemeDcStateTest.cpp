/*
 * Runs a table of drawing operations against the themed look and checks what they leave behind in
 * the device context and in the count of GDI objects. A scene holds the tabs, buttons, cells and
 * controls the operations draw for, and each table entry pairs a name for the failure trace with a
 * callable that takes the look, a DC and the scene. One test repeats the table in 16 combinations
 * of settings with a new canvas for each operation. The other repeats it on one canvas and
 * compares object counts.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoProperty.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

// Every theme class the look draws with is open.
const std::set<CString> kAllClasses = {L"WINDOW",   L"TOOLBAR", L"REBAR",     L"BUTTON",      L"STATUS",
                                       L"COMBOBOX", L"HEADER",  L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW",
                                       L"SPIN",     L"TAB",     L"MENU"};

// What the operations draw on, in one state.
// A caption button at a rectangle of the test's choosing.
struct PlacedButton : CDovoCaptionButton {
  // The rectangle is kept in the object and returned by the GetRect override, so the button has a
  // place to be drawn at without any layout having run.
  PlacedButton(UINT hit, const CRect& rect) : CDovoCaptionButton(hit), m_placed(rect) {}
  CRect GetRect() const override { return m_placed; }
  CRect m_placed;
};

// Holds one set of objects for the whole table, so a change one operation makes to them is seen by
// the operations after it. The hot flag drives several states at once: the highlighted tab, the
// focused caption, the collapsed group and the highlighted page button.
struct Scene {
  explicit Scene(CDovoTabWnd::Location location, BOOL hot) {
    tabs.SetLocation(location);
    tabs.AddTab(nullptr, L"Inbox");
    tabs.AddTab(nullptr, L"Sent");
    tabs.SetActiveTab(0);
    // Tab 0 is the active one, so the highlight goes to tab 1, the inactive tab that the plain
    // OnDrawTab entry draws. When idle, -1 matches neither tab.
    tabs.SetHighlightedTab(hot ? 1 : -1);
    tabs.SetTabsHeight(20);
    caption.m_bFocused = hot;
    group.m_strName = L"Files";
    group.m_rect = CRect(0, 0, 100, 25);
    group.m_bIsCollapsed = hot;
    task.m_strName = L"Open";
    task.m_uiCommandID = 1;
    // Group, task and separator are stacked without overlap: the group ends at 25, the task runs
    // from 30 to 50 and the separator from 50 to 60, the last row of the 60 pixel high canvas.
    task.m_rect = CRect(0, 30, 100, 50);
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(0, 50, 100, 60);
    cell.m_rectCell = CRect(0, 0, 40, 15);
    page.m_bIsHighlighted = hot;
    // The page button is checked in both scenes, so hot and idle differ only in its highlight.
    page.m_nStyle |= TBBS_CHECKED;
    icon.SetRect(CRect(10, 10, 30, 30));
  }

  // The scene calls no Create for its controls. The list and the combo box are therefore MFC
  // objects without a window handle, and the operations have to cope with that.
  CDovoTabWnd tabs;
  PlacedButton caption{0, CRect(2, 2, 18, 18)};
  CDovoTasksPaneGroup group;
  CDovoTasksPaneTask task;
  CDovoTasksPaneTask separator;
  CDovoGanttHeaderCell cell;
  CDovoToolBoxPageButton page;
  CDovoToolBoxButton item;
  CDovoRibbonPaletteIcon icon;
  CDovoButton button;
  CDovoEdit edit;
  CDovoProperty property;
  CDovoDateTimeCtrl dateTime;
  CListBox list;
  CComboBox combo;
};

using Operation = std::function<void(ThemedLook&, CDC*, Scene&)>;

// Builds the table anew on each call. The lambdas capture the rectangle by value because they
// outlive this function, and they take look, DC and scene as arguments, so one table serves
// whichever scene the caller built. Add a new drawing hook here and both tests cover it.
std::vector<std::pair<const char*, Operation>> Operations() {
  // Lies inside the 80 by 60 canvas with a margin on each side, 5 pixels at the left and top and
  // 20 at the right and bottom.
  const CRect r(5, 5, 60, 40);
  return {
      {"OnDrawControlBarCaption",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawControlBarCaption(dc, nullptr, TRUE, r, r); }},
      {"OnDrawCaptionButton",
       [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawCaptionButton(dc, &s.caption, TRUE, TRUE, FALSE, FALSE); }},
      {"OnDrawCaptionButton pin",
       [](ThemedLook& l, CDC* dc, Scene& s) {
         // The caption belongs to the shared scene, so the pin code is set just for this call and
         // the close code is put in its place afterwards.
         s.caption.m_nHit = CDovoCaptionButton::kHitPin;
         l.OnDrawCaptionButton(dc, &s.caption, TRUE, TRUE, FALSE, FALSE);
         s.caption.m_nHit = CDovoCaptionButton::kHitClose;
       }},
      {"OnFillMiniFrameCaption",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnFillMiniFrameCaption(dc, r, nullptr, TRUE); }},
      {"OnDrawMiniFrameBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawMiniFrameBorder(dc, nullptr, r, CRect(3, 3, 3, 3)); }},
      {"OnDrawFloatingToolbarBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawFloatingToolbarBorder(dc, nullptr, r, CRect(3, 3, 3, 3)); }},
      {"OnDrawTab", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTab(dc, r, 1, FALSE, &s.tabs); }},
      {"OnDrawTab active", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTab(dc, r, 0, TRUE, &s.tabs); }},
      {"OnEraseTabsArea", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnEraseTabsArea(dc, r, &s.tabs); }},
      {"OnEraseTabsButton", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnEraseTabsButton(dc, r, &s.button, &s.tabs); }},
      {"OnEraseTabContentArea", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnEraseTabContentArea(dc, r, &s.tabs); }},
      {"OnDrawTabCloseButton",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTabCloseButton(dc, r, &s.tabs, TRUE, FALSE, FALSE); }},
      {"OnDrawTabsButtonBorder",
       [r](ThemedLook& l, CDC* dc, Scene& s) {
         // The captured rectangle is const inside the lambda. The hook gets a local copy, so
         // whatever it does to the rectangle can't reach another run of the table. The entries
         // below that copy it do so for the same reason.
         CRect rect = r;
         l.OnDrawTabsButtonBorder(dc, rect, &s.button, 0, &s.tabs);
       }},
      {"OnDrawHeaderCtrlBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) {
         CRect rect = r;
         l.OnDrawHeaderCtrlBorder(nullptr, dc, rect, FALSE, TRUE);
       }},
      {"OnFillListBoxItem",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnFillListBoxItem(dc, &s.list, 0, r, TRUE, TRUE); }},
      {"OnFillComboBoxItem",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnFillComboBoxItem(dc, &s.combo, 0, r, FALSE, FALSE); }},
      {"OnDrawExpandingBox",
       [](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawExpandingBox(dc, CRect(2, 2, 11, 11), TRUE, 0); }},
      {"OnDrawCheckBox",
       [](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawCheckBox(dc, CRect(2, 2, 15, 15), 1, TRUE, FALSE, TRUE); }},
      {"OnDrawCalculatorButton",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawCalculatorButton(dc, r, nullptr, 1, 0, nullptr); }},
      {"OnDrawBrowseButton",
       [r](ThemedLook& l, CDC* dc, Scene& s) {
         // Receives a text colour if the hook sets one. The value is dropped, since these tests
         // look at the state of the DC and not at the colours.
         COLORREF text = 0;
         l.OnDrawBrowseButton(dc, r, &s.edit, 2, text);
       }},
      {"OnDrawSpinButtons", [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawSpinButtons(dc, r, 0x05, FALSE, nullptr); }},
      {"OnDrawDateTimeDropButton",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawDateTimeDropButton(dc, r, FALSE, TRUE, TRUE, &s.dateTime); }},
      {"OnFillTasksPaneBackground", [r](ThemedLook& l, CDC* dc, Scene&) { l.OnFillTasksPaneBackground(dc, r); }},
      {"OnFillTasksGroupInterior", [r](ThemedLook& l, CDC* dc, Scene&) { l.OnFillTasksGroupInterior(dc, r, TRUE); }},
      {"OnDrawTasksGroupAreaBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawTasksGroupAreaBorder(dc, r, FALSE, TRUE); }},
      {"OnDrawTasksGroupCaption",
       [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTasksGroupCaption(dc, &s.group, TRUE, FALSE, TRUE); }},
      {"OnDrawTask", [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTask(dc, &s.task, nullptr, TRUE, FALSE); }},
      {"OnDrawTask separator",
       [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawTask(dc, &s.separator, nullptr, FALSE, FALSE); }},
      {"OnDrawGridHeaderItemBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawGridHeaderItemBorder(nullptr, dc, r, FALSE); }},
      {"OnDrawGridRowHeaderItemBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawGridRowHeaderItemBorder(nullptr, dc, r, FALSE); }},
      {"OnDrawGridSelectAllAreaBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawGridSelectAllAreaBorder(nullptr, dc, r, TRUE); }},
      {"OnDrawGridSelectAllMarker",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawGridSelectAllMarker(nullptr, dc, r, 2, FALSE); }},
      {"OnDrawGridSelectionBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) { l.OnDrawGridSelectionBorder(nullptr, dc, r, TRUE, TRUE, TRUE); }},
      {"OnDrawGanttHeaderCell",
       [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawGanttHeaderCell(nullptr, dc, s.cell, TRUE); }},
      {"OnFillPropListItem",
       [r](ThemedLook& l, CDC* dc, Scene&) {
         CRect rect = r;
         l.OnFillPropListItem(dc, nullptr, rect);
       }},
      {"OnFillPropListSelectedItem",
       [r](ThemedLook& l, CDC* dc, Scene& s) {
         CRect rect = r;
         l.OnFillPropListSelectedItem(dc, &s.property, nullptr, rect, TRUE);
       }},
      {"OnFillOutlookPageButton",
       [r](ThemedLook& l, CDC* dc, Scene&) {
         COLORREF text = 0;
         l.OnFillOutlookPageButton(dc, r, TRUE, FALSE, text);
       }},
      {"OnDrawOutlookPageButtonBorder",
       [r](ThemedLook& l, CDC* dc, Scene&) {
         CRect rect = r;
         l.OnDrawOutlookPageButtonBorder(dc, rect, TRUE, FALSE);
       }},
      {"OnFillOutlookBarCaption",
       [r](ThemedLook& l, CDC* dc, Scene&) {
         COLORREF text = 0;
         l.OnFillOutlookBarCaption(dc, r, text);
       }},
      {"OnDrawRibbonPaletteButton", [](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawRibbonPaletteButton(dc, &s.icon); }},
      {"OnDrawToolBoxPageButtonBorder",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawToolBoxPageButtonBorder(dc, r, &s.page); }},
      {"OnDrawToolBoxItemBorder", [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnDrawToolBoxItemBorder(dc, r, &s.item); }},
      {"OnErasePopupWindowButton",
       [r](ThemedLook& l, CDC* dc, Scene& s) { l.OnErasePopupWindowButton(dc, r, &s.button); }},
  };
}

using WinThemeDcStateTest = WinThemeControlsTest;

// Themed and unthemed, before and from Vista, top and bottom tabs, hot and
// idle: every operation hands its DC back as it found it.
TEST_F(WinThemeDcStateTest, OperationsLeaveTheDcAsFound) {
  // Switches the themed 3D tabs on for the whole test, so that the tab entries run with it. The
  // fixture's TearDown puts the old value back.
  CDovoWinXPVisualManager::m_bThemed3DTabs = TRUE;
  for (bool themed : {true, false}) {
    // The set of open classes is chosen before the look is constructed, so the look starts out
    // with it. The unthemed round gets an empty set and takes the paths without a theme.
    ScriptedTheme::Current().Reset(themed ? kAllClasses : std::set<CString>{});
    ThemedLook look;
    for (BOOL vista : {FALSE, TRUE}) {
      // Changed while the look already exists, so the same look has to serve both settings of the
      // flag.
      dovoGlobalData.m_isVistaPlus = vista;
      for (CDovoTabWnd::Location location : {CDovoTabWnd::LOCATION_TOP, CDovoTabWnd::LOCATION_BOTTOM}) {
        for (BOOL hot : {FALSE, TRUE}) {
          // A new scene for each combination keeps changes made by the operations, such as the
          // caption's hit code, from carrying over into the next one.
          Scene scene(location, hot);
          for (const auto& [name, draw] : Operations()) {
            // One test body covers the whole table 16 times (2 x 2 x 2 x 2), so a failure is
            // useless without the name and the four settings.
            SCOPED_TRACE(testing::Message() << name << " themed " << themed << " vista " << vista << " location "
                                            << location << " hot " << hot);
            // Each operation gets its own canvas. With a shared DC, state left by one operation
            // would already be in the snapshot taken for the next, and the picture of which one
            // caused it would be blurred.
            ClassicCanvas canvas(80, 60);
            CDC* dc = canvas.DC();
            // Has to be taken before the draw call. The second snapshot is taken right after it
            // from the same handle, so a difference between them comes from this one operation.
            const DcSnapshot before(dc->GetSafeHdc());
            draw(look, dc, scene);
            EXPECT_EQ(DcSnapshot(dc->GetSafeHdc()).DifferencesFrom(before), "");
          }
        }
      }
    }
  }
}

// Drawing everything again and again leaves no GDI object behind.
TEST_F(WinThemeDcStateTest, OperationsLeakNoGdiObjects) {
  CDovoWinXPVisualManager::m_bThemed3DTabs = TRUE;
  ScriptedTheme::Current().Reset(kAllClasses);
  ThemedLook look;
  Scene scene(CDovoTabWnd::LOCATION_BOTTOM, TRUE);
  // Look, scene and canvas are built before the first count and live past the second, so the
  // objects they hold from the start are in both numbers.
  ClassicCanvas canvas(80, 60);
  auto drawAll = [&] {
    for (const auto& [name, draw] : Operations()) draw(look, canvas.DC(), scene);
  };
  // A first round before counting lets the look create objects it makes on first use and then
  // keeps. Counted later, these would look like a leak.
  drawAll();
  const DWORD before = CountGdiObjects();
  // Repeating makes a small leak visible: one object lost in each round would leave the count 20
  // higher. The counts must be equal, so any other creation of GDI objects between them would fail
  // the test too.
  for (int i = 0; i < 20; ++i) drawAll();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
