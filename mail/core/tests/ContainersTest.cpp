/*
 * Pins down growth, bounds and ownership in the pointer array, the integer array, the linked list
 * and the string-keyed hash map. Ownership is observed through Tracked and TrackedText, whose
 * destructors add to a counter in the test; a test gives such objects to a container, replaces or
 * removes some, and compares the counter, often once more after an inner block has destroyed the
 * container. Objects on the stack go only into arrays that do not own their elements.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mail/core/CK_List.h"
#include "mail/core/ExtIntArray.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/HashMap.h"
#include "mail/core/Md5.h"
#include "mail/core/ZipCRC.h"

namespace {

// Counts destructions, so tests can tell which objects a container deleted.
class Tracked : public ZuradidObject {
 public:
  explicit Tracked(int& deaths) : deaths_(deaths) {}
  ~Tracked() override { ++deaths_; }

 private:
  // Refers to the test's counter, which must outlive the object and so is declared before the
  // container that may delete it.
  int& deaths_;
};

// A StringBuffer value whose deletion is observable.
class TrackedText : public StringBuffer {
 public:
  TrackedText(const char* text, int& deaths) : StringBuffer(text), deaths_(deaths) {}
  ~TrackedText() override { ++deaths_; }

 private:
  int& deaths_;
};

TEST(ExtPtrArray, CapacityFollowsTheGrowthStep) {
  struct Case {
    int appends;
    int capacity;
    int growBy;
  };
  // Growing adds the step to the capacity and then raises the step: 5 slots with step 5 become 10
  // with step 10 at the sixth append, and 20 with step 20 at the eleventh.
  const Case cases[] = {{1, 5, 5}, {5, 5, 5}, {6, 10, 10}, {11, 20, 20}, {21, 40, 40}, {41, 80, 80}};
  for (const Case& c : cases) {
    ExtPtrArray array;
    EXPECT_EQ(array.getCapacity(), 0);
    for (int i = 0; i < c.appends; ++i) ASSERT_TRUE(array.appendPtr(nullptr));
    EXPECT_EQ(array.getSize(), c.appends);
    EXPECT_EQ(array.getCapacity(), c.capacity) << c.appends << " appends";
    EXPECT_EQ(array.getGrowBy(), c.growBy) << c.appends << " appends";
  }
}

TEST(ExtPtrArray, GrowthStepStopsAtOneHundredThousand) {
  ExtPtrArray array(1, 150000);
  array.appendPtr(nullptr);
  array.appendPtr(nullptr);
  // The second append grows 1 by 150000. A step that starts above the limit is kept, not lowered.
  EXPECT_EQ(array.getCapacity(), 150001);
  EXPECT_EQ(array.getGrowBy(), 150000);

  ExtPtrArray doubling(90000, 90000);
  // These are 90001 appends, one more than fit, so the array grows once, to 180000, and the new
  // step is cut to the limit of 100000.
  for (int i = 0; i <= 90000; ++i) ASSERT_TRUE(doubling.appendPtr(nullptr));
  EXPECT_EQ(doubling.getCapacity(), 180000);
  EXPECT_EQ(doubling.getGrowBy(), 100000);
}

TEST(ExtPtrArray, ConstructorArgumentsNotAboveZeroBecomeFive) {
  ExtPtrArray array(0, -3);
  EXPECT_EQ(array.getCapacity(), 5);
  EXPECT_EQ(array.getGrowBy(), 5);
  ExtPtrArray sized(12, 7);
  EXPECT_EQ(sized.getCapacity(), 12);
  EXPECT_EQ(sized.getGrowBy(), 7);
}

TEST(ExtPtrArray, InsertClampsTheIndex) {
  int deaths = 0;
  Tracked a(deaths), b(deaths), c(deaths), d(deaths);
  ExtPtrArray array;
  array.appendPtr(&a);
  // An index below zero inserts at the front and one past the end appends: b, a; then b, a, c;
  // then d at 1 gives b, d, a, c.
  array.insertAt(-4, &b);
  array.insertAt(99, &c);
  array.insertAt(1, &d);
  std::vector<ZuradidObject*> expected = {&b, &d, &a, &c};
  ASSERT_EQ(array.getSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(array.elementAt(i), expected[size_t(i)]) << i;
  EXPECT_EQ(array.lastElement(), &c);
}

TEST(ExtPtrArray, SetAtBeyondTheEndFillsWithNull) {
  int deaths = 0;
  Tracked a(deaths), b(deaths);
  ExtPtrArray array;
  ASSERT_TRUE(array.setAt(3, &a));
  EXPECT_EQ(array.getSize(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(array.elementAt(i), nullptr);
  EXPECT_EQ(array.elementAt(3), &a);

  // Slots once used and then popped come back null too.
  array.pop();
  array.pop();
  // After two pops the size is 2, so index 1 overwrites in place while index 4 extends the array
  // over slots 2 and 3; slot 3 held a before and must not show it again.
  array.setAt(1, &b);
  array.setAt(4, &b);
  EXPECT_EQ(array.getSize(), 5);
  EXPECT_EQ(array.elementAt(2), nullptr);
  EXPECT_EQ(array.elementAt(3), nullptr);

  array.setAt(4, &a);  // overwrites without deleting
  EXPECT_EQ(array.elementAt(4), &a);
  EXPECT_FALSE(array.setAt(-1, &a));
  EXPECT_EQ(deaths, 0);
}

TEST(ExtPtrArray, RemovingHandsElementsBackUndeleted) {
  int deaths = 0;
  Tracked a(deaths), b(deaths), c(deaths);
  ExtPtrArray array;
  EXPECT_EQ(array.pop(), nullptr);
  EXPECT_EQ(array.removeAt(0), nullptr);
  array.appendPtr(&a);
  EXPECT_EQ(array.removeAt(0), &a);
  EXPECT_EQ(array.getSize(), 0);

  array.appendPtr(&a);
  array.appendPtr(&b);
  array.appendPtr(&c);
  EXPECT_EQ(array.removeAt(1), &b);
  EXPECT_EQ(array.elementAt(1), &c);
  // Two elements are left, so index 2 is just past the end; a bad index removes nothing and yields
  // null.
  EXPECT_EQ(array.removeAt(2), nullptr);
  EXPECT_EQ(array.removeAt(-1), nullptr);
  EXPECT_EQ(array.pop(), &c);
  EXPECT_EQ(array.elementAt(-1), nullptr);
  EXPECT_EQ(array.elementAt(1), nullptr);
  array.removeAllNoDelete();
  EXPECT_EQ(array.getSize(), 0);
  EXPECT_EQ(deaths, 0);
}

TEST(ExtPtrArray, OwningArrayDeletesItsElements) {
  int deaths = 0;
  {
    ExtPtrArray array;
    array.setOwnsObjects(true);
    array.appendPtr(new Tracked(deaths));
    array.appendPtr(nullptr);
    array.appendPtr(new Tracked(deaths));
    // Deletes the two objects, passes over the null entry and keeps the five slots for reuse.
    array.removeAllObjects();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(array.getSize(), 0);
    EXPECT_EQ(array.getCapacity(), 5);
    // Ownership survives the emptying, so the array's destructor deletes this one and brings the
    // count to 3.
    array.appendPtr(new Tracked(deaths));
  }
  EXPECT_EQ(deaths, 3);

  Tracked kept(deaths);
  {
    // An array does not own its elements unless told to; deleting kept, a stack object, would be
    // undefined behaviour.
    ExtPtrArray notOwning;
    notOwning.appendPtr(&kept);
  }
  EXPECT_EQ(deaths, 3);
}

TEST(ExtIntArray, CapacityStepsAndBounds) {
  ExtIntArray array;
  EXPECT_EQ(array.getCapacity(), 80);
  for (int i = 0; i < 81; ++i) ASSERT_TRUE(array.append(i * 3));
  // The 81st append grows the 80 slots by 200, and the step then takes the value of the new
  // capacity, so the 281st append leads to 560.
  EXPECT_EQ(array.getCapacity(), 280);
  EXPECT_EQ(array.getGrowBy(), 280);
  for (int i = 81; i < 281; ++i) array.append(i * 3);
  EXPECT_EQ(array.getCapacity(), 560);
  for (int i = 0; i < 281; ++i) ASSERT_EQ(array.elementAt(i), i * 3);
  // Out of range reads give 0, which a caller cannot tell from a stored 0, such as the one at
  // index 0 here.
  EXPECT_EQ(array.elementAt(-1), 0);
  EXPECT_EQ(array.elementAt(array.getSize()), 0);

  array.removeAt(0);
  EXPECT_EQ(array.elementAt(0), 3);
  EXPECT_EQ(array.getSize(), 280);
  // The size is now 280, so this index is one past the end and the call changes nothing.
  array.removeAt(280);
  EXPECT_EQ(array.getSize(), 280);

  ExtIntArray small(0, 3);
  EXPECT_EQ(small.getCapacity(), 2);
  for (int i = 0; i < 3; ++i) small.append(i);
  // The third append grows 2 by 3. The step becomes the capacity, 5, and not twice the old step,
  // which would be 6.
  EXPECT_EQ(small.getCapacity(), 5);
  EXPECT_EQ(small.getGrowBy(), 5);
}

TEST(CK_List, NewItemsGoInAtTheHead) {
  CK_List list;
  EXPECT_EQ(list.getHead(), nullptr);
  auto* x = new CK_ListItem;
  auto* y = new CK_ListItem;
  auto* z = new CK_ListItem;
  // Despite its name, appendItem links at the head, so x, the first one in, ends up as the tail.
  // The null item further down is ignored and not counted.
  list.appendItem(x);
  list.appendItem(y);
  list.appendItem(z);
  list.appendItem(nullptr);
  EXPECT_EQ(list.getCount(), 3);
  EXPECT_EQ(list.getHead(), z);
  EXPECT_EQ(list.getTail(), x);
  EXPECT_EQ(z->getNext(), y);
  EXPECT_EQ(y->getNext(), x);
  EXPECT_EQ(x->getNext(), nullptr);
  EXPECT_EQ(x->getPrev(), y);
  EXPECT_EQ(y->getPrev(), z);
  EXPECT_EQ(z->getPrev(), nullptr);
  list.removeAll();
  EXPECT_EQ(list.getCount(), 0);
  EXPECT_EQ(list.getHead(), nullptr);
  EXPECT_EQ(list.getTail(), nullptr);
}

TEST(CK_List, ItemsOwnTheirObjects) {
  int deaths = 0;
  {
    CK_List list;
    EXPECT_FALSE(list.addNamedObject(nullptr));
    list.addNamedObject(new NamedObject("a", new Tracked(deaths)));
    list.addNamedObject(new NamedObject("b", new Tracked(deaths)));
    EXPECT_STREQ(list.getHead()->getObject()->getName(), "b");

    CK_ListItem* item = list.getHead();
    NamedObject* held = item->getObject();
    // Setting the object an item already holds must not delete it; the next call passes a
    // different one, and b goes together with its value.
    item->setObject(held);
    EXPECT_EQ(deaths, 0);
    item->setObject(new NamedObject("c", new Tracked(deaths)));
    EXPECT_EQ(deaths, 1);
    // The item is the head and has no predecessor, so this checks the returned pointer without
    // disturbing the links.
    EXPECT_EQ(item->setPrev(nullptr), item);
  }
  // Destroying the list deletes the values of a and c, on top of the one already replaced.
  EXPECT_EQ(deaths, 3);
}

TEST(NamedObject, NameIsShrunkAndValueReplaced) {
  int deaths = 0;
  NamedObject entry("name", new Tracked(deaths));
  EXPECT_STREQ(entry.getName(), "name");
  ZuradidObject* first = entry.getValue();
  entry.setValue(first);
  EXPECT_EQ(deaths, 0);
  entry.setValue(new Tracked(deaths));
  EXPECT_EQ(deaths, 1);
  // The new value is built before setValue deletes the old one, so both exist at once and their
  // addresses must differ.
  EXPECT_NE(entry.getValue(), first);

  NamedObject unnamed(nullptr, nullptr);
  EXPECT_STREQ(unnamed.getName(), "");
}

TEST(HashMap, BucketCount) {
  EXPECT_EQ(HashMap(0).getBucketCount(), 100u);
  EXPECT_EQ(HashMap(7).getBucketCount(), 7u);
}

TEST(HashMap, BucketIsTheCrcOfTheKeysMd5) {
  HashMap map(37);
  for (const char* key : {"", "a", "Subject", "content-type", "x-mailer"}) {
    StringBuffer keyText(key);
    uint8_t digest[16];
    Md5().digestString(keyText, digest);
    // The bucket is derived from the 16 digest bytes and not from the key text, then reduced
    // modulo the bucket count.
    EXPECT_EQ(map.hashFunc(keyText), crc32Buffer(digest, 16) % 37) << key;
  }
}

TEST(HashMap, ReplacingAValueDeletesTheOldOne) {
  int deaths = 0;
  HashMap map(0);
  StringBuffer key("a");
  map.insert(key, new TrackedText("1", deaths));
  map.insert(key, new TrackedText("2", deaths));
  EXPECT_EQ(deaths, 1);
  StringBuffer value;
  ASSERT_TRUE(map.lookupString("a", value));
  EXPECT_STREQ(value.getString(), "2");

  uint32_t bucket = 0;
  // On success the bucket number comes back through the second argument.
  ASSERT_NE(map.findNamedObject(key, bucket), nullptr);
  EXPECT_EQ(bucket, map.hashFunc(key));
}

TEST(HashMap, KeysAreCaseSensitiveAndValuesOwned) {
  int deaths = 0;
  {
    HashMap map(3);
    map.insertOwned("Name", new TrackedText("upper", deaths));
    map.insertOwned("name", new TrackedText("lower", deaths));
    map.insertString("other", "text");
    // The map takes over the value even when it refuses the key, and deletes it at once; a caller
    // must not delete it again.
    EXPECT_FALSE(map.insertOwned(nullptr, new TrackedText("dropped", deaths)));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(map.insertString(nullptr, "x"));

    StringBuffer value("old text");
    ASSERT_TRUE(map.lookupString("Name", value));
    EXPECT_STREQ(value.getString(), "upper");
    ASSERT_TRUE(map.lookupString("name", value));
    EXPECT_STREQ(value.getString(), "lower");
    ASSERT_TRUE(map.lookupString("other", value));
    EXPECT_STREQ(value.getString(), "text");

    value.setString("old text");
    // A failed lookup empties the output, so the earlier text cannot pass for a result.
    EXPECT_FALSE(map.lookupString("NAME", value));
    EXPECT_EQ(value.getSize(), 0);
    EXPECT_FALSE(map.lookupString(nullptr, value));

    StringBuffer key("name");
    EXPECT_NE(map.lookup(key), nullptr);
    StringBuffer absent("none");
    EXPECT_EQ(map.lookup(absent), nullptr);
  }
  // The refused value was counted inside the block; the map's destructor adds the values of both
  // spellings of the name.
  EXPECT_EQ(deaths, 3);
}

TEST(HashMap, ManyKeysInFewBuckets) {
  // With 200 keys in 4 buckets, at least one bucket holds 50 or more, so a lookup has to tell
  // apart keys that share a bucket.
  HashMap map(4);
  for (int i = 0; i < 200; ++i) {
    StringBuffer key("key");
    key.appendInt(i);
    StringBuffer* value = new StringBuffer("value");
    value->appendInt(i);
    // The map owns the value from here on, so the test does not delete it.
    ASSERT_TRUE(map.insert(key, value));
  }
  for (int i = 199; i >= 0; --i) {
    StringBuffer key("key");
    key.appendInt(i);
    StringBuffer value;
    ASSERT_TRUE(map.lookupString(key.getString(), value));
    StringBuffer expected("value");
    expected.appendInt(i);
    ASSERT_TRUE(value.equalsSb(expected)) << key.getString();
  }
}

}  // namespace
