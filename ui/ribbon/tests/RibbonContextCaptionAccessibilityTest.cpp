/*
 * Checks what a contextual tab caption reports through IAccessible: its place among the captions,
 * where navigation leads, its child tabs, its default action and its parent. The fixture builds a
 * ribbon with one plain category and two contexts, so the table caption has two tabs and a
 * neighbouring caption. Several tests clear the m_bIsVisible flags and ask again, because the
 * answers must follow the tabs shown at that moment. Navigation from the caption itself yields an
 * object with a reference to release, while moves between its tabs yield a one-based child number.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr UINT kTable = 7;
constexpr UINT kPicture = 9;

// Wraps a child number in the VT_I4 form IAccessible methods take; CHILDID_SELF, which is 0, names
// the caption itself.
VARIANT Child(long child) {
  VARIANT start;
  start.vt = VT_I4;
  start.lVal = child;
  return start;
}

// Home, then the table context's Design and Layout, then the picture
// context's Format, all shown; an application button beside the toolbar.
class RibbonContextCaptionAccessibilityTest : public RibbonElementTest {
 protected:
  // The base set-up runs first and the captions are looked up last, once their context categories
  // exist. The assertions stop a test before it could use a null caption.
  void SetUp() override {
    RibbonElementTest::SetUp();
    m_home = m_ribbon.AddCategory(L"Home");
    m_design = m_ribbon.AddContextCategory(L"Design", L"Table tools", kTable, 2);
    m_layout = m_ribbon.AddContextCategory(L"Layout", L"Table tools", kTable, 2);
    m_format = m_ribbon.AddContextCategory(L"Format", L"Picture tools", kPicture, 3);
    m_design->m_bIsVisible = m_layout->m_bIsVisible = m_format->m_bIsVisible = TRUE;
    m_ribbon.SetActiveCategory(m_home);
    m_ribbon.SetApplicationButton(&m_button, CSize(40, 40));
    m_table = m_ribbon.FindContextCaption(kTable);
    m_picture = m_ribbon.FindContextCaption(kPicture);
    ASSERT_NE(m_table, nullptr);
    ASSERT_NE(m_picture, nullptr);
  }
  void TearDown() override {
    // The bar keeps a pointer to m_button, and members of this class are destroyed before the
    // base's m_ribbon, so the button is taken off while both still exist.
    m_ribbon.SetApplicationButton(nullptr, CSize(0, 0));
    RibbonElementTest::TearDown();
  }

  // Where navigating from the caption leads: the object's dispatch, or the
  // child number; nothing when it answers S_FALSE.
  void ExpectObject(CDovoRibbonContextCaption& caption, long direction, CCmdTarget& expected) {
    VARIANT result;
    ASSERT_EQ(S_OK, caption.accNavigate(direction, Child(CHILDID_SELF), &result));
    ASSERT_EQ(VT_DISPATCH, result.vt);
    // GetIDispatch(FALSE) adds no reference, but the navigation result carries one of its own,
    // which the next line gives back.
    EXPECT_EQ(expected.GetIDispatch(FALSE), result.pdispVal);
    result.pdispVal->Release();
  }

  CDovoRibbonMainButton m_button{&m_ribbon};
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_design = nullptr;
  CDovoRibbonCategory* m_layout = nullptr;
  CDovoRibbonCategory* m_format = nullptr;
  CDovoRibbonContextCaption* m_table = nullptr;
  CDovoRibbonContextCaption* m_picture = nullptr;
};

TEST_F(RibbonContextCaptionAccessibilityTest, CaptionsAreNumberedInTabOrderAmongTheShownOnes) {
  EXPECT_EQ(0, m_table->GetCaptionIndex());
  EXPECT_EQ(1, m_picture->GetCaptionIndex());
  // With no shown tab left, the table caption loses its number and the picture caption moves up
  // from 1 to 0.
  m_design->m_bIsVisible = m_layout->m_bIsVisible = FALSE;
  EXPECT_EQ(-1, m_table->GetCaptionIndex());
  EXPECT_EQ(0, m_picture->GetCaptionIndex());
}

TEST_F(RibbonContextCaptionAccessibilityTest, FromItselfItLeadsToTheNeighbouringCaptionsThenOutOfTheCaptionRow) {
  SCOPED_TRACE("previous from the second caption");
  ExpectObject(*m_picture, NAVDIR_PREVIOUS, *m_table);
  ExpectObject(*m_picture, NAVDIR_LEFT, *m_table);
  ExpectObject(*m_table, NAVDIR_NEXT, *m_picture);
  ExpectObject(*m_table, NAVDIR_RIGHT, *m_picture);
  ExpectObject(*m_picture, NAVDIR_NEXT, m_ribbon.GetTabsGroup());
  // Leaving the row backwards tries the quick access toolbar, then the application button. The
  // following lines take these away one by one until nothing is left and the answer is S_FALSE.
  ExpectObject(*m_table, NAVDIR_PREVIOUS, m_ribbon.GetQuickAccessToolbar());
  m_ribbon.GetQuickAccessToolbar().SetVisible(FALSE);
  ExpectObject(*m_table, NAVDIR_PREVIOUS, m_button);
  m_ribbon.SetApplicationButton(nullptr, CSize(0, 0));
  VARIANT result;
  EXPECT_EQ(S_FALSE, m_table->accNavigate(NAVDIR_PREVIOUS, Child(CHILDID_SELF), &result));
  // The VARIANT was never initialised, so VT_EMPTY shows that the method sets the result even when
  // it leads nowhere.
  EXPECT_EQ(VT_EMPTY, result.vt);
}

TEST_F(RibbonContextCaptionAccessibilityTest, BetweenItsTabsItMovesByNumber) {
  // Design is child 1 and Layout child 2. Next from 2 and previous from 1 end with S_FALSE instead
  // of wrapping round, and a tab has no children of its own. The child column is read only for
  // rows that answer S_OK.
  const struct {
    long direction;
    long start;
    HRESULT answer;
    long child;
  } cases[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, S_OK, 1},
      {NAVDIR_LASTCHILD, CHILDID_SELF, S_OK, 2},
      {NAVDIR_NEXT, 1, S_OK, 2},
      {NAVDIR_RIGHT, 1, S_OK, 2},
      {NAVDIR_NEXT, 2, S_FALSE, 0},
      {NAVDIR_PREVIOUS, 2, S_OK, 1},
      {NAVDIR_LEFT, 2, S_OK, 1},
      {NAVDIR_PREVIOUS, 1, S_FALSE, 0},
      {NAVDIR_FIRSTCHILD, 1, S_FALSE, 0},
      {NAVDIR_LASTCHILD, 2, S_FALSE, 0},
      {NAVDIR_UP, CHILDID_SELF, S_FALSE, 0},
      {NAVDIR_DOWN, 1, S_FALSE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << test.direction << " from " << test.start);
    VARIANT result;
    EXPECT_EQ(test.answer, m_table->accNavigate(test.direction, Child(test.start), &result));
    EXPECT_EQ(test.answer == S_OK ? VT_I4 : VT_EMPTY, result.vt);
    if (test.answer == S_OK) {
      EXPECT_EQ(test.child, result.lVal);
    }
  }
  VARIANT notAChild;
  // The string pointer is left unset, so the type has to be checked before the value is used.
  notAChild.vt = VT_BSTR;
  VARIANT result;
  EXPECT_EQ(E_INVALIDARG, m_table->accNavigate(NAVDIR_NEXT, notAChild, &result));
}

TEST_F(RibbonContextCaptionAccessibilityTest, ItsChildrenAreTheShownTabsOfItsContext) {
  long count = 0;
  ASSERT_EQ(S_OK, m_table->get_accChildCount(&count));
  EXPECT_EQ(2, count);
  EXPECT_EQ(E_INVALIDARG, m_table->get_accChildCount(nullptr));

  CDovoAccessibilityRecord data;
  // Child numbers start at 1: with two tabs shown, 2 is Layout, while 0 and 3 lie outside the
  // range.
  ASSERT_TRUE(m_table->GetAccChildData(2, data));
  EXPECT_EQ(CString(L"Layout"), data.m_elementName);
  EXPECT_FALSE(m_table->GetAccChildData(3, data));
  EXPECT_FALSE(m_table->GetAccChildData(0, data));

  ASSERT_TRUE(m_table->FillAccessibilityData(&m_ribbon, data));
  EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, data.m_elementRole);
  EXPECT_EQ(0, data.m_elementState);

  m_design->m_bIsVisible = FALSE;
  ASSERT_EQ(S_OK, m_table->get_accChildCount(&count));
  EXPECT_EQ(1, count);
}

TEST_F(RibbonContextCaptionAccessibilityTest, ItsDefaultActionSwitchesToATabOfItsContext) {
  // Child 2 activates Layout and the caption itself activates Design, its first tab. Child 3 does
  // not exist, so the call fails and Home stays active.
  const struct {
    long child;
    HRESULT answer;
    int active;  // 0 Home, 1 Design, 2 Layout
  } cases[] = {{2, S_OK, 2}, {CHILDID_SELF, S_OK, 1}, {3, E_INVALIDARG, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.child);
    // Each row starts from Home, so a tab activated by the row before cannot pass for this row's
    // result.
    m_ribbon.SetActiveCategory(m_home);
    EXPECT_EQ(test.answer, m_table->accDoDefaultAction(Child(test.child)));
    const CDovoRibbonCategory* categories[] = {m_home, m_design, m_layout};
    EXPECT_EQ(categories[test.active], m_ribbon.GetActiveCategory());
  }
  m_design->m_bIsVisible = m_layout->m_bIsVisible = FALSE;
  // The caption is a valid target with no tab to switch to, hence S_FALSE and not an error.
  EXPECT_EQ(S_FALSE, m_table->accDoDefaultAction(Child(CHILDID_SELF)));
  VARIANT notAChild;
  notAChild.vt = VT_BSTR;
  EXPECT_EQ(E_INVALIDARG, m_table->accDoDefaultAction(notAChild));
}

// A contextual caption is a ribbon button whose accessible parent is the
// bar, as the application button's is; without a window the bar has none.
TEST_F(RibbonContextCaptionAccessibilityTest, TheCaptionIsAButtonWhoseParentIsTheBar) {
  EXPECT_TRUE(m_table->IsKindOf(RUNTIME_CLASS(CDovoRibbonButton)));
  EXPECT_EQ(E_INVALIDARG, m_table->get_accParent(nullptr));
  IDispatch* parent = nullptr;
  ASSERT_EQ(S_OK, m_table->get_accParent(&parent));
  ASSERT_NE(parent, nullptr);
  IAccessible* accessible = nullptr;
  // The parent is identified by its window: the IAccessible it gives must lead back to the bar's
  // own handle. This adds a second reference, so both pointers are released below.
  ASSERT_EQ(S_OK, parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible)));
  HWND window = nullptr;
  EXPECT_EQ(S_OK, ::WindowFromAccessibleObject(accessible, &window));
  EXPECT_EQ(window, m_ribbon.GetSafeHwnd());
  accessible->Release();
  parent->Release();

  CDovoRibbonContextCaption windowless(nullptr, 2, 0);
  // A non-null start value shows that the method itself sets the pointer to null when there is no
  // parent.
  parent = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(S_FALSE, windowless.get_accParent(&parent));
  EXPECT_EQ(parent, nullptr);
}

}  // namespace
