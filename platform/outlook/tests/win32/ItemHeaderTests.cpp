#include "platform/outlook/EmlItemImport.h"
#include "platform/outlook/MsgFileReader.h"
#include "platform/outlook/MsgFileWriter.h"
#include "platform/outlook/MsgPropertyStream.h"
#include "platform/outlook/StoreItemProperties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The header block of an item as real mailboxes hold it: no blank line
// before the body, raw 8-bit text in the charset of the client that sent it.
namespace {

StoreItem ItemOf(const std::string& eml) {
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(eml.begin(), eml.end()), item);
  return item;
}

// Readers that rebuild the message put the transport headers above its
// body: a body line among them would join the subject or the headers.
TEST(ItemHeaders, AHeaderBlockWithoutABlankLineKeepsItsBodyApart) {
  for (const std::string eol : {"\r\n", "\n"}) {
    const std::string head = "From: Ann <ann@example.com>" + eol + "Subject: Minutes," + eol + " and more" + eol;
    const std::wstring headers(head.begin(), head.end());
    const StoreItem alone = ItemOf(head);
    EXPECT_EQ(alone.transportHeaders, headers);
    const StoreItem unparted = ItemOf(head + "The first line of the body" + eol + "Ann: a colon later" + eol);
    EXPECT_EQ(unparted.transportHeaders, headers);
    EXPECT_EQ(unparted.subject, L"Minutes, and more");
    const StoreItem parted = ItemOf(head + eol + "Body: with a colon" + eol);
    EXPECT_EQ(parted.transportHeaders, headers);
  }
}

// Readers show the transport headers as they came in: a line of raw UTF-8
// as UTF-8, any other as Windows-1252. The message keeps them as 8-bit text
// in the page it names for such text, UTF-8, in MSG files and stores alike.
TEST(ItemHeaders, RawEightBitHeadersKeepTheCharsetTheyCameIn) {
  struct Case {
    const char* name;
    std::string head;
    std::wstring text;
    std::string stored;
  };
  const std::string utf8Head =
      "From: Gr\xC3\xBC\xC3\x9F"
      "e Team <team@gruesse.example>\r\nSubject: Gr\xC3\xBC\xC3\x9F"
      "e\r\n";
  const Case cases[] = {
      {"UTF-8", utf8Head, L"From: Gr\u00fc\u00dfe Team <team@gruesse.example>\r\nSubject: Gr\u00fc\u00dfe\r\n",
       utf8Head},
      {"Windows-1252",
       "Subject: Gr\xFC\xDF"
       "e \x96 5 \x80\r\n",
       L"Subject: Gr\u00fc\u00dfe \u2013 5 \u20ac\r\n",
       "Subject: Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x80\x93 5 \xE2\x82\xAC\r\n"},
      {"one line of each", "From: J\xC3\xB6rg <j@example.de>\r\nSubject: K\xF6ln\r\n",
       L"From: J\u00f6rg <j@example.de>\r\nSubject: K\u00f6ln\r\n",
       "From: J\xC3\xB6rg <j@example.de>\r\nSubject: K\xC3\xB6ln\r\n"},
  };
  const std::filesystem::path path = std::filesystem::path(TEST_OUTPUT_DIR) / "raw-headers.msg";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const StoreItem item = ItemOf(each.head + "\r\nThe body.\r\n");
    EXPECT_EQ(item.transportHeaders, each.text);
    const PstMessage message = StoreItemProperties::of(item, [](const PstPropertyName&, uint16_t) { return 0u; });
    const PstProperty* headers = findProperty(message.properties, 0x007D001E);
    ASSERT_NE(headers, nullptr);
    EXPECT_EQ(std::string(headers->value.begin(), headers->value.end()), each.stored);
    const PstProperty* codePage = findProperty(message.properties, 0x3FFD0003);
    ASSERT_NE(codePage, nullptr);
    EXPECT_EQ(codePage->number(), 65001u);
    MsgFileWriter::save(item, path.wstring());
    StoreItem reread;
    MsgFileReader::load(path.wstring(), reread);
    EXPECT_EQ(reread.transportHeaders, each.text);
  }
}

// A message file that begins with its mbox separator: the fields after it
// are the headers, and the separator is none of them.
TEST(ItemHeaders, AMessageFilesSeparatorLineIsNoTransportHeader) {
  for (const std::string eol : {"\r\n", "\n"}) {
    const std::string head = "From: Ann <ann@example.com>" + eol + "Subject: Minutes" + eol;
    const StoreItem item = ItemOf("From ann@example.com Sat Jan 03 12:00:00 2015" + eol + head + eol + "body" + eol);
    EXPECT_EQ(item.transportHeaders, std::wstring(head.begin(), head.end()));
    EXPECT_EQ(item.subject, L"Minutes");
  }
}

// A file's 8-bit texts are read in the page it names; one the system cannot read
// from, or none, gives the system's own page, never an empty text.
TEST(ItemHeaders, EightBitTextsOfAPageTheSystemCannotReadAreReadInItsOwn) {
  const std::string subject = "Caf\xE9 \xCF\xF0\xE8";
  auto readIn = [&](UINT page) {
    std::wstring text(subject.size(), L'\0');
    text.resize(MultiByteToWideChar(page, 0, subject.data(), static_cast<int>(subject.size()), &text[0],
                                    static_cast<int>(text.size())));
    return text;
  };
  const struct {
    int32_t named;
    UINT readBy;
  } cases[] = {{1251, 1251}, {1200, CP_ACP}, {12345, CP_ACP}, {0, CP_ACP}};
  for (const auto& each : cases) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "eight-bit-page.msg";
    IStorage* root = nullptr;
    ASSERT_TRUE(SUCCEEDED(
        StgCreateDocfile(path.wstring().c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &root)));
    MsgPropertyStream properties(32);
    if (each.named != 0) properties.addLong(0x3FFD, each.named);
    properties.add({0x0037001E, PstBytes(subject.begin(), subject.end())});
    EXPECT_TRUE(properties.writeTo(*root));
    root->Release();
    StoreItem reread;
    MsgFileReader::load(path.wstring(), reread);
    EXPECT_EQ(reread.subject, readIn(each.readBy)) << "page " << each.named;
    EXPECT_FALSE(reread.subject.empty());
  }
}

}  // namespace
