/*
 * Drives a drop-down list by sending it key, mouse and scroll messages, then checks its selection,
 * its top row, the command it reports and whether its window is still there. One fixture gives the
 * list a plain window as owner, the other a ribbon combo that also draws and measures rows. Both
 * put the same five texts in the list before Track opens it, and close it before the wrapper of
 * the owner's window lets go of its handle. Messages are sent rather than posted, so their effects
 * can be checked on the next line.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoDropDownListBar.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"

namespace {

using wintest::ExpectedMessage;

// Keeps the command IDs of the items chosen.
class RecordingList : public CDovoDropDownList {
 public:
  explicit RecordingList(CWnd* owner) : CDovoDropDownList(owner) {}
  // The base class is not called, so a choice leaves nothing but this record.
  void OnChooseItem(UINT uidCmdID) override { m_chosen.push_back(uidCmdID); }
  std::vector<UINT> m_chosen;
};

// Five items, indices 0 to 4: the selections, top rows and scroll ranges expected below are worked
// out from this count.
const wchar_t* const kFolders[] = {L"Inbox", L"Sent", L"Drafts", L"Archive", L"Junk"};

// The messages that tell what the list did with a key: the key itself, and
// its closing.
std::vector<wintest::RecordedMessage> keysAndClosing(const wintest::MessageRecorder& recorder) {
  // Painting and other messages in between are dropped and the order is kept, so an expected
  // sequence need not name them.
  std::vector<wintest::RecordedMessage> kept;
  for (const auto& recorded : recorder.messages()) {
    if (recorded.message == WM_KEYDOWN || recorded.message == WM_CLOSE || recorded.message == WM_DESTROY) {
      kept.push_back(recorded);
    }
  }
  return kept;
}

class DropDownListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_owner.handle(), nullptr);
    // The list takes a CWnd as its owner, so the test window's handle is wrapped in one; the
    // window itself stays with m_owner.
    m_ownerWnd.Attach(m_owner.handle());
    for (const wchar_t* folder : kFolders) m_list.AddString(folder);
  }
  void TearDown() override {
    if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
    // A CWnd that still holds a handle destroys that window in its destructor, and this one
    // belongs to m_owner.
    m_ownerWnd.Detach();
  }

  void track() { ASSERT_TRUE(m_list.Track(CPoint(60, 120), &m_ownerWnd)); }

  // A key that closes the list has to come last, since no window is left to take another.
  void press(std::initializer_list<UINT> keys) {
    for (UINT key : keys) m_list.SendMessage(WM_KEYDOWN, key, 0);
  }

  wintest::TestWindow m_owner{SIZE{200, 40}};
  CWnd m_ownerWnd;
  RecordingList m_list{&m_ownerWnd};
};

TEST_F(DropDownListTest, ItemsAreKeptInOrderWithTheirCommandIds) {
  EXPECT_EQ(m_list.GetCount(), 5);
  EXPECT_EQ(m_list.GetCurSel(), -1);
  CString text;
  m_list.GetText(3, text);
  EXPECT_EQ(std::wstring(text.GetString()), L"Archive");
  // No item there: the string keeps what it held.
  m_list.GetText(5, text);
  EXPECT_EQ(std::wstring(text.GetString()), L"Archive");
  m_list.GetText(-1, text);
  EXPECT_EQ(std::wstring(text.GetString()), L"Archive");
  // Commands count down from -200: index 3 gives -200 - 3 = -203, and GetItemIndex turns that back
  // into 3.
  EXPECT_EQ(CDovoDropDownList::GetItemCommand(0), static_cast<UINT>(-200));
  EXPECT_EQ(CDovoDropDownList::GetItemCommand(3), static_cast<UINT>(-203));
  EXPECT_EQ(CDovoDropDownList::GetItemIndex(static_cast<UINT>(-203)), 3);
  // With five items 7 is out of range, so the list stays without a selection.
  m_list.SetCurSel(7);
  EXPECT_EQ(m_list.GetCurSel(), -1);
}

TEST_F(DropDownListTest, TrackOpensTheListAtThePointWithoutTakingTheActivation) {
  ::SetForegroundWindow(m_owner.handle());
  ::SetFocus(m_owner.handle());
  // Selected while the list is still closed; the check after opening shows that Track keeps it.
  m_list.SetCurSel(1);
  track();
  CRect rectList;
  m_list.GetWindowRect(rectList);
  EXPECT_EQ(rectList.TopLeft(), CPoint(60, 120));
  CRect rectOwner;
  m_ownerWnd.GetWindowRect(rectOwner);
  EXPECT_GE(rectList.Width(), rectOwner.Width()) << "at least as wide as its owner";
  // The focus stays with the owner, so that a text box can go on taking the typing while its list
  // is open.
  EXPECT_EQ(::GetFocus(), m_owner.handle());
  EXPECT_EQ(m_list.GetCurSel(), 1);
  EXPECT_EQ(m_list.m_pMessageWnd, &m_ownerWnd) << "the owner hears the list's messages";
  const wintest::MemoryCanvas shown = wintest::captureWindow(m_list.GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/drop-down-list.png");
}

// The keys are sent in order to a list opened without a selection; the other fields are the
// selection and the window state expected afterwards.
struct KeyCase {
  const char* what;
  std::vector<UINT> keys;
  int selection;
  bool open;
};

TEST_F(DropDownListTest, TheListMovesItsSelectionWithItsKeys) {
  // The selection does not wrap at the ends: Up from none lands on 4, and Down from there stays on
  // 4. Escape closes the list but leaves the selection where the keys put it.
  const KeyCase cases[] = {
      {"Down from none", {VK_DOWN}, 0, true},           {"Up from none", {VK_UP}, 4, true},
      {"Down twice", {VK_DOWN, VK_DOWN}, 1, true},      {"Down past the last", {VK_UP, VK_DOWN}, 4, true},
      {"Up past the first", {VK_DOWN, VK_UP}, 0, true}, {"Page Down", {VK_NEXT}, 4, true},
      {"Page Up", {VK_UP, VK_PRIOR}, 0, true},          {"a letter and Left", {VK_DOWN, 'A', VK_LEFT}, 0, true},
      {"Escape", {VK_DOWN, VK_ESCAPE}, 0, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one list, so the selection of the case before is cleared. It has to happen
    // before the list opens: an open list ignores -1.
    m_list.SetCurSel(-1);
    track();
    for (UINT key : c.keys) m_list.SendMessage(WM_KEYDOWN, key, 0);
    EXPECT_EQ(m_list.GetCurSel(), c.selection);
    EXPECT_EQ(::IsWindow(m_list.m_hWnd) != FALSE, c.open);
    EXPECT_TRUE(m_list.m_chosen.empty());
    // The list is closed for the next case to open it afresh; after Escape there is no window left
    // to destroy.
    if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
  }
}

TEST_F(DropDownListTest, EnterChoosesTheSelectedItemAndCloses) {
  track();
  press({VK_DOWN, VK_DOWN});
  wintest::MessageRecorder recorder;
  // Watching begins after the two Down keys, so the record starts with Enter.
  recorder.watch(m_list.GetSafeHwnd(), wintest::WindowRole::parent);
  press({VK_RETURN});
  static const ExpectedMessage chosen[] = {
      {WM_KEYDOWN, wintest::sent | wintest::wparam, VK_RETURN}, {WM_CLOSE, wintest::sent}, {WM_DESTROY, wintest::sent}};
  EXPECT_TRUE(wintest::matchesMessageSequence(chosen, keysAndClosing(recorder)));
  // From no selection the two Down keys go to 0 and then 1, so the one command recorded is that of
  // item 1, -201.
  EXPECT_EQ(m_list.m_chosen, std::vector<UINT>{CDovoDropDownList::GetItemCommand(1)});
  EXPECT_FALSE(::IsWindow(m_list.m_hWnd));
}

TEST_F(DropDownListTest, EnterWithoutASelectionClosesWithoutChoosing) {
  track();
  press({VK_RETURN});
  EXPECT_TRUE(m_list.m_chosen.empty());
  EXPECT_FALSE(::IsWindow(m_list.m_hWnd));
}

// The text box has the keys it types from the message loop: passed on by
// the list as well, each would reach it twice.
TEST_F(DropDownListTest, KeysThatAreNotTheListsReachNobodyFromIt) {
  track();
  wintest::MessageRecorder recorder;
  // The two windows get different roles, so a key handed on to the owner would show up as an extra
  // message marked child and break the sequence.
  recorder.watch(m_owner.handle(), wintest::WindowRole::child);
  recorder.watch(m_list.GetSafeHwnd(), wintest::WindowRole::parent);
  press({'A', VK_DELETE, VK_LEFT});
  static const ExpectedMessage onlyTheList[] = {
      {WM_KEYDOWN, wintest::sent | wintest::parent | wintest::wparam, 'A'},
      {WM_KEYDOWN, wintest::sent | wintest::parent | wintest::wparam, VK_DELETE},
      {WM_KEYDOWN, wintest::sent | wintest::parent | wintest::wparam, VK_LEFT}};
  EXPECT_TRUE(wintest::matchesMessageSequence(onlyTheList, keysAndClosing(recorder)));
}

TEST_F(DropDownListTest, TheMouseSelectsTheRowItIsOverAndAClickChoosesIt) {
  track();
  auto* rows = static_cast<CDovoDropDownListBar*>(m_list.GetMenuBar());
  // The row's rectangle is in the client coordinates of the row window, the same that mouse
  // messages carry, so its centre can be sent as it is.
  const CPoint third = rows->GetRowRect(2).CenterPoint();
  rows->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(third.x, third.y));
  EXPECT_EQ(m_list.GetCurSel(), 2);
  // Windows asks this before it delivers a click to an inactive window; the answer lets the click
  // through without activating the list.
  EXPECT_EQ(m_list.SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_owner.handle()),
                               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE)
      << "a click leaves the focus in the text box";
  // The release of the button makes the choice; no press is sent before it.
  rows->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(third.x, third.y));
  EXPECT_EQ(m_list.m_chosen, std::vector<UINT>{CDovoDropDownList::GetItemCommand(2)});
  EXPECT_FALSE(::IsWindow(m_list.m_hWnd));
}

TEST_F(DropDownListTest, AListHigherThanItsLimitScrollsToTheSelection) {
  const int rowHeight = static_cast<CDovoDropDownListBar*>(m_list.GetMenuBar())->GetRowHeight();
  // The limit is two and a half rows on purpose: the half row must be left out, which gives two
  // visible rows.
  m_list.m_nMaxHeight = 2 * rowHeight + rowHeight / 2;
  track();
  EXPECT_EQ(m_list.GetVisibleCount(), 2);
  EXPECT_TRUE(m_list.m_bScrollable);
  CRect rectRows;
  m_list.GetMenuBar()->GetClientRect(rectRows);
  EXPECT_EQ(rectRows.Height(), 2 * rowHeight + 2) << "two rows in a frame of one pixel";
  // The keys select 0, 1 and 2. Two rows show, so row 2 comes into view at the bottom with row 1
  // on top.
  press({VK_DOWN, VK_DOWN, VK_DOWN});
  EXPECT_EQ(m_list.GetCurSel(), 2);
  EXPECT_EQ(m_list.GetTopIndex(), 1);
  press({VK_PRIOR});
  EXPECT_EQ(m_list.GetCurSel(), 0);
  EXPECT_EQ(m_list.GetTopIndex(), 0);
  // A negative delta scrolls down, one row a notch here: two notches take the top row from 0 to 2.
  // The cast to WORD keeps the bits of the signed value for the high word.
  m_list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0);
  EXPECT_EQ(m_list.GetTopIndex(), 2);
  // Five more notches would reach 7, but the top row stops at 5 - 2 = 3, where the last two rows
  // fill the list.
  m_list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-5 * WHEEL_DELTA)), 0);
  EXPECT_EQ(m_list.GetTopIndex(), 3) << "the last rows fill the list";
}

// The scroll bar stands beside the rows while they do not all fit, ranges
// over the rows that do not and moves with them either way.
TEST_F(DropDownListTest, AListHigherThanItsLimitHasAScrollBarBesideItsRows) {
  track();
  EXPECT_FALSE(m_list.m_bScrollable);
  EXPECT_EQ(m_list.m_wndScrollBar.GetSafeHwnd(), nullptr) << "all five rows fit";
  // Closed so that the same list can open again under the lower limit; its items stay in it.
  m_list.DestroyWindow();

  const int rowHeight = static_cast<CDovoDropDownListBar*>(m_list.GetMenuBar())->GetRowHeight();
  m_list.m_nMaxHeight = 2 * rowHeight + rowHeight / 2;
  track();
  CScrollBar& scrollBar = m_list.m_wndScrollBar;
  ASSERT_NE(scrollBar.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(scrollBar.IsWindowVisible());
  CRect rectBar;
  scrollBar.GetWindowRect(rectBar);
  CRect rectRows;
  m_list.GetMenuBar()->GetWindowRect(rectRows);
  EXPECT_LE(rectRows.right, rectBar.left);
  EXPECT_EQ(rectBar.Width(), ::GetSystemMetrics(SM_CXVSCROLL));
  SCROLLINFO range = {};
  range.cbSize = sizeof(range);
  ASSERT_TRUE(scrollBar.GetScrollInfo(&range, SIF_RANGE | SIF_POS));
  EXPECT_EQ(range.nMin, 0);
  // The range covers the possible top rows, not the items: 5 - 2 = 3 is the last top row, so the
  // thumb's position equals GetTopIndex.
  EXPECT_EQ(range.nMax, 3) << "five items, two shown";
  EXPECT_EQ(range.nPos, 0);

  m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(scrollBar.GetSafeHwnd()));
  EXPECT_EQ(m_list.GetTopIndex(), 1);
  EXPECT_EQ(scrollBar.GetScrollPos(), 1);
  // The line scroll moved the rows but not the selection, which is still none, so Up goes to the
  // last item, 4, and the top row to 3.
  press({VK_UP});
  EXPECT_EQ(m_list.GetCurSel(), 4);
  EXPECT_EQ(m_list.GetTopIndex(), 3);
  EXPECT_EQ(scrollBar.GetScrollPos(), 3) << "the keys move the thumb";
  wintest::savePng(wintest::captureWindow(m_list.GetSafeHwnd()), TEST_OUTPUT_DIR "/drop-down-list-scrolled.png");
}

TEST_F(DropDownListTest, TheItemSelectedBeforeTheListOpensIsItsTopRow) {
  const int rowHeight = static_cast<CDovoDropDownListBar*>(m_list.GetMenuBar())->GetRowHeight();
  m_list.m_nMaxHeight = 2 * rowHeight + rowHeight / 2;
  const struct {
    int selected;
    // The selected row comes to the top unless that would leave empty space below: item 4 would
    // need top row 4, but 3 is the last possible.
    int top;
  } cases[] = {{-1, 0}, {1, 1}, {3, 3}, {4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    m_list.SetCurSel(-1);
    // SetCurSel returns the selection before the call, which the line above has just cleared.
    EXPECT_EQ(m_list.SetCurSel(c.selected), -1) << "nothing was selected";
    track();
    EXPECT_EQ(m_list.GetCurSel(), c.selected);
    EXPECT_EQ(m_list.GetTopIndex(), c.top) << "the last rows fill the list";
    m_list.DestroyWindow();
  }
}

TEST_F(DropDownListTest, AnIndexPastTheItemsChangesNothingWhileTheListIsOpen) {
  m_list.SetCurSel(1);
  track();
  // Here -1 is refused like an index past the end and does not clear the selection, as it does
  // while the list is closed. The return value -1 marks the refusal; an accepted index returns the
  // previous selection.
  for (int index : {5, -1, -7}) {
    EXPECT_EQ(m_list.SetCurSel(index), -1) << index;
    EXPECT_EQ(m_list.GetCurSel(), 1) << index;
  }
  EXPECT_EQ(m_list.SetCurSel(2), 1);
  EXPECT_EQ(m_list.GetCurSel(), 2);
}

// A ribbon combo that paints its second item itself, in a colour of its
// own, and wants its items wider than the list would make them.
class RecordingCombo : public CDovoRibbonComboBox {
 public:
  static constexpr COLORREF kOwnColour = RGB(0, 160, 80);
  static constexpr int kWidth = 320;

  // Each call is recorded before the answer, so rows left to the list are recorded too. TRUE tells
  // the list that the row is done, FALSE that it has to draw it.
  BOOL OnDrawDropListItem(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem, BOOL bHighlight) override {
    m_drawn.emplace_back(nIndex, bHighlight != FALSE);
    if (nIndex != 1) return FALSE;
    pDC->FillSolidRect(pItem->m_rect, kOwnColour);
    return TRUE;
  }
  // Item 3 asks for 320 pixels, well above the 200 the owner is made with, and keeps the default
  // height; the other items answer with an empty size.
  CSize OnGetDropListItemSize(CDC* /*pDC*/, int nIndex, CDovoToolbarMenuButton* /*pItem*/, CSize sizeDefault) override {
    return nIndex == 3 ? CSize(kWidth, sizeDefault.cy) : CSize(0, 0);
  }
  CWnd* GetEditWindow() const override { return m_window; }
  std::vector<std::pair<int, bool>> m_drawn;
  CWnd* m_window = nullptr;
};

class RibbonComboListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_owner.handle(), nullptr);
    m_edit.Attach(m_owner.handle());
    // Set before the list is made from the combo, since GetEditWindow supplies the window that is
    // to own the list.
    m_combo.m_window = &m_edit;
    // The tests open the list themselves and not through the combo, so its dropped-down state is
    // set by hand; choosing an item must clear it again.
    m_combo.m_bIsDroppedDown = TRUE;
    m_list = std::make_unique<CDovoDropDownList>(&m_combo);
    // The combo fills its list with its own items.
    for (const wchar_t* folder : kFolders) {
      // Both get the same texts in the same order, so a row's index in the list is also its index
      // in the combo.
      m_combo.AddItem(folder);
      m_list->AddString(folder);
    }
  }
  void TearDown() override {
    if (m_list->GetSafeHwnd() != nullptr) m_list->DestroyWindow();
    // As in the other fixture, the wrapper must not destroy a window that m_owner holds.
    m_edit.Detach();
  }
  void track() { ASSERT_TRUE(m_list->Track(CPoint(60, 120), &m_edit)); }

  wintest::TestWindow m_owner{SIZE{200, 40}};
  CWnd m_edit;
  RecordingCombo m_combo;
  // Declared after the combo it points to, so it is destroyed before it.
  std::unique_ptr<CDovoDropDownList> m_list;
};

