/*
 * Drives ribbon popups through their whole life: opening, highlighting, scrolling, submenus,
 * tooltips, accessibility, auto-repeat and closing. A test opens a popup from a button, a list of
 * commands or a collapsed panel, sends window messages to the popup or its bar, and reads the
 * result from the popup's panel, the recording frame or the test seams. The seams hold the cursor
 * position and the timers that were set, so a test moves the cursor by assignment and ends a delay
 * by sending WM_TIMER itself. Popups show copies of the elements they are given, and the originals
 * must outlive them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/tests/RibbonPopupSeams.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using Seams = ribbontest::PopupSeams;

using ribbontest::FixedTextMeasure;

constexpr UINT kPaste = 0x9101;
constexpr UINT kPasteSpecial = 0x9102;
constexpr UINT kPasteLink = 0x9103;
constexpr UINT kPasteAsText = 0x9104;
// A submenu opens after this delay and closes after one millisecond less, 299.
constexpr int kShowDelay = 300;

// A command as tall as a preview picture.
class TallButton : public CDovoRibbonButton {
  // The runtime class lets a copy be created with the same type, so that an element in the popup
  // keeps the override below.
  DECLARE_DYNCREATE(TallButton)

 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  static constexpr int kHeight = 200;
  // The width stays that of the text; just the height is fixed, well above a line of the list.
  CSize GetSize(CDC* pDC) override { return CSize(CDovoRibbonButton::GetSize(pDC).cx, kHeight); }
};
IMPLEMENT_DYNCREATE(TallButton, CDovoRibbonButton)

// A command that notes where it was double-clicked.
class DoubleClickButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(DoubleClickButton)

 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  void OnLButtonDblClk(CPoint point) override { s_clicks.push_back(point); }
  // Static because the popup clicks its copy, not the button the test made. It outlives a popup,
  // so a test clears it first.
  static inline std::vector<CPoint> s_clicks;
};
IMPLEMENT_DYNCREATE(DoubleClickButton, CDovoRibbonButton)

// A command that repeats while held, as a scroll arrow does.
class RepeatButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(RepeatButton)

 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  static constexpr int kDelay = 70;
  // Answering TRUE asks for repeating, and the delay returned becomes the period of the repeat
  // timer.
  BOOL IsAutoRepeatMode(int& nDelay) const override {
    nDelay = kDelay;
    return TRUE;
  }
  // The step is counted before the answer is given, so a step that answers FALSE still counts.
  BOOL OnAutoRepeat() override {
    ++s_steps;
    return s_more;
  }
  static inline int s_steps = 0;
  static inline BOOL s_more = TRUE;
};
IMPLEMENT_DYNCREATE(RepeatButton, CDovoRibbonButton)

// A menu button that keeps which items of its open menu the keys reached.
class HighlightWatchingButton : public CDovoRibbonButton {
 public:
  using CDovoRibbonButton::CDovoRibbonButton;
  // Called on the button that owns the menu, not on a copy in it, so a plain member can hold the
  // record and no runtime class is needed. The pointers are the popup's elements and are valid
  // while it is open.
  void OnHighlightMenuItem(CDovoBaseRibbonElement* pHighlighted) override { m_reached.push_back(pHighlighted); }
  std::vector<CDovoBaseRibbonElement*> m_reached;
};

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  // Lets whole event lists be compared, which checks number and order as well as content.
  bool operator==(const WinEvent& other) const {
    return event == other.event && window == other.window && object == other.object && child == other.child;
  }
};
// Global because the notification entry is a plain function pointer, which can carry no object.
std::vector<WinEvent> g_winEvents;
void WINAPI RecordWinEvent(DWORD event, HWND window, LONG object, LONG child) {
  g_winEvents.push_back({event, window, object, child});
}

// Accessibility support on and its events recorded in g_winEvents for the scope.
class RecordedWinEvents {
 public:
  // The old values are saved by the initialisers before the body overwrites them.
  RecordedWinEvents()
      : m_savedSupport(dovoGlobalData.m_accessibilitySupport), m_savedEntry(dovoGlobalData.m_pfnNotifyWinEvent) {
    dovoGlobalData.m_accessibilitySupport = TRUE;
    dovoGlobalData.m_pfnNotifyWinEvent = &RecordWinEvent;
    g_winEvents.clear();
  }
  // Puts both values back even when an assertion leaves the test early, so later tests see the
  // original settings.
  ~RecordedWinEvents() {
    dovoGlobalData.m_accessibilitySupport = m_savedSupport;
    dovoGlobalData.m_pfnNotifyWinEvent = m_savedEntry;
  }
  // A copy would restore the saved values a second time, and possibly while the first is still
  // recording.
  RecordedWinEvents(const RecordedWinEvents&) = delete;
  RecordedWinEvents& operator=(const RecordedWinEvents&) = delete;

 private:
  const BOOL m_savedSupport;
  const decltype(dovoGlobalData.m_pfnNotifyWinEvent) m_savedEntry;
};

// A shown frame with a ribbon and a Paste button whose menu holds Paste
// Special and Paste Link; Paste Link has a menu of its own.
class RibbonPanelPopupTest : public testing::Test {
 protected:
  void SetUp() override {
    // A known delay lets the timer tests expect exact numbers.
    g_nMenuShowDelay = kShowDelay;
    // A CFrameWnd deletes itself when its window is destroyed, so the fixture keeps a plain
    // pointer and TearDown does not delete it.
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    // TearDown asks this handle whether the frame still exists, without touching an object that
    // may have deleted itself.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_button = std::make_unique<CDovoRibbonButton>(kPaste, L"Paste");
    m_button->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
    auto link = std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link");
    // The submenu is filled before the move below, after which link is empty.
    link->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteAsText, L"As Text"));
    m_button->AddSubItem(std::move(link));
    m_button->SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    // The text is measured first, as the size on the next line depends on it. The button is in no
    // panel, so nothing else would give it a rectangle.
    m_button->OnCalcTextSize(&dc);
    m_button->m_rect = CRect(CPoint(10, 10), m_button->GetSize(&dc));
  }

  void TearDown() override {
    // Closes the popup while the button that opened it still exists. The frame follows, then the
    // queued messages run, and the globals are reset last, when no window of the test is left to
    // use them.
    if (m_button) m_button->ClosePopupMenu();
    m_button.reset();
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
    DovoResetPopupMenuBarGlobals();
  }

  // Returns null when nothing opened or the popup is of another type. The pointer is borrowed, so
  // a test that closes the popup keeps its window handle for later checks.
  CDovoRibbonPanelMenu* Open() {
    if (!m_button->OnShowPopupMenu()) return nullptr;
    return dynamic_cast<CDovoRibbonPanelMenu*>(m_button->m_pPopupMenu);
  }

  // The copy of the command in the popup's panel.
  static CDovoBaseRibbonElement* Copy(CDovoRibbonPanelMenu& popup, UINT id) {
    return popup.GetRibbonBar()->GetPanel()->FindByID(id);
  }

  // A menu list of the commands, shown `rows` lines high: its lines are
  // measured in a popup as high as the list first.
  std::unique_ptr<CDovoRibbonPanelMenu> OpenList(std::vector<std::unique_ptr<CDovoRibbonButton>> commands,
                                                 double rows) {
    // The popup is given plain pointers, so the commands are kept in the fixture and outlive it.
    m_listCommands = std::move(commands);
    std::vector<CDovoBaseRibbonElement*> items;
    for (const auto& command : m_listCommands) items.push_back(command.get());
    int line = 0;
    // The first pass has line = 0 and so a preferred height of 0, which leaves the list at its
    // full height; its first element then gives the line height. With 2.5 rows and a line of 20,
    // the second pass would ask for 50.
    for (int pass = 0; pass < 2; ++pass) {
      auto popup = std::make_unique<CDovoRibbonPanelMenu>(&m_ribbon, items);
      popup->GetRibbonBar()->m_bIsMenuMode = TRUE;
      popup->GetRibbonBar()->SetPreferredSize(CSize(0, static_cast<int>(rows * line)));
      if (!popup->Create(m_frame, 100, 100, nullptr)) return nullptr;
      if (pass == 1) return popup;
      line = popup->GetRibbonBar()->GetPanel()->GetElement(0)->GetRect().Height();
      // The window is destroyed before the popup object goes at the end of this pass.
      popup->DestroyWindow();
    }
    return nullptr;
  }
  static std::vector<std::unique_ptr<CDovoRibbonButton>> Commands(int count) {
    std::vector<std::unique_ptr<CDovoRibbonButton>> commands;
    for (int index = 0; index < count; ++index) {
      CString text;
      text.Format(L"Command %d", index);
      // The id is the first list command plus the index, so the fourth command has 0x9203 and the
      // text Command 3.
      commands.push_back(std::make_unique<CDovoRibbonButton>(kFirstListCommand + index, text));
    }
    return commands;
  }
  static constexpr UINT kFirstListCommand = 0x9200;

  // The element lies wholly inside the popup's bar.
  static BOOL Shows(CDovoRibbonPanelMenu& popup, const CDovoBaseRibbonElement* element) {
    CRect client;
    popup.GetRibbonBar()->GetClientRect(client);
    const CRect rect = element->GetRect();
    return rect.top >= client.top && rect.bottom <= client.bottom;
  }

  // The turn travels in the high word of wParam as a signed short, and a negative one scrolls
  // down. Twenty notches, 2400, still fit.
  static void Wheel(CDovoRibbonPanelMenu& popup, int delta) {
    popup.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<short>(delta)), 0);
  }

  // Sends a client position to the bar. The seam cursor does not follow, so a test that depends on
  // the cursor's screen position sets it as well.
  static void MoveTo(CDovoRibbonPanelMenu& popup, CPoint client) {
    popup.GetRibbonBar()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  }

  // Declared first and so destroyed last, after the ribbon and the buttons that may still use the
  // seams.
  Seams m_seams{CPoint(300, 300)};
  FixedTextMeasure m_measure;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  std::unique_ptr<CDovoRibbonButton> m_button;
  std::vector<std::unique_ptr<CDovoRibbonButton>> m_listCommands;
};

TEST_F(RibbonPanelPopupTest, TheMenuShowsCopiesOfTheSubItemsLinkedToThem) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  ASSERT_EQ(2, panel->GetCount());
  for (int index = 0; index < 2; ++index) {
    CDovoBaseRibbonElement* copy = panel->GetElement(index);
    EXPECT_NE(m_button->GetSubItem(index), copy) << index;
    // The link runs from copy to original, so a command shown in the popup can be traced to the
    // sub-item it came from.
    EXPECT_EQ(m_button->GetSubItem(index), copy->GetOriginal()) << index;
    EXPECT_EQ(m_button->GetSubItem(index)->GetID(), copy->GetID()) << index;
    EXPECT_EQ(popup->GetRibbonBar(), copy->GetParentMenuBar()) << index;
  }
  EXPECT_EQ(&m_ribbon, popup->GetRibbonBar()->GetTopLevelRibbonBar());
  EXPECT_EQ(m_button.get(), popup->m_pParentRibbonElement);
  // The items lie inside the window, one below the other.
  CRect client;
  popup->GetRibbonBar()->GetClientRect(client);
  const CRect first = panel->GetElement(0)->GetRect();
  const CRect second = panel->GetElement(1)->GetRect();
  EXPECT_FALSE(first.IsRectEmpty());
  // IntersectRect returns nonzero only for an overlap that is not empty, so touching the client
  // area would not be enough.
  EXPECT_TRUE(CRect().IntersectRect(client, first)) << "the first item shows";
  EXPECT_LE(first.bottom, second.top) << "a menu lists its items downwards";
}

TEST_F(RibbonPanelPopupTest, ASubmenuOpensAfterTheDelayAndClosesOneMillisecondSoonerWhenThePointerMovesOn) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  auto* link = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteLink));
  CDovoBaseRibbonElement* special = Copy(*popup, kPasteSpecial);
  ASSERT_NE(nullptr, link);
  // Until the cursor has moved ten pixels from where it was, mouse moves light nothing up; twenty
  // each way clears that.
  Seams::s_cursor += CSize(20, 20);
  MoveTo(*popup, link->GetRect().CenterPoint());
  // Asks with count first, because indexing the map would add a missing timer with a delay of 0.
  ASSERT_EQ(1u, Seams::s_timers.count(CDovoRibbonPanelMenuBar::kOpenTimer));
  EXPECT_EQ(static_cast<UINT>(kShowDelay), Seams::s_timers[CDovoRibbonPanelMenuBar::kOpenTimer]);
  EXPECT_FALSE(link->IsDroppedDown()) << "nothing opens before the delay";
  // Stands for the delay running out, so the test need not wait for it.
  bar->SendMessage(WM_TIMER, CDovoRibbonPanelMenuBar::kOpenTimer);
  ASSERT_TRUE(link->IsDroppedDown());
  ASSERT_NE(nullptr, link->m_pPopupMenu);
  // Taken now, because closing the submenu clears m_pPopupMenu and leaves nothing to ask.
  const HWND submenu = link->m_pPopupMenu->GetSafeHwnd();

  MoveTo(*popup, special->GetRect().CenterPoint());
  ASSERT_EQ(1u, Seams::s_timers.count(CDovoRibbonPanelMenuBar::kCloseTimer));
  EXPECT_EQ(static_cast<UINT>(kShowDelay - 1), Seams::s_timers[CDovoRibbonPanelMenuBar::kCloseTimer]);
  EXPECT_TRUE(::IsWindow(submenu)) << "the sub-menu waits for the delay";
  // The move above was sent in client coordinates; the cursor is now put at the same place on the
  // screen, so that both agree when the timer fires.
  CRect specialOnScreen = special->GetRect();
  bar->ClientToScreen(specialOnScreen);
  Seams::s_cursor = specialOnScreen.CenterPoint();
  bar->SendMessage(WM_TIMER, CDovoRibbonPanelMenuBar::kCloseTimer);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(submenu));
  EXPECT_EQ(nullptr, link->m_pPopupMenu);
  EXPECT_FALSE(link->IsDroppedDown());
}

TEST_F(RibbonPanelPopupTest, AMenuGivenAShortHeightScrolls) {
  std::vector<CDovoBaseRibbonElement*> items;
  for (int index = 0; index < m_button->GetSubItemCount(); ++index) items.push_back(m_button->GetSubItem(index));
  // A height of 0 leaves the size to the content, while 10 is less than the two items need.
  for (int height : {0, 10}) {
    CDovoRibbonPanelMenu popup(&m_ribbon, items);
    // Set before Create, so that the first layout is already that of a list.
    popup.GetRibbonBar()->m_bIsMenuMode = TRUE;
    popup.GetRibbonBar()->SetPreferredSize(CSize(0, height));
    ASSERT_TRUE(popup.Create(m_frame, 100, 100, nullptr));
    const CSize size = popup.GetRibbonBar()->CalcSize(TRUE);
    if (height == 0) {
      EXPECT_GT(size.cy, 10) << "two items";
      EXPECT_FALSE(popup.m_bScrollable);
    } else {
      EXPECT_EQ(10, size.cy);
      EXPECT_TRUE(popup.m_bScrollable);
    }
    // The popup lives on the stack, so its window must go before the object does at the end of the
    // pass.
    popup.DestroyWindow();
  }
}

TEST_F(RibbonPanelPopupTest, AShortMenuScrollsByWholeItemsAndStopsAtItsEnds) {
  // Eight items in a window three lines high, so the list has something to scroll in both
  // directions.
  std::unique_ptr<CDovoRibbonPanelMenu> popup = OpenList(Commands(8), 3);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoRibbonPanel* panel = bar->GetPanel();
  EXPECT_FALSE(popup->IsScrollUpAvailable());
  EXPECT_TRUE(popup->IsScrollDnAvailable());
  EXPECT_FALSE(popup->m_rectScrollDn.IsRectEmpty()) << "a button scrolls the list down";

  // One notch moves the list by one item, not by a number of pixels, so an item's top meets the
  // window's top.
  Wheel(*popup, -WHEEL_DELTA);
  EXPECT_EQ(1, bar->m_nFirstVisibleRow);
  EXPECT_EQ(0, panel->GetElement(1)->GetRect().top) << "the second item at the top";
  EXPECT_TRUE(popup->IsScrollUpAvailable());

  // Far more notches than there are hidden items, so the list has to stop by itself.
  Wheel(*popup, -20 * WHEEL_DELTA);
  EXPECT_TRUE(Shows(*popup, panel->GetElement(7))) << "the last item shows";
  EXPECT_FALSE(popup->IsScrollDnAvailable()) << "and no more than that";
  // The row it stopped at is remembered instead of assumed; one more notch must leave it
  // unchanged.
  const int last = bar->m_nFirstVisibleRow;
  Wheel(*popup, -WHEEL_DELTA);
  EXPECT_EQ(last, bar->m_nFirstVisibleRow);

  Wheel(*popup, 20 * WHEEL_DELTA);
  EXPECT_EQ(0, bar->m_nFirstVisibleRow);
  EXPECT_TRUE(Shows(*popup, panel->GetElement(0)));
  popup->DestroyWindow();
}

// The arrows, Home and End move through the list, and the list scrolls to
// the item they reach.
TEST_F(RibbonPanelPopupTest, KeysMoveThroughTheMenuAndScrollToTheItemTheyReach) {
  std::unique_ptr<CDovoRibbonPanelMenu> popup = OpenList(Commands(8), 3);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  // Down from no highlight takes the first item. The ends are joined: Down from 7 goes to 0, and
  // Up from 0 goes to 7. Both wraps also make the list scroll its whole length.
  const struct {
    UINT key;
    int highlighted;
  } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_END, 7}, {VK_DOWN, 0}, {VK_UP, 7}, {VK_HOME, 0}, {VK_UP, 7}};
  for (const auto& step : steps) {
    popup->SendMessage(WM_KEYDOWN, step.key);
    // Stops the test on a wrong or missing highlight, because the next check reads the highlighted
    // element's rectangle.
    ASSERT_EQ(panel->GetElement(step.highlighted), panel->GetHighlighted()) << "key " << step.key;
    EXPECT_TRUE(Shows(*popup, panel->GetHighlighted())) << "key " << step.key << " to " << step.highlighted;
  }
  popup->DestroyWindow();
}

// Nothing scrolls a tall item wholly into a short list: the list stops with
// the item's top at its top.
TEST_F(RibbonPanelPopupTest, AnItemTallerThanTheMenuIsScrolledToItsTop) {
  std::vector<std::unique_ptr<CDovoRibbonButton>> commands = Commands(2);
  // Third of four, so a list that scrolled simply to its end would not pass for one that stopped
  // at this item.
  commands.push_back(std::make_unique<TallButton>(kFirstListCommand + 2, L"Preview"));
  commands.push_back(std::make_unique<CDovoRibbonButton>(kFirstListCommand + 3, L"Print"));
  std::unique_ptr<CDovoRibbonPanelMenu> popup = OpenList(std::move(commands), 2.5);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  // The presses reach items 0, 1 and 2, and the last of them is the tall one.
  for (int press = 0; press < 3; ++press) popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  ASSERT_EQ(panel->GetElement(2), panel->GetHighlighted());
  EXPECT_EQ(2, popup->GetRibbonBar()->m_nFirstVisibleRow);
  EXPECT_EQ(0, panel->GetElement(2)->GetRect().top);
  popup->DestroyWindow();
}

TEST_F(RibbonPanelPopupTest, RightOpensASubmenuOnItsFirstItemAndLeftClosesIt) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  auto* link = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteLink));
  ASSERT_NE(nullptr, link);
  // End goes to the last item, which is the one with a submenu.
  popup->SendMessage(WM_KEYDOWN, VK_END);
  ASSERT_EQ(link, popup->GetRibbonBar()->GetPanel()->GetHighlighted());
  popup->SendMessage(WM_KEYDOWN, VK_RIGHT);
  auto* submenu = dynamic_cast<CDovoRibbonPanelMenu*>(link->m_pPopupMenu);
  ASSERT_NE(nullptr, submenu);
  const HWND submenuWindow = submenu->GetSafeHwnd();
  CDovoRibbonPanel* subPanel = submenu->GetRibbonBar()->GetPanel();
  EXPECT_EQ(subPanel->GetElement(0), subPanel->GetHighlighted()) << "the submenu opens on its first item";

  // Sent to the submenu, which closes itself; the parent popup stays open with its highlight still
  // on the item that opened it.
  submenu->SendMessage(WM_KEYDOWN, VK_LEFT);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(submenuWindow));
  EXPECT_TRUE(::IsWindow(popup->GetSafeHwnd())) << "only the submenu closes";
  EXPECT_EQ(link, popup->GetRibbonBar()->GetPanel()->GetHighlighted());
}

TEST_F(RibbonPanelPopupTest, ThePopupsTooltipNamesTheItemUnderTheCursor) {
  // Given to the sub-item before the popup opens, whereas the question below is asked about its
  // copy.
  m_button->GetSubItem(0)->SetToolTipText(L"Paste with formats");
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CToolTipCtrl* tip = bar->GetRibbonToolTip();
  ASSERT_NE(nullptr, tip);
  ASSERT_NE(nullptr, tip->GetSafeHwnd());
  // Asks for the tip as the tooltip control would, with a TTN_NEEDTEXT notification to the bar.
  // The item is chosen by the cursor's screen position, so that is set first. The text pointer
  // starts as null, so an unanswered request reads as an empty string, and the result is copied
  // before anything can reuse the buffer.
  auto textAt = [&](CPoint client) {
    Seams::s_cursor = client;
    bar->ClientToScreen(&Seams::s_cursor);
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = tip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    bar->SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    return std::wstring(info.lpszText != nullptr ? info.lpszText : L"");
  };
  auto* link = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteLink));
  ASSERT_NE(nullptr, link);
  const CPoint special = Copy(*popup, kPasteSpecial)->GetRect().CenterPoint();
  const struct {
    const char* what;
    CPoint point;
    const wchar_t* text;
  } cases[] = {
      {"an item with a tip", special, L"Paste with formats"},
      {"an item without one", link->GetRect().CenterPoint(), L""},
      {"no item", CPoint(link->GetRect().left, link->GetRect().bottom + 20), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, textAt(c.point)) << c.what;

  // The same item that gave its tip above must now give none.
  ASSERT_TRUE(link->OnShowPopupMenu());
  EXPECT_EQ(L"", textAt(special)) << "an open submenu keeps the tips";
}

TEST_F(RibbonPanelPopupTest, AnEmptyElementListMeasuresTenByTen) {
  const std::vector<CDovoBaseRibbonElement*> none;
  // No window is created; the size for an empty list is answered without one.
  CDovoRibbonPanelMenuBar bar(&m_ribbon, none);
  EXPECT_EQ(CSize(10, 10), bar.CalcSize(TRUE));
}

TEST_F(RibbonPanelPopupTest, UnderAStillCursorNoItemLightsUpBeforeATenPixelMove) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  const CPoint onItem = panel->GetElement(0)->GetRect().CenterPoint();
  struct Step {
    CSize cursorMove;
    BOOL lit;
  };
  // The moves are counted from the start, not from the step before. Nine pixels on both axes is
  // almost 13 in a straight line and still lights nothing, so each axis is measured by itself
  // against ten.
  const Step steps[] = {{{0, 0}, FALSE}, {{9, -9}, FALSE}, {{10, 0}, TRUE}};
  const CPoint start = Seams::s_cursor;
  for (const Step& step : steps) {
    Seams::s_cursor = start + step.cursorMove;
    MoveTo(*popup, onItem);
    EXPECT_EQ(step.lit, panel->GetHighlighted() != nullptr) << step.cursorMove.cx << "," << step.cursorMove.cy;
  }
  // Once moved away, the cursor may come back: moves count from then on.
  Seams::s_cursor = start;
  // The cursor is back at its starting point, a move of 0, yet the second item lights up: the
  // threshold is passed once per popup.
  MoveTo(*popup, panel->GetElement(1)->GetRect().CenterPoint());
  EXPECT_EQ(panel->GetElement(1), panel->GetHighlighted());
}

TEST_F(RibbonPanelPopupTest, AClickedCommandIsPostedToTheFrameAndClosesTheMenu) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  const HWND popupWindow = popup->GetSafeHwnd();
  auto* copy = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteSpecial));
  ASSERT_NE(nullptr, copy);
  // The command is posted, not sent, so the frame has it only after the pump.
  copy->OnClick(copy->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  // Comparing the whole list also proves that the command arrived once and nothing else came with
  // it.
  EXPECT_EQ(std::vector<UINT>{kPasteSpecial}, m_frame->m_commands);
  EXPECT_FALSE(::IsWindow(popupWindow));
}

TEST_F(RibbonPanelPopupTest, ACommandInASubmenuClosesTheParentPopupToo) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  auto* link = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteLink));
  ASSERT_NE(nullptr, link);
  ASSERT_TRUE(link->OnShowPopupMenu());
  auto* submenu = dynamic_cast<CDovoRibbonPanelMenu*>(link->m_pPopupMenu);
  ASSERT_NE(nullptr, submenu);
  EXPECT_EQ(popup, submenu->GetParentPopupMenu());
  EXPECT_FALSE(popup->IsClosedWithChild());
  auto* asText = dynamic_cast<CDovoRibbonButton*>(Copy(*submenu, kPasteAsText));
  ASSERT_NE(nullptr, asText);
  asText->OnClick(asText->GetRect().CenterPoint());
  // Read before the messages are pumped, as the parent popup closes too and its pointer may not
  // survive that.
  EXPECT_TRUE(popup->IsClosedWithChild());
  wintest::pumpPendingMessages();
  EXPECT_EQ(std::vector<UINT>{kPasteAsText}, m_frame->m_commands);
}

TEST_F(RibbonPanelPopupTest, ACommandInAFloatyLeavesItOpen) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  // Set on the open popup, since the click is what consults it.
  popup->GetRibbonBar()->m_bFloaty = TRUE;
  auto* copy = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kPasteSpecial));
  ASSERT_NE(nullptr, copy);
  copy->OnClick(copy->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  EXPECT_EQ(std::vector<UINT>{kPasteSpecial}, m_frame->m_commands);
  EXPECT_TRUE(::IsWindow(popup->GetSafeHwnd()));
}

TEST_F(RibbonPanelPopupTest, TheElementUnderADoubleClickGetsItAndAPanelClosesItsOpenDropDown) {
  for (const BOOL menuMode : {TRUE, FALSE}) {
    // The record is static and would still hold the click of the previous mode.
    DoubleClickButton::s_clicks.clear();
    std::vector<std::unique_ptr<CDovoRibbonButton>> commands;
    commands.push_back(std::make_unique<DoubleClickButton>(kPasteSpecial, L"Paste Special"));
    commands.push_back(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link"));
    commands.back()->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteAsText, L"As Text"));
    m_listCommands = std::move(commands);
    const std::vector<CDovoBaseRibbonElement*> items{m_listCommands[0].get(), m_listCommands[1].get()};
    auto popup = std::make_unique<CDovoRibbonPanelMenu>(&m_ribbon, items);
    CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
    bar->m_bIsMenuMode = menuMode;
    ASSERT_TRUE(popup->Create(m_frame, 100, 100, nullptr)) << menuMode;
    CDovoRibbonPanel* panel = bar->GetPanel();
    auto* link = dynamic_cast<CDovoRibbonButton*>(panel->GetElement(1));
    ASSERT_NE(nullptr, link);
    // Opens the second item's menu, so that the double-click on the first has a drop-down to close
    // or to leave.
    ASSERT_TRUE(link->OnShowPopupMenu()) << menuMode;
    ASSERT_NE(nullptr, panel->GetDroppedDown()) << menuMode;
    const CPoint point = panel->GetElement(0)->GetRect().CenterPoint();
    bar->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(std::vector<CPoint>{point}, DoubleClickButton::s_clicks) << menuMode;
    // In menu mode the drop-down must still be there, and as a panel it must be gone, so the mode
    // itself is the expected answer.
    EXPECT_EQ(menuMode, panel->GetDroppedDown() != nullptr) << menuMode << ": only a panel closes it";
    // In menu mode the drop-down is still open here and has to go before the popup that contains
    // its button.
    link->ClosePopupMenu();
    popup->DestroyWindow();
    wintest::pumpPendingMessages();
  }
}

// The fixture's bar has no categories, so no category height to lay the panel out in;
// nor has it the print preview category its layout would make.
TEST_F(RibbonPanelPopupTest, AListShownAsAPanelOnABarWithoutCategoriesLaysOutItsElementsAndFitsThem) {
  // Turned off before the popup is created, so that the check below still finds no category.
  m_ribbon.EnablePrintPreview(FALSE);
  ASSERT_EQ(0, m_ribbon.GetCategoryCount());
  m_listCommands = Commands(3);
  std::vector<CDovoBaseRibbonElement*> items;
  for (const auto& command : m_listCommands) items.push_back(command.get());
  // The menu mode is left alone here, unlike in OpenList, so the commands are laid out as a panel
  // and not as a list.
  auto popup = std::make_unique<CDovoRibbonPanelMenu>(&m_ribbon, items);
  ASSERT_TRUE(popup->Create(m_frame, 100, 100, nullptr));
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  EXPECT_FALSE(panel->IsCollapsed());
  int bottom = 0;
  for (int index = 0; index < panel->GetCount(); ++index) {
    const CRect rect = panel->GetElement(index)->GetRect();
    EXPECT_FALSE(rect.IsRectEmpty()) << index;
    EXPECT_TRUE(Shows(*popup, panel->GetElement(index))) << index;
    bottom = std::max(bottom, static_cast<int>(rect.bottom));
  }
  // No room is left below the last row.
  CRect client;
  popup->GetRibbonBar()->GetClientRect(client);
  // A gap of a full row or more would mean that the popup was sized for rows it does not have.
  EXPECT_LT(client.bottom - bottom, panel->GetElement(0)->GetRect().Height());
  popup->DestroyWindow();
}

TEST_F(RibbonPanelPopupTest, AccessibleChildrenAreThePopupsElements) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  long count = 0;
  ASSERT_EQ(S_OK, bar->get_accChildCount(&count));
  EXPECT_EQ(2, count);
  // A null pointer is answered with an error code and not written through.
  EXPECT_EQ(E_INVALIDARG, bar->get_accChildCount(nullptr));
  CDovoRibbonPanel* panel = bar->GetPanel();
  struct Case {
    const char* name;
    CPoint client;
    long child;
  };
  CRect client;
  bar->GetClientRect(client);
  // Child numbers start at 1, because 0 stands for the bar itself. The last point lies 40 pixels
  // outside the client area and so yields 0.
  const Case cases[] = {{"Paste Special", panel->GetElement(0)->GetRect().CenterPoint(), 1},
                        {"Paste Link", panel->GetElement(1)->GetRect().CenterPoint(), 2},
                        {"nothing", CPoint(client.right + 40, client.bottom + 40), 0}};
  for (const Case& c : cases) {
    CPoint screen = c.client;
    bar->ClientToScreen(&screen);
    VARIANT child{};
    ASSERT_EQ(S_OK, bar->accHitTest(screen.x, screen.y, &child)) << c.name;
    EXPECT_EQ(VT_I4, child.vt) << c.name;
    EXPECT_EQ(c.child, child.lVal) << c.name;
  }
  VARIANT second{};
  second.vt = VT_I4;
  second.lVal = 2;
  // The caller owns the returned string and frees it below.
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, bar->get_accName(second, &name));
  EXPECT_EQ(CString(L"Paste Link"), CString(name));
  ::SysFreeString(name);
  EXPECT_FALSE(bar->SetAccData(3)) << "past the last element";
}

TEST_F(RibbonPanelPopupTest, APointerRestingOnAnElementNamesItToAccessibilityTools) {
  // Begins before the popup opens and empties the list, so the comparison further down also shows
  // that opening it reported nothing.
  const RecordedWinEvents recorded;
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoRibbonPanel* panel = bar->GetPanel();
  const CPoint onLink = panel->GetElement(1)->GetRect().CenterPoint();
  MoveTo(*popup, panel->GetElement(0)->GetRect().CenterPoint());
  EXPECT_EQ(CDovoRibbonPanelMenuBar::kAccFocusDelay, Seams::s_timers[CDovoRibbonPanelMenuBar::kAccFocusTimer]);
  // Removed by hand, so that a timer found later must have been set by a later move.
  Seams::s_timers.erase(CDovoRibbonPanelMenuBar::kAccFocusTimer);
  // One pixel to the right is still the same element, and the wait is not started again.
  MoveTo(*popup, panel->GetElement(0)->GetRect().CenterPoint() + CSize(1, 0));
  EXPECT_EQ(0u, Seams::s_timers.count(CDovoRibbonPanelMenuBar::kAccFocusTimer)) << "same element, no new wait";
  MoveTo(*popup, onLink);
  EXPECT_EQ(1u, Seams::s_timers.count(CDovoRibbonPanelMenuBar::kAccFocusTimer));

  CPoint screen = onLink;
  bar->ClientToScreen(&screen);
  // When the wait ends, the element is found from the cursor's screen position and not from the
  // last mouse move.
  Seams::s_cursor = screen;
  bar->SendMessage(WM_TIMER, CDovoRibbonPanelMenuBar::kAccFocusTimer);
  // The timer ends itself when it fires, so one rest is reported once.
  EXPECT_EQ(0u, Seams::s_timers.count(CDovoRibbonPanelMenuBar::kAccFocusTimer));
  // The child number is the element's index plus one, so the second item is 2.
  const std::vector<WinEvent> expected{{EVENT_OBJECT_FOCUS, bar->GetSafeHwnd(), OBJID_CLIENT, 2}};
  EXPECT_EQ(expected, g_winEvents);

  // Gone from the popup when the wait ends: nothing to tell.
  Seams::s_cursor = CPoint(-500, -500);
  // The list still holds the single earlier event, so an unchanged comparison means that nothing
  // was added.
  bar->SendMessage(WM_TIMER, CDovoRibbonPanelMenuBar::kAccFocusTimer);
  EXPECT_EQ(expected, g_winEvents);
}

TEST_F(RibbonPanelPopupTest, AHeldElementRepeatsWhileThePointerStaysOnIt) {
  std::vector<std::unique_ptr<CDovoRibbonButton>> commands;
  commands.push_back(std::make_unique<RepeatButton>(kPasteSpecial, L"Row Down"));
  commands.push_back(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link"));
  m_listCommands = std::move(commands);
  const std::vector<CDovoBaseRibbonElement*> items{m_listCommands[0].get(), m_listCommands[1].get()};
  auto popup = std::make_unique<CDovoRibbonPanelMenu>(&m_ribbon, items);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  bar->m_bIsMenuMode = TRUE;
  ASSERT_TRUE(popup->Create(m_frame, 100, 100, nullptr));
  CDovoRibbonPanel* panel = bar->GetPanel();
  const CRect held = panel->GetElement(0)->GetRect();
  // The press is sent in client coordinates while the cursor is kept in screen coordinates, so
  // both forms of the same point are needed.
  CPoint onHeld = held.CenterPoint();
  bar->ClientToScreen(&onHeld);
  constexpr UINT_PTR kRepeat = CDovoRibbonPanelMenuBar::kRepeatTimer;
  // Sets the cursor again each time, because the test drags it away between presses.
  auto press = [&] {
    Seams::s_cursor = onHeld;
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(held.CenterPoint().x, held.CenterPoint().y));
  };
  // Both are static and keep their values from one test to the next.
  RepeatButton::s_steps = 0;
  RepeatButton::s_more = TRUE;
  press();
  ASSERT_EQ(1u, Seams::s_timers.count(kRepeat));
  EXPECT_EQ(static_cast<UINT>(RepeatButton::kDelay), Seams::s_timers[kRepeat]);
  bar->SendMessage(WM_TIMER, kRepeat);
  bar->SendMessage(WM_TIMER, kRepeat);
  // Two ticks make two steps, so the press itself sets the timer but does not count as a step.
  EXPECT_EQ(2, RepeatButton::s_steps);
  // Dragged off, the pointer ends the repeating even when it comes back.
  Seams::s_cursor = onHeld + CSize(0, held.Height());
  // The cursor is now one item height lower. This tick stops the timer without a step, so the
  // count stays at 2.
  bar->SendMessage(WM_TIMER, kRepeat);
  EXPECT_EQ(0u, Seams::s_timers.count(kRepeat));
  EXPECT_EQ(2, RepeatButton::s_steps);

  press();
  // Changed after the press, so the repeating has begun and the next tick is the one to end it.
  RepeatButton::s_more = FALSE;
  bar->SendMessage(WM_TIMER, kRepeat);
  EXPECT_EQ(3, RepeatButton::s_steps);
  EXPECT_EQ(0u, Seams::s_timers.count(kRepeat)) << "a step that answers FALSE is the last";

  RepeatButton::s_more = TRUE;
  // Repeating would go on by itself now, so the release is what ends it.
  press();
  ASSERT_EQ(1u, Seams::s_timers.count(kRepeat));
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(held.CenterPoint().x, held.CenterPoint().y));
  EXPECT_EQ(0u, Seams::s_timers.count(kRepeat)) << "released, it stops";
  popup->DestroyWindow();
  wintest::pumpPendingMessages();
}

TEST(RibbonPanelPopupWheelTest, SmallTurnsAddUpAndATurnBackStartsAfresh) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> steps;
  };
  // The remainder carries over between turns in one direction. For -90, -90, -60 the sums are -90,
  // giving 0 steps; -180, giving -1 and leaving -60; and -120, giving -1. For 180, -120 the first
  // leaves 60, which the turn back drops, so -120 is a full step and not -60.
  const Case cases[] = {
      {"one notch", {-120}, {-1}},
      {"240 units are two steps", {240}, {2}},
      {"two 60-unit turns make one step", {60, 60}, {0, 1}},
      {"the rest waits for the next turn", {-90, -90, -60}, {0, -1, -1}},
      {"a turn back drops the rest", {90, -60, -60}, {0, 0, -1}},
      {"a turn back from a notch and a half", {180, -120}, {1, -1}},
  };
  for (const Case& c : cases) {
    // Starts at 0 for each case, and is passed by reference so that the function can leave the
    // rest in it for the next turn.
    int remainder = 0;
    std::vector<int> steps;
    for (int delta : c.deltas) steps.push_back(CDovoRibbonPanelMenu::TakeWheelSteps(remainder, delta));
    EXPECT_EQ(c.steps, steps) << c.name;
  }
}

// A collapsed panel opens as a popup of copies of its elements.
TEST_F(RibbonPanelPopupTest, ACollapsedPanelShowsItsElementsInThePopup) {
  CDovoRibbonCategory* category = m_ribbon.AddCategory(L"Home");
  CDovoRibbonPanel* panel = category->AddPanel(L"Clipboard");
  panel->Add(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
  panel->Add(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link"));
  m_ribbon.RecalcLayout();
  // Collapsed after the ribbon's layout, and the button's rectangle is set after that too, so the
  // layout cannot overwrite either.
  panel->ForceCollapse();
  CClientDC dc(&m_ribbon);
  panel->GetDefaultButton().m_rect = CRect(10, 10, 60, 80);
  CDovoRibbonPanelMenu* popup = panel->ShowPopup();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* shown = popup->GetRibbonBar()->GetPanel();
  // The bar remembers the panel it was opened from, while GetPanel returns the popup's own panel
  // with the copies.
  EXPECT_EQ(panel, popup->GetRibbonBar()->GetSourcePanel());
  ASSERT_EQ(2, shown->GetCount());
  EXPECT_EQ(panel->GetElement(0), shown->GetElement(0)->GetOriginal());
  EXPECT_EQ(popup->GetRibbonBar(), shown->GetElement(1)->GetParentMenuBar());
  EXPECT_EQ(&m_ribbon, popup->GetRibbonBar()->GetTopLevelRibbonBar());
  // The popup hangs on the collapsed panel's button, so it is closed there and not through the
  // fixture's button.
  panel->GetDefaultButton().ClosePopupMenu();
  wintest::pumpPendingMessages();
}

// Menu items keep the classic menu's image column; an item shown with its
// large image is no menu item, and its drop-down has none.
TEST_F(RibbonPanelPopupTest, ADropDownOfMenuItemsKeepsTheImageColumn) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->GetRibbonBar()->m_bHasImageColumn);
  // The first popup is closed and its messages are run before another button opens one.
  m_button->ClosePopupMenu();
  wintest::pumpPendingMessages();

  CDovoRibbonButton gallery(kPaste, L"Styles");
  gallery.AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Heading"));
  // One item with a large image is enough to lose the column, although Heading beside it is a
  // plain menu item.
  gallery.AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Title", ribbontest::MakeIcon(32, RGB(0, 128, 0)),
                                                         FALSE, nullptr, TRUE));
  gallery.SetParentRibbonBar(&m_ribbon);
  gallery.m_rect = CRect(100, 10, 160, 40);
  ASSERT_TRUE(gallery.OnShowPopupMenu());
  auto* shown = dynamic_cast<CDovoRibbonPanelMenu*>(gallery.m_pPopupMenu);
  ASSERT_NE(nullptr, shown);
  EXPECT_FALSE(shown->GetRibbonBar()->m_bHasImageColumn);
  // The button is a local, so its popup must be closed before it goes out of scope.
  gallery.ClosePopupMenu();
  wintest::pumpPendingMessages();
}

// The keys move the highlight: accessibility tools hear the child number
// of the item reached, and the element whose menu it is hears the item.
TEST_F(RibbonPanelPopupTest, KeysTellAccessibilityToolsAndTheMenusOwnerWhichItemTheyReach) {
  const RecordedWinEvents recorded;
  auto watcher = std::make_unique<HighlightWatchingButton>(kPaste, L"Paste");
  watcher->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
  watcher->AddSubItem(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link"));
  watcher->SetParentRibbonBar(&m_ribbon);
  watcher->m_rect = CRect(10, 10, 60, 40);
  ASSERT_TRUE(watcher->OnShowPopupMenu());
  auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(watcher->m_pPopupMenu);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoRibbonPanel* panel = bar->GetPanel();
  // Drops whatever opening the menu may have reported, so that the list holds the events of the
  // keys alone.
  g_winEvents.clear();
  popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  // The third press wraps from the last item to the first, hence the numbers 1, 2, 1.
  popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  const std::vector<WinEvent> expected{{EVENT_OBJECT_FOCUS, bar->GetSafeHwnd(), OBJID_CLIENT, 1},
                                       {EVENT_OBJECT_FOCUS, bar->GetSafeHwnd(), OBJID_CLIENT, 2},
                                       {EVENT_OBJECT_FOCUS, bar->GetSafeHwnd(), OBJID_CLIENT, 1}};
  EXPECT_EQ(expected, g_winEvents);
  EXPECT_EQ((std::vector<CDovoBaseRibbonElement*>{panel->GetElement(0), panel->GetElement(1), panel->GetElement(0)}),
            watcher->m_reached);

  // The recorder's destructor restores this setting, so changing it in the middle of the test is
  // harmless to others.
  dovoGlobalData.m_accessibilitySupport = FALSE;
  g_winEvents.clear();
  popup->SendMessage(WM_KEYDOWN, VK_DOWN);
  EXPECT_TRUE(g_winEvents.empty()) << "no accessibility support, no events";
  // The owner is told of the fourth key press even without accessibility support; the two
  // notifications do not depend on each other.
  EXPECT_EQ(4u, watcher->m_reached.size());
  watcher->ClosePopupMenu();
  wintest::pumpPendingMessages();
}

// A collapsed panel half scrolled out of its category comes back in before
// its popup opens, so the popup hangs below its button where it shows.
TEST_F(RibbonPanelPopupTest, ACollapsedPanelScrolledOutOfViewIsScrolledInBeforeItsPopupOpens) {
  CDovoRibbonCategory* category = m_ribbon.AddCategory(L"Home");
  // Eight collapsed panels in a category 200 wide, so that there is content to scroll.
  for (int index = 0; index < 8; ++index) {
    CDovoRibbonPanel* panel = category->AddPanel(L"Clipboard");
    panel->Add(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
    panel->SetAlwaysCollapsed();
  }
  CClientDC dc(&m_ribbon);
  category->m_rect = CRect(0, 30, 200, 120);
  category->RecalcLayout(&dc);
  CDovoRibbonPanel* first = category->GetPanel(0);
  CDovoRibbonDefaultPanelButton& button = first->GetDefaultButton();
  ASSERT_TRUE(first->IsCollapsed());
  ASSERT_FALSE(button.GetRect().IsRectEmpty());
  // Half a button's width, so the first button is cut at the left edge but still partly visible.
  // The two checks after it make sure of both.
  category->Scroll(FALSE, button.GetRect().Width() / 2);
  ASSERT_LT(button.GetRect().left, category->m_rect.left - 2) << "the button is cut at the left";
  ASSERT_FALSE(button.GetRect().IsRectEmpty());

  CDovoRibbonPanelMenu* popup = first->ShowPopup();
  ASSERT_NE(nullptr, popup);
  // Read after the popup has opened, since opening it is what scrolls the button back.
  CRect shown = button.GetRect();
  EXPECT_GE(shown.left, category->m_rect.left) << "scrolled back in";
  m_ribbon.ClientToScreen(&shown);
  // The popup starts at the button's bottom left corner on the screen; a place worked out before
  // the scrolling would lie too far left.
  EXPECT_EQ(CPoint(shown.left, shown.bottom), popup->m_ptInitialLocation);
  button.ClosePopupMenu();
  wintest::pumpPendingMessages();
}

// A panel never laid out measures its widths before its popup opens, so the
// popup shows its elements rather than an empty square.
TEST_F(RibbonPanelPopupTest, APanelWithoutWidthsMeasuresThemBeforeItsPopupOpens) {
  CDovoRibbonCategory* category = m_ribbon.AddCategory(L"Home");
  CDovoRibbonPanel* panel = category->AddPanel(L"Clipboard");
  panel->Add(std::make_unique<CDovoRibbonButton>(kPasteSpecial, L"Paste Special"));
  panel->Add(std::make_unique<CDovoRibbonButton>(kPasteLink, L"Paste Link"));
  // Makes sure the ribbon has not laid the panel out yet, or the test would prove nothing.
  ASSERT_TRUE(panel->GetWidths().empty());
  panel->GetDefaultButton().m_rect = CRect(10, 10, 60, 80);
  CDovoRibbonPanelMenu* popup = panel->ShowPopup();
  ASSERT_NE(nullptr, popup);
  EXPECT_FALSE(panel->GetWidths().empty());
  CRect client;
  popup->GetRibbonBar()->GetClientRect(client);
  // An empty list measures 10 by 10, so a width above 20 means that the popup was sized for real
  // elements.
  EXPECT_GT(client.Width(), 20);
  CDovoRibbonPanel* shown = popup->GetRibbonBar()->GetPanel();
  ASSERT_EQ(2, shown->GetCount());
  EXPECT_FALSE(shown->GetElement(1)->GetRect().IsRectEmpty());
  panel->GetDefaultButton().ClosePopupMenu();
  wintest::pumpPendingMessages();
}

}  // namespace
