/*
 * Runs the work on a second thread and turns an access violation there into that thread's exit
 * code. A vectored handler, in place for the call alone, ends the thread with kFaulted; the caller
 * waits for the thread and compares the code.
 */
#include "testing/win32/win32/FaultingCall.h"

#include <windows.h>

namespace {

constexpr DWORD kFaulted = 0xFA017;

// The thread the fault may end; 0 while no work runs.
volatile DWORD workerThread = 0;

LONG CALLBACK EndFaultingWorker(EXCEPTION_POINTERS* info) {
  // Other exceptions, and faults on other threads, go on to the usual handlers.
  if (info->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && ::GetCurrentThreadId() == workerThread)
    ::ExitThread(kFaulted);
  return EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI RunWork(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return 0;
}

}  // namespace

bool wintest::endsInAccessViolation(const std::function<void()>& work) {
  PVOID handler = ::AddVectoredExceptionHandler(1, EndFaultingWorker);
  DWORD id = 0;
  // Created suspended so that workerThread holds its id before the work can fault.
  HANDLE thread = ::CreateThread(nullptr, 0, RunWork, const_cast<std::function<void()>*>(&work), CREATE_SUSPENDED, &id);
  DWORD code = 0;
  if (thread != nullptr) {
    workerThread = id;
    ::ResumeThread(thread);
    ::WaitForSingleObject(thread, INFINITE);
    ::GetExitCodeThread(thread, &code);
    ::CloseHandle(thread);
  }
  workerThread = 0;
  if (handler != nullptr) ::RemoveVectoredExceptionHandler(handler);
  return code == kFaulted;
}
