/*
 * Feeds keys, mouse messages and focus changes to the edits inside toolbar buttons and checks what
 * the edit, its list and the bar do. Keys go through PreTranslateMessage, where TRUE means the
 * edit has dealt with the message and FALSE leaves it to normal handling; mouse messages are sent
 * straight to the window. The input seam supplies modifier keys and the cursor position, so
 * results do not hang on the real keyboard and mouse. Tests that give the focus away to a frame
 * put the bar into one first, and the prompt tests count pixels in colours of their own.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

using embeddedtest::ContextMenuRecorder;
using embeddedtest::EditColoursLook;

constexpr UINT kFolder = 350;
constexpr UINT kGoTo = 351;
// The menu resource of the test program whose first sub-menu starts with 401.
constexpr UINT kEditMenu = 140;
constexpr UINT kFirstMenuCommand = 401;

// The button has no windows yet; place() makes them. Selecting item 0 gives the list tests a known
// start.
std::unique_ptr<CDovoToolbarComboBoxButton> Combo(DWORD style = CBS_DROPDOWN) {
  auto combo = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, style, 120);
  for (LPCTSTR item : {L"Inbox", L"Sent", L"Drafts"}) combo->AddItem(item);
  combo->SelectItem(0);
  return combo;
}

std::unique_ptr<CDovoToolbarEditBoxButton> EditBox() {
  auto edit = std::make_unique<CDovoToolbarEditBoxButton>();
  edit->m_nID = kGoTo;
  edit->OnSize(90);
  return edit;
}

// Only the window, the message and the key matter, since the struct is handed straight to
// PreTranslateMessage and is not queued.
MSG KeyDown(const CWnd& window, WPARAM key) { return MSG{window.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {0, 0}}; }

class EmbeddedEditInputTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void SetUp() override {
    EmbeddedButtonTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, here with the machine's real key
    // and cursor state.
    ASSERT_TRUE(m_input.installed());
  }
  void TearDown() override {
    if (m_frame != nullptr) {
      // Back to the owner first, because destroying the frame destroys the windows inside it.
      m_bar.SetParent(CWnd::FromHandle(m_owner->handle()));
      m_frame->DestroyWindow();
    }
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
  // Puts the bar into a frame window, the top-level frame its edits give the focus back to.
  void putBarInFrame() {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
    m_frame->ShowWindow(SW_SHOWNOACTIVATE);
    m_bar.SetParent(m_frame);
  }
  // Lays the button out as the bar does, which hides a flat combo's own window.
  void measure(CDovoToolbarButton& button) {
    CClientDC dc(&m_bar);
    button.OnCalculateSize(&dc, CSize(23, 22), TRUE);
  }

  wintest::InputSeam m_input;
  // Deletes itself when destroyed.
  CFrameWnd* m_frame = nullptr;
};

// The first Down opens the list and leaves the selection at 0, the second moves it to 1, and Up
// brings it back to 0. The same Home message is then tried with the list open and closed.
TEST_F(EmbeddedEditInputTest, UpAndDownOpenTheListAndThenStepThroughIt) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  CDovoComboBox& list = *combo.GetComboBox();
  MSG down = KeyDown(edit, VK_DOWN);
  EXPECT_TRUE(edit.PreTranslateMessage(&down));
  EXPECT_TRUE(list.GetDroppedState());
  EXPECT_EQ(list.GetCurSel(), 0);
  EXPECT_TRUE(edit.PreTranslateMessage(&down));
  EXPECT_EQ(list.GetCurSel(), 1);
  MSG up = KeyDown(edit, VK_UP);
  EXPECT_TRUE(edit.PreTranslateMessage(&up));
  EXPECT_EQ(list.GetCurSel(), 0);
  // The open list's keys all go to the combo box.
  MSG home = KeyDown(edit, VK_HOME);
  EXPECT_TRUE(edit.PreTranslateMessage(&home));
  list.ShowDropDown(FALSE);
  // A closed list leaves Home to the edit.
  EXPECT_FALSE(edit.PreTranslateMessage(&home));
  // With Alt held, Down is the edit's own.
  m_input.press(VK_MENU);
  EXPECT_FALSE(edit.PreTranslateMessage(&down));
  EXPECT_FALSE(list.GetDroppedState());
}

TEST_F(EmbeddedEditInputTest, TypingInAComboAsksTheOwnerForNoProposals) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  edit.SetWindowText(L"");
  // Cleared after the text was emptied, so the count covers the typing alone.
  m_ownerMessages.clear();
  // One WM_CHAR for each letter up to the terminating zero, with a repeat count of 1.
  for (LPCTSTR c = L"Se"; *c != 0; ++c) edit.SendMessage(WM_CHAR, *c, 1);
  // A request that was posted rather than sent reaches the owner here, before the count.
  wintest::pumpPendingMessages();
  EXPECT_STREQ(combo.GetText(), L"Se");
  EXPECT_EQ(std::count(m_ownerMessages.begin(), m_ownerMessages.end(), DOVO_WM_EDIT_ON_FILL_AUTOCOMPLETE_LIST), 0);
}

TEST_F(EmbeddedEditInputTest, TheWheelTurnsAnOpenListOnly) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  // The wheel's turn is a signed value in the high word of wParam: -120 becomes 0xFF88 as a WORD.
  MSG wheel = {edit.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0, 0, {0, 0}};
  EXPECT_FALSE(edit.PreTranslateMessage(&wheel));
  combo.GetComboBox()->ShowDropDown(TRUE);
  EXPECT_TRUE(edit.PreTranslateMessage(&wheel));
  combo.GetComboBox()->ShowDropDown(FALSE);
}

TEST_F(EmbeddedEditInputTest, EnterWithCtrlOrAltHeldSendsNoCommand) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  for (const int modifier : {VK_CONTROL, VK_MENU}) {
    m_input.press(modifier);
    MSG enter = KeyDown(edit, VK_RETURN);
    edit.PreTranslateMessage(&enter);
    // Released before the next round, so Ctrl and Alt are each tried alone.
    m_input.release(modifier);
  }
  // A command that was posted would arrive here, so an empty list afterwards means none was sent
  // at all.
  wintest::pumpPendingMessages();
  EXPECT_TRUE(m_heard.empty());
}

TEST_F(EmbeddedEditInputTest, EscapeClosesTheListAndGivesTheFocusToTheFrame) {
  putBarInFrame();
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoToolbarEditBoxButton& box = place(EditBox(), 90);
  const struct {
    const char* name;
    CWnd* edit;
  } cases[] = {{"combo", combo.GetEditCtrl()}, {"edit box", box.GetEditBox()}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The edit box has no list, so the list is opened in the combo's round only.
    const BOOL comboEdit = test.edit == combo.GetEditCtrl();
    test.edit->SetFocus();
    if (comboEdit) combo.GetComboBox()->ShowDropDown(TRUE);
    MSG escape = KeyDown(*test.edit, VK_ESCAPE);
    EXPECT_TRUE(test.edit->PreTranslateMessage(&escape));
    EXPECT_EQ(::GetFocus(), m_frame->GetSafeHwnd());
    EXPECT_FALSE(combo.GetComboBox()->GetDroppedState());
  }
}

// Both controls get WS_TABSTOP before their windows are made. With just these two on the bar, Tab
// from the second comes round to the first.
TEST_F(EmbeddedEditInputTest, TabGivesTheFocusToTheNextControlOfTheBar) {
  CDovoToolbarComboBoxButton& combo = place(Combo(CBS_DROPDOWN | WS_TABSTOP), 120);
  auto made = EditBox();
  made->SetEditStyle(made->GetEditStyle() | WS_TABSTOP);
  CDovoToolbarEditBoxButton& box = place(std::move(made), 90);
  measure(combo);
  measure(box);
  combo.GetEditCtrl()->SetFocus();
  MSG tab = KeyDown(*combo.GetEditCtrl(), VK_TAB);
  EXPECT_TRUE(combo.GetEditCtrl()->PreTranslateMessage(&tab));
  EXPECT_EQ(::GetFocus(), box.GetEditBox()->GetSafeHwnd());
  tab = KeyDown(*box.GetEditBox(), VK_TAB);
  EXPECT_TRUE(box.GetEditBox()->PreTranslateMessage(&tab));
  EXPECT_EQ(::GetFocus(), combo.GetEditCtrl()->GetSafeHwnd());
}

// An edit is hot through the mouse or through the focus. When it has the focus, the mouse leaving
// changes nothing; it turns cold once the focus goes as well.
TEST_F(EmbeddedEditInputTest, TheMouseMakesAnEditHotUntilItLeavesAnUnfocusedEdit) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoToolbarEditBoxButton& box = place(EditBox(), 90);
  const struct {
    const char* name;
    CWnd* edit;
    // Asks the button, not the edit, whose CWnd pointer gives no access to IsHotEdit.
    std::function<BOOL()> hot;
  } cases[] = {{"combo", combo.GetEditCtrl(), [&combo] { return combo.IsHotEdit(); }},
               {"edit box", box.GetEditBox(), [&box] { return box.IsHotEdit(); }}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_FALSE(test.hot());
    test.edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(test.hot());
    test.edit->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(test.hot());
    test.edit->SetFocus();
    EXPECT_TRUE(test.hot());
    test.edit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    test.edit->SendMessage(WM_MOUSELEAVE);
    EXPECT_TRUE(test.hot());
    m_bar.SetFocus();
    EXPECT_FALSE(test.hot());
  }
}

TEST_F(EmbeddedEditInputTest, ARightClickShowsTheButtonsMenuAtTheCursorForTheBar) {
  CDovoToolbarComboBoxButton& combo = place(Combo(), 120);
  CDovoToolbarEditBoxButton& box = place(EditBox(), 90);
  combo.SetContextMenuID(kEditMenu);
  box.SetContextMenuID(kEditMenu);
  // While this object lives it is the program's context menu manager, so no real menu opens and
  // holds up the test.
  const ContextMenuRecorder menus;
  // The same point that the messages carry, so the expected place is 123, 45 by either route.
  m_input.setCursorPos(POINT{123, 45});
  for (CWnd* edit : {static_cast<CWnd*>(combo.GetEditCtrl()), static_cast<CWnd*>(box.GetEditBox())}) {
    edit->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit->GetSafeHwnd()), MAKELPARAM(123, 45));
  }
  ASSERT_EQ(menus.m_shown.size(), 2u);
  for (const auto& shown : menus.m_shown) {
    EXPECT_EQ(shown.firstCommand, kFirstMenuCommand);
    EXPECT_EQ(shown.at, CPoint(123, 45));
    // Menu commands go to the menu's owner, so they reach the bar and not the edit.
    EXPECT_EQ(shown.owner, m_bar.GetSafeHwnd());
  }
}

class ComboEditPromptTest : public EmbeddedEditInputTest {
 protected:
  // As a member the look exists before SetUp makes the bar and stays until after TearDown.
  EditColoursLook m_colours;
};

TEST_F(ComboEditPromptTest, AnEmptyUnfocusedEditShowsThePromptOnTheToolbarsEditColours) {
  auto made = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, CBS_DROPDOWN, 120);
  made->SetPrompt(L"Search mail");
  CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
  measure(combo);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  CRect client;
  edit.GetClientRect(client);
  // Erases and repaints before capturing, so pixels of an earlier state cannot be counted.
  const auto paint = [&edit] {
    edit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    return wintest::captureClient(edit.GetSafeHwnd());
  };
  const wintest::MemoryCanvas prompt = paint();
  ASSERT_TRUE(prompt.valid());
  // The prompt's letters cover part of the background, so half of the area is the bar to pass: a
  // client of 100 by 18 needs more than 900 pixels.
  EXPECT_GT(prompt.countPixels(EditColoursLook::kBackground, client), client.Width() * client.Height() / 2);
  EXPECT_GT(prompt.countPixels(EditColoursLook::kPrompt, client), 10);

  // Typed text, or the focus, takes the prompt away.
  edit.SetWindowText(L"x");
  const wintest::MemoryCanvas typed = paint();
  EXPECT_EQ(typed.countPixels(EditColoursLook::kPrompt, client), 0);
  // Nor does the edit's own prompt painting cover the text.
  EXPECT_EQ(typed.countPixels(dovoGlobalData.m_colorLightText, client), 0);
  edit.SetWindowText(L"");
  edit.SetFocus();
  EXPECT_EQ(paint().countPixels(EditColoursLook::kPrompt, client), 0);
  // The prompt comes back as soon as the focus leaves.
  m_bar.SetFocus();
  wintest::pumpPendingMessages();
  // Captured without calling paint, so the prompt can be there only if the edit had itself redrawn
  // on losing the focus.
  EXPECT_GT(wintest::captureClient(edit.GetSafeHwnd()).countPixels(EditColoursLook::kPrompt, client), 10);
}

// Glass changes the prompt colour alone: the grey takes the place of the look's prompt colour,
// while the background still comes from the look.
TEST_F(ComboEditPromptTest, OnGlassThePromptIsGreyOnTheToolbarsEditBackground) {
  auto made = std::make_unique<CDovoToolbarComboBoxButton>(kFolder, -1, CBS_DROPDOWN, 120);
  made->SetPrompt(L"Search mail");
  CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
  measure(combo);
  combo.SetOnGlass(TRUE);
  CDovoComboEdit& edit = *combo.GetEditCtrl();
  edit.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas canvas = wintest::captureClient(edit.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  CRect client;
  edit.GetClientRect(client);
  EXPECT_GT(canvas.countPixels(EditColoursLook::kBackground, client), client.Width() * client.Height() / 2);
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorGrayText, client), 10);
  EXPECT_EQ(canvas.countPixels(EditColoursLook::kPrompt, client), 0);
  combo.SetOnGlass(FALSE);
}

}  // namespace
