/*
 * Edits tab labels in place: a double click on the active tab opens an editor, Return asks the
 * parent and renames, and Escape or a click elsewhere drops the text. No message loop runs, so
 * Type and the click test hand their messages to PreTranslateMessage themselves, as a loop would.
 * Tests look at m_pInPlaceEdit to see whether editing goes on.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::kTabHeight;
using tabbase::NotingParent;
using tabbase::StripTabWnd;

// A tab window of two tabs that lets its labels be edited in place.
class TabBaseRenameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(m_parent.Wnd()));
    for (CStatic& page : m_pages) {
      page.Create(L"", WS_CHILD, CRect(0, kTabHeight, 10, 30), &m_tabs);
      m_tabs.AddTab(&page, L"Inbox", static_cast<UINT>(-1), FALSE);
    }
    m_tabs.EnableInPlaceEdit(TRUE);
    m_parent.Clear();
  }
  // Destroys the pages' windows as well, since they are its children, before the CStatic objects
  // go.
  void TearDown() override { m_tabs.DestroyWindow(); }

  void DoubleClickActiveTab() {
    const CPoint point = m_tabs.TabCentre(m_tabs.GetActiveTab());
    m_tabs.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  }
  // Types the text into the editor and ends with the key.
  void Type(const wchar_t* text, WPARAM key) {
    // A failed ASSERT leaves only this function; the test that called it runs on.
    ASSERT_NE(m_tabs.m_pInPlaceEdit, nullptr);
    m_tabs.m_pInPlaceEdit->SetWindowText(text);
    MSG msg = {m_tabs.m_pInPlaceEdit->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}};
    // TRUE means the key was used up and must not be dispatched to the editor as well.
    EXPECT_TRUE(m_tabs.PreTranslateMessage(&msg));
  }
  std::wstring Label(int iTab) const {
    CString label;
    m_tabs.GetTabLabel(iTab, label);
    return std::wstring(label.GetString());
  }

  NotingParent m_parent;
  StripTabWnd m_tabs;
  CStatic m_pages[2];
};

TEST_F(TabBaseRenameTest, ADoubleClickOnTheActiveTabEditsItsLabel) {
  DoubleClickActiveTab();

  ASSERT_NE(m_tabs.m_pInPlaceEdit, nullptr);
  CString text;
  m_tabs.m_pInPlaceEdit->GetWindowText(text);
  EXPECT_EQ(text, L"Inbox");
  EXPECT_EQ(::GetCapture(), m_tabs.GetSafeHwnd());
  CRect editor;
  m_tabs.m_pInPlaceEdit->GetWindowRect(editor);
  m_tabs.ScreenToClient(editor);
  // Tab 0 covers (0, 0, 60, 20), and CalcInPlaceEditRect takes 2 off each side, which gives (2, 2,
  // 58, 18).
  EXPECT_EQ(editor, CRect(2, 2, tabbase::kTabWidth - 2, kTabHeight - 2));
}

TEST_F(TabBaseRenameTest, ReturnRenamesUnlessTheParentOrAnEmptyTextRefuses) {
  const struct {
    const char* name;
    const wchar_t* typed;
    LRESULT parentReply;
    const wchar_t* label;
    bool editing;
  } cases[] = {
      {"accepted", L"Archive", 0, L"Archive", false},
      {"refused by the parent", L"Archive", 1, L"Inbox", true},
      {"empty", L"", 0, L"Inbox", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted case leaves "Archive" behind, so every case starts by restoring the label.
    m_tabs.SetTabLabel(0, L"Inbox");
    // A nonzero reply refuses the new name, and the editor then stays open.
    m_parent.m_reply = c.parentReply;
    DoubleClickActiveTab();

    Type(c.typed, VK_RETURN);

    EXPECT_EQ(Label(0), c.label);
    EXPECT_EQ(m_tabs.m_pInPlaceEdit != nullptr, c.editing);
    // Closes the editor that a refused case leaves open, so the next double click starts a new
    // one.
    m_tabs.SendMessage(WM_CANCELMODE);
  }
  // The parent heard of the two texts that were not empty.
  EXPECT_EQ(m_parent.Of(DOVO_WM_ON_RENAME_TAB).size(), 2u);
}

TEST_F(TabBaseRenameTest, EscapeOrAClickElsewhereCancels) {
  DoubleClickActiveTab();
  Type(L"Archive", VK_ESCAPE);
  EXPECT_EQ(m_tabs.m_pInPlaceEdit, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);

  DoubleClickActiveTab();
  m_tabs.m_pInPlaceEdit->SetWindowText(L"Archive");
  // The two tabs cover x 0 to 120 and y 0 to 20, so (150, 100) is off the tabs and the editor.
  MSG click = {m_tabs.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 100), 0, {0, 0}};
  EXPECT_TRUE(m_tabs.PreTranslateMessage(&click));

  EXPECT_EQ(m_tabs.m_pInPlaceEdit, nullptr);
  EXPECT_EQ(Label(0), L"Inbox");
  EXPECT_TRUE(m_parent.Of(DOVO_WM_ON_RENAME_TAB).empty());
}

}  // namespace
