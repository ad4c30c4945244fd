/*
 * Exercises the array, list and map classes in memory: editing, positions, searching, iteration,
 * hashing and the exceptions expected for invalid arguments. Two helpers flatten a list or an
 * array into a short string, so the contents after each step can be compared in one go. Within a
 * test the steps build on one another, so a changed line alters what the later expectations must
 * be. The last two tests store arrays in an archive, once with plain elements and once with
 * elements that own memory.
 */
#include <afxcoll.h>
#include <afxdisp.h>
#include <afxtempl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Joined(const CStringList& list) {
  std::wstring text;
  // GetNext returns the current element and moves the position on; the position is null after the
  // tail, which ends the loop.
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) text += list.GetNext(position).GetString();
  return text;
}

template <typename Array>
std::wstring Joined(const Array& array) {
  std::wstring text;
  // An element becomes one character, so only values from 0 to 9 read as digits.
  for (INT_PTR i = 0; i < array.GetSize(); ++i) text += static_cast<wchar_t>(L'0' + array[i]);
  return text;
}

// Tells whether the action throws this one exception type. Another type is not caught here and
// reaches gtest.
template <typename Action>
bool ThrowsInvalidArgument(Action action) {
  try {
    action();
  } catch (CInvalidArgException* error) {
    error->Delete();
    return true;
  }
  return false;
}

TEST(CArrayMembers, EditingOperations) {
  CUIntArray array;
  array.Add(1);
  array.Add(2);
  // The arguments are index, value and number of copies, so two nines go in front of the 2.
  array.InsertAt(1, 9, 2);
  EXPECT_EQ(Joined(array), L"1992");
  array.RemoveAt(0, 2);
  EXPECT_EQ(Joined(array), L"92");
  // Writing at 4 grows the array from two elements to five; the skipped elements 2 and 3 become
  // zero.
  array.SetAtGrow(4, 5);
  EXPECT_EQ(Joined(array), L"92005");
  CUIntArray other;
  other.Add(7);
  array.InsertAt(0, &other);
  // The result is the index of the first appended element, which equals the size before the call:
  // one inserted element plus five old ones.
  EXPECT_EQ(array.Append(other), 6);
  EXPECT_EQ(Joined(array), L"7920057");
  EXPECT_EQ(array.GetUpperBound(), 6);
  array.SetSize(2);
  EXPECT_EQ(Joined(array), L"79");
  // Copy replaces the contents and the size, unlike Append, so one element remains and index 1 is
  // invalid below.
  array.Copy(other);
  EXPECT_EQ(Joined(array), L"7");
  EXPECT_TRUE(ThrowsInvalidArgument([&] { array.GetAt(1); }));
  EXPECT_TRUE(ThrowsInvalidArgument([&] { array.RemoveAt(0, 2); }));
  EXPECT_TRUE(ThrowsInvalidArgument([&] { array.GetAt(-1); }));
}

TEST(CArrayMembers, AddingAnElementOfTheArrayItself) {
  CStringArray array;
  array.Add(L"first");
  // The argument refers to an element inside the array. Growing may move the storage, so the value
  // has to survive until it is copied; repeating the call makes the array grow along the way.
  for (int i = 0; i < 40; ++i) array.Add(array[0]);
  EXPECT_EQ(array[40], CString(L"first"));
}

TEST(CListMembers, PositionsAndSearch) {
  CStringList list;
  list.AddTail(L"b");
  list.AddHead(L"a");
  // The position stays valid while neighbours are inserted around it, so both insertions below can
  // use it.
  POSITION c = list.AddTail(L"c");
  list.InsertBefore(c, L"x");
  list.InsertAfter(c, L"d");
  EXPECT_EQ(Joined(list), L"abxcd");
  POSITION x = list.Find(L"x");
  ASSERT_NE(x, nullptr);
  list.RemoveAt(x);
  EXPECT_EQ(Joined(list), L"abcd");
  EXPECT_EQ(list.Find(L"a", list.GetHeadPosition()), nullptr) << "search starts after the position";
  EXPECT_EQ(list.GetAt(list.FindIndex(2)), CString(L"c"));
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.RemoveHead(), CString(L"a"));
  EXPECT_EQ(list.RemoveTail(), CString(L"d"));
  EXPECT_EQ(Joined(list), L"bc");
  POSITION position = list.GetTailPosition();
  // GetPrev returns the current element and then steps towards the head; behind the head the
  // position is null.
  EXPECT_EQ(list.GetPrev(position), CString(L"c"));
  EXPECT_EQ(list.GetPrev(position), CString(L"b"));
  EXPECT_EQ(position, nullptr);
  CStringList other;
  other.AddTail(L"z");
  // The elements are copied and the other list keeps its own, so it can be added a second time at
  // the tail.
  list.AddHead(&other);
  list.AddTail(&other);
  EXPECT_EQ(Joined(list), L"zbcz");
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(ThrowsInvalidArgument([&] { list.GetHead(); }));
}

