#pragma once
#include <afxwin.h>

// Where link buttons send the addresses they open: the shell's "open" verb,
// or a launcher a test puts in its place. Only web and mail addresses are
// ever opened; anything else (a path, a program, a bare word) is refused and
// reported, and nothing is launched.
class CDovoLinkLauncher {
 public:
  virtual ~CDovoLinkLauncher() = default;

  // TRUE for an http, https or mailto address the shell can take whole.
  static BOOL IsOpenableAddress(const CString& address);
  // Opens the address through the current launcher, or refuses it and
  // answers FALSE.
  static BOOL Launch(const CString& address);
  // Null puts the shell back. The launcher stays the caller's.
  static void SetCurrent(CDovoLinkLauncher* launcher);

 protected:
  virtual void Open(const CString& address) = 0;
  virtual void Refuse(const CString& address) = 0;
};
