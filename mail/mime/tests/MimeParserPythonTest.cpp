#include "mail/core/LogNull.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/tests/PythonReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The messages of testdata/mime-messages parsed by our parser and by Python's email package (the part
// trees tools/make-mime-expectations wrote beside them): the same parts in the same places, with the
// same content types, file names and decoded bodies. Text compares with LF line ends (Python hands
// text out so), and an attached message stays one part here, as the e-mail layer unpacks it itself.
// The messages are read under the ANSI page of a Western Windows system, wherever the tests run.
namespace {

namespace fs = std::filesystem;
using pythonreading::fromHex;

struct PartLine {
  std::string path;
  std::string contentType;
  std::string fileName;
  std::string body;
};

std::string withLfLineEnds(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

void walk(MimeMessage2& node, const std::string& path, std::vector<PartLine>& out) {
  StringBuffer name;
  node.getFilename(name);
  if (name.getSize() == 0) node.getNameParam(name);
  std::string contentType = node.getContentType();
  std::string body;
  if (node.getNumParts() == 0 && contentType.rfind("message/", 0) != 0) {
    const DataBuffer& bytes = node.getMimeBodyDb();
    body.assign(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
  }
  if (contentType.rfind("text/", 0) == 0) body = withLfLineEnds(body);
  out.push_back({path, contentType, text(name), body});
  for (int i = 0; i < node.getNumParts(); ++i) walk(*node.getPart(i), path + "." + std::to_string(i), out);
}

std::vector<PartLine> pythonParts(const fs::path& path) {
  std::vector<PartLine> parts;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string kind, partPath, contentType, fileName, body;
    fields >> kind >> partPath >> contentType >> fileName >> body;
    if (kind != "entity") continue;
    std::string decodedType = fromHex(contentType);
    std::string decodedBody = fromHex(body);
    if (decodedType.rfind("text/", 0) == 0) decodedBody = withLfLineEnds(decodedBody);
    parts.push_back({partPath, decodedType, fromHex(fileName), decodedBody});
  }
  return parts;
}

TEST(MimeParserPython, PartTreesMatchPythons) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  fs::path corpus = fs::path(TESTDATA_DIR) / "mime-messages";
  size_t messages = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".eml") continue;
    ++messages;
    std::ifstream stream(entry.path(), std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LogNull log;
    MimeMessage2 root;
    ASSERT_TRUE(root.LoadMimeComplete2(raw.data(), static_cast<int>(raw.size()), true, log, false, false));
    std::vector<PartLine> ours;
    walk(root, "0", ours);
    fs::path expectations = entry.path();
    std::vector<PartLine> python = pythonParts(expectations.replace_extension(".python"));
    std::string label = entry.path().filename().string();
    ASSERT_EQ(ours.size(), python.size()) << label;
    for (size_t i = 0; i < ours.size(); ++i) {
      EXPECT_EQ(ours[i].path, python[i].path) << label;
      EXPECT_EQ(ours[i].contentType, python[i].contentType) << label << " " << ours[i].path;
      EXPECT_EQ(ours[i].fileName, python[i].fileName) << label << " " << ours[i].path;
      EXPECT_EQ(ours[i].body, python[i].body) << label << " " << ours[i].path;
    }
  }
  EXPECT_GE(messages, 10u);
}

}  // namespace
