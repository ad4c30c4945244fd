/*
 * Clicks the filter buttons of a grid header and asks for its tooltips, then checks the menus
 * opened, the messages the owner got, the tip text and the pixels drawn. ButtonGrid opens up the
 * switches the tests need, and the fixture turns a column index into a button rectangle to click.
 * Filter menus are found by walking the thread's windows, so one left open would be counted by a
 * later check. A derived fixture adds a tooltip manager, and ButtonLook notes sort marks as text.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridFilterPopupMenu.h"
#include "ui/grid/tests/GridMouseFixture.h"
#include "ui/grid/tests/HeaderPaintSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

// A forced button shows one with column filtering off.
class ButtonGrid : public CDovoGridCtrl {
 public:
  void EnableColumnFiltering(BOOL filtering, BOOL menus) {
    EnableFilter(filtering);
    EnableFilterMenu(menus);
  }
  BOOL HasHeaderFilterButton(int column) override {
    return forceButton || CDovoGridCtrl::HasHeaderFilterButton(column);
  }
  HWND HeaderToolTip() const { return m_pToolTip != nullptr ? m_pToolTip->GetSafeHwnd() : nullptr; }
  BOOL forceButton = FALSE;
};

// The filter menus open on this thread; without a frame none becomes the
// active menu by itself.
std::vector<CDovoGridFilterPopupMenu*> OpenFilterMenus() {
  std::vector<CDovoGridFilterPopupMenu*> menus;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        // FromHandlePermanent makes no temporary wrapper and gives null for a window MFC has no
        // object for; dynamic_cast passes that null on, so other windows of the thread drop out
        // here.
        auto* menu = dynamic_cast<CDovoGridFilterPopupMenu*>(CWnd::FromHandlePermanent(window));
        if (menu != nullptr) reinterpret_cast<std::vector<CDovoGridFilterPopupMenu*>*>(found)->push_back(menu);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&menus));
  return menus;
}

class GridHeaderButtonsTest : public gridtest::GridMouseFixture<ButtonGrid> {
 protected:
  void TearDown() override {
    // A failed ASSERT leaves the test body with its menu still open, and TearDown runs even then.
    // The list is a copy, so closing windows does not disturb the loop.
    for (CDovoGridFilterPopupMenu* menu : OpenFilterMenus()) menu->SendMessage(WM_CLOSE);
    GridMouseFixture<ButtonGrid>::TearDown();
  }
  CRect ButtonRect(int column) {
    CRect item;
    m_grid.GetColumnsInfo().GetColumnRect(column, item);
    CRect button;
    return m_grid.GetHeaderFilterButtonRect(button, item, column);
  }

  // A member lasts until after TearDown, so it also covers the menus closed there.
  SilentMenuSounds m_silence;
};

TEST_F(GridHeaderButtonsTest, AButtonClickTellsTheOwnerAndOpensAMenuOnlyWithFilteringAndMenusOn) {
  // With 0x08 a header click selects the column, so the selection check below can tell a click the
  // button took from one that went through to the header.
  m_grid.EnableHeader(TRUE, 0x08);
  struct Case {
    BOOL filtering;
    BOOL menus;
    bool menuOpens;
  };
  // Only both switches together open a menu. In the first case filtering is off and the column
  // would have no button to click, which is why forceButton is set.
  const Case cases[] = {{FALSE, TRUE, false}, {TRUE, FALSE, false}, {TRUE, TRUE, true}};
  for (const Case& c : cases) {
    m_owner.clear();
    m_grid.forceButton = TRUE;
    m_grid.EnableColumnFiltering(c.filtering, c.menus);
    const CRect button = ButtonRect(1);
    ASSERT_FALSE(button.IsRectEmpty());
    Click(button.CenterPoint());
    const auto clicks = m_owner.entriesOf(DOVO_WM_GRID_COLUMN_BTN_CLICK);
    ASSERT_EQ(clicks.size(), 1u) << c.filtering << c.menus;
    // Sent, not posted; lParam is the clicked column, 1.
    EXPECT_EQ(clicks[0].delivery, wintest::Delivery::sent);
    EXPECT_EQ(clicks[0].wParam, 7u);
    EXPECT_EQ(clicks[0].lParam, 1);
    const std::vector<CDovoGridFilterPopupMenu*> menus = OpenFilterMenus();
    EXPECT_EQ(menus.size(), c.menuOpens ? 1u : 0u) << c.filtering << c.menus;
    // The button takes the click: the column is not selected.
    EXPECT_FALSE(m_grid.IsColumnInSelection(1, TRUE));
    for (CDovoGridFilterPopupMenu* menu : menus) menu->SendMessage(WM_CLOSE);
  }
}

TEST_F(GridHeaderButtonsTest, ASecondFilterMenuClosesTheFirst) {
  m_grid.EnableColumnFiltering(TRUE, TRUE);
  // The values go in out of order, b before a, so the sorted list checked below cannot come from
  // row order alone.
  m_grid.GetRow(0)->GetItem(0)->SetValue(COleVariant(L"b"), FALSE);
  m_grid.GetRow(1)->GetItem(0)->SetValue(COleVariant(L"a"), FALSE);
  m_grid.AdjustLayout();
  Click(ButtonRect(0).CenterPoint());
  ASSERT_EQ(OpenFilterMenus().size(), 1u);
  CDovoGridFilterPopupMenu* first = OpenFilterMenus()[0];
  // As the frame would have made it.
  CDovoPopupMenu::SetActiveMenu(first);
  // The handle is taken while the menu is open. After the second click the object behind first may
  // be gone, but IsWindow can still be asked about the handle.
  const HWND firstWindow = first->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(firstWindow));
  EXPECT_EQ(first->GetColumnInfo()->nColumn, 0);
  EXPECT_EQ(first->GetListDialog().GetCommandId(), 102u);
  // The column's distinct values, sorted: the four empty cells, a and b.
  ASSERT_EQ(first->GetListDialog().GetValues().GetCount(), 3);
  EXPECT_EQ(first->GetListDialog().GetValues().GetHead(), CString(L""));
  EXPECT_EQ(first->GetListDialog().GetValues().GetTail(), CString(L"b"));
  // It opens under the button's bottom-left corner.
  CPoint corner(ButtonRect(0).left, ButtonRect(0).bottom);
  m_grid.ClientToScreen(&corner);
  CRect placed;
  first->GetWindowRect(placed);
  EXPECT_EQ(placed.TopLeft(), corner);

  Click(ButtonRect(1).CenterPoint());
  EXPECT_FALSE(::IsWindow(firstWindow));
  ASSERT_EQ(OpenFilterMenus().size(), 1u);
  CDovoGridFilterPopupMenu* second = OpenFilterMenus()[0];
  EXPECT_EQ(second->GetColumnInfo()->nColumn, 1);
}

TEST_F(GridHeaderButtonsTest, AMenuCommandLaysTheGridOutAgain) {
  m_grid.EnableColumnFiltering(TRUE, TRUE);
  // A row added without a layout has no place until the command comes.
  CDovoGridRow* row = m_grid.CreateRow(2);
  m_grid.AddRow(row, FALSE);
  ASSERT_TRUE(row->GetRect().IsRectEmpty());
  // 102 is the command id that the filter menu's list dialog carries in the test above; sent
  // straight to the grid, it needs no open menu.
  m_grid.SendMessage(WM_COMMAND, 102);
  EXPECT_FALSE(row->GetRect().IsRectEmpty());
}

TEST_F(GridHeaderButtonsTest, TheButtonIsTheRightEndOfTheItemOneButtonWideAtMost) {
  const int width = m_grid.GetButtonWidth();
  ASSERT_GT(width, 0);
  struct Case {
    BOOL filtering;
    CRect item;
    CRect button;
  };
  // The button sits at the right of the item and takes the smaller of the two widths. With a
  // button width of 20, the item 10..110 gives a button 90..110, and the item 10..27 is covered
  // whole. Without filtering the rectangle is empty.
  const Case cases[] = {
      {TRUE, CRect(10, 0, 110, 20), CRect(110 - width, 0, 110, 20)},
      {TRUE, CRect(10, 0, 10 + width - 3, 20), CRect(10, 0, 10 + width - 3, 20)},
      {FALSE, CRect(10, 0, 110, 20), CRect()},
  };
  for (const Case& c : cases) {
    m_grid.EnableColumnFiltering(c.filtering, FALSE);
    // Filled with other values first, so the case without filtering cannot pass on a rectangle
    // handed back as it came.
    CRect button(1, 2, 3, 4);
    EXPECT_EQ(m_grid.GetHeaderFilterButtonRect(button, c.item, 0), c.button) << c.filtering;
  }
}

TEST_F(GridHeaderButtonsTest, HeaderTooltipsNameACutHeaderAndNothingElse) {
  CString text = L"stale";
  m_grid.GetFilterButtonTooltip(0, text);
  EXPECT_TRUE(text.IsEmpty());
  // The flag that drawing would set is put in by hand, so no painting is needed.
  m_grid.GetColumnsInfo().SetHeaderTextTruncated(1, TRUE);
  m_grid.GetColumnHeaderTooltip(1, 0, 0, text);
  EXPECT_EQ(text, CString(L"b"));
  m_grid.GetColumnsInfo().SetHeaderTextTruncated(1, FALSE);
  m_grid.GetColumnHeaderTooltip(1, 0, 0, text);
  EXPECT_TRUE(text.IsEmpty());
}

// The tooltip control asks for the text under the pointer.
TEST_F(GridHeaderButtonsTest, TheHeaderTooltipAsksForTheTextUnderThePointer) {
  m_grid.EnableColumnFiltering(TRUE, FALSE);
  m_grid.GetColumnsInfo().SetHeaderTextTruncated(0, TRUE);
  const HWND tooltipWindow = m_grid.HeaderToolTip();
  ASSERT_NE(tooltipWindow, nullptr);
  struct Case {
    CPoint point;
    const wchar_t* text;
  };
  CRect item;
  m_grid.GetColumnsInfo().GetColumnRect(0, item);
  // Client points on the text part of column 0's header, on the filter button at its right end and
  // on a cell. Only the first may give the name, although the column is marked as cut for all
  // three.
  const Case cases[] = {{CPoint(item.left + 5, item.CenterPoint().y), L"a"},
                        {ButtonRect(0).CenterPoint(), L""},
                        {m_grid.GetRow(0)->GetItem(0)->GetRect().CenterPoint(), L""}};
  for (const Case& c : cases) {
    CPoint screen = c.point;
    m_grid.ClientToScreen(&screen);
    // The request carries no position, so the point reaches the grid through the cursor position
    // that the seam supplies.
    m_seam.setCursorPos(screen);
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = tooltipWindow;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    m_grid.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    // info starts zeroed, so a pointer that is not null proves the grid answered, even where the
    // answer is an empty text.
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, c.text) << c.point.x << "," << c.point.y;
  }
}

// A popup menu lies over the header while it is open: the header shows no
// tip under it. The filter button has its tip only while filtering is on.
TEST_F(GridHeaderButtonsTest, TheHeaderGivesNoTipWhileAPopupMenuIsOpen) {
  m_grid.EnableColumnFiltering(TRUE, TRUE);
  m_grid.GetColumnsInfo().SetHeaderTextTruncated(0, TRUE);
  const HWND tooltipWindow = m_grid.HeaderToolTip();
  ASSERT_NE(tooltipWindow, nullptr);
  CRect item;
  m_grid.GetColumnsInfo().GetColumnRect(0, item);
  CPoint screen(item.left + 5, item.CenterPoint().y);
  m_grid.ClientToScreen(&screen);
  // Asks anew each time with the pointer in the same place, so a changed answer comes from the
  // menu state. The text is copied into a CString before info goes out of scope, and a null
  // pointer counts as no text.
  const auto tipText = [&] {
    m_seam.setCursorPos(screen);
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = tooltipWindow;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    m_grid.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    return CString(info.lpszText != nullptr ? info.lpszText : L"");
  };
  EXPECT_EQ(tipText(), CString(L"a"));

  // The menu opens from column 1 while the pointer stays over column 0, so the tip must be
  // withheld for a menu on another column too.
  Click(ButtonRect(1).CenterPoint());
  ASSERT_EQ(OpenFilterMenus().size(), 1u);
  CDovoPopupMenu::SetActiveMenu(OpenFilterMenus()[0]);
  EXPECT_EQ(tipText(), CString(L""));
  OpenFilterMenus()[0]->SendMessage(WM_CLOSE);
  // Set by hand above, so it is reset by hand; it is not tied to this fixture's grid.
  CDovoPopupMenu::SetActiveMenu(nullptr);
  EXPECT_EQ(tipText(), CString(L"a"));
}

// The grid's own relay is the only way its mouse messages reach the tip.
TEST_F(GridHeaderButtonsTest, AMouseMoveOverTheHeaderIsRelayedToTheTooltipOnce) {
  const HWND tooltipWindow = m_grid.HeaderToolTip();
  ASSERT_NE(tooltipWindow, nullptr);
  CRect item;
  m_grid.GetColumnsInfo().GetColumnRect(0, item);
  MSG move = {};
  move.hwnd = m_grid.GetSafeHwnd();
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(item.left + 5, item.CenterPoint().y);
  wintest::MessageRecorder recorder;
  recorder.watch(tooltipWindow, wintest::WindowRole::child);
  // As the message loop hands it on: the grid's own relay, then the grid.
  ASSERT_FALSE(m_grid.PreTranslateMessage(&move));
  ::DispatchMessageW(&move);
  // Counted over both steps together: a second relay during the dispatch would make it 2.
  const auto& heard = recorder.messages();
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                          [](const wintest::RecordedMessage& m) { return m.message == TTM_RELAYEVENT; }),
            1);
}

// A tool that subclassed the grid would put its procedure in front of the
// grid's: every message would pass through it first, and each mouse message
// would be relayed a second time.
TEST_F(GridHeaderButtonsTest, TheHeaderTooltipLeavesTheGridItsOwnWindowProcedure) {
  ASSERT_NE(m_grid.HeaderToolTip(), nullptr);
  // MFC gives its windows the procedure that AfxGetAfxWndProc returns. A tooltip tool added with
  // TTF_SUBCLASS would replace it, and the two addresses would differ.
  EXPECT_EQ(::GetWindowLongPtrW(m_grid.GetSafeHwnd(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(AfxGetAfxWndProc()));
}

// The tooltip manager of the application: the grid's header tooltip comes
// from it and is made anew when it says so.
class GridHeaderToolTipUpdateTest : public GridHeaderButtonsTest {
 protected:
  // The header tooltip's tool and whether it asks the grid for its text.
  CRect HeaderTool(HWND tooltip, bool* textOnRequest) {
    TTTOOLINFOW info = {};
    info.cbSize = sizeof(info);
    info.hwnd = m_grid.GetSafeHwnd();
    info.uId = 1;
    // Room for a text of the tool's own; a text asked for leaves the marker.
    wchar_t text[80] = L"";
    info.lpszText = text;
    // Without such a tool the odd rectangle cannot be mistaken for an empty header, and
    // textOnRequest stays as it was, so callers start it at false.
    if (!::SendMessage(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return CRect(-1, -1, -1, -1);
    *textOnRequest = info.lpszText == LPSTR_TEXTCALLBACKW;
    return CRect(info.rect);
  }

  // Built before SetUp and destroyed after TearDown, so it is there for the whole of each test.
  CDovoTooltipManager m_manager;
};

TEST_F(GridHeaderToolTipUpdateTest, TheGridTypeMakesTheHeaderTooltipAnewOverTheHeader) {
  struct Case {
    WPARAM types;
    bool remade;
  };
  // The types are a bit mask in which 0x2000 decides for the grid: 0x40 alone leaves the tooltip
  // as it is, while 0x2040 contains the bit and so remakes it.
  const Case cases[] = {{0x40, false}, {0x2000, true}, {0x2040, true}, {CDovoTooltipManager::kAllTypes, true}};
  for (const Case& c : cases) {
    const HWND before = m_grid.HeaderToolTip();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(m_grid.SendMessage(DOVO_WM_UPDATETOOLTIPS, c.types), 0);
    const HWND after = m_grid.HeaderToolTip();
    ASSERT_NE(after, nullptr);
    // Two signs are checked: the old window is destroyed, and the grid holds another one.
    EXPECT_EQ(::IsWindow(before) == FALSE, c.remade) << c.types;
    EXPECT_EQ(after != before, c.remade) << c.types;
    bool textOnRequest = false;
    EXPECT_EQ(HeaderTool(after, &textOnRequest), m_grid.GetHeaderRect()) << c.types;
    EXPECT_TRUE(textOnRequest) << c.types;
  }
}

TEST_F(GridHeaderToolTipUpdateTest, ALookChangeThroughTheManagerReachesTheGrid) {
  const HWND before = m_grid.HeaderToolTip();
  ASSERT_NE(before, nullptr);
  m_manager.UpdateTooltips();
  EXPECT_FALSE(::IsWindow(before));
  bool textOnRequest = false;
  ASSERT_NE(m_grid.HeaderToolTip(), nullptr);
  EXPECT_EQ(HeaderTool(m_grid.HeaderToolTip(), &textOnRequest), m_grid.GetHeaderRect());
}

// Records the sort marks drawn in place of button images.
class ButtonLook : public headertest::HeaderLook {
 public:
  // The sort mark arrives here with opened true for ascending order. A plain fill takes the place
  // of the real drawing.
  void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL opened, COLORREF /*colour*/) override {
    m_marks.push_back(headertest::Describe(rect) + (opened ? " ascending" : " descending"));
    pDC->FillSolidRect(rect, kMarker);
  }
  std::vector<std::string> m_marks;
};

