/*
 * Tests how a grid item holds a VARIANT, turns it into text and back, and deals with its row and
 * grid. The value tests work mostly on loose items and compare the results with the system's own
 * conversions where both should agree; refused changes must leave the old value in place. The
 * notification and hit tests need a real grid window, and the hit tests also need a layout pass
 * before the cells have rectangles. Items reach the grid through FillGrid or through a row's
 * AddItem.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridNotifyInfo.h"

namespace {

// A value of any type, made from 7 by the system's own conversion.
COleVariant SevenAs(VARTYPE type) {
  COleVariant seven(7L);
  COleVariant value;
  // A failed conversion is only recorded, because the ASSERT macros cannot be used in a function
  // that returns a value.
  EXPECT_EQ(::VariantChangeType(&value, &seven, 0, type), S_OK) << type;
  return value;
}

COleVariant Raw(VARTYPE type) {
  COleVariant value;
  // Only the type tag is set; the caller fills the matching field. This reaches types COleVariant
  // has no constructor for, and even tags that name no type.
  V_VT(&value) = type;
  return value;
}

// The types whose text the item writes as the system does.
bool FormatsLikeTheSystem(VARTYPE type) {
  switch (type) {
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
      return true;
    // Floating point values land here because the item shows two decimals, 3.14 for 3.14159, and
    // VT_I1 because the item shows no text for it.
    default:
      return false;
  }
}

// The types whose text the item reads with the system's meaning of a number.
bool ParsesLikeTheSystem(VARTYPE type) { return type != VT_BOOL && type != VT_I1 && type != VT_DATE; }

TEST(GridItem, KeepsAStringValueAndShowsIt) {
  CDovoGridItem item;
  EXPECT_TRUE(item.SetValue(COleVariant(L"Re: \"quoted\" subject"), FALSE));
  ASSERT_EQ(V_VT(&item.GetValue()), VT_BSTR);
  EXPECT_STREQ(V_BSTR(&item.GetValue()), L"Re: \"quoted\" subject");
  EXPECT_EQ(item.GetLabel(), CString(L"Re: \"quoted\" subject"));
  item.SetValue(COleVariant(L"second"), FALSE);
  EXPECT_EQ(item.GetLabel(), CString(L"second"));
}

TEST(GridItem, IgnoresAValueOfAnotherTypeOnceItHoldsOne) {
  CDovoGridItem item;
  item.SetValue(COleVariant(L"text"), FALSE);
  // The first value fixes the type: a number is refused, not converted to text. An item that is
  // still empty takes a value of any type.
  EXPECT_FALSE(item.SetValue(COleVariant(5L), FALSE));
  EXPECT_EQ(V_VT(&item.GetValue()), VT_BSTR);
  EXPECT_EQ(item.GetLabel(), CString(L"text"));
}

TEST(GridItem, FormatsEachValueTypeAsItsText) {
  CDovoGridCtrl grid;
  CDovoGridRow* row = grid.CreateRow(1);
  grid.AddRow(row, FALSE);
  COleVariant signedByte = Raw(VT_I1);
  V_I1(&signedByte) = 7;
  COleVariant big = Raw(VT_I8);
  // Needs more than 32 bits: a formatter that kept only the low half would show -1073741824.
  V_I8(&big) = -5368709120LL;
  COleVariant smallest = Raw(VT_I8);
  // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal. The
  // value also has no positive counterpart, which catches a formatter that negates first and then
  // writes digits.
  V_I8(&smallest) = -9223372036854775807LL - 1;
  COleVariant unsignedBig = Raw(VT_UI8);
  // With all 64 bits set, a formatter that took the value as signed would show -1.
  V_UI8(&unsignedBig) = 18446744073709551615ULL;
  COleVariant unsignedLong = Raw(VT_UI4);
  // Above the signed 32-bit limit of 2147483647; read as signed it would show -294967296.
  V_UI4(&unsignedLong) = 4000000000UL;
  COleVariant unsignedShort = Raw(VT_UI2);
  V_UI2(&unsignedShort) = 65535;
  COleVariant plainInt = Raw(VT_INT);
  V_INT(&plainInt) = -2147483647 - 1;
  COleVariant plainUnsigned = Raw(VT_UINT);
  V_UINT(&plainUnsigned) = 4294967295U;
  const struct {
    COleVariant value;
    const wchar_t* text;
  } cases[] = {
      {COleVariant(3.14159), L"3.14"},
      {COleVariant(2.5f), L"2.50"},
      {COleVariant(-12L), L"-12"},
      {COleVariant(static_cast<short>(-3)), L"-3"},
      {COleVariant(static_cast<BYTE>(200)), L"200"},
      {unsignedShort, L"65535"},
      {unsignedLong, L"4000000000"},
      {plainInt, L"-2147483648"},
      {plainUnsigned, L"4294967295"},
      {signedByte, L""},
      {big, L"-5368709120"},
      {smallest, L"-9223372036854775808"},
      {COleVariant(0L), L"0"},
      {COleVariant(static_cast<short>(-32768)), L"-32768"},
      {unsignedBig, L"18446744073709551615"},
      {COleVariant(static_cast<short>(VARIANT_TRUE), VT_BOOL), L"True"},
      {COleVariant(static_cast<short>(VARIANT_FALSE), VT_BOOL), L"False"},
      {COleVariant(), L""},
      {Raw(VT_NULL), L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.text).GetString());
    // A fresh item for each case, since one that already holds a value refuses another type.
    CDovoGridItem* item = new CDovoGridItem;
    row->AddItem(item);
    item->SetValue(c.value, FALSE);
    EXPECT_EQ(item->GetLabel(), CString(c.text));
    // A second check against the system keeps the expected texts in the table honest. The
    // invariant locale makes it independent of the machine's regional settings.
    if (FormatsLikeTheSystem(V_VT(&c.value))) {
      COleVariant system;
      ASSERT_EQ(::VariantChangeTypeEx(&system, const_cast<COleVariant*>(&c.value), LOCALE_INVARIANT, 0, VT_BSTR), S_OK);
      EXPECT_EQ(item->GetLabel(), CString(V_BSTR(&system)));
    }
  }
}

// The table sets the limits of a type beside the first number past them: 32767 is the top of
// VT_I2, so 32768 is refused, and 70000 too, which cut to 16 bits would pass as 4464. Whole
// numbers stop at the first character that is no digit, so "12abc" gives 12 and "abc" gives 0.
// Floating point types refuse "abc" but read empty text as 0. A null label means the text is not
// compared, only the result and the value.
TEST(GridItem, ParsesTextByTheTypeOfItsValueAndRefusesWhatDoesNotFit) {
  const struct {
    VARTYPE type;
    const wchar_t* text;
    bool accepted;
    const wchar_t* label;  // after the parse; a refusal keeps the value 7
  } cases[] = {
      {VT_I4, L"12abc", true, L"12"},
      {VT_I4, L"  -42", true, L"-42"},
      {VT_I4, L"+5", true, L"5"},
      {VT_I4, L"", true, L"0"},
      {VT_I4, L"abc", true, L"0"},
      {VT_I4, L"2147483647", true, L"2147483647"},
      {VT_I4, L"-2147483648", true, L"-2147483648"},
      {VT_I4, L"2147483648", false, L"7"},
      {VT_I4, L"99999999999999999999999", false, L"7"},
      {VT_INT, L"15", true, L"15"},
      {VT_I2, L"-32768", true, L"-32768"},
      {VT_I2, L"32768", false, L"7"},
      {VT_I2, L"70000", false, L"7"},
      {VT_UI1, L"255", true, L"255"},
      {VT_UI1, L"256", false, L"7"},
      {VT_UI1, L"-1", false, L"7"},
      {VT_UI2, L"65535", true, L"65535"},
      {VT_UI2, L"65536", false, L"7"},
      {VT_UI2, L"-1", false, L"7"},
      {VT_UI4, L"4000000000", true, L"4000000000"},
      {VT_UI4, L"4294967296", false, L"7"},
      {VT_UI4, L"-1", false, L"7"},
      {VT_UINT, L"4000000000", true, L"4000000000"},
      {VT_I8, L"-9223372036854775808", true, L"-9223372036854775808"},
      {VT_I8, L"9223372036854775808", false, L"7"},
      {VT_UI8, L"18446744073709551615", true, L"18446744073709551615"},
      {VT_UI8, L"18446744073709551616", false, L"7"},
      {VT_R8, L"3.14159", true, L"3.14"},
      {VT_R8, L"2.5 kB", true, L"2.50"},
      {VT_R8, L"", true, L"0.00"},
      {VT_R8, L"abc", false, L"7.00"},
      {VT_R8, L"1e400", false, L"7.00"},
      {VT_R4, L"2.5", true, L"2.50"},
      {VT_R4, L"", true, L"0.00"},
      {VT_R4, L"x", false, L"7.00"},
      {VT_R4, L"1e39", false, L"7.00"},
      {VT_CY, L"1234", true, nullptr},
      {VT_CY, L"abc", false, nullptr},
      {VT_DECIMAL, L"-12", true, nullptr},
      {VT_BSTR, L"Fwd: report", true, L"Fwd: report"},
      {VT_BOOL, L"True", true, L"True"},
      {VT_BOOL, L"true", true, L"False"},
      {VT_BOOL, L"", true, L"False"},
      {VT_I1, L"5", false, L""},
      {VT_DATE, L"2026-01-01", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " text \"" << CStringA(c.text).GetString() << "\"");
    // Starting from 7 tells a refusal, which leaves 7, from a parse that yields 0.
    CDovoGridItem item(SevenAs(c.type));
    const COleVariant before(item.GetValue());
    EXPECT_EQ(item.TextToVar(c.text) != FALSE, c.accepted);
    if (c.label != nullptr) {
      EXPECT_EQ(item.GetLabel(), CString(c.label));
    }
    if (!c.accepted) {
      EXPECT_TRUE(before == item.GetValue()) << "the value is kept";
    }
    // An item parsed as VT_INT ends up holding VT_I4; the other types in the table keep their own
    // tag.
    const VARTYPE stored = c.type == VT_INT ? static_cast<VARTYPE>(VT_I4) : c.type;
    EXPECT_EQ(V_VT(&item.GetValue()), stored);

    if (!ParsesLikeTheSystem(c.type)) continue;
    COleVariant text(c.text);
    COleVariant system;
    // The system's answer is used in three ways. Out of range means the item must refuse too,
    // success means the item must accept and hold the same value, and any other error proves
    // nothing, because the item is more lenient with text such as "12abc".
    const HRESULT result = ::VariantChangeTypeEx(&system, &text, LOCALE_INVARIANT, 0, stored);
    if (result == DISP_E_OVERFLOW) {
      EXPECT_FALSE(c.accepted) << "the system finds it out of range";
    }
    if (result != S_OK) continue;
    EXPECT_TRUE(c.accepted) << "the system reads it";
    // Both sides are widened to VT_R8 and compared with a small tolerance, because the last bits
    // may differ between two ways of reading the same decimal text.
    if (stored == VT_R4 || stored == VT_R8) {
      COleVariant ours;
      ::VariantChangeType(&ours, const_cast<VARIANT*>(&item.GetValue()), 0, VT_R8);
      ::VariantChangeType(&system, &system, 0, VT_R8);
      EXPECT_DOUBLE_EQ(V_R8(&ours), V_R8(&system));
    } else {
      EXPECT_TRUE(system == item.GetValue());
    }
  }
}

TEST(GridItem, ReadsBooleansAgainstTheGridsOwnTrueText) {
  CDovoGridCtrl grid;
  CDovoGridRow* row = grid.CreateRow(0);
  grid.AddRow(row, FALSE);
  CDovoGridItem* item = new CDovoGridItem(COleVariant(static_cast<short>(VARIANT_FALSE), VT_BOOL));
  row->AddItem(item);
  EXPECT_TRUE(item->TextToVar(L"True"));
  EXPECT_EQ(V_BOOL(&item->GetValue()), VARIANT_TRUE);
  // The return value says that the text was accepted, not that it means true. The comparison minds
  // case, so "TRUE" is not the true text and is stored as false without a refusal.
  EXPECT_TRUE(item->TextToVar(L"TRUE"));
  EXPECT_EQ(V_BOOL(&item->GetValue()), VARIANT_FALSE);
}

TEST(GridItem, ABooleanValueIsPickedFromAListNotTyped) {
  CDovoGridItem boolean(COleVariant(static_cast<short>(VARIANT_TRUE), VT_BOOL));
  // Bit 0 is what sets this apart from the 0x20 of a plain item; it goes with a cell that has a
  // button and cannot be edited.
  EXPECT_EQ(boolean.GetFlags(), 0x21u);
  EXPECT_FALSE(boolean.IsAllowEdit());
  EXPECT_TRUE(boolean.HasButton());
  CDovoGridItem text(COleVariant(L"a"), 42);
  EXPECT_EQ(text.GetFlags(), 0x20u);
  EXPECT_TRUE(text.IsAllowEdit());
  EXPECT_FALSE(text.HasButton());
  EXPECT_EQ(text.GetData(), 42u);
  CDovoGridItem empty;
  EXPECT_EQ(empty.GetFlags(), 0x20u);
}

TEST(GridItem, ItemsOfAMultiLineRowWrapFromTheTop) {
  CDovoGridRow row;
  // The line count is set before the item is added, because joining the row is what changes the
  // item's flags: 0x0610 here, while the one-line row below leaves them at 0x20.
  row.SetLines(2);
  CDovoGridItem* item = new CDovoGridItem(COleVariant(L"long text"));
  row.AddItem(item);
  EXPECT_EQ(item->GetFlags(), 0x0610u);
  CDovoGridRow single;
  CDovoGridItem* plain = new CDovoGridItem(COleVariant(L"short"));
  single.AddItem(plain);
  EXPECT_EQ(plain->GetFlags(), 0x20u);
}

TEST(GridItem, ChangesItsValueIntoTheTypeOfAnother) {
  CDovoGridItem item(COleVariant(12L));
  const COleVariant emptyText(L"");
  // The other value comes along with its type: the label turns empty and does not become "12".
  EXPECT_TRUE(item.ChangeType(&emptyText));
  ASSERT_EQ(V_VT(&item.GetValue()), VT_BSTR);
  EXPECT_EQ(item.GetLabel(), CString());
  // A null pointer counts as success and leaves the type as it was.
  EXPECT_TRUE(item.ChangeType(nullptr));
  EXPECT_EQ(V_VT(&item.GetValue()), VT_BSTR);
}

// A record variant without record information may not point at a record:
// the system refuses to copy or convert it.
COleVariant UncopyableRecord() {
  // Static, so that the pointer in the returned variant still points at something after the
  // function ends.
  static int record = 0;
  COleVariant value = Raw(VT_RECORD);
  V_RECORD(&value) = &record;
  return value;
}

TEST(GridItem, AValueThatCannotBeCopiedIsRefusedAndTheOldOneKept) {
  // 15 lies between VT_DECIMAL and VT_I1 and names no VARIANT type, so the system will not copy
  // it. The constructor has no result to return and leaves the item empty instead.
  const COleVariant badType = Raw(15);
  CDovoGridItem built(badType);
  EXPECT_EQ(V_VT(&built.GetValue()), VT_EMPTY);

  CDovoGridItem empty;
  EXPECT_FALSE(empty.SetValue(badType, FALSE));
  EXPECT_EQ(V_VT(&empty.GetValue()), VT_EMPTY);

  CDovoGridItem record;
  // A record tag with a null pointer can be copied. The item now holds the same type as the next
  // value, so the refusal that follows comes from the failed copy and not from a difference in
  // type.
  ASSERT_TRUE(record.SetValue(Raw(VT_RECORD), FALSE));
  EXPECT_FALSE(record.SetValue(UncopyableRecord(), FALSE));
  EXPECT_EQ(V_VT(&record.GetValue()), VT_RECORD);
  EXPECT_EQ(V_RECORD(&record.GetValue()), nullptr);
}

TEST(GridItem, AConversionThatFailsIsRefusedAndTheValueKept) {
  CDovoGridItem item(COleVariant(L"kept"));
  const COleVariant badType = Raw(15);
  // Two ways to fail: a target type that does not exist, and a target of a real type whose content
  // cannot be copied.
  EXPECT_FALSE(item.ChangeType(&badType));
  const COleVariant record = UncopyableRecord();
  EXPECT_FALSE(item.ChangeType(&record));
  EXPECT_EQ(item.GetLabel(), CString(L"kept"));
}

TEST(GridItem, AValueThatCannotBeClearedIsKept) {
  SAFEARRAY* numbers = ::SafeArrayCreateVector(VT_I4, 0, 3);
  COleVariant array;
  V_VT(&array) = VT_ARRAY | VT_I4;
  // From here the variant owns the array and frees it when it goes out of scope, so the test does
  // not destroy it itself.
  V_ARRAY(&array) = numbers;
  CDovoGridItem item;
  ASSERT_TRUE(item.SetValue(array, FALSE));
  SAFEARRAY* held = V_ARRAY(&item.GetValue());
  ASSERT_NE(held, numbers) << "the item holds its own copy";

  // The system refuses to free a locked array, which makes clearing the item's value fail on
  // demand. The lock must be on the item's own copy; locking the source array would not stop the
  // item.
  ASSERT_EQ(::SafeArrayLock(held), S_OK);
  EXPECT_FALSE(item.EmptyValue(FALSE));
  EXPECT_EQ(V_VT(&item.GetValue()), VT_ARRAY | VT_I4);
  EXPECT_EQ(V_ARRAY(&item.GetValue()), held);
  EXPECT_FALSE(item.ChangeType(&array)) << "the old value cannot go, so the new one cannot come";
  EXPECT_EQ(V_ARRAY(&item.GetValue()), held);
  // The lock has to go before the last EmptyValue, which shows that the same call succeeds once
  // nothing holds the array.
  ASSERT_EQ(::SafeArrayUnlock(held), S_OK);

  EXPECT_TRUE(item.EmptyValue(FALSE));
  EXPECT_EQ(V_VT(&item.GetValue()), VT_EMPTY);
}

TEST(GridItem, KeepsItsImage) {
  CDovoGridItem item;
  EXPECT_EQ(item.GetImage(), -1);
  item.SetImage(5, FALSE);
  EXPECT_EQ(item.GetImage(), 5);
}

// Counts how often its text is formatted.
class CountingItem : public CDovoGridItem {
 public:
  explicit CountingItem(const VARIANT& value) : CDovoGridItem(value) {}
  CString FormatItem() override {
    ++formatCount;
    return CDovoGridItem::FormatItem();
  }
  int formatCount = 0;
};

// Two columns and two rows of two cells each.
void FillGrid(CDovoGridCtrl& grid) {
  // Columns come first, then rows of two cells each, so cell 0 and cell 1 both have a column to
  // belong to.
  for (int i = 0; i < 2; ++i) grid.InsertColumn(i, L"c", 40);
  for (int i = 0; i < 2; ++i) grid.AddRow(grid.CreateRow(2), FALSE);
}

TEST(GridItem, AChangedOrResetItemTellsTheGridsOwner) {
  wintest::TestOwnerWindow owner;
  // The size is given so that the test can read a GridNotifyInfo out of the log after the calls
  // are over.
  owner.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
  owner.answer(DOVO_WM_GRID_ITEM_CHANGED, 1);
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(owner.handle()), 5));
  FillGrid(grid);
  CDovoGridRow* row = grid.GetRow(1);
  CDovoGridItem* item = row->GetItem(1);
  ASSERT_TRUE(item->SetValue(COleVariant(L"changed"), FALSE));

  item->OnValueChanged();
  EXPECT_TRUE(item->Reset(FALSE));
  // The row passes on the item and the position it is given; this call names column 0, unlike the
  // two before it.
  EXPECT_TRUE(row->OnItemChanged(row->GetItem(0), 1, 0));

  const auto entries = owner.entriesOf(DOVO_WM_GRID_ITEM_CHANGED);
  const struct {
    CDovoGridItem* item;
    int row;
    int column;
  } expected[] = {{item, 1, 1}, {item, 1, 1}, {row->GetItem(0), 1, 0}};
  // Three calls, three messages: the SetValue made earlier with FALSE sent none, while Reset sends
  // one even with FALSE.
  ASSERT_EQ(entries.size(), 3u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const GridNotifyInfo info = entries[i].recordAs<GridNotifyInfo>();
    // 5 is the control id given to Create, by which an owner can tell its grids apart.
    EXPECT_EQ(entries[i].wParam, 5u) << i;
    EXPECT_EQ(info.pItem, expected[i].item) << i;
    EXPECT_EQ(info.nRow, expected[i].row) << i;
    EXPECT_EQ(info.nColumn, expected[i].column) << i;
  }
  grid.DestroyWindow();
}

TEST(GridItem, WithoutAnOwnerAChangeSendsNothingAndKeepsTheValue) {
  wintest::TestOwnerWindow bystander;
  CDovoGridCtrl grid;
  // A popup with a null parent has no window to notify. CreateEx is called directly, with the
  // class name the grid's window class is registered under.
  ASSERT_TRUE(grid.CreateEx(0, dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl"), L"", WS_POPUP,
                            CRect(0, 0, 100, 100), nullptr, 0));
  FillGrid(grid);
  CDovoGridRow* row = grid.GetRow(0);
  CDovoGridItem* item = row->GetItem(0);
  ASSERT_TRUE(item->SetValue(COleVariant(L"kept"), FALSE));
  item->OnValueChanged();
  EXPECT_FALSE(row->OnItemChanged(item, 0, 0));
  EXPECT_EQ(item->GetLabel(), CString(L"kept"));
  EXPECT_TRUE(bystander.log().empty());

  // A row that was never added to a grid has no way to an owner either and returns FALSE as well.
  CDovoGridRow loose;
  EXPECT_FALSE(loose.OnItemChanged(item, 0, 0));
  grid.DestroyWindow();
}

TEST(GridItem, AChangedItemFormatsItsTextAgain) {
  CountingItem item(COleVariant(L"text"));
  item.GetLabel();
  item.GetLabel();
  EXPECT_EQ(item.formatCount, 1);
  // The value itself has not changed, yet the kept text must go, because the caller has said that
  // it may be out of date.
  item.OnValueChanged();
  EXPECT_EQ(item.GetLabel(), CString(L"text"));
  EXPECT_EQ(item.formatCount, 2);
}

TEST(GridItem, ResetGivesAnEmptyEditableCellWithTheDefaultLook) {
  CDovoGridItem item(COleVariant(static_cast<short>(VARIANT_TRUE), VT_BOOL), 42, L"mask", L"template", L"0123");
  item.SetImage(3, FALSE);
  ASSERT_FALSE(item.IsAllowEdit());
  ASSERT_TRUE(item.HasButton());
  EXPECT_TRUE(item.Reset(FALSE));
  EXPECT_EQ(V_VT(&item.GetValue()), VT_EMPTY);
  EXPECT_EQ(item.GetLabel(), CString());
  EXPECT_EQ(item.GetData(), 0u);
  EXPECT_EQ(item.GetImage(), -1);
  EXPECT_TRUE(item.IsAllowEdit());
  EXPECT_TRUE(item.IsEnabled());
  // A reset item is not quite a new one: its flags are 0, where a new item has 0x20.
  EXPECT_EQ(item.GetFlags(), 0u);
  EXPECT_FALSE(item.HasButton());
  EXPECT_TRUE(item.SetValue(COleVariant(7L), FALSE)) << "an empty cell takes any type";
}

TEST(GridItem, ResetChangesNothingWhenTheValueCannotBeCleared) {
  SAFEARRAY* numbers = ::SafeArrayCreateVector(VT_I4, 0, 3);
  COleVariant array;
  V_VT(&array) = VT_ARRAY | VT_I4;
  V_ARRAY(&array) = numbers;
  CDovoGridItem item(array, 42);
  item.SetImage(3, FALSE);
  SAFEARRAY* held = V_ARRAY(&item.GetValue());
  ASSERT_EQ(::SafeArrayLock(held), S_OK);
  // The value must be cleared before anything else is touched. If data or image were reset first,
  // a failure here would leave the cell half changed; 42 and 3 show that it does not.
  EXPECT_FALSE(item.Reset(FALSE));
  EXPECT_EQ(V_ARRAY(&item.GetValue()), held);
  EXPECT_EQ(item.GetData(), 42u);
  EXPECT_EQ(item.GetImage(), 3);
  // Unlocked so that the item can free its array when it is destroyed.
  ASSERT_EQ(::SafeArrayUnlock(held), S_OK);
}

// Opens the grid's accept-edit state to the tests.
class AcceptingGrid : public CDovoGridCtrl {
 public:
  void AcceptEdit(BOOL accept) { m_bAcceptEdit = accept; }
};

TEST(GridItem, MayStoreAnEditOnlyWhileTheGridAcceptsIt) {
  CDovoGridItem loose;
  // An item outside a grid has nobody to forbid the edit, so the answer is yes.
  EXPECT_TRUE(loose.CanUpdateData());
  AcceptingGrid grid;
  FillGrid(grid);
  CDovoGridItem* item = grid.GetRow(0)->GetItem(1);
  EXPECT_TRUE(item->CanUpdateData());
  // The answer is taken from the grid at each call and not stored in the item, so switching the
  // state back restores it.
  grid.AcceptEdit(FALSE);
  EXPECT_FALSE(item->CanUpdateData());
  grid.AcceptEdit(TRUE);
  EXPECT_TRUE(item->CanUpdateData());
}

TEST(GridItem, TakesTheAlignmentOfItsColumnAndLeftOutsideTheColumns) {
  CDovoGridItem loose;
  EXPECT_EQ(loose.GetAlign(), 0);
  CDovoGridCtrl grid;
  FillGrid(grid);
  CDovoGridRow* row = grid.GetRow(0);
  for (int column = 0; column < 2; ++column) {
    EXPECT_EQ(row->GetItem(column)->GetAlign(), grid.GetColumnAlign(column)) << column;
  }
  // A cell of a column the grid no longer has.
  CDovoGridItem* extra = new CDovoGridItem;
  row->AddItem(extra);
  // The columns are 0 and 1, so a third cell gets id 2, which matches no column, and falls back to
  // alignment 0.
  EXPECT_EQ(extra->GetColumnId(), 2);
  EXPECT_EQ(extra->GetAlign(), 0);
}

TEST(GridItem, IsHitInsideItsRectangleAndOnePixelRightOfIt) {
  wintest::TestOwnerWindow owner;
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(owner.handle()), 5));
  FillGrid(grid);
  // The cells get their rectangles from the layout pass, and the test points below are built from
  // them.
  grid.AdjustLayout();
  CDovoGridItem* item = grid.GetRow(1)->GetItem(1);
  const CRect rect = item->GetRect();
  ASSERT_FALSE(rect.IsRectEmpty());
  // The left and top edges belong to the cell and the bottom edge does not, as usual for a CRect,
  // but on the right one more pixel counts. With right at 80, x = 80 is a hit and x = 81 is a
  // miss.
  const struct {
    CPoint point;
    bool hit;
  } cases[] = {
      {rect.TopLeft(), true},
      {CPoint(rect.right - 1, rect.bottom - 1), true},
      {CPoint(rect.right, rect.top), true},
      {CPoint(rect.right + 1, rect.top), false},
      {CPoint(rect.left - 1, rect.top), false},
      {CPoint(rect.left, rect.top - 1), false},
      {CPoint(rect.left, rect.bottom), false},
  };
  for (const auto& test : cases) {
    int area = -1;
    EXPECT_EQ(item->HitTest(test.point, &area), test.hit ? item : nullptr) << test.point.x << "," << test.point.y;
    // The area is written only on a hit; after a miss the caller still finds the -1 it put in.
    EXPECT_EQ(area, test.hit ? 2 : -1) << test.point.x << "," << test.point.y;
    EXPECT_EQ(item->HitTest(test.point), test.hit ? item : nullptr);
  }
  grid.DestroyWindow();
}

class ScrolledGrid : public CDovoGridCtrl {
 public:
  // Only the offset changes. The cells keep their rectangles from the last layout pass, so a point
  // taken earlier still lies in the same cell.
  void ScrollTo(int x) { m_nHorzScrollOffset = x; }
};

// Cells of scrolled columns pass under the frozen ones: there the frozen
// cells are hit, never the scrolled ones.
TEST(GridItem, AScrolledCellUnderTheFrozenColumnsIsNotHit) {
  wintest::TestOwnerWindow owner;
  ScrolledGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), CWnd::FromHandle(owner.handle()), 5));
  FillGrid(grid);
  grid.AdjustLayout();
  CDovoGridRow* row = grid.GetRow(1);
  CDovoGridItem* frozen = row->GetItem(0);
  CDovoGridItem* scrolled = row->GetItem(1);
  // Taken before column 0 is widened, while the cell is still where the layout put it.
  const CPoint inScrolled = scrolled->GetRect().CenterPoint();
  // The frozen column grows over the scrolled one's place, as a layout pass
  // with the grid scrolled would show it.
  grid.GetColumnsInfo().SetColumnWidth(0, inScrolled.x + 20);
  grid.GetColumnsInfo().SetFrozenColumnCount(1);
  // Makes sure the frozen area really reaches past the test point; otherwise the case that expects
  // no hit would fail for the wrong reason.
  ASSERT_GT(grid.GetListRect().left + grid.GetColumnsInfo().GetFrozenWidth(), inScrolled.x);
  EXPECT_TRUE(grid.GetColumnsInfo().IsColumnFrozen(0));
  EXPECT_FALSE(grid.GetColumnsInfo().IsColumnFrozen(1));

  const struct {
    int scroll;
    int frozenColumns;
    bool hit;
  } cases[] = {{0, 1, true}, {40, 1, false}, {40, 0, true}, {40, -1, true}};
  // The hit is refused only when the grid is scrolled and has frozen columns. With offset 0
  // nothing has slid under them, and with a count of 0 or -1 there is nothing to slide under.
  for (const auto& test : cases) {
    grid.ScrollTo(test.scroll);
    grid.GetColumnsInfo().SetFrozenColumnCount(test.frozenColumns);
    EXPECT_EQ(scrolled->HitTest(inScrolled), test.hit ? scrolled : nullptr)
        << test.scroll << ", " << test.frozenColumns;
  }
  // The last case left the count at -1, so it is set again. The offset is still 40, which shows
  // that scrolling does not keep a frozen cell from being hit.
  grid.GetColumnsInfo().SetFrozenColumnCount(1);
  EXPECT_EQ(frozen->HitTest(frozen->GetRect().TopLeft()), frozen);
  grid.DestroyWindow();
}

}  // namespace
