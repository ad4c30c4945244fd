/*
 * Exchanges uuencoded text with the uuencode and uudecode programs in both directions and compares
 * the bytes that come out. The fixture passes data through files with fixed names in a folder of
 * its own, so each helper call overwrites what an earlier call of the same helper left. Both
 * programs must be on the shell's search path.
 */
#include "mail/mime/Uu.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mail/core/ExtPtrArray.h"

namespace {

// sharutils' uuencode and uudecode are the independent writer and reader of the format.
class UuSharutils : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("uu-sharutils-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  static void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
  }

  static std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  // What sharutils' uuencode writes for the bytes, as a file of that mode.
  std::string theirEncoding(const std::string& bytes, const std::string& name, mode_t mode) {
    std::string input = path("input.bin");
    writeFile(input, bytes);
    // uuencode copies the file's mode into the begin line, and chmod sets it regardless of the
    // umask. The mode must keep owner read and write, because uuencode reads this file and the
    // next call writes over it.
    chmod(input.c_str(), mode);
    std::string output = path("their.uu");
    // The single quotes carry blanks in the name through the shell; a name with a single quote in
    // it would break the command.
    std::string command = "uuencode '" + input + "' '" + name + "' > '" + output + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(output);
  }

  // What sharutils' uudecode reads from the text.
  std::string theirDecoding(const std::string& text) {
    std::string input = path("our.uu");
    writeFile(input, text);
    std::string output = path("decoded.bin");
    // The -o option overrides the name in the begin line, so the output lands in the test folder.
    std::string command = "uudecode -o '" + output + "' '" + input + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(output);
  }

  // Sizes 1 to 3 cover each fill of a three-byte group, and 44, 45 and 46 lie around a full line
  // of 45 bytes, where 46 needs a second line for one byte. The 5000 mixed bytes make 111 full
  // lines and one of 5.
  static std::vector<std::string> payloads() {
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(char(i));
    std::string mixed;
    for (int i = 0; i < 5000; ++i) mixed.push_back(char((i * 7919 + i / 13) & 0xFF));
    return {"x", "ab", "abc", std::string(44, '\0'), std::string(45, ' '), std::string(46, '\xff'), everyByte, mixed};
  }

  std::filesystem::path folder_;
};

// Takes the length from the buffer, since some payloads contain zero bytes.
std::string bytesOf(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

TEST_F(UuSharutils, TheirDecoderReadsOurBlocks) {
  for (const std::string& data : payloads()) {
    DataBuffer bytes;
    bytes.appendBytes(data.data(), uint32_t(data.size()));
    StringBuffer text;
    ASSERT_TRUE(Uu::uu_encode(bytes, "600", "ours.bin", text));
    EXPECT_EQ(theirDecoding(text.getString()), data) << data.size() << " bytes";
  }
}

TEST_F(UuSharutils, OurDecodersReadTheirBlocks) {
  for (const std::string& data : payloads()) {
    std::string text = theirEncoding(data, "their file.bin", 0600);

    Uu uu;
    DataBuffer strict;
    EXPECT_TRUE(uu.uu_decodeStr(text.c_str(), strict));
    EXPECT_EQ(bytesOf(strict), data) << data.size() << " bytes";
    EXPECT_STREQ(uu.getFileName().getString(), "their file.bin");

    DataBuffer loose;
    StringBuffer mode;
    StringBuffer name;
    EXPECT_TRUE(Uu::uu_decode(text.c_str(), loose, mode, name));
    EXPECT_EQ(bytesOf(loose), data) << data.size() << " bytes";
    EXPECT_STREQ(mode.getString(), "600");
    EXPECT_STREQ(name.getString(), "their file.bin");
  }
}

TEST_F(UuSharutils, EveryBlockOfTheirsInOneBody) {
  const std::vector<std::string> data = payloads();
  // The leading text and the blank line after each block make the decoder find the blocks by
  // itself. Contents and names are matched by index.
  std::string body = "Attached:\n";
  for (size_t i = 0; i < data.size(); ++i) body += theirEncoding(data[i], "part" + std::to_string(i), 0644) + "\n";

  ExtPtrArray contents;
  ExtPtrArray names;
  contents.setOwnsObjects(true);
  names.setOwnsObjects(true);
  ASSERT_EQ(Uu::decodeBlocks(body.c_str(), contents, names), int(data.size()));
  for (size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(bytesOf(*static_cast<DataBuffer*>(contents.elementAt(int(i)))), data[i]) << i;
    EXPECT_STREQ(static_cast<StringBuffer*>(names.elementAt(int(i)))->getString(),
                 ("part" + std::to_string(i)).c_str());
  }
}

}  // namespace
