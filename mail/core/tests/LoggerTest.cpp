/*
 * Checks the log that keeps its entries as a tree of contexts and renders it as text, XML or HTML.
 * Entries go into the context opened last, and leaving a context returns to its parent. The tests
 * mostly log a few entries and compare a whole rendering, so indentation, line ends and escaping
 * are all fixed by the expected strings. Others follow the optional debug file, which is appended
 * to while logging, the saved XML file, and logging from several threads at once.
 */
#include "mail/core/Logger.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "CommandOutput.h"
#include "FakeServices.h"

namespace {

// Copies the rendering into a std::string before the local buffer goes away. It takes a LogBase,
// so it works through the virtual functions for any log.
std::string textOf(LogBase& log) {
  StringBuffer out;
  log.getLogText(out);
  return out.getString();
}

std::string xmlOf(LogBase& log) {
  StringBuffer out;
  log.getLogXml(out);
  return out.getString();
}

std::string htmlOf(LogBase& log) {
  StringBuffer out;
  log.getLogHtml(out);
  return out.getString();
}

std::string fileContent(const std::string& path) {
  // Binary mode keeps the CR LF pairs as they are in the file, so the content can be compared byte
  // for byte with a rendering. A file that cannot be opened gives an empty string.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The lines of a text file, without their line ends.
std::vector<std::string> linesOf(const char* path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Where text mode does not translate CR LF, getline leaves the CR at the end of the line.
    // Dropping it lets the same expected lines serve on each platform.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A file in the test output folder, removed before the test and after it.
class ScratchFile {
 public:
  explicit ScratchFile(const char* name) : path_(std::string(TEST_OUTPUT_DIR) + "/" + name) {
    std::remove(path_.c_str());
  }
  ~ScratchFile() { std::remove(path_.c_str()); }
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// Even an empty log renders its root. The buffers start with old text to show that a rendering
// replaces the content and does not append to it.
TEST(Logger, FreshLogRendersItsRootInAllThreeFormsAndRenderingsReplaceTheBuffer) {
  Logger log;
  StringBuffer text("old text"), xml("old xml"), html("old html");
  log.getLogText(text);
  log.getLogXml(xml);
  log.getLogHtml(html);
  EXPECT_STREQ(text.getString(), "ZuradidLog:\r\n");
  EXPECT_STREQ(xml.getString(), "<ZuradidLog>\r\n</ZuradidLog>\r\n");
  EXPECT_STREQ(html.getString(), "ZuradidLog:<blockquote>\r\n</blockquote>\r\n");
}

TEST(Logger, ValuesAreFormattedAsTheirOperationSays) {
  FakeClock clock;
  clock.ticks = 0xBEEF01;
  ScopedService<SystemClock> useClock(clock);
  Logger log;
  EXPECT_TRUE(log.logData("text", "plain  value"));
  EXPECT_TRUE(log.logData("missing", nullptr));
  EXPECT_TRUE(log.logDataLong("minusOne", -1));
  EXPECT_TRUE(log.logDataLong("smallest", INT32_MIN));
  EXPECT_TRUE(log.logDataInt64("big", INT64_MIN));
  EXPECT_TRUE(log.logHex("byte", 255));
  EXPECT_TRUE(log.logHex("zero", 0));
  EXPECT_TRUE(log.logHex("top", 0xFFFFFFFFu));
  log.logTickCount("tick");
  // A null value becomes "(NULL)" and the two spaces inside a value are kept. logHex adds 0x,
  // whereas the tick count is hex without it: 0xBEEF01 gives "beef01".
  EXPECT_EQ(textOf(log),
            "ZuradidLog:\r\n"
            "  text: plain  value\r\n"
            "  missing: (NULL)\r\n"
            "  minusOne: -1\r\n"
            "  smallest: -2147483648\r\n"
            "  big: -9223372036854775808\r\n"
            "  byte: 0xff\r\n"
            "  zero: 0x0\r\n"
            "  top: 0xffffffff\r\n"
            "  tick: beef01\r\n");
}

TEST(Logger, NamesAreCleanedIntoTagsThatXmlAccepts) {
  struct Case {
    const char* name;
    const char* tag;  // null: nothing is recorded
  };
  // White space around the name is trimmed first. Then each byte other than a letter, digit, dash,
  // dot or underscore becomes one underscore, so "a<b>&c" gives "a_b__c" and the two-byte UTF-8
  // letter at the end of the "caf" name gives two. An XML name may not begin with a digit, dash or
  // dot, so such a name gets an underscore in front: "1st" becomes "_1st".
  const Case cases[] = {
      {" two words ", "two_words"},
      {"\t\r\nframed\r\n", "framed"},
      {"DllDate", "DllDate"},
      {"with-dash.and_dot", "with-dash.and_dot"},
      {"count(x)", "count_x_"},
      {"(NULL)", "_NULL_"},
      {"a:b", "a_b"},
      {"a<b>&c", "a_b__c"},
      {"inner\ttab", "inner_tab"},
      {"\xff", "_"},
      {"caf\xc3\xa9", "caf__"},
      {"1st", "_1st"},
      {"-x", "_-x"},
      {".x", "_.x"},
      {" ", nullptr},
      {"\r\n\t", nullptr},
      {"", nullptr},
      {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    StringBuffer tag("stale");
    EXPECT_EQ(Logger::cleanName(c.name, tag), c.tag != nullptr) << (c.name ? c.name : "(null)");
    // After a failure the content of the buffer is not checked, so callers should go by the return
    // value.
    if (c.tag != nullptr) {
      EXPECT_STREQ(tag.getString(), c.tag);
    }
  }
}

// An unusable name makes a value operation return false, while a null text returns true. Neither
// leaves an entry in the tree, as the single kept line shows.
TEST(Logger, NameThatCleansToNothingRecordsNothing) {
  Logger log;
  log.enterContext("Call");
  EXPECT_FALSE(log.logData(" ", "v"));
  EXPECT_FALSE(log.logData(nullptr, "v"));
  EXPECT_FALSE(log.logDataLong("\t", 1));
  EXPECT_FALSE(log.logDataInt64("", 1));
  EXPECT_FALSE(log.logHex("  ", 1));
  log.logTickCount(" ");
  EXPECT_TRUE(log.logError(nullptr));
  EXPECT_TRUE(log.logInfo(nullptr));
  EXPECT_TRUE(log.logInfoQuiet(nullptr));
  log.logData(" two words ", "kept");
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  Call:\r\n    two_words: kept\r\n");
}

TEST(Logger, EntriesNestInContextsAndEveryKindRendersInEveryForm) {
  Logger log;
  log.enterContext("Connect");
  log.logData("DllDate", "Aug  3 2011");
  log.enterContext("socket");
  log.logError("refused");
  log.leaveContext();
  // A nested context that is still empty when it is left disappears from the tree, so
  // "nothingHere" is in none of the three renderings.
  log.enterContext("nothingHere");
  log.leaveContext();
  log.logInfoQuiet("quiet");
  log.logInfo("a < b");
  log.leaveContext();
  EXPECT_EQ(textOf(log),
            "ZuradidLog:\r\n"
            "  Connect:\r\n"
            "    DllDate: Aug  3 2011\r\n"
            "    socket:\r\n"
            "      refused\r\n"
            "    quiet\r\n"
            "    a < b\r\n");
  // The XML is not indented. Quiet info stands as bare text without a tag, an error gets its own
  // tag, and the text with a markup character is wrapped in CDATA. The HTML escapes the same
  // character as &lt;.
  EXPECT_EQ(xmlOf(log),
            "<ZuradidLog>\r\n"
            "<Connect>\r\n"
            "<DllDate>Aug  3 2011</DllDate>\r\n"
            "<socket>\r\n"
            "<error>refused</error>\r\n"
            "</socket>\r\n"
            "quiet\r\n"
            "<info><![CDATA[a < b]]></info>\r\n"
            "</Connect>\r\n"
            "</ZuradidLog>\r\n");
  EXPECT_EQ(htmlOf(log),
            "ZuradidLog:<blockquote>\r\n"
            "Connect:<blockquote>\r\n"
            "DllDate: Aug  3 2011<br>\r\n"
            "socket:<blockquote>\r\n"
            "refused<br>\r\n"
            "</blockquote>\r\n"
            "quiet<br>\r\n"
            "a &lt; b<br>\r\n"
            "</blockquote>\r\n"
            "</blockquote>\r\n");
}

TEST(Logger, ContextUnderTheRootStaysWhenEmptyAndLeavingTheRootChangesNothing) {
  Logger log;
  // Leaving at the root succeeds and the root stays current, so an extra leave cannot lose later
  // entries: "after" still lands directly under the root. Unlike a nested context, "bare" is kept
  // although it is empty.
  EXPECT_TRUE(log.leaveContext());
  EXPECT_TRUE(log.enterContext("bare"));
  EXPECT_TRUE(log.leaveContext());
  EXPECT_TRUE(log.leaveContext());
  log.logInfo("after");
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  bare:\r\n  after\r\n");
}

// A null or blank context name is replaced by "UnnamedContext" instead of being refused. The
// context is really opened, so the caller's matching leaveContext closes this one and not its
// parent.
TEST(Logger, ContextNamesAreCleanedAndAnUnusableOneStillHoldsItsEntries) {
  Logger log;
  log.enterContext(" read file(s) ");
  log.enterContext(nullptr);
  log.logInfo("inside");
  log.leaveContext();
  log.enterContext("  ");
  log.logInfo("also inside");
  log.leaveContext();
  log.leaveContext();
  EXPECT_EQ(textOf(log),
            "ZuradidLog:\r\n"
            "  read_file_s_:\r\n"
            "    UnnamedContext:\r\n"
            "      inside\r\n"
            "    UnnamedContext:\r\n"
            "      also inside\r\n");
}

TEST(Logger, ClearLogStartsAFreshRecord) {
  Logger log;
  log.enterContext("first");
  log.enterContext("deeper");
  log.logInfo("x");
  // Clearing also forgets the two open contexts, so "y" goes directly under the new root.
  EXPECT_TRUE(log.clearLog());
  log.logInfo("y");
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  y\r\n");
}

TEST(Logger, FormattingHelpersReachTheTree) {
  // Stands in for the system code pages, so that the ANSI conversion gives the same result on any
  // machine: the byte E9 becomes the UTF-8 pair C3 A9.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> useCodePages(codePages);
  Logger log;
  const uint8_t bytes[] = {0x00, 0x1f, 0xa0};
  log.logDataHex("Key", bytes, 3);
  log.logBinaryData("None", nullptr, 0);
  // In quoted-printable form the byte E9 becomes =E9, and the equals sign, which is the escape
  // character, becomes =3D. The form with a length also takes zero bytes, which the
  // null-terminated form could not carry.
  log.logDataQP("qp", "caf\xe9=1");
  log.logDataQP("qpNull", nullptr);
  log.logDataQP("qpBytes", bytes, 3);
  log.logDataAnsi("ansi", "caf\xe9");
  log.logDataAnsi("ansiNull", nullptr);
  log.logSecretSet("Password", 6);
  EXPECT_EQ(textOf(log),
            "ZuradidLog:\r\n"
            "  Key: 001F A0\r\n"
            "  No binary data to log\r\n"
            "  qp: caf=E9=3D1\r\n"
            "  qpNull: (NULL)\r\n"
            "  qpBytes: =00=1F=A0\r\n"
            "  ansi: caf\xc3\xa9\r\n"
            "  ansiNull: (NULL)\r\n"
            "  Password: (set, 6 bytes, not shown)\r\n");
}

TEST(Logger, PointerArrayLogsEachStringUnderOneName) {
  ExtPtrArray strings;
  strings.setOwnsObjects(true);
  strings.appendPtr(new StringBuffer("first"));
  // A null element is skipped, while an empty string is logged with an empty value: four elements
  // give three entries.
  strings.appendPtr(nullptr);
  strings.appendPtr(new StringBuffer(""));
  strings.appendPtr(new StringBuffer("third"));
  Logger log;
  strings.logStrings(log, "mailbox name");
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  mailbox_name: first\r\n  mailbox_name: \r\n  mailbox_name: third\r\n");

  ExtPtrArray empty;
  Logger untouched;
  empty.logStrings(untouched, "x");
  EXPECT_EQ(textOf(untouched), "ZuradidLog:\r\n");
}

TEST(Logger, DebugLogHasOneIndentedLinePerEntry) {
  ScratchFile file("logger-debug.txt");
  Logger log;
  log.setDebugLogFilePath(file.path());
  log.enterContext("A");
  log.logInfo("info text");
  log.leaveContext();
  // The debug file indents by four spaces a level, where the text rendering uses two. The leave
  // line is written at the depth of the context being left, not at that of its parent. The file is
  // read while the log still exists, so the lines must already have reached it.
  EXPECT_EQ(linesOf(file.path()), (std::vector<std::string>{"A:", "    info text", "    (leaveContext)"}));
}

// Only entering and leaving a context, errors, info, data and long values reach the debug file.
// Quiet info, 64-bit, hex and tick values, renderings and clearing leave no line there, nor does
// an entry whose name cleans to nothing.
TEST(Logger, DebugLogWritesOnlyItsSixOperationsAndAppends) {
  ScratchFile file("logger-debug-kinds.txt");
  {
    std::ofstream earlier(file.path());
    earlier << "earlier line\n";
  }
  FakeClock clock;
  ScopedService<SystemClock> useClock(clock);
  Logger log;
  log.setDebugLogFilePath(file.path());
  log.enterContext("Outer");
  log.enterContext(" Inner call ");
  log.logError("an error");
  log.logData(" two words ", nullptr);
  log.logDataLong("count", -7);
  log.logInfoQuiet("quiet");
  log.logDataInt64("int64", 5);
  log.logHex("hex", 5);
  log.logTickCount("tick");
  log.logData(" ", "dropped");
  StringBuffer rendering;
  log.getLogText(rendering);
  log.leaveContext();
  log.leaveContext();
  // One leave more than there are open contexts. It changes nothing in the tree but still writes
  // its line, without indentation.
  log.leaveContext();
  log.clearLog();
  log.logInfo("after clear");

  EXPECT_EQ(linesOf(file.path()),
            (std::vector<std::string>{"earlier line", "Outer:", "    Inner_call:", "        an error",
                                      "        two_words: (NULL)", "        count: -7", "        (leaveContext)",
                                      "    (leaveContext)", "(leaveContext)", "after clear"}));
}

TEST(Logger, DebugLogThatCannotBeOpenedIsPassedOverAndAnEmptyPathStopsIt) {
  ScratchFile file("logger-debug-stopped.txt");
  Logger log;
  // The folder does not exist, so the debug file cannot be opened. Logging must go on regardless:
  // the call returns true and the entry is in the tree.
  log.setDebugLogFilePath((std::string(TEST_OUTPUT_DIR) + "/no-such-folder/debug.txt").c_str());
  EXPECT_TRUE(log.logInfo("still recorded"));
  log.setDebugLogFilePath(file.path());
  log.logInfo("to the file");
  // An empty path and a null path both turn the debug file off. Entries after that are kept in the
  // tree only.
  log.setDebugLogFilePath("");
  log.logInfo("not to the file");
  log.setDebugLogFilePath(nullptr);
  log.logInfo("nor this");
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  still recorded\r\n  to the file\r\n  not to the file\r\n  nor this\r\n");
  EXPECT_EQ(linesOf(file.path()), std::vector<std::string>{"to the file"});
}

TEST(Logger, SavedFileHoldsExactlyTheXmlRendering) {
  ScratchFile file("logger-saved.xml");
  {
    // Fills the file with more bytes than the log will need. If saving overwrote the start without
    // truncating, some of the x's would remain and the comparison would fail.
    std::ofstream longer(file.path());
    longer << std::string(4096, 'x');
  }
  Logger log;
  log.enterContext("Save");
  log.logInfo("line\none");
  log.logData("name", "value");
  EXPECT_TRUE(log.saveLogToFile(file.path()));
  EXPECT_EQ(fileContent(file.path()), xmlOf(log));

  // A failed save is reported by the return value alone. The log being saved gets no error entry,
  // which the text rendering below confirms.
  EXPECT_FALSE(log.saveLogToFile((std::string(TEST_OUTPUT_DIR) + "/no-such-folder/log.xml").c_str()));
  EXPECT_FALSE(log.saveLogToFile(nullptr));
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  Save:\r\n    line\none\r\n    name: value\r\n") << "failures log nothing";
}

// Four threads add 500 entries each to one log. Each also renders the tree at every 50th entry, so
// reads and writes of the shared tree overlap.
TEST(Logger, ThreadsLoggingAtOnceLoseNoEntry) {
  constexpr int threadCount = 4;
  constexpr int entriesEach = 500;
  Logger log;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    // The thread number is captured by value, because the loop goes on changing t while the
    // threads start.
    threads.emplace_back([&log, t] {
      std::string name = "thread" + std::to_string(t);
      for (int i = 0; i < entriesEach; ++i) {
        log.logDataLong(name.c_str(), i);
        // Renderings read the tree while the other threads add to it.
        if (i % 50 == 0) {
          StringBuffer scratch;
          log.getLogText(scratch);
        }
      }
    });
  }
  // All threads must end before the final rendering; otherwise it could miss entries that are
  // still to come.
  for (std::thread& thread : threads) thread.join();

  std::string text = textOf(log);
  for (int t = 0; t < threadCount; ++t) {
    // Each thread's entries keep their order among themselves.
    size_t from = 0;
    for (int i = 0; i < entriesEach; ++i) {
      // The line end is part of the search text, so that the entry for 1 is not found inside the
      // one for 10. Searching on from the previous hit also proves the order within a thread,
      // while lines of other threads may lie between.
      std::string line = "  thread" + std::to_string(t) + ": " + std::to_string(i) + "\r\n";
      size_t at = text.find(line, from);
      ASSERT_NE(at, std::string::npos) << line;
      from = at + line.size();
    }
  }
}

// Makes the calls through a LogBase reference, as code that is handed a log does. The same calls
// must record with a Logger and do nothing with a LogNull, which leaves the buffer alone.
TEST(Logger, IsALogBaseThroughItsVirtualTable) {
  Logger logger;
  LogBase& log = logger;
  log.enterContext("Virtual");
  log.logHex("code", 0x1234);
  log.leaveContext();
  EXPECT_EQ(textOf(log), "ZuradidLog:\r\n  Virtual:\r\n    code: 0x1234\r\n");

  LogNull none;
  LogBase& nothing = none;
  nothing.logData("a", "b");
  StringBuffer kept("kept");
  nothing.getLogText(kept);
  EXPECT_STREQ(kept.getString(), "kept");
}

#ifndef _WIN32
// Lets an independent parser judge the saved file. It needs xmllint on the path and a shell, so
// the test is not built on Windows.
TEST(Logger, XmlWithAwkwardNamesAndValuesIsWellFormed) {
  ScratchFile file("logger-names.xml");
  Logger log;
  log.enterContext("Call (1)");
  // The value contains "]]>", which would end a CDATA section too early if it were written as it
  // stands. The names clean to tags such as "count_x_" and "_1st".
  for (const char* name : {"count(x)", "(NULL)", "a:b", "1st", "\xff\xfe", " two words ", "caf\xc3\xa9", "x&y"})
    log.logData(name, "a < b & ]]> c");
  log.logData("missing", nullptr);
  log.enterContext(nullptr);
  log.logInfo("tab\there");
  log.leaveContext();
  log.leaveContext();
  ASSERT_TRUE(log.saveLogToFile(file.path()));
  // With --noout xmllint prints only complaints, and 2>&1 brings them into the captured output, so
  // an empty string means the file is well-formed.
  EXPECT_EQ(runCommand(std::string("xmllint --noout '") + file.path() + "' 2>&1"), "");
  // Reads back the value logged under "a:b", whose tag is "a_b", to show that escaping loses
  // nothing. The line feed at the end is added by xmllint.
  EXPECT_EQ(runCommand(std::string("xmllint --xpath 'string(//a_b)' '") + file.path() + "'"), "a < b & ]]> c\n");
}
#endif

}  // namespace
