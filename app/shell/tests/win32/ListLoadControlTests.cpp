#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "app/shell/ListLoadControl.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/shell/ShellMessages.h"

namespace {

HTREEITEM Item(int number) { return reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(number)); }

// Stands in for the main frame: hands the end notices to the control and
// counts the messages the loads send it.
class NotifyWindow : public CWnd {
 public:
  explicit NotifyWindow(ListLoadControl& control) : m_control(control) {
    CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    m_control.SetNotifyWindow(GetSafeHwnd());
  }
  // Like the frame, it ends the loads before its window goes.
  ~NotifyWindow() override {
    m_control.StopAndJoin();
    DestroyWindow();
  }

  std::atomic<long> m_reports{0};
  std::atomic<long> m_endReports{0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == UWM_LOAD_PENDING) {
      m_control.OnLoadEnded(wParam);
      return 0;
    }
    if (message == WM_APP) {
      ++m_reports;
      return 0;
    }
    if (message == WM_APP + 1) {
      ++m_endReports;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  ListLoadControl& m_control;
};

// Loads that note their item, then run until stopped or let go.
class FakeLoads {
 public:
  explicit FakeLoads(WorkerControl& workers) : m_workers(workers) {}
  ~FakeLoads() { ::CloseHandle(m_release); }

  void operator()(HTREEITEM item) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_started.push_back(item);
    }
    while (m_workers.ContinueLoad() && ::WaitForSingleObject(m_release, 1) == WAIT_TIMEOUT) {
    }
  }
  std::vector<HTREEITEM> Started() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
  }
  void ReleaseAll() { ::SetEvent(m_release); }

 private:
  WorkerControl& m_workers;
  std::mutex m_mutex;
  std::vector<HTREEITEM> m_started;
  HANDLE m_release = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// Handles this thread's messages until the condition holds; false when it
