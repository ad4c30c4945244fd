/*
 * Pins down the bytes COleVariant, COleDateTime and COleDateTimeSpan write to a CArchive, and how
 * dates and spans compare. The archive tests store a value through StoreBytes, match it against a
 * layout written out by hand and, except for the date variant, load it back through LoadBytes, so
 * a change of format fails even when store and load still agree. Damaged input goes straight to
 * LoadBytes and must end in an exception. The comparison test uses no archive.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <cstring>

#include "ArchiveTestSupport.h"

namespace {

// Copies the double as it lies in memory, low byte first on Windows, so 3.5 ends in 0x0C, 0x40.
void AppendDouble(Bytes& bytes, double value) {
  BYTE raw[8];
  std::memcpy(raw, &value, 8);
  bytes.insert(bytes.end(), raw, raw + 8);
}

TEST(OleValueArchive, VariantsKeepTheirTypeAndValueInTheirStoredLayout) {
  // A currency value counts ten-thousandths: 123456789012 is 12345678.9012, or 0x1CBE991A14, which
  // the expected bytes hold low byte first.
  COleVariant currency;
  currency.vt = VT_CY;
  currency.cyVal.int64 = 123456789012LL;
  COleVariant date(COleDateTime(2026, 12, 13, 8, 30, 0));
  COleVariant nullValue;
  nullValue.vt = VT_NULL;
  // The layout is a two-byte type followed by the value. A string carries its length in bytes, not
  // characters: the five characters of the text below give 0x0A.
  const struct {
    const char* type;
    COleVariant value;
    Bytes expected;
  } cases[] = {
      {"empty", COleVariant(), {0x00, 0x00}},
      {"null", nullValue, {0x01, 0x00}},
      {"VT_UI1", COleVariant(BYTE{0xAB}), {0x11, 0x00, 0xAB}},
      {"VT_I2", COleVariant(short{-2}), {0x02, 0x00, 0xFE, 0xFF}},
      {"VT_BOOL", COleVariant(short{-1}, VT_BOOL), {0x0B, 0x00, 0xFF, 0xFF}},
      {"VT_I4", COleVariant(0x01020304L), {0x03, 0x00, 0x04, 0x03, 0x02, 0x01}},
      {"VT_ERROR",
       COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR),
       {0x0A, 0x00, 0x04, 0x00, 0x02, 0x80}},
      {"VT_I8", COleVariant(LONGLONG{-3}), {0x14, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"VT_R4", COleVariant(1.5f), {0x04, 0x00, 0x00, 0x00, 0xC0, 0x3F}},
      {"VT_R8", COleVariant(-2.0), {0x05, 0x00, 0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
      {"VT_CY", currency, {0x06, 0x00, 0x14, 0x1A, 0x99, 0xBE, 0x1C, 0x00, 0x00, 0x00}},
      {"VT_BSTR",
       COleVariant(_T("Re: \u00e9")),
       {0x08, 0x00, 0x0A, 0x00, 0x00, 0x00, 'R', 0, 'e', 0, ':', 0, ' ', 0, 0xE9, 0}},
      {"VT_BSTR empty", COleVariant(_T("")), {0x08, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << c.value; });
    EXPECT_EQ(stored, c.expected);
    // Starts as a string so that loading also has to replace a value of another type.
    COleVariant loaded(_T("something else"));
    LoadBytes(stored, [&](CArchive& ar) { ar >> loaded; });
    EXPECT_TRUE(loaded == c.value);
  }

  Bytes dateBytes = {0x07, 0x00};
  AppendDouble(dateBytes, date.date);
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << date; }), dateBytes);
}

TEST(OleValueArchive, DamagedVariantsThrowAndLeaveNothingHalfMade) {
  // The string claims 0x7FFFFFFF bytes but two follow, the VT_I4 has two of its four bytes, and
  // the type has one of its two.
  const struct {
    const char* what;
    Bytes bytes;
    int cause;
  } cases[] = {
      {"string longer than the archive", {0x08, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}, CArchiveException::endOfFile},
      {"number cut short", {0x03, 0x00, 0x01, 0x02}, CArchiveException::endOfFile},
      {"type cut short", {0x03}, CArchiveException::endOfFile},
  };
  for (const auto& c : cases) {
    COleVariant loaded(_T("kept until the load"));
    EXPECT_EQ(ArchiveFailure([&] { LoadBytes(c.bytes, [&](CArchive& ar) { ar >> loaded; }); }), c.cause) << c.what;
    // VT_EMPTY shows that the old string was dropped although the read failed.
    EXPECT_EQ(loaded.vt, VT_EMPTY) << c.what;
  }
  bool notSupported = false;
  try {
    // 0x0D is VT_UNKNOWN. MFC throws its exceptions as pointers, so the handler has to free this
    // one with Delete.
    LoadBytes({0x0D, 0x00}, [](CArchive& ar) {
      COleVariant unknown;
      ar >> unknown;
    });
  } catch (CNotSupportedException* error) {
    notSupported = true;
    error->Delete();
  }
  EXPECT_TRUE(notSupported) << "an interface pointer has no archive form";
}

TEST(OleValueArchive, DatesAndSpansStoreTheirStatusThenTheirValue) {
  COleDateTime invalidDate;
  invalidDate.SetStatus(COleDateTime::invalid);
  // Dates before 30 December 1899 are negative day counts whose time is still a positive fraction,
  // so 18:00 in 1850 gives a number ending in .75.
  const struct {
    const char* what;
    COleDateTime date;
    LONG status;
  } dates[] = {
      {"valid", COleDateTime(2000, 2, 29, 12, 0, 0), 0},
      {"before 1899", COleDateTime(1850, 6, 1, 18, 0, 0), 0},
      {"invalid", invalidDate, 1},
  };
  for (const auto& d : dates) {
    SCOPED_TRACE(d.what);
    Bytes expected;
    Append(expected, {static_cast<int>(d.status), 0, 0, 0});
    AppendDouble(expected, d.date.m_dt);
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << d.date; });
    EXPECT_EQ(stored, expected);
    COleDateTime loaded;
    LoadBytes(stored, [&](CArchive& ar) { ar >> loaded; });
    EXPECT_EQ(loaded.GetStatus(), d.date.GetStatus());
    EXPECT_EQ(loaded.m_dt, d.date.m_dt);
  }

  const COleDateTimeSpan span(3, 12, 0, 0);
  Bytes expected = {0, 0, 0, 0};
  AppendDouble(expected, 3.5);
  const Bytes stored = StoreBytes([&](CArchive& ar) { ar << span; });
  EXPECT_EQ(stored, expected);
  COleDateTimeSpan loaded;
  LoadBytes(stored, [&](CArchive& ar) { ar >> loaded; });
  EXPECT_TRUE(loaded == span);
}

TEST(OleValueComparison, InvalidDatesAndSpansCompareFalseToEverything) {
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  // The list holds the invalid date too, so it must not even equal itself.
  const COleDateTime dates[] = {COleDateTime(2026, 1, 1, 0, 0, 0), COleDateTime(), invalid};
  for (const COleDateTime& other : dates) {
    EXPECT_FALSE(invalid == other);
    EXPECT_FALSE(invalid < other);
    EXPECT_FALSE(invalid > other);
    EXPECT_FALSE(invalid <= other);
    EXPECT_FALSE(invalid >= other);
    EXPECT_FALSE(other < invalid);
    EXPECT_FALSE(other >= invalid);
  }
  // Null is a status apart from invalid: two null dates are equal.
  COleDateTime null1;
  COleDateTime null2;
  null1.SetStatus(COleDateTime::null);
  null2.SetStatus(COleDateTime::null);
  EXPECT_TRUE(null1 == null2);

  // The range ends at 3615897 days either way; one day more is invalid.
  const struct {
    double days;
    COleDateTimeSpan::DateTimeSpanStatus status;
  } spans[] = {
      {0, COleDateTimeSpan::valid},          {3615897.0, COleDateTimeSpan::valid},
      {-3615897.0, COleDateTimeSpan::valid}, {3615898.0, COleDateTimeSpan::invalid},
      {-1e9, COleDateTimeSpan::invalid},
  };
  for (const auto& s : spans) EXPECT_EQ(COleDateTimeSpan(s.days).GetStatus(), s.status) << s.days;
  const COleDateTimeSpan tooLong(4000000.0);
  EXPECT_FALSE(tooLong > COleDateTimeSpan(1.0));
  EXPECT_FALSE(tooLong == tooLong);
  // Both operands are valid, but their sum of 3616000 days is past the limit.
  EXPECT_EQ((COleDateTimeSpan(3615000.0) + COleDateTimeSpan(1000.0)).GetStatus(), COleDateTimeSpan::invalid);
  EXPECT_EQ(COleDateTimeSpan(4000000, 0, 0, 0).GetStatus(), COleDateTimeSpan::invalid);
}

}  // namespace
