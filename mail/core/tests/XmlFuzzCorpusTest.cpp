/*
 * Feeds each file of a stored corpus to the XML round-trip check, which answers with an empty
 * string when nothing differs.
 */
#include "mail/core/fuzz/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Replays the fuzz target's committed corpus through the same check the fuzzer runs.
TEST(XmlFuzzCorpus, EveryDocumentSurvivesWritingAndReadingBack) {
  std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "xml_fuzz";
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    // Binary mode keeps line ends as they are stored.
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(xmlcheck::roundTripDifference(input), "") << file.path().filename().string();
    ++inputs;
  }
  // An empty directory would otherwise pass without checking anything.
  EXPECT_GT(inputs, 0u);
}

}  // namespace
