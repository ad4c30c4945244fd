/*
 * Replays stored fuzz inputs as ordinary unit tests: each file in a corpus directory is read as
 * raw bytes and passed to a property check, where an empty result means the input passed and other
 * text becomes the failure message.
 */
#include "mail/mime/fuzz/AddressListCheck.h"
#include "mail/mime/fuzz/HeaderParseCheck.h"
#include "mail/mime/fuzz/MimeParseCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using Check = std::function<std::string(const uint8_t*, size_t)>;

// Replays a fuzz target's committed corpus through the same check the fuzzer runs.
void replayCorpus(const char* target, const Check& check) {
  std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / target;
  size_t inputs = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    std::ifstream stream(file.path(), std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(check(reinterpret_cast<const uint8_t*>(input.data()), input.size()), "")
        << target << ": " << file.path().filename().string();
    ++inputs;
  }
  // Without this, an empty directory would run no check and still pass. A missing directory fails
  // earlier, because the iterator's constructor throws and gtest reports the exception.
  EXPECT_GT(inputs, 0u) << target;
}

TEST(MimeFuzzCorpus, HeaderParserKeepsItsProperties) {
  replayCorpus("mime_header_fuzz", headercheck::checkHeaderParser);
}

TEST(MimeFuzzCorpus, AddressParsersKeepTheirProperties) {
  replayCorpus("address_list_fuzz", addresscheck::checkAddressParsers);
}

TEST(MimeFuzzCorpus, ParserKeepsItsProperties) { replayCorpus("mime_parse_fuzz", mimecheck::checkParser); }

}  // namespace
