/*
 * Writes small messages to the output directory, opens them through CdoReading and checks what
 * callers get: a subject, a failure for a missing file, and E_NOTIMPL from some members. The
 * fixture keeps COM initialised around each test body, so the readings made there are released
 * before it is shut down.
 */
#include "platform/cdo/tests/CdoReading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class CdoLoading : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
  void TearDown() override { CoUninitialize(); }
};

// Every call of the loading sequence answers success, and the message reads
// what the file holds.
TEST_F(CdoLoading, OpensAMessageFromAStreamLoadedFromAFile) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the reading opens it.
  std::ofstream(TEST_OUTPUT_DIR "/loading.eml", std::ios::binary)
      << "From: a@example.com\r\nSubject: loaded\r\n\r\nBody\r\n";
  CdoReading reading(TEXT(TEST_OUTPUT_DIR) L"\\loading.eml");
  ASSERT_EQ(S_OK, reading.result());
  BSTR subject = nullptr;
  EXPECT_EQ(S_OK, reading.message()->get_Subject(&subject));
  EXPECT_STREQ(L"loaded", subject);
  SysFreeString(subject);
}

// The failure is kept in result() for the caller to test; any failing HRESULT will do here.
TEST_F(CdoLoading, FailsForAMissingFile) {
  CdoReading reading(TEXT(TEST_OUTPUT_DIR) L"\\no-such-message.eml");
  EXPECT_TRUE(FAILED(reading.result()));
}

// Members no reader calls say so instead of pretending.
TEST_F(CdoLoading, UncalledMembersAnswerNotImplemented) {
  std::ofstream(TEST_OUTPUT_DIR "/members.eml", std::ios::binary) << "Subject: s\r\n\r\nx\r\n";
  CdoReading reading(TEXT(TEST_OUTPUT_DIR) L"\\members.eml");
  ASSERT_EQ(S_OK, reading.result());
  BSTR text = nullptr;
  EXPECT_EQ(E_NOTIMPL, reading.message()->get_Sender(&text));
  EXPECT_EQ(E_NOTIMPL, reading.message()->Send());
  CdoMessageInterface* reply = nullptr;
  EXPECT_EQ(E_NOTIMPL, reading.message()->Reply(&reply));
}

}  // namespace
