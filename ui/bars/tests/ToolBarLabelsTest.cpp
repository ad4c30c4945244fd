/*
 * Checks how a toolbar fills in its button texts, keeps its tooltip tools in step with its buttons
 * and maps mnemonic letters to buttons. The tooltip tests create the bar, give it a tooltip, run a
 * layout and then ask the tooltip control itself what it holds. The mnemonic tests read the bar's
 * letter map after a rebuild, a removal or a layout. The tooltip helpers dereference the bar's
 * tooltip pointer, so create() and makeToolTip() have to run before them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ui/bars/tests/ToolBarTestSupport.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

using bartest::ToolBarTest;

// The test resources give 301 and 302 a prompt and a short text, 303 a
// prompt alone.
constexpr UINT kOpen = 301;
constexpr UINT kSaveAs = 302;
constexpr UINT kPromptOnly = 303;
constexpr UINT kToolbarTooltipType = 2;

class ToolBarLabelsTest : public ToolBarTest {
 protected:
  void TearDown() override {
    CDovoTooltipManager::DeleteToolTip(m_bar.m_pToolTip);
    ToolBarTest::TearDown();
  }
  // A failed ASSERT leaves just this helper, not the calling test, which would then go on to use
  // m_pToolTip.
  void makeToolTip() { ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_bar.m_pToolTip, &m_bar, kToolbarTooltipType)); }
  int toolCount() const { return m_bar.m_pToolTip->GetToolCount(); }
  // The rectangle of the bar's tool `id`, empty when there is none.
  CRect toolRect(UINT_PTR id) const {
    // The control finds a tool by the pair of hwnd and uId, and cbSize has to be set because it
    // tells the control which layout of the structure it is given.
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.hwnd = m_bar.GetSafeHwnd();
    info.uId = id;
    if (!m_bar.m_pToolTip->SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info))) return CRect();
    return info.rect;
  }
};

TEST_F(ToolBarLabelsTest, TheDefaultTextIsTheShortTextOfTheCommand) {
  // A failed lookup must leave the text as it was, hence "before" in those rows. They cover a
  // command without a short text, an id outside the test resources, the separator id 0 and the
  // largest UINT.
  const struct {
    UINT id;
    BOOL found;
    const wchar_t* text;
  } cases[] = {
      {kOpen, TRUE, L"Open"},  {kSaveAs, TRUE, L"Save &as"}, {kPromptOnly, FALSE, L"before"},
      {399, FALSE, L"before"}, {0, FALSE, L"before"},        {static_cast<UINT>(-1), FALSE, L"before"},
  };
  for (const auto& test : cases) {
    CDovoToolbarButton button(test.id, 0, L"before");
    EXPECT_EQ(m_bar.SetDefaultButtonText(&button), test.found) << test.id;
    EXPECT_EQ(button.m_strText, test.text) << test.id;
  }
}

TEST_F(ToolBarLabelsTest, TextLabelsFillEmptyButtonsWithTheirDefaultText) {
  create();
  add(kOpen);
  add(0);
  add(kSaveAs, L"Keep");
  add(kPromptOnly);
  m_bar.EnableTextLabels(TRUE);
  m_bar.CalcFixedLayout(FALSE, TRUE);
  EXPECT_EQ(m_bar.GetButtonText(0), L"Open");
  EXPECT_EQ(m_bar.GetButtonText(2), L"Keep");
  // This command has a prompt but no short text, so there is nothing to fill in and the label
  // stays empty.
  EXPECT_EQ(m_bar.GetButtonText(3), L"");
  EXPECT_TRUE(m_bar.m_bLabelRowValid);
}

// A separator leaves a gap in the tool IDs; refreshing again must not leave
// the tool after the gap twice.
TEST_F(ToolBarLabelsTest, EveryLayoutGivesOneToolPerButtonAtItsPlace) {
  create();
  makeToolTip();
  add(kOpen);
  add(0);
  add(kSaveAs);
  add(kPromptOnly);
  for (int layout = 1; layout <= 3; ++layout) {
    m_bar.AdjustLocations();
    EXPECT_EQ(toolCount(), 3) << layout;
  }
  EXPECT_EQ(m_bar.m_toolTipIds.GetCount(), 3);
  // A tool's id is the button's index plus one: button 0 has tool 1, the separator at index 1
  // would have tool 2, and button 3 has tool 4.
  EXPECT_EQ(toolRect(1), m_bar.GetButton(0)->m_rect);
  EXPECT_TRUE(toolRect(2).IsRectEmpty()) << "the separator";
  EXPECT_EQ(toolRect(4), m_bar.GetButton(3)->m_rect);
}

// A new tooltip style makes the bar build its tooltip again, with a tool for
// each button; other types leave it alone.
TEST_F(ToolBarLabelsTest, TheTooltipRefreshRebuildsTheToolsOfItsType) {
  create();
  makeToolTip();
  add(kOpen);
  add(0);
  add(kSaveAs);
  m_bar.AdjustLocations();
  const HWND first = m_bar.m_pToolTip->GetSafeHwnd();
  const WPARAM buttonType = 0x40;
  // The wParam is a mask of tooltip types. 0x40 lacks the toolbar bit 2, so the window must
  // survive; 0x42 below contains it and forces a rebuild.
  m_bar.SendMessage(DOVO_WM_UPDATETOOLTIPS, buttonType);
  EXPECT_EQ(m_bar.m_pToolTip->GetSafeHwnd(), first);
  EXPECT_EQ(toolCount(), 2);

  m_bar.SendMessage(DOVO_WM_UPDATETOOLTIPS, kToolbarTooltipType | buttonType);
  ASSERT_NE(m_bar.m_pToolTip, nullptr);
  EXPECT_FALSE(::IsWindow(first));
  EXPECT_TRUE(::IsWindow(m_bar.m_pToolTip->GetSafeHwnd()));
  EXPECT_EQ(toolCount(), 2);
  EXPECT_EQ(toolRect(1), m_bar.GetButton(0)->m_rect);
  EXPECT_EQ(toolRect(3), m_bar.GetButton(2)->m_rect);
  EXPECT_EQ(m_bar.m_toolTipIds.GetCount(), 2);
}

TEST_F(ToolBarLabelsTest, ABarOfSeparatorsHasNoTools) {
  create();
  makeToolTip();
  add(kOpen);
  add(0);
  add(kSaveAs);
  m_bar.AdjustLocations();
  EXPECT_EQ(toolCount(), 2);
  // Turning the two buttons into separators in place keeps the item count at three, so the next
  // layout has to drop tools it registered earlier.
  for (int index : {0, 2}) m_bar.GetButton(index)->m_nStyle = TBBS_SEPARATOR;
  m_bar.AdjustLocations();
  EXPECT_EQ(toolCount(), 0);
}

class ToolBarMnemonicsTest : public testing::Test {
 protected:
  // Adds a button showing `text` as it stands, or only its image.
  void add(const wchar_t* text, BOOL showText = TRUE) {
    // The unique_ptr frees the button if the insertion fails; once the bar has accepted it,
    // release() hands ownership over.
    auto button = std::make_unique<CDovoToolbarButton>(kOpen, 0, text);
    button->m_bText = showText;
    ASSERT_GE(m_bar.InsertButton(button.get()), 0);
    button.release();
  }
  std::set<UINT> keys() const {
    std::set<UINT> found;
    for (POSITION position = m_bar.m_mnemonicMap.GetStartPosition(); position != nullptr;) {
      UINT key = 0;
      CDovoToolbarButton* button = nullptr;
      m_bar.m_mnemonicMap.GetNextAssoc(position, key, button);
      found.insert(key);
    }
    return found;
  }

  // Declared before the bar, so it is constructed first and destroyed after it.
  ClassWideToolBarState m_classState;
  TestToolBar m_bar;
};

TEST_F(ToolBarMnemonicsTest, ButtonsShowingTheirTextAnswerToTheLetterAfterTheAmpersand) {
  add(L"&open");
  add(L"Save &as");
  add(L"&Close", FALSE);
  add(L"Trailing&");
  add(L"No mnemonic");
  m_bar.RebuildMnemonics();
  // Keys are upper case whatever the text uses. "&Close" is left out because its text is not
  // shown, and "Trailing&" because no letter follows the mark.
  EXPECT_EQ(keys(), (std::set<UINT>{L'O', L'A'}));
  CDovoToolbarButton* saveAs = nullptr;
  ASSERT_TRUE(m_bar.m_mnemonicMap.Lookup(L'A', saveAs));
  EXPECT_EQ(saveAs, m_bar.GetButton(1));
}

// "&&" shows one ampersand: it is no mnemonic, and the mark may follow it.
TEST_F(ToolBarMnemonicsTest, ADoubledAmpersandIsNoMnemonic) {
  add(L"Save && Close");
  add(L"Find && &replace");
  add(L"&&&Copy");
  add(L"Tail &&");
  m_bar.RebuildMnemonics();
  // In "&&&Copy" the first two ampersands are the literal one and the third marks C. The first and
  // last texts hold just a doubled ampersand and add no key.
  EXPECT_EQ(keys(), (std::set<UINT>{L'R', L'C'}));
  CDovoToolbarButton* copy = nullptr;
  ASSERT_TRUE(m_bar.m_mnemonicMap.Lookup(L'C', copy));
  EXPECT_EQ(copy, m_bar.GetButton(2));
}

TEST_F(ToolBarMnemonicsTest, RemovingAButtonTakesItsMnemonicAway) {
  add(L"&Open");
  add(L"Save &as");
  m_bar.RebuildMnemonics();
  // No rebuild follows, so the removal itself has to bring the map up to date.
  ASSERT_TRUE(m_bar.RemoveButton(0));
  EXPECT_EQ(keys(), (std::set<UINT>{L'A'}));
}

TEST_F(ToolBarLabelsTest, TheLayoutFindsTheMnemonicsOfNewTexts) {
  create();
  CDovoToolbarButton& open = add(kOpen, L"&Open");
  open.m_bText = TRUE;
  m_bar.CalcLayout(LM_HORZ);
  CDovoToolbarButton* found = nullptr;
  EXPECT_TRUE(m_bar.m_mnemonicMap.Lookup(L'O', found));
  // The text is written straight to the field, which tells the bar nothing; the next layout must
  // drop O and find M.
  open.m_strText = L"&Mail";
  m_bar.CalcLayout(LM_HORZ);
  EXPECT_FALSE(m_bar.m_mnemonicMap.Lookup(L'O', found));
  EXPECT_TRUE(m_bar.m_mnemonicMap.Lookup(L'M', found));
}

}  // namespace
