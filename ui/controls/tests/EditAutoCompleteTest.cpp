/*
 * Follows an edit's auto-complete list from the typed text to the chosen item. A change of text
 * makes the edit ask its dialog with a registered message, the dialog adds the matching addresses
 * to a string list, and the edit opens, keeps, replaces or closes its drop-down accordingly. Keys
 * go through deliver, so the windows may consume them before they are dispatched, as in a running
 * dialog. The list can be replaced after any change, so tests keep its HWND to see whether a
 * particular list has survived.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoEditDropDownList.h"
#include "ui/controls/tests/PopupMenuTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using dialogtest::deliver;

const UINT kMultiLineId = 1010;
const wchar_t* const kAddresses[] = {L"mail@a.org", L"mail@b.org", L"marc@c.org", L"other@d.org"};

// Proposes the addresses that start with the text of the edit that asks,
// and counts the questions.
class AddressDialog : public CDovoDialog {
 public:
  int m_fills = 0;

 protected:
  afx_msg LRESULT OnFillAutoCompleteList(WPARAM wParam, LPARAM lParam) {
    ++m_fills;
    CString text;
    // wParam is the control id of the asking edit, and lParam points to the string list that is
    // filled in place.
    GetDlgItemText(static_cast<int>(wParam), text);
    auto* proposals = reinterpret_cast<CStringList*>(lParam);
    for (const wchar_t* address : kAddresses) {
      // A prefix match that ignores case: "ma" fits three addresses, "mai" two. An empty text
      // would fit all four, so it is the edit, not this handler, that keeps the list closed then.
      if (CString(address).Left(text.GetLength()).CompareNoCase(text) == 0) proposals->AddTail(address);
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AddressDialog, CDovoDialog)
ON_REGISTERED_MESSAGE(DOVO_WM_EDIT_ON_FILL_AUTOCOMPLETE_LIST, OnFillAutoCompleteList)
END_MESSAGE_MAP()

// Shows its auto-complete list.
class ListEdit : public CDovoEdit {
 public:
  // The edit keeps ownership. Fetch the pointer again after a key or a text change, as the list
  // may have been replaced or closed.
  CDovoEditDropDownList* List() const { return m_pDropDownPopup.get(); }
  HWND ListWindow() const { return m_pDropDownPopup != nullptr ? m_pDropDownPopup->GetSafeHwnd() : nullptr; }
};

std::vector<std::wstring> itemsOf(const CDovoDropDownList& list) {
  std::vector<std::wstring> items;
  for (int index = 0; index < list.GetCount(); ++index) {
    CString text;
    list.GetText(index, text);
    items.emplace_back(text.GetString());
  }
  return items;
}

class EditAutoCompleteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dialog.CreateIndirect(m_template.get()));
    m_dialog.MoveWindow(dialogtest::kDialogRect);
    // The edit already exists as a child from the template, so the object attaches to it by id,
    // which only works once the dialog is created.
    ASSERT_TRUE(m_edit.SubclassDlgItem(dialogtest::kEditId, &m_dialog));
    m_dialog.SetForegroundWindow();
    m_edit.SetFocus();
  }
  void TearDown() override {
    // Destroying the dialog takes the child edit with it. Messages still queued are then handled
    // while the fixture's objects exist, and last the temporary CWnd objects, such as those from
    // GetDlgItem, are dropped, which no idle loop does here.
    if (m_dialog.GetSafeHwnd() != nullptr) m_dialog.DestroyWindow();
    wintest::pumpPendingMessages();
    AfxDeleteTempMaps();
  }

  // Types into the focused edit as the dialog's message loop would.
  void type(CWnd& edit, const wchar_t* text) {
    // Only WM_CHAR is delivered, without a key-down; the lParam of 1 is the repeat count.
    for (const wchar_t* c = text; *c != L'\0'; ++c) deliver(edit.GetSafeHwnd(), WM_CHAR, *c, 1);
  }
  void press(CWnd& edit, UINT key) { deliver(edit.GetSafeHwnd(), WM_KEYDOWN, key, 1); }

  std::wstring shownText(const CWnd& edit) const {
    CString text;
    edit.GetWindowText(text);
    return text.GetString();
  }

  dialogtest::DialogTemplate m_template;
  AddressDialog m_dialog;
  ListEdit m_edit;
};

TEST_F(EditAutoCompleteTest, TypingOpensTheOwnersProposalsUnderTheEdit) {
  type(m_edit, L"m");
  ASSERT_NE(m_edit.ListWindow(), nullptr);
  // Three of the four addresses start with "m", and they keep the order in which the dialog added
  // them.
  EXPECT_EQ(itemsOf(*m_edit.List()), (std::vector<std::wstring>{L"mail@a.org", L"mail@b.org", L"marc@c.org"}));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), m_edit.List()) << "the dialog tracks the list";
  EXPECT_EQ(::GetFocus(), m_edit.GetSafeHwnd()) << "the user goes on typing";
  CRect rectEdit;
  m_edit.GetWindowRect(rectEdit);
  CRect rectList;
  m_edit.List()->GetWindowRect(rectList);
  EXPECT_EQ(rectList.TopLeft(), CPoint(rectEdit.left, rectEdit.bottom));
  EXPECT_EQ(m_edit.List()->m_nShadowDepth, CDovoVisualManager::GetInstance()->m_nMenuShadowDepth)
      << "the shadow is refreshed under the list, not dropped";
  EXPECT_EQ(m_edit.List()->m_nMaxHeight, 15 * dovoGlobalData.m_textHeight);
  EXPECT_TRUE(m_edit.List()->IsVerticalResizingEnabled());
  const wintest::MemoryCanvas shown = wintest::captureWindow(m_edit.ListWindow());
  // The picture is for looking at; no expectation depends on it.
  wintest::savePng(shown, TEST_OUTPUT_DIR "/edit-autocomplete.png");
}

TEST_F(EditAutoCompleteTest, TheSameProposalsKeepTheOpenListAndOthersReplaceIt) {
  type(m_edit, L"m");
  const HWND first = m_edit.ListWindow();
  ASSERT_NE(first, nullptr);
  // A selection is made first, so that a list rebuilt in place would show by losing it.
  press(m_edit, VK_DOWN);
  ASSERT_EQ(m_edit.List()->GetCurSel(), 0);

  type(m_edit, L"a");
  EXPECT_EQ(m_edit.ListWindow(), first) << "\"ma\" proposes what \"m\" did";
  EXPECT_EQ(m_edit.List()->GetCurSel(), 0) << "the selection stays";

  type(m_edit, L"i");
  ASSERT_NE(m_edit.ListWindow(), nullptr);
  EXPECT_NE(m_edit.ListWindow(), first);
  EXPECT_FALSE(::IsWindow(first));
  EXPECT_EQ(itemsOf(*m_edit.List()), (std::vector<std::wstring>{L"mail@a.org", L"mail@b.org"}));
}

TEST_F(EditAutoCompleteTest, NoTextOrNoProposalClosesTheList) {
  const struct {
    const char* what;
    const wchar_t* text;
  } cases[] = {{"an empty text", L""}, {"a text nobody proposes for", L"x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    type(m_edit, L"o");
    const HWND list = m_edit.ListWindow();
    ASSERT_NE(list, nullptr);
    // The text is set by the program here, so the list has to follow any change of text and not
    // just typing.
    m_edit.SetWindowText(c.text);
    EXPECT_FALSE(::IsWindow(list));
    EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
    // The next round types "o" and needs an empty edit: next to a left-over "x" it would match no
    // address and open no list.
    m_edit.SetWindowText(L"");
  }
}

TEST_F(EditAutoCompleteTest, ChoosingAnItemWritesItPutsTheCaretAtItsEndAndDoesNotReopen) {
  type(m_edit, L"ma");
  press(m_edit, VK_DOWN);
  press(m_edit, VK_DOWN);
  const HWND list = m_edit.ListWindow();
  ASSERT_EQ(m_edit.List()->GetCurSel(), 1);
  // Taken after the list has opened, so an equal count later proves that writing the chosen text
  // asked the dialog nothing.
  const int fills = m_dialog.m_fills;

  EXPECT_TRUE(deliver(m_edit.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1)) << "Enter goes no further than the list";
  EXPECT_EQ(shownText(m_edit), L"mail@b.org");
  int start = -1;
  int end = -1;
  m_edit.GetSel(start, end);
  EXPECT_EQ(start, 10);
  EXPECT_EQ(end, 10);
  EXPECT_FALSE(::IsWindow(list));
  EXPECT_EQ(m_edit.ListWindow(), nullptr) << "its own text would propose itself";
  EXPECT_EQ(m_dialog.m_fills, fills);
  EXPECT_TRUE(::IsWindow(m_dialog.m_hWnd)) << "Enter did not end the dialog";
}

TEST_F(EditAutoCompleteTest, AClickOnAnItemChoosesIt) {
  type(m_edit, L"m");
  CDovoPopupMenuBar* rows = m_edit.List()->GetMenuBar();
  const CPoint third = static_cast<CDovoDropDownListBar*>(rows)->GetRowRect(2).CenterPoint();
  rows->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(third.x, third.y));
  EXPECT_EQ(m_edit.List()->GetCurSel(), 2);
  // The release alone chooses the item; no button-down is sent before it.
  rows->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(third.x, third.y));
  EXPECT_EQ(shownText(m_edit), L"marc@c.org");
  EXPECT_EQ(m_edit.ListWindow(), nullptr);
}

TEST_F(EditAutoCompleteTest, UpAndDownMoveInTheOpenListOnly) {
  m_edit.SetWindowText(L"mai");
  // The caret is put inside the text, where a move would show. Left to a single-line edit, Down,
  // Down, Up would take it from 1 to 2, while in the list they go to rows 0, 1 and back to 0.
  m_edit.SetSel(1, 1);
  ASSERT_NE(m_edit.ListWindow(), nullptr);
  press(m_edit, VK_DOWN);
  press(m_edit, VK_DOWN);
  press(m_edit, VK_UP);
  EXPECT_EQ(m_edit.List()->GetCurSel(), 0);
  int start = -1;
  int end = -1;
  m_edit.GetSel(start, end);
  EXPECT_EQ(start, 1) << "the caret stays";
}

TEST_F(EditAutoCompleteTest, DownOpensTheListOfTheTextAsItIs) {
  m_edit.SetWindowText(L"mai");
  // Setting the text has already opened the list, so Escape closes it first. Down then has to open
  // it again although the text has not changed.
  press(m_edit, VK_ESCAPE);
  ASSERT_EQ(m_edit.ListWindow(), nullptr);
  press(m_edit, VK_DOWN);
  ASSERT_NE(m_edit.ListWindow(), nullptr);
  EXPECT_EQ(m_edit.List()->GetCount(), 2);
}

TEST_F(EditAutoCompleteTest, LeavingTheEditTakesTheSelectedItem) {
  type(m_edit, L"mar");
  press(m_edit, VK_DOWN);
  const HWND list = m_edit.ListWindow();
  // The focus change is sent, not posted, so the item is written and the list gone by the time
  // SetFocus returns.
  m_dialog.GetDlgItem(dialogtest::kOtherButtonId)->SetFocus();
  EXPECT_EQ(shownText(m_edit), L"marc@c.org");
  EXPECT_FALSE(::IsWindow(list));
  EXPECT_EQ(m_edit.ListWindow(), nullptr);
}

TEST_F(EditAutoCompleteTest, LeavingWithoutASelectionKeepsTheText) {
  type(m_edit, L"mar");
  // "mar" has a single proposal, yet without a selected row it must not be completed.
  m_dialog.GetDlgItem(dialogtest::kOtherButtonId)->SetFocus();
  EXPECT_EQ(shownText(m_edit), L"mar");
  EXPECT_EQ(m_edit.ListWindow(), nullptr);
}

TEST_F(EditAutoCompleteTest, AMultiLineEditNeverOpensTheList) {
  ListEdit multiLine;
  ASSERT_TRUE(multiLine.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(5, 5, 150, 60), &m_dialog,
                               kMultiLineId));
  multiLine.SetFocus();
  // The same text would bring three proposals in a single-line edit, so it is the style that keeps
  // the list away.
  type(multiLine, L"ma");
  press(multiLine, VK_DOWN);
  EXPECT_EQ(multiLine.ListWindow(), nullptr);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
  multiLine.DestroyWindow();
}

TEST_F(EditAutoCompleteTest, EditsWithACalculatorOrFileButtonProposeNothing) {
  for (int mode : {CDovoEdit::BrowseMode_Calculator, CDovoEdit::BrowseMode_File}) {
    SCOPED_TRACE(mode);
    if (mode == CDovoEdit::BrowseMode_Calculator) m_edit.EnableCalculatorButton();
    if (mode == CDovoEdit::BrowseMode_File) m_edit.EnableFileBrowseButton();
    m_edit.SetWindowText(L"m");
    EXPECT_EQ(m_edit.ListWindow(), nullptr);
    // Emptied so that setting "m" in the next round is a real change of text again.
    m_edit.SetWindowText(L"");
  }
  // The counter-check: the same edit with the same text does propose once the file mode is
  // replaced by a plain browse button.
  m_edit.EnableBrowseButton();
  m_edit.SetWindowText(L"m");
  EXPECT_NE(m_edit.ListWindow(), nullptr) << "a plain browse button does not stop it";
}

TEST_F(EditAutoCompleteTest, AnEditThatGoesTakesItsListWithIt) {
  type(m_edit, L"m");
  const HWND list = m_edit.ListWindow();
  ASSERT_NE(list, nullptr);
  // The dialog's end destroys the edit as its child, so only the saved handle can tell what became
  // of the list.
  m_dialog.DestroyWindow();
  EXPECT_FALSE(::IsWindow(list));
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
}

}  // namespace