TEST_F(RibbonComboListTest, TheComboEditWindowOwnsTheList) {
  EXPECT_EQ(m_list->GetOwnerWindow(), &m_edit);
  track();
  EXPECT_EQ(m_list->m_pMessageWnd, &m_edit);
}

// Only the list of a text box keeps the click that closes it; the ribbon
// gets the click outside its combo's list.
TEST_F(RibbonComboListTest, OnlyAPlainListConsumesTheClickOutsideIt) {
  EXPECT_FALSE(m_list->ConsumesOutsideClick());
  CDovoDropDownList plain(&m_edit);
  EXPECT_TRUE(plain.ConsumesOutsideClick());
}

TEST_F(RibbonComboListTest, WithoutAComboTheListIsAPlainOne) {
  // The cast picks the constructor for a combo; a bare nullptr would fit the one for an owner
  // window just as well.
  CDovoDropDownList list(static_cast<CDovoRibbonComboBox*>(nullptr));
  EXPECT_EQ(list.GetOwnerWindow(), nullptr);
  EXPECT_TRUE(list.ConsumesOutsideClick());
}

TEST_F(RibbonComboListTest, AChosenItemIsSelectedInTheCombo) {
  m_list->SetCurSel(2);
  track();
  m_list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  // The test gave the selection to the list alone, so the 2 in the combo comes from the choice
  // made with Enter.
  EXPECT_EQ(m_combo.GetCurSel(), 2);
  EXPECT_EQ(m_combo.m_nNotifyReason, CDovoRibbonComboBox::NotifyItemChosen);
  EXPECT_FALSE(m_combo.IsDroppedDown());
}

