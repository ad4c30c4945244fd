#include "mail/core/XString.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/MkEmail.h"
#include "mail/mime/tests/PythonReading.h"
#include "mail/mime/tests/posix/MimeTreeReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every message of testdata read by Python's email package (tools/read-mime-tree --content) as it came
// and as the e-mail component hands it out for export (MkEmail::GetMime): no line of body text is
// missing from the copy, the addresses read alike, and the attachments are the same bytes.
namespace {

namespace fs = std::filesystem;

using pythonreading::fromHex;
using pythonreading::readMimeTrees;
using pythonreading::TreeReading;

// What a reader takes from a message. The resource fork of an Apple double attachment is left out: the
// copy keeps the data fork alone, as the file a reader saves.
struct Content {
  std::vector<std::string> text;
  std::vector<std::string> addresses;
  std::multiset<std::string> attachments;
};

class Scratch {
 public:
  Scratch() : folder_(fs::temp_directory_path() / ("email-export-python-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~Scratch() { fs::remove_all(folder_); }
  fs::path write(const std::string& name, const std::string& bytes) {
    fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  fs::path folder_;
};

Content contentOf(const std::vector<std::string>& answer) {
  Content content;
  for (const std::string& line : answer) {
    std::istringstream words(line);
    std::string kind, first, second, third;
    words >> kind >> first >> second >> third;
    if (kind == "text")
      content.text.push_back(fromHex(first));
    else if (kind == "address")
      content.addresses.push_back(fromHex(first) + ": " + fromHex(second) + " <" + fromHex(third) + ">");
    else if (kind == "attachment" && fromHex(first) != "application/applefile")
      content.attachments.insert(fromHex(second) + " " + third);
  }
  return content;
}

std::string exported(const fs::path& message) {
  MkEmail email;
  email.put_Utf8(true);
  EXPECT_TRUE(email.LoadEml(message.u8string().c_str())) << message;
  MkString mime;
  email.GetMime(mime);
  XString* text = mime.getImpl();
  return std::string(text->getUtf8(), static_cast<size_t>(text->getSizeUtf8()));
}

// The writer may add around a line of text (the elements and META declaration of an HTML page) but
// never take from it: every line of the original stands somewhere in the copy's text.
std::vector<std::string> textMissingFrom(const std::vector<std::string>& copy,
                                         const std::vector<std::string>& original) {
  std::string joined;
  for (const std::string& line : copy) joined += line + "\n";
  std::vector<std::string> missing;
  for (const std::string& line : original) {
    if (joined.find(line) == std::string::npos) missing.push_back(line);
  }
  return missing;
}

std::vector<std::string> missingFrom(const std::multiset<std::string>& copy,
                                     const std::multiset<std::string>& original) {
  std::vector<std::string> missing;
  for (auto line = original.begin(); line != original.end(); line = original.upper_bound(*line)) {
    if (copy.count(*line) < original.count(*line)) missing.push_back(*line);
  }
  return missing;
}

std::vector<fs::path> fixtures() {
  std::vector<fs::path> paths;
  for (const char* folder : {"mime-messages", "email-messages"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(TESTDATA_DIR) / folder)) {
      if (entry.path().extension() == ".eml") paths.push_back(entry.path());
    }
  }
  return paths;
}

TEST(EmailExportPython, NoBodyTextIsLost) {
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  Scratch scratch;
  const std::vector<fs::path> originals = fixtures();
  std::vector<fs::path> messages = originals;
  std::vector<std::string> copies;
  for (const fs::path& fixture : originals) {
    copies.push_back(exported(fixture));
    // Numbered: the two folders may hold fixtures of one name.
    messages.push_back(scratch.write(std::to_string(copies.size()) + "-" + fixture.filename().string(), copies.back()));
  }
  const std::vector<std::vector<std::string>> answers =
      readMimeTrees(messages, TreeReading::kContent, scratch.write("answers", ""));
  for (size_t i = 0; i < originals.size(); ++i) {
    std::string label = originals[i].parent_path().filename().string() + "/" + originals[i].filename().string();
    const std::string& mime = copies[i];
    Content original = contentOf(answers[i]);
    Content copy = contentOf(answers[originals.size() + i]);
    EXPECT_EQ(textMissingFrom(copy.text, original.text), std::vector<std::string>()) << label << "\n" << mime;
    EXPECT_EQ(copy.addresses, original.addresses) << label;
    EXPECT_EQ(missingFrom(copy.attachments, original.attachments), std::vector<std::string>()) << label;
  }
}

}  // namespace
