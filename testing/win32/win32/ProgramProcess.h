#pragma once
#include <windows.h>

#include <string>

namespace wintest {

// The program beside the test program, started as a process of its own,
// and the windows it shows, found by class and caption: how the shell's
// tests drive the program from outside.
class ProgramProcess {
 public:
  // The program as shipped, or its test build, which carries a probe that
  // answers saveScreenshot.
  enum class Build { shipped, probed };

  // Started in the given current folder, or in the test's own.
  explicit ProgramProcess(const wchar_t* currentFolder = nullptr, Build build = Build::shipped);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  // A visible top-level window of the process with the class (null for
  // any) and caption, waited for up to the timeout; null if none came.
  HWND waitForWindow(const wchar_t* className, const wchar_t* caption, DWORD timeoutMs = 30000) const;
  // A visible top-level window of the process that holds a control of the
  // ID: a dialog known by its contents where its caption says nothing.
  HWND waitForDialog(int controlId, DWORD timeoutMs = 30000) const;
  // The process's exit code once it ended within the timeout; STILL_ACTIVE otherwise.
  DWORD waitForExit(DWORD timeoutMs = 30000) const;

  // The window as the program draws it, saved as a PNG file at the UTF-8
  // path by the probed build; false when that failed or there is no probe.
  bool saveScreenshot(HWND window, const std::string& path) const;

  // What the probed build shows, as its own state writer puts it, saved at
  // the UTF-8 path; false when that failed or there is no probe.
  bool saveProgramState(const std::string& path) const;

  // Holds the probed build's user-interface thread where it comes to this
  // request, behind everything posted to it before; true once it is held.
  // What the test posts meanwhile is handled, in order, once released.
  bool holdInterface(DWORD timeoutMs = 30000);
  // Asks the probe to hold that thread once a control of the ID is given a
  // text ending in textEnd, right after it took it; true once it watches.
  // A thread that sent the text waits there until the release. While held
  // the thread either waits too, or handles what the test posts, so that a
  // click lands while the sender of the text still waits.
  enum class WhileHeld { waits, handlesPosted };
  bool holdInterfaceOnText(int controlId, const std::wstring& textEnd, WhileHeld whileHeld = WhileHeld::waits);
  // True once a hold asked for by holdInterfaceOnText has begun.
  bool waitUntilHeld(DWORD timeoutMs = 30000) const;
  void releaseInterface();

  // The text of a message box's static line.
  static std::wstring messageBoxText(HWND box);

 private:
  HWND waitFor(const wchar_t* className, const wchar_t* caption, int controlId, DWORD timeoutMs) const;

  HWND probe() const;
  bool sendToProbe(ULONG_PTR kind, const void* request, DWORD size) const;
  bool makeHoldEvents();

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  HANDLE held_ = nullptr;
  HANDLE release_ = nullptr;
};

}  // namespace wintest
