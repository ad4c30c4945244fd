#include "platform/cdo/server/ThreadHeap.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "testing/win32/win32/ProcessMemory.h"

namespace {

// The copy of a message the parse starts with, and what the rest of its
// reading takes.
const size_t kMessageCopy = 64 << 10;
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
    void* first = ThreadHeap::Allocate(kMessageCopy);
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

// A thread that never asks for a block of a message's size, such as one
// that only gets the server's classes, keeps no room.
TEST(ThreadHeap, KeepsNoRoomForAThreadOfSmallBlocks) {
  long long before = 0;
  long long grown = 0;
  std::thread classes([&] {
    before = Committed();
    void* blocks[64] = {};
    for (void*& block : blocks) block = ThreadHeap::Allocate(256);
    grown = Committed();
    for (void* block : blocks) ThreadHeap::Free(block);
    ThreadHeap::OnThreadEnd();
  });
  classes.join();
  EXPECT_LT(grown - before, kSlack);
}

}  // namespace
