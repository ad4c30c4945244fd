#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>

#include "app/shell/WorkerControl.h"
#include "app/shell/WorkerThread.h"

namespace {

// Long enough for a free worker to take many steps.
constexpr DWORD kSettle = 50;

// Returns once the counter moved on. A loaded machine may schedule the worker
// late, so the bound only keeps a stuck worker from hanging the run.
bool WaitForChange(const std::atomic<long>& counter) {
  const long before = counter;
  const DWORD started = ::GetTickCount();
  while (counter == before) {
    if (::GetTickCount() - started > 60000) return false;
    ::Sleep(1);
  }
  return true;
}

// A save worker stepping as fast as its gate and flags let it.
class FakeSave {
 public:
  explicit FakeSave(WorkerControl& workers) : m_workers(workers) {
    m_thread.Start([this] {
      while (m_workers.ContinueSave()) ++m_steps;
      ::SetEvent(m_ended);
    });
  }
  ~FakeSave() {
    m_workers.StopAll();
    m_thread.Join();
    ::CloseHandle(m_ended);
  }
  long Steps() const { return m_steps; }
  bool Ended(DWORD wait) const { return ::WaitForSingleObject(m_ended, wait) == WAIT_OBJECT_0; }
  // The worker's steps over a short while.
  long StepsMadeMeanwhile() const {
    const long before = m_steps;
    ::Sleep(kSettle);
    return m_steps - before;
  }
  // Returns once the worker moved on.
  bool WaitForStep() const { return WaitForChange(m_steps); }

 private:
  WorkerControl& m_workers;
  std::atomic<long> m_steps{0};
  HANDLE m_ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WorkerThread m_thread;
};

TEST(WorkerControl, APauseHoldsTheWorkerAndAResumeReleasesIt) {
  WorkerControl workers;
  FakeSave save(workers);
  ASSERT_TRUE(save.WaitForStep());
  workers.PauseSave(true);
  EXPECT_TRUE(workers.SaveGate.IsPaused());
  save.StepsMadeMeanwhile();  // a step under way when the pause came may end
  EXPECT_EQ(save.StepsMadeMeanwhile(), 0);
  workers.PauseSave(false);
  EXPECT_FALSE(workers.SaveGate.IsPaused());
  EXPECT_TRUE(save.WaitForStep());
  EXPECT_FALSE(save.Ended(0));
}

// Asked while the worker is anywhere in its loop, in the gate too, a pause
// holds it: at most the step under way is finished.
TEST(WorkerControl, APauseAskedAtAnyMomentHoldsAtTheNextCheck) {
  WorkerControl workers;
  FakeSave save(workers);
  for (int round = 0; round < 40; ++round) {
    workers.PauseSave(false);
    ASSERT_TRUE(save.WaitForStep()) << "round " << round;
    workers.PauseSave(true);
    const long atPause = save.Steps();
    ::Sleep(kSettle);
    ASSERT_LE(save.Steps() - atPause, 1) << "round " << round;
  }
}

TEST(WorkerControl, AStopFreesAPausedWorker) {
  const struct {
    const char* what;
    void (*stop)(WorkerControl&);
  } stops[] = {
      {"stop save", [](WorkerControl& w) { w.StopSave(); }},
      {"stop all", [](WorkerControl& w) { w.StopAll(); }},
  };
  for (const auto& stop : stops) {
    WorkerControl workers;
    FakeSave save(workers);
    ASSERT_TRUE(save.WaitForStep());
    workers.PauseSave(true);
    save.StepsMadeMeanwhile();
    ASSERT_FALSE(save.Ended(0)) << stop.what;
    stop.stop(workers);
    EXPECT_TRUE(save.Ended(5000)) << stop.what;
    EXPECT_FALSE(workers.SaveGate.IsPaused()) << stop.what;
  }
}

// The search has a gate and a flag of its own: a paused save does not hold
// it, and stopping it leaves the save running.
TEST(WorkerControl, TheSearchIsPausedAndStoppedApartFromTheSave) {
  WorkerControl workers;
  FakeSave save(workers);
  std::atomic<long> searchSteps{0};
  WorkerThread search;
  search.Start([&] {
    while (workers.ContinueSearch()) ++searchSteps;
  });
  workers.PauseSave(true);
  EXPECT_TRUE(WaitForChange(searchSteps));
  workers.PauseSearch(true);
  workers.PauseSave(false);
  EXPECT_TRUE(save.WaitForStep());
  workers.StopSearch();
  search.Join();
  EXPECT_TRUE(workers.SearchStopped);
  EXPECT_FALSE(workers.StopRequested);
  EXPECT_TRUE(save.WaitForStep());
}

TEST(WorkerControl, ALoadEndsOnTheStopRequestAndASaveOnTheAbortToo) {
  const struct {
    bool stopRequested;
    bool saveAborted;
    bool load;
    bool save;
  } cases[] = {
      {false, false, true, true},
      {true, false, false, false},
      {false, true, true, false},
  };
  for (const auto& c : cases) {
    WorkerControl workers;
    workers.StopRequested = c.stopRequested;
    workers.SaveAborted = c.saveAborted;
    EXPECT_EQ(workers.ContinueLoad(), c.load) << c.stopRequested << c.saveAborted;
    EXPECT_EQ(workers.ContinueSave(), c.save) << c.stopRequested << c.saveAborted;
  }
}

}  // namespace
