#include "mail/core/LogNull.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/tests/PythonReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The header fixtures of testdata/mime-headers read by our parser and by Python's email package (the
// expectations that tools/make-header-expectations wrote beside them): field names in order, values
// with folding blanks collapsed, the addresses of address fields and the parameters of content fields.
namespace {

namespace fs = std::filesystem;
using namespace pythonreading;

// Where we read a fixture otherwise than Python, on purpose: what we read, and why.
struct Deviation {
  const char* fixture;
  const char* item;
  const char* ours;
  const char* why;
};

const Deviation deviations[] = {
    {"06-semicolons", "addresses To", "<a@example.com>; <b@example.com>",
     "';' separates recipients as ',' does, as some clients write them"},
    {"06-semicolons", "field To", "a@example.com, b@example.com", "';' becomes ',' in recipient fields"},
    {"07-continued-word", "field Subject", "Re: Angebotf\xC3\xBCr Sie",
     "a continuation line that opens with an encoded word joins without the fold's blanks"},
    {"08-two-content-types", "names", "From,Content-Type,Subject",
     "a later Content-Type replaces the earlier one and takes its place after the fields read so far"},
    {"08-two-content-types", "field Content-Type", "text/html; charset=us-ascii",
     "of two Content-Type fields the later one counts"},
    {"12-quoted-names", "addresses From", "O'Brien, Pat \\\"PJ\\\" <pat@example.ie>",
     "a quoted display name keeps its backslash escapes"},
    {"12-quoted-names", "addresses To", "<'Lee>; Kim <kim@example.com>; <kim@example.com>; Sam <sam@example.com>",
     "a name's closing apostrophe is dropped, and a name equal to its address is dropped"},
};

const Deviation* deviationFor(const std::string& fixture, const std::string& item) {
  for (const Deviation& deviation : deviations) {
    if (fixture == deviation.fixture && item == deviation.item) return &deviation;
  }
  return nullptr;
}

// Compares one item; a listed deviation must hold as listed and still differ from Python.
void compare(const std::string& fixture, const std::string& item, const std::string& ours, const std::string& python) {
  const Deviation* deviation = deviationFor(fixture, item);
  if (deviation == nullptr) {
    EXPECT_EQ(ours, python) << fixture << ": " << item;
    return;
  }
  EXPECT_EQ(ours, deviation->ours) << fixture << ": " << item << " (" << deviation->why << ")";
  EXPECT_NE(ours, python) << fixture << ": " << item << " no longer deviates";
}

TEST(MimeHeaderPython, FixturesReadAsPythonReadsThem) {
  fs::path corpus = fs::path(TESTDATA_DIR) / "mime-headers";
  size_t fixtures = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".eml") continue;
    ++fixtures;
    std::string fixture = entry.path().stem().string();
    std::ifstream stream(entry.path(), std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LogNull log;
    MimeHeader header;
    header.ParseMimeHeader(raw.c_str(), log, false);

    fs::path expectationPath = entry.path();
    std::ifstream expectations(expectationPath.replace_extension(".python"));
    Reading python;
    for (std::string line; std::getline(expectations, line);) takeLine(python, line, header.getCodePage());
    ASSERT_FALSE(python.names.empty()) << fixture << ": no expectations";
    Reading ours = ourReading(header, python);

    compare(fixture, "names", joined(ours.names), joined(python.names));
    std::map<std::string, bool> keys;
    for (const auto& item : python.items) keys[item.first] = true;
    for (const auto& item : ours.items) keys[item.first] = true;
    for (const auto& key : keys) {
      bool addressValue = key.first.rfind("field ", 0) == 0 && isAddressField(key.first.substr(6));
      // Address fields compare by their addresses: both sides render the values in their own way.
      if (!addressValue || deviationFor(fixture, key.first) != nullptr)
        compare(fixture, key.first, itemOf(ours.items, key.first), itemOf(python.items, key.first));
    }
  }
  EXPECT_GT(fixtures, 10u);
  for (const Deviation& deviation : deviations)
    EXPECT_TRUE(fs::exists(corpus / (std::string(deviation.fixture) + ".eml"))) << deviation.fixture;
}

}  // namespace