// never did.
template <typename Condition>
bool PumpUntil(Condition condition, int tries = 5000) {
  const WorkerControl unused;
  for (; tries > 0; --tries) {
    if (condition()) return true;
    PumpWaitingMessages(unused);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  return condition();
}

TEST(ListLoadControl, ThreeRequestsDuringALoadStopItAndStartOnlyTheLast) {
  WorkerControl workers;
  FakeLoads loads(workers);
  ListLoadControl control(workers, [&loads](HTREEITEM item) { return [&loads, item] { loads(item); }; });
  NotifyWindow frame(control);

  control.Request(Item(1));
  ASSERT_TRUE(PumpUntil([&] { return loads.Started().size() == 1; }));
  EXPECT_FALSE(workers.StopRequested);
  for (const int item : {2, 3, 4}) control.Request(Item(item));
  EXPECT_TRUE(workers.StopRequested) << "the running load is told to stop";

  ASSERT_TRUE(PumpUntil([&] { return loads.Started().size() == 2; }));
  EXPECT_FALSE(workers.StopRequested) << "the next load starts afresh";
  loads.ReleaseAll();
  ASSERT_TRUE(PumpUntil([&] { return !control.IsLoading(); }));
  EXPECT_EQ(loads.Started(), (std::vector<HTREEITEM>{Item(1), Item(4)}));
}

TEST(ListLoadControl, ARequestAfterALoadEndedStartsAtOnce) {
  WorkerControl workers;
  FakeLoads loads(workers);
  loads.ReleaseAll();
  ListLoadControl control(workers, [&loads](HTREEITEM item) { return [&loads, item] { loads(item); }; });
  NotifyWindow frame(control);
  for (const int item : {7, 8}) {
    control.Request(Item(item));
    ASSERT_TRUE(PumpUntil([&] { return !control.IsLoading(); })) << item;
  }
  EXPECT_EQ(loads.Started(), (std::vector<HTREEITEM>{Item(7), Item(8)}));
}

// The close: a paused load, and one waiting on the frame to take its
// report, both end and are joined; the request waiting behind them never
// starts.
TEST(ListLoadControl, StopAndJoinEndsAPausedLoadAndDropsTheWaitingRequest) {
  WorkerControl workers;
  std::atomic<long> loadsRun{0};
  NotifyWindow* window = nullptr;
  ListLoadControl control(workers, [&](HTREEITEM) {
    return [&] {
      ++loadsRun;
      while (workers.ContinueLoad()) ::SendMessageW(window->GetSafeHwnd(), WM_APP, 0, 0);
    };
  });
  NotifyWindow frame(control);
  window = &frame;

  control.Request(Item(1));
  ASSERT_TRUE(PumpUntil([&] { return frame.m_reports > 3; }));
  workers.PauseSave(true);
  PumpUntil([] { return false; }, 50);  // the load's last report taken, it waits at the gate
  const long held = frame.m_reports;
  PumpUntil([] { return false; }, 50);
  ASSERT_EQ(frame.m_reports, held);
  control.Request(Item(2));
  control.StopAndJoin();
  EXPECT_FALSE(control.IsLoading());
  EXPECT_TRUE(workers.StopRequested);
  EXPECT_FALSE(workers.SaveGate.IsPaused());

  PumpUntil([] { return false; }, 50);
  EXPECT_EQ(loadsRun, 1);
}

// While the user interface joins a load, the load's reports are still
// taken: the report a load sends as it ends arrives during the join.
TEST(ListLoadControl, StopAndJoinTakesTheReportALoadSendsAtItsEnd) {
  WorkerControl workers;
  NotifyWindow* window = nullptr;
  ListLoadControl control(workers, [&](HTREEITEM) {
    return [&] {
      while (workers.ContinueLoad()) ::SendMessageW(window->GetSafeHwnd(), WM_APP, 0, 0);
      ::SendMessageW(window->GetSafeHwnd(), WM_APP + 1, 0, 0);
    };
  });
  NotifyWindow frame(control);
  window = &frame;
  control.Request(Item(1));
  ASSERT_TRUE(PumpUntil([&] { return frame.m_reports > 0; }));
  control.StopAndJoin();
  EXPECT_FALSE(control.IsLoading());
  EXPECT_EQ(frame.m_endReports, 1);
}

// An item that loads nothing starts no worker, and the stop its request
// set stays.
TEST(ListLoadControl, AnItemThatLoadsNothingStartsNoWorker) {
  WorkerControl workers;
  std::vector<HTREEITEM> prepared;
  ListLoadControl control(workers, [&](HTREEITEM item) {
    prepared.push_back(item);
    return ListLoadControl::Work();
  });
  NotifyWindow frame(control);
  control.Request(Item(5));
  EXPECT_FALSE(control.IsLoading());
  EXPECT_TRUE(workers.StopRequested);
  EXPECT_EQ(prepared, std::vector<HTREEITEM>{Item(5)});
}

// Readying a load lets messages run; requests met then wait, and the last
// of them is readied next, once, in place of the first.
TEST(ListLoadControl, RequestsMetWhileALoadIsReadiedReplaceIt) {
  WorkerControl workers;
  std::vector<HTREEITEM> prepared;
  std::vector<HTREEITEM> loaded;
  ListLoadControl* self = nullptr;
  ListLoadControl control(workers, [&](HTREEITEM item) -> ListLoadControl::Work {
    prepared.push_back(item);
    if (item == Item(1)) {
      EXPECT_TRUE(self->IsPreparing());
      self->Request(Item(2));
      self->Request(Item(3));
      EXPECT_TRUE(workers.StopRequested) << "the walk readying the first item ends";
    }
    return [&loaded, item] { loaded.push_back(item); };
  });
  self = &control;
  NotifyWindow frame(control);
  control.Request(Item(1));
  ASSERT_TRUE(PumpUntil([&] { return !control.IsLoading(); }));
  EXPECT_EQ(prepared, (std::vector<HTREEITEM>{Item(1), Item(3)}));
  EXPECT_EQ(loaded, std::vector<HTREEITEM>{Item(3)});
  EXPECT_FALSE(control.IsPreparing());
}

}  // namespace
