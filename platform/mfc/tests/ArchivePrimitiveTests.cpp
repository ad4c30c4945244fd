/*
 * Checks how CArchive stores plain values, counts, strings and geometry structures, and how it
 * behaves at its limits. Most tests store values into a byte vector, compare it with bytes written
 * out by hand and load it back through a second archive. Numbers carry no type mark, so a reader
 * must ask for the same types in the same order. The remaining tests cover short data, use in the
 * wrong direction or after closing, and the file position that a loading archive leaves behind.
 */
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "CStringPrinting.h"

namespace {

TEST(ArchivePrimitives, IntegersAreLittleEndianInTheirNaturalSize) {
  const Bytes stored = StoreBytes([](CArchive& ar) {
    ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<LONG>(-2)
       << static_cast<DWORD>(0x89ABCDEF) << 7 << 8u << static_cast<short>(-3) << 'c' << L'\u20AC' << true
       << static_cast<LONGLONG>(-5) << static_cast<ULONGLONG>(0x0102030405060708ull) << 1.5f << 0.25;
  });
  Bytes expected;
  // Negative numbers appear in two's complement, so the LONG -2 is FE FF FF FF. The int 7 and the
  // unsigned 8 take four bytes each.
  Append(expected, {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x07, 0, 0, 0, 0x08, 0, 0, 0});
  Append(expected, {0xFD, 0xFF, 'c', 0xAC, 0x20, 0x01});
  Append(expected, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01});
  // The floating-point values are their IEEE bit patterns: 1.5f is 0x3FC00000 and 0.25 is
  // 0x3FD0000000000000, lowest byte first.
  Append(expected, {0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0xD0, 0x3F});
  ASSERT_EQ(stored, expected);

  BYTE b = 0;
  WORD w = 0;
  LONG l = 0;
  DWORD dw = 0;
  int i = 0;
  UINT u = 0;
  short s = 0;
  char c = 0;
  wchar_t wc = 0;
  bool flag = false;
  LONGLONG ll = 0;
  ULONGLONG ull = 0;
  float f = 0;
  double d = 0;
  LoadBytes(stored,
            [&](CArchive& ar) { ar >> b >> w >> l >> dw >> i >> u >> s >> c >> wc >> flag >> ll >> ull >> f >> d; });
  EXPECT_EQ(b, 0x12);
  EXPECT_EQ(w, 0x3456);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(dw, 0x89ABCDEFu);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(u, 8u);
  EXPECT_EQ(s, -3);
  EXPECT_EQ(c, 'c');
  EXPECT_EQ(wc, L'\u20AC');
  EXPECT_TRUE(flag);
  EXPECT_EQ(ll, -5);
  EXPECT_EQ(ull, 0x0102030405060708ull);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, 0.25);
}

// A count below 0xFFFF takes one word. The value 0xFFFF is itself the escape, so it already needs
// the four-byte form, and 0xFFFFFFFF in turn announces eight bytes.
TEST(ArchivePrimitives, CountsUseTheEscapes) {
  struct Case {
    ULONGLONG count;
    Bytes bytes;
  };
  std::vector<Case> cases = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
      {0xFFFFFFFE, {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
  };
#ifdef _WIN64
  // These need a 64-bit DWORD_PTR; in a 32-bit build the cast below would cut 0x100000002 down to
  // 2.
  cases.push_back({0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}});
  cases.push_back({0x100000002ull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x01, 0, 0, 0}});
#endif
  for (const Case& test : cases) {
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar.WriteCount(static_cast<DWORD_PTR>(test.count)); });
    EXPECT_EQ(stored, test.bytes) << test.count;
    DWORD_PTR read = 0;
    LoadBytes(stored, [&](CArchive& ar) { read = ar.ReadCount(); });
    EXPECT_EQ(read, static_cast<DWORD_PTR>(test.count));
  }
}

// FF FE FF marks two-byte characters, and the length follows as a byte, as a word behind FF, or as
// four bytes behind FF FF FF. The word form ends at 0xFFFD, one lower than for counts, because FF
// followed by the word 0xFFFE is the marker itself.
TEST(ArchivePrimitives, StringLengthPrefixes) {
  struct Case {
    int length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {0xFE, {0xFF, 0xFE, 0xFF, 0xFE}},
      {0xFF, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0x10001, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x01, 0x00}},
  };
  for (const Case& test : cases) {
    CString text;
    for (int i = 0; i < test.length; ++i) text.AppendChar(static_cast<wchar_t>(0x400 + i % 200));
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(stored.size(), test.prefix.size() + 2 * test.length);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + test.prefix.size()), test.prefix) << test.length;
    if (test.length > 0) {
      // The first character is 0x400, whose low byte is zero, so this shows that the text starts
      // right after the prefix.
      EXPECT_EQ(stored[test.prefix.size()], 0x00);
    }
    CString read;
    LoadBytes(stored, [&](CArchive& ar) { ar >> read; });
    EXPECT_EQ(read, text);
  }
}

