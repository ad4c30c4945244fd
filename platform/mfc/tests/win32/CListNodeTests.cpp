#include <afxtempl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "testing/win32/win32/HeapBytesInUse.h"

namespace {

// Counts the copies alive, and throws from the copy that comes after
// `copiesBeforeThrow` more copies when that is not negative.
struct Counted {
  static int alive;
  static int copiesBeforeThrow;
  explicit Counted(int value = 0) : value(value) { ++alive; }
  Counted(const Counted& other) : value(other.value) {
    if (copiesBeforeThrow == 0) throw std::runtime_error("copy refused");
    if (copiesBeforeThrow > 0) --copiesBeforeThrow;
    ++alive;
  }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
  int value;
};
int Counted::alive = 0;
int Counted::copiesBeforeThrow = -1;

using CountedList = CList<Counted, const Counted&>;

std::vector<int> Values(const CountedList& list) {
  std::vector<int> values;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) values.push_back(list.GetNext(pos).value);
  return values;
}

// Every way in and out of the list constructs and destroys each element
// once, whichever block its node was cut from.
TEST(CListNodes, ElementsLiveExactlyAsLongAsTheirEntries) {
  Counted::alive = 0;
  {
    CountedList list(3);
    for (int i = 0; i < 7; ++i) list.AddTail(Counted(i));
    EXPECT_EQ(Counted::alive, 7);
    list.RemoveAt(list.FindIndex(3));
    list.RemoveHead();
    list.RemoveTail();
    EXPECT_EQ(Counted::alive, 4);
    list.InsertBefore(list.FindIndex(1), Counted(9));
    list.AddHead(Counted(8));
    EXPECT_EQ(Values(list), (std::vector<int>{8, 1, 9, 2, 4, 5}));
    EXPECT_EQ(Counted::alive, 6);
    list.RemoveAll();
    EXPECT_EQ(Counted::alive, 0);
    for (int i = 0; i < 5; ++i) list.AddTail(Counted(i));
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
  }
  EXPECT_EQ(Counted::alive, 0) << "the list's end destroys what it holds";
}

// A copy that throws leaves the list as it was, and the room its node
// would have taken serves the next entry.
TEST(CListNodes, AFailedCopyLeavesTheListWhole) {
  Counted::alive = 0;
  CountedList list(4);
  const char* const first = reinterpret_cast<const char*>(list.AddTail(Counted(1)));
  const char* const second = reinterpret_cast<const char*>(list.AddTail(Counted(2)));
  const Counted refused(3);
  Counted::copiesBeforeThrow = 0;
  EXPECT_THROW(list.InsertAfter(list.GetHeadPosition(), refused), std::runtime_error);
  EXPECT_THROW(list.AddHead(refused), std::runtime_error);
  Counted::copiesBeforeThrow = -1;
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
  const char* const third = reinterpret_cast<const char*>(list.AddTail(Counted(4)));
  EXPECT_EQ(third - second, second - first) << "the refused node's room is taken next";
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Counted::alive, 4);
  list.RemoveAll();
  EXPECT_EQ(Counted::alive, 1);
}

// A list built in order lies in order within its blocks, and a removed
// node's room is the next one taken.
TEST(CListNodes, NodesAreCutInAddressOrderAndReused) {
  CList<int, int> list(16);
  std::vector<char*> nodes;
  for (int i = 0; i < 16; ++i) nodes.push_back(reinterpret_cast<char*>(list.AddTail(i)));
  for (size_t i = 1; i < nodes.size(); ++i) EXPECT_EQ(nodes[i] - nodes[i - 1], nodes[1] - nodes[0]) << "node " << i;
  EXPECT_GT(nodes[1], nodes[0]);
  POSITION removed = list.FindIndex(5);
  list.RemoveAt(removed);
  EXPECT_EQ(list.AddTail(99), removed);
  int sum = 0;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) sum += list.GetNext(pos);
  EXPECT_EQ(sum, 120 - 5 + 99);
}

// The blocks go back to the heap once the last entry leaves, whichever way
// it leaves.
TEST(CListNodes, AnEmptiedListHoldsNoMemory) {
  CList<int, int> list(64);
  const unsigned long long before = wintest::heapBytesInUse();
  for (int i = 0; i < 20000; ++i) list.AddTail(i);
  const unsigned long long full = wintest::heapBytesInUse();
  ASSERT_GT(full, before + 20000 * 2 * sizeof(void*));
  while (!list.IsEmpty()) list.RemoveHead();
  EXPECT_LT(wintest::heapBytesInUse(), before + 4096);
}

}  // namespace
