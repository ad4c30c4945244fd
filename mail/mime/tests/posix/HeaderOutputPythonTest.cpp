/*
 * Gathers headers parsed from fixture files and headers built in memory, writes each of them under
 * each charset, and compares Python's reading with the one taken from the header object. All
 * blocks go to Python in one run through two files, so a block, its code page and its reading are
 * tied together only by their index. askPython fetches the raw answer lines, readingsOf cuts them
 * into one reading per block, and allowedDefect decides which complaints may pass. The single test
 * drives these steps in that order.
 */
#include "mail/charset/_mkCharset.h"
#include "mail/core/LogNull.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/fuzz/HeaderCheck.h"
#include "mail/mime/tests/PythonReading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// What our header writer writes, read back by Python's email package (tools/make-header-expectations
// --read): every field, address and parameter means what it meant before it was written, and Python
// finds no defect in it beyond the encoded words inside quoted parameter values, which are written so
// on purpose for the readers that know no other form.
namespace {

namespace fs = std::filesystem;
using namespace pythonreading;

const char* const charsets[] = {"utf-8",     "iso-8859-1", "windows-1252", "us-ascii",
                                "shift_jis", "koi8-r",     "iso-2022-jp"};

struct Source {
  std::string label;
  std::unique_ptr<MimeHeader> header;
  std::string original;  // the raw header of a fixture; empty for a built one
};

std::vector<Source> fixtures() {
  std::vector<Source> sources;
  for (const auto& entry : fs::directory_iterator(fs::path(TESTDATA_DIR) / "mime-headers")) {
    if (entry.path().extension() != ".eml") continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LogNull log;
    auto header = std::make_unique<MimeHeader>();
    header->ParseMimeHeader(raw.c_str(), log, false);
    // The original is the text before the first blank line, without the line break that ends its
    // last field. Files with bare LF are covered by the second search, and when neither finds
    // anything, substr with npos keeps the whole file.
    size_t end = raw.find("\r\n\r\n");
    if (end == std::string::npos) end = raw.find("\n\n");
    sources.push_back({entry.path().stem().string(), std::move(header), raw.substr(0, end)});
  }
  return sources;
}

Source built(const std::string& label, const std::vector<std::pair<const char*, std::string>>& fields) {
  auto header = std::make_unique<MimeHeader>();
  for (const auto& field : fields) {
    auto* added = new MimeField();
    added->setNameValue(field.first, field.second.c_str());
    header->appendField(added);
  }
  return {label, std::move(header), ""};
}

std::vector<Source> builtHeaders() {
  // Long but with blanks: a run of 998 octets without one can only be cut, and the cut reads as a blank.
  std::string longText;
  while (longText.size() < 1500) longText += "lorem-ipsum-dolor-sit-amet-" + std::to_string(longText.size()) + " ";
  std::vector<Source> sources;
  // Some literals are split after a hex escape, because the escape takes every hex digit that
  // follows: \x9F directly before the e of "e aus" would be read as \x9Fe.
  sources.push_back(built(
      "european",
      {{"From", "\"M\xC3\xBCller, J\xC3\xBCrgen (HR)\" <jm@example.de>"},
       {"To",
        "\xC3\x89lodie Fran\xC3\xA7oise <elodie@example.fr>, Bob <bob@example.com>, "
        "\"Nov\xC3\xA1k, Ji\xC5\x99\xC3\xAD\" <jiri@example.cz>, carol@example.com"},
       {"Subject",
        "Gr\xC3\xBC\xC3\x9F"
        "e aus K\xC3\xB6ln: die Besprechung \xC3\xBC"
        "ber das n\xC3\xA4"
        "chste "
        "Quartal und die Planung f\xC3\xBCr das Team, bitte vorbereiten"},
       {"Content-Type", "application/pdf; name=\"\xC3\x84rger (final) Bericht 2026 \xE2\x80\x93 Entwurf.pdf\""},
       {"Content-Disposition",
        "attachment; filename=\"\xC3\x84rger (final) Bericht 2026 \xE2\x80\x93 Entwurf.pdf\"; "
        "size=123456"},
       {"X-Long", longText},
       {"User-Agent", "Agent/1.0 (a long description; with parts; and more parts, and still more) " + longText}}));
  sources.push_back(built(
      "asian and cyrillic",
      {{"From", "\xE7\x94\xB0\xE4\xB8\xAD \xE5\xA4\xAA\xE9\x83\x8E <tanaka@example.jp>"},
       {"Cc", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2 <ivan@example.ru>"},
       {"Subject",
        "\xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAE\xE3\x81\x8A\xE7\x9F\xA5\xE3\x82\x89\xE3\x81\x9B "
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAE\xE3\x81\x8A"
        "\xE7\x9F\xA5\xE3\x82\x89\xE3\x81\x9B \xE4\xBC\x9A\xE8\xAD\xB0\xE3\x81\xAE\xE3\x81\x8A"},
       {"Thread-Topic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}}));
  return sources;
}

std::vector<std::string> askPython(const std::vector<std::string>& blocks) {
  std::string requestPath = std::string(TEST_OUTPUT_DIR) + "/header-requests.txt";
  std::string answerPath = std::string(TEST_OUTPUT_DIR) + "/header-answers.txt";
  {
    // Hex keeps the line breaks inside a block from splitting its request, and an empty original
    // still gets its own line, so the count stays right. The inner scope closes the file, which
    // flushes it before Python starts.
    std::ofstream file(requestPath);
    for (const std::string& block : blocks) file << toHex(block) << "\n";
  }
  std::string command = "/usr/bin/python3 " + std::string(TEST_SOURCE_DIR) +
                        "/../../tools/make-header-expectations --read " + requestPath + " " + answerPath;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<std::string> lines;
  std::ifstream file(answerPath);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// takeLine returns false on the line that closes a reading, and a new one is opened at once. The
// last element is therefore an open one and is dropped: three closed answers give four readings,
// then three. No lines at all give an empty result, and an answer cut off before its closing line
// is lost, which the caller sees as a wrong count.
std::vector<Reading> readingsOf(const std::vector<std::string>& lines, const std::vector<int>& codePages) {
  std::vector<Reading> readings(1);
  for (const std::string& line : lines) {
    size_t index = readings.size() - 1;
    if (!takeLine(readings.back(), line, index < codePages.size() ? codePages[index] : 0)) readings.emplace_back();
  }
  readings.pop_back();
  return readings;
}

// The field name at the start of a defect is compared without regard to case, the message itself
// exactly. Any defect Python already found in the original may also stay, since the writer did not
// bring it in.
bool allowedDefect(const std::string& defect, const std::vector<std::string>& before) {
  bool parameterField =
      lowered(defect).rfind("content-type:", 0) == 0 || lowered(defect).rfind("content-disposition:", 0) == 0;
  bool quotedWord = defect.find("encoded word inside quoted string") != std::string::npos ||
                    defect.find("missing trailing whitespace after encoded-word") != std::string::npos;
  return (parameterField && quotedWord) || std::find(before.begin(), before.end(), defect) != before.end();
}

TEST(HeaderOutputPython, PythonReadsWhatWeWroteAsWeMeantIt) {
  std::vector<Source> sources = fixtures();
  for (Source& source : builtHeaders()) sources.push_back(std::move(source));

  // Request order: every source's original (if any), then each source under each charset.
  std::vector<std::string> blocks;
  std::vector<int> codePages;
  for (const Source& source : sources) {
    blocks.push_back(source.original);
    // An original is read with its own header's code page, while written blocks are read with
    // 65001 whatever charset they were written under.
    codePages.push_back(source.header->getCodePage());
  }
  for (const Source& source : sources) {
    for (const char* name : charsets) {
      LogNull log;
      _mkCharset charset;
      charset.setByName(name);
      StringBuffer out;
      source.header->AssembleMimeHeader(out, nullptr, charset, false, log, false);
      std::string block = text(out);
      EXPECT_EQ(headercheck::checkAssembledBlock(block, source.header->getNumFields()), "")
          << source.label << " " << name << "\n"
          << block;
      blocks.push_back(block);
      codePages.push_back(65001);
    }
  }
  std::vector<Reading> readings = readingsOf(askPython(blocks), codePages);
  // Everything below indexes readings by block, so a wrong count must end the test here.
  ASSERT_EQ(readings.size(), blocks.size());

  // Written blocks start after the originals, seven to a source: with 10 sources, the third one
  // under koi8-r is at 10 + 2 * 7 + 5 = 29. The loops must therefore nest as they did when the
  // blocks were written.
  size_t next = sources.size();
  for (size_t s = 0; s < sources.size(); ++s) {
    const Source& source = sources[s];
    const Reading& before = readings[s];
    for (const char* name : charsets) {
      const Reading& after = readings[next];
      const std::string& block = blocks[next++];
      Reading ours = ourReading(*source.header, after);
      std::string where = source.label + " under " + name + "\n" + block;
      EXPECT_EQ(joined(after.names), joined(ours.names)) << where;
      for (const auto& item : after.items) {
        bool field = item.first.rfind("field ", 0) == 0;
        std::string fieldName = field ? item.first.substr(6) : "";
        // Address and parameter fields compare by their addresses and parameters.
        if (field && (isAddressField(fieldName) || lowered(fieldName) == "content-type" ||
                      lowered(fieldName) == "content-disposition"))
          continue;
        std::string mine = itemOf(ours.items, item.first);
        // A difference from our reading is accepted if Python read the same value from the
        // original, so the writer is held to keeping the meaning, not to agreeing with Python on
        // how odd input is parsed.
        if (item.second != mine) {
          EXPECT_EQ(item.second, itemOf(before.items, item.first)) << item.first << ": " << where;
        }
      }
      for (const std::string& defect : after.defects)
        EXPECT_TRUE(allowedDefect(defect, before.defects)) << defect << ": " << where;
    }
  }
}

}  // namespace
