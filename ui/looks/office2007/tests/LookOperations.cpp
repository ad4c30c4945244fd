#include "ui/looks/office2007/tests/LookOperations.h"

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "testing/win32/win32/TestWindow.h"

namespace {

using L = LookOperation;

const CObList kNoCaptionButtons;

// Two labelled tabs, the first active; the state picks the shape: checked flat and coloured, disabled style 8,
// else 3D.
struct StateTabs : CDovoTabWnd {
  explicit StateTabs(const LookCall& c) {
    ModifyTabStyle(c.checked ? 1 : c.disabled ? 8 : 0);
    AddTab(L"Inbox");
    AddTab(L"Sent");
    SetActiveTab(0);
    SetTabsHeight(c.rect.Height());
    if (c.hot) SetHighlightedTab(1);
    // A coloured active tab gives its colour to the area under the tabs.
    if (c.checked) SetTabBkColor(0, RGB(250, 220, 120));
  }
};

void DrawTasksGroupCaption(LookCall& c, CDovoToolBoxEx* toolBox) {
  CDovoTasksPaneGroup group;
  group.m_pPane = toolBox;
  group.m_strName = L"Mail";
  group.m_rect = c.rect;
  c.look.OnDrawTasksGroupCaption(c.dc, &group, c.hot, c.pressed, !c.disabled);
}
template <typename Element>
void SetRibbonState(Element& element, const LookCall& c) {
  element.SetRect(c.rect);
  element.m_bIsHighlighted = c.hot;
  element.m_bIsPressed = c.pressed;
  element.m_bIsDisabled = c.disabled;
}

// A ribbon bar in a frame of its own; checked puts its quick access toolbar in the caption.
void DrawRibbonCaption(LookCall& c) {
  wintest::TestWindow frame(SIZE{c.rect.Width(), 40});
  wintest::TestWindow ribbonWindow(frame.handle(), {0, 0, c.rect.Width(), 40});
  CDovoRibbonBar bar;
  bar.Attach(ribbonWindow.handle());
  ::SetWindowTextW(frame.handle(), L"Inbox");
  bar.m_bQuickAccessToolbarOnTop = c.checked;
  bar.m_nQATElements = 3;
  bar.m_rectQAT = CRect(c.rect.left + 4, c.rect.top + 2, c.rect.left + 24, c.rect.bottom - 2);
  bar.m_rectQATCustomize = CRect(bar.m_rectQAT.right, bar.m_rectQAT.top, bar.m_rectQAT.right + 6, bar.m_rectQAT.bottom);
  bar.m_bScenicLook = c.hot;
  CRect text(c.rect.left + 36, c.rect.top, c.rect.right, c.rect.bottom);
  c.look.OnDrawRibbonCaption(c.dc, &bar, c.rect, text);
  bar.Detach();
}

const COLORREF kGanttColours[12] = {RGB(250, 250, 250), RGB(200, 200, 200), RGB(230, 240, 250), RGB(120, 120, 120),
                                    RGB(0, 0, 0),       RGB(210, 220, 240), RGB(180, 190, 210), RGB(90, 90, 90),
                                    RGB(240, 244, 250), RGB(60, 90, 150),   RGB(255, 255, 255), RGB(30, 30, 30)};

}  // namespace

