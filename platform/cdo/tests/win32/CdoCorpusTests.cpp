/*
 * Reads each corpus message through CdoReading and checks it in two ways: against the values
 * stored for it, and by comparing a stream loaded from the file with one written from its bytes.
 * Stored values are hex; they are decoded and brought to UTF-8, and the fields also have their
 * blanks collapsed, as the texts read from the message do. Dates are turned into UTC text first,
 * so the stored values need not know the machine's time zone. The second check compares the bodies
 * and headers uncollapsed, since one reader gives both sides.
 */
#include "platform/cdo/tests/CdoReading.h"
#include "platform/cdo/tests/CorpusMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The messages of the corpora read through the stand-in give the subject,
// addresses, dates, bodies and attachment names that Python's email package reads
// from them (tools/make-cdo-expectations wrote its readings into
// testdata/cdo-fields).
namespace {

namespace fs = std::filesystem;

// The values one message should give: fields by their key, and attachment names in the order they
// are listed, with an empty name for an attachment that has none.
struct Expected {
  std::map<std::string, std::string> fields;
  std::vector<std::string> attachments;
};

// Two digits make one byte, so "4869" gives "Hi". A lone "-" gives the empty string, and an odd
// digit at the end is ignored.
std::string fromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; hex != "-" && i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// The first call measures, the second converts. The length is passed explicitly, so zeros inside
// the text are kept and no terminator is added; a length of 0 gives an empty string.
std::string utf8Of(const wchar_t* text, int length) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, &utf8[0], size, nullptr, nullptr);
  return utf8;
}

// Raw 8-bit header text that Python left undecoded is read in the ANSI page, as the parser reads it.
std::string asUtf8(const std::string& bytes) {
  // MB_ERR_INVALID_CHARS makes the call return 0 for bytes that are not valid UTF-8, so only those
  // go on to the ANSI page. Empty input also gives 0, hence the separate test for it.
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0) >
          0 ||
      bytes.empty())
    return bytes;
  // No byte becomes more than one UTF-16 unit, so the byte count is room enough; the length
  // returned then says how much was used.
  std::wstring wide(bytes.size(), L'\0');
  int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0],
                                   static_cast<int>(wide.size()));
  return utf8Of(wide.data(), length);
}

// Folding and blank runs compare as one blank: each side unfolds in its own way.
std::string collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    // The test for an empty result drops leading blanks: " a\r\n\tb " becomes "a b " here, and the
    // loop below takes the last blank off.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Each line is a key and a hex value. "attachment" may repeat and keeps its order, another key
// that repeats keeps its last value, and blank lines and those starting with '#' are skipped.
Expected readExpected(const fs::path& path) {
  Expected expected;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string key, value;
    words >> key >> value;
    if (key == "attachment")
      expected.attachments.push_back(asUtf8(fromHex(value)));
    else if (!key.empty() && key[0] != '#')
      expected.fields[key] = collapsed(asUtf8(fromHex(value)));
  }
  return expected;
}

using DateGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(DATE*);

// Messages and body parts are separate interfaces whose text getters have the same shape, so one
// template serves both. The BSTR is freed here, and a null one counts as empty text.
template <class Interface>
std::string text(Interface* message, HRESULT (STDMETHODCALLTYPE Interface::*getter)(BSTR*)) {
  BSTR value = nullptr;
  EXPECT_EQ(S_OK, (message->*getter)(&value));
  std::string utf8 = value == nullptr ? std::string() : utf8Of(value, static_cast<int>(SysStringLen(value)));
  SysFreeString(value);
  return collapsed(utf8);
}

// The text as the stand-in answers it, nothing collapsed.
std::wstring exactText(CdoMessageInterface* message, HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*getter)(BSTR*)) {
  BSTR value = nullptr;
  EXPECT_EQ(S_OK, (message->*getter)(&value));
  std::wstring text = value == nullptr ? std::wstring() : std::wstring(value, SysStringLen(value));
  SysFreeString(value);
  return text;
}

// A local automation date as UTC text; empty for 0.
std::string utcDate(CdoMessageInterface* message, DateGetter getter) {
  DATE date = 0;
  EXPECT_EQ(S_OK, (message->*getter)(&date));
  SYSTEMTIME local, utc;
  // The null zone stands for the machine's own. A date that either call cannot convert gives the
  // empty string too, just like 0.
  if (date == 0 || !VariantTimeToSystemTime(date, &local) || !TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc))
    return std::string();
  char buffer[32];
  snprintf(buffer, sizeof(buffer), "%04u-%02u-%02u %02u:%02u:%02u", utc.wYear, utc.wMonth, utc.wDay, utc.wHour,
           utc.wMinute, utc.wSecond);
  return buffer;
}

// The collection counts from 1, and both it and each part come with a reference that is released
// here. A failing get_Item ends the list early, which shows up as too few names.
std::vector<std::string> attachmentNames(CdoMessageInterface* message) {
  std::vector<std::string> names;
  CdoBodyPartsInterface* attachments = nullptr;
  if (message->get_Attachments(&attachments) != S_OK) return names;
  __LONG32 count = 0;
  EXPECT_EQ(S_OK, attachments->get_Count(&count));
  for (__LONG32 index = 1; index <= count; ++index) {
    CdoBodyPartInterface* part = nullptr;
    if (attachments->get_Item(index, &part) != S_OK) break;
    names.push_back(text(part, &CdoBodyPartInterface::get_FileName));
    part->Release();
  }
  attachments->Release();
  return names;
}

