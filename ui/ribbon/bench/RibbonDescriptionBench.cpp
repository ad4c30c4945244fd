// Reads ribbon descriptions as a loader does and prints the time of one read of each: groups nested as deep
// as the reader allows with a wide panel of buttons at the bottom (every level reads its part of the text,
// which holds the buttons), the same buttons in one flat panel, and groups nested 100,000 deep, which the
// reader refuses whole. Run by tools/bench-ribbon-description.
#include <afxwin.h>

#include <cstdio>
#include <string>

#include "testing/win32/Stopwatch.h"
#include "ui/ribbon/CDovoRibbonInfo.h"

namespace {

const int kRepeats = 5;
const int kButtons = 4000;

std::wstring Buttons() {
  std::wstring text;
  for (int index = 0; index < kButtons; ++index) {
    text += L"<ELEMENT><ELEMENT_NAME>Button</ELEMENT_NAME><ID><VALUE>" + std::to_wstring(0x9000 + index) +
            L"</VALUE></ID><TEXT>Command " + std::to_wstring(index) +
            L"</TEXT><INDEX_SMALL>3</INDEX_SMALL><KEYS>C</KEYS></ELEMENT>";
  }
  return text;
}

// Tab-row groups nested the given number of levels deep, the buttons inside the innermost one.
CString NestedGroups(int levels, const std::wstring& inner) {
  std::wstring text = L"<DOVO_RIBBON><HEADER><VERSION>1</VERSION></HEADER><RIBBON_BAR><TAB_ELEMENTS><ELEMENTS>";
  for (int level = 0; level < levels; ++level) text += L"<ELEMENT><ELEMENT_NAME>Group</ELEMENT_NAME><ELEMENTS>";
  text += inner;
  for (int level = 0; level < levels; ++level) text += L"</ELEMENTS></ELEMENT>";
  text += L"</ELEMENTS></TAB_ELEMENTS></RIBBON_BAR></DOVO_RIBBON>";
  return CString(text.c_str());
}

void Measure(const char* name, const CString& text) {
  BOOL read = FALSE;
  wintest::Stopwatch watch;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    CDovoRibbonInfo info;
    read = info.FromTag(text);
  }
  const double each = watch.Milliseconds() / kRepeats;
  std::printf("%-52s %8d KB %10.2f ms  %s\n", name, text.GetLength() * 2 / 1024, each, read ? "read" : "refused");
}

}  // namespace

int wmain() {
  const std::wstring buttons = Buttons();
  Measure("60 groups deep, 4,000 buttons in the innermost", NestedGroups(60, buttons));
  Measure("the 4,000 buttons in one group", NestedGroups(1, buttons));
  Measure("100,000 groups deep", NestedGroups(100000, L""));
  return 0;
}
