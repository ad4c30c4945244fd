/*
 * Checks CDovoRegistry against the real HKEY_CURRENT_USER: the type and bytes a value gets, how it
 * reads back, and what the output holds after a failed read. Save and Load run a callback on an
 * object made by CDovoRegistryHolder, writable in the first and read-only in the second. SetRaw
 * and QueryRaw bypass that class to plant or inspect raw bytes. The RegistryTest fixture deletes
 * the test key before and after each test, and MakeRegistryPath is tested separately without
 * touching the registry.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/RegistryValues.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

// A serializable element that counts its live instances.
class CountedItem : public CObject {
  DECLARE_SERIAL(CountedItem)

 public:
  // MFC creates elements through this constructor when it reads them from an archive, so a
  // serializable class cannot do without it.
  CountedItem() { ++s_live; }
  explicit CountedItem(int value) : m_value(value) { ++s_live; }
  ~CountedItem() override { --s_live; }
  // Stores the value alone; the class name and schema come from the archive when the element is
  // written as an object.
  void Serialize(CArchive& archive) override {
    if (archive.IsStoring()) {
      archive << m_value;
    } else {
      archive >> m_value;
    }
  }

  // Shared by all tests in the program, so a test that leaves an element alive shifts the counts
  // the others expect.
  static int s_live;
  int m_value = 0;
};
int CountedItem::s_live = 0;
// The schema number 1 is part of the stored bytes, as the list test below shows.
IMPLEMENT_SERIAL(CountedItem, CObject, 1)

namespace {

// The form with a trailing backslash, as the class under test receives it.
const wchar_t kTestPath[] = L"SOFTWARE\\DovoRegistryTest\\Section\\";
// The parent of the section, deleted as a whole to clear everything the tests create.
const wchar_t kTestKey[] = L"SOFTWARE\\DovoRegistryTest";

using Bytes = std::vector<BYTE>;

using RawValue = wintest::RegistryValue;

// The same key as kTestPath without the trailing backslash, for the raw helpers.
const wchar_t kSectionKey[] = L"SOFTWARE\\DovoRegistryTest\\Section";

// The result code comes back with the type and bytes, so a missing value can be told from an empty
// one.
RawValue QueryRaw(LPCWSTR name) { return wintest::readUserValue(kSectionKey, name); }

// A failed ASSERT leaves just this helper; the calling test is marked as failed but runs on.
void SetRaw(LPCWSTR name, DWORD type, const Bytes& bytes) {
  ASSERT_TRUE(wintest::writeUserValue(kSectionKey, name, type, bytes));
}

// The caller decides about the terminator through the count: L"ab" with 3 gives six bytes
// including the zero, with 2 it gives four without it.
Bytes Utf16(const wchar_t* text, size_t characters) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(text);
  return Bytes(bytes, bytes + characters * 2);
}

class RegistryTest : public ::testing::Test {
 protected:
  // Clears what an earlier run may have left if it ended before its TearDown.
  void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }
  void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

  // Saves through a writable object, as a saver does.
  template <typename Saver>
  BOOL Save(Saver save) {
    // The holder lives for one call, so a later Load works with a new object and reads from the
    // registry, not from anything kept in memory.
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    // The callback runs only if the key could be created, and both must succeed for TRUE.
    return registry.CreateKey(kTestPath) && save(registry);
  }
  template <typename Loader>
  BOOL Load(Loader load) {
    CDovoRegistryHolder holder;
    // The second argument makes the object read-only. Such an object cannot create a key, so the
    // key is opened and must already exist.
    CDovoRegistry& registry = holder.Create(FALSE, TRUE);
    return registry.Open(kTestPath) && load(registry);
  }
};

TEST_F(RegistryTest, EachKindOfValueHasItsStoredLayout) {
  // Numbers are stored low byte first, so 300 (0x12C) becomes 2C 01 00 00. The point is preceded
  // by the word 2, while the rectangle and the pair are their bare 32-bit members. Text includes
  // its terminating zero: two characters make six bytes.
  const struct {
    const char* what;
    std::function<BOOL(CDovoRegistry&)> write;
    DWORD type;
    Bytes bytes;
  } cases[] = {
      {"point",
       [](CDovoRegistry& r) { return r.Write(L"v", CPoint(3, -1)); },
       REG_BINARY,
       {0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"rectangle",
       [](CDovoRegistry& r) { return r.Write(L"v", CRect(1, 2, 300, -4)); },
       REG_BINARY,
       {1, 0, 0, 0, 2, 0, 0, 0, 0x2C, 1, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF}},
      {"text", [](CDovoRegistry& r) { return r.Write(L"v", L"ab"); }, REG_SZ, Utf16(L"ab", 3)},
      {"int", [](CDovoRegistry& r) { return r.Write(L"v", -2); }, REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"dword", [](CDovoRegistry& r) { return r.Write(L"v", DWORD{0x01020304}); }, REG_DWORD, {4, 3, 2, 1}},
      {"pair",
       [](CDovoRegistry& r) { return r.Write(L"v", CSize(5, -6)); },
       REG_BINARY,
       {5, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF}},
      {"bytes",
       [](CDovoRegistry& r) {
         BYTE b[] = {9, 8, 7};
         return r.Write(L"v", b, 3);
       },
       REG_BINARY,
       {9, 8, 7}},
      {"word array",
       [](CDovoRegistry& r) {
         CWordArray a;
         a.Add(1);
         // 0x0203 is stored as 3, 2. The count in front of the words takes four bytes here,
         // against two in the double-word array of the next case.
         a.Add(0x0203);
         return r.Write(L"v", a);
       },
       REG_BINARY,
       {2, 0, 0, 0, 1, 0, 3, 2}},
      {"double-word array",
       [](CDovoRegistry& r) {
         CDWordArray a;
         a.Add(7);
         return r.Write(L"v", a);
       },
       REG_BINARY,
       {1, 0, 7, 0, 0, 0}},
      {"string array",
       [](CDovoRegistry& r) {
         CStringArray a;
         // After the count, the bytes FF FE FF mark a UTF-16 string in MFC's archive format; then
         // come the length 1 and the character, without a terminator.
         a.Add(L"a");
         return r.Write(L"v", a);
       },
       REG_BINARY,
       {1, 0, 0xFF, 0xFE, 0xFF, 1, 'a', 0}},
      {"object with its class",
       [](CDovoRegistry& r) {
         CDWordArray a;
         a.Add(7);
         // The cast selects the overload for objects, which puts a class record before the data:
         // FF FF for a new class, schema 0, name length 11 and the name. The array itself follows
         // as in the plain case.
         return r.Write(L"v", static_cast<CObject*>(&a));
       },
       REG_BINARY,
       {0xFF, 0xFF, 0, 0, 11, 0, 'C', 'D', 'W', 'o', 'r', 'd', 'A', 'r', 'r', 'a', 'y', 1, 0, 7, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // All cases write the same value name, so each write also has to replace the type and length
    // left by the one before.
    ASSERT_TRUE(Save(c.write)) << c.what;
    const RawValue stored = QueryRaw(L"v");
    EXPECT_EQ(stored.type, c.type) << c.what;
    EXPECT_EQ(stored.bytes, c.bytes) << c.what;
  }
}

TEST_F(RegistryTest, ValuesReadBackAsWritten) {
  CDWordArray numbers;
  numbers.Add(1);
  numbers.Add(0xFFFFFFFF);
  CStringList texts;
  texts.AddTail(L"first");
  // An empty string must still count as an element of the list.
  texts.AddTail(L"");
  CWordArray words;
  words.Add(0xBEEF);
  ASSERT_TRUE(Save([&](CDovoRegistry& r) {
    return r.Write(L"point", CPoint(-7, 9)) && r.Write(L"rect", CRect(1, 2, 3, 4)) && r.Write(L"text", L"Zürich") &&
           r.Write(L"int", -5) && r.Write(L"size", CSize(10, 20)) && r.Write(L"numbers", numbers) &&
           r.Write(L"texts", texts) && r.Write(L"words", words) && r.Write(L"object", static_cast<CObject*>(&numbers));
  }));

  CPoint point;
  CRect rect;
  CString text;
  int number = 0;
  CSize size;
  CDWordArray readNumbers;
  // Must be gone afterwards: two elements and not three show that reading replaces the contents.
  readNumbers.Add(99);
  CStringList readTexts;
  CWordArray readWords;
  CObject* object = nullptr;
  ASSERT_TRUE(Load([&](CDovoRegistry& r) {
    // The reads are chained, so the first one that fails ends the chain and fails the test.
    return r.Read(L"point", point) && r.Read(L"rect", rect) && r.Read(L"text", text) && r.Read(L"int", number) &&
           r.Read(L"size", size) && r.Read(L"numbers", readNumbers) && r.Read(L"texts", readTexts) &&
           r.Read(L"words", readWords) && r.Read(L"object", object);
  }));
  EXPECT_EQ(point, CPoint(-7, 9));
  EXPECT_EQ(rect, CRect(1, 2, 3, 4));
  EXPECT_EQ(text, L"Zürich");
  EXPECT_EQ(number, -5);
  EXPECT_EQ(size, CSize(10, 20));
  ASSERT_EQ(readNumbers.GetSize(), 2);
  EXPECT_EQ(readNumbers[1], 0xFFFFFFFFu);
  ASSERT_EQ(readTexts.GetCount(), 2);
  EXPECT_EQ(readTexts.GetHead(), L"first");
  ASSERT_EQ(readWords.GetSize(), 1);
  EXPECT_EQ(readWords[0], 0xBEEF);
  ASSERT_NE(object, nullptr);
  // The stored class name decides which class is created, so the type is checked before the cast.
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDWordArray)));
  EXPECT_EQ(static_cast<CDWordArray*>(object)->GetSize(), 2);
  // Read created this object, and it belongs to the caller.
  delete object;
}

TEST_F(RegistryTest, AnObjectListIsStoredWithItsClassesAndReadIntoAnEmptiedList) {
  {
    CObList saved;
    // Elements on the stack are fine here because CObList holds pointers and does not delete them.
    // Both are gone at the end of the block, so the count below starts from 0.
    CountedItem first(7), second(-3);
    saved.AddTail(&first);
    saved.AddTail(&second);
    ASSERT_TRUE(Save([&](CDovoRegistry& r) { return r.Write(L"list", saved); }));
  }
  const RawValue stored = QueryRaw(L"list");
  // Count 2, then the class record with schema 1 and the name, then the value.
  const Bytes head = {2, 0, 0xFF, 0xFF, 1, 0, 11, 0, 'C', 'o', 'u', 'n', 't', 'e', 'd', 'I', 't', 'e', 'm', 7, 0, 0, 0};
  // Fatal, because the next line copies that many bytes from the stored value.
  ASSERT_GE(stored.bytes.size(), head.size());
  EXPECT_EQ(Bytes(stored.bytes.begin(), stored.bytes.begin() + head.size()), head);

  CObList loaded;
  // Allocated with new because reading into the list deletes what it held.
  loaded.AddTail(new CountedItem(99));
  ASSERT_TRUE(Load([&](CDovoRegistry& r) { return r.Read(L"list", loaded); }));
  // Two and not three: the element 99 was destroyed, not merely taken out of the list.
  EXPECT_EQ(CountedItem::s_live, 2);
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(static_cast<CountedItem*>(loaded.GetHead())->m_value, 7);
  EXPECT_EQ(static_cast<CountedItem*>(loaded.GetTail())->m_value, -3);
  while (!loaded.IsEmpty()) delete loaded.RemoveHead();
}

TEST_F(RegistryTest, MalformedValuesFailAndLeaveTheOutputAlone) {
  // A point needs the count 2; here it is 3, with three numbers behind it.
  SetRaw(L"threePoints", REG_BINARY, {3, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  // Twelve bytes, where a rectangle needs sixteen.
  SetRaw(L"shortRect", REG_BINARY, Bytes(12, 1));
  // Four bytes under the right type are a valid number whatever they were meant to be: 61 00 62 00
  // reads as 0x00620061.
  SetRaw(L"shortBinary", REG_DWORD, Utf16(L"ab", 2));
  // Six bytes are too many for a number, although the type fits.
  SetRaw(L"longBinary", REG_DWORD, Utf16(L"abc", 3));
  SetRaw(L"emptyText", REG_SZ, {});
  // Claims 0x7FFFFFFF words but brings one, so the count must not be believed without the data
  // behind it.
  SetRaw(L"hugeWords", REG_BINARY, {0xFF, 0xFF, 0xFF, 0x7F, 1, 0});
  // Six bytes without the closing zero; the read must still end the string after three characters.
  SetRaw(L"textNoNul", REG_SZ, Utf16(L"xyz", 3));

  CPoint point(4, 5);
  CRect rect(1, 1, 1, 1);
  int fromShort = 0;
  int fromLong = 42;
  CString empty = L"old";
  CString missing = L"old";
  CString noNul;
  CWordArray words;
  Load([&](CDovoRegistry& r) {
    EXPECT_FALSE(r.Read(L"threePoints", point));
    EXPECT_FALSE(r.Read(L"shortRect", rect));
    EXPECT_TRUE(r.Read(L"shortBinary", fromShort));
    EXPECT_FALSE(r.Read(L"longBinary", fromLong));
    EXPECT_TRUE(r.Read(L"emptyText", empty));
    EXPECT_FALSE(r.Read(L"missing", missing));
    EXPECT_FALSE(r.Read(L"hugeWords", words));
    EXPECT_TRUE(r.Read(L"textNoNul", noNul));
    return TRUE;
  });
  EXPECT_EQ(point, CPoint(4, 5));
  EXPECT_EQ(rect, CRect(1, 1, 1, 1));
  EXPECT_EQ(fromShort, 'a' | ('b' << 16));
  EXPECT_EQ(fromLong, 42);
  EXPECT_EQ(empty, L"");
  // Text differs from the other kinds: a failed read empties the string, whereas the point, the
  // rectangle and the number keep their old values.
  EXPECT_EQ(missing, L"");
  EXPECT_EQ(words.GetSize(), 0);
  EXPECT_EQ(noNul, L"xyz");
}

// Each kind of value is read only from the registry type it is written with;
// another type fails as a mismatch and leaves the output as a failed read does.
TEST_F(RegistryTest, AValueOfAnotherTypeIsNotRead) {
  // The sizes here suit the kind each value is read as, for instance 4 bytes for a number, 8 for a
  // pair and 16 for a rectangle, so the type alone is the reason for refusal.
  SetRaw(L"binaryNumber", REG_BINARY, {7, 0, 0, 0});
  SetRaw(L"textNumber", REG_SZ, Utf16(L"a", 2));
  SetRaw(L"numberText", REG_DWORD, Utf16(L"ab", 2));
  SetRaw(L"binaryText", REG_BINARY, Utf16(L"ab", 3));
  // Expandable text is refused as well; it is neither expanded nor returned as it stands.
  SetRaw(L"expandText", REG_EXPAND_SZ, Utf16(L"%TEMP%", 7));
  SetRaw(L"quadPair", REG_QWORD, {1, 0, 0, 0, 2, 0, 0, 0});
  SetRaw(L"textBytes", REG_SZ, Utf16(L"abc", 4));
  SetRaw(L"textRect", REG_SZ, Bytes(16, 1));
  SetRaw(L"numberList", REG_DWORD, {0, 0, 0, 0});

  int number = 42;
  DWORD dword = 43;
  CString fromNumber = L"old";
  CString fromBinary = L"old";
  CString fromExpand = L"old";
  CSize pair(3, 4);
  // A dummy that is not null and never dereferenced here, so the null pointer afterwards shows
  // that the failed read reset it.
  BYTE* bytes = reinterpret_cast<BYTE*>(1);
  UINT byteCount = 9;
  CRect rect(1, 1, 1, 1);
  CObList list;
  // The failed read still empties the list and deletes this element, which the live count of 0
  // confirms.
  list.AddTail(new CountedItem(5));
  std::vector<LONG> results;
  Load([&](CDovoRegistry& r) {
    const auto refused = [&](BOOL read) {
      EXPECT_FALSE(read);
      // Taken directly after each read, because the next read sets a new result.
      results.push_back(r.GetLastResult());
    };
    refused(r.Read(L"binaryNumber", number));
    refused(r.Read(L"textNumber", dword));
    refused(r.Read(L"numberText", fromNumber));
    refused(r.Read(L"binaryText", fromBinary));
    refused(r.Read(L"expandText", fromExpand));
    refused(r.Read(L"quadPair", pair));
    refused(r.Read(L"textBytes", &bytes, &byteCount));
    refused(r.Read(L"textRect", rect));
    refused(r.Read(L"numberList", list));
    return TRUE;
  });
  EXPECT_EQ(number, 42);
  EXPECT_EQ(dword, 43u);
  EXPECT_EQ(fromNumber, L"");
  EXPECT_EQ(fromBinary, L"");
  EXPECT_EQ(fromExpand, L"");
  EXPECT_EQ(pair, CSize(3, 4));
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(byteCount, 0u);
  EXPECT_EQ(rect, CRect(1, 1, 1, 1));
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(CountedItem::s_live, 0);
  for (const LONG result : results) EXPECT_EQ(result, ERROR_DATATYPE_MISMATCH);
}

TEST_F(RegistryTest, AReadOnlyObjectChangesNothing) {
  // Written first through a writable object, so there is a value whose survival can be checked.
  ASSERT_TRUE(Save([](CDovoRegistry& r) { return r.Write(L"kept", 1); }));
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // Refused even though the key exists already; opening it is the way for a read-only object.
  EXPECT_FALSE(registry.CreateKey(kTestPath));
  ASSERT_TRUE(registry.Open(kTestPath));
  CStringArray strings;
  strings.Add(L"x");
  BYTE bytes[] = {1};
  EXPECT_FALSE(registry.Write(L"kept", 2));
  EXPECT_FALSE(registry.Write(L"new", DWORD{2}));
  EXPECT_FALSE(registry.Write(L"new", L"text"));
  EXPECT_FALSE(registry.Write(L"new", CPoint(1, 2)));
  EXPECT_FALSE(registry.Write(L"new", CRect(1, 2, 3, 4)));
  EXPECT_FALSE(registry.Write(L"new", CSize(1, 2)));
  EXPECT_FALSE(registry.Write(L"new", bytes, 1));
  EXPECT_FALSE(registry.Write(L"new", strings));
  EXPECT_FALSE(registry.DeleteValue(L"kept"));
  EXPECT_FALSE(registry.DeleteKey(kTestPath));
  // Still the 1 from the start, so neither the write of 2 nor the deletions got through.
  EXPECT_EQ(QueryRaw(L"kept").bytes, (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(QueryRaw(L"new").result, ERROR_FILE_NOT_FOUND);

  // A second Create keeps the first configuration.
  EXPECT_EQ(&holder.Create(FALSE, FALSE), &registry);
  // The writable flag in the second Create had no effect on the object already made.
  EXPECT_FALSE(registry.Write(L"kept", 3));
}

TEST_F(RegistryTest, AWriteTheRegistryRefusesIsAFailure) {
  ASSERT_TRUE(Save([](CDovoRegistry& r) { return r.Write(L"kept", 1); }));
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // Opened by a writable object without creating it: the handle is not a
  // key that takes these values (a closed key).
  ASSERT_TRUE(registry.Open(kTestPath));
  registry.Close();
  EXPECT_FALSE(registry.Write(L"v", DWORD{1}));
  EXPECT_FALSE(registry.Write(L"v", CSize(1, 2)));
  EXPECT_FALSE(registry.Write(L"v", CRect(1, 2, 3, 4)));
  // The refused writes leave an error code here, so a caller can learn the reason for the FALSE.
  EXPECT_NE(registry.GetLastResult(), ERROR_SUCCESS);
}

TEST_F(RegistryTest, DeleteKeyRemovesTheWholeSubtree) {
  for (const wchar_t* path :
       {L"SOFTWARE\\DovoRegistryTest\\Section\\a\\b\\c\\", L"SOFTWARE\\DovoRegistryTest\\Section\\a\\d",
        L"SOFTWARE\\DovoRegistryTest\\Section\\e"}) {
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    // Creates the missing keys on the way, so the first path alone adds Section, a, b and c.
    ASSERT_TRUE(registry.CreateKey(path));
    ASSERT_TRUE(registry.Write(L"v", 1));
  }
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // RegDeleteKey by itself refuses a key that has subkeys, so success means the branches below
  // Section were removed as well.
  EXPECT_TRUE(registry.DeleteKey(L"SOFTWARE\\DovoRegistryTest\\Section\\"));
  HKEY key = nullptr;
  EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\DovoRegistryTest\\Section", 0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND);
  // The parent must survive: deleting stops at the key that was named.
  EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  ::RegCloseKey(key);
}

TEST_F(RegistryTest, SubKeysValuesAndTrailingBackslashes) {
  ASSERT_TRUE(Save([](CDovoRegistry& r) { return r.Write(L"one", 1) && r.Write(L"two", L"2"); }));
  {
    CDovoRegistryHolder holder;
    // Adds a subkey without values, which also serves as the empty key at the end of this test.
    holder.Create(FALSE, FALSE).CreateKey(L"SOFTWARE\\DovoRegistryTest\\Section\\child");
  }
  // One trailing backslash or none name the same key.
  for (const wchar_t* path : {L"SOFTWARE\\DovoRegistryTest\\Section", L"SOFTWARE\\DovoRegistryTest\\Section\\"}) {
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, TRUE);
    EXPECT_TRUE(registry.VerifyKey(path)) << CStringA(path).GetString();
    ASSERT_TRUE(registry.Open(path)) << CStringA(path).GetString();
    CStringArray names;
    names.Add(L"earlier");
    EXPECT_TRUE(registry.ReadKeyValues(names));
    // The name that was there plus "one" and "two": names are appended, and the array is not
    // cleared first.
    EXPECT_EQ(names.GetSize(), 3);
    CStringArray subKeys;
    EXPECT_TRUE(registry.ReadSubKeys(subKeys));
    ASSERT_EQ(subKeys.GetSize(), 1);
    EXPECT_EQ(subKeys[0], L"child");
    EXPECT_TRUE(registry.VerifyValue(L"two"));
    EXPECT_FALSE(registry.VerifyValue(L"three"));
  }
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  ASSERT_TRUE(registry.Open(L"SOFTWARE\\DovoRegistryTest\\Section\\child"));
  CStringArray none;
  none.Add(L"kept");
  // Having nothing to list counts as FALSE, and the array keeps the entry it had.
  EXPECT_FALSE(registry.ReadSubKeys(none));
  EXPECT_FALSE(registry.ReadKeyValues(none));
  EXPECT_EQ(none.GetSize(), 1);
}

TEST(RegistryPathTest, PathRule) {
  // The constructor makes this object the current MFC application, from which the path gets the
  // name Viewer.
  CWinApp app(L"Viewer");
  // Without a registry key set, there is no path to build, so the result is empty.
  EXPECT_EQ(MakeRegistryPath(L"Settings"), L"");
  // A given path is returned unchanged, with no backslash added.
  EXPECT_EQ(MakeRegistryPath(L"Settings", L"Given\\Path"), L"Given\\Path");
  EXPECT_EQ(MakeRegistryPath(L"Settings", L"Given\\Path\\"), L"Given\\Path\\");
  app.SetRegistryKey(L"");
  // An empty registry key drops out along with its separator, so no double backslash appears.
  EXPECT_EQ(MakeRegistryPath(L"Settings"), L"SOFTWARE\\Viewer\\Settings\\");
  app.SetRegistryKey(L"Tavrel for RERI ve VAZ");
  EXPECT_EQ(MakeRegistryPath(L"Settings"), L"SOFTWARE\\Tavrel for RERI ve VAZ\\Viewer\\Settings\\");
  // An empty given path counts as none, and the path is built from the application again.
  EXPECT_EQ(MakeRegistryPath(L"Settings", L""), L"SOFTWARE\\Tavrel for RERI ve VAZ\\Viewer\\Settings\\");
}

TEST_F(RegistryTest, TheSystemsRegistryToolSeesTheValues) {
  ASSERT_TRUE(Save([](CDovoRegistry& r) {
    return r.Write(L"Point", CPoint(3, -1)) && r.Write(L"Name", L"ab") && r.Write(L"Count", 7);
  }));
  // Reads the values with the system's own tool, so the result does not depend on this class or on
  // the raw helpers.
  const std::string output = wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\SOFTWARE\\DovoRegistryTest\\Section");
  EXPECT_NE(output.find("REG_BINARY"), std::string::npos) << output;
  // The same ten bytes as in the point case above: the count 2, then 3 and -1.
  EXPECT_NE(output.find("020003000000FFFFFFFF"), std::string::npos) << output;
  EXPECT_NE(output.find("REG_SZ"), std::string::npos) << output;
  EXPECT_NE(output.find("0x7"), std::string::npos) << output;
}

}  // namespace
