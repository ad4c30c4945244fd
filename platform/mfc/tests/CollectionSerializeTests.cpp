/*
 * Pins down the byte layout that MFC collections write to an archive and checks that reading those
 * bytes restores the contents. Collections are stored into memory, compared with bytes assembled
 * by hand, and loaded into a fresh collection. Beyond the plain layouts it covers the long form of
 * the count, a count larger than the data, shared and null objects, the order in which maps write
 * their entries, and the pointer collections, which must refuse to be stored.
 */
#include <afxcoll.h>
#include <afxtempl.h>
#include <gtest/gtest.h>

#include "ArchiveTestSupport.h"
#include "CStringPrinting.h"

// A minimal serializable object whose stored body is two bytes, so the class information around it
// is easy to see in the expected data.
class CollectionItem : public CObject {
  DECLARE_SERIAL(CollectionItem)

 public:
  // Loading creates the object with this constructor first and fills it through Serialize
  // afterwards.
  CollectionItem() = default;
  explicit CollectionItem(WORD itemValue) : value(itemValue) {}
  // One method serves both directions, so both branches must handle the same fields in the same
  // order and width.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << value;
    else
      ar >> value;
  }
  WORD value = 0;
};
// The schema number 1 shows up in the stored data as the word after the new-class tag 0xFFFF.
IMPLEMENT_SERIAL(CollectionItem, CObject, 1)

namespace {

// For "a" this gives FF FE FF, the length 01 and the character as 61 00.
Bytes StringBytes(const wchar_t* text) {
  Bytes bytes;
  AppendShortUnicode(bytes, text);
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Stores the collection, compares the bytes, reads them into a fresh
// collection and hands it to check.
template <typename Collection, typename Check>
void ExpectLayoutAndRoundTrip(Collection& original, const Bytes& expected, Check check) {
  const Bytes stored = StoreBytes([&](CArchive& ar) { original.Serialize(ar); });
  EXPECT_EQ(stored, expected);
  // Starts out empty, so whatever check finds in it came from the stored bytes.
  Collection loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  check(loaded);
}

TEST(CollectionSerialize, StringArrayAndList) {
  // The count is a little-endian word, followed by the strings in order. The array and the list
  // write the same layout, so they share these bytes.
  const Bytes expected = Concat({{0x02, 0x00}, StringBytes(L"a"), StringBytes(L"\u00FC")});
  CStringArray array;
  array.Add(L"a");
  array.Add(CString(L"\u00FC"));
  ExpectLayoutAndRoundTrip(array, expected, [](CStringArray& read) {
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1], CString(L"\u00FC"));
  });
  CStringList list;
  list.AddTail(L"a");
  list.AddTail(L"\u00FC");
  ExpectLayoutAndRoundTrip(list, expected, [](CStringList& read) {
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetHead(), CString(L"a"));
  });
}

TEST(CollectionSerialize, IntegerArraysAreRaw) {
  CByteArray bytes;
  bytes.Add(1);
  bytes.Add(0xFF);
  // There is no type or element size in the data: a count of two, then the two bytes themselves.
  // Wider elements below appear low byte first, so 0x1234 is 34 12.
  ExpectLayoutAndRoundTrip(bytes, Bytes{0x02, 0x00, 0x01, 0xFF}, [](CByteArray& read) { EXPECT_EQ(read[1], 0xFF); });
  CWordArray words;
  words.Add(0x1234);
  words.Add(0xABCD);
  ExpectLayoutAndRoundTrip(words, Bytes{0x02, 0x00, 0x34, 0x12, 0xCD, 0xAB},
                           [](CWordArray& read) { EXPECT_EQ(read[1], 0xABCD); });
  CDWordArray dwords;
  dwords.Add(0x12345678);
  ExpectLayoutAndRoundTrip(dwords, Bytes{0x01, 0x00, 0x78, 0x56, 0x34, 0x12},
                           [](CDWordArray& read) { EXPECT_EQ(read[0], 0x12345678u); });
}