// The ribbon's window hears of each row the user highlights, by keys or
// by the mouse, with the combo as the element.
TEST_F(RibbonComboListTest, TheRibbonHearsOfTheRowTheUserHighlights) {
  wintest::TestOwnerWindow ribbonHolder;
  CDovoRibbonBar ribbon;
  ASSERT_TRUE(wintest::CreateRibbonWindow(ribbon, CWnd::FromHandle(ribbonHolder.handle())));
  m_combo.m_pRibbonBar = &ribbon;
  track();
  // Messages from creating the ribbon and opening the list are dropped, so that those of the
  // user's moves remain.
  ribbonHolder.clear();
  m_list->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  m_list->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  auto* rows = static_cast<CDovoDropDownListBar*>(m_list->GetMenuBar());
  const CPoint fourth = rows->GetRowRect(3).CenterPoint();
  rows->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(fourth.x, fourth.y));
  // One pixel lower is still row 3, so this move must not be reported again.
  rows->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(fourth.x, fourth.y + 1));

  std::vector<int> highlighted;
  // The message carries the row in wParam and the combo in lParam; the two keys and the first
  // mouse move give 0, 1 and 3.
  for (const auto& entry : ribbonHolder.entriesOf(DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM)) {
    highlighted.push_back(static_cast<int>(entry.wParam));
    EXPECT_EQ(entry.lParam, reinterpret_cast<LPARAM>(&m_combo));
    EXPECT_EQ(entry.delivery, wintest::Delivery::sent);
  }
  EXPECT_EQ(highlighted, (std::vector<int>{0, 1, 3})) << "once per row";
  // The ribbon is a local and goes before the fixture's combo, so the list is closed and the
  // combo's pointer cleared while the ribbon still exists.
  m_list->DestroyWindow();
  m_combo.m_pRibbonBar = nullptr;
}

