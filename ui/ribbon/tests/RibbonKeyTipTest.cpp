/*
 * Tests key tips at three stages: the text and size an element gives its tip, the popup window
 * that shows one tip, and the ribbon level that creates a set of tips and drops them again. The
 * accessibility tests belong here because the record's shortcut is built from the same tip texts.
 * Element tests set plain fields and call the element directly; the window tests add a host window
 * at the screen's origin, since a tip needs both a rectangle and a parent window before it can
 * show. Drawing is observed through a test look that records each tip's text and rectangle instead
 * of comparing pixels.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr UINT kOpenId = 0x8201;

// An element whose key tips go where the test puts them.
class PlacedTipElement : public PlainElement {
 public:
  using PlainElement::PlainElement;
  // Both rectangles start empty, so an element whose test sets neither has no place for a tip; one
  // of the window tests relies on that.
  CRect GetKeyTipRect(CDC* /*pDC*/, BOOL bIsMenu) override { return bIsMenu ? m_menuTip : m_tip; }
  BOOL IsScrolledOut() const override { return m_scrolledOut; }
  CRect m_tip;
  CRect m_menuTip;
  BOOL m_scrolledOut = FALSE;
};

// AddToKeyList hands out raw pointers that the caller must delete. They are wrapped at once, so a
// failed ASSERT in a test still frees them. The tips point back at the element, which therefore
// has to outlive the returned vector.
std::vector<std::unique_ptr<CDovoRibbonKeyTip>> KeyTipsOf(CDovoBaseRibbonElement& element) {
  std::vector<CDovoRibbonKeyTip*> created;
  element.AddToKeyList(created);
  std::vector<std::unique_ptr<CDovoRibbonKeyTip>> owned;
  for (CDovoRibbonKeyTip* keyTip : created) owned.emplace_back(keyTip);
  return owned;
}

// The mnemonic fills the tip only for an element in a popup, outside quick access mode, whose tip
// has fewer than two letters. The first mark alone decides: in "A&&B &Cut" it is doubled, so the
// later "&C" is not looked at and the tip stays empty.
TEST(RibbonKeyTipTest, APopupItemsMnemonicBecomesItsOneLetterKeyTip) {
  CDovoRibbonPanelMenuBar popupBar;
  const struct {
    const char* name;
    LPCTSTR text;
    LPCTSTR keys;
    BOOL inPopup;
    BOOL quickAccess;
    LPCTSTR expected;
  } cases[] = {
      {"the letter after the mark", L"&Open", L"", TRUE, FALSE, L"O"},
      {"replaces a one-letter tip", L"Save &As", L"S", TRUE, FALSE, L"A"},
      {"a doubled mark is no mnemonic", L"A&&B", L"", TRUE, FALSE, L""},
      {"a mark at the end is none", L"Open&", L"", TRUE, FALSE, L""},
      {"only the first mark counts", L"A&&B &Cut", L"", TRUE, FALSE, L""},
      {"two letters stay", L"&Open", L"OP", TRUE, FALSE, L"OP"},
      {"outside a popup", L"&Open", L"", FALSE, FALSE, L""},
      {"a quick access copy keeps its tip", L"&Open", L"1", TRUE, TRUE, L"1"},
  };
  CWindowDC dc(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlainElement element(kOpenId, c.text);
    element.SetKeys(c.keys);
    if (c.inPopup) element.SetParentMenu(&popupBar);
    element.m_bQuickAccessMode = c.quickAccess;
    // Measuring is what stores the mnemonic in the element's keys, so this call has to come before
    // GetKeys is read. "Save &As" enters with "S" and leaves with "A".
    const CSize size = element.GetKeyTipSize(&dc);
    EXPECT_EQ(element.GetKeys(), c.expected);
    // The size is zero exactly when the tip ends up empty, so a caller can tell from the size
    // alone that there is nothing to show.
    EXPECT_EQ(size == CSize(0, 0), CString(c.expected).IsEmpty());
  }
}

