#include <afxwin.h>
#include <gtest/gtest.h>

#include <mmsystem.h>
#include <process.h>

#include <mutex>
#include <string>
#include <vector>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/DovoMenuSound.h"

namespace {

// Stands in for the sound device: notes every sound the worker plays, and
// can hold the worker inside a sound until the test lets it go.
class SoundRecorder {
 public:
  SoundRecorder() {
    s_current = this;
    m_previousPlayer = DovoSetMenuSoundPlayer(&Play);
  }
  ~SoundRecorder() {
    Release();
    StopMenuSoundThread();
    DovoSetMenuSoundPlayer(m_previousPlayer);
    ::CloseHandle(m_entered);
    ::CloseHandle(m_released);
    s_current = nullptr;
  }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The next sound holds the worker until Release.
  void HoldNextSound() {
    ::ResetEvent(m_released);
    m_hold = true;
  }
  bool WaitUntilHeld() const { return ::WaitForSingleObject(m_entered, kPatience) == WAIT_OBJECT_0; }
  void Release() { ::SetEvent(m_released); }

  std::vector<std::wstring> Sounds() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_sounds;
  }
  DWORD WorkerThreadId() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_workerThreadId;
  }

  static constexpr DWORD kPatience = 10000;

 private:
  static BOOL WINAPI Play(LPCWSTR sound, HMODULE module, DWORD flags) {
    SoundRecorder& self = *s_current;
    {
      const std::lock_guard<std::mutex> lock(self.m_mutex);
      self.m_workerThreadId = ::GetCurrentThreadId();
      if (sound == nullptr) {
        self.m_sounds.push_back(flags == SND_PURGE ? L"<purge>" : L"<null>");
        return TRUE;
      }
      const DWORD expectedFlags = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT;
      self.m_sounds.push_back(module == nullptr && flags == expectedFlags ? sound : L"<other flags>");
    }
    if (self.m_hold) {
      self.m_hold = false;
      ::SetEvent(self.m_entered);
      ::WaitForSingleObject(self.m_released, kPatience);
    }
    return TRUE;
  }

  static inline SoundRecorder* s_current = nullptr;
  DovoMenuSoundPlayer m_previousPlayer = nullptr;
  mutable std::mutex m_mutex;
  std::vector<std::wstring> m_sounds;
  DWORD m_workerThreadId = 0;
  std::atomic<bool> m_hold{false};
  HANDLE m_entered = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE m_released = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// Waits until the worker has taken the last request (the mailbox is idle).
bool WaitUntilIdle() {
  for (DWORD waited = 0; waited < SoundRecorder::kPatience; waited += 1) {
    if (g_nMenuSoundRequest.load() == kMenuSoundIdle) return true;
    ::Sleep(1);
  }
  return false;
}

// Counts the starts of the worker; the first `failures` of them fail.
class CountingStarter {
 public:
  explicit CountingStarter(int failures) {
    s_failuresLeft = failures;
    s_starts = 0;
    m_previous = DovoSetMenuSoundThreadStarter(&Start);
  }
  ~CountingStarter() { DovoSetMenuSoundThreadStarter(m_previous); }
  CountingStarter(const CountingStarter&) = delete;
  CountingStarter& operator=(const CountingStarter&) = delete;

  static int Starts() { return s_starts; }

 private:
  static HANDLE Start(DovoMenuSoundWorker worker) {
    ++s_starts;
    if (s_failuresLeft > 0) {
      --s_failuresLeft;
      return nullptr;
    }
    return reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, worker, nullptr, 0, nullptr));
  }

  static inline int s_failuresLeft = 0;
  static inline int s_starts = 0;
  DovoMenuSoundThreadStarter m_previous = nullptr;
};

// Each test starts as a process does: no worker, sounds on, the system's
// player.
class MenuSoundTest : public testing::Test {
 protected:
  void SetUp() override { DovoResetMenuSounds(); }
  void TearDown() override { DovoResetMenuSounds(); }
};

TEST_F(MenuSoundTest, EachRequestPlaysItsSystemSoundOnTheWorker) {
  const struct {
    int request;
    const wchar_t* sound;
  } cases[] = {
      {kMenuSoundCommand, L"MenuCommand"},
      {kMenuSoundPopup, L"MenuPopup"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.request);
    SoundRecorder recorder;
    PlayMenuSound(test.request);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(recorder.Sounds(), std::vector<std::wstring>{test.sound});
    EXPECT_NE(recorder.WorkerThreadId(), ::GetCurrentThreadId());
  }
}

