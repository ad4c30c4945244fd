#include "platform/cdo/tests/CorpusMessages.h"
#include "platform/outlook/tests/DispatchCalls.h"
#include "platform/outlook/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Every corpus message imported into an item and saved as an MSG file, the
// way the MSG export does; the file imported again gives the same item.
// tools/check-msg-files then reads the files with independent readers.
namespace {

using namespace dispatchcalls;
namespace fs = std::filesystem;

// What an item answers, read through its dispatch ids.
struct ItemReading {
  std::vector<CString> texts;
  DATE date = 0;
  std::vector<CString> recipients;
  std::vector<CString> attachmentNames;
  std::vector<std::string> attachmentBytes;
};

ItemReading readItem(COleDispatchDriver& item) {
  ItemReading reading;
  for (DISPID id : {0, 50, 52, 64}) reading.texts.push_back(getText(item, id));
  item.GetProperty(57, VT_DATE, &reading.date);
  COleDispatchDriver recipients(getObject(item, 77));
  for (long index = 1, count = getLong(recipients, 80); index <= count; ++index) {
    COleDispatchDriver recipient(callWithIndex(recipients, 4, index));
    COleVariant schemaName(L"http://schemas.microsoft.com/mapi/proptag/0x39FE001E");
    CString address;
    recipient.InvokeHelper(1, DISPATCH_PROPERTYGET, VT_BSTR, &address, params(VTS_VARIANT),
                           static_cast<const VARIANT*>(&schemaName));
    reading.recipients.push_back(address);
  }
  COleDispatchDriver attachments(getObject(item, 73));
  std::wstring saved = std::wstring(TEXT(TEST_OUTPUT_DIR)) + L"\\attachment.bin";
  for (long index = 1, count = getLong(attachments, 80); index <= count; ++index) {
    COleDispatchDriver attachment(callWithIndex(attachments, 0, index, DISPATCH_PROPERTYGET));
    reading.attachmentNames.push_back(getText(attachment, 104));
    attachment.InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_BSTR), saved.c_str());
    reading.attachmentBytes.push_back(fileBytes(saved));
  }
  return reading;
}

class MsgCorpus : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    folder = std::make_unique<ScratchFolder>(L"msg corpus");
    fs::create_directories(outputFolder());
  }
  static void TearDownTestSuite() {
    folder.reset();
    CoUninitialize();
  }

  static fs::path outputFolder() { return fs::path(TEST_OUTPUT_DIR) / "msg-corpus"; }

  // An attached message as an item of its own, imported from its bytes.
  static ItemReading attachedMessage(const std::string& bytes, bool messageFile) {
    fs::path path = fs::path(TEST_OUTPUT_DIR) / (messageFile ? "attached.msg" : "attached.eml");
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    COleDispatchDriver item = folder->newItem();
    callWithFile(item, 71, path.wstring(), messageFile ? 9 : 1024);
    return readItem(item);
  }

  static void expectSameItem(const ItemReading& original, const ItemReading& reread) {
    EXPECT_EQ(original.texts, reread.texts);
    EXPECT_DOUBLE_EQ(original.date, reread.date);
    EXPECT_EQ(original.recipients, reread.recipients);
    EXPECT_EQ(original.attachmentNames, reread.attachmentNames);
    ASSERT_EQ(original.attachmentBytes.size(), reread.attachmentBytes.size());
    for (size_t i = 0; i < original.attachmentBytes.size(); ++i) {
      // An attached message the file embeds is saved as a message file of its own.
      if (isMessageFile(reread.attachmentBytes[i]) && !isMessageFile(original.attachmentBytes[i]))
        expectSameItem(attachedMessage(original.attachmentBytes[i], false),
                       attachedMessage(reread.attachmentBytes[i], true));
      else
        EXPECT_EQ(original.attachmentBytes[i], reread.attachmentBytes[i]);
    }
  }

  static bool isMessageFile(const std::string& bytes) { return bytes.rfind("\xD0\xCF\x11\xE0", 0) == 0; }

  static inline std::unique_ptr<ScratchFolder> folder;
};

TEST_P(MsgCorpus, SavesAnMsgFileThatImportsToTheSameItem) {
  fs::path message = fs::path(TESTDATA_DIR) / GetParam();
  fs::path saved =
      outputFolder() / (message.parent_path().filename().string() + "__" + message.stem().string() + ".msg");
  try {
    COleDispatchDriver item = folder->newItem();
    callWithFile(item, 71, message.wstring(), 1024);
    callWithFile(item, 72, saved.wstring(), 9);
    COleDispatchDriver copy = folder->newItem();
    callWithFile(copy, 71, saved.wstring(), 9);
    expectSameItem(readItem(item), readItem(copy));
  } catch (CException* error) {
    wchar_t text[512] = L"";
    error->GetErrorMessage(text, 512);
    error->Delete();
    FAIL() << "raised: " << CStringA(text).GetString();
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, MsgCorpus, testing::ValuesIn(corpusMessages()),
                         [](const testing::TestParamInfo<std::string>& info) { return corpusTestName(info.param); });

// Signed and encrypted messages keep their signatures and envelopes as they came.
INSTANTIATE_TEST_SUITE_P(Smime, MsgCorpus,
                         testing::Values("pkcs7/smime-signed.eml", "pkcs7/smime-opaque.eml",
                                         "pkcs7/smime-enveloped.eml", "pkcs7/smime-signed-enveloped.eml",
                                         "pkcs7/smime-signed-tampered.eml"),
                         [](const testing::TestParamInfo<std::string>& info) { return corpusTestName(info.param); });

// Messages whose import leaves parts out: an empty multipart is no attachment. Header blocks of raw
// 8-bit text: UTF-8, and Windows-1252, which is not UTF-8.
INSTANTIATE_TEST_SUITE_P(Imports, MsgCorpus,
                         testing::Values("import-messages/01-empty-multiparts.eml",
                                         "import-messages/02-raw-utf8-greeting.eml",
                                         "import-messages/03-raw-windows-1252-greeting.eml"),
                         [](const testing::TestParamInfo<std::string>& info) { return corpusTestName(info.param); });

}  // namespace
