#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Stands in for the shell's opening of a document, counting what it was asked.
class ShellOpenCounter {
 public:
  ShellOpenCounter();
  ~ShellOpenCounter();
  ShellOpenCounter(const ShellOpenCounter&) = delete;
  ShellOpenCounter& operator=(const ShellOpenCounter&) = delete;

  bool installed() const { return !slots_.empty(); }
  // "verb file show" of every opening.
  static std::vector<std::wstring>& opened();

 private:
  static HINSTANCE WINAPI Open(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT show);

  void* real_;
  std::vector<void**> slots_;
};