// A request that comes while a sound plays replaces the one before it, and
// the worker drops the one it just played: at most one more sound follows.
TEST_F(MenuSoundTest, TwoRequestsDuringASoundGiveAtMostOneMore) {
  const struct {
    const char* name;
    int first;
    int second;
    std::vector<std::wstring> expected;
  } cases[] = {
      {"the last is another sound", kMenuSoundCommand, kMenuSoundPopup, {L"MenuCommand", L"MenuPopup"}},
      {"the last is the sound playing", kMenuSoundPopup, kMenuSoundCommand, {L"MenuCommand"}},
      {"both are the sound playing", kMenuSoundCommand, kMenuSoundCommand, {L"MenuCommand"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SoundRecorder recorder;
    recorder.HoldNextSound();
    PlayMenuSound(kMenuSoundCommand);
    ASSERT_TRUE(recorder.WaitUntilHeld());
    PlayMenuSound(test.first);
    PlayMenuSound(test.second);
    recorder.Release();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(recorder.Sounds(), test.expected);
  }
}

TEST_F(MenuSoundTest, AStopBeforeAnyRequestStartsNoThread) {
  SoundRecorder recorder;
  CountingStarter starter(0);
  PlayMenuSound(kMenuSoundStop);
  EXPECT_EQ(CountingStarter::Starts(), 0);
  EXPECT_EQ(g_nMenuSoundRequest.load(), kMenuSoundNoThread);
  EXPECT_EQ(g_hMenuSoundThread, nullptr);
}

TEST_F(MenuSoundTest, AWorkerThatCouldNotStartIsStartedByTheNextRequest) {
  SoundRecorder recorder;
  CountingStarter starter(1);
  PlayMenuSound(kMenuSoundPopup);
  EXPECT_EQ(g_nMenuSoundRequest.load(), kMenuSoundNoThread);
  EXPECT_EQ(g_hMenuSoundThread, nullptr);
  PlayMenuSound(kMenuSoundCommand);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(CountingStarter::Starts(), 2);
  EXPECT_EQ(recorder.Sounds(), std::vector<std::wstring>{L"MenuCommand"});
}

TEST_F(MenuSoundTest, NothingPlaysWhileSoundsAreOff) {
  SoundRecorder recorder;
  CountingStarter starter(0);
  g_bMenuSounds = FALSE;
  PlayMenuSound(kMenuSoundCommand);
  g_bMenuSounds = TRUE;
  EXPECT_EQ(CountingStarter::Starts(), 0);
  EXPECT_EQ(g_nMenuSoundRequest.load(), kMenuSoundNoThread);
}

// At exit the worker is stopped and waited for, so that it is gone before
// the lock that guards its start is deleted.
TEST_F(MenuSoundTest, StoppingWaitsForTheWorkerToEnd) {
  SoundRecorder recorder;
  PlayMenuSound(kMenuSoundPopup);
  ASSERT_TRUE(WaitUntilIdle());
  HANDLE worker = ::OpenThread(SYNCHRONIZE, FALSE, recorder.WorkerThreadId());
  ASSERT_NE(worker, nullptr);
  StopMenuSoundThread();
  EXPECT_EQ(::WaitForSingleObject(worker, 0), WAIT_OBJECT_0);
  ::CloseHandle(worker);
  EXPECT_EQ(recorder.Sounds(), (std::vector<std::wstring>{L"MenuPopup", L"<purge>"}));
  EXPECT_EQ(g_nMenuSoundRequest.load(), kMenuSoundNoThread);
  EXPECT_EQ(g_hMenuSoundThread, nullptr);
}

// The clean-up at exit, which the reset shares, stops the worker and waits
// for it before the lock goes; a later request starts a new worker.
TEST_F(MenuSoundTest, TheCleanUpStopsTheWorkerAndWaitsForIt) {
  {
    SoundRecorder recorder;
    PlayMenuSound(kMenuSoundPopup);
    ASSERT_TRUE(WaitUntilIdle());
    HANDLE worker = ::OpenThread(SYNCHRONIZE, FALSE, recorder.WorkerThreadId());
    ASSERT_NE(worker, nullptr);
    DovoResetMenuSounds();
    EXPECT_EQ(::WaitForSingleObject(worker, 0), WAIT_OBJECT_0);
    ::CloseHandle(worker);
    EXPECT_EQ(g_nMenuSoundRequest.load(), kMenuSoundNoThread);
    EXPECT_EQ(g_hMenuSoundThread, nullptr);
  }
  SoundRecorder recorder;
  PlayMenuSound(kMenuSoundCommand);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(recorder.Sounds(), std::vector<std::wstring>{L"MenuCommand"});
}

// A stop sent while a sound plays is not lost when the sound ends.
TEST_F(MenuSoundTest, AStopDuringASoundEndsTheWorker) {
  SoundRecorder recorder;
  recorder.HoldNextSound();
  PlayMenuSound(kMenuSoundCommand);
  ASSERT_TRUE(recorder.WaitUntilHeld());
  HANDLE worker = ::OpenThread(SYNCHRONIZE, FALSE, recorder.WorkerThreadId());
  ASSERT_NE(worker, nullptr);
  PlayMenuSound(kMenuSoundStop);
  recorder.Release();
  EXPECT_EQ(::WaitForSingleObject(worker, SoundRecorder::kPatience), WAIT_OBJECT_0);
  ::CloseHandle(worker);
  EXPECT_EQ(recorder.Sounds(), (std::vector<std::wstring>{L"MenuCommand", L"<purge>"}));
}

TEST_F(MenuSoundTest, APopupMenuPlaysThePopupSoundAsItOpens) {
  SoundRecorder recorder;
  CDovoPopupMenu menu;
  ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
  ASSERT_TRUE(WaitUntilIdle());
  menu.DestroyWindow();
  EXPECT_EQ(recorder.Sounds(), std::vector<std::wstring>{L"MenuPopup"});
}

}  // namespace
