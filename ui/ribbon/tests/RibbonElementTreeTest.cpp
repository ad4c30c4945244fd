/*
 * Tests how ribbon elements become rows of a grid through AddToTree. The tests build elements on
 * the stack, add them to a grid that lives in the fixture's frame, and read the rows back. A
 * returned row means the element was added; null means it was passed over. A button's sub-items
 * travel with it, under its row when a parent row was given and beside it when none was.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

class RibbonElementTreeTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    // The base set-up has to run first, since the grid becomes a child of m_frame. Both columns
    // are in place before a row is added, which is why a row has two cells.
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_frame, 7));
    m_grid.InsertColumn(0, L"Command", 200);
    m_grid.InsertColumn(1, L"Key", 80);
  }
  static CString Label(const CDovoGridRow* row) { return CString(row->GetItem(0)->GetValue().bstrVal); }
  CDovoGridCtrl m_grid;
};

TEST_F(RibbonElementTreeTest, AnElementIsARowWithItsLabelUnlessItIsNoCommandOrAlreadyThere) {
  CDovoRibbonButton paste(0x9601, L"&Paste && go");
  CDovoGridRow* row = paste.AddToTree(&m_grid, nullptr);
  ASSERT_NE(nullptr, row);
  // The cast goes through CObject because the row keeps the address of that base, which need not
  // equal the button's own address.
  EXPECT_EQ(reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(&paste)), row->GetData());
  EXPECT_EQ(2, row->GetItemCount());
  EXPECT_EQ(CString(L"Paste & go"), Label(row));
  EXPECT_EQ(1, m_grid.GetRowCount());

  // Same command as the first button but another label: the command alone decides that it is there
  // already.
  CDovoRibbonButton again(0x9601, L"Paste");
  CDovoRibbonButton noCommand(0, L"Nothing");
  CDovoRibbonButton recentFile(0xE111, L"1 mail.eml");
  CDovoRibbonSeparator separator;
  CDovoRibbonLabel label(L"Clipboard");
  for (CDovoBaseRibbonElement* element :
       std::initializer_list<CDovoBaseRibbonElement*>{&again, &noCommand, &recentFile, &separator, &label}) {
    EXPECT_EQ(nullptr, element->AddToTree(&m_grid, nullptr)) << CStringA(element->GetText()).GetString();
  }
  EXPECT_EQ(1, m_grid.GetRowCount());
}

TEST_F(RibbonElementTreeTest, AMenuButtonsCommandsGoUnderItsRowWhichStartsClosed) {
  CDovoGridRow* parent = m_grid.CreateRow(m_grid.GetColumnCount());
  parent->AllowSubItems();
  m_grid.AddRow(parent, FALSE);

  CDovoRibbonButton paste(0x9601, L"Paste");
  paste.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9602, L"Paste special"));
  paste.AddSubItem(std::make_unique<CDovoRibbonButton>(0, L"No command"));
  paste.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9603, L"Paste as text"));
  CDovoGridRow* row = paste.AddToTree(&m_grid, parent);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(parent, row->GetParent());
  EXPECT_FALSE(row->IsExpanded());
  CList<CDovoGridRow*, CDovoGridRow*> subRows;
  row->GetSubItems(subRows);
  // Three sub-items give two rows: the one with command 0 is skipped and the one after it is still
  // added.
  ASSERT_EQ(2, subRows.GetCount());
  EXPECT_EQ(CString(L"Paste special"), Label(subRows.GetHead()));
  EXPECT_EQ(CString(L"Paste as text"), Label(subRows.GetTail()));
  // The same command under the same row is there already.
  CDovoRibbonButton again(0x9601, L"Paste");
  EXPECT_EQ(nullptr, again.AddToTree(&m_grid, parent));
}

TEST_F(RibbonElementTreeTest, WithoutAParentRowAMenuButtonsCommandsAreRowsOfTheirOwn) {
  CDovoRibbonButton paste(0x9601, L"Paste");
  paste.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9602, L"Paste special"));
  CDovoGridRow* row = paste.AddToTree(&m_grid, nullptr);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(0, row->GetSubItemsCount());
  ASSERT_EQ(2, m_grid.GetRowCount());
  EXPECT_EQ(nullptr, m_grid.GetRow(1)->GetParent());
  EXPECT_EQ(CString(L"Paste special"), Label(m_grid.GetRow(1)));
}

}  // namespace
