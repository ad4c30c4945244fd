/*
 * Tests the toolbar combo button in two states: as a bare object that keeps its own items, text
 * and selection, and placed on a bar, where it also has a live combo box and, for the drop-down
 * kind, an edit. Placing fills the windows from the stored items, and later changes must keep both
 * sides equal. Combos with the same command ID also follow one another, so several tests place two
 * and act on one. Notifications may be posted, so messages are pumped before results are read.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/tests/ButtonArchiveTestSupport.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/bars/tests/OverfullCombo.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

using embeddedtest::EmbeddedButtonTest;

constexpr UINT kFind = 300;
// The styles the button adds to the combo kind it is given; the expected style is the two
// combined.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;

// Builds a combo that is not yet on a bar, 120 wide and without an image. The items go in before
// any window exists.
std::unique_ptr<CDovoToolbarComboBoxButton> Combo(DWORD kind, std::initializer_list<LPCTSTR> items = {}) {
  auto combo = std::make_unique<CDovoToolbarComboBoxButton>(kFind, -1, kind, 120);
  for (LPCTSTR item : items) combo->AddItem(item);
  return combo;
}

// Joins the items with commas so that one comparison checks both their order and their number.
CString ItemsOf(const CDovoToolbarComboBoxButton& combo) {
  CString items;
  for (int i = 0; i < combo.GetCount(); ++i) items += CString(i == 0 ? L"" : L",") + combo.GetItem(i);
  return items;
}

TEST(ComboBoxButtonConstructionTest, AZeroWidthTakesTheDefaultAndTheStyleMakesAChild) {
  const struct {
    int width;
    DWORD kind;
    int expectedWidth;
  } cases[] = {{0, CBS_DROPDOWNLIST, 150}, {0, CBS_DROPDOWN, 150}, {80, CBS_DROPDOWN, 80}};
  // A width of 0 becomes 150, while 80 is kept. The drop-down height is 150 in each case.
  for (const auto& test : cases) {
    const CDovoToolbarComboBoxButton combo(kFind, -1, test.kind, test.width);
    EXPECT_EQ(combo.GetWidth(), test.expectedWidth) << test.width;
    EXPECT_EQ(combo.GetDropDownHeight(), 150);
    EXPECT_EQ(combo.GetComboStyle(), test.kind | kChildStyle);
    EXPECT_EQ(combo.GetCurSel(), -1);
  }
  const CDovoToolbarComboBoxButton plain;
  EXPECT_EQ(plain.GetWidth(), 150);
  EXPECT_EQ(plain.GetComboStyle(), static_cast<DWORD>(0x50200403));
  // The command manager is shared by the tests, so its images are cleared to keep one test from
  // affecting the next.
  GetCmdMgr()->ClearAllCmdImages();
}

TEST(ComboBoxButtonItemsTest, APresentTextInAnyCaseAddsNothingAndTakesTheNewData) {
  CDovoToolbarComboBoxButton combo(kFind, -1, CBS_DROPDOWN, 0);
  EXPECT_EQ(combo.AddItem(L"Inbox", 1), 0);
  EXPECT_EQ(combo.AddItem(L"Sent", 2), 1);
  const struct {
    LPCTSTR text;
    DWORD_PTR data;
    int index;
  } cases[] = {{L"INBOX", 7, 0}, {L"sent", 8, 1}, {L"Inbox", 9, 0}};
  // Both ways of adding are tried on a text that is already there. For INBOX with data 7, AddItem
  // returns index 0 and stores 7, then AddSortedItem returns 0 and stores 8. The list keeps its
  // first spelling.
  for (const auto& test : cases) {
    EXPECT_EQ(combo.AddItem(test.text, test.data), test.index) << test.text;
    EXPECT_EQ(combo.GetItemData(test.index), test.data) << test.text;
    EXPECT_EQ(combo.AddSortedItem(test.text, test.data + 1), test.index) << test.text;
    EXPECT_EQ(combo.GetItemData(test.index), test.data + 1) << test.text;
  }
  EXPECT_EQ(ItemsOf(combo), L"Inbox,Sent");
  // The first text added became the combo's text; the selection stays unset.
  EXPECT_STREQ(combo.GetText(), L"Inbox");
  EXPECT_EQ(combo.GetCurSel(), -1);
  GetCmdMgr()->ClearAllCmdImages();
}

TEST(ComboBoxButtonItemsTest, ItemsStopAtTheBoundsAStoredComboIsReadWith) {
  using Combo = CDovoToolbarComboBoxButton;
  const CString longest(L'x', Combo::kMaxItemLength);
  for (const BOOL sorted : {FALSE, TRUE}) {
    SCOPED_TRACE(sorted);
    OverfullCombo combo(kFind);
    const auto add = [&](LPCTSTR text) { return sorted ? combo.AddSortedItem(text) : combo.AddItem(text); };
    // One character over the limit is refused with -1, and neither the list nor the combo's text
    // changes.
    EXPECT_EQ(add(longest + L"x"), -1);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_STREQ(combo.GetText(), L"");
    EXPECT_EQ(add(longest), 0);
    // The long item, kMaxItems - 2 blank ones and the next add make exactly kMaxItems. Equal texts
    // given to AddItem would merge into one item, so the helper class fills the list.
    combo.AddItems(Combo::kMaxItems - 2, L"");
    // Sorted, "last" goes before the item made of x characters and lands at 0. Unsorted, it takes
    // the final index.
    EXPECT_EQ(add(L"last"), sorted ? 0 : Combo::kMaxItems - 1);
    EXPECT_EQ(add(L"one too many"), -1);
    EXPECT_EQ(combo.GetCount(), Combo::kMaxItems);
    EXPECT_TRUE(combo.IsWithinStoredBounds());
  }
  CDovoToolbarComboBoxButton prompted;
  // An overlong prompt or typed text is cut to its limit, unlike an overlong item, which is
  // refused.
  prompted.SetPrompt(CString(L'p', Combo::kMaxPromptLength + 1));
  EXPECT_EQ(prompted.GetPrompt().GetLength(), Combo::kMaxPromptLength);
  prompted.TakeTypedText(longest + L"x");
  EXPECT_EQ(CString(prompted.GetText()), longest);
  GetCmdMgr()->ClearAllCmdImages();
}

TEST(ComboBoxButtonItemsTest, SortingIsCaseSensitiveWhileFindingIsNot) {
  CDovoToolbarComboBoxButton combo(kFind, -1, CBS_DROPDOWN, 0);
  // Capitals sort before small letters, so Gamma goes ahead of beta, and alpha lands between them
  // at 1. ALPHA then matches alpha regardless of case and is not inserted: the result is 1 and the
  // list stays as it was. Delta precedes Gamma and moves the others up by one.
  const struct {
    LPCTSTR text;
    int index;
    LPCTSTR after;
  } steps[] = {
      {L"beta", 0, L"beta"},
      {L"Gamma", 0, L"Gamma,beta"},
      {L"alpha", 1, L"Gamma,alpha,beta"},
      {L"zeta", 3, L"Gamma,alpha,beta,zeta"},
      {L"ALPHA", 1, L"Gamma,alpha,beta,zeta"},
      {L"Delta", 0, L"Delta,Gamma,alpha,beta,zeta"},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(combo.AddSortedItem(step.text), step.index) << step.text;
    EXPECT_EQ(ItemsOf(combo), step.after) << step.text;
  }
  EXPECT_EQ(combo.FindItem(L"gAMMA"), 1);
  // Finding compares the whole text; a prefix is not a match.
  EXPECT_EQ(combo.FindItem(L"Gamm"), -1);
  GetCmdMgr()->ClearAllCmdImages();
}

class ComboBoxButtonTest : public EmbeddedButtonTest {
 protected:
  void TearDown() override {
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
};

TEST_F(ComboBoxButtonTest, OnlyADropDownComboGetsAnEditAndTheWindowsHoldTheStoredItems) {
  const struct {
    DWORD kind;
    BOOL edit;
  } cases[] = {{CBS_DROPDOWN, TRUE}, {CBS_DROPDOWNLIST, FALSE}};
  for (const auto& test : cases) {
    auto made = Combo(test.kind, {L"Inbox", L"Sent", L"Drafts"});
    // Selected before any window exists, so the checks below show that placing the button carries
    // the stored selection into the combo box and the edit.
    made->SelectItem(2);
    // The bar takes ownership of the button, and the reference returned is used from here on.
    CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
    SCOPED_TRACE(test.kind);
    ASSERT_NE(combo.GetComboBox(), nullptr);
    EXPECT_EQ(combo.GetEditCtrl() != nullptr, test.edit);
    EXPECT_EQ(combo.GetComboBox()->GetCount(), 3);
    EXPECT_EQ(combo.GetComboBox()->GetCurSel(), 2);
    EXPECT_STREQ(combo.GetText(), L"Drafts");
    if (combo.GetEditCtrl() != nullptr) {
      CString shown;
      combo.GetEditCtrl()->GetWindowText(shown);
      EXPECT_EQ(shown, L"Drafts");
    }
  }
}

TEST_F(ComboBoxButtonTest, AddingAPresentTextToALiveComboSelectsItAndGivesItTheData) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWNLIST, {L"Inbox", L"Sent"}), 120);
  // The match ignores case and yields index 1. On a live combo it also moves the selection there,
  // and the data must agree in the button and in its window.
  EXPECT_EQ(combo.AddItem(L"SENT", 42), 1);
  EXPECT_EQ(combo.GetComboBox()->GetCount(), 2);
  EXPECT_EQ(combo.GetComboBox()->GetCurSel(), 1);
  EXPECT_EQ(combo.GetComboBox()->GetItemData(1), 42u);
  EXPECT_EQ(combo.GetItemData(1), 42u);
}

TEST_F(ComboBoxButtonTest, ASelectionSpreadsToEveryComboOfTheCommandWithOneNotification) {
  CDovoToolbarComboBoxButton& first = place(Combo(CBS_DROPDOWNLIST, {L"Inbox", L"Sent", L"Drafts"}), 120);
  // The other kind of combo on purpose: it has an edit, so the new selection must also show up as
  // text in that window.
  CDovoToolbarComboBoxButton& second = place(Combo(CBS_DROPDOWN, {L"Inbox", L"Sent", L"Drafts"}), 120);
  // What the combo box sends its parent when the user picks an item.
  first.GetComboBox()->SetCurSel(1);
  // Setting the selection from code sends no notification, so the message a user's pick would
  // cause is sent by hand.
  m_bar.SendMessage(WM_COMMAND, MAKEWPARAM(kFind, CBN_SELENDOK), reinterpret_cast<LPARAM>(first.GetHwnd()));
  wintest::pumpPendingMessages();
  EXPECT_EQ(first.GetCurSel(), 1);
  EXPECT_STREQ(first.GetText(), L"Sent");
  EXPECT_EQ(second.GetCurSel(), 1);
  EXPECT_EQ(second.GetComboBox()->GetCurSel(), 1);
  EXPECT_STREQ(second.GetText(), L"Sent");
  CString shown;
  second.GetEditCtrl()->GetWindowText(shown);
  EXPECT_EQ(shown, L"Sent");
  EXPECT_EQ(heard(CBN_SELENDOK).size(), 1u);
  // The owner hears one message in total: bringing the second combo into line must not announce
  // the selection again.
  EXPECT_EQ(m_heard.size(), 1u);
}

TEST_F(ComboBoxButtonTest, TypingInOneComboGivesTheTextToEveryComboOfTheCommand) {
  CDovoToolbarComboBoxButton& first = place(Combo(CBS_DROPDOWN, {L"Inbox", L"Sent"}), 120);
  CDovoToolbarComboBoxButton& second = place(Combo(CBS_DROPDOWNLIST, {L"Inbox", L"Sent"}), 120);
  CDovoComboEdit& edit = *first.GetEditCtrl();
  // The combo starts with the text of its first item, Inbox, so the edit is emptied before the
  // characters are typed.
  edit.SetWindowText(L"");
  for (LPCTSTR c = L"Se"; *c != 0; ++c) edit.SendMessage(WM_CHAR, *c, 1);
  wintest::pumpPendingMessages();
  EXPECT_STREQ(first.GetText(), L"Se");
  // This combo has no edit and no item called Se, yet it takes the typed text as it is.
  EXPECT_STREQ(second.GetText(), L"Se");
  // The typed prefix picks the item it begins.
  EXPECT_EQ(first.GetComboBox()->GetCurSel(), 1);
}

TEST_F(ComboBoxButtonTest, EnterPostsTheCommandWithTheTypedTextAlreadyStored) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN, {L"Inbox"}), 120);
  // Runs when the command reaches the owner and notes the combo's text at that moment. Reading the
  // text after the pump would not show whether it was stored in time.
  m_noteOnArrival = [&combo] { return CString(combo.GetText()); };
  CDovoComboEdit* edit = combo.GetEditCtrl();
  ASSERT_NE(edit, nullptr);
  edit->SetWindowText(L"invoices 2024");
  // The key goes straight to PreTranslateMessage, where a message loop would offer it first. A
  // result of TRUE means the edit has used up the key.
  MSG enter = {edit->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  EXPECT_TRUE(edit->PreTranslateMessage(&enter));
  wintest::pumpPendingMessages();
  // Code 0 picks out plain commands as opposed to combo notifications; the low word holds the
  // command ID.
  const auto commands = heard(0);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), kFind);
  EXPECT_EQ(commands[0].noted, L"invoices 2024");
}

TEST_F(ComboBoxButtonTest, TypingStopsAtTheLongestTextAStoredComboKeeps) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN), 120);
  ASSERT_NE(combo.GetEditCtrl(), nullptr);
  // The edit's own limit equals the longest item, so a user cannot type more than a stored combo
  // may hold.
  EXPECT_EQ(combo.GetEditCtrl()->GetLimitText(), static_cast<UINT>(CDovoToolbarComboBoxButton::kMaxItemLength));
}

TEST_F(ComboBoxButtonTest, AComboWhoseBarIsGoneStillStoresItsItems) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN, {L"Inbox", L"Sent"}), 120);
  // The combo's windows go with the bar. Storing must then work from the items the button keeps
  // itself.
  m_bar.DestroyWindow();
  const std::unique_ptr<CDovoToolbarButton> loaded = archivetest::Load(archivetest::Store(combo));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(ItemsOf(static_cast<const CDovoToolbarComboBoxButton&>(*loaded)), L"Inbox,Sent");
}

TEST_F(ComboBoxButtonTest, OnAVerticalBarTheComboIsAnImageButton) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN, {L"Inbox"}), 120);
  CDovoToolbarButton plain;
  // The plain button has the same command, so its size is what the combo must take on a vertical
  // bar.
  plain.m_nID = kFind;
  CClientDC dc(&m_bar);
  const CSize horizontal = combo.OnCalculateSize(&dc, CSize(23, 22), TRUE);
  EXPECT_EQ(horizontal.cx, 120);
  EXPECT_TRUE(combo.IsEmbeddedWindowVisible());
  const CSize vertical = combo.OnCalculateSize(&dc, CSize(23, 22), FALSE);
  EXPECT_EQ(vertical, plain.OnCalculateSize(&dc, CSize(23, 22), FALSE));
  EXPECT_FALSE(combo.IsEmbeddedWindowVisible());
  // The rectangles are worked out again after the change of direction. The combo part must now be
  // empty, and a click is no longer handled as one on a combo.
  combo.AdjustRect();
  EXPECT_TRUE(combo.GetComboRect().IsRectEmpty());
  EXPECT_FALSE(combo.OnClick(&m_bar, FALSE));
}

TEST_F(ComboBoxButtonTest, TheEditLiesInsideTheComboLeftOfTheDropButton) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN, {L"Inbox"}), 120);
  const CRect comboRect = combo.GetComboRect();
  const CRect drop = combo.GetDropButtonRect();
  // One pixel less than the button's 120 on either side would give this width; the drop button
  // then ends 2 pixels inside the combo's right edge.
  EXPECT_EQ(comboRect.Width(), 118);
  EXPECT_FALSE(drop.IsRectEmpty());
  EXPECT_EQ(drop.right, comboRect.right - 2);
  CRect edit;
  combo.GetEditCtrl()->GetWindowRect(edit);
  // The window rectangle is in screen coordinates, the button's rectangles in those of the bar.
  m_bar.ScreenToClient(edit);
  EXPECT_EQ(edit.left, combo.m_rect.left + 4);
  EXPECT_LE(edit.right, drop.left);
  EXPECT_EQ(combo.m_rect.Height(), comboRect.Height());
}

}  // namespace
