/*
 * Runs a CDovoEditListBox inside a real popup window and checks how it adds, renames, moves and
 * deletes items and how its caption looks. The fixture builds the window, its buttons and three
 * items afresh for each test. The tests then act as a user would, through button clicks, key
 * notifications, mouse messages or the label editor. They compare the texts and the selection with
 * what is expected, and several also compare the hook calls noted in m_calls. Editing a label
 * takes two steps: something opens the editor, then FinishEditing types into it and closes it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoEditListBox.h"
#include "ui/menus/tests/KeyNames.h"

namespace {

// Notes the hooks it is called through, as "added 2", "moved up 0" and so on.
class NotingEditList : public CDovoEditListBox {
 public:
  // The question is noted before it is answered, so a refused removal leaves an entry too. The
  // index is the item's position before it goes.
  BOOL OnBeforeRemoveItem(int iItem) override {
    m_calls.push_back("remove? " + std::to_string(iItem));
    return m_allowRemove;
  }
  void OnAfterAddItem(int iItem) override { m_calls.push_back("added " + std::to_string(iItem)); }
  void OnAfterRenameItem(int iItem) override { m_calls.push_back("renamed " + std::to_string(iItem)); }
  // For both moves the index is the item's new place: moving item 1 up notes "moved up 0", and
  // moving item 0 down notes "moved down 1".
  void OnAfterMoveItemUp(int iItem) override { m_calls.push_back("moved up " + std::to_string(iItem)); }
  void OnAfterMoveItemDown(int iItem) override { m_calls.push_back("moved down " + std::to_string(iItem)); }

  std::vector<std::string> m_calls;
  BOOL m_allowRemove = TRUE;
};

// Positions of the buttons as OnClickButton, GetButton and GetButtonToolTip count them, not the
// flag bits that SetStandardButtons takes.
constexpr int kNew = 0;
constexpr int kDelete = 1;
constexpr int kUp = 2;
constexpr int kDown = 3;

// A list of three tools with the four standard buttons, under the US layout.
class EditListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    // The layout belongs to the thread and would outlast the test, so the old one is kept for
    // TearDown to put back.
    m_previousLayout = ::GetKeyboardLayout(0);
    ASSERT_NE(::LoadKeyboardLayoutW(L"00000409", KLF_ACTIVATE), nullptr);
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Tools", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 360),
                                  nullptr, 0));
    ASSERT_TRUE(m_list.Create(L"Menu contents:", WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 200), &m_parent, 16400));
    m_list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ASSERT_TRUE(m_list.SetStandardButtons(CDovoEditListBase::kNewButton | CDovoEditListBase::kDeleteButton |
                                          CDovoEditListBase::kUpButton | CDovoEditListBase::kDownButton));
    // The items get the indices 0 to 2 and the data 7 each. Adding them from code must not call
    // OnAfterAddItem, as RenamingToNothingKeepsTheText expects m_calls to be empty without
    // clearing it first.
    for (const wchar_t* text : {L"Notepad", L"Calculator", L"Paint"}) m_list.AddItem(text, 7);
  }
  void TearDown() override {
    // The child goes before its parent, and the pump then handles messages still waiting before
    // the next test builds its windows.
    m_list.DestroyWindow();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
    ::ActivateKeyboardLayout(m_previousLayout, 0);
  }

  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (int index = 0; index < m_list.GetCount(); ++index) texts.emplace_back(m_list.GetItemText(index).GetString());
    return texts;
  }
  // Null while no label is being edited, so the tests also use it to ask whether an editor is
  // open.
  HWND Editor() const { return reinterpret_cast<HWND>(::SendMessage(m_list.GetListHwnd(), LVM_GETEDITCONTROL, 0, 0)); }
  // The user types the text into the label editor and ends with the key.
  void FinishEditing(const wchar_t* text, WPARAM key) {
    const HWND editor = Editor();
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(editor, nullptr);
    ::SetWindowTextW(editor, text);
    ::SendMessageW(editor, WM_KEYDOWN, key, 0);
    // Lets anything posted at the end of the edit run before the caller looks at the items.
    wintest::pumpPendingMessages();
  }
  // Hands the control the notification its inner list would send for a key press. No key is really
  // pressed, so the state of keys such as Alt is not touched.
  void NotifyKey(WORD key) {
    NMLVKEYDOWN notify = {};
    notify.hdr.hwndFrom = m_list.GetListHwnd();
    notify.hdr.idFrom = CDovoEditListBox::kListId;
    notify.hdr.code = LVN_KEYDOWN;
    notify.wVKey = key;
    m_list.SendMessage(WM_NOTIFY, CDovoEditListBox::kListId, reinterpret_cast<LPARAM>(&notify));
  }
  // Looks at the New button only and takes it to stand for all four.
  BOOL ButtonsEnabled() const { return m_list.GetButton(kNew)->IsWindowEnabled(); }

  HKL m_previousLayout = nullptr;
  CWnd m_parent;
  NotingEditList m_list;
};

TEST_F(EditListBoxTest, ANewItemTakesItsTextOrGoesWhenLeftEmpty) {
  const struct {
    const char* name;
    const wchar_t* typed;
    WPARAM key;
    std::vector<std::wstring> texts;
    std::vector<std::string> calls;
  } cases[] = {
      {"named", L"Mail", VK_RETURN, {L"Notepad", L"Calculator", L"Paint", L"Mail"}, {"added 3"}},
      {"cancelled", L"Mail", VK_ESCAPE, {L"Notepad", L"Calculator", L"Paint"}, {}},
      {"left empty", L"", VK_RETURN, {L"Notepad", L"Calculator", L"Paint"}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_list.m_calls.clear();
    m_list.OnClickButton(kNew);
    // The new item is in the list as soon as its editor opens, before it has a name.
    // OnAfterAddItem waits for the name, so a cancelled or empty one notes nothing.
    ASSERT_EQ(m_list.GetCount(), 4);
    EXPECT_FALSE(ButtonsEnabled()) << "the caption buttons rest while a label is edited";
    FinishEditing(test.typed, test.key);
    EXPECT_EQ(Texts(), test.texts);
    EXPECT_EQ(m_list.m_calls, test.calls);
    EXPECT_TRUE(ButtonsEnabled());
    // Only the "named" case leaves a fourth item. It is taken out so that the next case again adds
    // at index 3; whatever this notes is cleared at the top of the loop.
    if (m_list.GetCount() == 4) m_list.RemoveItem(3);
  }
}

TEST_F(EditListBoxTest, RenamingToNothingKeepsTheText) {
  m_list.SelectItem(1);
  ASSERT_TRUE(m_list.EditItem(1));
  // An empty name drops a new item but leaves an existing one as it was, and the rename hook stays
  // silent. The second edit shows that the hook does come for a real change.
  FinishEditing(L"", VK_RETURN);
  EXPECT_EQ(m_list.GetItemText(1), CString(L"Calculator"));
  EXPECT_TRUE(m_list.m_calls.empty());

  ASSERT_TRUE(m_list.EditItem(1));
  FinishEditing(L"Calc", VK_RETURN);
  EXPECT_EQ(m_list.GetItemText(1), CString(L"Calc"));
  EXPECT_EQ(m_list.m_calls, (std::vector<std::string>{"renamed 1"}));
}

TEST_F(EditListBoxTest, MovesShiftTheItemWithItsDataButNotBeyondTheEnds) {
  // Marks Calculator, as the others carry 7. The cases share one list and each starts from the
  // order the last one left: "up" takes Calculator from 1 to 0 and "down" brings it back to 1,
  // where the final check looks for 42.
  m_list.SetItemData(1, 42);
  const struct {
    const char* name;
    int selected;
    int button;
    std::vector<std::wstring> texts;
    int selectedAfter;
    std::vector<std::string> calls;
  } cases[] = {
      {"up at the top", 0, kUp, {L"Notepad", L"Calculator", L"Paint"}, 0, {}},
      {"down at the bottom", 2, kDown, {L"Notepad", L"Calculator", L"Paint"}, 2, {}},
      {"up", 1, kUp, {L"Calculator", L"Notepad", L"Paint"}, 0, {"moved up 0"}},
      {"down", 0, kDown, {L"Notepad", L"Calculator", L"Paint"}, 1, {"moved down 1"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_list.m_calls.clear();
    m_list.SelectItem(test.selected);
    m_list.OnClickButton(test.button);
    EXPECT_EQ(Texts(), test.texts);
    EXPECT_EQ(m_list.GetSelItem(), test.selectedAfter);
    EXPECT_EQ(m_list.m_calls, test.calls);
  }
  EXPECT_EQ(m_list.GetItemData(1), 42u) << "the data travels with its item";
}

TEST_F(EditListBoxTest, DeletingTheSelectedLastItemSelectsTheNewLast) {
  m_list.SelectItem(2);
  m_list.OnClickButton(kDelete);
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Notepad", L"Calculator"}));
  EXPECT_EQ(m_list.GetSelItem(), 1);

  // Item 1 is selected by now. The refused click still asks about it, which is why "remove? 1"
  // stands twice in the list of calls at the end.
  m_list.m_allowRemove = FALSE;
  m_list.OnClickButton(kDelete);
  EXPECT_EQ(m_list.GetCount(), 2) << "the hook may keep the item";
  m_list.m_allowRemove = TRUE;

  m_list.OnClickButton(kDelete);
  m_list.OnClickButton(kDelete);
  EXPECT_EQ(m_list.GetCount(), 0);
  // With the last item gone there is nothing left to select, and -1 says so.
  EXPECT_EQ(m_list.GetSelItem(), -1);
  EXPECT_EQ(m_list.m_calls, (std::vector<std::string>{"remove? 2", "remove? 1", "remove? 1", "remove? 0"}));
}

TEST_F(EditListBoxTest, TheButtonsKeysWorkFromTheList) {
  m_list.SelectItem(0);
  NotifyKey(VK_DELETE);
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Calculator", L"Paint"}));
  NotifyKey(VK_INSERT);
  ASSERT_NE(Editor(), nullptr) << "Insert adds an item to name";
  FinishEditing(L"Mail", VK_RETURN);
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Calculator", L"Paint", L"Mail"}));
  // The test selects nothing after naming Mail, so F2 relies on the selection that adding the item
  // left behind.
  NotifyKey(VK_F2);
  EXPECT_NE(Editor(), nullptr) << "F2 renames the selection";
  // Escape closes the editor, so that TearDown does not destroy the list in the middle of an edit.
  FinishEditing(L"", VK_ESCAPE);
}

TEST_F(EditListBoxTest, ADoubleClickOnNoSelectionAddsAnItem) {
  m_list.SelectItem(0);
  // For the list view the index -1 means every item, so this one call clears the selection and the
  // focus mark wherever they are.
  ListView_SetItemState(m_list.GetListHwnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_EQ(m_list.GetSelItem(), -1);
  NMITEMACTIVATE click = {};
  click.hdr = {m_list.GetListHwnd(), CDovoEditListBox::kListId, static_cast<UINT>(NM_DBLCLK)};
  // An iItem of -1 tells that the double click hit no item.
  click.iItem = -1;
  m_list.SendMessage(WM_NOTIFY, CDovoEditListBox::kListId, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(m_list.GetCount(), 4);
  // The added item is still unnamed, so Escape takes it away again and the count falls from 4 to
  // 3.
  FinishEditing(L"", VK_ESCAPE);
  EXPECT_EQ(m_list.GetCount(), 3);
}

// Messages reach the list as the dialog's loop hands them over: first to
// PreTranslateMessage, then, unless it took them, to the list itself.
TEST_F(EditListBoxTest, ASecondClickOnTheSelectedItemRenamesIt) {
  const HWND items = m_list.GetListHwnd();
  CRect label;
  ListView_GetItemRect(items, 2, &label, LVIR_LABEL);
  // A point just inside the label of Paint, in client coordinates of the inner list, as mouse
  // messages carry them.
  const LPARAM at = MAKELPARAM(label.left + 4, label.CenterPoint().y);
  const auto click = [&](UINT message, WPARAM flags) {
    MSG msg = {items, message, flags, at, 0, {0, 0}};
    if (!m_list.PreTranslateMessage(&msg)) ::SendMessageW(items, message, flags, at);
  };
  ::SetFocus(items);
  click(WM_LBUTTONDOWN, MK_LBUTTON);
  click(WM_LBUTTONUP, 0);
  EXPECT_EQ(m_list.GetSelItem(), 2);
  EXPECT_EQ(Editor(), nullptr) << "a first click only selects";
  // The same two messages at the same point as before; what has changed is that item 2 is now
  // selected.
  click(WM_LBUTTONDOWN, MK_LBUTTON);
  click(WM_LBUTTONUP, 0);
  ASSERT_NE(Editor(), nullptr) << "a second one renames";
  FinishEditing(L"Brush", VK_RETURN);
  EXPECT_EQ(m_list.GetItemText(2), CString(L"Brush"));
}

TEST_F(EditListBoxTest, TheTooltipsNameTheButtonsKeys) {
  using keynames::Capitalised;
  using keynames::SystemName;
  // In the order of the button indices. The key names are asked for at run time, and only the
  // command words and the plus sign are spelled out.
  const CString expected[] = {
      L"New (" + Capitalised(SystemName(VK_INSERT)) + L")",
      L"Delete (" + Capitalised(SystemName(VK_DELETE)) + L")",
      L"Move Item Up (" + Capitalised(SystemName(VK_MENU)) + L"+" + Capitalised(SystemName(VK_UP)) + L")",
      L"Move Item Down (" + Capitalised(SystemName(VK_MENU)) + L"+" + Capitalised(SystemName(VK_DOWN)) + L")",
  };
  for (int button = 0; button < 4; ++button) {
    EXPECT_EQ(std::wstring(m_list.GetButtonToolTip(button).GetString()), std::wstring(expected[button].GetString()));
  }
}

TEST_F(EditListBoxTest, TheLookStyleReachesTheListAndEveryButton) {
  // Going on and then off checks that the style can be taken back as well as set.
  for (const BOOL on : {TRUE, FALSE}) {
    m_list.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, static_cast<WPARAM>(on));
    // FromHandlePermanent finds only a CWnd object already attached to the handle and never makes
    // a temporary one, so the cast sees the control's real class.
    auto* items = dynamic_cast<CDovoListCtrl*>(CWnd::FromHandlePermanent(m_list.GetListHwnd()));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->IsVisualManagerStyle(), on);
    for (int button = 0; button < 4; ++button) EXPECT_EQ(m_list.GetButton(button)->m_bVisualManagerStyle, on);
  }
}

// What a person sees: the caption with its title and four buttons over the list.
TEST_F(EditListBoxTest, TheCaptionShowsTheTitleAndTheButtons) {
  m_list.SelectItem(1);
  // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN takes in the buttons and the
  // inner list, so the capture does not catch a half-drawn control.
  m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_list.GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/edit-list-box.png"));
  CRect button;
  m_list.GetButton(kNew)->GetWindowRect(button);
  // GetWindowRect answers in screen coordinates; both rectangles are brought into the control's
  // own before they are compared.
  m_list.ScreenToClient(button);
  CRect client;
  m_list.GetClientRect(client);
  EXPECT_EQ(button.right, client.right - 1) << "the first button is the rightmost";
  CRect items;
  ::GetWindowRect(m_list.GetListHwnd(), items);
  m_list.ScreenToClient(items);
  EXPECT_EQ(items.top, button.bottom + 1) << "the list starts under the caption";
}

}  // namespace
