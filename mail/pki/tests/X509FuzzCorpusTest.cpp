/*
 * Runs the fuzzer's certificate checks as ordinary tests, over the stored inputs and one hand-made
 * structure. A check returns an empty string when its property holds, so a failure prints the
 * reason.
 */
#include "mail/pki/fuzz/X509Check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Replays the fuzz target's committed corpus through the same check the fuzzer runs.
TEST(X509FuzzCorpus, EveryInputKeepsTheReaderProperties) {
  std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "x509_fuzz";
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(x509check::checkCertificate(reinterpret_cast<const uint8_t*>(input.data()), input.size()), "")
        << file.path().filename().string();
    ++inputs;
  }
  // Without this, an empty corpus directory would pass, as the loop would check nothing.
  EXPECT_GT(inputs, 0u);
}

// The sequence length 0x10 covers both values with their headers: 2 + 8 for the first and 2 + 4
// for the second make 16.
TEST(X509FuzzCorpus, MarkupValuesAddNoElements) {
  // SEQUENCE { UTF8String "<a>&</b>", IA5String "<x/>" }
  const uint8_t der[] = {0x30, 0x10, 0x0C, 0x08, '<',  'a', '>', '&', '<',
                         '/',  'b',  '>',  0x16, 0x04, '<', 'x', '/', '>'};
  EXPECT_EQ(x509check::checkElementCount(der, sizeof der), "");
}

}  // namespace
