/*
 * Turns each file of a corpus directory into one text and expects the shared check to report no
 * difference, naming the file when it does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui/foundation/fuzz/TagTextCheck.h"

namespace {

// Replays the fuzz target's committed corpus through the same check the fuzzer runs.
TEST(TagTextFuzzCorpus, EveryTextReadsInPiecesAsItReadsFlat) {
  const std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "ribbon_tag_fuzz";
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(file.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    EXPECT_EQ(tagtextcheck::difference(tagtextcheck::fromBytes(data, bytes.size())), "")
        << file.path().filename().string();
    ++inputs;
  }
  // An empty directory would run the loop zero times and pass without checking a thing, so at
  // least one input is required.
  EXPECT_GT(inputs, 0u);
}

}  // namespace
