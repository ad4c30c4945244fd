#include "ui/menus/DovoMenuSound.h"

#include <mmsystem.h>
#include <process.h>

#include <cstdlib>

std::atomic<int> g_nMenuSoundRequest{kMenuSoundNoThread};
BOOL g_bMenuSounds = TRUE;
HANDLE g_hMenuSoundThread = nullptr;

namespace {

// Guards the start of the worker; made on the first start, deleted by the
// clean-up.
CRITICAL_SECTION g_csMenuSound;
BOOL s_lockMade = FALSE;
BOOL s_cleanUpRegistered = FALSE;

constexpr DWORD kSoundFlags = SND_ALIAS | SND_NOWAIT | SND_NODEFAULT;
constexpr DWORD kPollMilliseconds = 5;
// A sound still playing at exit is not waited out.
constexpr DWORD kStopWaitMilliseconds = 500;

BOOL WINAPI SystemPlaySound(LPCWSTR sound, HMODULE module, DWORD flags) { return ::PlaySoundW(sound, module, flags); }

HANDLE RunTimeThreadStart(DovoMenuSoundWorker worker) {
  return reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, worker, nullptr, 0, nullptr));
}

DovoMenuSoundPlayer s_player = &SystemPlaySound;
DovoMenuSoundThreadStarter s_starter = &RunTimeThreadStart;

LPCWSTR SoundAlias(int request) { return request == kMenuSoundCommand ? L"MenuCommand" : L"MenuPopup"; }

unsigned __stdcall MenuSoundWorker(void* /*argument*/) {
  for (;;) {
    int request = g_nMenuSoundRequest.load();
    if (request == kMenuSoundStop) break;
    if (request == kMenuSoundCommand || request == kMenuSoundPopup) {
      s_player(SoundAlias(request), nullptr, kSoundFlags);
      // Only the request just played goes: a stop that came meanwhile stays.
      g_nMenuSoundRequest.compare_exchange_strong(request, kMenuSoundIdle);
    }
    ::Sleep(kPollMilliseconds);
  }
  s_player(nullptr, nullptr, SND_PURGE);
  return 0;
}

// The worker is stopped and waited for before the lock that guards its
// start goes.
void CleanUpMenuSounds() {
  StopMenuSoundThread();
  if (!s_lockMade) return;
  ::DeleteCriticalSection(&g_csMenuSound);
  s_lockMade = FALSE;
}

void StartMenuSoundThread(int request) {
  if (!s_lockMade) {
    ::InitializeCriticalSection(&g_csMenuSound);
    s_lockMade = TRUE;
  }
  if (!s_cleanUpRegistered) {
    s_cleanUpRegistered = TRUE;
    std::atexit(&CleanUpMenuSounds);
  }
  ::EnterCriticalSection(&g_csMenuSound);
  if (g_nMenuSoundRequest.load() == kMenuSoundNoThread) {
    g_hMenuSoundThread = s_starter(&MenuSoundWorker);
    if (g_hMenuSoundThread != nullptr) {
      ::SetThreadPriority(g_hMenuSoundThread, THREAD_PRIORITY_BELOW_NORMAL);
      g_nMenuSoundRequest = request;
    }
  } else {
    g_nMenuSoundRequest = request;
  }
  ::LeaveCriticalSection(&g_csMenuSound);
}

}  // namespace

void PlayMenuSound(int request) {
  if (!g_bMenuSounds) return;
  if (g_nMenuSoundRequest.load() != kMenuSoundNoThread) {
    g_nMenuSoundRequest = request;
    return;
  }
  if (request == kMenuSoundStop) return;
  StartMenuSoundThread(request);
}

void StopMenuSoundThread() {
  if (g_nMenuSoundRequest.load() == kMenuSoundNoThread) return;
  g_nMenuSoundRequest = kMenuSoundStop;
  if (g_hMenuSoundThread == nullptr) return;
  const BOOL ended = ::WaitForSingleObject(g_hMenuSoundThread, kStopWaitMilliseconds) == WAIT_OBJECT_0;
  ::CloseHandle(g_hMenuSoundThread);
  g_hMenuSoundThread = nullptr;
  // A worker still in a sound keeps its stop; a second one must not start beside it.
  if (ended) g_nMenuSoundRequest = kMenuSoundNoThread;
}

DovoMenuSoundPlayer DovoSetMenuSoundPlayer(DovoMenuSoundPlayer player) {
  const DovoMenuSoundPlayer previous = s_player;
  s_player = player != nullptr ? player : &SystemPlaySound;
  return previous;
}

DovoMenuSoundThreadStarter DovoSetMenuSoundThreadStarter(DovoMenuSoundThreadStarter starter) {
  const DovoMenuSoundThreadStarter previous = s_starter;
  s_starter = starter != nullptr ? starter : &RunTimeThreadStart;
  return previous;
}

void DovoResetMenuSounds() {
  CleanUpMenuSounds();
  g_bMenuSounds = TRUE;
  DovoSetMenuSoundPlayer(nullptr);
  DovoSetMenuSoundThreadStarter(nullptr);
}