// Images of one colour each, 8 x 8.
void FillStrip(CDovoToolBarImages& strip, const std::vector<COLORREF>& colours) {
  const int count = static_cast<int>(colours.size());
  wintest::MemoryCanvas canvas({8 * count, 8});
  // A compatible bitmap takes its format from the bitmap selected in a memory DC, so it is made
  // while the canvas's own is still in place.
  HBITMAP bitmap = ::CreateCompatibleBitmap(canvas.dc(), 8 * count, 8);
  const HGDIOBJ old = ::SelectObject(canvas.dc(), bitmap);
  for (int i = 0; i < count; ++i) CDC::FromHandle(canvas.dc())->FillSolidRect(8 * i, 0, 8, 8, colours[i]);
  ::SelectObject(canvas.dc(), old);
  strip.SetImageSize(CSize(8, 8));
  strip.AddImage(bitmap);
  ::DeleteObject(bitmap);
}

TEST_F(GridHeaderButtonsTest, TheButtonShowsTheSortStateAsAnImageOrElseAsAMark) {
  const std::vector<COLORREF> colours = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
  // Image 1 shows ascending and image 2 descending, green and blue in the cases below; image 0,
  // red, is not expected in any of them.
  FillStrip(m_grid.GetBuiltInHeaderButtonImages(), colours);
  // Holds only images 0 and 1, so the descending case finds no image 2 and falls back to the mark.
  CDovoToolBarImages twoImages;
  FillStrip(twoImages, {RGB(9, 9, 9), RGB(9, 9, 9)});
  struct Case {
    BOOL ascending;
    BOOL callerStrip;
    COLORREF image;
    const char* mark;
  };
  const Case cases[] = {
      {TRUE, FALSE, RGB(0, 200, 0), nullptr},
      {FALSE, FALSE, RGB(0, 0, 200), nullptr},
      {FALSE, TRUE, CLR_INVALID, "25,6,35,14 descending"},
      {TRUE, TRUE, RGB(9, 9, 9), nullptr},
  };
  const CRect area(0, 0, 40, 20);
  for (const Case& c : cases) {
    ButtonLook look;
    m_grid.GetColumnsInfo().SetSortColumn(0, c.ascending);
    m_grid.SetHeaderButtonImages(c.callerStrip ? &twoImages : nullptr);
    wintest::MemoryCanvas canvas({40, 20});
    m_grid.OnDrawHeaderButton(CDC::FromHandle(canvas.dc()), area, 0, TRUE);
    // The 8 x 8 image in the 40 x 20 area starts at x = (40 - 8) / 2 + 1 = 17 and y = (20 - 8) / 2
    // = 6, so the pixel read is (21, 10), well inside it.
    if (c.image != CLR_INVALID) {
      // Centred, one pixel right of the middle.
      EXPECT_EQ(canvas.pixel(1 + 16 + 4, 6 + 4), c.image) << c.ascending << c.callerStrip;
      EXPECT_EQ(look.CallsOf("HeaderItem").size(), 1u);
      EXPECT_TRUE(look.m_marks.empty());
    } else {
      EXPECT_TRUE(look.CallsOf("HeaderItem").empty());
      EXPECT_EQ(look.m_marks, std::vector<std::string>({c.mark}));
    }
  }
  // The last case hands the grid the address of twoImages, which is local to this test, while the
  // grid lives on in the fixture.
  m_grid.SetHeaderButtonImages(nullptr);
}

TEST_F(GridHeaderButtonsTest, WithoutImagesAnUnsortedButtonDrawsNothingAndTheImageIsUnknown) {
  ButtonLook look;
  EXPECT_EQ(m_grid.GetHeaderButtonImage(0, TRUE), -1);
  wintest::MemoryCanvas canvas({40, 20});
  m_grid.OnDrawHeaderButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 20), 0, TRUE);
  EXPECT_TRUE(look.m_calls.empty());
  EXPECT_TRUE(look.m_marks.empty());
}

}  // namespace
