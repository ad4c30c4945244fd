/*
 * Tests a ribbon edit element together with the real windows it types, spins and clears through.
 * The size tests need no window. The others share a fixture that shows a frame with a ribbon and
 * puts one edit on a panel; LayOut then gives the edit a rectangle, and typing, focus moves and
 * clicks reach it as messages. What it sends is seen at two points: the reason at the moment of
 * sending, and the text when the frame handles the posted command. A test therefore lays out
 * before it uses Window() and pumps before it reads m_commands.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoClearButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSpinButtonCtrl.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::DpiScale;
using ribbontest::FixedTextMeasure;
using ribbontest::ScreenDC;

constexpr UINT kFontSize = 0x9301;

// A frame that keeps each command with the edit's reason and text as the
// handler sees them.
class ReasonFrame : public CFrameWnd {
 public:
  struct Command {
    UINT id;
    int reason;
    CString text;
  };
  std::vector<Command> m_commands;
  CDovoRibbonEdit* m_edit = nullptr;

 protected:
  // Commands with a zero lParam come from no control window; they are kept and end here.
  // Notifications from child controls carry a window handle and go on to the base class, as does
  // everything once m_edit is null.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && lParam == 0 && m_edit != nullptr) {
      m_commands.push_back({LOWORD(wParam), m_edit->GetNotifyReason(), m_edit->GetEditText()});
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// An edit that keeps the reason of each command it sends, as it sends it:
// the commands are posted, so their handler sees the reason of the last.
class SendingEdit : public CDovoRibbonEdit {
 public:
  using CDovoRibbonEdit::CDovoRibbonEdit;
  BOOL NotifyCommand(BOOL bWithDelay) override {
    // The reason is noted before the base class runs, so the record holds what was set when the
    // sending began.
    m_sentReasons.push_back(m_nNotifyReason);
    return CDovoRibbonEdit::NotifyCommand(bWithDelay);
  }
  std::vector<int> m_sentReasons;
};

TEST(RibbonEditSizeTest, TheBoxIsScaledUnlessKeptAtItsWidth) {
  // A width of 100 becomes 150 at scale 1.5 and 125 at 1.25. With m_bDontScaleInHighDPIMode set it
  // stays 100 at the same 1.5.
  const struct {
    double scale;
    BOOL keepUnscaled;
    int box;
  } cases[] = {{1.5, FALSE, 150}, {1.5, TRUE, 100}, {1.0, FALSE, 100}, {1.25, FALSE, 125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " unscaled " << c.keepUnscaled);
    DpiScale scale(c.scale);
    CDovoRibbonEdit edit(kFontSize, 100);
    edit.m_bDontScaleInHighDPIMode = c.keepUnscaled;
    EXPECT_EQ(edit.GetEditBoxWidth(), c.box);
  }
}

TEST(RibbonEditSizeTest, AnOddTextHeightCountsOneMoreAndTheCategoryImagesSetTheMargin) {
  // The height is odd so that the rounding shows: 13 counts as 14, which makes the first edit 14 +
  // 6 - 1 = 19 high and the second 14 + 8 - 1 = 21.
  FixedTextMeasure measure(13);
  ScreenDC dc;
  CDovoRibbonEdit alone(kFontSize, 100);
  // 14 high with the constructor's margin of 3 above and below, less one.
  EXPECT_EQ(alone.GetIntermediateSize(dc.get()), CSize(100, 14 + 2 * 3 - 1));

  CDovoRibbonCategory category;
  category.GetSmallImages().SetImageSize(CSize(16, 16));
  CDovoRibbonEdit edit(kFontSize, 100);
  // The margin follows the small images of the parent category, so the edit gets its category
  // before it is measured. Images of 16 by 16 make the margin 4 instead of 3.
  edit.SetParentCategory(&category);
  EXPECT_EQ(edit.GetIntermediateSize(dc.get()).cy, 14 + 2 * 4 - 1);
  EXPECT_EQ(edit.GetMargin().cy, 4);
}

TEST(RibbonEditSizeTest, TheLabelWidensTheElementButNotItsCompactOrQuickAccessSize) {
  FixedTextMeasure measure(13);
  ScreenDC dc;
  CDovoRibbonEdit edit(kFontSize, 80, L"Size:");
  edit.OnCalcTextSize(dc.get());
  // The label adds its text width plus 4 to the box of 80. The compact size leaves the label out
  // and is the bare 80.
  const int label = FixedTextMeasure::Width(L"Size:") + 2 * 2;
  EXPECT_EQ(edit.GetIntermediateSize(dc.get()).cx, 80 + label);
  EXPECT_EQ(edit.GetLabelWidth(), label);
  EXPECT_EQ(edit.GetCompactSize(dc.get()).cx, 80);
  // In this mode the width set with TRUE counts: the result is 40, without the constructor's 80
  // and without the label.
  edit.m_bAllCompactMode = TRUE;
  edit.SetWidth(40, TRUE);
  EXPECT_EQ(edit.GetIntermediateSize(dc.get()).cx, 40);
}

// A shown frame with a ribbon, a category with a panel, and an edit in it,
// laid out on the ribbon so that its window exists.
class RibbonEditTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new ReasonFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Font");
    auto edit = std::make_unique<SendingEdit>(kFontSize, 100, L"Size");
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. From
    // then on the panel owns the edit.
    m_edit = edit.get();
    m_panel->Add(std::move(edit));
    m_frame->m_edit = m_edit;
  }
  // The frame forgets the edit first, so that a command arriving during destruction does not read
  // it. The window handle is tested instead of m_frame, since the frame object is deleted with its
  // window. The last pump takes leftover messages out of the queue before the next test.
  void TearDown() override {
    m_frame->m_edit = nullptr;
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }

  // Gives the edit its bar, its measured text and its rectangle before OnAfterChangeRect, which
  // places the window from them. A fatal assertion only leaves this function, so callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE to stop the test too.
  void LayOut(CDovoRibbonEdit& edit, const CRect& rect) {
    edit.SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    edit.OnCalcTextSize(&dc);
    edit.m_rect = rect;
    edit.OnAfterChangeRect(&dc);
    ASSERT_NE(edit.GetEditCtrl(), nullptr);
  }
  // Valid only after LayOut, since the control is dereferenced without a check.
  CDovoRibbonEditCtrl& Window() { return *m_edit->GetEditCtrl(); }
  // A key as the program's message loop hands it on: its window's
  // PreTranslateMessage first, then the window itself.
  void Key(UINT key) {
    MSG msg{Window().GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
    if (!Window().PreTranslateMessage(&msg)) ::SendMessage(msg.hwnd, WM_KEYDOWN, key, 0);
    wintest::pumpPendingMessages();
  }
  // Sends bare WM_CHAR messages with no key-down before them. Keys that act on WM_KEYDOWN, such as
  // Enter and Escape, have to go through Key.
  void Type(const wchar_t* text) {
    for (const wchar_t* c = text; *c != 0; ++c) Window().SendMessage(WM_CHAR, *c, 0);
  }
  // Leaving the edit posts its command, so the queue is pumped for the frame to receive it.
  void FocusElsewhere() {
    m_frame->SetFocus();
    wintest::pumpPendingMessages();
  }

  // Members are destroyed in reverse order, so the application object outlives the ribbon.
  SandboxedApplication m_application;
  ReasonFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonPanel* m_panel = nullptr;
  SendingEdit* m_edit = nullptr;  // the panel's
};

// The rich edit the element types in honours plain-text mode and reports
// each change of its text, which is how the element follows the typing.
TEST_F(RibbonEditTest, TheRichEditWindowIsPlainTextAndReportsEveryChange) {
  m_edit->SetEditText(L"10");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  ASSERT_NE(m_edit->GetEditCtrl(), nullptr);
  // EM_GETTEXTMODE returns several mode flags together, so the plain-text bit is picked out before
  // comparing.
  EXPECT_EQ(Window().SendMessage(EM_GETTEXTMODE) & TM_PLAINTEXT, static_cast<LRESULT>(TM_PLAINTEXT));
  EXPECT_TRUE(Window().GetEventMask() & ENM_CHANGE);
  CString shown;
  Window().GetWindowText(shown);
  EXPECT_STREQ(shown.GetString(), L"10");
  Window().SetFocus();
  // Puts the caret behind the text with nothing selected, so the 5 is appended to 10 and gives 105
  // instead of replacing it.
  Window().SetSel(-1, -1);
  Type(L"5");
  EXPECT_STREQ(m_edit->GetEditText().GetString(), L"105");
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(RibbonEditTest, TheWindowLiesInTheBoxAtTheRightOfTheElement) {
  DpiScale scale(1.5);
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 250, 32)));
  CRect window;
  Window().GetWindowRect(window);
  // GetWindowRect answers in screen coordinates, while the element's rectangle is in those of the
  // ribbon's client area.
  m_ribbon.ScreenToClient(window);
  // At scale 1.5 the box of 100 is 150 wide and ends at the element's right edge, so it starts at
  // 250 - 150 = 100. The window sits 2 inside it at the sides and 3 at top and bottom: (102, 13,
  // 248, 29).
  EXPECT_EQ(window, CRect(250 - 150 + 2, 10 + 3, 250 - 2, 32 - 3));
  EXPECT_TRUE(Window().IsWindowVisible());
  // An empty rectangle hides the window but does not destroy it, so Window() can still be asked
  // afterwards.
  m_edit->m_rect.SetRectEmpty();
  CClientDC dc(&m_ribbon);
  m_edit->OnAfterChangeRect(&dc);
  EXPECT_FALSE(Window().IsWindowVisible());
}

TEST_F(RibbonEditTest, EnterSendsOnceAndTheLossOfFocusAfterItNothing) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  Window().SetFocus();
  Type(L"12");
  Key(VK_RETURN);
  ASSERT_EQ(m_frame->m_commands.size(), 1u);
  EXPECT_EQ(m_frame->m_commands[0].id, kFontSize);
  EXPECT_EQ(m_edit->m_sentReasons, (std::vector<int>{CDovoRibbonEdit::NotifyEnter}));
  EXPECT_STREQ(m_frame->m_commands[0].text.GetString(), L"12");
  // Enter has ended the editing, which is why the loss of focus that follows finds nothing left to
  // send.
  EXPECT_FALSE(m_edit->IsEditing());
  FocusElsewhere();
  EXPECT_EQ(m_frame->m_commands.size(), 1u);

  Window().SetFocus();
  Window().SetSel(-1, -1);
  Type(L"4");
  FocusElsewhere();
  // The record still holds the Enter from above as 1; the 2 is the loss of focus just now. The new
  // 4 went behind the kept 12, hence 124 below.
  EXPECT_EQ(m_edit->m_sentReasons, (std::vector<int>{1, 2}));
  ASSERT_EQ(m_frame->m_commands.size(), 2u);
  EXPECT_STREQ(m_frame->m_commands[1].text.GetString(), L"124");
  // Nothing is typed in this round, so the third command shows that a changed text is not needed
  // for one to be sent.
  Window().SetFocus();
  FocusElsewhere();
  EXPECT_EQ(m_frame->m_commands.size(), 3u) << "each arrival of the focus arms one notification";
}

TEST_F(RibbonEditTest, EscapeRestoresTheTextTheEditHadAtFocus) {
  m_edit->SetEditText(L"Arial");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  Window().SetFocus();
  // Everything is selected so that the typing replaces Arial. This comes after SetFocus, because
  // the text to restore is the one present when the focus arrived.
  Window().SetSel(0, -1);
  Type(L"Tahoma");
  // The element has already followed the typing, so Escape has two texts to put back: the window's
  // and the element's.
  ASSERT_STREQ(m_edit->GetEditText().GetString(), L"Tahoma");
  Key(VK_ESCAPE);
  CString shown;
  Window().GetWindowText(shown);
  EXPECT_STREQ(shown.GetString(), L"Arial");
  EXPECT_STREQ(m_edit->GetEditText().GetString(), L"Arial");
  EXPECT_NE(::GetFocus(), Window().GetSafeHwnd());
}

TEST_F(RibbonEditTest, ASpinClickWhileEditingTakesTheTypedValueFirst) {
  // The spin buttons are enabled before the layout, so that their control exists once the edit has
  // been laid out.
  m_edit->EnableSpinButtons(1, 72);
  m_edit->SetEditText(L"10");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  CDovoRibbonSpinButtonCtrl* spin = m_edit->GetSpinCtrl();
  ASSERT_NE(spin, nullptr);
  Window().SetFocus();
  Window().SetSel(0, -1);
  Type(L"20");
  CRect rect;
  spin->GetClientRect(rect);
  // A point 2 below the top edge lies in the upper button, the one that steps the value up.
  const CPoint upper(rect.CenterPoint().x, rect.top + 2);
  MSG press{spin->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(upper.x, upper.y), 0, {}};
  if (!spin->PreTranslateMessage(&press)) spin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, press.lParam);
  spin->SendMessage(WM_LBUTTONUP, 0, press.lParam);
  wintest::pumpPendingMessages();
  // The press first takes over the typed 20 and sends it as a loss of focus, then steps to 21 and
  // sends that as a spin. Stepping from the old 10 would have given 11.
  EXPECT_EQ(m_edit->m_sentReasons, (std::vector<int>{CDovoRibbonEdit::NotifyFocusLost, CDovoRibbonEdit::NotifySpin}));
  ASSERT_EQ(m_frame->m_commands.size(), 2u);
  EXPECT_STREQ(m_frame->m_commands[1].text.GetString(), L"21")
      << "the handler of the spin's command sees the stepped value";
}

TEST_F(RibbonEditTest, TheClearButtonEmptiesTheTextAndSendsNothing) {
  m_edit->EnableSearchMode(TRUE, L"Search");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 180, 32)));
  CDovoClearButton* clear = m_edit->GetClearButton();
  ASSERT_NE(clear, nullptr);
  EXPECT_FALSE(clear->IsWindowVisible()) << "nothing to clear";
  Window().SetFocus();
  Type(L"inbox");
  EXPECT_TRUE(clear->IsWindowVisible());
  // The click is played as the button's own notification: its control id in the low word,
  // BN_CLICKED in the high word and its window handle in lParam.
  m_ribbon.SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(clear->GetSafeHwnd()), BN_CLICKED),
                       reinterpret_cast<LPARAM>(clear->GetSafeHwnd()));
  wintest::pumpPendingMessages();
  EXPECT_STREQ(m_edit->GetEditText().GetString(), L"");
  CString shown;
  Window().GetWindowText(shown);
  EXPECT_STREQ(shown.GetString(), L"");
  EXPECT_FALSE(clear->IsWindowVisible());
  EXPECT_EQ(::GetFocus(), Window().GetSafeHwnd());
  // The queue was pumped after the click, so an empty list also rules out a command that was only
  // posted.
  EXPECT_TRUE(m_frame->m_commands.empty());
}

TEST_F(RibbonEditTest, SettingTheTextReachesTheQuickAccessCopyWithTheSameReason) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kFontSize});
  std::vector<CDovoBaseRibbonElement*> elements;
  m_ribbon.GetElementsByID(kFontSize, elements);
  CDovoRibbonEdit* copy = nullptr;
  // The lookup by id finds the panel's edit as well as the toolbar's copy, so the one that is not
  // m_edit is the copy.
  for (CDovoBaseRibbonElement* element : elements) {
    if (element != m_edit) copy = dynamic_cast<CDovoRibbonEdit*>(element);
  }
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->IsQATMode());
  // The copy gets a rectangle of its own, and with it a window whose shown text can be compared.
  ASSERT_NO_FATAL_FAILURE(LayOut(*copy, CRect(300, 4, 340, 24)));
  ASSERT_NE(copy->GetEditCtrl(), nullptr);

  // The reason is set before the text, because SetEditText hands both on to the other edits with
  // this id.
  m_edit->m_nNotifyReason = CDovoRibbonEdit::NotifySpin;
  m_edit->SetEditText(L"14");
  EXPECT_STREQ(copy->GetEditText().GetString(), L"14");
  CString shown;
  copy->GetEditCtrl()->GetWindowText(shown);
  EXPECT_STREQ(shown.GetString(), L"14");
  EXPECT_EQ(copy->GetNotifyReason(), CDovoRibbonEdit::NotifySpin);

  // The same in the other direction, with another reason, so that a NotifySpin left from the first
  // half cannot pass for the result.
  copy->m_nNotifyReason = CDovoRibbonEdit::NotifyEnter;
  copy->SetEditText(L"16");
  EXPECT_STREQ(m_edit->GetEditText().GetString(), L"16");
  EXPECT_EQ(m_edit->GetNotifyReason(), CDovoRibbonEdit::NotifyEnter);
}

// A press elsewhere on the ribbon ends the typing; one on the edit's own box
// (where its window sits) leaves it typing.
TEST_F(RibbonEditTest, APressElsewhereOnTheRibbonEndsTheTypingOneOnTheEditDoesNot) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  // The press is shown only to the ribbon's PreTranslateMessage and not dispatched, so any change
  // of focus comes from there. With the element at (10, 10, 150, 32), the point (20, 20) is inside
  // it and (200, 20) is to its right.
  const auto press = [this](int x, int y) {
    MSG msg{m_ribbon.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y), 0, {}};
    m_ribbon.PreTranslateMessage(&msg);
    wintest::pumpPendingMessages();
  };
  Window().SetFocus();
  ASSERT_TRUE(m_edit->IsEditing());
  press(20, 20);
  EXPECT_TRUE(m_edit->IsEditing());
  EXPECT_EQ(::GetFocus(), Window().GetSafeHwnd());
  press(200, 20);
  EXPECT_FALSE(m_edit->IsEditing());
  EXPECT_NE(::GetFocus(), Window().GetSafeHwnd());
}

}  // namespace

namespace {

// Calls one of the string getters through a member pointer, so that a table can list them. The
// caller owns the returned BSTR, so it is copied before it is freed. A getter that returns no
// string leaves it null, which gives an empty CString and may be passed to SysFreeString.
CString Text(HRESULT (STDMETHODCALLTYPE IAccessible::*query)(VARIANT, BSTR*), IAccessible& object, VARIANT child,
             HRESULT* result) {
  BSTR text = nullptr;
  *result = (object.*query)(child, &text);
  const CString copy(text);
  ::SysFreeString(text);
  return copy;
}

// Accessibility calls name their target by a VT_I4 number: CHILDID_SELF for the object itself,
// other numbers for its children.
VARIANT Child(long id) {
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// A reader asking the edit's window about itself hears the element's name,
// text, description and keys, and a text field; about anything else, what
// the system says of the window.
TEST_F(RibbonEditTest, TheWindowAnswersForItselfWithItsElementsTextsAsATextField) {
  // COM must be running on this thread until the accessible object is released at the end.
  // SUCCEEDED also accepts S_FALSE, the answer when it was already initialized.
  ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
  m_edit->SetEditText(L"12");
  m_edit->SetDescription(L"Sets the size of the letters");
  m_edit->SetKeys(L"FS");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_edit, CRect(10, 10, 150, 32)));
  IAccessible* window = nullptr;
  ASSERT_EQ(::AccessibleObjectFromWindow(Window().GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&window)),
            S_OK);
  // The system's own object for the same window serves as the yardstick for every question that is
  // not about the window itself.
  IAccessible* system = Window().GetStandardAccessible();
  ASSERT_NE(system, nullptr);

  // In the expected keys, H comes from the category label &Home and FS from SetKeys.
  const struct {
    const char* name;
    HRESULT (STDMETHODCALLTYPE IAccessible::*query)(VARIANT, BSTR*);
    const wchar_t* expected;
  } texts[] = {
      {"name", &IAccessible::get_accName, L"Size"},
      {"value", &IAccessible::get_accValue, L"12"},
      {"description", &IAccessible::get_accDescription, L"Sets the size of the letters"},
      {"keys", &IAccessible::get_accKeyboardShortcut, L"Alt, H, FS"},
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.name);
    HRESULT result = E_FAIL;
    EXPECT_STREQ(Text(c.query, *window, Child(CHILDID_SELF), &result).GetString(), c.expected);
    EXPECT_EQ(result, S_OK);
    // Past itself the window says what the system says.
    for (VARIANT other : {Child(1), VARIANT{}}) {
      // Child(1) names a child, and VARIANT{} is VT_EMPTY and names nothing. The number in the
      // latter is 0 like CHILDID_SELF, so the type has to be looked at as well to tell it from the
      // window itself.
      HRESULT systemResult = E_FAIL;
      const CString systemText = Text(c.query, *system, other, &systemResult);
      EXPECT_STREQ(Text(c.query, *window, other, &result).GetString(), systemText.GetString());
      EXPECT_EQ(result, systemResult);
    }
  }
  VARIANT role{};
  EXPECT_EQ(window->get_accRole(Child(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
  // AccessibleObjectFromWindow returned a counted reference, which has to be given back before COM
  // is shut down.
  window->Release();
  ::CoUninitialize();
}

}  // namespace
