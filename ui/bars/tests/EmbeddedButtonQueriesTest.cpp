/*
 * Puts to buttons with an embedded combo box or edit the questions a toolbar asks: their tooltip,
 * accessibility record, copy for a menu and the colours of their controls, and checks the mode the
 * edit is created in. The two derived classes can supply a tip of their own, which replaces the
 * text passed to OnUpdateToolTip. That call registers a tool with the fixture's tooltip control,
 * and toolText reads it back. Tooltips and customizing are switched by static flags, so the
 * teardown resets both.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>

#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/bars/tests/EmbeddedButtonTestSupport.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoAccessibilityRecord.h"
#include "ui/foundation/CDovoCommandManager.h"

namespace {

using embeddedtest::EditColoursLook;

constexpr UINT kFolder = 330;
constexpr UINT kGoTo = 331;
// The position the tests claim for a button on the bar. A tool on the bar is registered under the
// position plus one, so a button said to be at 4 becomes tool 5.
constexpr int kIndex = 3;

// A combo whose frame gives it a tip of its own.
class TippedCombo : public CDovoToolbarComboBoxButton {
 public:
  TippedCombo(DWORD kind) : CDovoToolbarComboBoxButton(kFolder, -1, kind, 120) {}
  // Answers FALSE while m_tip is empty, which leaves the caller's text in force.
  BOOL GetCustomToolTipText(CString& strText) override {
    if (m_tip.IsEmpty()) return FALSE;
    strText = m_tip;
    return TRUE;
  }
  CString m_tip;
};

class TippedEditBox : public CDovoToolbarEditBoxButton {
 public:
  BOOL GetCustomToolTipText(CString& strText) override {
    if (m_tip.IsEmpty()) return FALSE;
    strText = m_tip;
    return TRUE;
  }
  CString m_tip;
};

// The object is always a TippedEditBox, though the pointer is to its base class; a test that sets
// a custom tip relies on this when it casts back.
std::unique_ptr<CDovoToolbarEditBoxButton> EditBox(LPCTSTR contents) {
  auto edit = std::make_unique<TippedEditBox>();
  edit->m_nID = kGoTo;
  edit->OnSize(90);
  edit->SetContents(contents);
  return edit;
}

class EmbeddedButtonQueriesTest : public embeddedtest::EmbeddedButtonTest {
 protected:
  void SetUp() override {
    EmbeddedButtonTest::SetUp();
    ASSERT_TRUE(m_tips.Create(&m_bar));
  }
  void TearDown() override {
    // Goes before the base teardown, as it was created for the bar.
    m_tips.DestroyWindow();
    CDovoToolBar::m_bShowToolTips = TRUE;
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EmbeddedButtonTest::TearDown();
    GetCmdMgr()->ClearAllCmdImages();
  }
  // The text of the tool, empty when the tooltip has no such tool.
  CString toolText(CWnd* window, UINT_PTR id, CRect* rect = nullptr) const {
    // The text lies in a buffer inside this local object, so it is copied into the CString
    // returned. A test can tell a missing tool by the empty string.
    CToolInfo info;
    if (!m_tips.GetToolInfo(info, window, id)) return CString();
    if (rect != nullptr) *rect = info.rect;
    return info.lpszText;
  }

  EditColoursLook m_colours;
  CToolTipCtrl m_tips;
};

TEST_F(EmbeddedButtonQueriesTest, AFlatDropDownComboTipsOnItsEditAndADropListOnItsPlaceInTheBar) {
  auto dropDown = std::make_unique<TippedCombo>(CBS_DROPDOWN);
  auto dropList = std::make_unique<TippedCombo>(CBS_DROPDOWNLIST);
  CDovoToolbarComboBoxButton& typed = place(std::move(dropDown), 120);
  CDovoToolbarComboBoxButton& listed = place(std::move(dropList), 120);

  CString text = L"Folder";
  EXPECT_TRUE(typed.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  // The edit covers its part of the bar and gets the mouse there, so the tool is the edit's
  // window, under ID 0, and the bar gets no tool at this position.
  EXPECT_EQ(toolText(typed.GetEditCtrl(), 0), L"Folder");
  EXPECT_EQ(toolText(&m_bar, kIndex + 1), L"");

  text = L"Sort";
  EXPECT_TRUE(listed.OnUpdateToolTip(&m_bar, kIndex + 1, m_tips, text));
  CRect area;
  // A drop list has no edit to carry the tip, so the bar holds the tool, limited to the button's
  // rectangle.
  EXPECT_EQ(toolText(&m_bar, kIndex + 2, &area), L"Sort");
  EXPECT_EQ(area, listed.m_rect);
}

TEST_F(EmbeddedButtonQueriesTest, AComboGivesNoTipWhenVerticalOrWhenTipsAreOffAndTakesItsFramesTip) {
  auto made = std::make_unique<TippedCombo>(CBS_DROPDOWN);
  // Taken before the pointer is moved into place; the object stays where it is, so the reference
  // remains good and still gives access to m_tip.
  TippedCombo& combo = *made;
  place(std::move(made), 120);
  CClientDC dc(&m_bar);

  combo.m_tip = L"Pick a folder";
  CString text = L"Folder";
  EXPECT_TRUE(combo.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  // The text works both ways: the custom tip replaces "Folder" in the caller's string as well as
  // in the tool.
  EXPECT_EQ(text, L"Pick a folder");
  EXPECT_EQ(toolText(combo.GetEditCtrl(), 0), L"Pick a folder");
  // Removed so that the count of 0 at the end proves that neither of the refused calls registered
  // a tool.
  m_tips.DelTool(combo.GetEditCtrl());

  CDovoToolBar::m_bShowToolTips = FALSE;
  EXPECT_FALSE(combo.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  CDovoToolBar::m_bShowToolTips = TRUE;
  combo.OnCalculateSize(&dc, CSize(23, 22), FALSE);
  EXPECT_FALSE(combo.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  EXPECT_EQ(m_tips.GetToolCount(), 0);
}

TEST_F(EmbeddedButtonQueriesTest, AnEditBoxTipsOnItsEditOnceItHasOne) {
  auto made = EditBox(L"12");
  auto& edit = static_cast<TippedEditBox&>(*made);
  CString text = L"Go to";
  // Not yet placed, so there is no edit to carry a tool, and the call is refused.
  EXPECT_FALSE(edit.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  place(std::move(made), 90);
  EXPECT_TRUE(edit.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  EXPECT_EQ(toolText(edit.GetEditBox(), 0), L"Go to");
  // The old tool is removed first, so the text read below has to come from a new registration.
  m_tips.DelTool(edit.GetEditBox());
  edit.m_tip = L"Go to a page";
  EXPECT_TRUE(edit.OnUpdateToolTip(&m_bar, kIndex, m_tips, text));
  EXPECT_EQ(toolText(edit.GetEditBox(), 0), L"Go to a page");
}

TEST_F(EmbeddedButtonQueriesTest, AComboDescribesItselfByItsKindTextAndFocus) {
  const struct {
    DWORD kind;
    int role;
  } cases[] = {{CBS_DROPDOWN, ROLE_SYSTEM_COMBOBOX}, {CBS_DROPDOWNLIST, ROLE_SYSTEM_DROPLIST}};
  for (const auto& test : cases) {
    auto made = std::make_unique<TippedCombo>(test.kind);
    made->AddItem(L"Inbox");
    made->AddItem(L"Sent");
    made->SelectItem(1);
    CDovoToolbarComboBoxButton& combo = place(std::move(made), 120);
    SCOPED_TRACE(test.kind);
    CDovoAccessibilityRecord record;
    ASSERT_TRUE(combo.FillAccessibilityData(&m_bar, record));
    EXPECT_EQ(record.m_elementRole, test.role);
    EXPECT_EQ(record.m_elementState, STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(record.m_elementDefaultAction, L"Open");
    EXPECT_EQ(record.m_elementValue, L"Sent");
    // The click gives the combo the focus, which adds STATE_SYSTEM_FOCUSED to the state; role,
    // value and action do not depend on it.
    combo.OnClick(&m_bar, FALSE);
    ASSERT_TRUE(combo.FillAccessibilityData(&m_bar, record));
    EXPECT_EQ(record.m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    // Ends what the click began, before the next kind of combo is placed.
    combo.OnCancelMode();
  }
}

TEST_F(EmbeddedButtonQueriesTest, AnEditBoxDescribesItselfAsEditableTextHoldingWhatIsTyped) {
  CDovoToolbarEditBoxButton& edit = place(EditBox(L"12"), 90);
  edit.m_strText = L"Go to";
  // Changed in the control and read back with no messages pumped between, so the record has to
  // show 125 at once and not the 12 the button was made with.
  edit.GetEditBox()->SetWindowText(L"125");
  CDovoAccessibilityRecord record;
  ASSERT_TRUE(edit.FillAccessibilityData(&m_bar, record));
  EXPECT_EQ(record.m_elementRole, ROLE_SYSTEM_TEXT);
  EXPECT_EQ(record.m_elementState, STATE_SYSTEM_FOCUSABLE);
  EXPECT_EQ(record.m_elementDefaultAction, L"Edit");
  EXPECT_EQ(record.m_elementName, L"Go to");
  EXPECT_EQ(record.m_elementValue, L"125");
  edit.GetEditBox()->SetFocus();
  ASSERT_TRUE(edit.FillAccessibilityData(&m_bar, record));
  EXPECT_EQ(record.m_elementState, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
}

TEST_F(EmbeddedButtonQueriesTest, AnEditBoxMakesALookDrawnEditWithItsPromptAndCalculator) {
  const struct {
    BOOL calculator;
    int mode;
    // TRUE where PreTranslateMessage has to take the letter "a", so that it never reaches the
    // edit: a calculator field accepts no such letter, a plain one does.
    BOOL letterRefused;
  } cases[] = {{FALSE, CDovoEdit::BrowseMode_None, FALSE}, {TRUE, CDovoEdit::BrowseMode_Calculator, TRUE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.calculator);
    auto made = EditBox(L"");
    // Both settings are made while there is no edit, so they have to be applied when placing the
    // button creates it.
    made->EnableCalculator(test.calculator);
    made->SetPrompt(L"Page");
    CDovoToolbarEditBoxButton& edit = place(std::move(made), 90);
    CDovoToolbarEditCtrl& box = *edit.GetEditBox();
    EXPECT_TRUE(box.IsVisualManagerStyle());
    EXPECT_EQ(box.GetPrompt(), L"Page");
    EXPECT_EQ(box.GetMode(), test.mode);
    MSG letter = {box.GetSafeHwnd(), WM_CHAR, L'a', 0, 0, {0, 0}};
    EXPECT_EQ(box.PreTranslateMessage(&letter), test.letterRefused);
  }
}

TEST_F(EmbeddedButtonQueriesTest, AComboDroppedOnAMenuIsNamedByItsCommandsTipWhateverItsLabel) {
  const struct {
    // Command 301 has a tip that names the item "Open". Command 303 gives no name, so the item's
    // earlier text "kept" stands. The label "Folder" is used in neither case.
    UINT id;
    LPCTSTR expected;
  } cases[] = {{301, L"Open"}, {303, L"kept"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    CDovoToolbarComboBoxButton combo(test.id, -1, CBS_DROPDOWN, 0);
    combo.m_strText = L"Folder";
    CDovoToolbarMenuButton item;
    item.m_strText = L"kept";
    EXPECT_TRUE(combo.PrepareMenuItemCopy(item));
    EXPECT_EQ(item.m_strText, test.expected);
    EXPECT_EQ(combo.m_strText, L"Folder");
  }
}

TEST_F(EmbeddedButtonQueriesTest, WhileCustomizingTheBarColoursItsControlsWithTheLooksEditColours) {
  CDovoToolbarComboBoxButton& combo = place(std::make_unique<TippedCombo>(CBS_DROPDOWN), 120);
  CDovoToolbarEditBoxButton& edit = place(EditBox(L"12"), 90);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  CClientDC screen(&m_bar);
  // A memory DC receives the colours, so nothing is drawn on the screen.
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  for (const HWND control : {combo.GetEditCtrl()->GetSafeHwnd(), edit.GetEditBox()->GetSafeHwnd()}) {
    // Odd colours put in beforehand, afresh for each control, so that the values read back below
    // must have been set by the bar's handler.
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    // The message an edit sends its parent before painting, sent by hand here: the DC and the
    // control go in, and the background brush comes back. It must be the look's own brush, not
    // another of the same colour.
    const auto brush = reinterpret_cast<HBRUSH>(m_bar.SendMessage(
        WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(control)));
    EXPECT_EQ(brush, m_colours.m_background.GetSafeHandle());
    EXPECT_EQ(dc.GetTextColor(), EditColoursLook::kText);
    EXPECT_EQ(dc.GetBkColor(), EditColoursLook::kBackground);
  }
}

}  // namespace