TEST(CollectionSerialize, LongByteArrayUsesTheCountEscape) {
  CByteArray bytes;
  // Counts from 0xFFFF up do not fit the short form. The word 0xFFFF is written as an escape and
  // the real count follows in 32 bits: 0x12345 becomes 45 23 01 00, which makes six bytes before
  // the elements.
  bytes.SetSize(0x12345);
  for (INT_PTR i = 0; i < bytes.GetSize(); ++i) bytes[i] = static_cast<BYTE>(i);
  const Bytes stored = StoreBytes([&](CArchive& ar) { bytes.Serialize(ar); });
  ASSERT_EQ(stored.size(), 6u + 0x12345);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), (Bytes{0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
  CByteArray read;
  LoadBytes(stored, [&](CArchive& ar) { read.Serialize(ar); });
  // The sizes must match before the comparison below, which reads as many bytes from the original
  // as were loaded.
  ASSERT_EQ(read.GetSize(), bytes.GetSize());
  EXPECT_TRUE(std::equal(read.GetData(), read.GetData() + read.GetSize(), bytes.GetData()));
}

TEST(CollectionSerialize, FalseCountMeetsTheEndOfTheData) {
  // After the escape comes the count 0x7FFFFFFF, but only two bytes of elements follow, so loading
  // has to end in an archive exception.
  const Bytes claimsMore{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x02};
  CByteArray read;
  EXPECT_EQ(ArchiveFailure([&] { LoadBytes(claimsMore, [&](CArchive& ar) { read.Serialize(ar); }); }),
            CArchiveException::endOfFile);
}

TEST(CollectionSerialize, ObjectArrayWritesClassesAndBackReferences) {
  CollectionItem item(0x0102);
  CObArray array;
  array.Add(&item);
  array.Add(&item);
  array.Add(nullptr);
  // A count of 3, the new-class tag FF FF, schema 1 and the name length 14, followed by the class
  // name without a null.
  Bytes expected{0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0E, 0x00};
  AppendAscii(expected, "CollectionItem");
  // The value 0x0102 comes first as 02 01. The second element is only the reference 2, because the
  // class took number 1 and the object number 2 in the archive. The null pointer is written as 0.
  Append(expected, {0x02, 0x01, 0x02, 0x00, 0x00, 0x00});
  const Bytes stored = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
  EXPECT_EQ(stored, expected);
  CObArray read;
  LoadBytes(stored, [&](CArchive& ar) { read.Serialize(ar); });
  ASSERT_EQ(read.GetSize(), 3);
  // The reference must resolve to the object already loaded, not to a second copy.
  EXPECT_EQ(read[0], read[1]);
  EXPECT_EQ(read[2], nullptr);
  EXPECT_EQ(static_cast<CollectionItem*>(read[0])->value, 0x0102);
  // The array does not delete its objects. The first two elements are the same object, so it is
  // deleted once.
  delete read[0];
}

TEST(CollectionSerialize, StringMapsWriteInBucketOrder) {
  // "a" and "r" share bucket 12 of 17 (the newest first), "b" is in bucket 13.
  // Reading inserts in stored order, so a read map writes "a" before "r".
  CMapStringToString map;
  // The character codes explain the buckets: 97 and 114 both leave 12 when divided by 17, and 98
  // leaves 13. The insertion order matters, since "r" must come after "a" to stand first in their
  // bucket.
  map[L"b"] = L"2";
  map[L"a"] = L"1";
  map[L"r"] = L"3";
  const Bytes expected = Concat({{0x03, 0x00},
                                 StringBytes(L"r"),
                                 StringBytes(L"3"),
                                 StringBytes(L"a"),
                                 StringBytes(L"1"),
                                 StringBytes(L"b"),
                                 StringBytes(L"2")});
  ExpectLayoutAndRoundTrip(map, expected, [](CMapStringToString& read) {
    CString value;
    ASSERT_TRUE(read.Lookup(L"r", value));
    EXPECT_EQ(value, CString(L"3"));
    EXPECT_EQ(read.GetCount(), 3);
  });
}

TEST(CollectionSerialize, StringToObjectMap) {
  CollectionItem item(7);
  CMapStringToOb map;
  map[L"x"] = &item;
  // An entry is its key followed by its object, and the object carries the same class header as in
  // an object array.
  Bytes expected = Concat({{0x01, 0x00}, StringBytes(L"x"), {0xFF, 0xFF, 0x01, 0x00, 0x0E, 0x00}});
  AppendAscii(expected, "CollectionItem");
  Append(expected, {0x07, 0x00});
  const Bytes stored = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
  EXPECT_EQ(stored, expected);
  CMapStringToOb read;
  LoadBytes(stored, [&](CArchive& ar) { read.Serialize(ar); });
  CObject* object = nullptr;
  ASSERT_TRUE(read.Lookup(L"x", object));
  // Confirms the class before the cast below relies on it.
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CollectionItem)));
  EXPECT_EQ(static_cast<CollectionItem*>(object)->value, 7);
  // The map holds plain pointers, so the loaded object has to be deleted by the test.
  delete object;
}

TEST(CollectionSerialize, Templates) {
  CArray<int, int> numbers;
  numbers.Add(1);
  numbers.Add(-1);
  // Integers are stored as their four bytes, so -1 is FF four times.
  ExpectLayoutAndRoundTrip(numbers, Bytes{0x02, 0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                           [](CArray<int, int>& read) { EXPECT_EQ(read[1], -1); });

  CList<CString, LPCTSTR> strings;
  strings.AddTail(L"q");
  // A list of strings writes each string in its archive form, not the bytes of the string object.
  ExpectLayoutAndRoundTrip(strings, Concat({{0x01, 0x00}, StringBytes(L"q")}),
                           [](CList<CString, LPCTSTR>& read) { EXPECT_EQ(read.GetHead(), CString(L"q")); });

  // Integer keys hash to key >> 4: 5 lands in bucket 0, 16 in bucket 1.
  CMap<int, int, CString, LPCTSTR> map;
  // Although 16 goes in first, key 5 leads the stored data because the buckets are written from 0
  // upwards.
  map[16] = L"s";
  map[5] = L"f";
  ExpectLayoutAndRoundTrip(map,
                           Concat({{0x02, 0x00, 0x05, 0, 0, 0}, StringBytes(L"f"), {0x10, 0, 0, 0}, StringBytes(L"s")}),
                           [](CMap<int, int, CString, LPCTSTR>& read) {
                             CString value;
                             EXPECT_TRUE(read.Lookup(16, value));
                             EXPECT_EQ(value, CString(L"s"));
                           });
}

TEST(CollectionSerialize, PointerCollectionsAreNotStored) {
  CPtrArray array;
  CPtrList list;
  CMapPtrToPtr map;
  CMapStringToPtr stringMap;
  CMapWordToPtr wordMap;
  // The five classes share the base CObject, so one loop can test them through its virtual
  // functions.
  CObject* collections[] = {&array, &list, &map, &stringMap, &wordMap};
  for (CObject* collection : collections) {
    EXPECT_FALSE(collection->IsSerializable()) << collection->GetRuntimeClass()->m_lpszClassName;
    bool refused = false;
    try {
      StoreBytes([&](CArchive& ar) { collection->Serialize(ar); });
    } catch (CNotSupportedException* error) {
      refused = true;
      // MFC throws this exception by pointer, and the handler releases it with Delete.
      error->Delete();
    }
    EXPECT_TRUE(refused) << collection->GetRuntimeClass()->m_lpszClassName;
  }
}

}  // namespace
