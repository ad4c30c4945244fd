/*
 * Tests galleries of icons in three settings: laid out in place in a ribbon, opened as real
 * popups, and as a drop-down panel laid out without a window. MakeGallery and PlaceInGrid prepare
 * a gallery of known size, and Side finds its row and menu buttons. The popup fixture keeps the
 * galleries alive while their popups are open and records what the frame is told. The selection is
 * shared by command through static state, so the base fixture clears it before and after each
 * test. Most expected numbers follow from cells of 40 pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/tests/RibbonPopupSeams.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;
using ribbontest::ScreenDC;

constexpr UINT kStyles = 0x9301;
constexpr UINT kStylesPalette = 0x9302;
// Large icons: their cells are 8 pixels wider and higher.
constexpr int kLargeIcon = 32;
constexpr int kLargeCell = kLargeIcon + 8;
constexpr int kSmallIcon = 16;

// The galleries share the command kStyles unless told otherwise, and so share their selection as
// well.
std::unique_ptr<CDovoRibbonPaletteButton> MakeGallery(int icons, int iconSide = kLargeIcon, UINT id = kStyles) {
  return std::make_unique<CDovoRibbonPaletteButton>(id, L"Styles", -1, -1, CSize(iconSide, iconSide), icons);
}

CDovoRibbonPaletteIcon* Side(const CDovoRibbonPaletteButton& gallery, int index) {
  for (CDovoBaseRibbonElement* element : gallery.GetIcons()) {
    // The list mixes captions, icons and side buttons. The cast drops the captions, and the side
    // buttons are icons with index values of their own, so one search serves both kinds. Null when
    // the gallery has no such icon.
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon != nullptr && icon->GetIndex() == index) return icon;
  }
  return nullptr;
}

// Lays a large-icon gallery out in place, just big enough for the grid asked.
void PlaceInGrid(CDovoRibbonPaletteButton& gallery, int columns, int rows) {
  ScreenDC dc;
  // Measuring comes before the rectangle is set, and OnAfterChangeRect then places the icons
  // inside it. Four columns by two rows need 160 pixels plus the side buttons, by 88.
  gallery.GetSize(dc.get());
  const int side = gallery.GetDropDownImageWidth() + 6;
  gallery.SetRect(CRect(0, 0, columns * kLargeCell + side, rows * kLargeCell + 8));
  gallery.OnAfterChangeRect(dc.get());
}

// Rectangles are compared as text so that a failure prints their coordinates, as in "2,4-42,44".
std::string Text(const CRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "-" + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

class RibbonGalleryTest : public testing::Test {
 protected:
  void SetUp() override { CDovoRibbonPaletteButton::ResetSelections(); }
  void TearDown() override { CDovoRibbonPaletteButton::ResetSelections(); }

  FixedTextMeasure m_measure;
};

TEST_F(RibbonGalleryTest, TheLastUsefulFirstRowFollowsIconsColumnsAndRows) {
  struct Case {
    int icons, columns, rows, lastFirstRow;
    BOOL rowDownDisabled;
  };
  // The last first row is the number of rows, rounded up, less the rows in view: 13 icons in 4
  // columns make 4 rows, and 4 - 2 = 2. Three icons in 6 columns make one row, and 1 - 2 = -1.
  // With 0 or less there is nothing to step to, so the down button is disabled.
  const Case cases[] = {{10, 6, 2, 0, TRUE}, {3, 6, 2, -1, TRUE}, {20, 4, 2, 3, FALSE}, {13, 4, 2, 2, FALSE}};
  for (const Case& c : cases) {
    auto gallery = MakeGallery(c.icons);
    PlaceInGrid(*gallery, c.columns, c.rows);
    EXPECT_EQ(c.columns, gallery->GetColumns()) << c.icons;
    EXPECT_EQ(c.rows, gallery->GetRows()) << c.icons;
    EXPECT_EQ(c.lastFirstRow, gallery->GetLastFirstRow()) << c.icons;
    EXPECT_EQ(c.rowDownDisabled, Side(*gallery, CDovoRibbonPaletteIcon::kRowDown)->IsDisabled()) << c.icons;
    EXPECT_TRUE(Side(*gallery, CDovoRibbonPaletteIcon::kRowUp)->IsDisabled()) << c.icons;
  }
}

TEST_F(RibbonGalleryTest, RowButtonsStepTheFirstRowWithinItsRangeAndSayWhichRowsShow) {
  auto gallery = MakeGallery(20);
  PlaceInGrid(*gallery, 4, 2);
  CDovoRibbonPaletteIcon* up = Side(*gallery, CDovoRibbonPaletteIcon::kRowUp);
  CDovoRibbonPaletteIcon* down = Side(*gallery, CDovoRibbonPaletteIcon::kRowDown);
  EXPECT_EQ(CString(L"Row 1-2 of 5"), up->GetToolTipText());
  // Twenty icons in four columns make five rows. With two in view the first row can be 3 at most,
  // so the fourth click changes nothing.
  const int downs[] = {1, 2, 3, 3};
  for (int expected : downs) {
    gallery->OnClickPaletteIcon(down);
    EXPECT_EQ(expected, gallery->GetFirstRow());
  }
  EXPECT_TRUE(down->IsDisabled());
  // The text counts from one: first row 3 reads as 4, and the second row in view as 5.
  EXPECT_EQ(CString(L"Row 4-5 of 5"), down->GetToolTipText());
  // Only the rows shown have places: row 3 holds icons 12 to 15, the first shown.
  const CDovoBaseRibbonElement* firstShown = gallery->GetIcons()[12];
  EXPECT_EQ(gallery->GetIcons()[8]->GetRect().IsRectEmpty(), TRUE);
  // Icon 12 now stands where icon 0 was, at the grid's margin of 2 pixels on the left and 4 at the
  // top.
  EXPECT_EQ(CPoint(2, 4), firstShown->GetRect().TopLeft());
  // The fourth click meets the other end of the range and stays at 0.
  const int ups[] = {2, 1, 0, 0};
  for (int expected : ups) {
    gallery->OnClickPaletteIcon(up);
    EXPECT_EQ(expected, gallery->GetFirstRow());
  }
  EXPECT_TRUE(up->IsDisabled());
  EXPECT_EQ(CString(L"More"), Side(*gallery, CDovoRibbonPaletteIcon::kMore)->GetToolTipText());
}

TEST_F(RibbonGalleryTest, OneVisibleRowNamesItsRowAlone) {
  auto gallery = MakeGallery(20);
  PlaceInGrid(*gallery, 4, 1);
  EXPECT_EQ(CString(L"Row 1 of 5"), Side(*gallery, CDovoRibbonPaletteIcon::kRowUp)->GetToolTipText());
}

TEST_F(RibbonGalleryTest, SelectingAnIconOutOfViewBringsItsRowUp) {
  auto gallery = MakeGallery(20);
  PlaceInGrid(*gallery, 4, 2);
  // Icon 17 lies in row 17 / 4 = 4, while only rows 0 and 1 show. Icons out of view have empty
  // rectangles, so the click is passed straight to the gallery.
  auto* hidden = dynamic_cast<CDovoRibbonPaletteIcon*>(gallery->GetIcons()[17]);
  ASSERT_TRUE(hidden->GetRect().IsRectEmpty());
  gallery->OnClickPaletteIcon(hidden);
  EXPECT_EQ(17, gallery->GetSelectedItem());
  EXPECT_EQ(3, gallery->GetFirstRow()) << "row 4 cannot come first: row 3 is the last useful first row";
  EXPECT_FALSE(hidden->GetRect().IsRectEmpty());
  EXPECT_TRUE(hidden->IsChecked());
}

TEST_F(RibbonGalleryTest, ShrinkingGoesColumnByColumnThenToAButton) {
  auto large = MakeGallery(12);
  ScreenDC dc;
  large->SetInitialMode();
  const int fullWidth = large->GetRegularSize(dc.get()).cx;
  std::vector<int> columns;
  // Each round takes one step of shrinking and notes the columns left, until the gallery says it
  // can go no further.
  while (large->CanBeReduced()) {
    large->ReduceSize(dc.get());
    columns.push_back(large->IsCollapsed() ? 0 : large->GetPanelColumns());
  }
  // From six columns it goes down one at a time to three; the next step skips two and one and
  // makes it a button.
  EXPECT_EQ((std::vector<int>{5, 4, 3, 0}), columns) << "0 stands for the button";
  EXPECT_TRUE(large->IsButtonMode());
  large->SetInitialMode();
  EXPECT_EQ(fullWidth, large->GetRegularSize(dc.get()).cx) << "a new layout starts from six columns";

  // Small icons have no steps in between, so a single reduction is enough.
  auto small = MakeGallery(12, kSmallIcon);
  small->GetRegularSize(dc.get());
  ASSERT_TRUE(small->IsSmallIcons());
  small->ReduceSize(dc.get());
  EXPECT_TRUE(small->IsCollapsed()) << "small icons collapse at once";
}

TEST_F(RibbonGalleryTest, AGroupCaptionStandsBeforeItsIconsIndentedByThreeBlanks) {
  // The gallery starts with no icons; the groups bring all three.
  auto gallery = MakeGallery(0);
  gallery->AddGroup(L"Recent", 2);
  gallery->AddGroup(L"", 1);
  ScreenDC dc;
  gallery->GetSize(dc.get());
  const std::vector<CDovoBaseRibbonElement*>& icons = gallery->GetIcons();
  ASSERT_EQ(3u + 2u + 3u, icons.size()) << "two captions, three icons, three side buttons";
  ASSERT_NE(nullptr, dynamic_cast<CDovoRibbonLabel*>(icons[0]));
  EXPECT_EQ(CString(L"   Recent"), icons[0]->GetText());
  EXPECT_EQ(CString(L""), icons[3]->GetText()) << "a group without a name keeps an empty caption";
  // Captions take places in the list but no index: the places are caption, 0, 1, caption, 2, so
  // place 4 holds icon 2.
  EXPECT_EQ(2, dynamic_cast<CDovoRibbonPaletteIcon*>(icons[4])->GetIndex());
}

TEST_F(RibbonGalleryTest, InPlaceTheKeyTipHangsFromTheOpenButton) {
  ScreenDC dc;
  auto gallery = MakeGallery(20);
  gallery->SetKeys(L"G", L"GM");
  PlaceInGrid(*gallery, 4, 2);
  const CSize size = gallery->GetKeyTipSize(dc.get());
  ASSERT_NE(CSize(0, 0), size);
  const CRect more = Side(*gallery, CDovoRibbonPaletteIcon::kMore)->GetRect();
  ASSERT_FALSE(more.IsRectEmpty());
  // The tip's left edge is at the middle of the open button, and its top 3 pixels above the
  // button's lower edge, so the two overlap slightly.
  const CRect hanging(CPoint(more.CenterPoint().x, more.bottom - 3), size);
  EXPECT_EQ(Text(hanging), Text(gallery->GetKeyTipRect(dc.get(), FALSE)));
  // The second key, for the menu, hangs in the same place as the first.
  EXPECT_EQ(Text(hanging), Text(gallery->GetKeyTipRect(dc.get(), TRUE)));

  gallery->SetButtonMode();
  PlaceInGrid(*gallery, 4, 2);
  // The call names the base class to get the plain button's rectangle, which is then the expected
  // value.
  EXPECT_EQ(Text(gallery->CDovoRibbonButton::GetKeyTipRect(dc.get(), FALSE)),
            Text(gallery->GetKeyTipRect(dc.get(), FALSE)))
      << "as a button it places its tip as buttons do";

  // Without keys there is no tip to place, so the rectangle is empty.
  auto untipped = MakeGallery(20);
  PlaceInGrid(*untipped, 4, 2);
  EXPECT_TRUE(untipped->GetKeyTipRect(dc.get(), FALSE).IsRectEmpty());
}

// A shown frame with a ribbon; galleries in it open real popups.
class RibbonGalleryPopupTest : public RibbonGalleryTest {
 protected:
  void SetUp() override {
    RibbonGalleryTest::SetUp();
    // The frame deletes itself with its window, so m_window is what tells TearDown whether it
    // still exists.
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 840, 600)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
  }

  void TearDown() override {
    // The order matters: popups refer to their galleries, so they are closed and their messages
    // pumped before the galleries are freed, and the frame goes after both.
    for (auto& gallery : m_galleries) gallery->ClosePopupMenu();
    wintest::pumpPendingMessages();
    m_galleries.clear();
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
    // The popup code keeps global state, which must not reach the next test.
    DovoResetPopupMenuBarGlobals();
    RibbonGalleryTest::TearDown();
  }

  CDovoRibbonPaletteButton* Add(std::unique_ptr<CDovoRibbonPaletteButton> gallery) {
    gallery->SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    // Measured through the ribbon's own device context and placed at (10, 10). The parent is set
    // before this, so that the gallery already belongs to the ribbon when it is measured.
    gallery->m_rect = CRect(CPoint(10, 10), gallery->GetSize(&dc));
    gallery->OnAfterChangeRect(&dc);
    m_galleries.push_back(std::move(gallery));
    // The fixture owns the gallery. The returned pointer stays valid when the vector grows,
    // because only the unique_ptr moves.
    return m_galleries.back().get();
  }

  static CDovoRibbonPanelMenu* Open(CDovoRibbonPaletteButton& gallery) {
    if (!gallery.OnShowPopupMenu()) return nullptr;
    // The popup hangs on whichever element is dropped down, which the gallery names; that need not
    // be the gallery itself. Null is returned when nothing opened or the popup is of another type.
    CDovoBaseRibbonElement* owner = gallery.GetDroppedDown();
    return owner != nullptr ? dynamic_cast<CDovoRibbonPanelMenu*>(owner->m_pPopupMenu) : nullptr;
  }

  // A popup of a resizable gallery of twenty icons, four in a row, sized by the user to two of its five rows.
  CDovoRibbonPanelMenu* OpenTwoRowsOfFive() {
    auto made = MakeGallery(20);
    // The columns and the resizing are set before Open, which builds the popup from the gallery.
    made->SetIconsInRow(4);
    made->EnableMenuResize();
    CDovoRibbonPanelMenu* popup = Open(*Add(std::move(made)));
    if (popup == nullptr) return nullptr;
    CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
    // 160 by 80 pixels: four cells wide and two high, so three of the five rows are out of view.
    // The bar is resized directly, and AdjustLocations then lays out its contents for the new
    // size.
    bar->SetWindowPos(nullptr, 0, 0, 4 * kLargeCell, 2 * kLargeCell, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->AdjustLocations();
    return popup;
  }

  // The popup's icons, in order.
  static std::vector<CDovoRibbonPaletteIcon*> PopupIcons(CDovoRibbonPanelMenu& popup) {
    std::vector<CDovoRibbonPaletteIcon*> icons;
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int index = 0; index < panel->GetCount(); ++index) {
      // Extra items and captions are not palette icons and drop out, so a place in the result is
      // the icon's own number when there are no others.
      if (auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(panel->GetElement(index))) icons.push_back(icon);
    }
    return icons;
  }

  static int IconsInFirstRow(CDovoRibbonPanelMenu& popup) {
    const std::vector<CDovoRibbonPaletteIcon*> icons = PopupIcons(popup);
    int count = 0;
    // An icon counts when its top equals that of the first one; the comparison adds 1 or 0. With
    // no icons the loop does not run, front() is not called and the result is 0.
    for (CDovoRibbonPaletteIcon* icon : icons) count += icon->GetRect().top == icons.front()->GetRect().top;
    return count;
  }

  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  std::vector<std::unique_ptr<CDovoRibbonPaletteButton>> m_galleries;
};

TEST_F(RibbonGalleryPopupTest, TheDropDownOpensTenSixOrFourIconsWide) {
  struct Case {
    const char* name;
    int iconSide;
    BOOL buttonMode;
    int iconsInRow;
    int expected;
  };
  const Case cases[] = {
      {"small icons", kSmallIcon, FALSE, -1, 10},
      {"large icons, six panel columns", kLargeIcon, FALSE, -1, 6},
      {"large icons as a button", kLargeIcon, TRUE, -1, 4},
      {"columns asked for", kLargeIcon, FALSE, 3, 3},
  };
  for (const Case& c : cases) {
    // Twenty-four icons fill more than one row even at ten in a row, so the first row shows the
    // full width.
    auto made = MakeGallery(24, c.iconSide);
    made->SetButtonMode(c.buttonMode);
    // With -1 the gallery picks the width itself; 3 in the last case overrides the six it would
    // otherwise use.
    made->SetIconsInRow(c.iconsInRow);
    CDovoRibbonPaletteButton* gallery = Add(std::move(made));
    CDovoRibbonPanelMenu* popup = Open(*gallery);
    ASSERT_NE(nullptr, popup) << c.name;
    EXPECT_EQ(c.expected, IconsInFirstRow(*popup)) << c.name;
    EXPECT_EQ(24u, PopupIcons(*popup).size()) << c.name << ": every icon, no side button";
    // The popup is closed before the next case opens its own.
    gallery->ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

TEST_F(RibbonGalleryPopupTest, CopiesWithOneCommandShareTheirSelectionUntilCleared) {
  CDovoRibbonPaletteButton* first = Add(MakeGallery(8));
  // Both galleries have the command kStyles, which is what ties their selections together.
  CDovoRibbonPaletteButton* second = Add(MakeGallery(8));
  first->OnClickPaletteIcon(dynamic_cast<CDovoRibbonPaletteIcon*>(first->GetIcons()[5]));
  EXPECT_EQ(0, second->GetSelectedItem()) << "a copy learns of it when it opens";
  CDovoRibbonPanelMenu* popup = Open(*second);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(5, second->GetSelectedItem());
  // The popup was built after the selection was taken over, so the mark is on icon 5 and no longer
  // on the default icon 0.
  EXPECT_TRUE(PopupIcons(*popup)[5]->IsChecked());
  EXPECT_FALSE(PopupIcons(*popup)[0]->IsChecked());
  second->ClosePopupMenu();
  wintest::pumpPendingMessages();

  first->Clear();
  // A new copy is used because the first two have held the selection themselves; only the shared
  // one could give it 5.
  CDovoRibbonPaletteButton* third = Add(MakeGallery(8));
  ASSERT_NE(nullptr, Open(*third));
  EXPECT_EQ(0, third->GetSelectedItem()) << "Clear forgot the selection for every copy";
}

// The frame hears which icon the pointer is on, and -1 once it leaves the
// icons, but not while it passes from one icon to the next.
TEST_F(RibbonGalleryPopupTest, TheFrameHearsTheHighlightedIconAndMinusOneWhenThePointerLeavesThem) {
  // Installed before the popup opens, so that the pointer's place comes from the test and not from
  // the real mouse.
  ribbontest::PopupSeams seams;
  CDovoRibbonPaletteButton* gallery = Add(MakeGallery(8));
  CDovoRibbonPanelMenu* popup = Open(*gallery);
  ASSERT_NE(nullptr, popup);
  const std::vector<CDovoRibbonPaletteIcon*> icons = PopupIcons(*popup);
  ASSERT_EQ(8u, icons.size());
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoRibbonPanel* panel = bar->GetPanel();
  const auto moveTo = [&](CPoint client, BOOL inside) {
    CPoint screen = client;
    bar->ClientToScreen(&screen);
    // The panel gets client coordinates while the faked cursor holds the same point on the screen;
    // the two must agree.
    ribbontest::PopupSeams::s_cursor = screen;
    panel->MouseMove(inside, client);
  };
  // Whatever opening the popup reported is dropped, so the list holds only the three moves.
  m_frame->m_listItemsHighlighted.clear();
  moveTo(icons[1]->GetRect().CenterPoint(), TRUE);
  moveTo(icons[2]->GetRect().CenterPoint(), TRUE);
  moveTo(CPoint(-50, -50), FALSE);
  // Going from icon 1 to icon 2 adds no -1 in between; leaving adds exactly one.
  EXPECT_EQ((std::vector<int>{1, 2, -1}), m_frame->m_listItemsHighlighted);
  gallery->ClosePopupMenu();
  wintest::pumpPendingMessages();
}

TEST_F(RibbonGalleryPopupTest, EitherKeyTipOpensTheDropDownAndSendsNoCommand) {
  for (const BOOL menuKey : {FALSE, TRUE}) {
    auto made = MakeGallery(8);
    made->SetKeys(L"G", L"GM");
    CDovoRibbonPaletteButton* gallery = Add(std::move(made));
    // FALSE stands for the gallery's own key and TRUE for its menu key; both must end in the same
    // open drop-down.
    gallery->OnKey(menuKey);
    EXPECT_NE(nullptr, gallery->GetDroppedDown()) << menuKey;
    EXPECT_TRUE(m_frame->m_commands.empty()) << menuKey;
    gallery->ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

TEST_F(RibbonGalleryPopupTest, AskedForANarrowDropDownItStaysWideEnoughForItsExtraItems) {
  auto made = MakeGallery(8);
  made->AddSubItem(std::make_unique<CDovoRibbonButton>(0x9310, L"Save the current selection as a new style"));
  CDovoRibbonPaletteButton* gallery = Add(std::move(made));
  CDovoRibbonPanelMenuBar bar(gallery);
  bar.m_bIsMenuMode = TRUE;
  // The scroll bar and the border come on top of the width asked for.
  const int least = bar.GetPanel()->GetPaletteMenuSize().cx - (::GetSystemMetrics(SM_CXVSCROLL) + 2);
  // Were this no wider than one cell, the icons and not the long label would set the limit, and
  // the cases below would not test the label.
  ASSERT_GT(least, kLargeCell);
  struct Case {
    int asked;
    int width;
  };
  // Below the limit, even by one pixel, the limit wins; 50 pixels above it the request is taken as
  // it is.
  const Case cases[] = {{1, least}, {least - 1, least}, {least + 50, least + 50}};
  for (const Case& c : cases) {
    bar.SetPreferredSize(CSize(c.asked, 0));
    EXPECT_EQ(c.width, bar.CalcSize(TRUE).cx) << c.asked;
  }
}

// Unlike a menu, which keeps its items' height, a drop-down given more
// height than its rows need takes all of it.
TEST_F(RibbonGalleryPopupTest, GivenATallerHeightTheDropDownGrowsToIt) {
  CDovoRibbonPaletteButton* gallery = Add(MakeGallery(20));
  CDovoRibbonPanelMenuBar bar(gallery);
  bar.m_bIsMenuMode = TRUE;
  // With no height asked for, CalcSize gives the height the rows need, which is the starting point
  // for the cases below.
  bar.SetPreferredSize(CSize(0, 0));
  const int rows = bar.CalcSize(TRUE).cy;
  ASSERT_GT(rows, 2 * kLargeCell) << "twenty icons take several rows";
  for (int asked : {rows, rows + 40, rows + 400}) {
    bar.SetPreferredSize(CSize(0, asked));
    EXPECT_EQ(asked, bar.CalcSize(TRUE).cy) << asked;
  }
}

TEST_F(RibbonGalleryPopupTest, AClickInThePopupSendsThePaletteIdOnce) {
  auto made = MakeGallery(8);
  // The palette has a command of its own, so the frame's record shows whether the popup or the
  // gallery sent it.
  made->SetPaletteID(kStylesPalette);
  CDovoRibbonPaletteButton* gallery = Add(std::move(made));
  CDovoRibbonPanelMenu* popup = Open(*gallery);
  ASSERT_NE(nullptr, popup);
  // The handle is taken now because the click closes the popup, after which its pointer must not
  // be used.
  const HWND popupWindow = popup->GetSafeHwnd();
  CDovoRibbonPaletteIcon* icon = PopupIcons(*popup)[2];
  icon->OnClick(icon->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(popupWindow)) << "the choice closes the popup";
  EXPECT_EQ(2, gallery->GetSelectedItem());
  gallery->NotifyCommand(FALSE);
  // The click sent the palette's command, and only once; the gallery's own notification follows
  // with kStyles.
  EXPECT_EQ((std::vector<UINT>{kStylesPalette, kStyles}), m_frame->m_commands);
}

TEST_F(RibbonGalleryPopupTest, TheScrollBarOfAShortenedPopupMovesTheRowsAndNotPastTheLast) {
  CDovoRibbonPanelMenu* popup = OpenTwoRowsOfFive();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  // The scroll bar is the bar's child window with the control id 1.
  const HWND scrollBar = ::GetDlgItem(bar->GetSafeHwnd(), 1);
  ASSERT_NE(nullptr, scrollBar);
  CDovoRibbonPaletteIcon* first = PopupIcons(*popup).front();
  ASSERT_EQ(0, first->GetRect().top);
  struct Step {
    WPARAM code;
    int firstTop;
  };
  // Five rows with two in view leave three to scroll. A line is one row, 0 to 1; a page is the two
  // rows shown, 1 to 3; the next line is held at 3.
  const Step steps[] = {{SB_LINEDOWN, -kLargeCell},
                        {SB_PAGEDOWN, -3 * kLargeCell},
                        {SB_LINEDOWN, -3 * kLargeCell},
                        {SB_TOP, 0},
                        {SB_BOTTOM, -3 * kLargeCell}};
  for (const Step& step : steps) {
    // A scroll bar control sends its code in the low word and its own handle in LPARAM, so the
    // message looks just as if the user had clicked.
    bar->SendMessage(WM_VSCROLL, step.code, reinterpret_cast<LPARAM>(scrollBar));
    EXPECT_EQ(step.firstTop, first->GetRect().top) << step.code;
    // The scroll position is in pixels: the icons move up by as much as the bar moves down.
    EXPECT_EQ(-step.firstTop, ::GetScrollPos(scrollBar, SB_CTL)) << step.code;
  }
}

TEST_F(RibbonGalleryPopupTest, KeysScrollTheRowsSoThatTheIconTheyReachShows) {
  CDovoRibbonPanelMenu* popup = OpenTwoRowsOfFive();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  const HWND scrollBar = ::GetDlgItem(bar->GetSafeHwnd(), 1);
  ASSERT_NE(nullptr, scrollBar);
  const std::vector<CDovoRibbonPaletteIcon*> icons = PopupIcons(*popup);
  struct Step {
    const char* name;
    UINT key;
    int hot;
    int scrolled;  // rows scrolled out at the top
  };
  // Scrolling goes only as far as needed. Icon 8 is in row 2, so rows 1 and 2 show and one row is
  // out. From icon 19 in row 4, Up reaches 15 in row 3, which still shows, so nothing moves; 11 in
  // row 2 then pulls the view back by one.
  const Step steps[] = {
      {"Home", VK_HOME, 0, 0},
      {"Down to the icon below", VK_DOWN, 4, 0},
      {"Down from the last row shown", VK_DOWN, 8, 1},
      {"Right along the row", VK_RIGHT, 9, 1},
      {"Down again", VK_DOWN, 13, 2},
      {"End, the last icon", VK_END, 19, 3},
      {"Up to the icon above", VK_UP, 15, 3},
      {"Up from the first row shown", VK_UP, 11, 2},
      {"Left along the row", VK_LEFT, 10, 2},
      {"Up again", VK_UP, 6, 1},
      {"Home, the first tab stop, goes back to the top", VK_HOME, 0, 0},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(bar->OnKey(step.key)) << step.name;
    // The highlighted element is checked along with the offset: a key could reach the right icon
    // and yet leave it out of view.
    EXPECT_EQ(icons[static_cast<size_t>(step.hot)], bar->GetPanel()->GetHighlighted()) << step.name;
    EXPECT_EQ(-step.scrolled * kLargeCell, icons.front()->GetRect().top) << step.name;
    EXPECT_EQ(step.scrolled * kLargeCell, ::GetScrollPos(scrollBar, SB_CTL)) << step.name;
  }
}

// A panel that shows a gallery's drop-down, laid out without a window.
class RibbonGalleryLayoutTest : public RibbonGalleryTest {
 protected:
  CDovoRibbonPanel* Panel(int icons) {
    m_gallery = MakeGallery(icons);
    ScreenDC dc;
    m_gallery->GetSize(dc.get());
    // The bar copies its contents from the gallery, so the gallery is made and measured first. The
    // returned panel belongs to m_bar and lasts until the next bar replaces it.
    m_bar = std::make_unique<CDovoRibbonPanelMenuBar>(m_gallery.get());
    return m_bar->GetPanel();
  }

  static std::vector<CRect> IconRects(CDovoRibbonPanel& panel) {
    std::vector<CRect> rects;
    for (int index = 0; index < panel.GetCount(); ++index) rects.push_back(panel.GetElement(index)->GetRect());
    return rects;
  }

  std::unique_ptr<CDovoRibbonPaletteButton> m_gallery;
  // Declared after the gallery so that it is destroyed before the gallery it was built from.
  std::unique_ptr<CDovoRibbonPanelMenuBar> m_bar;
};

TEST_F(RibbonGalleryLayoutTest, AnIconWrapsOnlyWhenItDoesNotFit) {
  struct Case {
    const char* name;
    int width;
    int perRow;
  };
  const Case cases[] = {
      {"three cells exactly", 3 * kLargeCell, 3},
      {"a pixel short of three", 3 * kLargeCell - 1, 2},
      {"narrower than one icon", kLargeCell / 2, 1},
  };
  for (const Case& c : cases) {
    CDovoRibbonPanel* panel = Panel(5);
    ScreenDC dc;
    // The height of 0 does not limit the rows; only the width decides where an icon wraps. At 119
    // pixels a third cell would end at 120, so two fit.
    panel->Reposition(dc.get(), CRect(0, 0, c.width, 0));
    const std::vector<CRect> rects = IconRects(*panel);
    ASSERT_EQ(5u, rects.size()) << c.name;
    EXPECT_EQ(CRect(0, 0, kLargeCell, kLargeCell), rects[0]) << c.name << ": the first icon never wraps";
    for (size_t index = 0; index < rects.size(); ++index) {
      // With three in a row icon 4 is in row 4 / 3 = 1 and column 4 % 3 = 1, so its corner is at
      // (40, 40).
      const int row = static_cast<int>(index) / c.perRow;
      const int column = static_cast<int>(index) % c.perRow;
      EXPECT_EQ(CPoint(column * kLargeCell, row * kLargeCell), rects[index].TopLeft()) << c.name << " #" << index;
    }
    EXPECT_TRUE(panel->m_rectMenuAreaTop.IsRectEmpty()) << c.name << ": no extra items";
    EXPECT_TRUE(panel->m_rectMenuAreaBottom.IsRectEmpty()) << c.name;
  }
}

TEST_F(RibbonGalleryLayoutTest, TheScrollBarIsDisabledWhenEveryRowFits) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  CScrollBar scrollBar;
  // Made 10 pixels wide on purpose, so that the width checked at the end can only come from the
  // layout.
  ASSERT_TRUE(scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &host, 1));
  struct Case {
    const char* name;
    int height;
    BOOL arrowsDisabled;
  };
  // Six icons three wide make two rows.
  const Case cases[] = {{"two rows shown, one to spare", 3 * kLargeCell, TRUE},
                        {"one row shown", kLargeCell, FALSE},
                        {"both rows exactly", 2 * kLargeCell, TRUE}};
  // One scroll bar serves all the cases, so its arrows have to switch from disabled to enabled and
  // back. Two rows need 80 pixels: 120 and 80 hold them, 40 does not.
  for (const Case& c : cases) {
    CDovoRibbonPanel* panel = Panel(6);
    panel->m_pScrollBar = &scrollBar;
    ScreenDC dc;
    panel->Reposition(dc.get(), CRect(0, 0, 3 * kLargeCell, c.height));
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetScrollBarInfo(scrollBar.GetSafeHwnd(), OBJID_CLIENT, &info)) << c.name;
    // In rgstate, entry 1 is the arrow at the top and entry 5 the one at the bottom; entry 0 is
    // the scroll bar as a whole.
    EXPECT_EQ(c.arrowsDisabled, (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0) << c.name << ": up arrow";
    EXPECT_EQ(c.arrowsDisabled, (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0) << c.name << ": down arrow";
    CRect bar;
    scrollBar.GetWindowRect(bar);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL), bar.Width()) << c.name;
  }
  host.DestroyWindow();
}

TEST_F(RibbonGalleryLayoutTest, TabStopsStartAboveTheIconsAndEndBelowThem) {
  struct Case {
    const char* name;
    BOOL above, below;
    const wchar_t* first;
    const wchar_t* last;
  };
  const Case cases[] = {
      {"items on both sides", TRUE, TRUE, L"above", L"below"},
      {"an item below only", FALSE, TRUE, L"icon 0", L"below"},
      {"an item above only", TRUE, FALSE, L"above", L"icon 5"},
      {"icons only", FALSE, FALSE, L"icon 0", L"icon 5"},
  };
  for (const Case& c : cases) {
    m_gallery = MakeGallery(6);
    // The item below is added first: the popup copies extra items before the icons, in their order.
    if (c.below) m_gallery->AddSubItem(std::make_unique<CDovoRibbonButton>(0x9310, L"below"), -1, FALSE);
    // The order in the popup's list is now below, above, icons. The tab stops must follow the
    // places on the screen instead, so taking the first and last of the list would fail here.
    if (c.above) m_gallery->AddSubItem(std::make_unique<CDovoRibbonButton>(0x9311, L"above"), -1, TRUE);
    ScreenDC dc;
    m_gallery->GetSize(dc.get());
    m_bar = std::make_unique<CDovoRibbonPanelMenuBar>(m_gallery.get());
    CDovoRibbonPanel* panel = m_bar->GetPanel();
    panel->Reposition(dc.get(), CRect(0, 0, 3 * kLargeCell, 0));
    auto name = [](CDovoBaseRibbonElement* element) -> std::wstring {
      // Icons are named by their index and other elements by their text. A missing tab stop
      // becomes "none", so the comparison fails with a readable name and not with a crash.
      if (auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element)) {
        return L"icon " + std::to_wstring(icon->GetIndex());
      }
      return element != nullptr ? std::wstring(element->GetText().GetString()) : L"none";
    };
    EXPECT_EQ(std::wstring(c.first), name(panel->GetFirstTabStop())) << c.name;
    EXPECT_EQ(std::wstring(c.last), name(panel->GetLastTabStop())) << c.name;
  }
}

}  // namespace
