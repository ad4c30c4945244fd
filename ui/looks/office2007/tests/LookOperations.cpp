/*
 * Builds the table of named drawing calls a look is put through; a row holds a label, a mask of
 * the looks it applies to and a function that makes the call on a LookCall. LookCall brings the
 * look, the DC, the cell's rectangle and the state flags. The rows turn the flags into arguments
 * or into members of small bars, buttons, tabs and panels, most of them built on the stack for one
 * call. Helpers above the table prepare what several rows share or what needs real windows. Rows
 * that change the DC's background mode or the look's own members put them back.
 */
#include "ui/looks/office2007/tests/LookOperations.h"

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoDockingBarScrollButton.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoShowAllButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonSlider.h"
#include "ui/looks/office2007/tests/DisplayedMainPanel.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoPopupWindow.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolBoxButton.h"

namespace {

using L = LookOperation;

// An empty list for calls that take one by reference; it is const and shared, so it must stay
// empty.
const CObList kNoCaptionButtons;

// A caption button at a rectangle of the test's choosing.
struct PlacedButton : CDovoCaptionButton {
  // The hit code goes to the base class. The rectangle is kept apart and returned by the override,
  // so a look that asks through GetRect() gets the cell without any caption layout having run.
  PlacedButton(UINT hit, const CRect& rect) : CDovoCaptionButton(hit), m_placed(rect) {}
  CRect GetRect() const override { return m_placed; }
  CRect m_placed;
};

// Two labelled tabs, the first active; the state picks the shape: checked flat and coloured, disabled style 8,
// else 3D.
struct StateTabs : CDovoTabWnd {
  // Reads the flags once, so a StateTabs must be built anew for each call. The style is set before
  // the tabs are added, and height and area come from the cell, so the tabs fill exactly the
  // rectangle being drawn.
  explicit StateTabs(const LookCall& c) {
    ModifyTabStyle(c.checked ? 1 : c.disabled ? 8 : 0);
    AddTab(nullptr, L"Inbox");
    AddTab(nullptr, L"Sent");
    // The tabs have no windows to show: only the index is drawn.
    m_iActiveTab = 0;
    // With the height equal to that of the tabs area, the tabs take up the whole cell.
    SetTabsHeight(c.rect.Height());
    SetTabsAreaRect(c.rect);
    // Tab 1 is the inactive one, and also the one that the plain OnDrawTab, OnFillTab and
    // OnDrawTabContent rows draw, so the highlight shows there.
    if (c.hot) SetHighlightedTab(1);
    // A coloured active tab gives its colour to the area under the tabs.
    if (c.checked) SetTabBkColor(0, RGB(250, 220, 120));
  }
};

// The group lives on the stack for this one call and only borrows toolBox, which may be null: one
// row passes null and the other a real tool box. The disabled flag is inverted on the way, so the
// last argument is FALSE in the disabled column alone.
void DrawTasksGroupCaption(LookCall& c, CDovoToolBoxEx* toolBox) {
  CDovoTasksPaneGroup group;
  group.m_pPane = toolBox;
  group.m_strName = L"Mail";
  group.m_rect = c.rect;
  c.look.OnDrawTasksGroupCaption(c.dc, &group, c.hot, c.pressed, !c.disabled);
}

// Copies the four flags into the form that RibbonStateElement takes; the ribbon status bar pane
// row uses it.
RibbonElementState ElementState(const LookCall& c) {
  RibbonElementState state;
  state.hot = c.hot;
  state.pressed = c.pressed;
  state.checked = c.checked;
  state.disabled = c.disabled;
  return state;
}

template <typename Element>
void SetRibbonState(Element& element, const LookCall& c) {
  // Checked is left out here. Callers that need it hand it over themselves, as a call argument for
  // the category tab or as m_bIsDroppedDown for the application button.
  element.SetRect(c.rect);
  element.m_bIsHighlighted = c.hot;
  element.m_bIsPressed = c.pressed;
  element.m_bIsDisabled = c.disabled;
}

// A ribbon bar in a frame of its own.
void DrawRibbonCaption(LookCall& c) {
  // As wide as the cell and 40 pixels high. The frame must exist before the ribbon window, which
  // DrawRibbonCaptionIn creates as its child, and it goes when this function returns.
  wintest::TestWindow frame(SIZE{c.rect.Width(), 40});
  DrawRibbonCaptionIn(c, frame.handle());
}

const COLORREF kGanttColours[12] = {RGB(250, 250, 250), RGB(200, 200, 200), RGB(230, 240, 250), RGB(120, 120, 120),
                                    RGB(0, 0, 0),       RGB(210, 220, 240), RGB(180, 190, 210), RGB(90, 90, 90),
                                    RGB(240, 244, 250), RGB(60, 90, 150),   RGB(255, 255, 255), RGB(30, 30, 30)};

// A day view of a planner without a colour of its own.
CDovoPlannerViewDay& PlannerDay() {
  // Created by the first planner row that runs and shared by the later ones, so a row must not
  // leave settings of its own in it. Rows that need a month view build one of their own.
  static CDovoPlannerViewDay day;
  return day;
}

// The day state a calendar cell is drawn in: today when checked, selected when pressed, marked when hot.
UINT CalendarDayState(const LookCall& c) {
  // The order decides where flags overlap. The checked hot column gives 1, not 0x800; the pressed
  // column, which is hot too, gives 0x40; normal and disabled both give 0.
  if (c.checked) return 1;
  if (c.pressed) return 0x40;
  return c.hot ? 0x800 : 0;
}

// A push button as the mouse and keyboard left it: hot, pushed and checked from the state.
struct PushButtonInState : CDovoButton {
  // The members are set directly, with no mouse or keyboard messages. Disabled is not carried
  // over, so the disabled column hands over the same button state as the normal one.
  explicit PushButtonInState(const LookCall& c) {
    m_bHighlighted = c.hot;
    m_bPushed = c.pressed;
    m_bChecked = c.checked;
  }
};

struct DialogInStyle : CDovoDialog {
  // Set in the constructor, so the dialog has the style on before the look sees it; the dialog is
  // not given a window.
  DialogInStyle() { m_Impl.m_bVisualManagerStyle = TRUE; }
};

// The first half pressed or hot; disabled disables both.
int SpinState(const LookCall& c) { return (c.pressed ? 1 : 0) | (c.hot ? 4 : 0) | (c.disabled ? 16 : 0); }

// A ribbon element over the whole cell in the state of the column; a split
// one has its menu part at the right.
template <typename Element>
struct StateRibbonButton : Element {
  // The members belong to a base class that depends on the template parameter, so they must be
  // reached through this->; without it the compiler would not look for them there.
  explicit StateRibbonButton(const LookCall& c, BOOL split = FALSE) {
    // Without a menu part the command part is the whole button. Both rectangles are set directly,
    // so no ribbon layout has to run.
    this->m_rect = this->m_rectCommand = c.rect;
    if (split) {
      // The menu part takes the right 12 pixels and starts where the command part ends. For a cell
      // from 0 to 60 the command covers 0 to 48 and the menu 48 to 60.
      this->m_rectCommand.right -= 12;
      this->m_rectMenu = CRect(this->m_rectCommand.right, c.rect.top, c.rect.right, c.rect.bottom);
      // Makes the handle non-null without creating a menu. It refers to no real menu, so it must
      // not be given to menu functions.
      this->m_hMenu = reinterpret_cast<HMENU>(1);
    }
    // Hot lights the button and its command part, not the menu part; a row that wants the menu
    // part lit sets m_bIsMenuHighlighted itself.
    this->m_bIsHighlighted = this->m_bIsCommandHighlighted = c.hot;
    this->m_bIsPressed = c.pressed;
    this->m_bIsChecked = c.checked;
    this->m_bIsDisabled = c.disabled;
  }
};

// The glyph box of a check box or radio button at the cell's top left.
CRect GlyphBox(const LookCall& c) { return CRect(c.rect.TopLeft(), CSize(16, 16)); }

// A property list in bar colours when the state is checked.
struct StylePropertyList : CDovoPropertyList {
  explicit StylePropertyList(const LookCall& c) { m_bControlBarColors = c.checked; }
};

// A control at the cell's rectangle on a bar window bigger than any cell.
void DrawChildOnBar(LookCall& c) {
  // The windows are declared before the CWnd objects, so they are destroyed after them. The child
  // window is placed at the cell's rectangle with the bar window as its parent.
  wintest::TestWindow barWindow(SIZE{160, 80});
  wintest::TestWindow childWindow(barWindow.handle(), c.rect);
  CDovoControlBar bar;
  // Attach enters the handle in MFC's permanent map. The child's parent is then found as this
  // CDovoControlBar, and not as a temporary CWnd without the bar's type.
  bar.Attach(barWindow.handle());
  CWnd child;
  child.Attach(childWindow.handle());
  c.look.OnFillParentBarBackground(&child, c.dc);
  // Both objects must let go before they are destroyed: a CWnd that still holds a handle destroys
  // the window in its destructor, and these windows belong to the TestWindow objects.
  child.Detach();
  bar.Detach();
}

// A desktop alert button whose parent erases in a colour of its own.
void ErasePopupButton(LookCall& c) {
  // Only background erasing is handled here; other messages go to the default procedure. The fill
  // covers the parent's whole client size of 160 by 80, so any offset the button uses still lands
  // on colour.
  wintest::TestWindow parent(SIZE{160, 80}, [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_ERASEBKGND) return ::DefWindowProcW(window, message, wParam, lParam);
    const HDC dc = reinterpret_cast<HDC>(wParam);
    const RECT whole{0, 0, 160, 80};
    // An opaque ExtTextOut with no text fills the rectangle with the background colour and needs
    // no brush. The old colour is kept and put back, because the DC belongs to whoever sent the
    // message.
    const COLORREF back = ::SetBkColor(dc, RGB(120, 160, 200));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    ::SetBkColor(dc, back);
    // A non-zero result tells Windows that the background is erased.
    return 1;
  });
  wintest::TestWindow buttonWindow(parent.handle(), c.rect);
  // The parent is attached too, although the call does not name it, so that looking up the
  // button's parent yields a permanent object.
  CWnd parentWnd;
  parentWnd.Attach(parent.handle());
  c.button.Attach(buttonWindow.handle());
  c.look.OnErasePopupWindowButton(c.dc, c.rect, &c.button);
  // c.button belongs to the LookCall and outlives this function, so it must give up the handle
  // before buttonWindow is destroyed.
  c.button.Detach();
  parentWnd.Detach();
}
}  // namespace

