/*
 * Checks single property values: one class that wraps a variant and one that holds an ordered list
 * of image numbers, both reached through a common base. Most tests run a table of cases through
 * the same checks, with the expected result beside each input. Values are followed from
 * constructor to getter, through comparison and copying, and finally into archive bytes and back.
 * Conversions that fail are expected to throw a COM error carrying the result code, while a span
 * out of range is reported by its status.
 */
#include <afxdisp.h>
#include <comdef.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/planner/model/CDovoAppointmentProperty.h"
#include "ui/planner/model/CDovoAppointmentPropertyImages.h"
#include "ui/planner/model/tests/ArchiveBytes.h"

namespace {

using archivebytes::Loaded;
using archivebytes::Stored;
using archivebytes::Writer;

TEST(AppointmentPropertyTest, ConstructorsFixTheVariantType) {
  // The constructor chosen by the argument decides the stored type: a span becomes a VT_R8 number
  // of days, and DWORD and long both become VT_I4. The default constructor leaves VT_EMPTY, the
  // one type in the table that counts as not valid.
  const struct {
    std::unique_ptr<CDovoAppointmentProperty> property;
    VARTYPE type;
  } cases[] = {
      {std::make_unique<CDovoAppointmentProperty>(), VT_EMPTY},
      {std::make_unique<CDovoAppointmentProperty>(COleDateTime(2024, 5, 6, 9, 0, 0)), VT_DATE},
      {std::make_unique<CDovoAppointmentProperty>(COleDateTimeSpan(1, 12, 0, 0)), VT_R8},
      {std::make_unique<CDovoAppointmentProperty>(TRUE), VT_BOOL},
      {std::make_unique<CDovoAppointmentProperty>(CString(L"Lunch")), VT_BSTR},
      {std::make_unique<CDovoAppointmentProperty>(L"Lunch"), VT_BSTR},
      {std::make_unique<CDovoAppointmentProperty>(static_cast<DWORD>(0xFF000000)), VT_I4},
      {std::make_unique<CDovoAppointmentProperty>(-3L), VT_I4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.property->GetType(), c.type);
    EXPECT_EQ(c.property->IsValid(), c.type != VT_EMPTY);
  }
}

TEST(AppointmentPropertyTest, GettersConvertTheValue) {
  const COleDateTime date(2024, 5, 6, 9, 30, 0);
  EXPECT_EQ(CDovoAppointmentProperty(date).GetDate(), date);
  // A date is a number of days with the time as its fraction, so reading it as a span gives that
  // same number.
  EXPECT_EQ(CDovoAppointmentProperty(date).GetSpan().GetTotalDays(), static_cast<DATE>(date));
  // One day and twelve hours are 1.5 days.
  EXPECT_EQ(CDovoAppointmentProperty(COleDateTimeSpan(1, 12, 0, 0)).GetSpan().GetTotalDays(), 1.5);
  // A true variant boolean is -1, not 1. Widened to 32 bits it has every bit set, hence
  // 0xFFFFFFFF.
  EXPECT_EQ(CDovoAppointmentProperty(TRUE).GetDWord(), 0xFFFFFFFFu);
  EXPECT_EQ(CDovoAppointmentProperty(FALSE).GetBool(), FALSE);
  // The getter reduces a non-zero number to TRUE, so 7 comes back as 1 and compares equal to TRUE.
  EXPECT_EQ(CDovoAppointmentProperty(static_cast<DWORD>(7)).GetBool(), TRUE);
  // The value does not fit a positive VT_I4 and is held as a negative number. The getter must give
  // back the same 32 bits without a range error.
  EXPECT_EQ(CDovoAppointmentProperty(static_cast<DWORD>(0xFF000000)).GetDWord(), 0xFF000000u);
  EXPECT_EQ(std::wstring(CDovoAppointmentProperty(L"Lunch").GetString()), L"Lunch");
  EXPECT_EQ(std::wstring(CDovoAppointmentProperty(static_cast<DWORD>(42)).GetString()), L"42");
}

TEST(AppointmentPropertyTest, SpansBeyondTheDatesReachAreInvalid) {
  // 3615897 days is the last length accepted; one more is invalid, and the same holds on the
  // negative side. The getter returns a span with the invalid status here and does not throw.
  EXPECT_EQ(CDovoAppointmentProperty(3615897L).GetSpan().GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(CDovoAppointmentProperty(3615898L).GetSpan().GetStatus(), COleDateTimeSpan::invalid);
  EXPECT_EQ(CDovoAppointmentProperty(-3615898L).GetSpan().GetStatus(), COleDateTimeSpan::invalid);
}

TEST(AppointmentPropertyTest, AFailedConversionThrowsItsResult) {
  try {
    CDovoAppointmentProperty(L"not a number").GetDWord();
    // Reached when GetDWord returns normally, so a conversion that quietly yields some number also
    // fails the test.
    FAIL() << "no exception";
  } catch (const _com_error& error) {
    EXPECT_EQ(error.Error(), DISP_E_TYPEMISMATCH);
  }
  EXPECT_THROW(CDovoAppointmentProperty(L"soon").GetDate(), _com_error);
}

TEST(AppointmentPropertyTest, EqualityNeedsTheSameTypeAndValue) {
  const auto date = [] { return std::make_unique<CDovoAppointmentProperty>(COleDateTime(2024, 5, 6, 9, 0, 0)); };
  const auto text = [](const wchar_t* value) { return std::make_unique<CDovoAppointmentProperty>(value); };
  // Taking a long fixes which constructor is used, so the literals in the table become VT_I4.
  const auto number = [](long value) { return std::make_unique<CDovoAppointmentProperty>(value); };
  // Type counts before value. The number -1 and TRUE both read as 0xFFFFFFFF through GetDWord and
  // still differ, as do a span and a date that both hold 1.0. Text is compared exactly, including
  // case and trailing blanks, and two empty variants are equal.
  const struct {
    // Base pointers let image properties stand in the same table. They are compared with a number
    // in both directions, because each class has to reject the other.
    std::unique_ptr<CDovoAppointmentBaseProperty> a;
    std::unique_ptr<CDovoAppointmentBaseProperty> b;
    BOOL equal;
  } cases[] = {
      {date(), date(), TRUE},
      {text(L"Lunch"), text(L"Lunch"), TRUE},
      {text(L"Lunch"), text(L"lunch"), FALSE},
      {text(L"Lunch"), text(L"Lunch "), FALSE},
      {text(L""), text(L""), TRUE},
      {number(1), number(1), TRUE},
      {number(1), number(2), FALSE},
      {number(-1), std::make_unique<CDovoAppointmentProperty>(TRUE), FALSE},
      {std::make_unique<CDovoAppointmentProperty>(TRUE), std::make_unique<CDovoAppointmentProperty>(TRUE), TRUE},
      {std::make_unique<CDovoAppointmentProperty>(TRUE), std::make_unique<CDovoAppointmentProperty>(FALSE), FALSE},
      {std::make_unique<CDovoAppointmentProperty>(), std::make_unique<CDovoAppointmentProperty>(), TRUE},
      {std::make_unique<CDovoAppointmentProperty>(COleDateTimeSpan(1.0)),
       std::make_unique<CDovoAppointmentProperty>(COleDateTime(1.0)), FALSE},
      {number(0), std::make_unique<CDovoAppointmentPropertyImages>(), FALSE},
      {std::make_unique<CDovoAppointmentPropertyImages>(), number(0), FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a->IsEqual(*c.b), c.equal);
    EXPECT_EQ(c.a->IsNotEqual(*c.b), !c.equal);
    // Comparing an object with itself must hold for every type in the table, including the empty
    // one.
    EXPECT_TRUE(c.a->IsEqual(*c.a));
  }
}

TEST(AppointmentPropertyTest, CopyTakesTheValueOfItsOwnClassOnly) {
  CDovoAppointmentProperty property(L"Lunch");
  // The copy brings its type along: the text property becomes VT_I4 and nothing of the old string
  // is left.
  property.CopyFrom(CDovoAppointmentProperty(5L));
  EXPECT_EQ(property.GetType(), VT_I4);
  EXPECT_EQ(property.GetDWord(), 5u);
  // A source of the other class is ignored and the 5 stays. The call reports nothing, so a caller
  // cannot tell from it that the copy was passed over.
  property.CopyFrom(CDovoAppointmentPropertyImages());
  EXPECT_EQ(property.GetDWord(), 5u);
  // Copying onto itself must keep the value, which an implementation that clears the target first
  // would lose.
  property.CopyFrom(property);
  EXPECT_EQ(property.GetDWord(), 5u);
}

// Builds an MFC list from a braced list. The list is a member to be reached in place, since a
// CList cannot be copied.
struct Images {
  Images(std::initializer_list<int> images) {
    for (int image : images) list.AddTail(image);
  }
  CList<int, int> list;
};

TEST(AppointmentPropertyTest, ImageOrderMatters) {
  // The temporary list is destroyed at the end of this statement, so the property must have taken
  // its own copy of the numbers for the comparisons below to work.
  const CDovoAppointmentPropertyImages oneTwo(Images({1, 2}).list);
  EXPECT_TRUE(oneTwo.IsEqual(CDovoAppointmentPropertyImages(Images({1, 2}).list)));
  EXPECT_FALSE(oneTwo.IsEqual(CDovoAppointmentPropertyImages(Images({2, 1}).list)));
  // A longer and a shorter list that begin alike test that the comparison checks the length and
  // does not stop at the common part.
  EXPECT_FALSE(oneTwo.IsEqual(CDovoAppointmentPropertyImages(Images({1, 2, 2}).list)));
  EXPECT_FALSE(oneTwo.IsEqual(CDovoAppointmentPropertyImages(Images({1}).list)));
  EXPECT_TRUE(CDovoAppointmentPropertyImages().IsEqual(CDovoAppointmentPropertyImages()));
  // An image property without images is valid, whereas a plain property without a value is not.
  EXPECT_TRUE(CDovoAppointmentPropertyImages().IsValid());

  CDovoAppointmentPropertyImages copy(Images({9}).list);
  copy.CopyFrom(oneTwo);
  // The target starts with three entries, so a GetImages that appended would end with five instead
  // of two. The 9 set in the copy above must vanish in the same way.
  Images images({7, 7, 7});
  copy.GetImages(images.list);
  ASSERT_EQ(images.list.GetCount(), 2);
  EXPECT_EQ(images.list.GetHead(), 1);
  EXPECT_EQ(images.list.GetTail(), 2);
}

TEST(AppointmentPropertyTest, ValuesWriteInTheVariantForm) {
  // Each value follows its class record and 16-bit type. Noon on 6 May 2024 is 45418.5, six hours
  // are 0.25 of a day, and TRUE is the word 0xFFFF. Images have no type word: their count comes
  // first, then 32 bits for each number.
  const struct {
    std::unique_ptr<CDovoAppointmentBaseProperty> property;
    std::vector<BYTE> bytes;
  } cases[] = {
      {std::make_unique<CDovoAppointmentProperty>(),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_EMPTY).bytes},
      {std::make_unique<CDovoAppointmentProperty>(COleDateTime(2024, 5, 6, 12, 0, 0)),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_DATE).Double(45418.5).bytes},
      {std::make_unique<CDovoAppointmentProperty>(COleDateTimeSpan(0, 6, 0, 0)),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_R8).Double(0.25).bytes},
      {std::make_unique<CDovoAppointmentProperty>(TRUE),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_BOOL).Word(0xFFFF).bytes},
      {std::make_unique<CDovoAppointmentProperty>(static_cast<DWORD>(0xFF000000)),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_I4).DWord(0xFF000000).bytes},
      {std::make_unique<CDovoAppointmentProperty>(L"R\u00E9union"),
       Writer().NewClass("CDovoAppointmentProperty").Word(VT_BSTR).Text(L"R\u00E9union").bytes},
      {std::make_unique<CDovoAppointmentPropertyImages>(Images({3, 1, 4}).list),
       Writer().NewClass("CDovoAppointmentPropertyImages").DWord(3).DWord(3).DWord(1).DWord(4).bytes},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Stored(c.property.get()), c.bytes);
    // Loading through the base class leaves the choice of the concrete class to the class record,
    // which the next checks confirm.
    const auto loaded = Loaded<CDovoAppointmentBaseProperty>(c.bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRuntimeClass(), c.property->GetRuntimeClass());
    EXPECT_TRUE(loaded->IsEqual(*c.property));
    // Writing the loaded object again must give the same bytes, so nothing is lost or normalised
    // on the way.
    EXPECT_EQ(Stored(loaded.get()), c.bytes);
  }
}

TEST(AppointmentPropertyTest, AnImageCountBeyondTheArchiveEndsInAnException) {
  // The count claims 4294967295 images while the data holds one. Loading has to end with the
  // end-of-file cause when the bytes run out, so the count must not be taken as proof that the
  // data is there.
  const std::vector<BYTE> bytes = Writer().NewClass("CDovoAppointmentPropertyImages").DWord(0xFFFFFFFF).DWord(1).bytes;
  EXPECT_EQ(archivebytes::LoadFailure<CDovoAppointmentBaseProperty>(bytes), CArchiveException::endOfFile);
}

}  // namespace
