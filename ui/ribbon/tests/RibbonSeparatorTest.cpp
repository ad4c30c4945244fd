/*
 * Checks a ribbon separator's size, its direction, the line it draws, its quick access copy and
 * its entry in a list of commands. Size and direction are tested on bare elements. The drawing
 * tests put the separator on a ribbon, call its OnDraw and read the rectangles that a recording
 * look was handed, so no pixels are compared. Ordinary and quick access separators are recorded
 * apart, which lets a test see which kind was asked for.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

TEST(RibbonSeparatorSizeTest, ASeparatorIsFourByFourInEverySizeMode) {
  const struct {
    const char* mode;
    BOOL smallest;
    int reductions;
  } cases[] = {
      {"largest", FALSE, 0},
      {"smallest", TRUE, 0},
      {"reduced once", FALSE, 1},
      {"reduced twice", FALSE, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    for (const BOOL horizontal : {FALSE, TRUE}) {
      CDovoRibbonSeparator separator(horizontal);
      separator.SetInitialMode(c.smallest);
      // Each call asks for one reduction more, so the last case is reduced twice from its initial
      // mode.
      for (int step = 0; step < c.reductions; ++step) separator.SetCompactMode(TRUE);
      // No device context is given, as the size does not depend on measuring text.
      EXPECT_EQ(separator.GetSize(nullptr), CSize(4, 4));
    }
  }
}

TEST(RibbonSeparatorSizeTest, ASeparatorAmongAButtonsSubItemsLiesAcrossTheMenu) {
  CDovoRibbonButton button(0x9001, L"Paste");
  button.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9002, L"Paste Special"));
  // It is made vertical and inserted at index 0, ahead of Paste Special. Being added to a button
  // is what turns it horizontal.
  button.AddSubItem(std::make_unique<CDovoRibbonSeparator>(FALSE), 0);
  const auto* separator = dynamic_cast<const CDovoRibbonSeparator*>(button.GetSubItem(0));
  ASSERT_NE(separator, nullptr);
  EXPECT_TRUE(separator->IsHorizontal());
}

class RibbonSeparatorTest : public RibbonElementTest {
 protected:
  void Draw(CDovoRibbonSeparator& separator) {
    CClientDC dc(&m_ribbon);
    separator.OnDraw(&dc);
  }
  // Keeps what the separators ask to have drawn. It lasts for the whole test, so a loop over
  // several cases has to empty it in between.
  RibbonTestLook m_look;
};

TEST_F(RibbonSeparatorTest, TheLineRunsAcrossAMenuAndDownAPanel) {
  // In the rectangle (10, 10, 30, 60) the vertical line stands at the middle, x = 20, one pixel
  // wide and five short of top and bottom. The horizontal one lies at y = 35, one pixel high, and
  // takes the full width.
  const struct {
    const char* name;
    BOOL horizontal;
    BOOL addedToButton;
    CRect expected;
    BOOL vertical;
  } cases[] = {
      {"vertical in a panel", FALSE, FALSE, CRect(20, 15, 21, 55), TRUE},
      {"horizontal in a menu", TRUE, FALSE, CRect(10, 35, 30, 36), FALSE},
      {"made vertical, then a button's sub-item", FALSE, TRUE, CRect(10, 35, 30, 36), FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_look.m_separators.clear();
    CDovoRibbonSeparator separator(c.horizontal);
    PutOnRibbon(separator, CRect(10, 10, 30, 60));
    // The turn to horizontal needs no actual button, so null will do as the parent.
    if (c.addedToButton) separator.OnAddToParentButton(nullptr);
    Draw(separator);
    ASSERT_EQ(m_look.m_separators.size(), 1u);
    EXPECT_EQ(m_look.m_separators[0].rect, c.expected);
    EXPECT_EQ(m_look.m_separators[0].vertical, c.vertical);
    EXPECT_EQ(m_look.m_separators[0].bar, &m_ribbon);
  }
}

TEST_F(RibbonSeparatorTest, NothingIsDrawnWithoutARectangleOrABar) {
  CDovoRibbonSeparator hidden;
  PutOnRibbon(hidden, CRect(0, 0, 0, 0));
  Draw(hidden);
  // This one has a proper rectangle but no ribbon bar, the reverse of the first, so each condition
  // is tested by itself.
  CDovoRibbonSeparator barless;
  barless.SetRect(CRect(10, 10, 30, 60));
  Draw(barless);
  EXPECT_TRUE(m_look.m_separators.empty());
  EXPECT_TRUE(m_look.m_quickAccessSeparators.empty());
}

TEST_F(RibbonSeparatorTest, AQuickAccessCopyIsAShortSeparatorOfItsOwnClass) {
  CDovoRibbonSeparator separator(TRUE);
  PutOnRibbon(separator);
  // The caller owns the copy, so it goes straight into a unique_ptr.
  std::unique_ptr<CDovoBaseRibbonElement> copy(separator.CreateQATCopy());
  ASSERT_NE(copy, nullptr);
  auto* copied = dynamic_cast<CDovoRibbonSeparator*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsHorizontal());
  copied->SetParentRibbonBar(&m_ribbon);
  copied->SetRect(CRect(100, 2, 106, 24));
  Draw(*copied);
  // The short line is the rectangle (100, 2, 106, 24) drawn in by two pixels at the sides and
  // three at top and bottom.
  EXPECT_EQ(m_look.m_quickAccessSeparators, std::vector<CRect>{CRect(102, 5, 104, 21)});
  EXPECT_TRUE(m_look.m_separators.empty());
}

TEST_F(RibbonSeparatorTest, TheCustomizationListShowsABlankAndTheSeparatorLabel) {
  CDovoRibbonCommandsListBox list(&m_ribbon);
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  CDovoRibbonSeparator separator;
  const struct {
    LPCTSTR barLabel;
    LPCTSTR listed;
  } cases[] = {{L"", L" <Separator>"}, {L"-----", L" -----"}};
  // One separator is added under both labels. The listed text is the label with a space before it,
  // and the item data leads back to the separator.
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.barLabel).GetString());
    m_ribbon.SetSeparatorLabel(c.barLabel);
    const int index = separator.AddToListBox(&list, FALSE);
    ASSERT_GE(index, 0);
    CString text;
    list.GetText(index, text);
    EXPECT_EQ(text, c.listed);
    EXPECT_EQ(list.GetItemData(index), reinterpret_cast<DWORD_PTR>(&separator));
  }
  EXPECT_EQ(list.GetCount(), 2) << "separators are listed as often as they come";
}

}  // namespace
