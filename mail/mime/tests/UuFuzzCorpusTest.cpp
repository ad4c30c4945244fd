/*
 * Reads every file of a corpus folder as raw bytes and hands it to a check that answers with an
 * empty string on success.
 */
#include "mail/mime/fuzz/UuDecodeCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Replays the fuzz target's committed corpus through the same check the fuzzer runs.
TEST(UuFuzzCorpus, EveryInputKeepsTheDecoderProperties) {
  std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "uu_decode_fuzz";
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(uucheck::check(reinterpret_cast<const uint8_t*>(input.data()), input.size()), "")
        << file.path().filename().string();
    ++inputs;
  }
  // An empty folder would get through the loop with nothing checked, so at least one input is
  // required.
  EXPECT_GT(inputs, 0u);
}

}  // namespace
