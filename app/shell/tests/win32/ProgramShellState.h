#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "testing/win32/win32/ProgramProcess.h"

// What the probed program's main frame shows, as its state writer puts it
// (app/shell/program/ProbedShellState.cpp).
struct ProgramShellState {
  std::wstring caption;
  bool busy = false;
  int selected = -1;
  std::wstring preview;    // the preview's page file
  bool showsPage = false;  // else it shows the text
  std::wstring shownText;
  std::vector<std::vector<std::wstring>> rows;

  // False when the program wrote no state.
  bool Read(const wintest::ProgramProcess& program);
  // Reads until no load runs and the caption is the one given, up to the
  // timeout; false if that never came.
  bool WaitForList(const wintest::ProgramProcess& program, const std::wstring& expectedCaption,
                   DWORD timeoutMs = 60000);
  // Reads until the selected row is the one given and its preview a page
  // other than the one given.
  bool WaitForPreview(const wintest::ProgramProcess& program, int row, const std::wstring& pageBefore,
                      DWORD timeoutMs = 30000);
};
