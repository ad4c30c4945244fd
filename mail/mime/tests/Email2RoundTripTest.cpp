#include "mail/mime/fuzz/EmailRoundTripCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Parse, assemble and parse again gives the same tree, for the message fixtures and for the inputs the
// round-trip fuzzer keeps.
void replay(const std::filesystem::path &folder, const char *extension)
{
    size_t inputs = 0;
    for (const auto &file : std::filesystem::directory_iterator(folder)) {
        if (extension != nullptr && file.path().extension() != extension)
            continue;
        std::ifstream stream(file.path(), std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        EXPECT_EQ(emailcheck::checkRoundTrip(reinterpret_cast<const uint8_t *>(input.data()), input.size()), "")
            << file.path().filename().string();
        ++inputs;
    }
    EXPECT_GT(inputs, 0u) << folder.string();
}

TEST(Email2RoundTrip, MessageFixtures)
{
    replay(std::filesystem::path(TESTDATA_DIR) / "mime-messages", ".eml");
}

TEST(Email2RoundTrip, FuzzCorpus)
{
    replay(std::filesystem::path(TESTDATA_DIR) / "fuzz" / "email_roundtrip_fuzz", nullptr);
}

}  // namespace
