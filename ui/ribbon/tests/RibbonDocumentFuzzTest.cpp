#include <afxwin.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"
#include "ui/ribbon/CDovoRibbonInfo.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

CString Golden(const char* name) {
  std::ifstream in(std::string(TESTDATA_DIR "/ui/") + name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CString(std::wstring(bytes.begin(), bytes.end()).c_str());
}

// Pieces that tag text is made of, so that mutations reach the readers'
// corners rather than only their first test.
const wchar_t* const kPieces[] = {L"<",
                                  L">",
                                  L"</",
                                  L"<ITEM>",
                                  L"</ITEM>",
                                  L"<ELEMENT>",
                                  L"</ELEMENTS>",
                                  L"<ELEMENT_NAME>Button</ELEMENT_NAME>",
                                  L"<PANEL>",
                                  L"&",
                                  L"&#0A;",
                                  L"&amp",
                                  L"4294967295",
                                  L"-2147483648",
                                  L"99999999999",
                                  L"\r\n",
                                  L";",
                                  L", ",
                                  L""};

// One to four random edits of the text: a slice dropped, doubled or moved,
// a character replaced, a piece put in.
CString Mutated(const CString& whole, std::mt19937& random) {
  std::wstring text(whole.GetString());
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int edit = 0; edit < edits && !text.empty(); ++edit) {
    const size_t at = random() % text.size();
    const size_t length = 1 + random() % 24;
    switch (random() % 4) {
      case 0:
        text.erase(at, length);
        break;
      case 1:
        text.insert(random() % text.size(), text.substr(at, length));
        break;
      case 2:
        text[at] = L"<>/&#;0123456789-, \r\nAZ"[random() % 23];
        break;
      default:
        text.insert(at, kPieces[random() % (sizeof(kPieces) / sizeof(kPieces[0]))]);
        break;
    }
  }
  return CString(text.c_str());
}

// Stored texts are one line; the switch is put back whatever a test ends with.
struct UnformattedOutput {
  UnformattedOutput() { CDovoTagManager::s_formatOutput = FALSE; }
  ~UnformattedOutput() { CDovoTagManager::s_formatOutput = m_formatted; }
  UnformattedOutput(const UnformattedOutput&) = delete;
  UnformattedOutput& operator=(const UnformattedOutput&) = delete;
  BOOL m_formatted = CDovoTagManager::s_formatOutput;
};

// Reads the text and writes what was read; FALSE when the text was not read.
using ReadAndWrite = BOOL (*)(const CString& text, CString& written);

BOOL DescriptionReadAndWritten(const CString& text, CString& written) {
  CDovoRibbonInfo info;
  if (!info.FromTag(text)) return FALSE;
  info.ToTag(written);
  return TRUE;
}

BOOL CustomizationLoadedAndSaved(const CString& text, CString& written) {
  CDovoRibbonCustomizationData data;
  return data.LoadFromXML(text) && data.SaveToXML(written);
}

// Seeded rounds of damaged texts: of each one read, the written text reads
// back and is written again as the same text. What a reader makes of damage
// is its own affair; what the writer then stores must survive the next load.
void ExpectWrittenTextReadsBackAlike(const CString& seed, ReadAndWrite readAndWrite, int rounds,
                                     unsigned int seedNumber) {
  const UnformattedOutput unformatted;
  std::mt19937 random(seedNumber);
  int readable = 0;
  for (int round = 0; round < rounds; ++round) {
    const CString text = Mutated(seed, random);
    CString written;
    if (!readAndWrite(text, written)) continue;
    ++readable;
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << CStringA(text).GetString());
    CString again;
    ASSERT_TRUE(readAndWrite(written, again));
    ASSERT_STREQ(again.GetString(), written.GetString());
  }
  // The edits are small: most damaged texts still hold a document.
  EXPECT_GT(readable, rounds / 4);
}

TEST(RibbonDocumentFuzz, ADamagedDescriptionIsWrittenAsTextThatReadsBackAlike) {
  ExpectWrittenTextReadsBackAlike(Golden("ribbon-description-rich.txt"), DescriptionReadAndWritten, 1500, 121);
}

