#include "app/sources/ParallelMessageReader.h"

#include <objbase.h>

#include <algorithm>
#include <new>

#include "app/sources/ClassObjectCache.h"
#include "app/sources/ReadMessageBytes.h"
#include "platform/cdo/ComGuids.h"

namespace {

// Every message queued holds a buffer that the load keeps for later
// messages, grown to the largest message it held, and whose room stays
// committed among the rows after the load: three a thread keep the readers
// busy, a fourth left some 6 MB more behind a load of 19,000 messages with
// attachments.
const size_t kMessagesPerThread = 3;
const size_t kMaxQueuedBytes = 64 << 20;
// Eight readers each read as fast as four did, once a message's bytes no
// longer went through the process's one heap; twelve read no faster than
// eight on fifteen cores, and left 25 MB more behind.
const unsigned kMaxThreads = 8;

}  // namespace

class ParallelMessageReader::Hold {
 public:
  explicit Hold(SRWLOCK& lock) : m_lock(lock) { ::AcquireSRWLockExclusive(&m_lock); }
  ~Hold() { ::ReleaseSRWLockExclusive(&m_lock); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  SRWLOCK& m_lock;
};

template <class Done>
void ParallelMessageReader::Wait(CONDITION_VARIABLE& condition, unsigned& waiters, Done done) const {
  while (!done()) {
    ++waiters;
    ::SleepConditionVariableSRW(&condition, &m_lock, INFINITE, 0);
    --waiters;
  }
}

unsigned ParallelMessageReader::DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
}

ParallelMessageReader::ParallelMessageReader(unsigned threads)
    : m_maxQueued(kMessagesPerThread * std::max(threads, 1u)) {
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) m_threads.emplace_back([this] { Serve(); });
  // Every thread holds the reader's classes before the first message, so a
  // registry changed later does not matter to this load.
  const Hold hold(m_lock);
  Wait(m_ready, m_readyWaiters, [this] { return m_started == m_threads.size(); });
}

ParallelMessageReader::~ParallelMessageReader() {
  {
    const Hold hold(m_lock);
    m_ending = true;
  }
  ::WakeAllConditionVariable(&m_work);
  for (std::thread& thread : m_threads) thread.join();
}

bool ParallelMessageReader::HasRoom(size_t bytes) const {
  const Hold hold(m_lock);
  return m_slots.empty() || (m_slots.size() < m_maxQueued && m_queuedBytes + bytes <= kMaxQueuedBytes);
}

void ParallelMessageReader::Queue(Message message) {
  bool idleReader = false;
  {
    const Hold hold(m_lock);
    m_queuedBytes += message.bytes.size();
    m_slots.push_back({std::move(message), false});
    idleReader = m_workWaiters > 0;
  }
  if (idleReader) ::WakeConditionVariable(&m_work);
}

bool ParallelMessageReader::IsEmpty() const {
  const Hold hold(m_lock);
  return m_slots.empty();
}

bool ParallelMessageReader::OldestIsRead() const {
  const Hold hold(m_lock);
  return !m_slots.empty() && m_slots.front().read;
}

bool ParallelMessageReader::TakeOldest(Message& message) {
  const Hold hold(m_lock);
  if (m_slots.empty()) return false;
  Wait(m_ready, m_readyWaiters, [this] { return m_slots.front().read; });
  message = std::move(m_slots.front().message);
  m_slots.pop_front();
  --m_unclaimed;
  m_queuedBytes -= message.bytes.size();
  return true;
}

void ParallelMessageReader::Discard() {
  const Hold hold(m_lock);
  m_unclaimed = m_slots.size();
  Wait(m_ready, m_readyWaiters, [this] { return m_busy == 0; });
  m_slots.clear();
  m_unclaimed = 0;
  m_queuedBytes = 0;
}

void ParallelMessageReader::Serve() {
  const HRESULT apartment = ::CoInitialize(nullptr);
  {
    ClassObjectCache classObjects;
    classObjects.Prepare(comguids::streamClass);
    classObjects.Prepare(comguids::messageClass);
    const Hold hold(m_lock);
    ++m_started;
    ::WakeAllConditionVariable(&m_ready);
    for (;;) {
      Wait(m_work, m_workWaiters, [this] { return m_ending || m_unclaimed < m_slots.size(); });
      if (m_ending) break;
      // Slots stay where they are while others are queued or taken before them.
      Slot& slot = m_slots[m_unclaimed++];
      ++m_busy;
      ::ReleaseSRWLockExclusive(&m_lock);
      Message& message = slot.message;
      // A message whose fields cannot be held lists with what was read, as
      // a reading that fails does.
      try {
        message.header = ReadListedMessageBytes(message.bytes.data(), message.bytes.size(), message.hasAttachments);
      } catch (const std::bad_alloc&) {
      }
      ::AcquireSRWLockExclusive(&m_lock);
      slot.read = true;
      --m_busy;
      if (m_readyWaiters > 0) ::WakeAllConditionVariable(&m_ready);
    }
  }
  if (SUCCEEDED(apartment)) ::CoUninitialize();
}
