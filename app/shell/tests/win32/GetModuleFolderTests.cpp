#include <afx.h>
#include <gtest/gtest.h>

#include "app/shell/GetModuleFolder.h"

namespace {

TEST(GetModuleFolder, IsTheProgramsFolderWithItsBackslash) {
  TCHAR program[MAX_PATH] = {};
  ::GetModuleFileName(nullptr, program, MAX_PATH);
  const CString folder = GetModuleFolder();
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_EQ(folder.Right(1), CString(_T("\\")));
  EXPECT_EQ(CString(program).Find(folder), 0);
  // What follows is the program's own name, with no folder in it.
  EXPECT_EQ(CString(program).Mid(folder.GetLength()).Find(_T('\\')), -1);
}

}  // namespace
