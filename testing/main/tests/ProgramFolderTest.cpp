#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The paths below are relative to the program's folder; the program also runs from the top of the
// build tree, where they would lead nowhere unless it starts by entering its own folder.
TEST(ProgramFolder, CompiledPathsLeadToSourcesAndDataWhereverTheProgramStarts) {
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::path(TEST_SOURCE_DIR) / "tests" / "ProgramFolderTest.cpp"))
      << std::filesystem::current_path();
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(TESTDATA_DIR) / "fuzz"))
      << std::filesystem::current_path();
}

}  // namespace
