/*
 * Checks the geometry and scrolling of a real CDovoTabWnd by reading back the rectangles of its
 * tabs, buttons, scroll bar and label editor. The layout tests make a TabHost with a style and
 * size, add labels, change a setting or click a strip button, and compare the result with the
 * strip's area. Text widths and system metrics differ between machines, so many expected values
 * are computed from them at run time. Strip buttons are found by position, and their order depends
 * on the style. ScrollRecordingList serves as a page that scrolls itself.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/controls/CDovoButton.h"
#include "ui/frames/tests/TabWndLayoutTestSupport.h"

namespace {

using tablayout::TabHost;

// These margins are written out here, so the width expected below does not follow a change to the
// constants of CDovoTabWnd.
constexpr int kImageMargin = 4;
constexpr int kTextMargin = 4;

TEST(TabWndLayoutTest, OneVisibleTabWithHideSingleTabHasNoStrip) {
  struct Case {
    int style;
    // Flat tabs without a border keep a pixel on the left and on the side away from the strip.
    CRect expectedWndArea;
  };
  const Case cases[] = {{0, CRect(0, 0, 360, 140)},
                        {1, CRect(1, 1, 360, 140)},
                        {3, CRect(0, 0, 360, 140)},
                        {4, CRect(0, 0, 360, 140)},
                        {8, CRect(0, 0, 360, 140)}};
  for (const Case& c : cases) {
    TabHost host(c.style);
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"Only"});
    host.tabs().HideSingleTab(TRUE);
    EXPECT_TRUE(host.tabRect(0).IsRectEmpty()) << c.style;
    EXPECT_EQ(host.tabs().GetTabsHeight(), 0) << c.style;
    EXPECT_EQ(host.wndArea(), c.expectedWndArea) << c.style;
    // The strip's buttons still exist as windows when the strip is gone; they are only shrunk to
    // nothing.
    for (HWND button : host.children(L"Button")) EXPECT_TRUE(host.childRect(button).IsRectEmpty()) << c.style;
    // A second tab brings the strip back.
    host.addTabs({L"Second"});
    EXPECT_FALSE(host.tabRect(0).IsRectEmpty()) << c.style;
    EXPECT_LT(host.wndArea().Height(), c.expectedWndArea.Height()) << c.style;
  }
}

TEST(TabWndLayoutTest, TheSharedScrollBarNeedsRoomForTwoOfItsArrows) {
  // With 17-pixel arrows this is 34. The strip must leave more than this beside the reserved part
  // before the bar is shown.
  const int arrows = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
  const int reserved = 4 * ::GetSystemMetrics(SM_CXVSCROLL) + 2 * CDovoTabWnd::kDefaultBorderSize;
  struct Case {
    int width;
    bool bar;
  };
  // The first width leaves exactly the room of two arrows, which is still too little; the second
  // is 10 pixels below that limit. The third leaves four times the room.
  const Case cases[] = {
      {reserved + arrows, false}, {reserved + arrows - 10, false}, {reserved + 4 * arrows, true}, {460, true}};
  for (const Case& c : cases) {
    TabHost host(2, CRect(0, 0, c.width, 120));
    ASSERT_TRUE(host.created()) << c.width;
    host.addTabs({L"One", L"Two"});
    const std::vector<HWND> bars = host.children(L"ScrollBar");
    // The scroll bar window exists in both outcomes, so a missing bar shows as an empty rectangle
    // and not as a missing child.
    ASSERT_EQ(bars.size(), 1u) << c.width;
    const CRect bar = host.childRect(bars[0]);
    EXPECT_EQ(!bar.IsRectEmpty(), c.bar) << c.width;
    if (!c.bar) {
      // Nor a splitter: the tabs keep the strip of flat tabs without a bar.
      TabHost plain(1, CRect(0, 0, c.width, 120));
      ASSERT_TRUE(plain.created()) << c.width;
      plain.addTabs({L"One", L"Two"});
      EXPECT_EQ(host.tabsArea(), plain.tabsArea()) << c.width;
      continue;
    }
    const int w = c.width - reserved;
    // The bar takes half of the free width if that half is wider than its two arrows, otherwise
    // all of it. For the third case w is 4 * arrows, so the bar is 2 * arrows wide.
    EXPECT_EQ(bar.Width(), w / 2 > arrows ? w / 2 : w) << c.width;
    // The tabs end at the 5-pixel splitter left of the bar.
    EXPECT_EQ(host.tabsArea().right, bar.left - 5) << c.width;
  }
}

TEST(TabWndLayoutTest, FlatTabsOverlapTheirRightNeighbourByHalfATabHeight) {
  for (CDovoTabWnd::Location location : {CDovoTabWnd::LOCATION_BOTTOM, CDovoTabWnd::LOCATION_TOP}) {
    TabHost host(1, CRect(0, 0, 400, 120), location);
    ASSERT_TRUE(host.created());
    host.addTabs({L"First", L"Second"});
    const int height = host.tabs().GetTabsHeight();
    ASSERT_GT(height, 0);
    const CRect first = host.tabRect(0);
    const CRect second = host.tabRect(1);
    // With a tab height of 20 the first tab reaches 9 pixels into the second.
    EXPECT_EQ(first.right - second.left, height / 2 - 1) << location;
    const int text = host.textWidth(L"First", host.tabs().GetTabFont());
    // For a height of 20 and a text 30 pixels wide this is 4 + 30 + 8 + 10 = 52. The last term is
    // the room for the slanted end.
    EXPECT_EQ(first.Width(), kImageMargin + text + 2 * kTextMargin + height / 2) << location;
    // Only a strip at the top sets its flat tabs two pixels lower than its area.
    EXPECT_EQ(first.top, location == CDovoTabWnd::LOCATION_TOP ? host.tabsArea().top + 2 : host.tabsArea().top);
  }
  // The scroll room counts the half height the last tab reaches past its
  // own width: scrolled to the end, its slanted end stops inside the strip.
  TabHost host(1, CRect(0, 0, 260, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab", L"Fifth tab"});
  // The last tab must pass the edge at first, or the click below would have nothing to scroll.
  ASSERT_GT(host.tabRect(4).right, host.tabsArea().right);
  // First, left, right and last along the strip.
  host.click(host.shownButton(3));
  // The last tab ends one pixel inside the strip, slanted end included. If the half height were
  // left out of the scroll room, it would stop further right and be cut.
  EXPECT_EQ(host.tabRect(4).right, host.tabsArea().right - 1);
}

TEST(TabWndLayoutTest, HideOverflowCutsALongActiveFirstTabAndHidesOtherTabsThatPassTheEdge) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> labels;
    int active;
    bool firstCut;
  };
  const wchar_t* longLabel = L"A label far too long to stand in a strip of this width at all";
  // An active first tab is cut at the edge because it has to stay visible. In the second case the
  // long tab is not active, so it is hidden whole and the first tab keeps its place.
  const Case cases[] = {{"long active first", {longLabel, L"Two", L"Three"}, 0, true},
                        {"long inactive second", {L"One", longLabel, L"Three"}, 0, false}};
  for (const Case& c : cases) {
    TabHost host(3, CRect(0, 0, 300, 120));
    ASSERT_TRUE(host.created()) << c.name;
    host.addTabs(c.labels);
    host.tabs().SetActiveTab(c.active);
    host.tabs().SetHideOverflowTabs(TRUE);
    // The area is read after the overflow setting, so that it belongs to the same layout as the
    // tab rectangles.
    const CRect area = host.tabsArea();
    if (c.firstCut) {
      EXPECT_EQ(host.tabRect(0).right, area.right) << c.name;
      EXPECT_TRUE(host.tabRect(1).IsRectEmpty()) << c.name;
      EXPECT_TRUE(host.tabRect(2).IsRectEmpty()) << c.name;
    } else {
      EXPECT_FALSE(host.tabRect(0).IsRectEmpty()) << c.name;
      EXPECT_TRUE(host.tabRect(1).IsRectEmpty()) << c.name;
    }
  }
}

// FALSE for an index that names no tab; TRUE for a tab, whether the strip
// had to scroll, move the tab to the front or could not scroll at all.
TEST(TabWndLayoutTest, EnsureVisibleAnswersWhetherTheIndexNamesATab) {
  const struct {
    const char* name;
    int style;
    BOOL hideOverflow;
  } cases[] = {{"no scroll buttons", 0, FALSE},
               {"scrolled by pixels", 3, FALSE},
               {"scrolled by whole tabs", 4, FALSE},
               {"overflow hidden", 3, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TabHost host(c.style, CRect(0, 0, 200, 120));
    ASSERT_TRUE(host.created());
    EXPECT_FALSE(host.tabs().EnsureVisible(0)) << "no tabs yet";
    host.addTabs({L"First tab", L"Second tab", L"Third tab"});
    host.tabs().SetHideOverflowTabs(c.hideOverflow);
    // One below the first index, one past the last of three tabs, and the largest int: none names
    // a tab.
    for (int index : {-1, 3, 0x7FFFFFFF}) EXPECT_FALSE(host.tabs().EnsureVisible(index)) << index;
    // Going to the last tab and then back to the first asks for movement in both directions.
    EXPECT_TRUE(host.tabs().EnsureVisible(2));
    EXPECT_TRUE(host.tabs().EnsureVisible(0));
  }
}

TEST(TabWndLayoutTest, WhenEveryTabFitsAgainTheTabsReturnToIndexOrder) {
  TabHost host(3, CRect(0, 0, 200, 120));
  ASSERT_TRUE(host.created());
  host.tabs().SetMDITabs(TRUE);
  host.addTabs({L"First tab", L"Second tab", L"Third tab"});
  host.tabs().SetActiveTab(0);
  host.tabs().SetHideOverflowTabs(TRUE);
  // At 200 pixels the third tab does not fit and is hidden, which the step below relies on.
  ASSERT_TRUE(host.tabRect(2).IsRectEmpty());
  // Making the hidden tab visible moves it to the front of the display order.
  host.tabs().EnsureVisible(2);
  ASSERT_FALSE(host.tabRect(2).IsRectEmpty());
  EXPECT_LT(host.tabRect(2).left, host.tabRect(0).left);
  // At 460 pixels all three tabs fit, so the order must go back to 0, 1, 2 although tab 2 stood in
  // front.
  host.resize(460, 120);
  EXPECT_LT(host.tabRect(0).left, host.tabRect(1).left);
  EXPECT_LT(host.tabRect(1).left, host.tabRect(2).left);
}

TEST(TabWndLayoutTest, Style4ScrollsByWholeTabsTheOthersBy20Pixels) {
  for (int style : {3, 8}) {
    TabHost host(style, CRect(0, 0, 220, 120));
    ASSERT_TRUE(host.created()) << style;
    host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab"});
    const int before = host.tabRect(0).left;
    // Button 1 scrolls right, which moves the tabs left: a first tab at 0 goes to -20, and the
    // difference comes out as 20. Button 0 undoes exactly that step.
    host.click(host.shownButton(1));
    EXPECT_EQ(before - host.tabRect(0).left, 20) << style;
    host.click(host.shownButton(0));
    EXPECT_EQ(host.tabRect(0).left, before) << style;
  }
  for (int style : {4, 5}) {
    TabHost host(style, CRect(0, 0, 220, 120));
    ASSERT_TRUE(host.created()) << style;
    host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab"});
    const CRect area = host.tabsArea();
    ASSERT_EQ(host.tabRect(0).left, area.left) << style;
    host.click(host.shownButton(1));
    // The second tab now stands where the first stood; the first is out of the strip.
    EXPECT_EQ(host.tabRect(1).left, area.left + 1) << style;
    EXPECT_LT(host.tabRect(0).left, area.left) << style;
    host.click(host.shownButton(0));
    EXPECT_EQ(host.tabRect(0).left, area.left) << style;
  }
}

// The repeat timer goes off only when the test fires it, and nothing the
// system makes up meanwhile (mouse moves, activation) reaches the button,
// as no message is pumped during the hold.
TEST(TabWndLayoutTest, AScrollButtonDisabledWhileRepeatingStopsAtOnce) {
  TabHost host(3, CRect(0, 0, 220, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab", L"Fifth tab"});
  const HWND left = host.shownButton(0);
  const HWND right = host.shownButton(1);
  ASSERT_NE(left, nullptr);
  ASSERT_FALSE(::IsWindowEnabled(left));
  // Three clicks scroll up to 60 pixels to the right. The left button, disabled at the start of
  // the strip, becomes enabled and has several steps to repeat.
  for (int i = 0; i < 3; i++) host.click(right);
  ASSERT_TRUE(::IsWindowEnabled(left));
  // The permanent map holds only objects MFC code attached itself, so the cast sees the tab
  // window's real button and not a temporary CWnd wrapper.
  auto* button = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(left));
  ASSERT_NE(button, nullptr);
  CRect rect;
  ::GetClientRect(left, rect);
  const CPoint inside = rect.CenterPoint();
  CPoint screen = inside;
  ::ClientToScreen(left, &screen);

  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  // The cursor and the held mouse button are set up before the press message, so that both already
  // agree with it when the button handles it.
  seam.setCursorPos(screen);
  seam.press(VK_LBUTTON);
  ::SendMessage(left, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  UINT_PTR repeat = 0;
  // The timer's id is taken from the recorded calls, so the test need not know it. If the button
  // set several timers, the last one counts.
  for (const auto& call : seam.timerCalls()) {
    if (call.window == left && call.action == wintest::InputSeam::TimerAction::set) repeat = call.id;
  }
  ASSERT_NE(repeat, 0U) << "the press set no repeat timer";
  // The held button repeats until there is nothing left to scroll.
  for (int step = 0; step < 100 && ::IsWindowEnabled(left); ++step) {
    ASSERT_TRUE(seam.fireTimer(left, repeat)) << "the repeat stopped after " << step << " steps";
  }
  // All of this is checked before the mouse button is released, so it is the disabling alone that
  // ends the push, the capture and the timer.
  EXPECT_FALSE(::IsWindowEnabled(left));
  EXPECT_FALSE(button->IsPushed());
  EXPECT_NE(::GetCapture(), left);
  EXPECT_FALSE(seam.timerPending(left, repeat));
  seam.release(VK_LBUTTON);
  ::SendMessage(left, WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
}

TEST(TabWndLayoutTest, TheRunTimeClassMakesATabWindowThatIsABaseTabWindow) {
  // The m_pBaseClass member exists where MFC is linked statically; with the MFC DLL the run-time
  // class has a function pointer in its place.
  EXPECT_EQ(RUNTIME_CLASS(CDovoTabWnd)->m_pBaseClass, RUNTIME_CLASS(CDovoBaseTabWnd));
  // CreateObject gives a heap object that the caller owns, here without any window created for it.
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CDovoTabWnd)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<CDovoTabWnd*>(made.get()), nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDovoBaseTabWnd)));
}

TEST(TabWndLayoutTest, FlatTabsTakeNoImagesAndAreTheOnlyOnesWhoseLabelsAreEdited) {
  // The image list is made outside the loop, so it outlives every host that was given it.
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
  const struct {
    int style;
    bool flat;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {8, false}};
  for (const auto& c : cases) {
    TabHost host(c.style);
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"One", L"Two"});
    EXPECT_EQ(host.tabs().SetImageList(images.GetSafeHandle()) != FALSE, !c.flat) << c.style;
    EXPECT_EQ(host.tabs().GetImageList() != nullptr, !c.flat) << c.style;
    // Asking for editing on tabs that are not flat is quietly refused: the setting reads back as
    // FALSE.
    host.tabs().EnableInPlaceEdit(TRUE);
    EXPECT_EQ(host.tabs().IsInPlaceEdit() != FALSE, c.flat) << c.style;
  }
}

TEST(TabWndLayoutTest, TheLabelEditorKeepsHalfATabHeightFromEachEndAndAPixelFromTopAndBottom) {
  TabHost host(1, CRect(0, 0, 360, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"Inbox folder", L"Outbox"});
  host.tabs().EnableInPlaceEdit(TRUE);
  ASSERT_TRUE(host.tabs().StartRenameTab(0));
  const std::vector<HWND> editors = host.children(L"Edit");
  ASSERT_EQ(editors.size(), 1u);
  CRect expected = host.tabRect(0);
  const int half = host.tabs().GetTabsHeight() / 2;
  // For a height of 20, a tab from 0 to 80 gives an editor from 10 to 70, which keeps the text
  // clear of the slanted ends.
  expected.DeflateRect(half, 1);
  EXPECT_EQ(host.childRect(editors[0]), expected);
  ::ReleaseCapture();
  ::DestroyWindow(editors[0]);
}

// A list view that notes the scrolling it is asked for and scrolls as list views do.
class ScrollRecordingList {
 public:
  // The column, 2000 pixels wide in a list of 200, gives the list something to scroll. Column and
  // item go in before the procedure is replaced, and the property is set before it too, as
  // Procedure uses the property without a null check.
  explicit ScrollRecordingList(CWnd& parent) {
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    m_list = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_HSCROLL | LVS_REPORT, 0, 0, 200, 80,
                               parent.GetSafeHwnd(), nullptr, nullptr, nullptr);
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 2000;
    column.pszText = const_cast<wchar_t*>(L"Subject");
    ::SendMessageW(m_list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"A long subject line");
    ::SendMessageW(m_list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    ::SetPropW(m_list, L"ScrollRecordingList", this);
    m_original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ScrollRecordingList::Procedure)));
    m_wnd.Attach(m_list);
  }
  // The old procedure comes back before the property is removed, for the same reason. Detach keeps
  // the destructor of m_wnd from destroying the window.
  ~ScrollRecordingList() {
    ::SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
    ::RemovePropW(m_list, L"ScrollRecordingList");
    m_wnd.Detach();
  }
  // The window's property holds the address of this object, so a copy would not be the one that
  // gets the messages.
  ScrollRecordingList(const ScrollRecordingList&) = delete;
  ScrollRecordingList& operator=(const ScrollRecordingList&) = delete;

  CWnd& wnd() { return m_wnd; }
  // LVM_SCROLL with its pixels, WM_HSCROLL with its code, in order.
  std::vector<std::pair<UINT, int>> messages;

 private:
  // Messages are noted first and then passed to the list view's own procedure, so the list really
  // scrolls and its position can be compared with the bar.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<ScrollRecordingList*>(::GetPropW(window, L"ScrollRecordingList"));
    if (message == LVM_SCROLL) self->messages.emplace_back(message, static_cast<int>(wParam));
    if (message == WM_HSCROLL) self->messages.emplace_back(message, LOWORD(wParam));
    return ::CallWindowProcW(self->m_original, window, message, wParam, lParam);
  }

  HWND m_list = nullptr;
  WNDPROC m_original = nullptr;
  CWnd m_wnd;
};

TEST(TabWndLayoutTest, AThumbDragOnTheSharedBarScrollsAListViewByThePixelDifferenceFirst) {
  TabHost host(2, CRect(0, 0, 460, 160));
  ASSERT_TRUE(host.created());
  // Declared after the host, so it is destroyed first, while its parent window still exists.
  ScrollRecordingList list(host.tabs());
  host.addTabs({L"Notes"});
  ASSERT_EQ(host.tabs().AddTab(&list.wnd(), L"Messages"), 1);
  host.tabs().SetActiveTab(1);
  // The bar is matched to the list once it is the active tab, before the first position is read.
  host.tabs().UpdateSharedScrollBar();
  const std::vector<HWND> bars = host.children(L"ScrollBar");
  ASSERT_EQ(bars.size(), 1u);
  const HWND bar = bars[0];

  struct Case {
    UINT code;
    int position;
    bool pixelScroll;
  };
  // The cases build on each other. With the bar at 40 after the first, the second asks for 25 and
  // so must scroll by -15 pixels. A line step carries no position and sends no pixel scroll.
  const Case cases[] = {
      {SB_THUMBTRACK, 40, true}, {SB_THUMBPOSITION, 25, true}, {SB_LINERIGHT, 0, false}, {SB_THUMBTRACK, 90, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " to " << c.position);
    // The bar's position is read before the message, because handling the message moves the bar.
    const int before = ::GetScrollPos(bar, SB_CTL);
    list.messages.clear();
    host.tabs().SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, c.position), reinterpret_cast<LPARAM>(bar));
    std::vector<std::pair<UINT, int>> expected;
    // The pixel scroll has to come before the forwarded message, and the comparison of the vectors
    // checks that order as well.
    if (c.pixelScroll) expected.emplace_back(static_cast<UINT>(LVM_SCROLL), c.position - before);
    expected.emplace_back(static_cast<UINT>(WM_HSCROLL), static_cast<int>(c.code));
    EXPECT_EQ(list.messages, expected);
    // The bar follows the list's own position.
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), list.wnd().GetScrollPos(SB_HORZ));
  }
  // A plain window's tab is scrolled by the message alone.
  host.tabs().SetActiveTab(0);
  list.messages.clear();
  host.tabs().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 10), reinterpret_cast<LPARAM>(bar));
  EXPECT_TRUE(list.messages.empty());
  // The list goes before the tab window does.
  host.tabs().RemoveTab(1);
}

}  // namespace
