/*
 * Checks how ribbon tabs, categories and the tabs group behave on a live ribbon bar: tooltips, key
 * tips, activation, repainting and what accessibility clients are told. The fixture supplies a bar
 * with the categories Home and View, Home being active at the start. Most checks call the element
 * directly and compare its answer with the bar's state or with a rectangle converted to screen
 * coordinates. Categories made on the stack and never added to a bar cover the answers given
 * without one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

class RibbonTabTest : public ribbontest::TwoCategoryRibbonTest {
 protected:
  // A refusal fails the test without stopping it, and the record comes back either way.
  CDovoAccessibilityRecord Accessibility(CDovoRibbonCategory* category) {
    CDovoAccessibilityRecord data;
    EXPECT_TRUE(category->GetTab().FillAccessibilityData(&m_ribbon, data));
    return data;
  }
};

TEST_F(RibbonTabTest, TheTooltipNamesTheCategoryOnlyWhileTheTabIsTruncated) {
  CDovoRibbonTab& tab = m_view->GetTab();
  // The flag is set by hand, so the test depends on neither drawing nor the width of the text.
  tab.m_bIsTruncated = FALSE;
  EXPECT_EQ(tab.GetToolTipText(), L"");
  tab.m_bIsTruncated = TRUE;
  EXPECT_EQ(tab.GetToolTipText(), L"View");
}

TEST_F(RibbonTabTest, TheKeyTipIsCentredUnderTheName) {
  CDovoRibbonTab& tab = m_home->GetTab();
  ASSERT_EQ(tab.GetKeys(), L"H");
  CClientDC dc(&m_ribbon);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  // Each row: the tab's rect and the key tip's horizontal centre.
  struct {
    CRect tab;
    int centre;
  } const cases[] = {{CRect(10, 5, 110, 29), 60}, {CRect(200, 0, 230, 24), 215}};
  // The expected centre is the middle of the tab: (10 + 110) / 2 = 60 for the first row and (200 +
  // 230) / 2 = 215 for the second.
  for (const auto& test : cases) {
    tab.SetRect(test.tab);
    const CRect keyTip = tab.GetKeyTipRect(&dc, FALSE);
    EXPECT_FALSE(keyTip.IsRectEmpty()) << test.tab.left;
    EXPECT_NEAR(keyTip.CenterPoint().x, test.centre, 1) << test.tab.left;
    // Its top is 2 pixels above the bottom of the name as DrawText places it.
    CRect name = test.tab;
    // DT_CALCRECT draws nothing and shrinks the rectangle to the text, so its bottom depends on
    // the main font selected above. The font must stay selected until the last measuring call.
    dc.DrawText(L"Home", name, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(keyTip.top, name.bottom - 2) << test.tab.left;
    EXPECT_GT(keyTip.Height(), 0) << test.tab.left;
  }
  // An empty tab rectangle must give an empty key tip rectangle rather than one placed at the
  // origin.
  tab.SetRect(CRect(0, 0, 0, 0));
  EXPECT_TRUE(tab.GetKeyTipRect(&dc, FALSE).IsRectEmpty());
  dc.SelectObject(oldFont);
}

TEST_F(RibbonTabTest, ItsKeyTipActivatesTheCategoryUnlessTheTabIsDisabled) {
  m_view->GetTab().m_bIsDisabled = TRUE;
  // OnKey returns FALSE whether or not the tab is disabled, so the bar's active category is what
  // shows the difference.
  EXPECT_FALSE(m_view->GetTab().OnKey(FALSE));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_home);
  m_view->GetTab().m_bIsDisabled = FALSE;
  EXPECT_FALSE(m_view->GetTab().OnKey(FALSE));
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_view);
}

TEST_F(RibbonTabTest, AccessibilityClientsSeeAPageTabThatSwitchesOrOpensThePopup) {
  const CDovoAccessibilityRecord home = Accessibility(m_home);
  EXPECT_EQ(home.m_elementRole, ROLE_SYSTEM_PAGETAB);
  EXPECT_EQ(home.m_elementName, L"Home");
  EXPECT_EQ(home.m_elementShortcut, L"Alt, H");
  EXPECT_EQ(home.m_elementDefaultAction, L"Switch");
  EXPECT_EQ(home.m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED);
  // View differs from the active Home by lacking the selected state alone.
  EXPECT_EQ(Accessibility(m_view).m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);

  // On a minimized bar the selected state follows the popup, not the active category: Home is
  // still active here, yet it reports selected only once its popup flag is set. The default action
  // changes from Switch to Open or Close in the same way.
  m_ribbon.m_dwHideFlags = 1;  // minimized
  const CDovoAccessibilityRecord closed = Accessibility(m_home);
  EXPECT_EQ(closed.m_elementDefaultAction, L"Open");
  EXPECT_EQ(closed.m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_HASPOPUP);
  m_home->GetTab().m_bIsPopupShown = TRUE;
  const CDovoAccessibilityRecord open = Accessibility(m_home);
  EXPECT_EQ(open.m_elementDefaultAction, L"Close");
  EXPECT_EQ(open.m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_HASPOPUP |
                                     STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED);
  m_home->GetTab().m_bIsPopupShown = FALSE;
  m_ribbon.m_dwHideFlags = 0;

  // This category belongs to no bar and none is passed in, so there is nothing to describe the tab
  // against.
  CDovoRibbonCategory loose;
  CDovoAccessibilityRecord data;
  EXPECT_FALSE(loose.GetTab().FillAccessibilityData(nullptr, data)) << "no bar";
}

TEST_F(RibbonTabTest, TheDefaultActionSwitchesToTheCategoryAndTheTabAnswersHitTestsItself) {
  EXPECT_TRUE(m_view->GetTab().DoAccessibleDefaultAction());
  EXPECT_EQ(m_ribbon.GetActiveCategory(), m_view);

  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR action = nullptr;
  ASSERT_EQ(m_view->GetTab().get_accDefaultAction(self, &action), S_OK);
  EXPECT_STREQ(action, L"Switch");
  ::SysFreeString(action);
  // A tab has no children of its own, so a child id of 1 yields S_FALSE; the already freed string
  // pointer is not read again after this call.
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = 1;
  EXPECT_EQ(m_view->GetTab().get_accDefaultAction(child, &action), S_FALSE);

  VARIANT hit;
  // The answer is the tab's own id as a VT_I4, not an interface pointer, so there is nothing to
  // release.
  ASSERT_EQ(m_view->GetTab().accHitTest(0, 0, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  EXPECT_EQ(m_view->GetTab().accHitTest(0, 0, nullptr), E_INVALIDARG);
}

// Wraps a child id for the accessibility calls. Id 0 is CHILDID_SELF, the object itself; children
// count from 1.
VARIANT Child(long id) {
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

TEST_F(RibbonTabTest, ACategoryIsAToolbarWhoseChildrenAreItsPanels) {
  // The new panel joins the one Home already has, so Font is GetPanel(1), which is child 2.
  m_home->AddPanel(L"Font");
  m_home->m_rect = CRect(0, 50, 400, 140);
  {
    // The inner scope releases the DC as soon as the panels have their rectangles, which the
    // location and hit tests below rely on.
    CClientDC dc(&m_ribbon);
    m_home->RecalcLayout(&dc);
  }
  const CRect first = m_home->GetPanel(0)->GetRect();
  const CRect second = m_home->GetPanel(1)->GetRect();
  ASSERT_FALSE(second.IsRectEmpty());

  long count = 0;
  ASSERT_EQ(m_home->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  IDispatch* panel = nullptr;
  ASSERT_EQ(m_home->get_accChild(Child(2), &panel), S_OK);
  ASSERT_NE(panel, nullptr);
  // GetIDispatch(FALSE) adds no reference, while get_accChild hands one over, so just the pointer
  // from the latter is released.
  EXPECT_EQ(panel, m_home->GetPanel(1)->GetIDispatch(FALSE));
  panel->Release();
  // Ids run from 1 to 2 here: 0 means the category itself and 3 is one past the last panel.
  for (long outside : {0L, 3L}) EXPECT_EQ(m_home->get_accChild(Child(outside), &panel), E_INVALIDARG) << outside;

  // Each row: direction, start, the child reached (0: none).
  struct {
    long direction;
    long start;
    long reached;
  } const moves[] = {{NAVDIR_FIRSTCHILD, CHILDID_SELF, 1},
                     {NAVDIR_LASTCHILD, CHILDID_SELF, 2},
                     {NAVDIR_NEXT, 1, 2},
                     {NAVDIR_RIGHT, 2, 0},
                     {NAVDIR_PREVIOUS, 2, 1},
                     {NAVDIR_LEFT, 1, 0},
                     {NAVDIR_UP, 1, 0},
                     {NAVDIR_FIRSTCHILD, 1, 0}};
  // With two panels, next from 1 reaches 2 and right from 2 runs off the end. First and last child
  // are answered from the category itself but not from a panel, and up finds nothing because the
  // panels are walked as a single row.
  for (const auto& move : moves) {
    VARIANT reached;
    reached.vt = VT_EMPTY;
    const HRESULT result = m_home->accNavigate(move.direction, Child(move.start), &reached);
    EXPECT_EQ(result, move.reached != 0 ? S_OK : S_FALSE) << move.direction << " from " << move.start;
    // The out value is read just for moves that arrive somewhere; it is a plain child id, unlike
    // the interface pointer a tab returns.
    if (move.reached != 0) {
      EXPECT_EQ(reached.lVal, move.reached) << move.direction << " from " << move.start;
    }
  }

  CDovoAccessibilityRecord data;
  ASSERT_TRUE(m_home->FillAccessibilityData(&m_ribbon, data));
  EXPECT_EQ(data.m_elementRole, ROLE_SYSTEM_TOOLBAR);
  EXPECT_EQ(data.m_elementValue, L"Group");
  EXPECT_EQ(data.m_elementName, L"Home");
  // The category keeps its rectangle in the bar's client coordinates, while accessibility data is
  // in screen coordinates.
  CRect screen = m_home->m_rect;
  m_ribbon.ClientToScreen(screen);
  EXPECT_EQ(CRect(data.m_elementRect), screen);

  CPoint inFont = second.CenterPoint();
  m_ribbon.ClientToScreen(&inFont);
  VARIANT hit;
  ASSERT_EQ(m_home->accHitTest(inFont.x, inFont.y, &hit), S_OK);
  // This must stop the test on a mismatch, since pdispVal is valid to compare and release only
  // when the type is VT_DISPATCH.
  ASSERT_EQ(hit.vt, VT_DISPATCH);
  EXPECT_EQ(hit.pdispVal, m_home->GetPanel(1)->GetIDispatch(FALSE));
  hit.pdispVal->Release();
  // The point is 20 pixels past the last panel but level with its middle, so it misses on the
  // horizontal axis alone.
  CPoint beyond(second.right + 20, second.CenterPoint().y);
  m_ribbon.ClientToScreen(&beyond);
  EXPECT_EQ(m_home->accHitTest(beyond.x, beyond.y, &hit), S_FALSE);

  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(m_home->accLocation(&left, &top, &width, &height, Child(1)), S_OK);
  CRect firstOnScreen = first;
  m_ribbon.ClientToScreen(firstOnScreen);
  // accLocation reports a width and a height, so right and bottom are rebuilt from them before the
  // comparison.
  EXPECT_EQ(CRect(left, top, left + width, top + height), firstOnScreen);
}

TEST_F(RibbonTabTest, TheTabsGroupIsTheTabsParentAndLeadsToTheTabsBesideIt) {
  // The layout comes first, and the count then confirms that the group holds both tabs the
  // navigation below moves between.
  m_ribbon.RecalcLayout();
  ASSERT_EQ(m_ribbon.GetTabsGroup().GetCount(), 2);
  CDovoRibbonTab& home = m_home->GetTab();
  CDovoRibbonTab& view = m_view->GetTab();

  IDispatch* parent = nullptr;
  ASSERT_EQ(home.get_accParent(&parent), S_OK);
  EXPECT_EQ(parent, m_ribbon.GetTabsGroup().GetIDispatch(FALSE));
  if (parent != nullptr) parent->Release();
  EXPECT_EQ(home.get_accParent(nullptr), E_INVALIDARG);

  // Each row: the tab, direction, start, the tab reached (null: none).
  struct {
    CDovoRibbonTab* tab;
    long direction;
    long start;
    CDovoRibbonTab* reached;
  } const moves[] = {{&home, NAVDIR_RIGHT, CHILDID_SELF, &view},
                     {&home, NAVDIR_NEXT, CHILDID_SELF, &view},
                     {&view, NAVDIR_LEFT, CHILDID_SELF, &home},
                     {&view, NAVDIR_PREVIOUS, CHILDID_SELF, &home},
                     {&home, NAVDIR_LEFT, CHILDID_SELF, nullptr},
                     {&view, NAVDIR_NEXT, CHILDID_SELF, nullptr},
                     {&home, NAVDIR_DOWN, CHILDID_SELF, nullptr},
                     {&home, NAVDIR_FIRSTCHILD, CHILDID_SELF, nullptr},
                     {&home, NAVDIR_RIGHT, 1, nullptr}};
  // Home is the first tab and View the last, so left from Home and next from View find nothing.
  // The group does not wrap round, down has no target, and a start of 1 names a child that a tab
  // does not have.
  for (const auto& move : moves) {
    VARIANT reached;
    reached.vt = VT_EMPTY;
    const HRESULT result = move.tab->accNavigate(move.direction, Child(move.start), &reached);
    EXPECT_EQ(result, move.reached != nullptr ? S_OK : S_FALSE) << move.direction << " from " << move.start;
    // Without an arrival there is no pointer to compare or release. A wrong result has already
    // been reported above, so the loop goes on with the next row.
    if (move.reached == nullptr || result != S_OK) continue;
    ASSERT_EQ(reached.vt, VT_DISPATCH) << move.direction;
    EXPECT_EQ(reached.pdispVal, move.reached->GetIDispatch(FALSE)) << move.direction;
    reached.pdispVal->Release();
  }
  // Just the type is set, so the call has to refuse the variant by its type and not look at the
  // value.
  VARIANT notANumber;
  notANumber.vt = VT_BSTR;
  VARIANT reached;
  EXPECT_EQ(home.accNavigate(NAVDIR_RIGHT, notANumber, &reached), E_INVALIDARG);

  CDovoRibbonCategory loose;
  EXPECT_EQ(loose.GetTab().get_accParent(&parent), E_INVALIDARG) << "no bar";
  EXPECT_EQ(loose.GetTab().accNavigate(NAVDIR_RIGHT, Child(CHILDID_SELF), &reached), S_FALSE) << "no bar";
}

TEST_F(RibbonTabTest, OnlyTheTabItselfHasALocation) {
  CDovoRibbonTab& tab = m_view->GetTab();
  tab.SetRect(CRect(120, 20, 180, 44));
  long left = -1, top = -1, width = -1, height = -1;
  ASSERT_EQ(tab.accLocation(&left, &top, &width, &height, Child(CHILDID_SELF)), S_OK);
  CRect screen = tab.GetRect();
  m_ribbon.ClientToScreen(screen);
  EXPECT_EQ(CRect(left, top, left + width, top + height), screen);

  // The outputs start at -1 to show that the call leaves them alone although it returns S_OK.
  // Built from position and size, right and bottom become -1 + -1 = -2.
  left = top = width = height = -1;
  EXPECT_EQ(tab.accLocation(&left, &top, &width, &height, Child(1)), S_OK);
  EXPECT_EQ(CRect(left, top, left + width, top + height), CRect(-1, -1, -2, -2)) << "a child has no location";
  EXPECT_EQ(tab.accLocation(nullptr, &top, &width, &height, Child(CHILDID_SELF)), E_INVALIDARG);
  CDovoRibbonCategory loose;
  EXPECT_EQ(loose.GetTab().accLocation(&left, &top, &width, &height, Child(CHILDID_SELF)), S_FALSE) << "no bar";
}

// The update rectangles the ribbon bar paints while subclassed.
class PaintedAreas {
 public:
  // Swaps in a window procedure that notes paint messages. A window procedure gets no object
  // pointer, so the vector and the original procedure are reached through statics, and one
  // instance can be in use at a time.
  explicit PaintedAreas(HWND window) : m_window(window) {
    s_painted = &m_painted;
    m_original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintedAreas::Procedure)));
    s_original = m_original;
  }
  ~PaintedAreas() {
    ::SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
    s_painted = nullptr;
  }
  PaintedAreas(const PaintedAreas&) = delete;
  PaintedAreas& operator=(const PaintedAreas&) = delete;
  const std::vector<CRect>& get() const { return m_painted; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT && s_painted != nullptr) {
      // Read before the message is passed on, because painting validates the update region and
      // leaves it empty. FALSE keeps the call from sending an erase message.
      CRect update;
      ::GetUpdateRect(window, &update, FALSE);
      s_painted->push_back(update);
    }
    return ::CallWindowProcW(s_original, window, message, wParam, lParam);
  }

  static inline std::vector<CRect>* s_painted = nullptr;
  static inline WNDPROC s_original = nullptr;
  HWND m_window;
  WNDPROC m_original = nullptr;
  std::vector<CRect> m_painted;
};

TEST_F(RibbonTabTest, ARedrawnTabTakesTenPixelsAroundItWithIt) {
  CDovoRibbonTab& tab = m_view->GetTab();
  m_ribbon.MoveWindow(0, 0, 400, 120);
  // After the bar's own layout, which places the tabs.
  tab.SetRect(CRect(120, 20, 180, 44));
  CRect client;
  m_ribbon.GetClientRect(client);
  // The tab ends at 44, so with ten more pixels the area reaches 54; a shorter client would clip
  // it and change the expected numbers.
  ASSERT_GE(client.bottom, 54);
  // Flushes paints left over from the move before recording starts, so that just the redraw of the
  // tab is caught.
  m_ribbon.UpdateWindow();
  PaintedAreas painted(m_ribbon.GetSafeHwnd());
  tab.Redraw();
  std::string areas;
  for (const CRect& area : painted.get()) {
    areas += std::to_string(area.left) + "," + std::to_string(area.top) + "," + std::to_string(area.right) + "," +
             std::to_string(area.bottom) + " ";
  }
  // From 120, 20, 180, 44 the area grows by ten on each side. Comparing the whole string also
  // fails on a second paint, or on none, and since no messages are pumped here, Redraw has to
  // paint before it returns.
  EXPECT_EQ(areas, "110,10,190,54 ");
}

TEST_F(RibbonTabTest, CancelModeOnTheBarLeavesNoPanelOfTheActiveCategoryHighlighted) {
  m_home->m_rect = CRect(0, 50, 400, 140);
  {
    CClientDC dc(&m_ribbon);
    m_home->RecalcLayout(&dc);
  }
  const CPoint inPanel = m_home->GetPanel(0)->GetRect().CenterPoint();
  // The move goes straight to the category, so the highlight does not depend on where the real
  // cursor is.
  m_home->OnMouseMove(inPanel);
  ASSERT_TRUE(m_home->GetPanel(0)->IsHighlighted());
  m_ribbon.SendMessage(WM_CANCELMODE);
  EXPECT_FALSE(m_home->GetPanel(0)->IsHighlighted());
}

}  // namespace
