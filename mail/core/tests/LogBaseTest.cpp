/*
 * Checks the log that discards everything and the formatting helpers that the log base class
 * builds on its basic operations. RecordingLog overrides three of those operations and keeps their
 * arguments as text, so a test sees exactly what a helper passed on and in which order. Time comes
 * from a fake clock, which makes elapsed times exact.
 */
#include "mail/core/LogBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "FakeServices.h"

namespace {

// Keeps every entry the formatting helpers pass on, as "kind name=value" lines.
class RecordingLog : public LogBase {
 public:
  // These overrides build std::string objects from their arguments, so text, name and value must
  // not be null here.
  bool logError(const char* text) override { return record("error " + std::string(text)); }
  bool logData(const char* name, const char* value) override {
    return record("data " + std::string(name) + "=" + value);
  }
  bool logHex(const char* name, uint32_t value) override {
    // The value is kept in decimal: 255 becomes "hex n=255". Turning it into hex digits is left to
    // a real log.
    return record("hex " + std::string(name) + "=" + std::to_string(value));
  }

  std::vector<std::string> entries;

 private:
  bool record(const std::string& entry) {
    entries.push_back(entry);
    return true;
  }
};

TEST(LogNull, EveryOperationSucceedsAndRecordsNothing) {
  LogNull log;
  LogBase& base = log;
  EXPECT_TRUE(base.logError("e"));
  EXPECT_TRUE(base.logError(nullptr));
  EXPECT_TRUE(base.logInfo("i"));
  EXPECT_TRUE(base.logInfoQuiet("q"));
  EXPECT_TRUE(base.enterContext("ctx"));
  EXPECT_TRUE(base.leaveContext());
  EXPECT_TRUE(base.logData(" ", nullptr));
  EXPECT_TRUE(base.logDataLong("n", -1));
  EXPECT_TRUE(base.logDataInt64("n", INT64_MIN));
  EXPECT_TRUE(base.logHex("h", 255));
  EXPECT_TRUE(base.clearLog());
  EXPECT_TRUE(base.logBinaryData("b", nullptr, 0));
  EXPECT_TRUE(base.logSecretSet("password", 8));
  base.logTickCount("t");
  EXPECT_TRUE(base.saveLogToFile("/nonexistent/dir/log.xml"));

  // The buffers start with text to show that a log which records nothing leaves them untouched.
  // Logger, in contrast, replaces their content.
  StringBuffer xml("kept xml"), html("kept html"), text("kept text");
  base.getLogXml(xml);
  base.getLogHtml(html);
  base.getLogText(text);
  EXPECT_STREQ(xml.getString(), "kept xml");
  EXPECT_STREQ(html.getString(), "kept html");
  EXPECT_STREQ(text.getString(), "kept text");
}

TEST(LogBaseHelpers, BytesAreLoggedAsAHexDump) {
  RecordingLog log;
  const uint8_t bytes[] = {0x00, 0x1f, 0xa0, 0xff, 0x10};
  EXPECT_TRUE(log.logDataHex("Key", bytes, 5));
  EXPECT_TRUE(log.logDataHex("Empty", bytes, 0));
  EXPECT_TRUE(log.logBinaryData("Bytes", bytes, 3));
  EXPECT_TRUE(log.logBinaryData("None", bytes, 0));
  EXPECT_TRUE(log.logBinaryData("Null", nullptr, 4));
  // Bytes are printed in pairs with upper-case digits, and an odd last byte stands alone: five
  // bytes give "001F A0FF 10". With no bytes logDataHex logs an empty value, while logBinaryData
  // logs an error entry instead, yet both return true.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"data Key=001F A0FF 10", "data Empty=", "data Bytes=001F A0",
                                                   "error No binary data to log", "error No binary data to log"}));
}

TEST(LogBaseHelpers, ElapsedTimeIsLoggedOnlyForAPlausibleSpan) {
  FakeClock clock;
  ScopedService<SystemClock> useClock(clock);
  struct Case {
    uint32_t now;
    uint32_t start;
    const char* expected;
  };
  // Spans under 900000000 ms are logged, so 899999999 is the largest. A start later than now, as
  // in 4000 - 5000, would wrap to 4294966296 in 32 unsigned bits and is not logged either.
  const Case cases[] = {
      {5000, 4000, "data Fetch=Elapsed time: 1000 millisec"},
      {5000, 5000, "data Fetch=Elapsed time: 0 millisec"},
      {4000, 5000, nullptr},
      {900000000 - 1 + 10, 10, "data Fetch=Elapsed time: 899999999 millisec"},
      {900000000 + 10, 10, nullptr},
  };
  for (const Case& c : cases) {
    RecordingLog log;
    clock.ticks = c.now;
    log.logElapsedMs("Fetch", c.start);
    if (c.expected == nullptr)
      EXPECT_TRUE(log.entries.empty()) << c.now << " " << c.start;
    else
      EXPECT_EQ(log.entries, std::vector<std::string>{c.expected});
  }
}

TEST(LogBaseHelpers, WindowsErrorCodeZeroIsNotLogged) {
  RecordingLog log;
  log.logWindowsError(0);
  EXPECT_TRUE(log.entries.empty());
  log.logWindowsError(5);
  ASSERT_EQ(log.entries.size(), 1u);
  // Finding the prefix with rfind at position 0 means "starts with". The text after it comes from
  // the system and is not compared.
  EXPECT_EQ(log.entries[0].rfind("data WindowsError=", 0), 0u);
}

TEST(LogBaseHelpers, LastWindowsErrorLogsTheTextAndTheCode) {
  RecordingLog log;
  log.logLastWindowsError();
  // The text entry comes first and the numeric code second. Only the names are checked, because
  // the last error is whatever the thread happened to leave.
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0].rfind("data WindowsError=", 0), 0u);
  EXPECT_EQ(log.entries[1].rfind("hex WindowsErrorCode=", 0), 0u);
}

TEST(LogBaseHelpers, SecretsAreLoggedByLengthOnly) {
  RecordingLog log;
  EXPECT_TRUE(log.logSecretSet("Password", 11));
  // The entry gives the length but no part of the secret; the helper is never handed the secret
  // itself.
  EXPECT_EQ(log.entries, std::vector<std::string>{"data Password=(set, 11 bytes, not shown)"});
}

}  // namespace
