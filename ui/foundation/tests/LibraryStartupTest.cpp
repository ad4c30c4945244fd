#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiObjectCount.h"
#include "ui/foundation/DovoLibraryObjects.h"

namespace {

using Log = std::vector<std::string>;

// One object of the list, logged once it stands and before it goes.
template <typename T>
struct Recorded {
  Recorded(Log& log, const char* name) : log(log), name(name) { log.push_back("construct " + this->name); }
  ~Recorded() { log.push_back("destroy " + name); }
  T object;
  Log& log;
  std::string name;
};

// An exit-time clean-up: registered where it stands in the list, run where
// the process would run it.
struct RecordedCleanUp {
  RecordedCleanUp(Log& log, const char* name, void (*function)()) : log(log), name(name), function(function) {
    log.push_back("register " + this->name);
  }
  ~RecordedCleanUp() {
    log.push_back("run " + name);
    function();
  }
  Log& log;
  std::string name;
  void (*function)();
};

// The library's start-up list, as the process runs it.
struct StartedLibrary {
  explicit StartedLibrary(Log& log) : log(log) {}
  Log& log;
#define DOVO_LIBRARY_OBJECT(type, variable) Recorded<type> variable{log, #type};
#define DOVO_LIBRARY_EXIT_CLEANUP(name, function) RecordedCleanUp name{log, #function, function};
#include "ui/foundation/DovoLibraryObjectList.h"
#undef DOVO_LIBRARY_OBJECT
#undef DOVO_LIBRARY_EXIT_CLEANUP
};

TEST(LibraryStartupTest, ObjectsStartInOrderAndEndInReverseAfterTheirCleanUps) {
  Log log;
  { StartedLibrary library(log); }
  const Log expected = {
      "construct CDovoGlobalData",       "construct CDovoGlobalUtils",
      "construct DovoGlyphStrips",       "register CDovoToolBarImages::CleanUp",
      "construct CDovoMenuHash",         "construct CDovoGestureManager",
      "construct CDovoCommandManager",   "construct DovoAcceleratorCopies",
      "destroy DovoAcceleratorCopies",   "destroy CDovoCommandManager",
      "destroy CDovoGestureManager",     "destroy CDovoMenuHash",
      "run CDovoToolBarImages::CleanUp", "destroy DovoGlyphStrips",
      "destroy CDovoGlobalUtils",        "destroy CDovoGlobalData",
  };
  EXPECT_EQ(log, expected);
}

HWND CreatePopup() {
  return ::CreateWindowExW(0, L"STATIC", L"counted", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(LibraryStartupTest, TheObjectCountsFollowObjectsComingAndGoing) {
  // The thread's first window brings helper windows that stay.
  ::DestroyWindow(CreatePopup());
  const DWORD gdi = CountGdiObjects();
  const DWORD user = CountUserObjects();
  HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
  HMENU menu = ::CreateMenu();
  EXPECT_EQ(CountUserObjects(), user + 1);
  HWND window = CreatePopup();
  EXPECT_EQ(CountGdiObjects(), gdi + 1);
  EXPECT_GE(CountUserObjects(), user + 2) << "a window may bring objects of its own";
  ::DeleteObject(brush);
  ::DestroyMenu(menu);
  ::DestroyWindow(window);
  EXPECT_EQ(CountGdiObjects(), gdi);
  EXPECT_EQ(CountUserObjects(), user);
}

CString ProbePath() {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  CString path(program);
  return path.Left(path.ReverseFind(L'\\') + 1) + L"DovoLibraryProbe.dll";
}

template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// One start and end of the library; every other one also runs the
// application's early clean-up before the end.
void StartUseAndEnd(HDC dc, bool earlyCleanUp) {
  HMODULE probe = ::LoadLibraryW(ProbePath());
  ASSERT_NE(probe, nullptr);
  auto use = Export<BOOL (*)(HDC)>(probe, "DovoProbeUseLibrary");
  auto cleanUp = Export<void (*)()>(probe, "DovoProbeCleanUp");
  ASSERT_TRUE(use != nullptr && cleanUp != nullptr);
  EXPECT_TRUE(use(dc));
  if (earlyCleanUp) cleanUp();
  ASSERT_TRUE(::FreeLibrary(probe));
}

TEST(LibraryStartupTest, StartingAndEndingTheLibraryAHundredTimesLeavesNoObjects) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateBitmap(32, 32, 1, 32, nullptr);
  HGDIOBJ previous = ::SelectObject(dc, bitmap);
  // The first start loads system modules that stay.
  StartUseAndEnd(dc, true);
  const DWORD gdi = CountGdiObjects();
  const DWORD user = CountUserObjects();
  for (int run = 0; run < 100; ++run) {
    StartUseAndEnd(dc, run % 2 == 0);
    if (HasFatalFailure()) break;
  }
  EXPECT_EQ(CountGdiObjects(), gdi);
  EXPECT_EQ(CountUserObjects(), user);
  ::SelectObject(dc, previous);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
}

// The application's clean-up empties the command images and the menu
// hash's files before the process ends.
TEST(LibraryStartupTest, TheApplicationsCleanUpEmptiesTheLibrarysStores) {
  HMODULE probe = ::LoadLibraryW(ProbePath());
  ASSERT_NE(probe, nullptr);
  auto whatIsLeft = Export<int (*)()>(probe, "DovoProbeWhatCleanUpLeaves");
  ASSERT_NE(whatIsLeft, nullptr);
  EXPECT_EQ(whatIsLeft(), 0);
  ::FreeLibrary(probe);
}

// The libraries built on this one clean up at their places among the
// library's own steps: their own objects first, the toolbars' strips and
// command counts once the menus' files are closed, the look it made last.
TEST(LibraryStartupTest, TheCleanUpRunsEachStepInItsPlace) {
  HMODULE probe = ::LoadLibraryW(ProbePath());
  ASSERT_NE(probe, nullptr);
  auto steps = Export<int (*)(char*, int)>(probe, "DovoProbeCleanUpSteps");
  ASSERT_NE(steps, nullptr);
  char seen[200] = {};
  ASSERT_GT(steps(seen, sizeof seen), 0);
  EXPECT_EQ(std::string(seen), "objects fonts menus images strips counts look; toolbars images look; look; ");
  ::FreeLibrary(probe);
}

TEST(LibraryStartupTest, AModuleWithTheLibraryKnowsEveryClassAnArchiveNames) {
  HMODULE probe = ::LoadLibraryW(ProbePath());
  ASSERT_NE(probe, nullptr);
  auto registered = Export<BOOL (*)(LPCWSTR)>(probe, "DovoProbeIsClassRegistered");
  ASSERT_NE(registered, nullptr);
  EXPECT_TRUE(registered(L"CDovoUserTool"));
  EXPECT_TRUE(registered(L"CDovoMouseManager"));
  EXPECT_FALSE(registered(L"CDovoNoSuchClass"));
  ::FreeLibrary(probe);
}

}  // namespace
