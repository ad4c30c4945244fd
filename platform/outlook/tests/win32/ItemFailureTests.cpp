/*
 * Gives item calls 71 (import) and 72 (save) inputs they must refuse. The suite's setup writes two
 * small input files. Each case then imports the good one into a new item, makes the failing call
 * and looks for the case's text in the description it caught.
 */
#include "platform/outlook/tests/DispatchCalls.h"
#include "platform/outlook/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Item calls that cannot be done raise a dispatch exception whose
// description says what failed, and leave no file behind.
namespace {

using namespace dispatchcalls;

std::wstring outputPath(const wchar_t* name) { return std::wstring(TEXT(TEST_OUTPUT_DIR)) + L"\\" + name; }

struct FailureCase {
  const char* name;
  DISPID id;
  const wchar_t* file;
  long format;
  const wchar_t* described;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ItemFailure : public testing::TestWithParam<FailureCase> {
 protected:
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    std::ofstream(std::filesystem::path(outputPath(L"not-a-message.msg")), std::ios::binary) << "plain text";
    std::ofstream(std::filesystem::path(outputPath(L"failure.eml")), std::ios::binary)
        << "From: a@example.com\r\nSubject: s\r\n\r\nbody\r\n";
  }
  static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_P(ItemFailure, RaisesADescription) {
  ScratchFolder folder(L"item failures");
  COleDispatchDriver item = folder.newItem();
  // With content imported first, the two save cases fail on their folder or format and not on an
  // empty item.
  callWithFile(item, 71, outputPath(L"failure.eml"), 1024);
  CString description;
  // Stays empty when the call raises nothing, so the search below gives -1 and the case fails
  // without a check of its own.
  try {
    callWithFile(item, GetParam().id, outputPath(GetParam().file), GetParam().format);
  } catch (COleDispatchException* error) {
    description = error->m_strDescription;
    error->Delete();
  }
  EXPECT_NE(-1, description.Find(GetParam().described)) << CStringA(description).GetString();
  // Only a save names an output here. An import may name a file the setup wrote, such as
  // not-a-message.msg, which is there rightly.
  if (GetParam().id == 72) {
    EXPECT_FALSE(std::filesystem::exists(outputPath(GetParam().file)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ItemFailure,
    testing::Values(FailureCase{"import_missing_eml", 71, L"no-such.eml", 1024, L"no-such.eml"},
                    FailureCase{"import_text_as_msg", 71, L"not-a-message.msg", 9, L"not-a-message.msg"},
                    FailureCase{"import_unknown_format", 71, L"failure.eml", 3, L"format 3"},
                    FailureCase{"save_into_missing_folder", 72, L"no-such-folder\\out.msg", 9, L"out.msg"},
                    FailureCase{"save_as_eml", 72, L"out.eml", 1024, L"format 1024"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
