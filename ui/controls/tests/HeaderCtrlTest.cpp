/*
 * Tests a header control by what it draws. A derived header records the rectangles, states and
 * fonts handed to its drawing overrides and passes them on to the base class, but paints the sort
 * arrow itself as a plain block. The fixture holds the recording look, a host window, an optional
 * dialog and the header. A test creates the header with three equal items, changes it by methods
 * or messages, renders it, then compares the records or counts pixels. The records describe the
 * latest draw only, so a change shows in them after the next one.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const int kItemWidth = 120;
const int kHeaderHeight = 24;
// The sort arrows are this colour here, so that they can be told from text.
const COLORREF kArrowMark = RGB(0x00, 0xC0, 0xC0);

// A header that notes what it draws and lets the look draw it.
class DrawnHeader : public CDovoHeaderCtrl {
 public:
  struct DrawnItem {
    // -1 stands for the area right of the last item, which is drawn through the same override.
    int item;
    CRect rect;
    BOOL pressed;
    BOOL highlighted;
    HFONT font;
  };

  std::vector<DrawnItem> m_drawn;
  struct Arrow {
    CRect rect;
    BOOL ascending;
  };
  std::vector<Arrow> m_arrows;
  // Runs on over the header's life and is not reset by a draw; the tests compare it before and
  // after a step.
  int m_draws = 0;

  int HotItem() const { return m_nHighlightedItem; }
  // The pointer leads into m_drawn, so it holds until the next draw clears the list; null when the
  // item was not drawn.
  const DrawnItem* Drawn(int item) const {
    for (const DrawnItem& drawn : m_drawn) {
      if (drawn.item == item) return &drawn;
    }
    return nullptr;
  }

  void OnDraw(CDC* pDC) override {
    ++m_draws;
    // Both lists start afresh with each draw, otherwise the size checks would add up several
    // paints.
    m_drawn.clear();
    m_arrows.clear();
    CDovoHeaderCtrl::OnDraw(pDC);
  }
  void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted) override {
    // The font is read from the device context before the base class draws, so it is the one
    // selected for this item.
    m_drawn.push_back(
        {iItem, rect, bIsPressed, bIsHighlighted, static_cast<HFONT>(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT))});
    CDovoHeaderCtrl::OnDrawItem(pDC, iItem, rect, bIsPressed, bIsHighlighted);
  }
  void OnDrawSortArrow(CDC* pDC, CRect rectArrow) override {
    m_arrows.push_back({rectArrow, m_bAscending});
    // Filling the whole rectangle makes the number of marked pixels equal to its area, which a
    // real arrow shape would not.
    pDC->FillSolidRect(rectArrow, kArrowMark);
  }
};

class HeaderCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = std::make_unique<wintest::RecordingLook>();
    m_host = std::make_unique<controltest::CommandHost>();
  }
  void TearDown() override {
    // The header goes before the dialog or host that may be its parent, and the look is released
    // after the windows that draw with it. The handle checks allow for tests that destroyed their
    // windows themselves or made no dialog.
    if (m_header.GetSafeHwnd() != nullptr) m_header.DestroyWindow();
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    m_host.reset();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  void Create(CWnd* parent, DWORD style = 0) {
    // The width is 3 * 120 + 40 = 400, which leaves 40 pixels without an item at the right end.
    ASSERT_TRUE(m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ | style,
                                CRect(0, 0, 3 * kItemWidth + 40, kHeaderHeight), parent, 200));
    for (LPCTSTR title : {L"From", L"Subject of the message", L"Received"}) AddItem(title);
  }
  void AddItem(LPCTSTR title) {
    HDITEM item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    // HDITEM wants a writable pointer because it also serves for reading; inserting only reads the
    // text.
    item.pszText = const_cast<LPTSTR>(title);
    item.cxy = kItemWidth;
    item.fmt = HDF_STRING | HDF_LEFT;
    m_header.InsertItem(m_header.GetItemCount(), &item);
  }
  // Makes the dialog anew on each call, so an earlier one has to be destroyed first.
  CWnd* Dialog() {
    const wintest::DialogTemplate dialogTemplate(WS_POPUP | WS_VISIBLE, 0, CRect(0, 0, 300, 100));
    EXPECT_TRUE(m_dialog.CreateIndirect(dialogTemplate.get(), nullptr));
    return &m_dialog;
  }
  wintest::MemoryCanvas Drawn() { return wintest::renderClient(m_header.GetSafeHwnd()); }
  // The middle of an item: item 1 gives (180, 12).
  CPoint InItem(int item) const { return CPoint(item * kItemWidth + kItemWidth / 2, kHeaderHeight / 2); }

  std::unique_ptr<wintest::RecordingLook> m_look;
  std::unique_ptr<controltest::CommandHost> m_host;
  CDialog m_dialog;
  DrawnHeader m_header;
};

TEST_F(HeaderCtrlTest, EveryItemAndTheRestAreDrawnInTheirRectangles) {
  Create(m_host.get());
  Drawn();
  // Three items and the rest to their right, in that order.
  ASSERT_EQ(4u, m_header.m_drawn.size());
  for (int item = 0; item < 3; ++item) {
    EXPECT_EQ(CRect(item * kItemWidth, 0, (item + 1) * kItemWidth, kHeaderHeight), m_header.m_drawn[item].rect);
  }
  // The rest reaches one pixel past the client area.
  EXPECT_EQ(-1, m_header.m_drawn[3].item);
  EXPECT_EQ(CRect(3 * kItemWidth, 0, 3 * kItemWidth + 41, kHeaderHeight), m_header.m_drawn[3].rect);
}

TEST_F(HeaderCtrlTest, ASortedItemHasItsArrowInASquareAtItsRightEndAndItsTextCutBeforeIt) {
  Create(m_host.get());
  HDITEM item = {};
  item.mask = HDI_TEXT;
  CString longTitle = L"A subject far too long for its column";
  // SetItem needs the buffer to stay in place during the call, so it is released only afterwards.
  item.pszText = longTitle.GetBuffer();
  m_header.SetItem(0, &item);
  longTitle.ReleaseBuffer();

  const COLORREF text = dovoGlobalData.m_colorBtnText;
  const CRect firstItem(0, 0, kItemWidth, kHeaderHeight);
  // Measured before sorting: only if the text reaches this strip does its absence later show that
  // the arrow cut it.
  const int unsortedInk = Drawn().countPixels(text, CRect(90, 0, kItemWidth, kHeaderHeight));
  EXPECT_GT(unsortedInk, 0) << "the unsorted text runs to the item's end";

  m_header.SetSortColumn(0, TRUE);
  wintest::MemoryCanvas sorted = Drawn();
  wintest::savePng(sorted, TEST_OUTPUT_DIR "/header-sorted.png");
  // 120 x 24 less 5 on each side: 110 x 14; its right 14 x 14 square; 14 x
  // 0.134 truncated takes 1 off the top and the bottom.
  ASSERT_EQ(1u, m_header.m_arrows.size());
  // In edges: the item less 5 is (5, 5, 115, 19), its right square starts at 115 - 14 = 101, and
  // one pixel off top and bottom gives 6 and 18.
  EXPECT_EQ(CRect(101, 6, 115, 18), m_header.m_arrows[0].rect);
  EXPECT_TRUE(m_header.m_arrows[0].ascending);
  EXPECT_EQ(14 * 12, sorted.countPixels(kArrowMark, firstItem));
  // The text ends 5 pixels before the square, and still fills the item up to there.
  EXPECT_EQ(0, sorted.countPixels(text, CRect(95, 0, kItemWidth, kHeaderHeight)));
  EXPECT_GT(sorted.countPixels(text, CRect(70, 0, 95, kHeaderHeight)), 0);
  // The text must still begin at the left: shortening it may not push it along or drop it.
  EXPECT_GT(sorted.countPixels(text, CRect(0, 0, 20, kHeaderHeight)), 0);
}

TEST_F(HeaderCtrlTest, SortMarksReplaceEachOtherAndANegativeColumnRemovesThemWithoutARepaint) {
  Create(m_host.get());
  EXPECT_FALSE(m_header.IsMultipleSort());
  const struct {
    int column;
    BOOL ascending;
    BOOL add;
    // Expected GetColumnState of each column: 1 ascending, -1 descending, 0 unsorted.
    int states[3];
    int repaints;
  } steps[] = {
      {1, TRUE, FALSE, {0, 1, 0}, 1},
      {1, FALSE, FALSE, {0, -1, 0}, 1},
      // Several sort columns are never allowed: adding replaces too.
      {2, TRUE, TRUE, {0, 0, 1}, 1},
      {0, FALSE, FALSE, {-1, 0, 0}, 1},
      {-1, TRUE, FALSE, {0, 0, 0}, 0},
  };
  // The steps build on each other: each starts with the mark the one before it left, which is what
  // shows the replacing.
  for (const auto& step : steps) {
    // The count is compared right after SetSortColumn, with no message loop between, so the
    // repaint has to happen inside the call.
    const int before = m_header.m_draws;
    m_header.SetSortColumn(step.column, step.ascending, step.add);
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(step.states[column], m_header.GetColumnState(column))
          << "column " << column << " after " << step.column;
    }
    EXPECT_EQ(step.repaints, m_header.m_draws - before) << "after " << step.column;
  }
  m_header.SetSortColumn(2, TRUE);
  m_header.SetSortColumn(-1);
  // Removing the mark does not repaint, so the test draws the header itself before it looks for
  // arrows.
  Drawn();
  EXPECT_TRUE(m_header.m_arrows.empty());
}

TEST_F(HeaderCtrlTest, ADescendingMarkAsksForTheArrowTheOtherWay) {
  Create(m_host.get());
  m_header.SetSortColumn(2, FALSE);
  Drawn();
  ASSERT_EQ(1u, m_header.m_arrows.size());
  // The same square as in item 0, moved by two items: 240 + 101 = 341 to 240 + 115 = 355.
  EXPECT_EQ(CRect(2 * kItemWidth + 101, 6, 2 * kItemWidth + 115, 18), m_header.m_arrows[0].rect);
  EXPECT_FALSE(m_header.m_arrows[0].ascending);
}

TEST_F(HeaderCtrlTest, TheFontIsTheGivenOneElseTheDialogFontInADialogElseTheLibrarys) {
  const HFONT given = static_cast<HFONT>(::GetStockObject(ANSI_FIXED_FONT));
  const HFONT dialogFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const HFONT libraryFont = static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle());
  // Were the two fonts the same, the dialog case could not be told from the host case.
  ASSERT_NE(dialogFont, libraryFont);
  const struct {
    bool inDialog;
    bool setFont;
    HFONT expected;
  } cases[] = {
      {false, false, libraryFont},
      {true, false, dialogFont},
      {true, true, given},
      {false, true, given},
  };
  // The cases without WM_SETFONT come first: m_header is one object used for all four, and a font
  // given earlier could otherwise blur their result.
  for (const auto& c : cases) {
    Create(c.inDialog ? Dialog() : m_host.get());
    EXPECT_EQ(c.inDialog ? TRUE : FALSE, m_header.IsDialogControl());
    if (c.setFont) m_header.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(given), TRUE);
    Drawn();
    ASSERT_FALSE(m_header.m_drawn.empty());
    EXPECT_EQ(c.expected, m_header.m_drawn[0].font) << "in dialog " << c.inDialog << ", font set " << c.setFont;
    // The header has to go before the next Create on the same object, and before the dialog that
    // may be its parent.
    m_header.DestroyWindow();
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
  }
}

TEST_F(HeaderCtrlTest, TheHotItemFollowsTheMouseButNotADragAndLeavingClearsIt) {
  Create(m_host.get());
  const struct {
    UINT message;
    WPARAM keys;
    CPoint point;
    // Expected hot item after the message, -1 for none.
    int hot;
  } steps[] = {
      {WM_MOUSEMOVE, 0, CPoint(kItemWidth + 10, 5), 1},
      {WM_MOUSEMOVE, 0, CPoint(10, 5), 0},
      // Held down, the item the press started on stays the hot one.
      {WM_MOUSEMOVE, MK_LBUTTON, CPoint(2 * kItemWidth + 10, 5), 0},
      {WM_MOUSELEAVE, 0, CPoint(0, 0), -1},
      {WM_MOUSEMOVE, 0, CPoint(2 * kItemWidth + 10, 5), 2},
      // Right of the last item there is no item.
      {WM_MOUSEMOVE, 0, CPoint(3 * kItemWidth + 20, 5), -1},
      {WM_MOUSEMOVE, 0, CPoint(kItemWidth + 10, 5), 1},
      {WM_CANCELMODE, 0, CPoint(0, 0), -1},
  };
  // The order matters, as each step starts from the hot item left by the last. The drag over item
  // 2 expects 0 only because the step before it made item 0 hot.
  for (const auto& step : steps) {
    const int draws = m_header.m_draws;
    const int hotBefore = m_header.HotItem();
    m_header.SendMessage(step.message, step.keys, MAKELPARAM(step.point.x, step.point.y));
    EXPECT_EQ(step.hot, m_header.HotItem()) << "message " << step.message << " at " << step.point.x;
    // A change of the hot item repaints at once.
    EXPECT_EQ(step.hot != hotBefore ? 1 : 0, m_header.m_draws - draws) << "message " << step.message;
  }
  // The last step left no hot item, so one is set again to check that the state reaches the
  // drawing as a flag on that item alone.
  m_header.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kItemWidth + 10, 5));
  Drawn();
  for (int item = 0; item < 3; ++item) EXPECT_EQ(item == 1, m_header.Drawn(item)->highlighted != FALSE);
}

TEST_F(HeaderCtrlTest, TheItemPressedUnderTheMouseDrawsPressedWithItsArrowMoved) {
  Create(m_host.get());
  m_header.SetSortColumn(0, TRUE);
  CPoint onScreen = InItem(0);
  m_header.ClientToScreen(&onScreen);
  // The point in a mouse message does not move the real cursor, so the cursor is put over the item
  // as well.
  ASSERT_TRUE(::SetCursorPos(onScreen.x, onScreen.y));
  m_header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(InItem(0).x, InItem(0).y));
  Drawn();
  EXPECT_TRUE(m_header.Drawn(0)->pressed);
  EXPECT_FALSE(m_header.Drawn(1)->pressed);
  // The look moves a pressed item's content 1 pixel right and down: (1, 1,
  // 120, 24) less 5 is 109 x 13; the 13 x 13 square grows by 1 to the right and
  // the bottom, and 14 x 0.134 takes 1 off its top and bottom.
  ASSERT_EQ(1u, m_header.m_arrows.size());
  // In edges: the content is (6, 6, 115, 19), its square (102, 6, 115, 19). Grown to (102, 6, 116,
  // 20) and cut by one at top and bottom, it becomes (102, 7, 116, 19).
  EXPECT_EQ(CRect(102, 7, 116, 19), m_header.m_arrows[0].rect);

  // Released on the same item, so that the press ends as a plain click and not as a drag.
  m_header.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(InItem(0).x, InItem(0).y));
  Drawn();
  EXPECT_FALSE(m_header.Drawn(0)->pressed);
}

TEST_F(HeaderCtrlTest, AFilterBarHeaderDrawsItsItemsInTheUpperHalf) {
  Create(m_host.get(), HDS_FILTERBAR);
  Drawn();
  ASSERT_EQ(4u, m_header.m_drawn.size());
  CRect full;
  // The control is asked for the item's rectangle, since the test sets no height for the item part
  // of a filter bar header.
  m_header.GetItemRect(1, full);
  EXPECT_EQ(CRect(full.left, full.top, full.right, full.top + full.Height() / 2), m_header.m_drawn[1].rect);
}

TEST_F(HeaderCtrlTest, TheLookStyleIsSwitchedByTheRegisteredMessage) {
  Create(m_host.get());
  EXPECT_FALSE(m_header.IsVisualManagerStyle());
  // The new state travels in wParam, and the answer is 0 for switching on as well as off.
  EXPECT_EQ(0, m_header.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE));
  EXPECT_TRUE(m_header.IsVisualManagerStyle());
  EXPECT_EQ(0, m_header.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, FALSE));
  EXPECT_FALSE(m_header.IsVisualManagerStyle());
}

const COLORREF kImageColor = RGB(0x20, 0xA0, 0x20);
const COLORREF kBitmapColor = RGB(0xA0, 0x20, 0xA0);

TEST_F(HeaderCtrlTest, AnItemsImageSitsAtItsLeftAndItsBitmapOnTheSideItAsks) {
  Create(m_host.get());
  CImageList images;
  ASSERT_TRUE(images.Create(10, 8, ILC_COLOR24, 1, 0));
  CClientDC screen(nullptr);
  CBitmap square;
  square.CreateCompatibleBitmap(&screen, 10, 8);
  {
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* previous = dc.SelectObject(&square);
    dc.FillSolidRect(0, 0, 10, 8, kImageColor);
    // A bitmap still selected into a device context cannot be used elsewhere, so it is taken out
    // before the image list or the header gets it.
    dc.SelectObject(previous);
  }
  // The first image gets index 0, the iImage set for each item below.
  ASSERT_EQ(0, images.Add(&square, static_cast<CBitmap*>(nullptr)));
  m_header.SetImageList(&images);
  CBitmap bitmap;
  // 30 pixels tall against a header of 24, so that the cut at the bottom is tested too.
  bitmap.CreateCompatibleBitmap(&screen, 6, 30);
  {
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 6, 30, kBitmapColor);
    dc.SelectObject(previous);
  }
  const struct {
    int item;
    int format;
    int imageLeft;
    // -1 when no bitmap is expected. For item 2 the left edge is 360 - 1 - 6 = 353.
    int bitmapLeft;
  } cases[] = {
      {0, HDF_IMAGE, 1, -1},
      // The bitmap follows the image; on the right it ends a pixel before the item.
      {1, HDF_IMAGE | HDF_BITMAP, kItemWidth + 1, kItemWidth + 10 + 1},
      {2, HDF_IMAGE | HDF_BITMAP_ON_RIGHT, 2 * kItemWidth + 1, 3 * kItemWidth - 1 - 6},
  };
  for (const auto& c : cases) {
    HDITEM item = {};
    item.mask = HDI_FORMAT | HDI_IMAGE | HDI_BITMAP;
    item.fmt = HDF_STRING | c.format;
    item.iImage = 0;
    // Item 0 is given the bitmap too, but its format does not ask for one, so none may appear
    // there.
    item.hbm = static_cast<HBITMAP>(bitmap.GetSafeHandle());
    m_header.SetItem(c.item, &item);
  }
  wintest::MemoryCanvas drawn = Drawn();
  wintest::savePng(drawn, TEST_OUTPUT_DIR "/header-images.png");
  for (const auto& c : cases) {
    const CRect itemRect(c.item * kItemWidth, 0, (c.item + 1) * kItemWidth, kHeaderHeight);
    // The image is centred: (0 + 24 - 8) / 2 = 8.
    EXPECT_EQ(10 * 8, drawn.countPixels(kImageColor, CRect(c.imageLeft, 8, c.imageLeft + 10, 16))) << c.item;
    // The same count over the whole item shows that no part of the image was drawn outside its
    // place.
    EXPECT_EQ(10 * 8, drawn.countPixels(kImageColor, itemRect)) << c.item;
    if (c.bitmapLeft >= 0) {
      // Taller than the item: from its top, cut at its bottom.
      EXPECT_EQ(6 * kHeaderHeight, drawn.countPixels(kBitmapColor, CRect(c.bitmapLeft, 0, c.bitmapLeft + 6, 24)))
          << c.item;
    }
    EXPECT_EQ(c.bitmapLeft >= 0 ? 6 * kHeaderHeight : 0, drawn.countPixels(kBitmapColor, itemRect)) << c.item;
  }
  // The image list is local to this test while the header lives until TearDown, so the header must
  // let go of it first.
  m_header.SetImageList(nullptr);
}

}  // namespace