TEST(RibbonKeyTipTest, AKeyTipIsAsLargeAsTheLetterOOrItsTextWithAMargin) {
  CWindowDC dc(nullptr);
  // The expected sizes are measured in the main font, so they hold only as long as GetKeyTipSize
  // measures in that font too.
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const CSize letterO = dc.GetTextExtent(L"O");
  const CSize wide = dc.GetTextExtent(L"WW");
  // Without this the "WW" row would not prove that a text wider than the letter O widens the tip.
  ASSERT_GT(wide.cx, letterO.cx);
  const struct {
    LPCTSTR keys;
    // The letter O is the minimum, which gives narrow tips such as "I" and "1" one common size. If
    // O measured 9 by 15, both would be 19 by 17: 10 added to the width and 2 to the height.
    CSize expected;
  } cases[] = {
      {L"I", CSize(letterO.cx + 10, letterO.cy + 2)},
      {L"1", CSize(letterO.cx + 10, letterO.cy + 2)},
      {L"WW", CSize(wide.cx + 10, std::max(wide.cy, letterO.cy) + 2)},
      {L"", CSize(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.keys).GetString());
    PlainElement element(kOpenId, L"Open");
    element.SetKeys(c.keys);
    EXPECT_EQ(element.GetKeyTipSize(&dc), c.expected);
  }
  // The font belongs to the global data and outlives this DC, so it is selected out before the DC
  // is released.
  dc.SelectObject(oldFont);
}