// Each row is one call; the states of the columns pick its arguments.
const std::vector<LookOperation>& LookOperations() {
  static const std::vector<LookOperation> table = {
      // Frames and captions.
      {"DrawNcBtn", L::kOffice2007,
       [](LookCall& c) {
         c.office2007().DrawNcBtn(c.dc, c.rect, SC_CLOSE, c.captionButtonState(), FALSE, !c.disabled, FALSE, TRUE);
       }},
      {"DrawNcCaption", L::kOffice2007,
       [](LookCall& c) {
         c.office2007().DrawNcCaption(c.dc, c.rect, WS_OVERLAPPEDWINDOW, 0, L"Inbox", L"Mail", nullptr, FALSE,
                                      !c.disabled, FALSE, kNoCaptionButtons);
       }},
      {"DrawNcText", L::kOffice2007,
       [](LookCall& c) {
         c.office2007().DrawNcText(c.dc, c.rect, L"Inbox", L"Mail", FALSE, !c.disabled, FALSE, FALSE);
       }},
      // Bars, toolbar buttons and menus.
      // The classic bar background, gripper and bar separator come with the classic bars.
      {"OnFillBarBackground menu bar", L::kOffice2007,
       [](LookCall& c) {
         CDovoMenuBar bar;
         c.look.OnFillBarBackground(c.dc, &bar, c.rect, c.rect);
       }},
      {"OnDrawBarGripper", L::kOffice2007,
       [](LookCall& c) {
         CDovoToolBar bar;
         c.look.OnDrawBarGripper(c.dc, c.rect, !c.checked, &bar);
       }},
      {"OnDrawSeparator", L::kOffice2007,
       [](LookCall& c) {
         CDovoToolBar bar;
         c.look.OnDrawSeparator(c.dc, &bar, c.rect, !c.checked);
       }},
      {"OnDrawControlBarCaption", L::kBoth,
       [](LookCall& c) {
         CDovoDockingControlBar bar;
         c.look.OnDrawControlBarCaption(c.dc, &bar, !c.disabled, c.rect, CRect());
       }},
      {"OnFillMiniFrameCaption", L::kBoth,
       [](LookCall& c) {
         CDovoMiniFrameWnd frame;
         c.look.OnFillMiniFrameCaption(c.dc, c.rect, &frame, !c.disabled);
       }},
      {"OnDrawMiniFrameBorder", L::kBoth,
       [](LookCall& c) {
         CDovoMiniFrameWnd frame;
         c.look.OnDrawMiniFrameBorder(c.dc, &frame, c.rect, CRect(3, 3, 3, 3));
       }},
      {"OnDrawFloatingToolbarBorder", L::kBoth,
       [](LookCall& c) {
         CDovoToolBar bar;
         c.look.OnDrawFloatingToolbarBorder(c.dc, &bar, c.rect, CRect(3, 3, 3, 3));
       }},
      {"OnDrawStatusBarPaneBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawStatusBarPaneBorder(c.dc, nullptr, c.rect, 1, c.pressed ? SBPS_POPOUT : 0); }},
      {"OnDrawCaptionBarInfoArea", L::kBoth,
       [](LookCall& c) {
         CDovoCaptionBar bar;
         c.look.OnDrawCaptionBarInfoArea(c.dc, &bar, c.rect);
       }},
      {"OnFillOutlookPageButton", L::kBoth,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnFillOutlookPageButton(c.dc, c.rect, c.hot, c.pressed, text);
       }},
      {"OnDrawOutlookPageButtonBorder", L::kBoth,
       [](LookCall& c) {
         CRect face = c.rect;
         c.look.OnDrawOutlookPageButtonBorder(c.dc, face, c.hot, c.pressed);
       }},
      {"DrawSeparator", L::kOffice2007,
       [](LookCall& c) { c.office2007().DrawSeparator(c.dc, c.rect, c.pen1, c.pen2, !c.checked); }},
      {"DrawStandardSeparator", L::kOffice2007,
       [](LookCall& c) { c.office2007().DrawStandardSeparator(c.dc, c.rect, !c.checked); }},
      {"OnFillButtonInterior", L::kOffice2007,
       [](LookCall& c) { c.look.OnFillButtonInterior(c.dc, &c.toolbarButton, c.rect, c.buttonState()); }},
      {"OnDrawMenuSystemButton", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuSystemButton(c.dc, c.rect, SC_CLOSE, c.buttonStyle(), c.hot); }},
      {"OnHighlightMenuItem", L::kBoth,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnHighlightMenuItem(c.dc, &c.menuItem, c.rect, text);
       }},
      {"OnDrawMenuCheck", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuCheck(c.dc, &c.menuItem, c.rect, c.hot, FALSE); }},
      {"OnDrawMenuCheck radio", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuCheck(c.dc, &c.menuItem, c.rect, c.hot, TRUE); }},
      {"OnDrawTearOffCaption", L::kBoth, [](LookCall& c) { c.look.OnDrawTearOffCaption(c.dc, c.rect, c.hot); }},
      {"OnDrawMenuScrollButton", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuScrollButton(c.dc, c.rect, c.checked, c.hot, c.pressed, c.disabled); }},
      {"OnDrawShowAllMenuItems", L::kBoth,
       [](LookCall& c) { c.look.OnDrawShowAllMenuItems(c.dc, c.rect, c.buttonState()); }},
      {"OnDrawStatusBarSizeBox", L::kBoth, [](LookCall& c) { c.look.OnDrawStatusBarSizeBox(c.dc, nullptr, c.rect); }},
      {"OnDrawMenuItemButton", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuItemButton(c.dc, &c.menuItem, c.rect, c.hot, c.disabled); }},
      // The 2007 look draws only the shadow of a button's open menu window; its own tests show that.
      {"OnDrawButtonBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawButtonBorder(c.dc, &c.toolbarButton, c.rect, c.buttonState()); }},
      {"OnFillHighlightedArea", L::kOffice2007,
       [](LookCall& c) {
         c.office2007().OnFillHighlightedArea(c.dc, c.rect, &c.office2007().m_brHighlight, &c.toolbarButton);
       }},
      {"OnDrawMenuButtonBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuButtonBorder(c.dc, &c.menuItem, c.rect, c.buttonState(), !c.checked); }},
      {"OnHighlightRarelyUsedMenuItems", L::kBoth,
       [](LookCall& c) { c.look.OnHighlightRarelyUsedMenuItems(c.dc, c.rect); }},
      {"OnDrawMenuBorder", L::kBoth,
       [](LookCall& c) {
         CDovoPopupMenu menu;
         c.look.OnDrawMenuBorder(c.dc, &menu, c.rect);
       }},
      {"OnDrawMenuResizeBar", L::kBoth,
       [](LookCall& c) { c.look.OnDrawMenuResizeBar(c.dc, c.rect, c.checked ? 1 : 2); }},
      {"OnDrawPin", L::kBoth,
       [](LookCall& c) { c.look.OnDrawPin(c.dc, c.rect, c.checked, FALSE, c.hot, c.pressed, c.hot); }},
      // Tabs, tasks pane, headers, combo boxes, edits, spins, check boxes and radio buttons.
      {"OnEraseTabsArea", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnEraseTabsArea(c.dc, c.rect, &tabs);
       }},
      // The classic tab shapes come with the classic tab windows.
      {"OnDrawTab", L::kOffice2007,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTab(c.dc, c.rect, 1, c.pressed, &tabs);
       }},
      {"OnFillTab", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         CBrush fill(RGB(90, 140, 200));
         c.look.OnFillTab(c.dc, c.rect, &fill, 1, c.pressed, &tabs);
       }},
      {"OnDrawTabContent", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTabContent(c.dc, c.rect, 1, c.pressed, &tabs, static_cast<COLORREF>(-1));
       }},
      {"OnEraseTabContentArea", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnEraseTabContentArea(c.dc, c.rect, &tabs);
       }},
      {"OnEraseTabsButton", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnEraseTabsButton(c.dc, c.rect, &c.button, &tabs);
       }},
      {"OnDrawTabButton", L::kBoth,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTabButton(c.dc, c.rect, &tabs, 0, c.hot, c.pressed, c.disabled);
       }},
      {"OnDrawTabsButtonBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawTabsButtonBorder(c.dc, c.rect, &c.button, c.ownerDrawState(), nullptr); }},
      {"OnDrawScrollButtons", L::kBoth, [](LookCall& c) { c.look.OnDrawScrollButtons(c.dc, c.rect, 1, 0, c.hot); }},
      {"OnDrawHeaderCtrlBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawHeaderCtrlBorder(&c.header, c.dc, c.rect, c.pressed, c.hot); }},
      {"OnDrawComboBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawComboBorder(c.dc, c.rect, c.disabled, c.pressed, c.hot, nullptr); }},
      {"OnDrawEditBoxBorder", L::kBoth,
       [](LookCall& c) { c.look.OnDrawEditBoxBorder(c.dc, c.rect, c.disabled, c.hot, nullptr); }},
      {"OnFillSpinButton", L::kOffice2007,
       [](LookCall& c) { c.office2007().OnFillSpinButton(c.dc, nullptr, c.rect, c.disabled); }},
      {"OnDrawComboDropButton", L::kBoth,
       [](LookCall& c) { c.look.OnDrawComboDropButton(c.dc, c.rect, c.disabled, c.pressed, c.hot, nullptr); }},
      {"OnDrawTasksGroupCaption", L::kBoth, [](LookCall& c) { DrawTasksGroupCaption(c, nullptr); }},
      {"OnDrawTasksGroupCaption tool box", L::kBoth,
       [](LookCall& c) {
         CDovoToolBoxEx toolBox;
         DrawTasksGroupCaption(c, &toolBox);
       }},
      {"OnDrawTask", L::kBoth,
       [](LookCall& c) {
         CDovoTasksPaneTask task;
         task.m_uiCommandID = c.checked ? 0 : 1;
         task.m_strName = L"Send";
         task.m_rect = c.rect;
         c.look.OnDrawTask(c.dc, &task, nullptr, c.hot, c.pressed);
       }},
      {"DrawCheckBox", L::kOffice2007,
       [](LookCall& c) { c.look.DrawCheckBox(c.dc, c.rect, c.hot, c.checked ? 1 : 0, !c.disabled, c.pressed); }},
      {"DrawRadioButton", L::kOffice2007,
       [](LookCall& c) { c.look.DrawRadioButton(c.dc, c.rect, c.hot, c.checked, !c.disabled, c.pressed); }},
      // Classic borders, edits and small controls.
      {"OnDrawControlBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawControlBorder(c.dc, c.rect, nullptr, c.checked); }},
      {"OnDrawControlBorderSysColors", L::kClassic,
       [](LookCall& c) { c.look.OnDrawControlBorderSysColors(c.dc, c.rect, nullptr, c.checked); }},
      {"OnDrawCalculatorButton", L::kClassic,
       [](LookCall& c) {
         c.look.OnDrawCalculatorButton(c.dc, c.rect, nullptr, c.pressed ? 2 : c.hot ? 1 : 0);
       }},
      {"OnDrawCalculatorDisplay", L::kClassic,
       [](LookCall& c) { c.look.OnDrawCalculatorDisplay(c.dc, c.rect, L"12", c.checked); }},
      {"OnFillListBox", L::kClassic, [](LookCall& c) { c.look.OnFillListBox(c.dc, nullptr, c.rect); }},
      {"OnFillListBoxItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillListBoxItem(c.dc, nullptr, 0, c.rect, c.hot, c.checked); }},
      {"OnFillComboBoxItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillComboBoxItem(c.dc, nullptr, 0, c.rect, c.hot, c.checked); }},
      {"OnDrawSliderChannel", L::kClassic,
       [](LookCall& c) { c.look.OnDrawSliderChannel(c.dc, nullptr, FALSE, c.rect, c.checked); }},
      {"OnDrawSliderThumb", L::kClassic,
       [](LookCall& c) {
         c.look.OnDrawSliderThumb(c.dc, nullptr, c.rect, c.hot, c.pressed, c.disabled, FALSE, TRUE, TRUE, FALSE);
       }},
      {"OnDrawSliderTic", L::kClassic,
       [](LookCall& c) { c.look.OnDrawSliderTic(c.dc, nullptr, c.rect, FALSE, TRUE, c.checked); }},
      {"OnDrawSliderPointer", L::kClassic,
       [](LookCall& c) { c.look.OnDrawSliderPointer(c.dc, nullptr, c.rect, TRUE, FALSE, TRUE, c.checked); }},
      {"OnDrawClearButton", L::kClassic, [](LookCall& c) { c.look.OnDrawClearButton(c.dc, &c.button, c.rect); }},
      {"OnDrawAppBarBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawAppBarBorder(c.dc, nullptr, c.rect, CRect(4, 4, 4, 4)); }},
      {"OnDrawOutlookBarSplitter", L::kBoth, [](LookCall& c) { c.look.OnDrawOutlookBarSplitter(c.dc, c.rect); }},
      {"OnFillOutlookBarCaption", L::kBoth,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnFillOutlookBarCaption(c.dc, c.rect, text);
       }},
      {"OnDrawOutlookBarFrame", L::kClassic, [](LookCall& c) { c.look.OnDrawOutlookBarFrame(c.dc, c.rect); }},
      {"OnFillAutoHideButtonBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillAutoHideButtonBackground(c.dc, c.rect, nullptr); }},
      {"OnDrawBrowseButton", L::kClassic,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnDrawBrowseButton(c.dc, c.rect, nullptr, c.pressed ? 1 : c.hot ? 2 : 0, text);
       }},
      {"OnDrawAppBarCaption", L::kClassic,
       [](LookCall& c) { c.look.OnDrawAppBarCaption(c.dc, nullptr, c.rect, L"Folders"); }},
      {"OnDrawAutoHideButtonBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawAutoHideButtonBorder(c.dc, c.rect, CRect(1, 2, 1, 0), nullptr); }},
      // Classic grid, report and Gantt defaults.
      {"OnFillGridBackground", L::kClassic, [](LookCall& c) { c.look.OnFillGridBackground(c.dc, c.rect); }},
      {"OnFillGridHeaderBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridHeaderBackground(nullptr, c.dc, c.rect); }},
      {"OnFillGridRowHeaderBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridRowHeaderBackground(nullptr, c.dc, c.rect); }},
      {"OnDrawGridHeaderItemBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridHeaderItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridRowHeaderItemBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridRowHeaderItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridSelectAllAreaBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridSelectAllAreaBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnFillGridSelectAllAreaBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridSelectAllAreaBackground(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridSelectAllMarker", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridSelectAllMarker(nullptr, c.dc, c.rect, 0, c.pressed); }},
      {"OnDrawGridSortArrow", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridSortArrow(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillGridGroupByBoxBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridGroupByBoxBackground(c.dc, c.rect); }},
      {"OnFillGridGroupByBoxTitleBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridGroupByBoxTitleBackground(c.dc, c.rect); }},
      {"OnDrawGridGroupByBoxItemBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridGroupByBoxItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnFillGridGroupBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridGroupBackground(nullptr, c.dc, c.rect); }},
      {"OnDrawGridSelectionBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridSelectionBorder(nullptr, c.dc, c.rect, c.hot, FALSE, FALSE); }},
      {"OnDrawGridDataBorder", L::kClassic, [](LookCall& c) { c.look.OnDrawGridDataBorder(nullptr, c.dc, c.rect); }},
      {"OnDrawGridCaptionRow", L::kClassic, [](LookCall& c) { c.look.OnDrawGridCaptionRow(nullptr, c.dc, c.rect); }},
      {"OnFillGridColumnChooserItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridColumnChooserItem(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillGridItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridItem(nullptr, c.dc, c.rect, c.checked, c.hot, c.disabled); }},
      {"OnFillGridRowBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridRowBackground(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillReportCtrlRowBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillReportCtrlRowBackground(nullptr, c.dc, c.rect, c.checked, c.hot); }},
      {"OnDrawGridGroupUnderline", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridGroupUnderline(nullptr, c.dc, c.rect); }},
      {"OnFillGridDataBar", L::kClassic, [](LookCall& c) { c.look.OnFillGridDataBar(nullptr, c.dc, c.rect); }},
      {"OnDrawGridExpandingBox", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridExpandingBox(c.dc, CRect(4, 4, 13, 13), c.checked, RGB(0, 9, 9)); }},
      {"OnFillGanttChartBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGanttChartBackground(nullptr, c.dc, c.rect, RGB(240, 240, 250)); }},
      {"OnFillGanttChartCell", L::kClassic,
       [](LookCall& c) { c.look.OnFillGanttChartCell(nullptr, c.dc, c.rect, c.rect, kGanttColours, c.checked); }},
      {"OnDrawGanttHeaderCell", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGanttHeaderCell(nullptr, c.dc, c.rect, c.hot); }},
      {"OnDrawGanttHeaderText", L::kClassic,
       [](LookCall& c) {
         CDovoGanttHeaderCell cell;
         cell.m_rectCell = cell.m_rectClip = c.rect;
         c.look.OnDrawGanttHeaderText(nullptr, c.dc, cell, L"Wk 12", c.checked);
       }},
      {"OnFillGanttItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillGanttItem(nullptr, c.dc, c.rect, RGB(0, 90, 90)); }},
      // Ribbon frame.
      {"OnDrawRibbonCaption", L::kOffice2007, DrawRibbonCaption},
      {"OnDrawRibbonCategoryTab", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonBar bar;
         bar.m_nTabSeparatorPercentage = 60;
         CDovoRibbonCategory category(&bar, c.disabled ? 7 : 0);
         SetRibbonState(category.GetTab(), c);
         category.GetTab().m_bIsFocused = c.checked && c.hot;
         c.look.OnDrawRibbonCategoryTab(c.dc, &category.GetTab(), c.checked);
       }},
      {"OnDrawRibbonPanelCaption", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonPanel panel(L"Clipboard");
         panel.m_bIsHighlighted = c.hot;
         panel.m_bScenicLook = c.checked;
         c.look.OnDrawRibbonPanelCaption(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonLaunchButton", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonPanel panel(L"Clipboard");
         CDovoRibbonLaunchButton button;
         SetRibbonState(button, c);
         c.look.OnDrawRibbonLaunchButton(c.dc, &button, &panel);
       }},
      {"OnDrawDefaultRibbonImage", L::kOffice2007,
       [](LookCall& c) { c.look.OnDrawDefaultRibbonImage(c.dc, c.rect, c.disabled, c.pressed, c.hot); }},
      {"OnDrawRibbonCaptionButton", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonCaptionButton button(c.checked ? SC_MINIMIZE : SC_CLOSE);
         SetRibbonState(button, c);
         c.look.OnDrawRibbonCaptionButton(c.dc, &button);
       }},
      {"OnDrawRibbonApplicationButton", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonBar bar;
         bar.m_bScenicLook = c.disabled;
         CDovoRibbonApplicationButton button(&bar);
         SetRibbonState(button, c);
         button.m_bIsDroppedDown = c.checked;
         c.look.OnDrawRibbonApplicationButton(c.dc, &button);
       }},
      {"OnDrawRibbonCategoryScroll", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonCategoryScroll scroll(!c.checked);
         SetRibbonState(scroll, c);
         c.look.OnDrawRibbonCategoryScroll(c.dc, &scroll);
       }},
      {"OnDrawRibbonContextCaption", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonContextCaption caption(nullptr, c.disabled ? 0 : c.checked ? 7 : 2, 0);
         caption.SetRect(c.rect);
         c.look.OnDrawRibbonContextCaption(c.dc, &caption);
       }},
      // Styles below type 20 draw no frame; the checked column draws it as type 20 does.
      {"OnDrawRibbonMainPanelFrame", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         const int type = c.office2007().m_nType;
         if (c.checked) c.office2007().m_nType = 20;
         c.look.OnDrawRibbonMainPanelFrame(c.dc, &panel, c.rect);
         c.office2007().m_nType = type;
       }},
      {"OnFillRibbonMenuArea", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         c.look.OnFillRibbonMenuArea(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonRecentFilesFrame", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         c.look.OnDrawRibbonRecentFilesFrame(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonCategoryTabsBackground", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonCategory category(nullptr, c.checked ? 4 : 0);
         category.m_bIsPlainGradient = c.disabled;
         c.look.OnDrawRibbonCategoryTabsBackground(c.dc, &category, c.rect);
       }},
      {"OnDrawRibbonPanel", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonCategory category(nullptr, c.checked ? 4 : 0);
         CDovoRibbonPanel panel(L"Clipboard", &category);
         panel.m_bIsHighlighted = c.hot;
         panel.m_bScenicLook = c.disabled;
         const CRect caption(c.rect.left, c.rect.bottom - c.rect.Height() / 3, c.rect.right, c.rect.bottom);
         c.look.OnDrawRibbonPanel(c.dc, &panel, c.rect, caption);
       }},
      {"OnFillRibbonPanelMenuBar", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonPanelMenuBar bar;
         c.look.OnFillRibbonPanelMenuBar(c.dc, &bar, c.rect);
       }},
  };
  return table;
}
