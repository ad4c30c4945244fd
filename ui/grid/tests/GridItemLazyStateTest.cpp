/*
 * Checks that a grid item whose settings were never made reads and stores like one holding the
 * defaults, and that its label follows its value. Stored records are compared whole, with a record
 * built by hand as the yardstick. The label tests read the text before and after a change, so a
 * text kept too long shows up as a wrong label or a wrong count of formatting calls.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "ui/grid/CDovoGridItem.h"

namespace {

Bytes ItemBytes(CDovoGridItem& item) {
  return StoreBytes([&](CArchive& ar) { item.WriteToArchive(ar); });
}

// A new plain item's record written field by field: the defaults of the
// settings a cell makes only when one of them is set.
Bytes DefaultItemRecord() {
  return StoreBytes([](CArchive& ar) {
    ar << COleVariant() << DWORD{0} << CString() << CString() << CString();
    ar << 0;
    // The pair goes in as raw bytes with no count in front. Types and order here must match what
    // WriteToArchive writes, since one field more or less shifts the rest.
    const int dropDown[2] = {50, 400};
    ar.Write(dropDown, sizeof(dropDown));
    ar << TRUE << TRUE << DWORD{0x20} << 0 << 0 << static_cast<COLORREF>(-1) << static_cast<COLORREF>(-1) << -1;
  });
}

// Shows its text in capitals: a label that is not the value's own text.
class ShoutingItem : public CDovoGridItem {
 public:
  explicit ShoutingItem(const VARIANT& value) : CDovoGridItem(value) {}
  CString FormatItem() override {
    ++formatCount;
    CString text = CDovoGridItem::FormatItem();
    text.MakeUpper();
    return text;
  }
  int formatCount = 0;
};

TEST(GridItemLazyState, ANewItemReadsEverySettingItHasNotMadeAsTheDefault) {
  CDovoGridItem item;
  EXPECT_EQ(item.GetData(), 0u);
  EXPECT_EQ(item.GetOptionCount(), 0);
  EXPECT_TRUE(item.GetButtonRect().IsRectEmpty());
  EXPECT_EQ(item.GetMergedRangeObject(), nullptr);
  EXPECT_EQ(item.GetInPlaceWnd(), nullptr);
  EXPECT_EQ(item.GetComboWnd(), nullptr);
  EXPECT_EQ(item.GetSpinWnd(), nullptr);
  EXPECT_EQ(ItemBytes(item), DefaultItemRecord());
}

TEST(GridItemLazyState, SettingsReadBackAsDefaultsWriteANewItemsRecord) {
  CDovoGridItem item(COleVariant(), 7, L"mask", L"template", L"0123");
  item.AddOption(L"first");
  item.SetSpinRange(1, 9);
  item.SetBackgroundColor(RGB(1, 2, 3));
  item.SetTextColor(RGB(4, 5, 6));
  // Without a difference here, the comparison after loading would prove nothing.
  ASSERT_NE(ItemBytes(item), DefaultItemRecord());
  // The item already holds settings, so the defaults in the record must replace them, not be
  // skipped.
  LoadBytes(DefaultItemRecord(), [&](CArchive& ar) { EXPECT_TRUE(item.ReadFromArchive(ar, FALSE)); });
  EXPECT_EQ(item.GetData(), 0u);
  EXPECT_EQ(item.GetOptionCount(), 0);
  EXPECT_EQ(ItemBytes(item), DefaultItemRecord());
}

TEST(GridItemLazyState, ATextLabelFollowsEveryChangeOfTheValue) {
  CDovoGridItem item(COleVariant(L"first"));
  EXPECT_EQ(item.GetLabel(), CString(L"first"));
  EXPECT_EQ(item.GetLabel(), CString(L"first")) << "read again";
  EXPECT_TRUE(item.TextToVar(L"second"));
  EXPECT_EQ(item.GetLabel(), CString(L"second"));
  EXPECT_TRUE(item.EmptyValue(FALSE));
  EXPECT_EQ(item.GetLabel(), CString());
  EXPECT_TRUE(item.SetValue(COleVariant(L"third"), FALSE));
  EXPECT_EQ(item.GetLabel(), CString(L"third"));
  const COleVariant fourth(L"fourth");
  EXPECT_TRUE(item.ChangeType(&fourth));
  EXPECT_EQ(item.GetLabel(), CString(L"fourth"));
}

TEST(GridItemLazyState, ALabelOtherThanTheValuesTextIsKeptUntilTheValueChanges) {
  ShoutingItem item(COleVariant(L"quiet"));
  EXPECT_EQ(item.GetLabel(), CString(L"QUIET"));
  EXPECT_EQ(item.GetLabel(), CString(L"QUIET"));
  // Two reads, one FormatItem call: the capitals are kept after the first read, and only the new
  // value below brings the count to 2.
  EXPECT_EQ(item.formatCount, 1);
  EXPECT_TRUE(item.SetValue(COleVariant(L"loud"), FALSE));
  EXPECT_EQ(item.GetLabel(), CString(L"LOUD"));
  EXPECT_EQ(item.formatCount, 2);
}

}  // namespace
