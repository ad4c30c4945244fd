#include "platform/cdo/server/ThreadHeap.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "testing/win32/win32/ProcessMemory.h"

namespace {

const size_t kMessageRoom = 800 << 10;
// Commit and decommit go by 64 KiB steps of the heap.
const long long kSlack = 128 << 10;

long long Committed() { return static_cast<long long>(wintest::processMemory().committed); }

// A thread reads one message after another: what one message took, freed,
// stays committed for the next, and the thread's end gives it back.
TEST(ThreadHeap, KeepsAMessagesRoomWhileItsThreadLivesAndGivesItBackAfter) {
  long long held = 0;
  long long read = 0;
  long long freed = 0;
  std::thread reader([&] {
    void* first = ThreadHeap::Allocate(16);
    held = Committed();
    void* message = ThreadHeap::Allocate(kMessageRoom);
    ASSERT_NE(message, nullptr);
    std::memset(message, 0x5A, kMessageRoom);
    read = Committed();
    ThreadHeap::Free(message);
    freed = Committed();
    ThreadHeap::Free(first);
    ThreadHeap::OnThreadEnd();
  });
  reader.join();
  const long long ended = Committed();
  EXPECT_LT(read - held, kSlack) << "the message's room was committed anew";
  EXPECT_LT(read - freed, kSlack) << "freeing the message decommitted its room";
  EXPECT_GT(freed - ended, static_cast<long long>(kMessageRoom) - kSlack) << "the room outlived its thread";
}

}  // namespace
