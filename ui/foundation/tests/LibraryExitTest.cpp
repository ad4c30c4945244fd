#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/tests/probe/DeleteWatch.h"

namespace {

CString ExitProbePath() {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  CString path(program);
  return path.Left(path.ReverseFind(L'\\') + 1) + L"DovoExitProbe.dll";
}

template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// The accelerator copies are freed by the exit-time clean-up and by their
// own end as the module goes: each block once, whatever order the linker
// gave the library's files.
TEST(LibraryExitTest, TheAcceleratorCopiesAreFreedOnceAsTheLibraryEnds) {
  HMODULE probe = ::LoadLibraryW(ExitProbePath());
  ASSERT_NE(probe, nullptr);
  auto watch = Export<void (*)(DeleteWatchCounts*)>(probe, "DovoExitProbeWatchDeletes");
  auto copy = Export<BOOL (*)()>(probe, "DovoExitProbeCopyAccelerators");
  ASSERT_TRUE(watch != nullptr && copy != nullptr);
  EXPECT_TRUE(copy());
  DeleteWatchCounts counts;
  watch(&counts);
  ASSERT_TRUE(::FreeLibrary(probe));
  EXPECT_GE(counts.deletes, 2) << "both copies are freed as the module ends";
  EXPECT_EQ(counts.repeatedDeletes, 0);
}

}  // namespace
