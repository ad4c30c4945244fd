/*
 * Questions the item bar inside a popup menu, as opposed to the menu window, through the system's
 * accessibility library. The fixture builds a two-item menu with accessibility support switched
 * on; a test shows it or sets a parent button, fetches the bar's IAccessible and compares role,
 * state, child count and name. The support flag is global and is restored after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/tests/PopupMenuBarTestSupport.h"

namespace {

using popupbartest::BuildMenu;
using popupbartest::ShownPopup;

VARIANT Self() {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = CHILDID_SELF;
  return child;
}

// The bar as a screen reader reaches it through the system's accessibility library.
class PopupMenuBarAccessibilityTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    m_support = dovoGlobalData.m_accessibilitySupport;
    // Set before a test creates its popup, so that the bar lives with support on from the start.
    dovoGlobalData.m_accessibilitySupport = TRUE;
    m_menu = BuildMenu({{L"&Open", 101, MF_STRING}, {L"&Save", 102, MF_STRING}});
  }
  void TearDown() override {
    ::DestroyMenu(m_menu);
    dovoGlobalData.m_accessibilitySupport = m_support;
    ::CoUninitialize();
  }
  // Returns null on failure. Otherwise the caller owns one reference and must release it, which
  // the tests do while the popup still exists.
  static IAccessible* AccessibleOf(CWnd& window) {
    IAccessible* accessible = nullptr;
    ::AccessibleObjectFromWindow(window.GetSafeHwnd(), OBJID_CLIENT, IID_IAccessible,
                                 reinterpret_cast<void**>(&accessible));
    return accessible;
  }
  static std::wstring NameOf(IAccessible& accessible) {
    BSTR name = nullptr;
    // A failed call or a null name becomes a visible marker, because building a wstring from a
    // null pointer is undefined.
    if (accessible.get_accName(Self(), &name) != S_OK || name == nullptr) return L"(none)";
    std::wstring text(name);
    ::SysFreeString(name);
    return text;
  }

  HMENU m_menu = nullptr;
  BOOL m_support = FALSE;
};

TEST_F(PopupMenuBarAccessibilityTest, TheBarIsAToolbarInTheDefaultState) {
  ShownPopup popup;
  ASSERT_TRUE(popup.Import(m_menu));
  IAccessible* accessible = AccessibleOf(popup.bar());
  ASSERT_NE(accessible, nullptr);
  VARIANT answer;
  ::VariantInit(&answer);
  EXPECT_EQ(accessible->get_accRole(Self(), &answer), S_OK);
  EXPECT_EQ(answer.vt, VT_I4);
  EXPECT_EQ(answer.lVal, 0x16);
  // The variant can be reused without clearing, since a VT_I4 value owns no memory.
  EXPECT_EQ(accessible->get_accState(Self(), &answer), S_OK);
  EXPECT_EQ(answer.lVal, 0x100);
  long count = 0;
  EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
  // Each of the two imported items counts as a child.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(NameOf(*accessible), L"Popup") << "a context menu";
  // What the parent is does not matter here, just that there is one; the returned reference has to
  // be given back.
  IDispatch* parent = nullptr;
  EXPECT_EQ(accessible->get_accParent(&parent), S_OK);
  ASSERT_NE(parent, nullptr);
  parent->Release();
  accessible->Release();
}

TEST_F(PopupMenuBarAccessibilityTest, TheNameIsTheOpeningButtonsTextSpelledOut) {
  // Declared before the popup so that it is destroyed after it, since the menu holds a plain
  // pointer to it.
  CDovoToolbarMenuButton opener(static_cast<UINT>(-1), nullptr, -1, L"&Recent Files");
  ShownPopup popup;
  popup.menu().m_pParentBtn = &opener;
  IAccessible* accessible = AccessibleOf(popup.bar());
  ASSERT_NE(accessible, nullptr);
  // The mnemonic mark is dropped and the space becomes an underscore: "&Recent Files" is read as
  // "Recent_Files".
  EXPECT_EQ(NameOf(*accessible), L"Recent_Files");
  accessible->Release();
  // Detaches the button, so the popup's destruction does not reach it.
  popup.menu().m_pParentBtn = nullptr;
}

}  // namespace
