/*
 * Checks how description text reaches a document object and how a document's ids, images and
 * elements turn tags into fields and back. The loader cases mostly use a recording document, which
 * shows whether it was asked to read and with what text; the file case uses a real customization
 * document. The later cases skip the loader: they hand tag text straight to the parts and compare
 * what those write back, line breaks included.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoBaseInfo.h"
#include "ui/ribbon/CDovoBaseInfoLoader.h"
#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"

namespace {

// A document that keeps the text it was handed and answers as told.
class RecordingInfo : public CDovoBaseInfo {
 public:
  RecordingInfo() : CDovoBaseInfo(1, 3) {}
  BOOL FromTag(const CString& strText) override {
    // Counted before the answer is given, so a document that refuses the text can be told from one
    // that was never asked.
    ++m_reads;
    m_text = strText;
    return m_answer;
  }
  void ToTag(CString&) const override {}

  int m_reads = 0;
  CString m_text;
  BOOL m_answer = TRUE;
};

// The escapes keep the expected text independent of this source file's encoding. In UTF-8 the two
// German letters take two bytes each and the euro sign three, so reading the resource in a
// single-byte code page would show.
const wchar_t* const kUtf8Text = L"<TEXT>Gr\u00fc\u00dfe \u20ac</TEXT>";

// A null name means the running executable, so the resources named below have to be linked into
// the test program itself.
HINSTANCE TestModule() { return ::GetModuleHandleW(nullptr); }

// Neither number given to the recorder's base is 2, so the 2 points to the loader's own argument.
TEST(BaseInfoLoader, TheLoaderWritesItsPartsIntoTheDocument) {
  RecordingInfo info;
  CDovoBaseInfoLoader loader(info, L"DOVO_RIBBON_XML", 2);
  EXPECT_EQ(info.GetParts(), 2u);
}

TEST(BaseInfoLoader, AResourceIsReadAsUtf8ByNameOrNumberAndItsModuleIsKept) {
  RecordingInfo byName;
  CDovoBaseInfoLoader nameLoader(byName, L"DOVO_RIBBON_XML", 1);
  EXPECT_TRUE(nameLoader.LoadFromResource(L"UTF8_TEXT", nullptr, TestModule()));
  EXPECT_STREQ(byName.m_text.GetString(), kUtf8Text);
  EXPECT_EQ(nameLoader.GetResourceModule(), TestModule());

  RecordingInfo byNumber;
  CDovoBaseInfoLoader numberLoader(byNumber, L"DOVO_RIBBON_XML", 1);
  // 0x10000 + 301 is 0x1012D, whose low word is 0x12D, which is 301 again.
  EXPECT_TRUE(numberLoader.LoadFromResource(0x10000u + 301u, nullptr, TestModule())) << "only the low 16 bits count";
  EXPECT_STREQ(byNumber.m_text.GetString(), kUtf8Text);

  RecordingInfo otherType;
  // The loader has no default type here, so the load can succeed only through the type passed with
  // the call.
  CDovoBaseInfoLoader otherLoader(otherType, nullptr, 1);
  EXPECT_TRUE(otherLoader.LoadFromResource(L"OTHER_TYPE", L"OTHER_XML", TestModule()));
  EXPECT_EQ(otherType.m_reads, 1);
}

// Each row spoils one condition of a load that otherwise works. The read count of 0 matters as
// much as the FALSE: it shows that the refusal came before the document was handed anything.
TEST(BaseInfoLoader, WhatCannotBeReadAnswersFalseAndLeavesTheDocumentUnread) {
  const struct {
    const wchar_t* name;
    const wchar_t* defaultType;
    const wchar_t* type;
    const char* why;
  } cases[] = {
      {nullptr, L"DOVO_RIBBON_XML", nullptr, "no name"},
      {L"UTF8_TEXT", nullptr, nullptr, "no type"},
      {L"EMPTY_TEXT", L"DOVO_RIBBON_XML", nullptr, "a resource of no bytes"},
      {L"ONE_CHARACTER", L"DOVO_RIBBON_XML", nullptr, "one character is no text"},
      {L"NO_SUCH_TEXT", L"DOVO_RIBBON_XML", nullptr, "no such resource"},
      {L"OTHER_TYPE", L"DOVO_RIBBON_XML", nullptr, "a resource of another type"},
  };
  for (const auto& c : cases) {
    RecordingInfo info;
    CDovoBaseInfoLoader loader(info, c.defaultType, 1);
    EXPECT_FALSE(loader.LoadFromResource(c.name, c.type, TestModule())) << c.why;
    EXPECT_EQ(info.m_reads, 0) << c.why;
  }
  RecordingInfo info;
  CDovoBaseInfoLoader loader(info, L"DOVO_RIBBON_XML", 1);
  EXPECT_FALSE(loader.LoadFromResource(static_cast<LPCTSTR>(nullptr), nullptr, TestModule()));
  EXPECT_EQ(loader.GetResourceModule(), nullptr) << "a load without a name touches no module";
  EXPECT_FALSE(loader.LoadFromBuffer(nullptr));
  EXPECT_EQ(info.m_reads, 0);
}

// The same resource loads in a case above, so the FALSE here is the document's own, and the single
// read shows that it was asked once and not again.
TEST(BaseInfoLoader, TheDocumentsAnswerIsTheLoadsAnswer) {
  RecordingInfo info;
  info.m_answer = FALSE;
  CDovoBaseInfoLoader loader(info, L"DOVO_RIBBON_XML", 1);
  EXPECT_FALSE(loader.LoadFromResource(L"UTF8_TEXT", nullptr, TestModule()));
  EXPECT_EQ(info.m_reads, 1);
}

TEST(BaseInfoLoader, AFileIsReadWholeAsUtf8AndAMissingOneLeavesTheDocumentAsItWas) {
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"DovoInfoLoaderTest.txt";
  const std::wstring missing = std::wstring(folder) + L"DovoInfoLoaderTest-missing.txt";
  ::DeleteFileW(missing.c_str());
  {
    // The block ends the CFile's life, which closes the file before the loader opens it.
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    const char text[] =
        "<DOVO_RIBBON_CUSTOMIZATION><HEADER><VERSION>1</VERSION><VERSION_STAMP>7</VERSION_STAMP></HEADER>"
        "</DOVO_RIBBON_CUSTOMIZATION>";
    // One byte less than the array, so the terminating zero does not end up in the file.
    out.Write(text, sizeof(text) - 1);
  }
  CDovoRibbonCustomizationInfo info;
  CDovoBaseInfoLoader loader(info, nullptr, 0);
  // The failing load comes first, while the stamp still has its initial 0; after the good load a 0
  // could no longer show that the document was left alone.
  EXPECT_FALSE(loader.LoadFromFile(missing.c_str()));
  EXPECT_EQ(info.m_uiVersionStamp, 0u);
  EXPECT_FALSE(loader.LoadFromFile(nullptr));
  EXPECT_TRUE(loader.LoadFromFile(path.c_str()));
  EXPECT_EQ(info.m_uiVersionStamp, 7u);
  EXPECT_EQ(loader.GetResourceModule(), nullptr) << "a file load leaves the module alone";
  ::DeleteFileW(path.c_str());
}

// Being present depends on the tags, not on what they hold: an empty name with a value of 0 reads
// as TRUE yet writes nothing, while bare text reads as FALSE. The value 4000000000 lies above the
// signed limit of 2147483647, so it must stay unsigned both ways. The third row shows that the
// name is written first, whichever order it was read in.
TEST(BaseInfoIds, ANameOrAValueIsReadAndWrittenOnlyWhenSet) {
  const struct {
    const wchar_t* text;
    BOOL present;
    const wchar_t* name;
    UINT value;
    const wchar_t* written;
  } cases[] = {
      {L"<NAME>IDB_SMALL</NAME>", TRUE, L"IDB_SMALL", 0, L"<NAME>IDB_SMALL</NAME>"},
      {L"<VALUE>4000000000</VALUE>", TRUE, L"", 4000000000u, L"<VALUE>4000000000</VALUE>"},
      {L"<VALUE>12</VALUE><NAME>X</NAME>", TRUE, L"X", 12, L"<NAME>X</NAME>\r\n<VALUE>12</VALUE>"},
      {L"<NAME></NAME><VALUE>0</VALUE>", TRUE, L"", 0, L""},
      {L"IDB_SMALL", FALSE, L"", 0, L""},
  };
  for (const auto& c : cases) {
    CDovoBaseInfo::XID id;
    EXPECT_EQ(id.FromTag(c.text), c.present) << c.text;
    EXPECT_STREQ(id.m_Name.GetString(), c.name) << c.text;
    EXPECT_EQ(id.m_Value, c.value) << c.text;
    CString written;
    id.ToTag(written);
    EXPECT_STREQ(written.GetString(), c.written) << c.text;
  }
}

// Bare text, which an id by itself refuses above, becomes the name here, without the blanks and
// line break around it. Text with tags is read as an id, in either order.
TEST(BaseInfoImages, AnItemWithoutNameOrValueIsTheTrimmedResourceName) {
  CDovoBaseInfo::XImage plain;
  EXPECT_TRUE(plain.FromTag(L"  IDB_RIBBON_SMALL \r\n"));
  EXPECT_STREQ(plain.m_ID.m_Name.GetString(), L"IDB_RIBBON_SMALL");
  CDovoBaseInfo::XImage both;
  EXPECT_TRUE(both.FromTag(L"<VALUE>120</VALUE><NAME>IDB_X</NAME>"));
  EXPECT_STREQ(both.m_ID.m_Name.GetString(), L"IDB_X");
  EXPECT_EQ(both.m_ID.m_Value, 120u);
}

TEST(BaseInfoImages, OnlyALoadedImageIsWrittenBack) {
  CDovoBaseInfo::XImage image;
  image.FromTag(L"<VALUE>120</VALUE>");
  CString unloaded;
  // The id is set but no picture has been added, and that alone keeps the output empty; the same
  // object writes its id once it holds a bitmap.
  image.ToTag(unloaded);
  EXPECT_TRUE(unloaded.IsEmpty());

  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16, 16);
  ::ReleaseDC(nullptr, screen);
  image.m_Image.SetImageSize(CSize(16, 16));
  ASSERT_GE(image.m_Image.AddImage(bitmap), 0);
  ::DeleteObject(bitmap);
  CString loaded;
  image.ToTag(loaded);
  EXPECT_STREQ(loaded.GetString(), L"<VALUE>120</VALUE>");
}

// An element kind the factory below knows, which keeps one item of its own.
class NamedElement : public CDovoBaseInfo::XBase {
 public:
  NamedElement() : XBase(L"Named") {}
  // Reads through a temporary copy, as the text arrives const, and answers TRUE whether or not
  // there is a TEXT item.
  BOOL FromTag(const CDovoTagManager& text) override {
    CDovoTagManager(text).ReadString(L"TEXT", m_text);
    return TRUE;
  }
  // The base goes first because it writes the ELEMENT_NAME item; AppendItem then sets TEXT on a
  // line of its own.
  void ToTag(CString& strOut) const override {
    XBase::ToTag(strOut);
    CDovoTagManager::AppendItem(strOut, CDovoTagManager::WriteItem(L"TEXT", m_text));
  }
  CString m_text;
};

// A null result means the kind is unknown, and CreateFromTag is expected to pass that null on.
std::unique_ptr<CDovoBaseInfo::XBase> MakeKnownElement(const CString& name) {
  if (name == L"Named") return std::make_unique<NamedElement>();
  return nullptr;
}

TEST(BaseInfoElements, TheFactoryMakesTheNamedKindAndItReadsTheSameText) {
  const std::unique_ptr<CDovoBaseInfo::XBase> made = CDovoBaseInfo::XBase::CreateFromTag(
      CDovoTagManager(L"<ELEMENT_NAME>Named</ELEMENT_NAME><TEXT>Paste</TEXT>"), MakeKnownElement);
  ASSERT_NE(made, nullptr);
  // The cast holds because MakeKnownElement creates no other kind than NamedElement.
  EXPECT_STREQ(static_cast<NamedElement&>(*made).m_text.GetString(), L"Paste");
  CString written;
  made->ToTag(written);
  EXPECT_STREQ(written.GetString(), L"<ELEMENT_NAME>Named</ELEMENT_NAME>\r\n<TEXT>Paste</TEXT>");

  // A missing name, an empty one and one the maker does not know all end the same way, with no
  // element.
  for (const wchar_t* text :
       {L"<TEXT>Paste</TEXT>", L"<ELEMENT_NAME></ELEMENT_NAME>", L"<ELEMENT_NAME>Other</ELEMENT_NAME>"}) {
    EXPECT_EQ(CDovoBaseInfo::XBase::CreateFromTag(CDovoTagManager(text), MakeKnownElement), nullptr) << text;
  }
}

}  // namespace
