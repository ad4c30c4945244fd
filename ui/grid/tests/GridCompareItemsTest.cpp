/*
 * Fixes the order in which the grid puts cells, rows and groups, and the text of a group caption.
 * Small factories build VARIANT values and wrap them in items, and tables of such factories feed
 * CompareItems with fresh items for each comparison. Row tests then set sort and group-by columns
 * on the grid's column info, because the direction of CompareRows and CompareGroups comes from
 * there. No grid window is created for this.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Sets only the type tag; the caller fills the union member that belongs to it.
VARIANT Value(VARTYPE type) {
  VARIANT value;
  ::VariantInit(&value);
  V_VT(&value) = type;
  return value;
}

VARIANT Int4(LONG number) {
  VARIANT value = Value(VT_I4);
  V_I4(&value) = number;
  return value;
}

VARIANT UInt4(ULONG number) {
  VARIANT value = Value(VT_UI4);
  V_UI4(&value) = number;
  return value;
}

VARIANT UInt8(ULONGLONG number) {
  VARIANT value = Value(VT_UI8);
  V_UI8(&value) = number;
  return value;
}

VARIANT Real8(double number, VARTYPE type = VT_R8) {
  VARIANT value = Value(type);
  // DATE is a double in the same place of the union, so this also fills a VT_DATE value.
  V_R8(&value) = number;
  return value;
}

VARIANT Real4(float number) {
  VARIANT value = Value(VT_R4);
  V_R4(&value) = number;
  return value;
}

VARIANT Bool(bool flag) {
  VARIANT value = Value(VT_BOOL);
  // VARIANT_TRUE is -1, so comparing the raw numbers would put true before false; the table below
  // expects the opposite.
  V_BOOL(&value) = flag ? VARIANT_TRUE : VARIANT_FALSE;
  return value;
}

VARIANT Byte(BYTE number) {
  VARIANT value = Value(VT_UI1);
  V_UI1(&value) = number;
  return value;
}

// An item that shows a text of its own, whatever its value.
class LabelledItem : public CDovoGridItem {
 public:
  LabelledItem(const VARIANT& value, LPCTSTR label) : CDovoGridItem(value), m_label(label) {}
  // The value of a Labelled item is VT_EMPTY, so this text is what a comparison has to go by.
  CString FormatItem() override { return m_label; }

 private:
  CString m_label;
};

struct ItemCase {
  const char* what;
  std::function<CDovoGridItem*()> left;
  std::function<CDovoGridItem*()> right;
  int expected;
};

CDovoGridItem* Item(const VARIANT& value) { return new CDovoGridItem(value); }
// COleVariant stores the text as a BSTR, so two such items have the same type, unlike a Text
// compared with a Labelled item.
CDovoGridItem* Text(LPCTSTR text) { return new CDovoGridItem(COleVariant(text)); }
CDovoGridItem* Labelled(LPCTSTR label) { return new LabelledItem(Value(VT_EMPTY), label); }
// The item has no text, which leaves the image index to decide.
CDovoGridItem* EmptyWithImage(int image) {
  CDovoGridItem* item = new CDovoGridItem();
  item->SetImage(image, FALSE);
  return item;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GridCompareItemsTest, CellsCompareByTheirTypeOrByTheirTexts) {
  // As numbers 5 precedes 12, but as texts "5" follows "12", since '5' comes after '1'. Two
  // strings follow the locale, so "a" precedes "B"; across types character codes decide, and 'a'
  // (97) follows 'B' (66). The large unsigned values would turn negative if read as signed:
  // 4000000000 would be -294967296 and would wrongly come first.
  const ItemCase cases[] = {
      {"numbers", [] { return Item(Int4(5)); }, [] { return Item(Int4(12)); }, -1},
      {"texts of numbers", [] { return Text(L"5"); }, [] { return Text(L"12"); }, 1},
      {"number and its text", [] { return Item(Int4(5)); }, [] { return Text(L"5"); }, 0},
      {"empty texts by image", [] { return EmptyWithImage(2); }, [] { return EmptyWithImage(0); }, 1},
      {"empty texts without images", [] { return EmptyWithImage(-1); }, [] { return EmptyWithImage(-1); }, 0},
      {"other types by text", [] { return Labelled(L"abc"); }, [] { return Labelled(L"abd"); }, -1},
      {"a prefix first", [] { return Labelled(L"abc"); }, [] { return Labelled(L"ab"); }, 1},
      {"lower case after upper case across types", [] { return Text(L"a"); }, [] { return Labelled(L"B"); }, 1},
      {"texts for the locale", [] { return Text(L"a"); }, [] { return Text(L"B"); }, -1},
      {"unsigned above the signed range", [] { return Item(UInt4(4000000000u)); }, [] { return Item(UInt4(1)); }, 1},
      {"unsigned 64-bit", [] { return Item(UInt8(~0ull)); }, [] { return Item(UInt8(1)); }, 1},
      {"bytes", [] { return Item(Byte(200)); }, [] { return Item(Byte(100)); }, 1},
      {"false before true", [] { return Item(Bool(false)); }, [] { return Item(Bool(true)); }, -1},
      {"single precision", [] { return Item(Real4(0.5f)); }, [] { return Item(Real4(0.25f)); }, 1},
      {"dates", [] { return Item(Real8(40000.5, VT_DATE)); }, [] { return Item(Real8(40000.5, VT_DATE)); }, 0},
      {"NaN after a number", [] { return Item(Real8(kNaN)); }, [] { return Item(Real8(1.0)); }, 1},
      {"number before NaN", [] { return Item(Real8(1.0)); }, [] { return Item(Real8(kNaN)); }, -1},
      {"NaN equals NaN", [] { return Item(Real8(kNaN)); }, [] { return Item(Real8(kNaN)); }, 0},
  };
  CDovoGridCtrl grid;
  for (const ItemCase& c : cases) {
    std::unique_ptr<CDovoGridItem> left(c.left());
    std::unique_ptr<CDovoGridItem> right(c.right());
    EXPECT_EQ(grid.CompareItems(left.get(), right.get()), c.expected) << c.what;
  }
}

// The sort needs a strict order: no pair may come first both ways.
TEST(GridCompareItemsTest, EveryPairOrdersTheSameBothWays) {
  // A null BSTR stands for an empty string by convention, so a comparison must cope with it beside
  // the allocated empty text.
  VARIANT nullText = Value(VT_BSTR);
  V_BSTR(&nullText) = nullptr;
  // Mixes types so that pairs take different routes: by value, by text, and with NaN, for which
  // each plain less-than test is false.
  const std::vector<std::function<CDovoGridItem*()>> values = {
      [] { return Item(Value(VT_NULL)); },
      [] { return Item(Value(VT_EMPTY)); },
      [] { return Item(Real8(kNaN)); },
      [] { return Item(Real8(-std::numeric_limits<double>::infinity())); },
      [] { return Item(Real8(1.0)); },
      [] { return Item(Real4(std::numeric_limits<float>::quiet_NaN())); },
      [] { return Item(Real4(2.0f)); },
      [] { return Item(UInt4(4000000000u)); },
      [] { return Item(UInt4(1)); },
      [] { return Item(UInt8(~0ull)); },
      [] { return Item(UInt8(1)); },
      [] { return Item(Int4(-5)); },
      [] { return Item(Int4(5)); },
      [] { return Text(L"5"); },
      [] { return Text(L""); },
      [nullText] { return Item(nullText); },
      [] { return Text(L"a"); },
      [] { return Text(L"B"); },
      [] { return Item(Bool(true)); },
  };
  CDovoGridCtrl grid;
  // Goes through the full square, so each value also meets a separate item equal to itself.
  for (size_t i = 0; i < values.size(); ++i) {
    for (size_t j = 0; j < values.size(); ++j) {
      std::unique_ptr<CDovoGridItem> left(values[i]());
      std::unique_ptr<CDovoGridItem> right(values[j]());
      const int forward = grid.CompareItems(left.get(), right.get());
      const int backward = grid.CompareItems(right.get(), left.get());
      // Negating a result also demands the same magnitude, which suits answers of -1, 0 and 1.
      EXPECT_EQ(forward, -backward) << "values " << i << " and " << j;
      if (i == j) {
        EXPECT_EQ(forward, 0) << "value " << i << " against itself";
      }
    }
  }
}

// A row of one cell per value, owned by the test.
std::unique_ptr<CDovoGridRow> RowOf(std::initializer_list<LONG> numbers) {
  auto row = std::make_unique<CDovoGridRow>();
  for (LONG number : numbers) row->AddItem(new CDovoGridItem(Int4(number)));
  return row;
}

class RowWithoutValues : public CDovoGridRow {
 public:
  BOOL HasValueField() const override { return FALSE; }
};

TEST(GridCompareItemsTest, RowsCompareInTheColumnsDirection) {
  CDovoGridCtrl grid;
  // The two columns order these rows in opposite ways, 1 before 2 but 7 after 3, so reading the
  // wrong column would show up.
  const auto low = RowOf({1, 7});
  const auto high = RowOf({2, 3});
  const auto shortRow = RowOf({9});
  EXPECT_EQ(grid.CompareRows(low.get(), high.get(), 0), 0) << "neither sorted nor grouped";
  grid.GetColumnsInfo().SetSortColumn(0, TRUE);
  EXPECT_LT(grid.CompareRows(low.get(), high.get(), 0), 0);
  grid.GetColumnsInfo().SetSortColumn(0, FALSE);
  EXPECT_GT(grid.CompareRows(low.get(), high.get(), 0), 0) << "descending";
  // Column 1 has no sort direction of its own, so as a group-by column it falls back to ascending
  // and 7 comes after 3.
  grid.GetColumnsInfo().InsertGroupColumn(0, 1);
  EXPECT_GT(grid.CompareRows(low.get(), high.get(), 1), 0) << "a group-by column ascends";
  // The short row has no cell in column 1, and a missing cell makes the rows equal.
  EXPECT_EQ(grid.CompareRows(low.get(), shortRow.get(), 1), 0) << "a row without the cell";
  RowWithoutValues noValues;
  // Column 0 still sorts descending, so 0 against 2 would give a positive result. The expected 0
  // shows that a row without values is not compared by its cells.
  noValues.AddItem(new CDovoGridItem(Int4(0)));
  EXPECT_EQ(grid.CompareRows(&noValues, high.get(), 0), 0);
  // This grid supplies no group numbers, so groups are compared just as rows are.
  EXPECT_EQ(grid.CompareGroups(low.get(), high.get(), 1), grid.CompareRows(low.get(), high.get(), 1));
}

// Rows are grouped by the tens of their first cell, numbers as captions.
class TensGrid : public CDovoGridCtrl {
 public:
  // The integer division puts 9 in group 0 and both 12 and 18 in group 1; a missing cell gives -1.
  // Reading V_I4 directly requires VT_I4 cells, which RowOf makes.
  int GetGroupNumber(const CDovoGridRow* row, int column) const override {
    const CDovoGridItem* item = row->GetItem(column);
    return item != nullptr ? V_I4(&item->GetValue()) / 10 : -1;
  }
};

TEST(GridCompareItemsTest, GroupNumbersOrderGroupsInTheColumnsDirection) {
  TensGrid grid;
  grid.GetColumnsInfo().InsertGroupColumn(0, 0);
  const auto nine = RowOf({9});
  const auto twelve = RowOf({12});
  const auto eighteen = RowOf({18});
  EXPECT_LT(grid.CompareGroups(nine.get(), twelve.get(), 0), 0);
  EXPECT_EQ(grid.CompareGroups(twelve.get(), eighteen.get(), 0), 0) << "one group of tens";
  // A grouped column that is also given a sort direction follows it, so group 0 now comes after
  // group 1.
  grid.GetColumnsInfo().SetSortColumn(0, FALSE);
  EXPECT_GT(grid.CompareGroups(nine.get(), twelve.get(), 0), 0) << "descending";
}

TEST(GridCompareItemsTest, AGroupCaptionNamesTheColumnAndTheCellText) {
  CDovoGridCtrl grid;
  grid.InsertColumn(0, L"From", 80);
  CDovoGridItem ann(COleVariant(L"Ann"));
  CDovoGridItem empty;
  EXPECT_STREQ(grid.GetGroupCaption(0, &ann), L"From: Ann");
  // The separator stays even when the cell has no text.
  EXPECT_STREQ(grid.GetGroupCaption(0, &empty), L"From: ");
}

}  // namespace
