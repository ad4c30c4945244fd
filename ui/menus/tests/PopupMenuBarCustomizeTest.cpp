/*
 * Exercises how a shown menu behaves while toolbars are being customized: taking and giving up
 * dragged items, offering the customize choices, deleting rows and repainting. The fixture builds
 * a Win32 menu of four entries, imports it into a shown popup and then turns on the static
 * customize flag. That flag and the command manager's list of commands without images outlive a
 * test, so TearDown resets both. Drags are simulated by handing the bar a data object, followed by
 * OnDragEnter and then DropButton. Tests also write the bar's fields directly before they call it
 * or send it a message.
 */
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/OleSession.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;

constexpr UINT kNew = 0xE100;
constexpr UINT kOpen = 0xE101;
constexpr UINT kClose = 0xE102;
constexpr UINT kPrint = 0xE107;
// A command without a string of its own.
constexpr UINT kUnnamed = 0xE1FF;
// The customize menu's choices of what a menu item shows.
constexpr UINT kImageOnly = 16914;
constexpr UINT kTextOnly = 16915;
constexpr UINT kImageAndText = 16916;
constexpr UINT kDeleteItem = 16912;

// What a drop target is given while a button is dragged: the button's data
// through the IDataObject of its drag source.
class DraggedButton {
 public:
  // PrepareDrag fills the source before its IDataObject is attached. GetInterface adds no
  // reference, so Attach gets FALSE and the data object does not release an interface it never
  // counted.
  explicit DraggedButton(CDovoToolbarButton& button) {
    button.PrepareDrag(*m_source);
    m_object.Attach(static_cast<IDataObject*>(m_source->GetInterface(&IID_IDataObject)), FALSE);
  }
  // The source starts with one reference, its creator's, and dropping that deletes it. m_object is
  // destroyed after this body runs, but since it was attached without auto-release it does not
  // touch the source again.
  ~DraggedButton() { m_source->InternalRelease(); }
  // A copy would share m_source and release the same reference a second time.
  DraggedButton(const DraggedButton&) = delete;
  DraggedButton& operator=(const DraggedButton&) = delete;

  COleDataObject* get() { return &m_object; }

 private:
  COleDataSource* m_source = new COleDataSource;
  COleDataObject m_object;
};

// The commands of the sub-buttons a menu button holds.
std::vector<UINT> SubCommands(const CDovoToolbarMenuButton& button) {
  std::vector<UINT> commands;
  // GetNext returns the current element and moves the position on, giving null after the last, so
  // the loop needs no step of its own and an empty list gives an empty vector.
  for (POSITION position = button.m_subButtons.GetHeadPosition(); position != nullptr;) {
    commands.push_back(static_cast<CDovoToolbarButton*>(button.m_subButtons.GetNext(position))->m_nID);
  }
  return commands;
}

// New, Open, a separator and Close in a shown menu, while the toolbars are customized.
class PopupMenuBarCustomizeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    m_menu = BuildMenu({{L"&New", kNew, MF_STRING},
                        {L"&Open", kOpen, MF_STRING},
                        {nullptr, 0, MF_SEPARATOR},
                        {L"&Close", kClose, MF_STRING}});
    m_popup = new ShownPopup;
    ASSERT_TRUE(m_popup->Import(m_menu));
    // Set only after Import, so the import itself runs with customize mode off.
    CDovoToolBar::m_bCustomizeMode = TRUE;
  }
  // A test may have pointed m_pParentBtn at a button on its own stack, which is gone by now, so
  // the pointer is cleared before the popup is deleted. Messages still queued by the closing menu
  // are pumped before the Win32 menu is destroyed.
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    m_popup->menu().m_pParentBtn = nullptr;
    delete m_popup;
    wintest::pumpPendingMessages();
    ::DestroyMenu(m_menu);
    GetCmdMgr()->m_commandsWithoutImages.RemoveAll();
  }
  CDovoPopupMenuBar& bar() { return m_popup->bar(); }
  CRect RectAt(int index) { return bar().GetButton(index)->m_rect; }
  CRect Client() {
    CRect client;
    bar().GetClientRect(client);
    return client;
  }

  wintest::OleSession m_ole;
  HMENU m_menu = nullptr;
  ShownPopup* m_popup = nullptr;
};