// A second tip needs both a menu and a menu key. The first row sets the key "M" without a menu and
// still gets one window.
TEST(RibbonKeyTipTest, AnElementWithAMenuKeyTipGetsASecondWindow) {
  const struct {
    const char* name;
    BOOL hasMenu;
    LPCTSTR menuKeys;
    size_t windows;
  } cases[] = {
      {"no menu", FALSE, L"M", 1},
      {"a menu without its own tip", TRUE, L"", 1},
      {"a menu with its own tip", TRUE, L"M", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlainElement element(kOpenId, L"Open");
    element.SetKeys(L"O", c.menuKeys);
    element.m_hasMenu = c.hasMenu;
    // Declared after the element, so the tips are destroyed before the element they point to.
    const auto keyTips = KeyTipsOf(element);
    ASSERT_EQ(keyTips.size(), c.windows);
    for (size_t index = 0; index < keyTips.size(); ++index) {
      EXPECT_EQ(keyTips[index]->GetElement(), &element);
      // The order is fixed: the element's own tip comes first and the menu's tip second.
      EXPECT_EQ(keyTips[index]->IsMenuKey(), index == 1);
    }
  }
}

// OnKey's result tells whether the key was taken, and the frame's command count has to agree with
// it: one command when taken, none otherwise.
TEST_F(RibbonElementTest, ADisabledElementIgnoresItsKeyTip) {
  const struct {
    const char* name;
    BOOL disabled;
    BOOL shown;
    BOOL taken;
  } cases[] = {
      {"shown", FALSE, TRUE, TRUE},
      {"disabled", TRUE, TRUE, FALSE},
      {"hidden outside a collapsed panel", FALSE, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frame outlives the rows and keeps adding to its list, so a command from an earlier row
    // would be counted again.
    m_frame->m_commands.clear();
    PlainElement element(kOpenId, L"Open");
    element.SetKeys(L"O");
    // An empty rectangle is how an element counts as hidden here; the row then expects the key to
    // be refused although the element is enabled.
    PutOnRibbon(element, c.shown ? CRect(10, 10, 50, 30) : CRect(0, 0, 0, 0));
    element.m_bIsDisabled = c.disabled;
    EXPECT_EQ(element.OnKey(FALSE), c.taken);
    // The command is counted only after the posted messages have been delivered; checked straight
    // after OnKey, the list could still be empty.
    DeliverPosted();
    EXPECT_EQ(m_frame->m_commands.size(), c.taken ? 1u : 0u);
  }
}

TEST_F(RibbonElementTest, TheKeyTipIsDrawnByTheLookWithTheTipItStandsFor) {
  // Has to exist before the first draw, because the drawing calls below are read back from its
  // list.
  RibbonTestLook look;
  CClientDC dc(&m_ribbon);
  PlainElement element(kOpenId, L"Open");
  element.SetKeys(L"P", L"M");
  element.OnDrawKeyTip(&dc, CRect(1, 2, 21, 22), FALSE);
  // The flag picks the text: FALSE draws the element's own key "P", TRUE the menu's key "M".
  element.OnDrawKeyTip(&dc, CRect(1, 2, 21, 22), TRUE);
  ASSERT_EQ(look.m_keyTips.size(), 2u);
  EXPECT_EQ(look.m_keyTips[0].text, L"P");
  EXPECT_EQ(look.m_keyTips[1].text, L"M");
  EXPECT_EQ(look.m_keyTips[0].rect, CRect(1, 2, 21, 22));
  PlainElement withoutTip(kOpenId, L"Open");
  // An element without keys does not reach the look at all, so the count stays at the two earlier
  // draws.
  withoutTip.OnDrawKeyTip(&dc, CRect(1, 2, 21, 22), FALSE);
  EXPECT_EQ(look.m_keyTips.size(), 2u);
}

// The name comes from the text, or from the tooltip when the text is empty, with marks removed and
// outer blanks trimmed: " &Save " becomes "Save". Doubled marks go as well, so "A&&B" is reported
// as "AB" and not as the "A&B" a label would show. The state flags add up, starting from
// focusable, and menu mode changes both the role and the default action.
TEST(RibbonAccessibilityTest, AnElementDescribesItselfWithoutMnemonicMarks) {
  CWnd* noWindow = nullptr;
  const struct {
    const char* name;
    LPCTSTR text;
    LPCTSTR tooltip;
    BOOL disabled;
    BOOL checked;
    BOOL highlighted;
    BOOL menu;
    LPCTSTR expectedName;
    int role;
    int state;
    LPCTSTR action;
  } cases[] = {
      {"plain", L"Paste", L"", FALSE, FALSE, FALSE, FALSE, L"Paste", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE,
       L"Press"},
      {"every mark goes", L"A&&B", L"", FALSE, FALSE, FALSE, FALSE, L"AB", ROLE_SYSTEM_PUSHBUTTON,
       STATE_SYSTEM_FOCUSABLE, L"Press"},
      {"the tooltip names a textless one", L"", L" &Save ", FALSE, FALSE, FALSE, FALSE, L"Save", ROLE_SYSTEM_PUSHBUTTON,
       STATE_SYSTEM_FOCUSABLE, L"Press"},
      {"disabled and checked", L"Bold", L"", TRUE, TRUE, FALSE, FALSE, L"Bold", ROLE_SYSTEM_PUSHBUTTON,
       STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED | STATE_SYSTEM_UNAVAILABLE, L"Press"},
      {"hot", L"Bold", L"", FALSE, FALSE, TRUE, FALSE, L"Bold", ROLE_SYSTEM_PUSHBUTTON,
       STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, L"Press"},
      {"a menu item", L"&Open", L"", FALSE, FALSE, FALSE, TRUE, L"Open", ROLE_SYSTEM_MENUITEM, STATE_SYSTEM_FOCUSABLE,
       L"Execute"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlainElement element(kOpenId, c.text);
    element.SetToolTipText(c.tooltip);
    element.SetDescription(L"Puts it in");
    element.m_bIsDisabled = c.disabled;
    element.m_bIsChecked = c.checked;
    element.m_bIsHighlighted = c.highlighted;
    element.m_bIsMenuMode = c.menu;
    CDovoAccessibilityRecord record;
    EXPECT_TRUE(element.FillAccessibilityData(noWindow, record));
    EXPECT_EQ(record.m_elementName, c.expectedName);
    EXPECT_EQ(record.m_elementRole, c.role);
    EXPECT_EQ(record.m_elementState, c.state);
    EXPECT_EQ(record.m_elementDefaultAction, c.action);
    EXPECT_EQ(record.m_elementDescription, L"Puts it in");
    // Starts from a fresh record in each row, so the mark must have been set by this very call.
    EXPECT_EQ(record.m_elementFilled, 1);
  }
}

TEST(RibbonAccessibilityTest, ASeparatorIsReportedAsSeparatorWithoutState) {
  const struct {
    LPCTSTR text;
    LPCTSTR expectedName;
  } cases[] = {{L"", L"Separator"}, {L"Group", L"Group"}};
  for (const auto& c : cases) {
    CDovoRibbonSeparator separator;
    separator.SetText(c.text);
    // Highlighting would add the focused state to a button; a separator has to report no state in
    // spite of it.
    separator.m_bIsHighlighted = TRUE;
    CDovoAccessibilityRecord record;
    EXPECT_TRUE(separator.FillAccessibilityData(nullptr, record));
    EXPECT_EQ(record.m_elementName, c.expectedName);
    EXPECT_EQ(record.m_elementRole, ROLE_SYSTEM_SEPARATOR);
    // Pins the number itself besides the named constant, since accessibility clients receive the
    // number.
    EXPECT_EQ(record.m_elementRole, 21);
    EXPECT_EQ(record.m_elementState, 0);
    EXPECT_TRUE(record.m_elementDefaultAction.IsEmpty());
  }
}

// The parts are joined with a comma and a blank: a category tip "H" and a key tip "C" give "Alt,
// H, C". The category part drops out when there is no category. Without a key tip of its own the
// element has no shortcut at all, even inside a category that has one.
TEST(RibbonAccessibilityTest, TheShortcutIsAltThenTheCategoryTipThenTheKeyTip) {
  CDovoRibbonCategory home;
  home.GetTab().SetKeys(L"H");
  CDovoRibbonPanelMenuBar popupBar;
  const struct {
    const char* name;
    LPCTSTR text;
    LPCTSTR keys;
    BOOL inCategory;
    BOOL inPopup;
    LPCTSTR expected;
  } cases[] = {
      {"in a category", L"Copy", L"C", TRUE, FALSE, L"Alt, H, C"},
      {"without a category", L"Copy", L"C", FALSE, FALSE, L"Alt, C"},
      {"a popup item's mnemonic", L"&Open", L"", FALSE, TRUE, L"Alt, O"},
      {"no tip", L"Copy", L"", TRUE, FALSE, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlainElement element(kOpenId, c.text);
    element.SetKeys(c.keys);
    if (c.inCategory) element.SetParentCategory(&home);
    if (c.inPopup) element.SetParentMenu(&popupBar);
    CDovoAccessibilityRecord record;
    element.FillAccessibilityData(nullptr, record);
    EXPECT_EQ(record.m_elementShortcut, c.expected);
    // Unlike GetKeyTipSize, which stores the mnemonic in the element, filling the record leaves
    // the keys as they were. For "&Open" in a popup the shortcut reads "Alt, O" while GetKeys
    // stays empty.
    EXPECT_EQ(element.GetKeys(), c.keys) << "the record alone takes the mnemonic";
  }
}

// A borderless window at the screen's origin: its client points are screen points.
class RibbonKeyTipWindowTest : public testing::Test {
 protected:
  // The work area is read at run time because its edges depend on the screen and the taskbar. The
  // element gets the host as its parent window, without which Show fails.
  void SetUp() override {
    ASSERT_TRUE(
        m_host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &m_workArea, 0);
    m_element.m_pParentWnd = &m_host;
    m_element.SetKeys(L"O");
  }
  void TearDown() override { m_host.DestroyWindow(); }
  static CRect WindowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
  }

  // Members are destroyed in reverse order, so the application outlives the host window and the
  // element.
  SandboxedApplication m_application;
  CWnd m_host;
  CRect m_workArea;
  PlacedTipElement m_element{kOpenId, L"Open"};
};

// A tip over an edge is moved, not cut, so its size is kept. With the right edge at 1920, a tip
// from 1910 to 1940 lands at 1890 to 1920, still 30 wide.
TEST_F(RibbonKeyTipWindowTest, ATipStaysOnTheWorkArea) {
  const CRect area = m_workArea;
  const struct {
    const char* name;
    CRect tip;
    CRect expected;
  } cases[] = {
      {"inside", CRect(40, 40, 60, 60), CRect(40, 40, 60, 60)},
      {"past the right edge", CRect(area.right - 10, 40, area.right + 20, 60),
       CRect(area.right - 30, 40, area.right, 60)},
      {"above the top", CRect(40, area.top - 15, 60, area.top + 5), CRect(40, area.top, 60, area.top + 20)},
      {"left of the left edge", CRect(area.left - 8, 40, area.left + 12, 60), CRect(area.left, 40, area.left + 20, 60)},
      {"below the bottom", CRect(40, area.bottom - 5, 60, area.bottom + 15),
       CRect(40, area.bottom - 20, 60, area.bottom)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_element.m_tip = c.tip;
    CDovoRibbonKeyTip keyTip(&m_element, FALSE);
    ASSERT_TRUE(keyTip.Show());
    EXPECT_EQ(WindowRect(keyTip), c.expected);
    EXPECT_TRUE(keyTip.IsWindowVisible());
    // Destroyed explicitly while the object is still complete; left to the CWnd destructor, the
    // window would go when the derived class's handlers no longer run.
    keyTip.DestroyWindow();
  }
}

TEST_F(RibbonKeyTipWindowTest, ATipNeverTakesTheActivation) {
  m_host.SetActiveWindow();
  // Reads back the window that is really active instead of assuming that the host got the
  // activation; the test only needs it to stay the same.
  const HWND active = ::GetActiveWindow();
  m_element.m_tip = CRect(40, 40, 60, 60);
  CDovoRibbonKeyTip keyTip(&m_element, FALSE);
  ASSERT_TRUE(keyTip.Show());
  EXPECT_EQ(::GetActiveWindow(), active);
  // Sends the question Windows asks on a click. The answer lets the click through but leaves the
  // activation where it was.
  EXPECT_EQ(keyTip.SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_host.GetSafeHwnd()),
                               MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  const DWORD exStyle = keyTip.GetExStyle();
  EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0u);
  EXPECT_NE(exStyle & WS_EX_TOPMOST, 0u);
  // For a popup window GetParent returns the owner, so null means that the tip has none.
  EXPECT_EQ(keyTip.GetParent(), nullptr);
  keyTip.DestroyWindow();
}

// Covers both moments at which an element can be out of view: before its tip has a window, when
// none is made, and after, when the existing window is hidden. Show reports success both times, so
// a caller can't take TRUE to mean that the tip is visible.
TEST_F(RibbonKeyTipWindowTest, ATipOfAnElementScrolledOutIsHiddenButShowSucceeds) {
  m_element.m_tip = CRect(40, 40, 60, 60);
  m_element.m_scrolledOut = TRUE;
  CDovoRibbonKeyTip unseen(&m_element, FALSE);
  EXPECT_TRUE(unseen.Show());
  EXPECT_EQ(unseen.GetSafeHwnd(), nullptr) << "no window for it yet";

  m_element.m_scrolledOut = FALSE;
  CDovoRibbonKeyTip keyTip(&m_element, FALSE);
  ASSERT_TRUE(keyTip.Show());
  ASSERT_TRUE(keyTip.IsWindowVisible());
  m_element.m_scrolledOut = TRUE;
  EXPECT_TRUE(keyTip.Show(TRUE));
  EXPECT_FALSE(keyTip.IsWindowVisible());
  keyTip.DestroyWindow();
}

// The two preconditions are tested one at a time: the first element has the host but an empty
// rectangle, the second a rectangle but no parent window.
TEST_F(RibbonKeyTipWindowTest, WithoutARectangleOrAWindowThereIsNoTip) {
  CDovoRibbonKeyTip noRect(&m_element, FALSE);
  EXPECT_FALSE(noRect.Show());
  PlacedTipElement homeless(kOpenId, L"Open");
  homeless.m_tip = CRect(40, 40, 60, 60);
  CDovoRibbonKeyTip noWindow(&homeless, FALSE);
  EXPECT_FALSE(noWindow.Show());
  EXPECT_EQ(noWindow.GetSafeHwnd(), nullptr);
}

TEST_F(RibbonKeyTipWindowTest, TheElementPaintsItsTipOrItsMenuTip) {
  RibbonTestLook look;
  m_element.SetKeys(L"O", L"M");
  m_element.m_tip = CRect(40, 40, 60, 58);
  m_element.m_menuTip = CRect(40, 70, 60, 88);
  for (const BOOL menu : {FALSE, TRUE}) {
    SCOPED_TRACE(menu);
    look.m_keyTips.clear();
    CDovoRibbonKeyTip keyTip(&m_element, menu);
    ASSERT_TRUE(keyTip.Show());
    // Forces the paint to happen now, as no message loop runs here that would deliver it later.
    keyTip.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(look.m_keyTips.empty());
    // Reads the last entry because showing the tip may already have painted it once.
    EXPECT_EQ(look.m_keyTips.back().text, menu ? L"M" : L"O");
    // The look receives client coordinates, so the position drops out and the size remains: 60 -
    // 40 = 20 wide and 58 - 40 = 18 high. The menu's rectangle has the same size, so one
    // expectation serves both passes.
    EXPECT_EQ(look.m_keyTips.back().rect, CRect(0, 0, 20, 18));
    keyTip.DestroyWindow();
  }
}

// Translucency needs both conditions, a look that asks for it and a disabled element; either one
// alone leaves the window without the layered style.
TEST_F(RibbonKeyTipWindowTest, ADisabledElementsTipIsTranslucentWhereTheLookAsks) {
  RibbonTestLook look;
  m_element.m_tip = CRect(40, 40, 60, 60);
  const struct {
    const char* name;
    BOOL translucentLook;
    BOOL disabled;
    BOOL layered;
  } cases[] = {
      {"disabled on a translucent look", TRUE, TRUE, TRUE},
      {"enabled on a translucent look", TRUE, FALSE, FALSE},
      {"disabled on an opaque look", FALSE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Look and element are set up before Show, because the style is read right after it.
    look.m_translucentKeyTips = c.translucentLook;
    m_element.m_bIsDisabled = c.disabled;
    CDovoRibbonKeyTip keyTip(&m_element, FALSE);
    ASSERT_TRUE(keyTip.Show());
    EXPECT_EQ((keyTip.GetExStyle() & WS_EX_LAYERED) != 0, c.layered != FALSE);
    if (c.layered) {
      BYTE alpha = 0;
      DWORD flags = 0;
      ASSERT_TRUE(::GetLayeredWindowAttributes(keyTip.GetSafeHwnd(), nullptr, &alpha, &flags));
      // 128 of 255 is about half opaque.
      EXPECT_EQ(alpha, 128);
      EXPECT_EQ(flags & LWA_ALPHA, static_cast<DWORD>(LWA_ALPHA));
    }
    keyTip.DestroyWindow();
  }
}

// The ribbon's key tip level: one window per tip, hidden and removed with the level.
TEST_F(RibbonElementTest, TheRibbonShowsTheTipsOfALevelAndRemovesThemWithIt) {
  CDovoRibbonCategory* home = m_ribbon.AddCategory(L"Home");
  auto element = std::make_unique<PlacedTipElement>(kOpenId, L"Open");
  element->SetKeys(L"O", L"M");
  element->m_hasMenu = TRUE;
  element->m_tip = CRect(10, 60, 30, 78);
  element->m_menuTip = CRect(10, 80, 30, 98);
  CDovoRibbonPanel* panel = home->AddPanel(L"Clipboard");
  // The panel owns the element from here on, so the test reaches the tips only through the ribbon.
  panel->Add(std::move(element));
  m_frame->SetForegroundWindow();
  m_frame->SetFocus();

  // The element's two tips, then the panel's collapsed button's, which has no text to show.
  m_ribbon.ShowKeyTipsForLevel(home, TRUE);
  ASSERT_EQ(m_ribbon.GetKeyTipCount(), 3);
  EXPECT_EQ(m_ribbon.GetKeyTip(2)->GetElement(), &panel->GetDefaultButton());
  EXPECT_EQ(m_ribbon.GetKeyTip(2)->GetSafeHwnd(), nullptr);
  // Stops at two because the third tip has no window, and CWnd asserts in debug builds when asked
  // about one it lacks.
  for (int index = 0; index < 2; ++index) EXPECT_TRUE(m_ribbon.GetKeyTip(index)->IsWindowVisible());
  // Hiding keeps the tip objects, so they can still be queried below; the list is emptied only
  // when the keyboard focus is deactivated.
  m_ribbon.HideKeyTips();
  for (int index = 0; index < 2; ++index) EXPECT_FALSE(m_ribbon.GetKeyTip(index)->IsWindowVisible());
  m_ribbon.DeactivateKeyboardFocus(FALSE);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
}

}  // namespace