// Stands outside the unnamed namespace so that a caller with a frame window of its own can use it.
// The ribbon becomes a child at the frame's top left, as wide as the cell, and the frame's title
// is set to a fixed text before drawing. The frame is borrowed and outlives the call.
void DrawRibbonCaptionIn(LookCall& c, HWND frame) {
  wintest::TestWindow ribbonWindow(frame, {0, 0, c.rect.Width(), 40});
  CDovoRibbonBar bar;
  bar.Attach(ribbonWindow.handle());
  ::SetWindowTextW(frame, L"Inbox");
  // The quick access toolbar is described by hand because no layout runs: its position flag, its
  // element count and its rectangles are what the look can read.
  bar.m_bQuickAccessToolbarOnTop = c.checked;
  bar.m_nQATElements = 3;
  // Twenty pixels wide, inset by two at top and bottom. For a cell starting at 0 the toolbar
  // covers 4 to 24, its customize part 24 to 30, and the text starts at 36.
  bar.m_rectQAT = CRect(c.rect.left + 4, c.rect.top + 2, c.rect.left + 24, c.rect.bottom - 2);
  bar.m_rectQATCustomize = CRect(bar.m_rectQAT.right, bar.m_rectQAT.top, bar.m_rectQAT.right + 6, bar.m_rectQAT.bottom);
  // The hot, pressed and checked hot columns have hot set and so draw the caption of the Scenic
  // look.
  bar.SetScenicLook(c.hot);
  CRect text(c.rect.left + 36, c.rect.top, c.rect.right, c.rect.bottom);
  c.look.OnDrawRibbonCaption(c.dc, &bar, c.rect, text);
  // The window belongs to ribbonWindow, so the bar lets go of it before either is destroyed.
  bar.Detach();
}