// Indexes count the separator: New is 0, Open 1, the separator 2 and Close 3, so a drop below the
// last row gives 4.
TEST_F(PopupMenuBarCustomizeTest, TheDropMarkLiesOnTheLineBetweenTwoRows) {
  const CRect open = RectAt(1);
  const CRect close = RectAt(3);
  const CRect client = Client();
  const int x = open.CenterPoint().x;
  // The index is where the dropped item would go: the upper half of Open gives 1, before it, and
  // the lower half gives 2, after it. The mark reaches three pixels to each side of the edge, six
  // in all. Between rows it is as wide as the row; above the first or below the last it spans the
  // client area.
  const struct {
    const char* name;
    CPoint point;
    int index;
    CRect mark;
  } cases[] = {
      {"upper half of Open", CPoint(x, open.top + 2), 1, CRect(open.left, open.top - 3, open.right, open.top + 3)},
      {"lower half of Open", CPoint(x, open.bottom - 2), 2,
       CRect(open.left, open.bottom - 3, open.right, open.bottom + 3)},
      {"above the first row", CPoint(x, RectAt(0).top - 1), 0,
       CRect(client.left, RectAt(0).top - 3, client.right, RectAt(0).top + 3)},
      {"below the last row", CPoint(x, close.bottom + 1), 4,
       CRect(client.left, client.bottom - 3, client.right, client.bottom + 3)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CRect mark;
    EXPECT_EQ(bar().FindDropIndex(test.point, mark), test.index);
    EXPECT_EQ(mark, test.mark);
  }
}

TEST_F(PopupMenuBarCustomizeTest, AnEmptyMenuTakesTheDropAtItsTopAndAPaletteTakesNone) {
  CRect mark;
  // RectAt(0) needs a button, so the palette case runs before the bar is emptied; the later case
  // uses a literal point.
  bar().m_bPaletteMode = TRUE;
  EXPECT_EQ(bar().FindDropIndex(RectAt(0).CenterPoint(), mark), -1);
  EXPECT_TRUE(mark.IsRectEmpty());
  bar().m_bPaletteMode = FALSE;
  bar().RemoveAllButtons();
  const CRect client = Client();
  EXPECT_EQ(bar().FindDropIndex(CPoint(5, 5), mark), 0);
  // With no row to lie between, the mark starts at the client top and takes its full six pixels
  // downwards.
  EXPECT_EQ(mark, CRect(client.left, client.top, client.right, client.top + 6));
}

TEST_F(PopupMenuBarCustomizeTest, TheMarkIsTwoLinesAcrossClosedByShorterStrokes) {
  wintest::MemoryCanvas canvas(SIZE{40, 12});
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, 40, 12, RGB(255, 255, 255));
  // The right and bottom edges are exclusive, so the mark covers columns 4 to 35 and rows 3 to 8,
  // and its two middle rows are 5 and 6.
  bar().m_dropMarkRect = CRect(4, 3, 36, 9);
  bar().DrawDragMarker(dc);
  // The picture is for looking at; the checks below read the canvas itself.
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/popup-menu-drop-mark.png");
  const COLORREF ink = dovoGlobalData.m_colorBtnText;
  const COLORREF paper = RGB(255, 255, 255);
  // The outer strokes, at columns 4 and 35, run the full height from row 3 to row 8. The inner
  // ones, at 5 and 34, start one row lower, so (5, 3) is still paper while (5, 4) is ink.
  const struct {
    const char* name;
    int x;
    int y;
    COLORREF colour;
  } cases[] = {
      {"upper line", 20, 5, ink},
      {"lower line", 20, 6, ink},
      {"above the lines", 20, 4, paper},
      {"below the lines", 20, 7, paper},
      {"left end, top", 4, 3, ink},
      {"left end, bottom", 4, 8, ink},
      {"second stroke is shorter", 5, 3, paper},
      {"second stroke", 5, 4, ink},
      {"right end", 35, 3, ink},
      {"second right stroke", 34, 4, ink},
      {"outside", 3, 5, paper},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(canvas.pixel(test.x, test.y), test.colour);
  }
}

