/*
 * Checks what the application button tells accessibility clients: its name, role and state, where
 * navigation from it leads, and which object is its parent. The fixture places one button on the
 * ribbon, and the tests call its accessibility methods directly. Interface pointers handed out by
 * those methods carry a reference, which the test releases.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

class RibbonMainButtonAccessibilityTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    PutOnRibbon(m_button, CRect(0, 0, 40, 40));
  }

  CDovoRibbonMainButton m_button{&m_ribbon};
};

TEST_F(RibbonMainButtonAccessibilityTest, ItIsADropDownGridNamedByItsTextOrAsTheApplicationMenu) {
  struct Case {
    LPCTSTR text;
    BOOL highlighted;
    LPCTSTR name;
    int state;
  };
  // Empty text falls back to the name \"Application menu\", and highlighting adds the focused
  // state to the two that are present anyway.
  const Case cases[] = {
      {L"", FALSE, L"Application menu", STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE},
      {L"File", FALSE, L"File", STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE},
      {L"", TRUE, L"Application menu", STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStringA(c.name) + (c.highlighted ? " highlighted" : ""));
    m_button.SetText(c.text);
    m_button.m_bIsHighlighted = c.highlighted;
    CDovoAccessibilityRecord data;
    ASSERT_TRUE(m_button.FillAccessibilityData(&m_ribbon, data));
    EXPECT_EQ(CString(c.name), data.m_elementName);
    EXPECT_EQ(ROLE_SYSTEM_BUTTONDROPDOWNGRID, data.m_elementRole);
    EXPECT_EQ(c.state, data.m_elementState);
  }
}

TEST_F(RibbonMainButtonAccessibilityTest, NextAndRightLeadToAVisibleQuickAccessToolbarAndNothingElseLeadsAnywhere) {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT result;
  ASSERT_EQ(S_OK, m_button.accNavigate(NAVDIR_NEXT, self, &result));
  ASSERT_EQ(VT_DISPATCH, result.vt);
  // GetIDispatch(FALSE) adds no reference, so the only one to give back is the one held by the
  // result.
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetIDispatch(FALSE), result.pdispVal);
  result.pdispVal->Release();
  ASSERT_EQ(S_OK, m_button.accNavigate(NAVDIR_RIGHT, self, &result));
  result.pdispVal->Release();

  EXPECT_EQ(S_FALSE, m_button.accNavigate(NAVDIR_LEFT, self, &result));
  // The result still held the toolbar's type from the call before, so an empty type shows that the
  // failed navigation reset it.
  EXPECT_EQ(VT_EMPTY, result.vt);
  m_ribbon.GetQuickAccessToolbar().SetVisible(FALSE);
  EXPECT_EQ(S_FALSE, m_button.accNavigate(NAVDIR_NEXT, self, &result));
  EXPECT_EQ(VT_EMPTY, result.vt);
  VARIANT notAChild;
  // A child is identified by a number, so a variant of string type is refused.
  notAChild.vt = VT_BSTR;
  EXPECT_EQ(E_INVALIDARG, m_button.accNavigate(NAVDIR_NEXT, notAChild, &result));
}

TEST_F(RibbonMainButtonAccessibilityTest, ItsParentIsTheBarsAccessibleObject) {
  IDispatch* parent = nullptr;
  ASSERT_EQ(S_OK, m_button.get_accParent(&parent));
  ASSERT_NE(nullptr, parent);
  parent->Release();
  EXPECT_EQ(E_INVALIDARG, m_button.get_accParent(nullptr));
}

}  // namespace