class CdoCorpus : public testing::TestWithParam<std::string> {
 protected:
  // S_FALSE, for a thread where COM is already initialised, passes as well and needs its
  // CoUninitialize just the same. The readings are locals of the test bodies, so they are gone
  // before TearDown runs.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }
};

TEST_P(CdoCorpus, ReadsWhatPythonReads) {
  fs::path message = fs::path(TESTDATA_DIR) / GetParam();
  // For "mime-messages/a.eml" this is "cdo-fields/mime-messages/a.fields".
  fs::path fields = fs::path(TESTDATA_DIR) / "cdo-fields" / message.parent_path().filename() /
                    message.filename().replace_extension(".fields");
  ASSERT_TRUE(fs::exists(fields)) << "run tools/make-cdo-expectations";
  // Not const, because operator[] below adds an empty entry for a key the file lacks; such a field
  // is then expected to be empty.
  Expected expected = readExpected(fields);

  CdoReading reading(message.wstring());
  ASSERT_EQ(S_OK, reading.result());
  CdoMessageInterface* read = reading.message();
  EXPECT_EQ(expected.fields["subject"], text(read, &CdoMessageInterface::get_Subject));
  EXPECT_EQ(expected.fields["from"], text(read, &CdoMessageInterface::get_From));
  EXPECT_EQ(expected.fields["to"], text(read, &CdoMessageInterface::get_To));
  EXPECT_EQ(expected.fields["cc"], text(read, &CdoMessageInterface::get_CC));
  EXPECT_EQ(expected.fields["bcc"], text(read, &CdoMessageInterface::get_BCC));
  EXPECT_EQ(expected.fields["sent"], utcDate(read, &CdoMessageInterface::get_SentOn));
  EXPECT_EQ(expected.fields["received"], utcDate(read, &CdoMessageInterface::get_ReceivedTime));
  // Bodies compare with their blanks collapsed: line ends and folding differ between the readers.
  EXPECT_EQ(expected.fields["text"], text(read, &CdoMessageInterface::get_TextBody));
  EXPECT_EQ(expected.fields["html"], text(read, &CdoMessageInterface::get_HTMLBody));

  std::vector<std::string> names = attachmentNames(read);
  // Stops the test on a mismatch, since the loop below uses one index for both lists.
  ASSERT_EQ(expected.attachments.size(), names.size()) << testing::PrintToString(names);
  for (size_t i = 0; i < names.size(); ++i) {
    // An unnamed attachment is listed under a name the stand-in makes up.
    if (expected.attachments[i].empty())
      EXPECT_FALSE(names[i].empty());
    else
      EXPECT_EQ(expected.attachments[i], names[i]);
  }
}

// A message opened from a stream written with the file's bytes reads exactly
// as one opened from a stream loaded from the file: every text, both dates
// and the attachment names.
TEST_P(CdoCorpus, ReadsTheSameFromBytesWrittenToTheStream) {
  fs::path message = fs::path(TESTDATA_DIR) / GetParam();
  // Binary mode keeps the line ends as the file has them; text mode would turn each CR LF into a
  // single LF.
  std::ifstream file(message, std::ios::binary);
  std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty());

  CdoReading loaded(message.wstring());
  CdoReading written(bytes);
  ASSERT_EQ(S_OK, loaded.result());
  ASSERT_EQ(S_OK, written.result());
  using TextGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(BSTR*);
  for (TextGetter getter : {&CdoMessageInterface::get_Subject, &CdoMessageInterface::get_From,
                            &CdoMessageInterface::get_To, &CdoMessageInterface::get_CC, &CdoMessageInterface::get_BCC,
                            &CdoMessageInterface::get_TextBody, &CdoMessageInterface::get_HTMLBody}) {
    EXPECT_EQ(exactText(loaded.message(), getter), exactText(written.message(), getter));
  }
  for (DateGetter getter : {&CdoMessageInterface::get_SentOn, &CdoMessageInterface::get_ReceivedTime}) {
    // The two start out different, so getters that write nothing cannot make them compare equal.
    DATE fromFile = 1, fromBytes = 2;
    EXPECT_EQ(S_OK, (loaded.message()->*getter)(&fromFile));
    EXPECT_EQ(S_OK, (written.message()->*getter)(&fromBytes));
    EXPECT_EQ(fromFile, fromBytes);
  }
  EXPECT_EQ(attachmentNames(loaded.message()), attachmentNames(written.message()));
}

// The folders are listed when the tests are registered, so a new message there needs no change
// here. Test names must be unique: two files of one corpus that differ only in punctuation would
// clash.
INSTANTIATE_TEST_SUITE_P(Corpora, CdoCorpus, testing::ValuesIn(corpusMessages()),
                         [](const testing::TestParamInfo<std::string>& info) { return corpusTestName(info.param); });

}  // namespace