// Each row is one call; the states of the columns pick its arguments.
const std::vector<LookOperation>& LookOperations() {
  // Built on the first call and kept for the life of the program. A name alone does not identify a
  // row: OnDrawMenuLabel and OnFillTasksGroupInterior both occur twice, with different masks.
  static const std::vector<LookOperation> table = {
      // Frames and captions.
      {"DrawNcBtn", L::kOffice2007,
       [](LookCall& c) {
         // The state number comes from captionButtonState(): 1 pressed, 2 hot, 0 for the other
         // columns. Disabled goes in separately as an inverted flag. The cast inside office2007()
         // is unchecked, so the row's mask must stay limited to that look.
         c.office2007().DrawNcBtn(c.dc, c.rect, SC_CLOSE, c.captionButtonState(), FALSE, !c.disabled, FALSE, TRUE);
       }},
      {"DrawNcCaption", L::kOffice2007,
       [](LookCall& c) {
         // Runs without a window: the style bits, both texts and the empty button list take the
         // place of what a frame would supply. Normal, hot, pressed and checked columns therefore
         // make the same call.
         c.office2007().DrawNcCaption(c.dc, c.rect, WS_OVERLAPPEDWINDOW, 0, L"Inbox", L"Mail", nullptr, FALSE,
                                      !c.disabled, FALSE, kNoCaptionButtons);
       }},
      {"DrawNcText", L::kOffice2007,
       [](LookCall& c) {
         c.office2007().DrawNcText(c.dc, c.rect, L"Inbox", L"Mail", FALSE, !c.disabled, FALSE, FALSE);
       }},
      // Bars, toolbar buttons and menus.
      {"OnFillBarBackground menu bar", L::kAll,
       [](LookCall& c) {
         // The bar is a plain object with no window created for it. What it adds to the call is
         // its class, which a look can test to choose a background.
         CDovoMenuBar bar;
         c.look.OnFillBarBackground(c.dc, &bar, c.rect, c.rect);
       }},
      {"OnDrawBarGripper", L::kAll,
       [](LookCall& c) {
         // Checked turns the orientation flag to FALSE, so both directions appear in one row of
         // the table. The separator row below does the same.
         CDovoToolBar bar;
         c.look.OnDrawBarGripper(c.dc, c.rect, !c.checked, &bar);
       }},
      {"OnDrawSeparator", L::kAll,
       [](LookCall& c) {
         CDovoToolBar bar;
         c.look.OnDrawSeparator(c.dc, &bar, c.rect, !c.checked);
       }},
      {"OnDrawControlBarCaption", L::kAll,
       [](LookCall& c) {
         // The disabled column passes FALSE for the flag, the others TRUE. The last rectangle is
         // empty, so no room for buttons is described.
         CDovoDockingControlBar bar;
         c.look.OnDrawControlBarCaption(c.dc, &bar, !c.disabled, c.rect, CRect());
       }},
      {"OnFillMiniFrameCaption", Except(L::kAll, L::kWindowsTheme),
       [](LookCall& c) {
         CDovoMiniFrameWnd frame;
         c.look.OnFillMiniFrameCaption(c.dc, c.rect, &frame, !c.disabled);
       }},
      {"OnDrawMiniFrameBorder", L::kAll,
       [](LookCall& c) {
         // Taken as a rectangle, (3, 3, 3, 3) is empty; its four numbers serve as the border's
         // width on each side.
         CDovoMiniFrameWnd frame;
         c.look.OnDrawMiniFrameBorder(c.dc, &frame, c.rect, CRect(3, 3, 3, 3));
       }},
      {"OnDrawFloatingToolbarBorder", L::kAll,
       [](LookCall& c) {
         CDovoToolBar bar;
         c.look.OnDrawFloatingToolbarBorder(c.dc, &bar, c.rect, CRect(3, 3, 3, 3));
       }},
      {"OnDrawStatusBarPaneBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawStatusBarPaneBorder(c.dc, nullptr, c.rect, 1, c.pressed ? SBPS_POPOUT : 0); }},
      {"OnDrawCaptionBarInfoArea", L::kAll,
       [](LookCall& c) {
         CDovoCaptionBar bar;
         c.look.OnDrawCaptionBarInfoArea(c.dc, &bar, c.rect);
       }},
      {"OnFillOutlookPageButton", L::kAll,
       [](LookCall& c) {
         // The call takes a text colour variable. It starts as black, and whatever the call leaves
         // in it is dropped, because the table is about pixels; other rows with a local text
         // colour work alike.
         COLORREF text = RGB(0, 0, 0);
         c.look.OnFillOutlookPageButton(c.dc, c.rect, c.hot, c.pressed, text);
       }},
      {"OnDrawOutlookPageButtonBorder", Except(L::kAll, L::kWindowsTheme),
       [](LookCall& c) {
         // A copy, so that a change the call makes to its rectangle does not reach c.rect.
         CRect face = c.rect;
         c.look.OnDrawOutlookPageButtonBorder(c.dc, face, c.hot, c.pressed);
       }},
      {"DrawSeparator", L::kOffice2007,
       [](LookCall& c) { c.office2007().DrawSeparator(c.dc, c.rect, c.pen1, c.pen2, !c.checked); }},
      {"DrawStandardSeparator", L::kOffice2007,
       [](LookCall& c) { c.office2007().DrawStandardSeparator(c.dc, c.rect, !c.checked); }},
      {"OnFillButtonInterior", L::kAll,
       [](LookCall& c) { c.look.OnFillButtonInterior(c.dc, &c.toolbarButton, c.rect, c.buttonState()); }},
      {"OnDrawMenuSystemButton", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuSystemButton(c.dc, c.rect, SC_CLOSE, c.buttonStyle(), c.hot); }},
      {"OnHighlightMenuItem", L::kAll,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnHighlightMenuItem(c.dc, &c.menuItem, c.rect, text);
       }},
      {"OnDrawMenuCheck", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuCheck(c.dc, &c.menuItem, c.rect, c.hot, FALSE); }},
      {"OnDrawMenuCheck radio", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuCheck(c.dc, &c.menuItem, c.rect, c.hot, TRUE); }},
      {"OnDrawTearOffCaption", L::kAll, [](LookCall& c) { c.look.OnDrawTearOffCaption(c.dc, c.rect, c.hot); }},
      {"OnDrawMenuScrollButton", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuScrollButton(c.dc, c.rect, c.checked, c.hot, c.pressed, c.disabled); }},
      {"OnDrawShowAllMenuItems", L::kAll,
       [](LookCall& c) { c.look.OnDrawShowAllMenuItems(c.dc, c.rect, c.buttonState()); }},
      {"OnDrawStatusBarSizeBox", L::kAll, [](LookCall& c) { c.look.OnDrawStatusBarSizeBox(c.dc, nullptr, c.rect); }},
      {"OnDrawMenuItemButton", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuItemButton(c.dc, &c.menuItem, c.rect, c.hot, c.disabled); }},
      // The 2007 look draws only the shadow of a button's open menu window; its own tests show that.
      {"OnDrawButtonBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawButtonBorder(c.dc, &c.toolbarButton, c.rect, c.buttonState()); }},
      {"OnFillHighlightedArea", L::kOffice2003Family,
       [](LookCall& c) {
         // The brush is the look's own and is reached through officeXP(), whose cast is unchecked.
         // The mask must therefore name only looks built on the Office XP one.
         c.officeXP().OnFillHighlightedArea(c.dc, c.rect, &c.officeXP().m_brHighlight, &c.toolbarButton);
       }},
      {"OnDrawMenuButtonBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuButtonBorder(c.dc, &c.menuItem, c.rect, c.buttonState(), !c.checked); }},
      {"OnHighlightRarelyUsedMenuItems", L::kAll,
       [](LookCall& c) { c.look.OnHighlightRarelyUsedMenuItems(c.dc, c.rect); }},
      {"OnDrawMenuBorder", L::kAll,
       [](LookCall& c) {
         // The popup menu is neither created as a window nor shown; the border is drawn in the
         // cell's rectangle.
         CDovoPopupMenu menu;
         c.look.OnDrawMenuBorder(c.dc, &menu, c.rect);
       }},
      {"OnDrawMenuResizeBar", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuResizeBar(c.dc, c.rect, c.checked ? 1 : 2); }},
      {"OnDrawPin", L::kAll,
       [](LookCall& c) { c.look.OnDrawPin(c.dc, c.rect, c.checked, FALSE, c.hot, c.pressed, c.hot); }},
      // Tabs, tasks pane, headers, combo boxes, edits, spins, check boxes and radio buttons.
      {"OnEraseTabsArea", L::kAll,
       [](LookCall& c) {
         // The tab window is built again for each call, so the style, highlight and colour of one
         // column cannot carry over into the next.
         StateTabs tabs(c);
         c.look.OnEraseTabsArea(c.dc, c.rect, &tabs);
       }},
      {"OnDrawTab", L::kAll,
       [](LookCall& c) {
         // Index 1 is the tab StateTabs highlights when hot. Pressed goes in as the flag behind
         // the index, so the pressed column sets that flag and highlights the tab at once.
         StateTabs tabs(c);
         c.look.OnDrawTab(c.dc, c.rect, 1, c.pressed, &tabs);
       }},
      {"OnFillTab", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // A colour of its own, so the fill can be told from the look's colours; the brush is a
         // local and lives until the call is over.
         CBrush fill(RGB(90, 140, 200));
         c.look.OnFillTab(c.dc, c.rect, &fill, 1, c.pressed, &tabs);
       }},
      {"OnDrawTabContent", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // The last argument is a COLORREF, and -1 is a value no RGB colour can have; the row
         // gives no text colour of its own.
         c.look.OnDrawTabContent(c.dc, c.rect, 1, c.pressed, &tabs, static_cast<COLORREF>(-1));
       }},
      {"OnEraseTabContentArea", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnEraseTabContentArea(c.dc, c.rect, &tabs);
       }},
      {"OnEraseTabsButton", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // c.button carries hot and pressed from the LookCall's constructor, so the button and the
         // tabs behind it show the same column.
         c.look.OnEraseTabsButton(c.dc, c.rect, &c.button, &tabs);
       }},
      {"OnDrawTabButton", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTabButton(c.dc, c.rect, &tabs, 0, c.hot, c.pressed, c.disabled);
       }},
      {"OnDrawTabsButtonBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawTabsButtonBorder(c.dc, c.rect, &c.button, c.ownerDrawState(), nullptr); }},
      {"OnDrawScrollButtons", L::kAll, [](LookCall& c) { c.look.OnDrawScrollButtons(c.dc, c.rect, 1, 0, c.hot); }},
      {"OnDrawHeaderCtrlBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawHeaderCtrlBorder(&c.header, c.dc, c.rect, c.pressed, c.hot); }},
      {"OnDrawComboBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawComboBorder(c.dc, c.rect, c.disabled, c.pressed, c.hot, nullptr); }},
      {"OnDrawEditBoxBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawEditBoxBorder(c.dc, c.rect, c.disabled, c.hot, nullptr); }},
      {"OnFillSpinButton", L::kOffice2007,
       [](LookCall& c) { c.officeXP().OnFillSpinButton(c.dc, nullptr, c.rect, c.disabled); }},
      {"OnDrawComboDropButton", L::kAll,
       [](LookCall& c) { c.look.OnDrawComboDropButton(c.dc, c.rect, c.disabled, c.pressed, c.hot, nullptr); }},
      {"OnDrawTasksGroupCaption", L::kAll, [](LookCall& c) { DrawTasksGroupCaption(c, nullptr); }},
      {"OnDrawTasksGroupCaption tool box", L::kAll,
       [](LookCall& c) {
         // Same call as the row before, but the group now has a pane to belong to. The tool box
         // must outlive the call, since the group keeps only a pointer to it.
         CDovoToolBoxEx toolBox;
         DrawTasksGroupCaption(c, &toolBox);
       }},
      {"OnDrawTask", L::kAll,
       [](LookCall& c) {
         CDovoTasksPaneTask task;
         // Checked clears the command ID and the other columns use 1, so a look that treats a task
         // without a command differently shows both forms.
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
      {"OnDrawControlBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawControlBorder(c.dc, c.rect, nullptr, c.checked); }},
      {"OnDrawControlBorderSysColors", L::kClassic,
       [](LookCall& c) { c.look.OnDrawControlBorderSysColors(c.dc, c.rect, nullptr, c.checked); }},
      {"OnDrawCalculatorButton", L::kAll,
       [](LookCall& c) {
         // Pressed is asked before hot, because the pressed column sets both; it gives 1, hot
         // alone 2 and the rest 0. The number after it is zero except in the checked columns.
         c.look.OnDrawCalculatorButton(c.dc, c.rect, nullptr,
                                       c.pressed ? 1
                                       : c.hot   ? 2
                                                 : 0,
                                       c.checked ? 55 : 0, nullptr);
       }},
      {"OnDrawCalculatorDisplay", L::kAll,
       [](LookCall& c) { c.look.OnDrawCalculatorDisplay(c.dc, c.rect, L"12", c.checked, nullptr); }},
      {"OnFillListBox", L::kClassic, [](LookCall& c) { c.look.OnFillListBox(c.dc, nullptr, c.rect); }},
      {"OnFillListBoxItem", L::kAll,
       [](LookCall& c) { c.look.OnFillListBoxItem(c.dc, nullptr, 0, c.rect, c.hot, c.checked); }},
      {"OnFillComboBoxItem", L::kAll,
       [](LookCall& c) { c.look.OnFillComboBoxItem(c.dc, nullptr, 0, c.rect, c.hot, c.checked); }},
      {"OnDrawSliderChannel", L::kAll,
       [](LookCall& c) { c.look.OnDrawSliderChannel(c.dc, nullptr, FALSE, c.rect, c.checked); }},
      {"OnDrawSliderThumb", L::kAll,
       [](LookCall& c) {
         c.look.OnDrawSliderThumb(c.dc, nullptr, c.rect, c.hot, c.pressed, c.disabled, FALSE, TRUE, TRUE, FALSE);
       }},
      {"OnDrawSliderTic", L::kClassic,
       [](LookCall& c) { c.look.OnDrawSliderTic(c.dc, nullptr, c.rect, FALSE, TRUE, c.checked); }},
      {"OnDrawSliderPointer", L::kClassic,
       [](LookCall& c) { c.look.OnDrawSliderPointer(c.dc, nullptr, c.rect, TRUE, FALSE, TRUE, c.checked); }},
      {"OnDrawClearButton", L::kAll, [](LookCall& c) { c.look.OnDrawClearButton(c.dc, &c.button, c.rect); }},
      {"OnDrawAppBarBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawAppBarBorder(c.dc, nullptr, c.rect, CRect(4, 4, 4, 4)); }},
      {"OnDrawOutlookBarSplitter", L::kAll, [](LookCall& c) { c.look.OnDrawOutlookBarSplitter(c.dc, c.rect); }},
      {"OnFillOutlookBarCaption", L::kAll,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         c.look.OnFillOutlookBarCaption(c.dc, c.rect, text);
       }},
      {"OnDrawOutlookBarFrame", L::kClassic, [](LookCall& c) { c.look.OnDrawOutlookBarFrame(c.dc, c.rect); }},
      {"OnFillAutoHideButtonBackground", Except(L::kAll, L::kVS2005 | L::kVS2008),
       [](LookCall& c) {
         // The button has no window or caption; only its side differs, top when checked and left
         // otherwise.
         CDovoAutoHideButton button;
         button.SetAlignment(c.checked ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
         c.look.OnFillAutoHideButtonBackground(c.dc, c.rect, &button);
       }},
      {"OnDrawBrowseButton", L::kAll,
       [](LookCall& c) {
         COLORREF text = RGB(0, 0, 0);
         // The same numbering as captionButtonState(): pressed 1, hot 2, otherwise 0.
         c.look.OnDrawBrowseButton(c.dc, c.rect, nullptr, c.pressed ? 1 : c.hot ? 2 : 0, text);
       }},
      {"OnDrawAppBarCaption", L::kClassic,
       [](LookCall& c) { c.look.OnDrawAppBarCaption(c.dc, nullptr, c.rect, L"Folders"); }},
      {"OnDrawAutoHideButtonBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawAutoHideButtonBorder(c.dc, c.rect, CRect(1, 2, 1, 0), nullptr); }},
      // The VS looks draw the whole button as its border: the side by state, hot when hot.
      {"OnDrawAutoHideButtonBorder VS2005 and VS2008", L::kVS2005 | L::kVS2008,
       [](LookCall& c) {
         CDovoAutoHideButton button;
         // Three sides share the row: top for the two checked columns, right for disabled, left
         // for normal, hot and pressed. The highlight is set apart from the side, so the checked
         // hot column draws a highlighted button at the top.
         button.SetAlignment(c.checked ? CBRS_ALIGN_TOP : c.disabled ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT);
         button.SetHighlighted(c.hot);
         c.look.OnDrawAutoHideButtonBorder(c.dc, c.rect, CRect(1, 2, 1, 0), &button);
       }},
      // Classic grid, report and Gantt defaults.
      {"OnFillGridBackground", L::kClassic, [](LookCall& c) { c.look.OnFillGridBackground(c.dc, c.rect); }},
      {"OnFillGridHeaderBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillGridHeaderBackground(nullptr, c.dc, c.rect); }},
      {"OnFillGridRowHeaderBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillGridRowHeaderBackground(nullptr, c.dc, c.rect); }},
      {"OnDrawGridHeaderItemBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridHeaderItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridRowHeaderItemBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridRowHeaderItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridSelectAllAreaBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridSelectAllAreaBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnFillGridSelectAllAreaBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillGridSelectAllAreaBackground(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnDrawGridSelectAllMarker", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridSelectAllMarker(nullptr, c.dc, c.rect, 0, c.pressed); }},
      {"OnDrawGridSortArrow", L::kClassic,
       [](LookCall& c) { c.look.OnDrawGridSortArrow(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillGridGroupByBoxBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillGridGroupByBoxBackground(c.dc, c.rect); }},
      // The 2007 look leaves the group-by hint's background as it is.
      {"OnFillGridGroupByBoxTitleBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridGroupByBoxTitleBackground(c.dc, c.rect); }},
      {"OnDrawGridGroupByBoxItemBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridGroupByBoxItemBorder(nullptr, c.dc, c.rect, c.pressed); }},
      {"OnFillGridGroupBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridGroupBackground(nullptr, c.dc, c.rect); }},
      {"OnDrawGridSelectionBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridSelectionBorder(nullptr, c.dc, c.rect, c.hot, FALSE, FALSE); }},
      {"OnDrawGridDataBorder", L::kAll, [](LookCall& c) { c.look.OnDrawGridDataBorder(nullptr, c.dc, c.rect); }},
      {"OnDrawGridCaptionRow", L::kClassic, [](LookCall& c) { c.look.OnDrawGridCaptionRow(nullptr, c.dc, c.rect); }},
      {"OnFillGridColumnChooserItem", L::kAll,
       [](LookCall& c) { c.look.OnFillGridColumnChooserItem(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillGridItem", L::kClassic,
       [](LookCall& c) { c.look.OnFillGridItem(nullptr, c.dc, c.rect, c.checked, c.hot, c.disabled); }},
      {"OnFillGridRowBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillGridRowBackground(nullptr, c.dc, c.rect, c.checked); }},
      {"OnFillReportCtrlRowBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillReportCtrlRowBackground(nullptr, c.dc, c.rect, c.checked, c.hot); }},
      {"OnDrawGridGroupUnderline", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridGroupUnderline(nullptr, c.dc, c.rect); }},
      {"OnFillGridDataBar", L::kAll, [](LookCall& c) { c.look.OnFillGridDataBar(nullptr, c.dc, c.rect); }},
      {"OnDrawGridExpandingBox", L::kAll,
       [](LookCall& c) { c.look.OnDrawGridExpandingBox(c.dc, CRect(4, 4, 13, 13), c.checked, RGB(0, 9, 9)); }},
      {"OnFillGanttChartBackground", L::kClassic,
       [](LookCall& c) { c.look.OnFillGanttChartBackground(nullptr, c.dc, c.rect, RGB(240, 240, 250)); }},
      {"OnFillGanttChartCell", L::kClassic,
       [](LookCall& c) { c.look.OnFillGanttChartCell(nullptr, c.dc, c.rect, c.rect, kGanttColours, c.checked); }},
      {"OnDrawGanttHeaderCell", L::kAll,
       [](LookCall& c) {
         CDovoGanttHeaderCell cell;
         // Cell and clip rectangle are the same, so no part of the header cell is cut off.
         cell.m_rectCell = cell.m_rectClip = c.rect;
         c.look.OnDrawGanttHeaderCell(nullptr, c.dc, cell, c.hot);
       }},
      {"OnDrawGanttHeaderText", L::kClassic,
       [](LookCall& c) {
         CDovoGanttHeaderCell cell;
         // Filled like the cell in the row before; here the text is passed in, and checked goes in
         // as the last flag.
         cell.m_rectCell = cell.m_rectClip = c.rect;
         c.look.OnDrawGanttHeaderText(nullptr, c.dc, cell, L"Wk 12", c.checked);
       }},
      {"OnFillGanttItem", L::kAll,
       [](LookCall& c) { c.look.OnFillGanttItem(nullptr, c.dc, c.rect, RGB(0, 90, 90), 0.5); }},
      // Classic captions, caption bar and status bar.
      {"OnDrawControlBarCaptionText", L::kAll,
       [](LookCall& c) {
         // As the docking bar calls it, over its filled caption.
         const int mode = c.dc->SetBkMode(TRANSPARENT);
         c.look.OnDrawControlBarCaptionText(c.dc, nullptr, !c.disabled, L"Folders of the mailbox", c.rect);
         // Puts back the mode that SetBkMode returned, so the DC leaves the row as it came.
         c.dc->SetBkMode(mode);
       }},
      {"OnDrawCaptionButton", L::kAll,
       [](LookCall& c) {
         // CDovoCaptionButton would otherwise work out its own place, so PlacedButton supplies the
         // cell's rectangle through GetRect().
         PlacedButton button(CDovoCaptionButton::kHitClose, c.rect);
         button.m_bPushed = c.pressed;
         // The button has no separate hot flag set here: m_bFocused stands for hot. Checked and
         // disabled do not go into the button but into the call.
         button.m_bFocused = c.hot;
         c.look.OnDrawCaptionButton(c.dc, &button, c.checked, TRUE, FALSE, c.disabled);
       }},
      {"OnDrawDockingBarScrollButton", L::kAll,
       [](LookCall& c) {
         CDovoDockingBarScrollButton button(CDovoDockingBarScrollButton::kHitDown);
         // This button's rectangle is a plain member, so it can be set directly and needs no
         // override like PlacedButton's.
         button.m_rect = c.rect;
         button.m_bPushed = c.pressed;
         button.m_bFocused = c.hot;
         c.look.OnDrawDockingBarScrollButton(c.dc, &button);
       }},
      {"OnDrawSlider", L::kAll,
       [](LookCall& c) {
         CDovoSlider slider;
         // Two flags vary together. Normal and disabled draw a left slider with FALSE, checked a
         // left one with TRUE; the hot, pressed and checked hot columns draw a right one with
         // TRUE.
         slider.m_dwBarStyle = c.hot ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
         c.look.OnDrawSlider(c.dc, &slider, c.rect, c.checked || c.hot);
       }},
      {"OnDrawCaptionBarBorder", L::kAll,
       [](LookCall& c) {
         // Only the checked columns give a colour for the bar; the others pass -1, which is no RGB
         // colour, and leave the choice to the look.
         c.look.OnDrawCaptionBarBorder(c.dc, nullptr, c.rect, c.checked ? RGB(200, 220, 250) : static_cast<COLORREF>(-1),
                                       c.disabled);
       }},
      {"OnFillCaptionBarButton", L::kAll,
       [](LookCall& c) {
         CDovoCaptionBar bar;
         // Message bar mode is off in the checked columns here and on there in the border row
         // below. Between the two rows, both modes occur.
         bar.m_bIsMessageBarMode = !c.checked;
         c.look.OnFillCaptionBarButton(c.dc, &bar, c.rect, c.pressed, c.hot, c.disabled, FALSE, FALSE);
       }},
      {"OnDrawCaptionBarButtonBorder", L::kAll,
       [](LookCall& c) {
         CDovoCaptionBar bar;
         bar.m_bIsMessageBarMode = c.checked;
         c.look.OnDrawCaptionBarButtonBorder(c.dc, &bar, c.rect, c.pressed, c.hot, c.disabled, FALSE, FALSE);
       }},
      {"OnDrawCaptionBarCloseButton", L::kAll,
       [](LookCall& c) {
         // The last argument is a colour: white in the checked columns and black in the rest. The
         // bar itself is null.
         c.look.OnDrawCaptionBarCloseButton(c.dc, nullptr, c.rect, c.pressed, c.hot,
                                            c.checked ? RGB(255, 255, 255) : RGB(0, 0, 0));
       }},
      {"OnDrawStatusBarProgress", L::kAll,
       [](LookCall& c) {
         // Half full, or empty when disabled. The large numbers matter to a look that scales them:
         // 30000000 times a width of 72 pixels is 2160000000, more than a signed 32-bit int can
         // hold, so the product needs a wider type.
         c.look.OnDrawStatusBarProgress(c.dc, nullptr, c.rect, 60000000, c.disabled ? 0 : 30000000, RGB(0, 120, 215),
                                        c.checked ? RGB(200, 230, 250) : static_cast<COLORREF>(-1),
                                        static_cast<COLORREF>(-1), !c.hot);
       }},
      {"OnDrawInactiveCaptionBox", L::kAll, [](LookCall& c) { c.look.OnDrawInactiveCaptionBox(c.dc, c.rect); }},
      // Ribbon status bar panes, slider and progress bar.
      {"OnDrawRibbonStatusBarPane", L::kAll,
       [](LookCall& c) {
         // The pane gets its rectangle and its flags through the template's constructor, which is
         // why the flags are first packed by ElementState.
         RibbonStateElement<CDovoRibbonStatusBarPane> pane(c.rect, ElementState(c));
         c.look.OnDrawRibbonStatusBarPane(c.dc, nullptr, &pane);
       }},
      {"OnDrawRibbonSliderZoomButton", L::kAll,
       [](LookCall& c) {
         // A default slider is enough, because the flags, including which button is meant, go in
         // as arguments.
         CDovoRibbonSlider slider;
         c.look.OnDrawRibbonSliderZoomButton(c.dc, &slider, c.rect, c.checked, c.hot, c.pressed, c.disabled);
       }},
      {"OnDrawRibbonSliderChannel", L::kAll,
       [](LookCall& c) {
         // Writing DWORD{...} converts the enumerator, so both arms of the conditional have one
         // unsigned type. Checked gives a vertical channel in the same cell.
         CDovoRibbonSlider slider(0, 100, c.checked ? DWORD{CDovoRibbonSlider::kVertical} : 0);
         c.look.OnDrawRibbonSliderChannel(c.dc, &slider, c.rect);
       }},
      {"OnDrawRibbonSliderThumb", L::kAll,
       [](LookCall& c) {
         // The ticks are a property of the slider, while hot, pressed and disabled are arguments
         // of the call.
         CDovoRibbonSlider slider(0, 100, c.checked ? DWORD{CDovoRibbonSlider::kTicksBothSides} : 0);
         c.look.OnDrawRibbonSliderThumb(c.dc, &slider, c.rect, c.hot, c.pressed, c.disabled);
       }},
      // Pressed is full, checked infinite, disabled vertical; the others are at 60 %.
      {"OnDrawRibbonProgressBar", L::kAll,
       [](LookCall& c) {
         CDovoRibbonProgressBar progress(0, 100, 22, c.disabled);
         // The position only feeds the chunk calculation below and what the look reads from the
         // bar. The pressed column takes the full range of 100.
         progress.SetPos(c.pressed ? 100 : 60);
         CRect chunk = c.rect;
         if (c.disabled) {
           // A vertical bar fills from the bottom, so the top edge moves: with a height of 40 at
           // 60 % the chunk is 24 high and starts 16 below the cell's top.
           chunk.top = chunk.bottom - chunk.Height() * progress.GetPos() / 100;
         } else {
           // Multiplies before dividing, so whole-number division costs less than a pixel: a width
           // of 80 at 60 % gives 48, and 100 % gives the full width.
           chunk.right = chunk.left + chunk.Width() * progress.GetPos() / 100;
         }
         // The chunk is computed in the checked columns as well, though the last flag then marks
         // the bar as infinite.
         c.look.OnDrawRibbonProgressBar(c.dc, &progress, c.rect, chunk, c.checked);
       }},
      // Push buttons, group boxes, dialogs and small controls; the classic look leaves push buttons to the controls.
      {"OnDrawPushButton", L::kOfficeXPFamily,
       [](LookCall& c) {
         // The state goes in through the button alone; the call itself has no flags for it.
         PushButtonInState button(c);
         COLORREF text = RGB(0, 0, 0);
         c.look.OnDrawPushButton(c.dc, c.rect, &button, text);
       }},
      {"OnDrawGroup", L::kAll,
       [](LookCall& c) {
         // The group box draws its caption over its parent's background.
         CDovoGroup group;
         const int mode = c.dc->SetBkMode(TRANSPARENT);
         c.look.OnDrawGroup(c.dc, &group, c.rect, c.checked ? L"" : L"Options");
         // Undoes the transparent mode, so text drawn later into the DC is not affected.
         c.dc->SetBkMode(mode);
       }},
      {"OnFillDialog", L::kAll, [](LookCall& c) { c.look.OnFillDialog(c.dc, nullptr, c.rect); }},
      {"OnDrawDialogSizeGrip", L::kAll,
       [](LookCall& c) {
         DialogInStyle dialog;
         // The dialog has no window, so the grip's place comes wholly from the cell's rectangle.
         c.look.OnDrawDialogSizeGrip(c.dc, &dialog, c.rect);
       }},
      {"OnDrawSpinButtons", L::kAll,
       [](LookCall& c) { c.look.OnDrawSpinButtons(c.dc, c.rect, SpinState(c), FALSE, nullptr); }},
      {"OnDrawSpinButtons horizontal", L::kAll,
       [](LookCall& c) { c.look.OnDrawSpinButtons(c.dc, c.rect, SpinState(c), TRUE, nullptr); }},
      // Scroll bars, popups, menus, tooltips and lists.
      {"OnScrollBarFillBackground", L::kOffice2007,
       [](LookCall& c) {
         // Checked makes the bar vertical or horizontal by way of the inverted flag. The TRUE
         // before the last argument is fixed here and in the button row; the thumb's call takes no
         // such flag.
         c.look.OnScrollBarFillBackground(c.dc, &c.scrollBar, c.rect, !c.checked, c.hot, c.pressed, TRUE, c.disabled);
       }},
      {"OnScrollBarDrawButton", L::kOffice2007,
       [](LookCall& c) {
         c.look.OnScrollBarDrawButton(c.dc, &c.scrollBar, c.rect, !c.checked, c.hot, c.pressed, TRUE, c.disabled);
       }},
      {"OnScrollBarDrawThumb", L::kOffice2007,
       [](LookCall& c) {
         c.look.OnScrollBarDrawThumb(c.dc, &c.scrollBar, c.rect, !c.checked, c.hot, c.pressed, c.disabled);
       }},
      {"OnEraseMDIClientArea", L::kOffice2007, [](LookCall& c) { c.look.OnEraseMDIClientArea(c.dc, c.rect); }},
      {"OnErasePopupWindowBackground", L::kAll,
       [](LookCall& c) { c.look.OnErasePopupWindowBackground(c.dc, c.rect); }},
      {"OnFillPopupWindowCaption", L::kAll,
       [](LookCall& c) {
         // Checked: the large caption; hot: the small one.
         CDovoPopupWindow popup;
         // The pressed column is hot as well, so it shows the small caption too. Checked sets both
         // flags, so the large caption is a small one with the second flag added.
         popup.m_bSmallCaption = c.checked || c.hot;
         popup.m_bLargeCaption = c.checked;
         c.look.OnFillPopupWindowCaption(c.dc, c.rect, &popup);
       }},
      {"OnDrawEtchedSeparator", L::kOffice2007,
       [](LookCall& c) { c.look.OnDrawEtchedSeparator(c.dc, nullptr, c.rect, !c.checked); }},
      {"OnDrawDateTimeDropButton", L::kAll,
       [](LookCall& c) {
         // A disabled button is not passed as hot. No column sets both flags, so this matters only
         // for a LookCall built from some other state.
         const BOOL hot = c.hot && !c.disabled;
         c.look.OnDrawDateTimeDropButton(c.dc, c.rect, c.disabled, c.pressed, hot, nullptr);
       }},
      {"OnFillPropSheetHeaderArea", L::kAll,
       [](LookCall& c) {
         // Passed as a variable because the call may answer through it; the answer is not used.
         BOOL drawLine = TRUE;
         c.look.OnFillPropSheetHeaderArea(c.dc, nullptr, c.rect, drawLine);
       }},
      {"OnDrawMenuLabel", L::kOffice2007, [](LookCall& c) { c.look.OnDrawMenuLabel(c.dc, c.rect); }},
      // Classic bars and buttons.
      {"OnFillBarBackground caption bar", L::kAll,
       [](LookCall& c) {
         CDovoCaptionBar bar;
         // Shows both kinds of caption bar, the message bar in the checked columns.
         bar.m_bIsMessageBarMode = c.checked;
         c.look.OnFillBarBackground(c.dc, &bar, c.rect, c.rect);
       }},
      {"OnFillBarBackground Outlook pane", L::kAll,
       [](LookCall& c) {
         CDovoOutlookBarPane pane;
         // The last rectangle is empty here, while the menu bar and caption bar rows pass the cell
         // a second time.
         c.look.OnFillBarBackground(c.dc, &pane, c.rect, CRect());
       }},
      {"OnFillButtonInterior Show-All item", L::kAll,
       [](LookCall& c) {
         // Differs from the plain OnFillButtonInterior row by the button's class; the button has
         // no state of its own, so buttonState() alone tells the columns apart.
         CDovoShowAllButton button;
         c.look.OnFillButtonInterior(c.dc, &button, c.rect, c.buttonState());
       }},
      // The 2003 and 2007 bars meet without borders.
      {"OnDrawBarBorder", L::kClassic | L::kOfficeXP | L::kWindowsTheme,
       [](LookCall& c) {
         CDovoToolBar bar;
         // All four borders are switched on in the style, since a new bar need not have them.
         // Checked lets the bar float.
         bar.m_dwBarStyle = CBRS_BORDER_ANY;
         bar.m_bCanFloat = c.checked;
         // A copy again, so an adjusted rectangle stays inside this row.
         CRect rect = c.rect;
         c.look.OnDrawBarBorder(c.dc, &bar, rect);
       }},
      {"OnFillMenuImageRect", L::kAll,
       [](LookCall& c) { c.look.OnFillMenuImageRect(c.dc, &c.menuItem, c.rect, c.buttonState()); }},
      {"OnDrawMenuImageRectBorder", L::kClassic,
       [](LookCall& c) { c.look.OnDrawMenuImageRectBorder(c.dc, &c.menuItem, c.rect, c.buttonState()); }},
      {"OnDrawMenuLabel", L::kAll, [](LookCall& c) { c.look.OnDrawMenuLabel(c.dc, c.rect); }},
      {"OnFillCommandsListBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillCommandsListBackground(c.dc, c.rect, c.checked); }},
      {"OnDrawMenuArrowOnCustomizeList", L::kAll,
       [](LookCall& c) { c.look.OnDrawMenuArrowOnCustomizeList(c.dc, c.rect, c.checked); }},
      {"OnFillComboEditArea", L::kAll,
       [](LookCall& c) { c.look.OnFillComboEditArea(c.dc, c.rect, c.disabled, c.pressed, c.hot, nullptr); }},
      {"OnDrawMenuShadow", L::kAll,
       [](LookCall& c) {
         CRect menu = c.rect;
         // Takes four pixels off the right and bottom, as many as the shadow's depth in the call,
         // so the shadow falls inside the cell: an 80 by 40 cell leaves a 76 by 36 menu.
         menu.DeflateRect(0, 0, 4, 4);
         c.look.OnDrawMenuShadow(c.dc, menu, CRect(), 4, 100, 65, nullptr, nullptr, c.checked);
       }},
      // Ribbon buttons, edits and galleries.
      {"OnFillRibbonButton", L::kAll,
       [](LookCall& c) {
         // A whole button without a menu part: the command rectangle equals the cell.
         StateRibbonButton<CDovoRibbonButton> button(c);
         c.look.OnFillRibbonButton(c.dc, &button);
       }},
      {"OnFillRibbonButton split", L::kAll,
       [](LookCall& c) {
         // The same call on a button whose right 12 pixels are its menu part.
         StateRibbonButton<CDovoRibbonButton> button(c, TRUE);
         c.look.OnFillRibbonButton(c.dc, &button);
       }},
      {"OnFillRibbonButton edit", L::kAll,
       [](LookCall& c) {
         // An edit goes through the same method as the buttons, so its class is what lets a look
         // fill it differently.
         StateRibbonButton<CDovoRibbonEdit> edit(c);
         c.look.OnFillRibbonButton(c.dc, &edit);
       }},
      {"OnDrawRibbonButtonBorder", L::kOffice2007,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonEdit> edit(c);
         c.look.OnDrawRibbonButtonBorder(c.dc, &edit);
       }},
      {"OnFillRibbonRecentFileButton", L::kAll,
       [](LookCall& c) {
         // Built with a menu part. handled starts as FALSE, and its value after the call is
         // dropped.
         StateRibbonButton<CDovoRecentFileButton> file(c, TRUE);
         BOOL handled = FALSE;
         c.look.OnFillRibbonRecentFileButton(c.dc, &file, handled);
       }},
      {"OnDrawRibbonMenuCheckFrame", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> item(c);
         // A fixed 22 by 22 box counted from the DC's origin and not from c.rect, so the cell must
         // start near (0, 0). The check box, radio button and expanding box rows rest on the same
         // layout.
         c.look.OnDrawRibbonMenuCheckFrame(c.dc, &item, CRect(4, 4, 26, 26));
       }},
      {"OnFillRibbonMainPanelButton", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> button(c);
         c.look.OnFillRibbonMainPanelButton(c.dc, &button);
       }},
      {"OnDrawRibbonPaletteButton", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonPaletteIcon> side(c);
         // Narrowed after the constructor has run, so m_rectCommand still covers the whole cell.
         side.m_rect.right = side.m_rect.left + 15;
         side.m_nIndex = -3;
         c.look.OnDrawRibbonPaletteButton(c.dc, &side);
       }},
      {"OnDrawRibbonPaletteBorder", L::kAll,
       [](LookCall& c) {
         // Both the gallery's own rectangle and the one in the call are the cell.
         StateRibbonButton<CDovoRibbonPaletteButton> gallery(c);
         c.look.OnDrawRibbonPaletteBorder(c.dc, &gallery, c.rect);
       }},
      {"OnDrawRibbonKeyTip", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> element(c);
         // A fixed tip of 20 by 20 pixels near the DC's origin; the element beneath it still has
         // the cell's rectangle and state.
         c.look.OnDrawRibbonKeyTip(c.dc, &element, CRect(4, 4, 24, 24), L"F");
       }},
      {"OnDrawRibbonCheckBoxMark", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> element(c);
         // Checked reaches the look through the element, while disabled, pressed and hot are given
         // twice, in the element and as arguments.
         c.look.OnDrawRibbonCheckBoxMark(c.dc, &element, CRect(4, 4, 26, 26), c.disabled, c.pressed, c.hot);
       }},
      {"OnDrawRibbonRadioButtonMark", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> element(c);
         c.look.OnDrawRibbonRadioButtonMark(c.dc, &element, CRect(4, 4, 26, 26), c.disabled, c.pressed, c.hot);
       }},
      {"OnDrawRibbonDefaultPaneButtonIndicator", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> button(c);
         c.look.OnDrawRibbonDefaultPaneButtonIndicator(c.dc, &button, c.rect, c.checked, c.hot);
       }},
      // Ribbon frame.
      {"OnDrawRibbonCaption", L::kAll, DrawRibbonCaption},
      {"OnDrawRibbonCategoryTab", L::kAll,
       [](LookCall& c) {
         // The category keeps a pointer to the bar, so the bar is declared first and destroyed
         // last.
         CDovoRibbonBar bar;
         bar.m_nTabSeparatorPercentage = 60;
         // The second argument is 7 in the disabled column and 0 in the others, so that column
         // differs by more than its disabled flag.
         CDovoRibbonCategory category(&bar, c.disabled ? 7 : 0);
         SetRibbonState(category.GetTab(), c);
         // Focus needs both flags, so it appears in the checked hot column only.
         category.GetTab().m_bIsFocused = c.checked && c.hot;
         c.look.OnDrawRibbonCategoryTab(c.dc, &category.GetTab(), c.checked);
       }},
      {"OnDrawRibbonPanelCaption", L::kAll,
       [](LookCall& c) {
         CDovoRibbonPanel panel(L"Clipboard");
         panel.m_bIsHighlighted = c.hot;
         // The checked columns draw the caption as in the Scenic look; highlight comes from hot,
         // and the two meet in the checked hot column.
         panel.m_bScenicLook = c.checked;
         c.look.OnDrawRibbonPanelCaption(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonLaunchButton", L::kAll,
       [](LookCall& c) {
         CDovoRibbonPanel panel(L"Clipboard");
         CDovoRibbonLaunchButton button;
         // The state goes to the launch button; the panel stays in its plain state and only
         // supplies the surroundings.
         SetRibbonState(button, c);
         c.look.OnDrawRibbonLaunchButton(c.dc, &button, &panel);
       }},
      {"OnDrawDefaultRibbonImage", L::kAll,
       [](LookCall& c) { c.look.OnDrawDefaultRibbonImage(c.dc, c.rect, c.disabled, c.pressed, c.hot); }},
      {"OnDrawRibbonCaptionButton", L::kAll,
       [](LookCall& c) {
         // Checked changes which command the button stands for and not its state: minimize instead
         // of close.
         CDovoRibbonCaptionButton button(c.checked ? SC_MINIMIZE : SC_CLOSE);
         SetRibbonState(button, c);
         c.look.OnDrawRibbonCaptionButton(c.dc, &button);
       }},
      {"OnFillRibbonMainButton", L::kAll,
       [](LookCall& c) {
         CDovoRibbonBar bar;
         // SetRibbonState disables the button in the same column, so the Scenic form is shown
         // disabled only.
         bar.SetScenicLook(c.disabled);
         CDovoRibbonApplicationButton button(&bar);
         // Leaves checked out, so the next line turns it into a dropped-down button.
         SetRibbonState(button, c);
         button.m_bIsDroppedDown = c.checked;
         c.look.OnFillRibbonMainButton(c.dc, &button);
       }},
      {"OnDrawRibbonCategoryScroll", L::kAll,
       [](LookCall& c) {
         // Checked picks the opposite end through the constructor; hot, pressed and disabled
         // follow from SetRibbonState.
         CDovoRibbonCategoryScroll scroll(!c.checked);
         SetRibbonState(scroll, c);
         c.look.OnDrawRibbonCategoryScroll(c.dc, &scroll);
       }},
      {"OnDrawRibbonContextCaption", L::kAll,
       [](LookCall& c) {
         // Disabled is asked first and gives 0, checked gives 7, and the other columns 2. The
         // caption belongs to no bar, so its rectangle must be set by hand.
         CDovoRibbonContextCaption caption(nullptr, c.disabled ? 0 : c.checked ? 7 : 2, 0);
         caption.SetRect(c.rect);
         c.look.OnDrawRibbonContextCaption(c.dc, &caption);
       }},
      // Styles below type 20 draw no frame; the checked column draws it as type 20 does.
      {"OnDrawRibbonMainPanelFrame", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         // m_nType belongs to the look, which goes on being used after this row, so the old value
         // is saved here and put back after the call. Nothing may return in between.
         const int type = c.office2007().m_nType;
         if (c.checked) c.office2007().m_nType = 20;
         c.look.OnDrawRibbonMainPanelFrame(c.dc, &panel, c.rect);
         c.office2007().m_nType = type;
       }},
      {"OnFillRibbonMenuArea", L::kAll,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         c.look.OnFillRibbonMenuArea(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonRecentFilesFrame", L::kAll,
       [](LookCall& c) {
         CDovoRibbonMainPanel panel;
         // Puts the separator at the middle of the cell, so there is room to draw on both sides of
         // it.
         panel.m_nSeparatorX = c.rect.CenterPoint().x;
         c.look.OnDrawRibbonRecentFilesFrame(c.dc, &panel, c.rect);
       }},
      {"OnDrawRibbonCategoryTabsBackground", L::kAll,
       [](LookCall& c) {
         // The category has no bar. The checked columns give it 4 instead of 0, and disabled
         // switches it to the plain gradient.
         CDovoRibbonCategory category(nullptr, c.checked ? 4 : 0);
         category.m_bIsPlainGradient = c.disabled;
         c.look.OnDrawRibbonCategoryTabsBackground(c.dc, &category, c.rect);
       }},
      {"OnDrawRibbonPanel", L::kAll,
       [](LookCall& c) {
         CDovoRibbonCategory category(nullptr, c.checked ? 4 : 0);
         // The panel points to the category, so the category must be declared first.
         CDovoRibbonPanel panel(L"Clipboard", &category);
         panel.m_bIsHighlighted = c.hot;
         panel.m_bScenicLook = c.disabled;
         // The caption takes the lower third, rounded down: a cell 40 high has a caption of 13
         // rows at its bottom. The panel's rectangle still covers the whole cell, caption
         // included.
         const CRect caption(c.rect.left, c.rect.bottom - c.rect.Height() / 3, c.rect.right, c.rect.bottom);
         c.look.OnDrawRibbonPanel(c.dc, &panel, c.rect, caption);
       }},
      {"OnFillRibbonPanelMenuBar", L::kAll,
       [](LookCall& c) {
         CDovoRibbonPanelMenuBar bar;
         c.look.OnFillRibbonPanelMenuBar(c.dc, &bar, c.rect);
       }},
      // Tasks panes, tool boxes and header controls.
      {"OnFillTasksPaneBackground", L::kAll, [](LookCall& c) { c.look.OnFillTasksPaneBackground(c.dc, c.rect); }},
      // The Office XP look, and so the Windows-theme look without its part, frames no group.
      {"OnDrawTasksGroupAreaBorder", Except(L::kAll, L::kOfficeXP | L::kWindowsTheme) | L::kScriptedWindowsTheme,
       [](LookCall& c) { c.look.OnDrawTasksGroupAreaBorder(c.dc, c.rect, c.checked, c.hot); }},
      {"OnDrawToolBoxFrame", L::kAll, [](LookCall& c) { c.look.OnDrawToolBoxFrame(c.dc, c.rect); }},
      {"OnDrawFocusRect", L::kAll, [](LookCall& c) { c.look.OnDrawFocusRect(c.dc, c.rect); }},
      {"OnFillHeaderCtrlBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillHeaderCtrlBackground(&c.header, c.dc, c.rect); }},
      {"OnDrawHeaderCtrlSortArrow", L::kAll,
       [](LookCall& c) { c.look.OnDrawHeaderCtrlSortArrow(&c.header, c.dc, c.rect, c.checked); }},
      // Check boxes, radio buttons, spins, splitters and property lists.
      {"OnDrawCheckBox", L::kAll,
       [](LookCall& c) { c.look.OnDrawCheckBox(c.dc, GlyphBox(c), c.checked ? 1 : 0, c.hot, c.pressed, !c.disabled); }},
      {"OnDrawCheckBox indeterminate", L::kAll,
       [](LookCall& c) { c.look.OnDrawCheckBox(c.dc, GlyphBox(c), 2, c.hot, c.pressed, !c.disabled); }},
      {"OnDrawCheckBoxEx", L::kAll,
       [](LookCall& c) { c.look.OnDrawCheckBoxEx(c.dc, GlyphBox(c), c.hot, c.checked, !c.disabled); }},
      {"OnDrawRadioButton", L::kAll,
       [](LookCall& c) { c.look.OnDrawRadioButton(c.dc, GlyphBox(c), c.checked, c.hot, c.pressed, !c.disabled); }},
      {"OnDrawSplitterBorder", L::kAll, [](LookCall& c) { c.look.OnDrawSplitterBorder(c.dc, nullptr, c.rect); }},
      {"OnDrawSplitterBox", L::kAll, [](LookCall& c) { c.look.OnDrawSplitterBox(c.dc, nullptr, c.rect); }},
      {"OnFillSplitterBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillSplitterBackground(c.dc, nullptr, c.rect); }},
      {"OnFillPropListBackground", L::kAll,
       [](LookCall& c) {
         // A variable for the background colour the call can report; the row does not read it.
         COLORREF back = 0;
         c.look.OnFillPropListBackground(c.dc, nullptr, c.rect, back);
       }},
      {"OnFillPropListItem", L::kAll,
       [](LookCall& c) {
         StylePropertyList list(c);
         c.look.OnFillPropListItem(c.dc, &list, c.rect);
       }},
      {"OnFillPropListSelectedItem", L::kAll,
       [](LookCall& c) {
         StylePropertyList list(c);
         CDovoProperty property;
         // Enabled state is the property's own, and the bar colours are the list's, so both
         // objects are needed; hot goes in as the last argument.
         property.Enable(!c.disabled);
         c.look.OnFillPropListSelectedItem(c.dc, &property, &list, c.rect, c.hot);
       }},
      {"OnFillPropListGroupBackground", L::kAll,
       [](LookCall& c) {
         StylePropertyList list(c);
         c.look.OnFillPropListGroupBackground(c.dc, &list, c.rect);
       }},
      {"OnFillPropListDescriptionArea", L::kAll,
       [](LookCall& c) {
         StylePropertyList list(c);
         c.look.OnFillPropListDescriptionArea(c.dc, &list, c.rect);
       }},
      {"OnDrawPropListInfoIcon", L::kAll,
       [](LookCall& c) {
         StylePropertyList list(c);
         // The icon stays 20 by 20 whatever the cell's size; the rest of the cell remains free for
         // comparison.
         CRect icon(c.rect.TopLeft(), CSize(20, 20));
         c.look.OnDrawPropListInfoIcon(c.dc, &list, icon);
       }},
      {"OnDrawPropListComboButton", L::kAll,
       [](LookCall& c) {
         // A button of 16 pixels at the cell's left, as high as the cell.
         const CRect button(c.rect.left, c.rect.top, c.rect.left + 16, c.rect.bottom);
         c.look.OnDrawPropListComboButton(c.dc, button, nullptr, FALSE, FALSE, !c.disabled, c.pressed, c.hot);
       }},
      {"OnDrawPropListPushButton", L::kAll,
       [](LookCall& c) {
         // Wider than the combo button, 24 pixels instead of 16, with checked as one more
         // argument.
         const CRect button(c.rect.left, c.rect.top, c.rect.left + 24, c.rect.bottom);
         c.look.OnDrawPropListPushButton(c.dc, button, nullptr, c.checked, FALSE, !c.disabled, c.pressed, c.hot);
       }},
      // Ribbon caption, application button, categories and panels.
      {"OnDrawRibbonMainPanelFrame classic", L::kClassic,
       [](LookCall& c) {
         CRect rect = c.rect;
         // Leaves two pixels of the cell round the frame, so lines drawn just outside the
         // rectangle are still in the cell.
         rect.DeflateRect(2, 2);
         c.look.OnDrawRibbonMainPanelFrame(c.dc, nullptr, rect);
       }},
      {"OnDrawRibbonQuickAccessToolbarSeparator", L::kAll,
       [](LookCall& c) {
         const CPoint centre = c.rect.CenterPoint();
         // One pixel wide at the middle and four pixels short of the cell at top and bottom.
         c.look.OnDrawRibbonQuickAccessToolbarSeparator(c.dc, CRect(centre.x, c.rect.top + 4, centre.x + 1,
                                                                    c.rect.bottom - 4));
       }},
      {"OnDrawRibbonContextCaptionText", L::kAll,
       [](LookCall& c) {
         CDovoRibbonContextCaption caption(nullptr, 2, c.rect.right);
         // The caption gets the cell's rectangle by hand, as in the row that draws its frame; here
         // its second argument stays 2 in every column.
         caption.SetRect(c.rect);
         c.look.OnDrawRibbonContextCaptionText(c.dc, &caption, L"Tools", c.rect, c.checked, c.hot);
       }},
      {"OnFillRibbonPanelCaption", L::kAll,
       [](LookCall& c) {
         CDovoRibbonPanel panel(L"Clipboard");
         // The panel is highlighted by hot alone; it has no category and no window.
         panel.m_bIsHighlighted = c.hot;
         c.look.OnFillRibbonPanelCaption(c.dc, &panel, c.rect);
       }},
      // Checked puts the button on the quick access toolbar, disabled in the application menu.
      {"OnDrawRibbonDefaultPaneButton", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonDefaultPanelButton> button(c);
         button.m_strText = L"Paste";
         // Set after the constructor, which has already applied the common flags. The disabled
         // column therefore shows a button that is both disabled and a copy in the application
         // menu.
         button.m_bQuickAccessMode = c.checked;
         button.m_bApplicationMenuCopy = c.disabled;
         c.look.OnDrawRibbonDefaultPaneButton(c.dc, &button);
       }},
      {"OnFillRibbonPanelMenuBarList", L::kAll,
       [](LookCall& c) {
         CDovoRibbonPanelMenuBar bar;
         c.look.OnFillRibbonPanelMenuBarList(c.dc, &bar, c.rect);
       }},
      // Ribbon buttons groups and the quick access toolbar; checked puts the toolbar in the caption.
      {"OnDrawRibbonButtonsGroup", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonBar bar;
         // The look can find this through the toolbar, which was given the bar; the bar must
         // outlive the toolbar.
         bar.m_bQuickAccessToolbarOnTop = c.checked;
         CDovoRibbonQuickAccessToolbar toolbar(&bar);
         c.look.OnDrawRibbonButtonsGroup(c.dc, &toolbar, c.rect);
       }},
      // A category in its popups: checked a collapsed panel's, else a minimized ribbon's scrolled to the left.
      {"OnDrawRibbonCategoryTabsBackground in a popup", L::kOffice2007,
       [](LookCall& c) {
         CDovoRibbonPanelMenu popup;
         // The popup has a ribbon bar of its own, and exactly one of the two flags is TRUE in any
         // column.
         popup.GetRibbonBar()->m_bPanelPopup = c.checked;
         popup.GetRibbonBar()->m_bCategoryPopup = !c.checked;
         CDovoRibbonCategory category(nullptr, c.hot ? 4 : 0);
         // The category reaches the popup, and through it the bar's flags, only by this pointer;
         // without it the row would draw an ordinary category. The popup is declared first so that
         // it outlives the category.
         category.m_pParentMenu = &popup;
         CRect rect = c.rect;
         // A negative left edge stands for the scrolled position; the right, top and bottom stay
         // those of the cell.
         if (!c.checked) rect.left = -1;
         c.look.OnDrawRibbonCategoryTabsBackground(c.dc, &category, rect);
       }},
      // The application menu; checked shows it in display mode.
      {"OnDrawRibbonPanel application menu", L::kOffice2007,
       [](LookCall& c) {
         DisplayedMainPanel panel(c.checked);
         // The commands take the left half of the whole cell, while the panel's rectangle is drawn
         // in by four pixels on each side. The two are thus not aligned, and the frame round the
         // commands can show.
         panel.m_rectCommands = CRect(c.rect.left, c.rect.top, c.rect.CenterPoint().x, c.rect.bottom);
         CRect rect = c.rect;
         rect.DeflateRect(4, 4);
         c.look.OnDrawRibbonPanel(c.dc, &panel, rect, CRect());
       }},
      // Classic ribbon buttons, galleries, sliders and key tips. The 2007 skins draw no borders of their own for
      // recent files and application-menu commands.
      {"OnDrawRibbonButtonBorder split", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> button(c, TRUE);
         button.m_bMenuOnBottom = c.disabled;
         // Replaces the right-hand menu part with a strip of 10 rows at the bottom. m_rectCommand
         // keeps the shape the constructor gave it, 12 pixels short of the right edge.
         if (c.disabled) button.m_rectMenu = CRect(c.rect.left, c.rect.bottom - 10, c.rect.right, c.rect.bottom);
         c.look.OnDrawRibbonButtonBorder(c.dc, &button);
       }},
      {"OnDrawRibbonRecentFileButtonBorder", L::kClassic | Except(L::kOfficeXPFamily, L::kOffice2007),
       [](LookCall& c) {
         StateRibbonButton<CDovoRecentFileButton> file(c, TRUE);
         // The constructor lights the command part only, so the checked columns light the menu
         // part here. In the checked hot column both are lit.
         file.m_bIsMenuHighlighted = c.checked;
         c.look.OnDrawRibbonRecentFileButtonBorder(c.dc, &file);
       }},
      {"OnDrawRibbonMainPanelButtonBorder", L::kClassic,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> button(c);
         c.look.OnDrawRibbonMainPanelButtonBorder(c.dc, &button);
       }},
      {"OnDrawRibbonMenuArrow", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> item(c);
         c.look.OnDrawRibbonMenuArrow(c.dc, &item, 14, c.rect);
       }},
      {"OnDrawRibbonMenuButtonArrow", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonButton> button(c);
         c.look.OnDrawRibbonMenuButtonArrow(c.dc, &button, c.checked);
       }},
      {"OnDrawRibbonPaletteButtonIcon", L::kAll,
       [](LookCall& c) {
         StateRibbonButton<CDovoRibbonPaletteIcon> side(c);
         c.look.OnDrawRibbonPaletteButtonIcon(c.dc, &side, 7, c.rect);
       }},
      // Disabled is a box inside a column, without top and bottom edges.
      {"OnDrawRibbonColorPaletteBox", L::kAll,
       [](LookCall& c) {
         CDovoRibbonColorButton colours;
         StateRibbonButton<CDovoRibbonPaletteIcon> box(c);
         // A box of 20 by 16 pixels, eight pixels in from the cell's corner, so there is room
         // round it for edges and highlight.
         const CRect rect(c.rect.left + 8, c.rect.top + 8, c.rect.left + 28, c.rect.top + 24);
         // The two inverted flags switch the top and bottom edges together. Hot and checked are
         // passed as arguments besides being set on the box.
         c.look.OnDrawRibbonColorPaletteBox(c.dc, &colours, &box, RGB(200, 60, 40), rect, !c.disabled, !c.disabled,
                                            c.hot, c.checked);
       }},
      {"OnDrawRibbonSeparator", L::kAll,
       [](LookCall& c) {
         CDovoRibbonSeparator separator;
         const int middle = c.rect.CenterPoint().x;
         // Two pixels wide from the middle to the right, and two pixels short at top and bottom.
         c.look.OnDrawRibbonSeparator(c.dc, &separator, CRect(middle, c.rect.top + 2, middle + 2, c.rect.bottom - 2));
       }},
      // Classic tabs and tab windows.
      {"OnDrawTab slanted, overlapping and rounded", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // Overrides the style StateTabs chose, after the tabs were added; the rest of its setup
         // stays. Checked gives 6, so does checked hot; hot and pressed give 5; normal and
         // disabled give 4.
         tabs.ModifyTabStyle(c.checked ? 6 : c.hot ? 5 : 4);
         // The tabs sit at the bottom except in the disabled column, which turns the shape over.
         tabs.SetLocation(c.disabled ? CDovoTabWnd::LOCATION_TOP : CDovoTabWnd::LOCATION_BOTTOM);
         // The pressed column draws tab 0, the active one, with the active flag; the others draw
         // tab 1 without it, so index and flag agree.
         c.look.OnDrawTab(c.dc, c.rect, c.pressed ? 0 : 1, c.pressed, &tabs);
       }},
      {"OnDrawTabCloseButton", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTabCloseButton(c.dc, c.rect, &tabs, c.hot, c.pressed, c.disabled);
       }},
      {"OnDrawTabPinButton", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         c.look.OnDrawTabPinButton(c.dc, c.rect, &tabs, c.checked, c.hot, c.pressed, c.disabled);
       }},
      {"OnDrawTabResizeBar", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // The brush is the global bar face and the pen is the LookCall's; both are borrowed and
         // must stay unchanged.
         c.look.OnDrawTabResizeBar(c.dc, &tabs, c.checked, c.rect, &dovoGlobalData.m_brushBarFace, &c.pen1);
       }},
      {"OnDrawTabsPointer", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // The middle third of the cell: with a width of 90 it runs from 30 to 60. The pressed
         // column passes an empty rectangle instead.
         const CRect active(c.rect.left + c.rect.Width() / 3, c.rect.top, c.rect.right - c.rect.Width() / 3,
                            c.rect.bottom);
         c.look.OnDrawTabsPointer(c.dc, &tabs, c.rect, c.rect.Height(), c.pressed ? CRect() : active);
       }},
      {"OnDrawTabFrame", L::kAll,
       [](LookCall& c) {
         StateTabs tabs(c);
         // Reserves a third of the width for buttons, so the frame line has to deal with that
         // area; hot asks for the full line.
         tabs.SetButtonsAreaWidth(c.rect.Width() / 3);
         tabs.SetFullFrameLine(c.hot);
         c.look.OnDrawTabFrame(c.dc, &tabs, c.rect, RGB(90, 140, 200), &c.pen1);
       }},
      // Office XP bars, grippers, separators, status panes, toolbar buttons, highlighted areas and popup menus.
      {"OnFillBarBackground toolbar or popup menu bar", L::kAll,
       [](LookCall& c) {
         CDovoToolBar toolBar;
         CDovoPopupMenuBar menuBar;
         menuBar.m_bSideBand = c.pressed;
         // The two arms are different pointer types, so one is cast to the common base and the
         // other then converts to it. Both bars exist in every column, and checked picks the menu
         // bar.
         CDovoBaseControlBar* bar = c.checked ? static_cast<CDovoBaseControlBar*>(&menuBar) : &toolBar;
         c.look.OnFillBarBackground(c.dc, bar, c.rect, CRect());
       }},
      {"OnFillBarBackground colour bar", L::kAll,
       [](LookCall& c) {
         CDovoColorBar bar;
         // Checked draws the colour bar as part of something else, the other columns as a bar on
         // its own.
         bar.m_bStandalone = !c.checked;
         c.look.OnFillBarBackground(c.dc, &bar, c.rect, CRect());
       }},
      {"OnDrawBarGripper docking bar", L::kAll,
       [](LookCall& c) {
         // The same call as the toolbar's gripper row; the class of the bar is what differs.
         CDovoDockingControlBar bar;
         c.look.OnDrawBarGripper(c.dc, c.rect, !c.checked, &bar);
       }},
      {"OnDrawSeparator popup menu bar", L::kAll,
       [](LookCall& c) {
         CDovoPopupMenuBar bar;
         // Only the gutter changes between the columns; the orientation is fixed at FALSE.
         bar.m_bNoGutter = c.checked;
         c.look.OnDrawSeparator(c.dc, &bar, c.rect, FALSE);
       }},
      {"OnDrawFramedBarArea", L::kOfficeXPFamily,
       [](LookCall& c) { c.officeXP().OnDrawFramedBarArea(c.dc, nullptr, c.rect); }},
      {"OnDrawButtonBorder Office XP", Except(L::kOfficeXPFamily, L::kOffice2007 | L::kWindowsTheme),
       [](LookCall& c) { c.look.OnDrawButtonBorder(c.dc, &c.toolbarButton, c.rect, c.buttonState()); }},
      {"OnFillHighlightedArea Office XP", Except(L::kOfficeXPFamily, L::kOffice2007),
       [](LookCall& c) { c.officeXP().OnFillHighlightedArea(c.dc, c.rect, &c.officeXP().m_brHighlight, nullptr); }},
      {"OnDrawMenuShadow with an excluded rectangle", L::kAll,
       [](LookCall& c) {
         CRect menu = c.rect;
         menu.DeflateRect(0, 0, 6, 6);
         // Cuts into the shadow under the left half of the menu. For an 80 by 40 cell at the
         // origin the menu is 74 by 34 and the excluded rectangle runs from (0, 32) to (37, 40),
         // two rows up into the menu.
         const CRect exclude(menu.left, menu.bottom - 2, menu.left + menu.Width() / 2, c.rect.bottom);
         c.look.OnDrawMenuShadow(c.dc, menu, exclude, 4, 100, 65, nullptr, nullptr, FALSE);
       }},
      // Classic dialogs, window regions, popups, tooltips, glass text and group boxes.
      {"OnFillWhiteDialog", L::kAll, [](LookCall& c) { c.look.OnFillWhiteDialog(c.dc, nullptr, c.rect); }},
      {"OnDrawPropertySheetListArea", L::kAll,
       [](LookCall& c) { c.look.OnDrawPropertySheetListArea(c.dc, nullptr, c.rect); }},
      {"OnFillParentBarBackground", L::kAll, &DrawChildOnBar},
      {"OnFillToolTip", L::kAll,
       [](LookCall& c) {
         // Two colours the call can set, one for the text and one for the line; both start as
         // black and are dropped.
         COLORREF text = RGB(0, 0, 0), line = RGB(0, 0, 0);
         c.look.OnFillToolTip(c.dc, nullptr, c.rect, text, line);
       }},
      {"DrawTextOnGlass", L::kAll,
       [](LookCall& c) {
         // Glass text is written over what lies behind it.
         const int mode = c.dc->SetBkMode(TRANSPARENT);
         c.look.DrawTextOnGlass(c.dc, L"Glass", c.rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 10, RGB(0, 0, 0));
         // Back to the mode the DC had before the glass text.
         c.dc->SetBkMode(mode);
       }},
      {"OnDrawPopupWindowBorder", L::kAll, [](LookCall& c) { c.look.OnDrawPopupWindowBorder(c.dc, c.rect); }},
      {"OnDrawPopupWindowRoundedBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawPopupWindowRoundedBorder(c.dc, c.rect, c.checked ? 12 : 6); }},
      {"OnErasePopupWindowButton", L::kAll, &ErasePopupButton},
      {"OnDrawPopupWindowButtonBorder", L::kAll,
       [](LookCall& c) { c.look.OnDrawPopupWindowButtonBorder(c.dc, c.rect, &c.button); }},
      {"OnDrawToolBoxPageButtonBorder", L::kAll,
       [](LookCall& c) {
         CDovoToolbarButton button;
         // Checked is the only flag this button takes on, so the columns give two different
         // inputs.
         button.m_nStyle = c.checked ? TBBS_CHECKED : 0;
         c.look.OnDrawToolBoxPageButtonBorder(c.dc, c.rect, &button);
       }},
      {"OnDrawToolBoxItemBorder", Except(L::kAll, L::kWindowsTheme),
       [](LookCall& c) {
         CDovoToolBoxButton tool;
         tool.m_bIsHot = c.hot;
         // Either flag selects the tool. The pressed column is hot as well, so it shows a tool
         // that is both hot and selected, and so does checked hot.
         tool.m_bIsSelected = c.pressed || c.checked;
         c.look.OnDrawToolBoxItemBorder(c.dc, c.rect, &tool);
       }},
      // Planner views.
      {"OnFillPlannerTimeBar", L::kAll, [](LookCall& c) { c.look.OnFillPlannerTimeBar(c.dc, &PlannerDay(), c.rect); }},
      {"OnFillPlannerCaption", L::kAll,
       [](LookCall& c) {
         // Uses the shared day view, with the column's flags going in as arguments, so nothing is
         // left in the view by this row.
         c.look.OnFillPlannerCaption(c.dc, &PlannerDay(), c.rect, c.checked, c.pressed, c.disabled, TRUE);
       }},
      {"OnDrawPlannerCaptionText", L::kAll,
       [](LookCall& c) {
         c.look.OnDrawPlannerCaptionText(c.dc, &PlannerDay(), c.rect, L"Monday", RGB(0, 0, 0), DT_CENTER, c.hot);
       }},
      {"OnFillPlannerWorkingHours", L::kAll,
       [](LookCall& c) { c.look.OnFillPlannerWorkingHours(c.dc, &PlannerDay(), c.rect, !c.checked); }},
      {"OnFillPlannerUpperArea", L::kAll,
       [](LookCall& c) {
         // Takes a line colour that the call may set; it is not used afterwards.
         COLORREF line = 0;
         c.look.OnFillPlannerUpperArea(c.dc, &PlannerDay(), c.rect, line);
       }},
      {"OnDrawPlannerTimeLine", L::kAll,
       [](LookCall& c) { c.look.OnDrawPlannerTimeLine(c.dc, &PlannerDay(), c.rect); }},
      {"OnFillPlannerWeekBar", L::kAll, [](LookCall& c) { c.look.OnFillPlannerWeekBar(c.dc, &PlannerDay(), c.rect); }},
      {"OnDrawPlannerHeader", L::kAll, [](LookCall& c) { c.look.OnDrawPlannerHeader(c.dc, &PlannerDay(), c.rect); }},
      // The 2007 look parts the day names of a month view only.
      {"OnDrawPlannerHeaderPane", L::kAll,
       [](LookCall& c) {
         // Built for this one call, because the view's class decides what is drawn here.
         CDovoPlannerViewMonth month;
         c.look.OnDrawPlannerHeaderPane(c.dc, &month, c.rect);
       }},
      {"OnFillPlannerHeaderAllDay", L::kAll,
       [](LookCall& c) { c.look.OnFillPlannerHeaderAllDay(c.dc, &PlannerDay(), c.rect); }},
      {"OnDrawPlannerHeaderAllDayItem", L::kAll,
       [](LookCall& c) {
         // Selected by either flag, as for the tool box items above.
         c.look.OnDrawPlannerHeaderAllDayItem(c.dc, &PlannerDay(), c.rect, c.hot, c.checked || c.pressed);
       }},
      // Office 2003 tasks panes.
      {"OnFillTasksGroupInterior", L::kOffice2003Family,
       [](LookCall& c) { c.look.OnFillTasksGroupInterior(c.dc, c.rect, c.checked); }},
      // Office 2003 bar backgrounds, grippers, separators, captions and status bars.
      {"OnDrawToolBarCustomizeButton", L::kOffice2003Family,
       [](LookCall& c) {
         // Hot is asked first here, unlike in captionButtonState(). The pressed column is hot too
         // and so gives 2; the value 1 comes from the checked column alone, and normal and
         // disabled give 0.
         const int state = c.hot ? 2 : c.pressed || c.checked ? 1 : 0;
         c.office2003().OnDrawToolBarCustomizeButton(c.dc, c.rect, !c.checked, state, TRUE, !c.disabled);
       }},
      // Office XP tabs, captions, caption buttons, floating frames, tasks pane and message bar.
      {"OnFillTasksGroupInterior", L::kOfficeXPFamily,
       [](LookCall& c) { c.look.OnFillTasksGroupInterior(c.dc, c.rect, c.checked); }},
      {"OnDrawCaptionButtonIcon", L::kOfficeXPFamily,
       [](LookCall& c) {
         // An ordinary caption button is enough, because the icon's place is passed as a point,
         // the cell's top left corner, and not asked from the button.
         CDovoCaptionButton button(CDovoCaptionButton::kHitClose);
         button.m_bFocused = c.hot;
         button.m_bPushed = c.pressed;
         c.officeXP().OnDrawCaptionButtonIcon(c.dc, &button, CDovoCaptionButton::kGlyphClose, c.checked, c.disabled,
                                               c.rect.TopLeft());
       }},
      // Office 2007 planner: month views and cells marked today or selected.
      {"OnFillPlannerCaption of a month", L::kAll,
       [](LookCall& c) {
         CDovoPlannerViewMonth month;
         // Hot clears the last flag, which the day view's row keeps at TRUE.
         c.look.OnFillPlannerCaption(c.dc, &month, c.rect, c.checked, c.pressed, c.disabled, !c.hot);
       }},
      {"OnFillPlannerWorkingHours of a month cell", L::kAll,
       [](LookCall& c) {
         CDovoPlannerViewMonth month;
         // This leaves the marking in the look itself, where the next fill finds it, so it has to
         // come directly before the call.
         c.look.PreparePlannerBackItem(c.checked, c.pressed);
         c.look.OnFillPlannerWorkingHours(c.dc, &month, c.rect, !c.hot);
         // Clears the marking again. Without this, planner rows that run later under the same look
         // would be drawn as today or as selected.
         c.look.PreparePlannerBackItem(FALSE, FALSE);
       }},
      {"OnDrawPlannerHeader of a month", L::kAll,
       [](LookCall& c) {
         CDovoPlannerViewMonth month;
         c.look.OnDrawPlannerHeader(c.dc, &month, c.rect);
       }},
      // Calendar bar and day cells.
      {"OnFillCalendarBarBackground", L::kAll,
       [](LookCall& c) { c.look.OnFillCalendarBarBackground(c.dc, nullptr, c.rect); }},
      {"OnDrawCalendarSelection", L::kAll,
       [](LookCall& c) {
         // The four calendar rows that show the text or fill a day use the same state number and
         // the same colour, so their cells can be compared with each other.
         c.look.OnDrawCalendarSelection(c.dc, nullptr, L"12", c.rect, CalendarDayState(c), RGB(0, 0, 160));
       }},
      {"OnDrawCalendarDaySelection", L::kAll,
       [](LookCall& c) {
         c.look.OnDrawCalendarDaySelection(c.dc, nullptr, L"12", c.rect, CalendarDayState(c), RGB(0, 0, 160));
       }},
      {"OnDrawCalendarText", L::kAll,
       [](LookCall& c) {
         c.look.OnDrawCalendarText(c.dc, nullptr, L"12", c.rect, CalendarDayState(c), RGB(0, 0, 160));
       }},
      {"OnFillCalendarDay", L::kAll,
       [](LookCall& c) { c.look.OnFillCalendarDay(c.dc, c.rect, CalendarDayState(c), RGB(0, 0, 160)); }},
      {"OnDrawCalendarArrow", L::kAll,
       [](LookCall& c) {
         // Two separate inputs: the day state, which is 1 when checked, and the number before the
         // colour, which is 1 for the same columns.
         c.look.OnDrawCalendarArrow(c.dc, nullptr, CalendarDayState(c), c.rect, c.checked ? 1 : 0, RGB(0, 0, 160));
       }},
      {"OnDrawCalendarDoubleArrow", L::kAll,
       [](LookCall& c) {
         c.look.OnDrawCalendarDoubleArrow(c.dc, CalendarDayState(c), c.rect, c.checked ? 1 : 0, RGB(0, 0, 160));
       }},
      // Office 2003 highlights, buttons, menus, combo boxes and small controls.
      {"OnFillButtonInterior customize button", L::kAll,
       [](LookCall& c) {
         // A docked toolbar whose window reaches past the chevron; checked docks it on the left.
         wintest::TestWindow frame(SIZE{c.rect.right + 4, c.rect.bottom + 4});
         CDovoToolBar bar;
         // Set before the window is created, so no border takes space from the bar.
         bar.SetBorders(0, 0, 0, 0);
         // Unlike the bars in the other rows, this one gets a real window, as a child of the
         // frame, so its size can be asked for.
         bar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, c.rect.right + 2, c.rect.bottom + 2),
                    CWnd::FromHandle(frame.handle()), 1);
         // Written straight into the member after creation, replacing the whole style; no docking
         // layout runs.
         bar.m_dwBarStyle = c.checked ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
         CCustomizeButton chevron;
         // The chevron finds its toolbar through this pointer and the bar's window is never asked
         // to lay it out, so its rectangle is set by hand as well.
         chevron.m_pWndParent = &bar;
         chevron.m_rect = c.rect;
         chevron.m_nStyle = c.buttonStyle();
         chevron.m_uiCustomizeCmdId = 1;
         // The list holds the address of the LookCall's own button and does not copy it. With an
         // entry the chevron has hidden buttons to offer; the disabled column leaves the list
         // empty.
         if (!c.disabled) chevron.m_lstInvisibleButtons.AddTail(&c.toolbarButton);
         c.look.OnFillButtonInterior(c.dc, &chevron, c.rect, c.buttonState());
         // The border comes second, over the interior, and with the same button and state.
         c.look.OnDrawButtonBorder(c.dc, &chevron, c.rect, c.buttonState());
         // The window goes while the bar is still a complete object and its parent frame still
         // exists.
         bar.DestroyWindow();
       }},
  };
  return table;
}
