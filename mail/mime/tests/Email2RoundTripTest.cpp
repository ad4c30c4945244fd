#include "mail/mime/fuzz/EmailRoundTripCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Parse, assemble and parse again: the message fixtures keep their trees, and the inputs the round-trip
// fuzzer keeps still make the trip.
using Check = std::string (*)(const uint8_t*, size_t);

// The named inputs of a corpus (seeds and findings kept by hand) are well-formed enough to keep their trees.
std::string checkByName(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::string name = file.filename().string();
  bool named = name.rfind("seed-", 0) == 0 || name.rfind("found-", 0) == 0;
  return named ? emailcheck::checkSameTree(data, size) : emailcheck::checkRoundTrip(data, size);
}

void replay(const std::filesystem::path& folder, const char* extension, Check check) {
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (extension != nullptr && file.path().extension() != extension) continue;
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const uint8_t*>(input.data());
    EXPECT_EQ(check != nullptr ? check(data, input.size()) : checkByName(file.path(), data, input.size()), "")
        << file.path().filename().string();
    ++inputs;
  }
  EXPECT_GT(inputs, 0u) << folder.string();
}

TEST(Email2RoundTrip, MessageFixtures) {
  replay(std::filesystem::path(TESTDATA_DIR) / "mime-messages", ".eml", emailcheck::checkSameTree);
  replay(std::filesystem::path(TESTDATA_DIR) / "email-messages", ".eml", emailcheck::checkSameTree);
}

TEST(Email2RoundTrip, FuzzCorpus) {
  replay(std::filesystem::path(TESTDATA_DIR) / "fuzz" / "email_roundtrip_fuzz", nullptr, nullptr);
}

}  // namespace
