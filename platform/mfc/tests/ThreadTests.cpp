/*
 * Runs workers started by AfxBeginThread against the MFC synchronization classes. Where a test
 * needs the thread afterwards, it creates it suspended, clears m_bAutoDelete, resumes it, waits on
 * its handle and then deletes the object itself. Workers get a pointer to an object on the test's
 * stack, which must outlive their use of it.
 */
#include <afxmt.h>
#include <gtest/gtest.h>

namespace {

// Long enough never to be reached on a working machine; it only keeps a
// broken build from hanging the test run.
constexpr DWORD kDeadlock = 60000;

// The value has no lock of its own: started hands it to the test, proceed hands it back, and the
// end of the thread hands it over for good.
struct WorkerState {
  CEvent started;
  CEvent proceed;
  LONG value = 0;
};

UINT AFX_CDECL SignalingWorker(LPVOID parameter) {
  auto* state = static_cast<WorkerState*>(parameter);
  state->value = 41;
  state->started.SetEvent();
  // TRUE makes the constructor wait, so the second write comes after the test has read 41.
  CSingleLock wait(&state->proceed, TRUE);
  state->value += 1;
  return 7;
}

TEST(Threads, WorkerRunsSignalsAndIsJoined) {
  WorkerState state;
  CWinThread* thread = AfxBeginThread(SignalingWorker, &state, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(thread, nullptr);
  // Must come before the thread runs; otherwise the object could delete itself and take the handle
  // with it.
  thread->m_bAutoDelete = FALSE;
  EXPECT_EQ(state.value, 0) << "created suspended";
  thread->ResumeThread();

  CSingleLock started(&state.started);
  ASSERT_TRUE(started.Lock(kDeadlock));
  EXPECT_EQ(state.value, 41);
  state.proceed.SetEvent();

  ASSERT_EQ(WaitForSingleObject(thread->m_hThread, kDeadlock), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  ASSERT_TRUE(GetExitCodeThread(*thread, &exitCode));
  EXPECT_EQ(exitCode, 7u);
  EXPECT_EQ(state.value, 42);
  EXPECT_NE(thread->m_nThreadID, GetCurrentThreadId());
  delete thread;
}

struct Counter {
  CCriticalSection lock;
  int value = 0;
};

UINT AFX_CDECL CountingWorker(LPVOID parameter) {
  auto* counter = static_cast<Counter*>(parameter);
  for (int i = 0; i < 20000; ++i) {
    CSingleLock guard(&counter->lock, TRUE);
    counter->value = counter->value + 1;
  }
  return 0;
}

TEST(Threads, CriticalSectionSerializesWorkers) {
  Counter counter;
  HANDLE handles[4];
  CWinThread* threads[4];
  for (int i = 0; i < 4; ++i) {
    threads[i] = AfxBeginThread(CountingWorker, &counter, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(threads[i], nullptr);
    threads[i]->m_bAutoDelete = FALSE;
    handles[i] = threads[i]->m_hThread;
  }
  for (CWinThread* thread : threads) thread->ResumeThread();
  ASSERT_EQ(WaitForMultipleObjects(4, handles, TRUE, kDeadlock), WAIT_OBJECT_0);
  // Four workers times 20000 steps; an update lost between read and write would leave less.
  EXPECT_EQ(counter.value, 80000);
  for (CWinThread* thread : threads) delete thread;
}

struct MutexProbe {
  CMutex* mutex;
  BOOL acquired;
};

UINT AFX_CDECL TryMutex(LPVOID parameter) {
  auto* probe = static_cast<MutexProbe*>(parameter);
  CSingleLock lock(probe->mutex);
  // A timeout of 0 asks without waiting. If the lock succeeds, its destructor releases the mutex
  // before the thread ends.
  probe->acquired = lock.Lock(0);
  return 0;
}

// A mutex lets its owning thread lock it again, so the question has to come from another thread.
BOOL AcquiredElsewhere(CMutex& mutex) {
  MutexProbe probe{&mutex, FALSE};
  CWinThread* thread = AfxBeginThread(TryMutex, &probe, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  thread->m_bAutoDelete = FALSE;
  thread->ResumeThread();
  WaitForSingleObject(thread->m_hThread, kDeadlock);
  delete thread;
  return probe.acquired;
}

TEST(Threads, MutexAndSingleLockRelease) {
  CMutex mutex;
  {
    CSingleLock lock(&mutex, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(AcquiredElsewhere(mutex));
  }
  EXPECT_TRUE(AcquiredElsewhere(mutex)) << "the lock released the mutex at the end of its scope";
}

TEST(Threads, EventsResetAutomaticallyOrByHand) {
  CEvent automatic;
  automatic.SetEvent();
  EXPECT_TRUE(automatic.Lock(0));
  EXPECT_FALSE(automatic.Lock(0)) << "an automatic event resets when a wait succeeds";
  // Signalled from the start and reset by hand, so waits succeed until ResetEvent.
  CEvent manual(TRUE, TRUE);
  EXPECT_TRUE(manual.Lock(0));
  EXPECT_TRUE(manual.Lock(0));
  manual.ResetEvent();
  EXPECT_FALSE(manual.Lock(0));
}

UINT AFX_CDECL SelfDeletingWorker(LPVOID parameter) {
  static_cast<CEvent*>(parameter)->SetEvent();
  return 0;
}

TEST(Threads, AutoDeletingWorkerRuns) {
  CEvent done;
  // Auto-deletion is left on, so the returned pointer is compared with null and not used again.
  ASSERT_NE(AfxBeginThread(SelfDeletingWorker, &done), nullptr);
  EXPECT_TRUE(done.Lock(kDeadlock));
}

}  // namespace
