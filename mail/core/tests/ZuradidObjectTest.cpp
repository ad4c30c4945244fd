/*
 * Checks the serial number that each library object takes when it is created: it starts at 100,
 * rises by one across all classes and stays unique between threads.
 */
#include "mail/core/ZuradidObject.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Taken during static initialisation, before any test has created an object;
// this holds as long as no test file keeps a library object at namespace scope.
const uint64_t firstSerial = ZuradidObject().getObjectId();

TEST(ZuradidObject, TheFirstObjectOfTheProcessHasSerial100) { EXPECT_EQ(firstSerial, 100u); }

TEST(ZuradidObject, EveryObjectOfAnyClassTakesTheNextSerial) {
  ZuradidObject plain;
  StringBuffer text;
  DataBuffer bytes;
  // A copy is a new object with its own serial. The sums below also need the four declarations to
  // stay together, as any library object created in between would take a number.
  ZuradidObject copy(plain);
  EXPECT_EQ(text.getObjectId(), plain.getObjectId() + 1);
  EXPECT_EQ(bytes.getObjectId(), plain.getObjectId() + 2);
  EXPECT_EQ(copy.getObjectId(), plain.getObjectId() + 3);

  ZuradidObject assigned;
  uint64_t before = assigned.getObjectId();
  assigned = plain;
  EXPECT_EQ(assigned.getObjectId(), before) << "assignment keeps the identity of the target";
}

TEST(ZuradidObject, SerialsStayUniqueWhenThreadsCreateObjectsAtOnce) {
  constexpr int threadCount = 4;
  constexpr int perThread = 2000;
  std::vector<std::vector<uint64_t>> serials(threadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    // Each thread appends only to its own list, so no lock is needed; t is captured by value
    // because the loop goes on changing it.
    threads.emplace_back([&serials, t] {
      for (int i = 0; i < perThread; ++i) serials[t].push_back(ZuradidObject().getObjectId());
    });
  }
  for (auto& thread : threads) thread.join();

  std::vector<uint64_t> all;
  for (const auto& list : serials) all.insert(all.end(), list.begin(), list.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  // 8000 serials without duplicates that span exactly 7999 leave no gap.
  EXPECT_EQ(all.back() - all.front(), uint64_t(threadCount * perThread - 1));
}

}  // namespace