TEST(ArchivePrimitives, AnsiAndUnicodeStringsConvertOnReading) {
  const Bytes ansi = StoreBytes([](CArchive& ar) { ar << CStringA("plain text"); });
  Bytes expected{0x0A};
  AppendAscii(expected, "plain text");
  ASSERT_EQ(ansi, expected);
  CString wide;
  LoadBytes(ansi, [&](CArchive& ar) { ar >> wide; });
  EXPECT_EQ(wide, CString(L"plain text"));

  // The language prefers turning a pointer into a bool over building a string object from it, so
  // without operators of their own these literals could be stored as a single truth byte.
  const Bytes literals = StoreBytes([](CArchive& ar) { ar << L"w" << "a"; });
  EXPECT_EQ(literals, (Bytes{0xFF, 0xFE, 0xFF, 0x01, 'w', 0x00, 0x01, 'a'})) << "text pointers are strings";

  const Bytes unicode = StoreBytes([](CArchive& ar) { ar << CString(L"abc"); });
  CStringA narrow;
  LoadBytes(unicode, [&](CArchive& ar) { ar >> narrow; });
  EXPECT_EQ(narrow, CStringA("abc"));
}

// The first case announces 0x7FFFFFFE characters and supplies one, the second announces five and
// supplies two, and the third stops inside the marker. Each must end as endOfFile, not as a failed
// allocation or a shortened string.
TEST(ArchivePrimitives, FalseLengthsMeetTheEndOfTheData) {
  const Bytes cases[] = {
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a', 0},  // claims 2^31 characters
      {0x05, 'a', 'b'},
      {0xFF, 0xFE},
  };
  for (const Bytes& bytes : cases) {
    CString read;
    EXPECT_EQ(ArchiveFailure([&] { LoadBytes(bytes, [&](CArchive& ar) { ar >> read; }); }),
              CArchiveException::endOfFile);
  }
}

TEST(ArchivePrimitives, GeometryIsStoredRaw) {
  const RECT rect{1, -2, 300, 0x12345};
  const POINT point{-1, 5};
  const SIZE size{7, 8};
  const Bytes stored = StoreBytes([&](CArchive& ar) { ar << rect << point << size; });
  // Four-byte members without padding: 16 for the rectangle and 8 each for the point and the size.
  ASSERT_EQ(stored.size(), 32u);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 8), (Bytes{0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  RECT readRect{};
  POINT readPoint{};
  SIZE readSize{};
  LoadBytes(stored, [&](CArchive& ar) { ar >> readRect >> readPoint >> readSize; });
  EXPECT_TRUE(EqualRect(&readRect, &rect));
  EXPECT_EQ(readPoint.x, -1);
  EXPECT_EQ(readSize.cy, 8);
  // Fifteen bytes are one short of a rectangle.
  EXPECT_EQ(ArchiveFailure(
                [&] { LoadBytes(Bytes(stored.begin(), stored.begin() + 15), [&](CArchive& ar) { ar >> readRect; }); }),
            CArchiveException::endOfFile);
}

TEST(ArchivePrimitives, WrongDirectionAndShortReads) {
  EXPECT_EQ(ArchiveFailure([] { LoadBytes(Bytes{1, 2}, [](CArchive& ar) { ar << 1; }); }), CArchiveException::readOnly);
  EXPECT_EQ(ArchiveFailure([] {
              StoreBytes([](CArchive& ar) {
                int value;
                ar >> value;
              });
            }),
            CArchiveException::writeOnly);
  EXPECT_EQ(ArchiveFailure([] {
              CMemFile file;
              CArchive ar(&file, CArchive::store);
              ar.Close();
              ar << 1;
            }),
            CArchiveException::genericException)
      << "a closed archive refuses data";
  BYTE buffer[8] = {};
  UINT read = 0;
  // Read reports a shortage through its return value, unlike the extraction operators, which
  // throw.
  LoadBytes(Bytes{1, 2, 3}, [&](CArchive& ar) { read = ar.Read(buffer, sizeof(buffer)); });
  EXPECT_EQ(read, 3u) << "Read answers what there is";
}

TEST(ArchivePrimitives, DataLongerThanTheBufferPassesThrough) {
  Bytes payload(10000);
  // The period 251 shares no factor with a power of two, so a block that is repeated or moved by a
  // buffer's length does not match the pattern.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<BYTE>(i % 251);
  // The numbers on both sides check the order: the 1 still waiting in the buffer has to reach the
  // file before the payload, and the 2 after it.
  const Bytes stored = StoreBytes([&](CArchive& ar) {
    ar << 1;
    ar.Write(payload.data(), static_cast<UINT>(payload.size()));
    ar << 2;
  });
  ASSERT_EQ(stored.size(), payload.size() + 8);
  int first = 0, last = 0;
  Bytes read(payload.size());
  LoadBytes(stored, [&](CArchive& ar) {
    ar >> first;
    ar.EnsureRead(read.data(), static_cast<UINT>(read.size()));
    ar >> last;
  });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(read, payload);
  EXPECT_EQ(last, 2);
}

TEST(ArchivePrimitives, ClosingALoadingArchiveLeavesTheFileAfterWhatWasRead) {
  BYTE data[] = {1, 0, 0, 0, 9, 9};
  CMemFile file(data, sizeof(data));
  {
    CArchive ar(&file, CArchive::load);
    int value = 0;
    ar >> value;
    ar.Close();
  }
  // The archive may have fetched all six bytes ahead, but only the four of the int were used.
  // Close moves the file back to that point, so whoever reads the file next finds the two nines.
  EXPECT_EQ(file.GetPosition(), 4u);
}

}  // namespace