// The combo draws the row it says it drew; the list draws the others.
TEST_F(RibbonComboListTest, TheListLeavesToTheComboTheRowsItDraws) {
  m_list->SetCurSel(0);
  track();
  // Opening may already have drawn rows; cleared here, the record holds what the capture draws,
  // one call for each row in order.
  m_combo.m_drawn.clear();
  const wintest::MemoryCanvas shown = wintest::captureWindow(m_list->GetSafeHwnd());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/ribbon-combo-list.png");
  const std::vector<std::pair<int, bool>> expected = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}};
  EXPECT_EQ(m_combo.m_drawn, expected);

  auto* rows = static_cast<CDovoDropDownListBar*>(m_list->GetMenuBar());
  // The row in the captured window's coordinates.
  CRect second = rows->GetRowRect(1);
  // The picture starts at the corner of the list's whole window, the row's rectangle at that of
  // the row window's client area, so the conversion goes by way of the screen.
  rows->ClientToScreen(second);
  CRect rectList;
  m_list->GetWindowRect(rectList);
  second -= rectList.TopLeft();
  // The count must equal the row's whole area: one pixel of text or frame drawn over it by the
  // list would make it smaller.
  EXPECT_EQ(shown.countPixels(RecordingCombo::kOwnColour, second), second.Width() * second.Height())
      << "no text of the list over the combo's row";
  // The next row down serves as the counter-check: none of the combo's colour, but some of the
  // list's text colour.
  const CRect third = second + CPoint(0, second.Height());
  EXPECT_EQ(shown.countPixels(RecordingCombo::kOwnColour, third), 0);
  EXPECT_GT(shown.countPixels(dovoGlobalData.m_colorWindowText, third), 0) << "the list drew this row's text";
}

TEST_F(RibbonComboListTest, TheListIsAsWideAsTheComboWantsAnItem) {
  track();
  CRect rows;
  m_list->GetMenuBar()->GetWindowRect(rows);
  // Item 3 alone asks for this width, so one wide item is enough to widen the whole list.
  EXPECT_GE(rows.Width(), RecordingCombo::kWidth);
}

}  // namespace