TEST_F(PopupMenuBarCustomizeTest, AToolbarButtonDroppedOnAMenuBecomesAMenuItemAtTheMark) {
  CDovoToolbarButton print(kPrint, -1, L"&Print");
  DraggedButton data(print);
  // Two pixels above the lower edge of New lies in its lower half, so the drop index is 1, which
  // is where the new item is looked up below.
  const CPoint point(RectAt(0).CenterPoint().x, RectAt(0).bottom - 2);
  CRect before;
  m_popup->menu().GetWindowRect(before);
  // Without Ctrl in the key state the bar answers with a move.
  EXPECT_EQ(bar().OnDragEnter(data.get(), MK_LBUTTON, point), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  ASSERT_TRUE(bar().DropButton(data.get(), DROPEFFECT_MOVE, point));
  ASSERT_EQ(bar().GetItemCount(), 5);
  CRect after;
  m_popup->menu().GetWindowRect(after);
  EXPECT_GT(after.Height(), before.Height()) << "the menu grows by the new row";
  // The dragged object was a plain toolbar button; a non-null GetItem shows that the bar made a
  // menu item from it.
  const CDovoToolbarMenuButton* item = bar().GetItem(1);
  ASSERT_NE(item, nullptr) << "a menu item, not a plain button";
  EXPECT_EQ(item->m_nID, kPrint);
  EXPECT_EQ(item->m_strText, L"&Print");
  EXPECT_TRUE(item->m_bText);
}

TEST_F(PopupMenuBarCustomizeTest, AButtonWithoutTextOrTipIsNoMenuItem) {
  // The text is empty and the command has no string to fall back on, so there is nothing to write
  // in a menu row. The drop is refused and the four items stay.
  CDovoToolbarButton unnamed(kUnnamed, -1, L"");
  DraggedButton data(unnamed);
  const CPoint point = RectAt(0).CenterPoint();
  bar().OnDragEnter(data.get(), MK_LBUTTON, point);
  EXPECT_FALSE(bar().DropButton(data.get(), DROPEFFECT_MOVE, point));
  EXPECT_EQ(bar().GetItemCount(), 4);
}

TEST_F(PopupMenuBarCustomizeTest, AMenuCannotBeMovedIntoItselfOnlyCopied) {
  // Three links set up a menu dragged onto itself: the button's bar is opener, the popup names the
  // button as its parent, and opener names it as the button being dragged.
  CDovoToolBar opener;
  CDovoToolbarMenuButton file(static_cast<UINT>(-1), nullptr, -1, L"&File");
  file.m_pWndParent = &opener;
  m_popup->menu().m_pParentBtn = &file;
  opener.m_pDraggedButton = &file;
  DraggedButton data(file);
  const CPoint point = RectAt(1).CenterPoint();
  EXPECT_EQ(bar().OnDragEnter(data.get(), MK_LBUTTON, point), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  // A copy leaves the opening button where it is, so Ctrl turns the refusal into a permitted drop.
  EXPECT_EQ(bar().OnDragEnter(data.get(), MK_LBUTTON | MK_CONTROL, point), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  // Without this link the same data no longer counts as the popup's own opener, though the popup
  // still names file as its parent.
  opener.m_pDraggedButton = nullptr;
  EXPECT_EQ(bar().OnDragEnter(data.get(), MK_LBUTTON, point), static_cast<DROPEFFECT>(DROPEFFECT_MOVE))
      << "another menu's button moves in";
}

TEST_F(PopupMenuBarCustomizeTest, TheCustomizeMenuOffersTextOrImageAndTextButNeverImageOnly) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  // The range covers the four choices named at the top, so each has an entry whose state can be
  // read.
  for (UINT command = 16910; command <= 16917; ++command) menu.AppendMenu(MF_STRING, command, L"Choice");
  CDovoToolbarButton* open = bar().GetButton(1);
  // Cleared first, so that finding it set later shows that PrepareCustomizeMenu turned the text
  // on.
  open->m_bText = FALSE;
  const auto state = [&menu](UINT command) { return menu.GetMenuState(command, MF_BYCOMMAND); };

  // Outside customize mode the call returns FALSE, although the button and the menu are the same.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_FALSE(bar().PrepareCustomizeMenu(open, &menu));
  CDovoToolBar::m_bCustomizeMode = TRUE;
  ASSERT_TRUE(bar().PrepareCustomizeMenu(open, &menu));
  EXPECT_TRUE(open->m_bText);
  EXPECT_NE(state(kImageOnly) & MF_GRAYED, 0u);
  EXPECT_EQ(state(kTextOnly) & MF_GRAYED, 0u);
  EXPECT_EQ(state(kImageAndText) & MF_GRAYED, 0u);

  GetCmdMgr()->EnableMenuItemImage(kOpen, FALSE);
  // The check mark starts on the wrong choice, so the call has to both clear it here and set it on
  // text only.
  menu.CheckMenuItem(kImageAndText, MF_BYCOMMAND | MF_CHECKED);
  ASSERT_TRUE(bar().PrepareCustomizeMenu(open, &menu));
  EXPECT_NE(state(kTextOnly) & MF_CHECKED, 0u) << "the menu shows the command without its image";
  EXPECT_EQ(state(kImageAndText) & MF_CHECKED, 0u);
}

TEST_F(PopupMenuBarCustomizeTest, TextAndImageAndTextChooseWhetherMenusShowTheCommandsImage) {
  CDovoToolbarButton* open = bar().GetButton(1);
  // The customize commands act on the selected item, so it must be set before they are sent.
  bar().m_selectedIndex = 1;
  const auto shownWithoutImage = [] { return GetCmdMgr()->m_commandsWithoutImages.Find(kOpen) != nullptr; };

  bar().SendMessage(WM_COMMAND, kTextOnly);
  EXPECT_TRUE(shownWithoutImage());
  bar().SendMessage(WM_COMMAND, kImageAndText);
  EXPECT_TRUE(shownWithoutImage()) << "no image to show";
  // These two fields give the button an image. The same command that changed nothing a moment ago
  // now takes kOpen off the list of commands without images.
  open->m_bUserButton = FALSE;
  open->m_iImage = 3;
  bar().SendMessage(WM_COMMAND, kImageAndText);
  EXPECT_FALSE(shownWithoutImage());
}

TEST_F(PopupMenuBarCustomizeTest, DeletingAnItemClosesUpTheMenuAndRepaintsItAtOnce) {
  // Settles the layout first, so that the rows and the window height taken next are a fair
  // baseline.
  m_popup->menu().RecalcLayout();
  const CRect newRow = RectAt(0);
  const CRect closeRow = RectAt(3);
  CRect before;
  m_popup->menu().GetWindowRect(before);

  bar().m_selectedIndex = 0;
  bar().SendMessage(WM_COMMAND, kDeleteItem);
  ASSERT_EQ(bar().GetItemCount(), 3);
  ASSERT_EQ(bar().GetButton(0)->m_nID, kOpen);
  EXPECT_EQ(RectAt(0), newRow) << "Open takes the deleted row";
  // Close was at index 3 and is now at 2, moved up by exactly the height of the deleted row.
  EXPECT_EQ(RectAt(2).top, closeRow.top - newRow.Height());
  CRect after;
  m_popup->menu().GetWindowRect(after);
  EXPECT_EQ(after.Height(), before.Height() - newRow.Height()) << "the menu loses the row";
  CRect update;
  // No messages are pumped after the command, so an empty update region means the bar was painted
  // within the call rather than left for a later WM_PAINT.
  EXPECT_FALSE(bar().GetUpdateRect(update)) << "nothing waits to be painted";
}

TEST_F(PopupMenuBarCustomizeTest, AStyleChangeRepaintsOnlyWhatItChanges) {
  // A change counts only if it shows: the check box bit alone invalidates nothing, and neither
  // does adding the disabled bit to an item that is pressed both before and after.
  const struct {
    const char* name;
    UINT before;
    UINT after;
    bool repaints;
  } cases[] = {
      {"disabled", 0, TBBS_DISABLED, true},
      {"only the check box bit", 0, TBBS_CHECKBOX, false},
      {"pressed before and after", TBBS_PRESSED, TBBS_PRESSED | TBBS_DISABLED, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    bar().GetButton(1)->m_nStyle = test.before;
    // Clears any update region left by earlier steps, so that whatever is pending afterwards comes
    // from SetButtonStyle.
    bar().ValidateRect(nullptr);
    bar().SetButtonStyle(1, test.after);
    EXPECT_EQ(bar().GetButton(1)->m_nStyle, test.after);
    CRect update;
    EXPECT_EQ(bar().GetUpdateRect(update) != FALSE, test.repaints);
  }
}

TEST_F(PopupMenuBarCustomizeTest, AnItemDraggedOutOfAClosingMenuLeavesIt) {
  const struct {
    const char* name;
    BOOL copy;
    // A 0 in these lists is the separator's command.
    std::vector<UINT> left;
  } cases[] = {
      {"moved", FALSE, {kNew, 0, kClose}},
      {"copied", TRUE, {kNew, kOpen, 0, kClose}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Declared before the popup, so it outlives it; the popup keeps a pointer to this button and
    // writes its items back to it.
    CDovoToolbarMenuButton file(static_cast<UINT>(-1), nullptr, -1, L"&File");
    ShownPopup popup;
    ASSERT_TRUE(popup.Import(m_menu));
    popup.menu().m_pParentBtn = &file;
    popup.bar().m_pDraggedButton = popup.bar().GetButton(1);
    popup.bar().m_bDragCopy = test.copy;
    // Destroying the window hands the items to the parent button. With Open marked as dragged and
    // m_bDragCopy FALSE it is left out, giving New, separator, Close; with TRUE all four are kept.
    popup.menu().DestroyWindow();
    EXPECT_EQ(SubCommands(file), test.left) << "the edited menu as its button keeps it";
  }
}

TEST_F(PopupMenuBarCustomizeTest, AMenuShowingAllItemsTurnsPersonalizedMenusBackOnWhenItCloses) {
  CDovoMenuBar::m_bRecentlyUsedMenus = TRUE;
  m_popup->menu().ShowAllItemsUntilClosed();
  EXPECT_FALSE(CDovoMenuBar::m_bRecentlyUsedMenus);
  m_popup->menu().DestroyWindow();
  EXPECT_TRUE(CDovoMenuBar::m_bRecentlyUsedMenus);

  {
    // No window is ever destroyed here, so the setting must come back through the object's own
    // destructor at the end of the block.
    CDovoPopupMenu windowless;
    windowless.ShowAllItemsUntilClosed();
    EXPECT_FALSE(CDovoMenuBar::m_bRecentlyUsedMenus);
  }
  EXPECT_TRUE(CDovoMenuBar::m_bRecentlyUsedMenus) << "a menu that never had a window gives it back too";
}

}  // namespace
