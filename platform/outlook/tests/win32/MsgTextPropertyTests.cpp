/*
 * Imports each case's raw message, saves it as an MSG file and searches one property's stream for
 * expected bytes. The stream is read through the system's structured storage calls and not through
 * the library's own reader, so a mistake shared by writer and reader would still show. Unicode
 * properties are compared as UTF-16 bytes, the HTML page as the bytes of its own charset.
 */
#include "platform/outlook/EmlItemImport.h"
#include "platform/outlook/MsgFileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a message's texts become in the file, read from its streams as any
// compound file reader reads them: every byte of a body, the text of a
// multipart without parts, the name of a null sender, an HTML page that
// says it is UTF-8.
namespace {

using namespace std::string_literals;

std::wstring outputPath(const std::string& name) {
  return std::wstring(TEXT(TEST_OUTPUT_DIR)) + L"\\text-" + std::wstring(name.begin(), name.end()) + L".msg";
}

// The stream of the property's value; empty when the file has none.
std::string propertyStream(const std::wstring& path, uint32_t tag) {
  IStorage* root = nullptr;
  // The words returned here occur in no expected text, so a file that does not open fails the case
  // and is named in its output.
  if (FAILED(StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &root)))
    return "no file";
  // Holds the 12 characters of the prefix, 8 hex digits and the ending null: body gives
  // __substg1.0_1000001F.
  wchar_t name[32];
  swprintf(name, 32, L"__substg1.0_%08X", tag);
  IStream* stream = nullptr;
  std::string bytes;
  // A stream inside a compound file can only be opened with exclusive sharing, even for reading.
  if (SUCCEEDED(root->OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) {
    char block[4096];
    ULONG read = 0;
    while (SUCCEEDED(stream->Read(block, sizeof block, &read)) && read > 0) bytes.append(block, read);
    stream->Release();
  }
  root->Release();
  return bytes;
}

// The low byte goes first, as the file stores it: the letter A becomes 41 00, and a NUL inside the
// text becomes 00 00.
std::string utf16(const std::wstring& text) {
  std::string bytes;
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

struct TextCase {
  const char* name;
  std::string eml;
  uint32_t tag;
  // Bytes of the stream: what it must hold, and what it must not.
  std::string held;
  std::string notHeld;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// The upper half of a tag is the property's id, the lower half its type: 001F is Unicode text,
// 0102 is binary. The type decides whether a case expects utf16() bytes or plain ones.
constexpr uint32_t body = 0x1000001F;
constexpr uint32_t senderName = 0x0C1A001F;
constexpr uint32_t sentRepresentingName = 0x0042001F;
constexpr uint32_t html = 0x10130102;

const std::string latin1Page =
    "From: a@example.com\r\nSubject: page\r\nMIME-Version: 1.0\r\n"
    "Content-Type: text/html; charset=iso-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head>"
    "<body>Gr\xFC\xDF</body></html>\r\n";

// The s suffix matters in the first case: it keeps the literal's full length, where a plain
// literal would end at the NUL and the text after it would never reach the import.
const TextCase textCases[] = {
    {"nul_in_body", "From: a@example.com\r\nSubject: binary\r\n\r\nA\0B after the NUL\r\n"s, body,
     utf16(L"A"s + L'\0' + L"B after the NUL\r\n"), ""},
    {"boundary_never_occurs",
     "From: a@example.com\r\nSubject: s\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"zz\"\r\n\r\n"
     "--other\r\nall of the text\r\n",
     body, utf16(L"all of the text"), ""},
    {"empty_boundary",
     "From: a@example.com\r\nSubject: s\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"\"\r\n\r\n"
     "the text\r\n",
     body, utf16(L"the text"), ""},
    {"missing_boundary",
     "From: a@example.com\r\nSubject: s\r\nMIME-Version: 1.0\r\nContent-Type: multipart/alternative\r\n\r\n"
     "the text\r\n",
     body, utf16(L"the text"), ""},
    {"null_sender_name", "From: MAILER DAEMON <>\r\nSubject: bounce\r\n\r\nundeliverable\r\n", senderName,
     utf16(L"MAILER DAEMON"), ""},
    {"null_sender_representing", "From: MAILER DAEMON <>\r\nSubject: bounce\r\n\r\nundeliverable\r\n",
     sentRepresentingName, utf16(L"MAILER DAEMON"), ""},
    {"html_meta_relabelled", latin1Page, html, "charset=utf-8", "iso-8859-1"},
};

class MsgTextProperty : public testing::TestWithParam<TextCase> {
 protected:
  static void SetUpTestSuite() { CoInitialize(nullptr); }
  static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_P(MsgTextProperty, IsWrittenWhole) {
  const TextCase& c = GetParam();
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(c.eml.begin(), c.eml.end()), item);
  const std::wstring path = outputPath(c.name);
  MsgFileWriter::save(item, path);
  const std::string stream = propertyStream(path, c.tag);
  // A search and not a comparison, so a case need not spell out line ends or markup around the
  // text it is about.
  EXPECT_NE(std::string::npos, stream.find(c.held)) << stream;
  // An empty text is found at position 0 of any stream, so a case that forbids nothing must skip
  // this check.
  if (!c.notHeld.empty()) {
    EXPECT_EQ(std::string::npos, stream.find(c.notHeld)) << stream;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, MsgTextProperty, testing::ValuesIn(textCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