TEST(RibbonDocumentFuzz, DamagedCustomizationIsSavedAsTextThatLoadsBackAlike) {
  ExpectWrittenTextReadsBackAlike(Golden("ribbon-customization.txt"), CustomizationLoadedAndSaved, 3000, 114);
}

// The tag-text fuzzer's corpus read as descriptions: a text nested deeper
// than the reader goes is refused, and what any other text gives is written
// as text that reads back alike.
TEST(RibbonDocumentFuzz, TheTagTextCorpusReadsAsDescriptionsThatWriteBackAlike) {
  const UnformattedOutput unformatted;
  const std::filesystem::path corpus = std::filesystem::path(TESTDATA_DIR) / "fuzz" / "ribbon_tag_fuzz";
  int read = 0;
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream in(file.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each byte one character, as the fuzzer reads them.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::wstring characters(data, data + bytes.size());
    const CString text(characters.data(), static_cast<int>(characters.size()));
    ++files;
    CString written;
    const BOOL wasRead = DescriptionReadAndWritten(text, written);
    if (!CDovoTagManager(text).IsNestingWithin(128)) {
      EXPECT_FALSE(wasRead) << "refused for its depth";
      continue;
    }
    if (!wasRead) continue;
    ++read;
    CString again;
    ASSERT_TRUE(DescriptionReadAndWritten(written, again));
    EXPECT_STREQ(again.GetString(), written.GetString());
  }
  EXPECT_GT(files, 0);
  EXPECT_GT(read, 0);
}

// Bars built from damaged descriptions: each load answers as the
// description's own reading of its part does, and a bar whose load failed
// holds nothing.
TEST(RibbonDocumentFuzz, BarsBuiltFromDamagedDescriptionsLoadAsTheirPartReads) {
  const CString seed = Golden("ribbon-description-rich.txt");
  std::mt19937 random(112);
  for (int round = 0; round < 500; ++round) {
    const CString text = Mutated(seed, random);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << CStringA(text).GetString());
    CDovoRibbonInfo ribbonPart;
    ribbonPart.SetParts(CDovoBaseInfo::PartRibbonBar);
    CDovoRibbonBar ribbon;
    const BOOL ribbonLoaded = ribbon.LoadFromBuffer(text);
    ASSERT_EQ(ribbonLoaded, ribbonPart.FromTag(text));
    if (!ribbonLoaded) {
      ASSERT_EQ(ribbon.GetCategoryCount(), 0);
    }

    CDovoRibbonInfo statusPart;
    statusPart.SetParts(CDovoBaseInfo::PartStatusBar);
    CDovoRibbonStatusBar statusBar;
    const BOOL statusLoaded = statusBar.LoadFromBuffer(text);
    ASSERT_EQ(statusLoaded, statusPart.FromTag(text));
    if (!statusLoaded) {
      ASSERT_EQ(statusBar.GetCount() + statusBar.GetExCount(), 0);
    }
  }
}

// A text cut anywhere before its root closes is no document.
TEST(RibbonDocumentFuzz, ATextCutBeforeItsRootClosesIsNoDocument) {
  const CString description = Golden("ribbon-description-rich.txt");
  const int descriptionEnd = description.Find(L"</AFX_RIBBON>");
  ASSERT_GT(descriptionEnd, 0);
  for (int length = 0; length < descriptionEnd; ++length) {
    CDovoRibbonInfo info;
    ASSERT_FALSE(info.FromTag(description.Left(length))) << length;
  }
  const CString customization = Golden("ribbon-customization.txt");
  const int customizationEnd = customization.Find(L"</DOVO_RIBBON_CUSTOMIZATION>");
  ASSERT_GT(customizationEnd, 0);
  for (int length = 0; length < customizationEnd; ++length) {
    CDovoRibbonCustomizationInfo info;
    ASSERT_FALSE(info.FromTag(customization.Left(length))) << length;
  }
}

}  // namespace
