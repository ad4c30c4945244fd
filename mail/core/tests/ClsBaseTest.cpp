/*
 * Runs a small component derived from ClsBase and compares the log it leaves behind, as text and
 * as XML, with literal expectations. A component method opens its context with enterContextBase,
 * logs its data, records the outcome through logSuccessFailure and closes the context; the tests
 * then read the record back through lastErrorText or lastErrorXml. The fixture installs fake
 * system names before a test body runs, so the environment lines at the head of a record are
 * predictable.
 */
#include "mail/core/ClsBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "FakeServices.h"

namespace {

#if UINTPTR_MAX == UINT64_MAX
const char* const architecture = "Little Endian; 64-bit";
#else
const char* const architecture = "Little Endian; 32-bit";
#endif

// A component with one public method framed the way every component frames its methods.
class ClsConnector : public ClsBase {
 public:
  // The final leaveContext pairs with enterContextBase, and both inner contexts are closed before
  // the outcome is logged, so that line lands directly under Connect. The second inner context
  // receives no entry, and connectText expects no line for it.
  bool Connect(const char* host, bool succeed) {
    enterContextBase("Connect");
    log_.logData("host", host);
    log_.enterContext("socket");
    log_.logInfo("connecting");
    log_.leaveContext();
    log_.enterContext("nothingLogged");
    log_.leaveContext();
    logSuccessFailure(succeed);
    log_.leaveContext();
    return succeed;
  }

  bool Annotate(const char* value) {
    enterContextBase("Annotate");
    log_.logData("note", value);
    logSuccessFailure(true);
    log_.leaveContext();
    return true;
  }

  std::string lastErrorText(bool crlf) {
    XString text;
    copyLastLogText(text, crlf);
    return text.getUtf8();
  }

  std::string lastErrorXml() {
    StringBuffer xml;
    log_.getLogXml(xml);
    return xml.getString();
  }
};

class ClsBaseTest : public ::testing::Test {
 protected:
  FakeNames names;
  // Declared after names, which it refers to: members are built in order and destroyed in reverse,
  // so the fake outlives its registration.
  ScopedService<SystemNames> useNames{names};

  static std::string connectText(const char* host, const char* outcome) {
    return std::string(
               "ZuradidLog:\r\n"
               "  Connect:\r\n"
               "    DllDate: Dec 12 2026\r\n"
               "    Username: MAILHOST:alice\r\n"
               "    Architecture: ") +
           architecture +
           "\r\n"
           "    Language: C++17 / GCC\r\n"
           "    host: " +
           host +
           "\r\n"
           "    socket:\r\n"
           "      connecting\r\n"
           "    " +
           outcome + "\r\n";
  }
};

TEST_F(ClsBaseTest, ConnectLeavesTheRecordOfItsCallAsTheLastErrorText) {
  ClsConnector component;
  ASSERT_TRUE(component.Connect("imap.example.org", true));
  EXPECT_EQ(component.lastErrorText(false), connectText("imap.example.org", "Success."));
}

TEST_F(ClsBaseTest, OnlyTheLastOfTwoCallsRemains) {
  ClsConnector component;
  EXPECT_FALSE(component.Connect("first.example.org", false));
  ASSERT_TRUE(component.Connect("second.example.org", true));
  EXPECT_EQ(component.lastErrorText(false), connectText("second.example.org", "Success."));

  // Annotate starts a fresh record, so nothing of the earlier Connect calls may remain in the
  // text.
  component.Annotate("x");
  EXPECT_EQ(component.lastErrorText(false).find("Connect"), std::string::npos);
}

TEST_F(ClsBaseTest, FailedCallEndsInAnErrorElement) {
  ClsConnector component;
  EXPECT_FALSE(component.Connect("down.example.org", false));
  EXPECT_EQ(component.lastErrorText(false), connectText("down.example.org", "Failed."));
  // The XML form wraps the outcome in an error element, which must be the last entry before
  // Connect and the root close.
  std::string xml = component.lastErrorXml();
  EXPECT_NE(xml.find("<error>Failed.</error>\r\n</Connect>\r\n</ZuradidLog>\r\n"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Success."), std::string::npos);
}

TEST_F(ClsBaseTest, UsernameIsComputerAndUserOrTheUserAlone) {
  struct Case {
    const char* computer;
    const char* user;
    bool fails;
    const char* expected;
  };
  const Case cases[] = {
      {"MAILHOST", "alice", false, "Username: MAILHOST:alice"},
      {"", "alice", false, "Username: alice"},
      {"MAILHOST", "", false, "Username: MAILHOST:"},
      {"MAILHOST", "alice", true, "Username: "},
  };
  for (const Case& c : cases) {
    names.computer = c.computer;
    names.user = c.user;
    names.fails = c.fails;
    ClsConnector component;
    component.Annotate("x");
    std::string text = component.lastErrorText(false);
    // The leading line break with four spaces and the closing CR LF pin the whole line; without
    // the closing one, the empty value expected for failing names would also match a line that
    // still carried a name.
    EXPECT_NE(text.find(std::string("\r\n    ") + c.expected + "\r\n"), std::string::npos) << text;
  }
}

TEST_F(ClsBaseTest, EnvironmentGoesIntoAnyLog) {
  Logger log;
  // Called without a component and with no context open, so the lines sit at two spaces, directly
  // below the root, and no DllDate line precedes them.
  ClsBase::logEnvironment(log);
  StringBuffer text;
  log.getLogText(text);
  EXPECT_EQ(std::string(text.getString()), std::string("ZuradidLog:\r\n"
                                                       "  Username: MAILHOST:alice\r\n"
                                                       "  Architecture: ") +
                                               architecture + "\r\n  Language: C++17 / GCC\r\n");
}

TEST_F(ClsBaseTest, LastErrorTextTurnsBareLineFeedsIntoCrLfOnlyWhenAsked) {
  struct Case {
    const char* value;
    const char* plain;
    const char* crlf;
  };
  const Case cases[] = {
      {"one line", "one line", "one line"},
      {"bare\nfeed", "bare\nfeed", "bare\r\nfeed"},
      {"both\r\nends\n", "both\r\nends\n", "both\r\nends\r\n"},
      {"Z\xc3\xbcrich", "Z\xc3\xbcrich", "Z\xc3\xbcrich"},
  };
  for (const Case& c : cases) {
    ClsConnector component;
    component.Annotate(c.value);
    std::string plain = component.lastErrorText(false);
    std::string crlf = component.lastErrorText(true);
    EXPECT_NE(plain.find(std::string("    note: ") + c.plain + "\r\n    Success.\r\n"), std::string::npos) << plain;
    EXPECT_NE(crlf.find(std::string("    note: ") + c.crlf + "\r\n    Success.\r\n"), std::string::npos) << crlf;
    // When the value has no bare line feed the whole texts must agree: the log's own lines already
    // end in CR LF and must not gain a second CR.
    if (std::string(c.plain) == c.crlf) {
      EXPECT_EQ(plain, crlf);
    }
  }
}

}  // namespace
