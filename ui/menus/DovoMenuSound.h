#pragma once
#include <afx.h>

#include <atomic>

// Menu sounds. Opening a popup and choosing a command play the user's
// "MenuPopup" and "MenuCommand" sounds on one worker thread, so that a menu
// never waits for a sound: the UI thread only drops a request into a
// one-slot mailbox the worker polls.

// Requests of PlayMenuSound, and what the mailbox holds.
constexpr int kMenuSoundNoThread = -2;
constexpr int kMenuSoundStop = -1;
constexpr int kMenuSoundIdle = 0;
constexpr int kMenuSoundCommand = 1;
constexpr int kMenuSoundPopup = 2;

// The mailbox: a newer request overwrites one the worker has not played yet.
extern std::atomic<int> g_nMenuSoundRequest;
// On for the whole run; nothing here switches it off.
extern BOOL g_bMenuSounds;
// The worker once started, kept until clean-up closes it.
extern HANDLE g_hMenuSoundThread;

// Never blocks for a sound; the first request starts the worker.
void PlayMenuSound(int request);

// Tells the worker to stop and waits a moment for it; once it has ended,
// the next request starts a new one. Runs at process exit before the lock
// goes.
void StopMenuSoundThread();

// What plays a sound: the system's PlaySound unless replaced. Returns the
// player it replaces.
using DovoMenuSoundPlayer = BOOL(WINAPI*)(LPCWSTR sound, HMODULE module, DWORD flags);
DovoMenuSoundPlayer DovoSetMenuSoundPlayer(DovoMenuSoundPlayer player);

// What starts the worker: the C run-time's thread start unless replaced;
// answers the thread's handle, null when it could not start. Returns the
// starter it replaces.
using DovoMenuSoundWorker = unsigned(__stdcall*)(void* argument);
using DovoMenuSoundThreadStarter = HANDLE (*)(DovoMenuSoundWorker worker);
DovoMenuSoundThreadStarter DovoSetMenuSoundThreadStarter(DovoMenuSoundThreadStarter starter);

// Puts back what a process starts with: the worker stopped and waited for,
// its lock gone, sounds on, the system's player and thread start.
void DovoResetMenuSounds();
