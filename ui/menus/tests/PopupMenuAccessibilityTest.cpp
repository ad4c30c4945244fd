/*
 * Opens a real popup menu of two items over a frame and questions it through the IAccessible
 * pointer that the accessibility library returns for its client area. Open attaches an optional
 * parent button, creates the menu and keeps the interface in the fixture, where Name and the tests
 * use it. Accessibility support is a global flag, so it is switched on before the menu is created
 * and put back afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// CHILDID_SELF in a VT_I4 variant addresses the object itself instead of one of its children.
VARIANT Self() {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  return child;
}

// The menu as a screen reader reaches it through the system's accessibility library.
class PopupMenuAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    m_support = dovoGlobalData.m_accessibilitySupport;
    dovoGlobalData.m_accessibilitySupport = TRUE;
  }
  void TearDown() override {
    // The interface is released while COM is still initialized, so CoUninitialize has to stay
    // last.
    if (m_accessible != nullptr) m_accessible->Release();
    if (m_popup.GetSafeHwnd() != nullptr) m_popup.DestroyWindow();
    dovoGlobalData.m_accessibilitySupport = m_support;
    ::CoUninitialize();
  }
  // Returns null when creation or the lookup fails. The fixture owns the reference, so callers
  // must not release it, and a second call would overwrite the first one unreleased.
  IAccessible* Open(CDovoToolbarMenuButton* parentButton) {
    m_popup.m_pParentBtn = parentButton;
    if (!m_popup.Create(&m_fixture.frame(), 60, 60, popuptest::MakeMenu({L"One", L"Two"}))) return nullptr;
    ::AccessibleObjectFromWindow(m_popup.GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                 reinterpret_cast<void**>(&m_accessible));
    return m_accessible;
  }
  CString Name() {
    BSTR name = nullptr;
    EXPECT_EQ(m_accessible->get_accName(Self(), &name), S_OK);
    const CString text(name);
    ::SysFreeString(name);
    return text;
  }

  popuptest::FrameFixture m_fixture;
  CDovoPopupMenu m_popup;
  IAccessible* m_accessible = nullptr;
  BOOL m_support = FALSE;
};

TEST_F(PopupMenuAccessibilityTest, TheMenuIsAFocusedMenuPopupWithItsItemsAsOneChild) {
  ASSERT_NE(Open(nullptr), nullptr);
  VARIANT answer;
  ::VariantInit(&answer);
  EXPECT_EQ(m_accessible->get_accRole(Self(), &answer), S_OK);
  EXPECT_EQ(answer.vt, VT_I4);
  EXPECT_EQ(answer.lVal, 11);
  ::VariantInit(&answer);
  EXPECT_EQ(m_accessible->get_accState(Self(), &answer), S_OK);
  EXPECT_EQ(answer.lVal, 0x100004);
  long count = -1;
  EXPECT_EQ(m_accessible->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Name(), L"PopupMenu") << "a context menu";
  EXPECT_EQ(static_cast<CWnd&>(m_popup).get_accRole(Self(), nullptr), E_INVALIDARG);
}

TEST_F(PopupMenuAccessibilityTest, AMenuIsNamedAfterItsButtonWithoutTheMnemonicMark) {
  CDovoToolbarMenuButton file(static_cast<UINT>(-1), nullptr, -1, L"&File && Folders");
  ASSERT_NE(Open(&file), nullptr);
  EXPECT_EQ(Name(), L"File  Folders");
  // The menu still points to the button, a local that dies before TearDown runs, so the window is
  // destroyed here first.
  m_popup.DestroyWindow();
}

}  // namespace
