/*
 * Checks what ribbon elements tell accessibility clients and how they act on a client's request.
 * One test builds an element per row of a table and compares its filled record with the expected
 * role, state, action and value. The navigation tests call accNavigate on elements of a
 * three-element tab row and on one outside it. The last test runs the default action on the
 * fixture's ribbon and looks for either a command at the frame or an open menu.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCheckBox.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonRadioButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

// An id of 0 gives a button with no command, so Button(0, TRUE) can only open its menu, while
// Button(0x9401, TRUE) has both a command and a menu.
std::unique_ptr<CDovoBaseRibbonElement> Button(UINT id, BOOL withMenu) {
  auto button = std::make_unique<CDovoRibbonButton>(id, L"Paste");
  if (withMenu) button->AddSubItem(std::make_unique<CDovoRibbonButton>(0x9402, L"Paste special"));
  return button;
}

// The table keeps a factory, not an element, so each case starts from a fresh object; make is a
// plain function pointer, so its lambdas can't capture anything.
struct KindCase {
  const char* name;
  std::unique_ptr<CDovoBaseRibbonElement> (*make)();
  int role;
  int state;
  LPCTSTR action;
  LPCTSTR value;
};

const KindCase kKinds[] = {
    {"button", [] { return Button(0x9401, FALSE); }, ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, L"Press", L""},
    {"menu button", [] { return Button(0, TRUE); }, ROLE_SYSTEM_BUTTONDROPDOWN,
     STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_HASPOPUP, L"Open", L""},
    {"menu button, open",
     [] {
       auto button = Button(0, TRUE);
       button->m_bIsDroppedDown = TRUE;
       return button;
     },
     ROLE_SYSTEM_BUTTONDROPDOWN, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_PRESSED, L"Close", L""},
    {"split button over its command part",
     [] {
       auto button = Button(0x9401, TRUE);
       button->m_bIsHighlighted = TRUE;
       // With both highlight flags set, the expected action is the command's Press instead of the
       // menu's Open, and the state is focused without the popup flag.
       static_cast<CDovoRibbonButton&>(*button).m_bIsCommandHighlighted = TRUE;
       return button;
     },
     ROLE_SYSTEM_BUTTONDROPDOWN, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, L"Press", L""},
    {"check box",
     []() -> std::unique_ptr<CDovoBaseRibbonElement> {
       return std::make_unique<CDovoRibbonCheckBox>(0x9403, L"Ruler");
     },
     ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_FOCUSABLE, L"Check", L""},
    {"check box, checked",
     []() -> std::unique_ptr<CDovoBaseRibbonElement> {
       auto box = std::make_unique<CDovoRibbonCheckBox>(0x9403, L"Ruler");
       box->m_bIsChecked = TRUE;
       return box;
     },
     ROLE_SYSTEM_CHECKBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED, L"Uncheck", L""},
    {"radio button",
     []() -> std::unique_ptr<CDovoBaseRibbonElement> {
       return std::make_unique<CDovoRibbonRadioButton>(0x9404, L"Portrait");
     },
     ROLE_SYSTEM_RADIOBUTTON, STATE_SYSTEM_FOCUSABLE, L"Check", L""},
    {"progress bar",
     []() -> std::unique_ptr<CDovoBaseRibbonElement> {
       auto bar = std::make_unique<CDovoRibbonProgressBar>();
       bar->SetPos(42);
       return bar;
     },
     ROLE_SYSTEM_PROGRESSBAR, 0, L"", L"42"},
};

TEST(RibbonButtonAccessibilityTest, EachKindOfButtonTellsItsRoleStateAndAction) {
  for (const auto& c : kKinds) {
    SCOPED_TRACE(c.name);
    auto element = c.make();
    CDovoAccessibilityRecord data;
    ASSERT_TRUE(element->FillAccessibilityData(nullptr, data));
    EXPECT_EQ(c.role, data.m_elementRole);
    // The whole state is compared, so an extra flag fails the case as much as a missing one.
    EXPECT_EQ(c.state, data.m_elementState);
    EXPECT_EQ(CString(c.action), data.m_elementDefaultAction);
    EXPECT_EQ(CString(c.value), data.m_elementValue);
  }
}

// Three elements of the tab row in one group.
class TabRowGroup {
 public:
  TabRowGroup() {
    for (UINT id : {0x9411u, 0x9412u, 0x9413u}) {
      auto element = std::make_unique<PlainElement>(id, L"Tab row");
      element->m_bIsTabElement = TRUE;
      // The element points back at this object's own member, so a row must stay where it was
      // built; a copy or move would leave the pointers on the old group.
      element->m_pParentGroup = &m_group;
      m_group.AddButton(std::move(element));
    }
  }
  CDovoBaseRibbonElement& operator[](int index) { return *m_group.GetButton(index); }

 private:
  CDovoRibbonButtonsGroup m_group;
};

VARIANT Self() {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

TEST(RibbonElementNavigationTest, ATabRowElementLeadsToItsNeighboursInItsGroup) {
  TabRowGroup row;
  const struct {
    const char* name;
    long direction;
    int expected;
  } cases[] = {
      {"left", NAVDIR_LEFT, 0},
      {"previous", NAVDIR_PREVIOUS, 0},
      {"right", NAVDIR_RIGHT, 2},
      {"next", NAVDIR_NEXT, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VARIANT end;
    ASSERT_EQ(S_OK, row[1].accNavigate(c.direction, Self(), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    IDispatch* expected = row[c.expected].GetIDispatch(FALSE);
    EXPECT_EQ(expected, end.pdispVal);
    // accNavigate hands out a reference that the caller must release; GetIDispatch(FALSE) adds
    // none, so one release balances the count.
    end.pdispVal->Release();
  }
}

// Before the first element of the row lie the bar's tabs, after the last its active category.
TEST(RibbonElementNavigationTest, PastTheEndsOfItsGroupLieTheTabsAndTheActiveCategory) {
  CDovoRibbonBar ribbon;
  ribbon.m_pActiveCategory = ribbon.AddCategory(L"Home");
  // Declared after the ribbon, the row is destroyed first, so its elements never outlive the bar
  // they point to.
  TabRowGroup row;
  for (int i = 0; i < 3; ++i) row[i].m_pRibbonBar = &ribbon;
  const struct {
    const char* name;
    int from;
    long direction;
    CCmdTarget* expected;
  } cases[] = {
      {"left of the first", 0, NAVDIR_LEFT, &ribbon.GetTabsGroup()},
      {"before the first", 0, NAVDIR_PREVIOUS, &ribbon.GetTabsGroup()},
      {"right of the last", 2, NAVDIR_RIGHT, ribbon.m_pActiveCategory},
      {"after the last", 2, NAVDIR_NEXT, ribbon.m_pActiveCategory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VARIANT end;
    ASSERT_EQ(S_OK, row[c.from].accNavigate(c.direction, Self(), &end));
    ASSERT_EQ(VT_DISPATCH, end.vt);
    EXPECT_EQ(c.expected->GetIDispatch(FALSE), end.pdispVal);
    end.pdispVal->Release();
  }
}

TEST(RibbonElementNavigationTest, NoOtherElementOrDirectionLeadsAnywhere) {
  TabRowGroup row;
  VARIANT end;
  for (long direction : {NAVDIR_UP, NAVDIR_DOWN, NAVDIR_FIRSTCHILD}) {
    SCOPED_TRACE(direction);
    EXPECT_EQ(S_FALSE, row[1].accNavigate(direction, Self(), &end));
    // S_FALSE still has to come with a written result: end is not initialised here, so accNavigate
    // itself must set it to VT_EMPTY.
    EXPECT_EQ(VT_EMPTY, end.vt);
  }
  VARIANT named;
  named.vt = VT_BSTR;
  named.bstrVal = nullptr;
  // With a numeric child id the step right from index 1 leads to index 2; the string id alone
  // makes this call fail.
  EXPECT_EQ(E_INVALIDARG, row[1].accNavigate(NAVDIR_RIGHT, named, &end));
  PlainElement outsideTheTabRow(0x9414, L"Paste");
  EXPECT_EQ(S_FALSE, outsideTheTabRow.accNavigate(NAVDIR_RIGHT, Self(), &end));
}

class RibbonButtonDefaultActionTest : public RibbonElementTest {};

TEST_F(RibbonButtonDefaultActionTest, AButtonWithoutCommandOpensItsMenu) {
  auto withCommand = Button(0x9401, TRUE);
  PutOnRibbon(*withCommand);
  EXPECT_TRUE(withCommand->DoAccessibleDefaultAction());
  // Posted messages are delivered before the frame's list is read; the menu staying closed shows
  // that the command takes precedence over it.
  DeliverPosted();
  EXPECT_EQ(std::vector<UINT>{0x9401}, m_frame->m_commands);
  EXPECT_FALSE(withCommand->IsDroppedDown());

  auto menuOnly = Button(0, TRUE);
  PutOnRibbon(*menuOnly);
  EXPECT_TRUE(menuOnly->DoAccessibleDefaultAction());
  EXPECT_TRUE(menuOnly->IsDroppedDown());
  // Closes the popup while its button still exists, since menuOnly is destroyed at the end of the
  // test.
  menuOnly->ClosePopupMenu();
}

}  // namespace
