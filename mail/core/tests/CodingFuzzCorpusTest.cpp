#include "mail/core/fuzz/CodingCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Replays the fuzz target's committed corpus through the same check the fuzzer runs.
TEST(CodingFuzzCorpus, EveryTextDecodesWithinBounds) {
  std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "coding_fuzz";
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(codingcheck::check(input), "") << file.path().filename().string();
    ++inputs;
  }
  EXPECT_GT(inputs, 0u);
}

}  // namespace
