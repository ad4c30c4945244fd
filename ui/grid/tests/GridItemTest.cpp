#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

TEST(GridItem, KeepsAStringValueAndShowsIt) {
  CDovoGridItem item;
  item.SetValue(COleVariant(L"Re: \"quoted\" subject"), FALSE);
  ASSERT_EQ(V_VT(&item.GetValue()), VT_BSTR);
  EXPECT_STREQ(V_BSTR(&item.GetValue()), L"Re: \"quoted\" subject");
  EXPECT_EQ(item.GetLabel(), CString(L"Re: \"quoted\" subject"));
  item.SetValue(COleVariant(L"second"), FALSE);
  EXPECT_EQ(item.GetLabel(), CString(L"second"));
}

TEST(GridItem, IgnoresAValueOfAnotherTypeOnceItHoldsOne) {
  CDovoGridItem item;
  item.SetValue(COleVariant(L"text"), FALSE);
  item.SetValue(COleVariant(5L), FALSE);
  EXPECT_EQ(V_VT(&item.GetValue()), VT_BSTR);
  EXPECT_EQ(item.GetLabel(), CString(L"text"));
}

TEST(GridItem, FormatsEachValueTypeAsItsText) {
  CDovoGridCtrl grid;
  CDovoGridRow* row = grid.CreateRow(1);
  grid.AddRow(row, FALSE);
  VARIANT signedByte;
  ::VariantInit(&signedByte);
  V_VT(&signedByte) = VT_I1;
  V_I1(&signedByte) = 7;
  VARIANT big;
  ::VariantInit(&big);
  V_VT(&big) = VT_I8;
  V_I8(&big) = -5368709120LL;
  VARIANT unsignedBig;
  ::VariantInit(&unsignedBig);
  V_VT(&unsignedBig) = VT_UI8;
  V_UI8(&unsignedBig) = 18446744073709551615ULL;
  struct {
    COleVariant value;
    const wchar_t* text;
  } cases[] = {
      {COleVariant(3.14159), L"3.14"},
      {COleVariant(2.5f), L"2.50"},
      {COleVariant(-12L), L"-12"},
      {COleVariant(static_cast<short>(-3)), L"-3"},
      {COleVariant(static_cast<BYTE>(200)), L"200"},
      {COleVariant(signedByte), L""},
      {COleVariant(big), L"-5368709120"},
      {COleVariant(unsignedBig), L"18446744073709551615"},
      {COleVariant(static_cast<short>(VARIANT_TRUE), VT_BOOL), L"True"},
      {COleVariant(static_cast<short>(VARIANT_FALSE), VT_BOOL), L"False"},
      {COleVariant(), L""},
  };
  for (const auto& c : cases) {
    CDovoGridItem* item = new CDovoGridItem;
    row->AddItem(item);
    item->SetValue(c.value, FALSE);
    EXPECT_EQ(item->GetLabel(), CString(c.text)) << CStringA(c.text).GetString();
  }
}

TEST(GridItem, KeepsItsImage) {
  CDovoGridItem item;
  EXPECT_EQ(item.GetImage(), -1);
  item.SetImage(5, FALSE);
  EXPECT_EQ(item.GetImage(), 5);
}

}  // namespace