TEST(CMapMembers, LookupRemoveAndIterate) {
  CMapWordToPtr map;
  int values[3] = {};
  // The keys are 0, 100 and 200, so key / 100 leads back to the index of the value.
  for (WORD key = 0; key < 3; ++key) map.SetAt(static_cast<WORD>(key * 100), &values[key]);
  void* found = nullptr;
  EXPECT_TRUE(map.Lookup(100, found));
  EXPECT_EQ(found, &values[1]);
  EXPECT_FALSE(map.Lookup(1, found));
  EXPECT_TRUE(map.RemoveKey(100));
  EXPECT_FALSE(map.RemoveKey(100));
  EXPECT_EQ(map.GetCount(), 2);
  int seen = 0;
  for (POSITION position = map.GetStartPosition(); position != nullptr;) {
    WORD key = 0;
    void* value = nullptr;
    map.GetNextAssoc(position, key, value);
    // Checks the pair by its key, because a map promises no order of iteration.
    EXPECT_EQ(value, &values[key / 100]);
    ++seen;
  }
  EXPECT_EQ(seen, 2);
  map.RemoveAll();
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapMembers, StringKeysCompareExactly) {
  CMapStringToString map;
  // The table size has to be chosen while the map is still empty.
  map.InitHashTable(31);
  map[L"Key"] = L"upper";
  map[L"key"] = L"lower";
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_EQ(map.GetHashTableSize(), 31u);
  const CMapStringToString::CPair* pair = map.PLookup(L"key");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->value, CString(L"lower"));
  EXPECT_TRUE(ThrowsInvalidArgument([&] { map.InitHashTable(7); })) << "only an empty map changes its table";
}

TEST(CMapMembers, DateKeys) {
  CMap<COleDateTime, const COleDateTime&, int, int> map;
  // These days lie before the date epoch of 30 December 1899 and have negative values, while the
  // ones in 2024 are positive. None may collide, so 28 + 28 entries are expected.
  for (int day = 1; day <= 28; ++day) map[COleDateTime(1899, 12, day, 12, 0, 0)] = day;
  for (int day = 1; day <= 28; ++day) map[COleDateTime(2024, 2, day, 12, 0, 0)] = 100 + day;
  EXPECT_EQ(map.GetCount(), 56);
  int value = 0;
  // Midnight on the 29th less a day and a half is noon on the 27th. Before the epoch the fraction
  // still counts forward from midnight, so that moment is -3.5 and not -2.5; the arithmetic must
  // produce the same value as the constructor or the lookup fails.
  ASSERT_TRUE(map.Lookup(COleDateTime(1899, 12, 29, 0, 0, 0) - COleDateTimeSpan(1, 12, 0, 0), value));
  EXPECT_EQ(value, 27) << "a date before the epoch, reached by arithmetic";
  ASSERT_TRUE(map.Lookup(COleDateTime(2024, 2, 14, 12, 0, 0), value));
  EXPECT_EQ(value, 114);
  EXPECT_FALSE(map.Lookup(COleDateTime(2024, 2, 14, 12, 0, 1), value));
}

TEST(CArrayMembers, RectanglesSerializeRaw) {
  CArray<CRect, CRect&> rects;
  CRect rect(1, 2, 3, 4);
  rects.Add(rect);
  CMemFile file;
  {
    // The inner scope destroys the archive, which flushes its buffer, before the file length is
    // read.
    CArchive ar(&file, CArchive::store);
    rects.Serialize(ar);
  }
  // A count word plus four 32-bit edges.
  EXPECT_EQ(file.GetLength(), 2u + 16u);
  file.SeekToBegin();
  CArray<CRect, CRect&> read;
  {
    CArchive ar(&file, CArchive::load);
    read.Serialize(ar);
  }
  ASSERT_EQ(read.GetSize(), 1);
  EXPECT_TRUE(read[0] == rect);
}

// The string member keeps its text behind a pointer, so the raw bytes of this struct would store
// an address and not the name.
struct NamedValue {
  CString name;
  int value = 0;
};

TEST(CArrayMembers, ElementsThatOwnMemoryAreNotStoredAsBytes) {
  CArray<NamedValue, NamedValue&> values;
  NamedValue entry{L"pointer inside", 1};
  values.Add(entry);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  bool refused = false;
  // The elements have no serialization of their own, so storing them is expected to be refused
  // instead of falling back to their bytes.
  try {
    values.Serialize(ar);
  } catch (CNotSupportedException* error) {
    refused = true;
    error->Delete();
  }
  EXPECT_TRUE(refused);
}

}  // namespace
