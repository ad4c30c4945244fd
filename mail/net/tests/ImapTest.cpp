/*
 * Drives the IMAP engine against a scripted peer on the loopback address and compares the exact
 * bytes the peer received with those expected. A script alternates what the server says with what
 * it waits to read, so its steps must follow the order of the protocol: greeting first, then
 * command and reply. The first command of a connection carries the tag aaab, which is why the
 * scripted replies can be written in advance. Sessions use the pass-through channel by default;
 * those that test STARTTLS, or what happens without TLS, start in plain text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mail/core/ProgressMonitor.h"
#include "mail/net/ImapResultSet.h"
#include "mail/net/tests/NetFakes.h"
#include "mail/net/tests/ImapSession.h"

namespace {

using Peer = ScriptedPeer;
const char* const greeting = "* OK IMAP ready\r\n";

// The tag counts in base 26 with a as zero and is raised before use, so the first is aaab, or 1.
// Another 25 steps give 26, which is aaba, and 26^4 - 26 more reach 26^4, where the four letters
// wrap to aaaa.
TEST(ImapTest, TagsRunLikeAnOdometer) {
  Imap imap;
  StringBuffer tag;
  imap.nextTag(tag);
  EXPECT_STREQ(tag.getString(), "aaab");
  for (int i = 0; i < 25; ++i) imap.nextTag(tag);
  EXPECT_STREQ(tag.getString(), "aaba");
  for (int i = 0; i < 26 * 26 * 26 * 26 - 26; ++i) imap.nextTag(tag);
  EXPECT_STREQ(tag.getString(), "aaaa");
}

TEST(ImapTest, TranscriptKeepsItsNewestBytesWhenCut) {
  Imap imap;
  imap.setTranscriptOn(true);
  // The text is one byte over the cap, just enough to force a cut. The single N at the end shows
  // that the oldest bytes go and the newest stay.
  std::string text(Imap::transcriptCap, 'o');
  text += "N";
  imap.logRaw(text.c_str());
  const StringBuffer& transcript = imap.transcript();
  ASSERT_EQ(transcript.getSize(), Imap::transcriptKeep);
  EXPECT_EQ(transcript.lastChar(), 'N');
  EXPECT_EQ(transcript.getString()[0], 'o');
}

// The peer's record shows how far each connect got: nothing is sent after a BYE greeting, and
// nothing follows STARTTLS once it is refused. In the last case the untagged OK must not pass for
// the answer, which is the tagged BAD after it.
TEST(ImapTest, ConnectFailsOnByeGreetingAndRefusedStartTls) {
  struct Case {
    const char* name;
    bool startTls;
    std::vector<Peer::Step> script;
    const char* sent;
  } cases[] = {
      {"BYE greeting", false, {Peer::say("* BYE too busy\r\n")}, ""},
      {"STARTTLS answered NO",
       true,
       {Peer::say(greeting), Peer::readLine(), Peer::say("aaab NO not now\r\n")},
       "aaab STARTTLS\r\n"},
      {"STARTTLS answered BAD after an untagged line",
       true,
       {Peer::say(greeting), Peer::readLine(), Peer::say("* OK still here\r\naaab BAD what\r\n")},
       "aaab STARTTLS\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer peer(c.script);
    ImapSession session(false);
    session.imap.setStartTls(c.startTls);
    EXPECT_FALSE(session.connect(peer));
    EXPECT_EQ(session.tls->handshakes, 0);
    EXPECT_EQ(peer.received(), c.sent);
  }
}

TEST(ImapTest, StartTlsHandsTheConnectionToTheChannel) {
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("aaab OK begin\r\n"), Peer::readLine(),
             Peer::say("aaac OK welcome\r\n")});
  // The session starts in plain text, so the one handshake counted below comes from handing over
  // the open connection, not from a TLS connect. LOGIN then continues the same tag sequence with
  // aaac.
  ImapSession session(false);
  session.imap.setStartTls(true);
  ASSERT_TRUE(session.connect(peer));
  EXPECT_EQ(session.tls->handshakes, 1);
  EXPECT_TRUE(session.imap.isTlsActive());
  StringBuffer response;
  EXPECT_TRUE(session.imap.login("me", "secret", response, session.log, nullptr));
  EXPECT_EQ(peer.received(), "aaab STARTTLS\r\naaac LOGIN \"me\" \"secret\"\r\n");
}

// The tagged line decides, whatever untagged lines come before it. The last two cases are the
// exception: a response that mentions an incorrect password, in either letter case, fails the
// login despite its tagged OK.
TEST(ImapTest, LoginSucceedsOnlyOnItsOwnTaggedOk) {
  struct Case {
    const char* reply;
    bool loggedIn;
  } cases[] = {
      {"aaab OK LOGIN completed\r\n", true},
      {"* CAPABILITY IMAP4rev1\r\naaab OK done\r\n", true},
      {"aaab NO LOGIN failed\r\n", false},
      {"aaab BAD syntax\r\n", false},
      {"* OK still thinking\r\naaab NO [AUTHENTICATIONFAILED] bad\r\n", false},
      {"* NO Incorrect PASSWORD\r\naaab OK odd server\r\n", false},
      {"aaab OK but INCORRECT password noted\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say(c.reply)});
    ImapSession session;
    ASSERT_TRUE(session.connect(peer));
    StringBuffer response;
    EXPECT_EQ(session.imap.login("me", "pw", response, session.log, nullptr), c.loggedIn);
  }
}

// A quoted argument gets a backslash before each quote and backslash. A password with non-ASCII
// bytes goes as a literal instead: its size is counted in bytes, so the two-byte ä makes it {5},
// and the bytes follow only after the server's + line.
TEST(ImapTest, LoginArgumentsAreQuotedOrSentAsLiterals) {
  struct Case {
    const char* user;
    const char* password;
    std::vector<Peer::Step> script;
    const char* sent;
  } cases[] = {
      {"a\"b", "p\\q\"r", {Peer::readLine()}, "aaab LOGIN \"a\\\"b\" \"p\\\\q\\\"r\"\r\n"},
      {"me",
       "p\xc3\xa4ss",
       {Peer::readLine(), Peer::say("+ go\r\n"), Peer::readLine()},
       "aaab LOGIN \"me\" {5}\r\np\xc3\xa4ss\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    std::vector<Peer::Step> script{Peer::say(greeting)};
    script.insert(script.end(), c.script.begin(), c.script.end());
    script.push_back(Peer::say("aaab OK in\r\n"));
    Peer peer(script);
    ImapSession session;
    ASSERT_TRUE(session.connect(peer));
    StringBuffer response;
    EXPECT_TRUE(session.imap.login(c.user, c.password, response, session.log, nullptr));
    EXPECT_EQ(peer.received(), c.sent);
    // The password must not show up in the log either, whichever way it was sent.
    for (const std::string& entry : session.log.entries) EXPECT_EQ(entry.find(c.password), std::string::npos) << entry;
  }
}

// Both logins are refused before a byte of the command leaves. The connection itself is fine, so
// connect succeeds and only login fails.
TEST(ImapTest, CredentialsAreNeverSentInTheClearOrWithLineBreaks) {
  struct Case {
    bool useTls;
    const char* password;
    const char* error;
  } cases[] = {
      {false, "pw", "error Credentials are only sent over a TLS connection."},
      {true, "p\r\nw", "error An IMAP argument may not hold CR or LF."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Peer peer({Peer::say(greeting), Peer::readLine()});
    ImapSession session(c.useTls);
    ASSERT_TRUE(session.connect(peer));
    StringBuffer response;
    EXPECT_FALSE(session.imap.login("me", c.password, response, session.log, nullptr));
    EXPECT_TRUE(session.log.has(c.error));
    // The script is still waiting for a line, so closing the connection ends that read before the
    // received bytes are compared.
    session.imap.closeQuietly();
    EXPECT_EQ(peer.received(), "");
  }
}

TEST(ImapTest, AppendSendsTheMessageExactlyAsGiven) {
  // The blank lines at both ends and the trailing spaces are there to catch trimming or other
  // rewriting of the message.
  const std::string message = "\r\n\r\nFrom: a@example.com\r\nSubject: x\r\n\r\nbody  \r\n\r\n";
  std::string command = "aaab APPEND \"Inbox\" (\\Seen \\Flagged) \"05-Jan-2015 10:20:30 +0100\" {" +
                        std::to_string(message.size()) + "}\r\n";
  // The two bytes beyond the message are the CRLF that ends the APPEND command after its literal;
  // they are not part of the announced size.
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("+ Ready\r\n"), Peer::readBytes(int(message.size()) + 2),
             Peer::say("aaab OK [APPENDUID 38505 3955] APPEND completed\r\n")});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  ImapResultSet result;
  // The first and third flags become \Seen and \Flagged in the command, and the trailing (GMT) is
  // dropped from the date.
  ASSERT_TRUE(session.imap.appendMime("Inbox", reinterpret_cast<const uint8_t*>(message.data()),
                                      uint32_t(message.size()), "05-Jan-2015 10:20:30 +0100 (GMT)", true, false, true,
                                      false, false, result, session.log, nullptr));
  EXPECT_TRUE(result.isOK(session.log));
  EXPECT_EQ(peer.received(), command + message + "\r\n");
}

// The body may follow only after the server's + line, so a tagged NO ends the command there. The
// final read in the script would record a body sent anyway.
TEST(ImapTest, RefusedAppendSendsNoBody) {
  Peer peer(
      {Peer::say(greeting), Peer::readLine(), Peer::say("aaab NO [TRYCREATE] no such mailbox\r\n"), Peer::readLine()});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  ImapResultSet result;
  const char message[] = "Subject: x\r\n\r\nbody\r\n";
  // The call returns true although the server refused: it reports that a full response was read,
  // and isOK gives the verdict. Leaving out the terminating NUL makes the announced size 12 + 2 +
  // 6 = 20.
  ASSERT_TRUE(session.imap.appendMime("Missing", reinterpret_cast<const uint8_t*>(message), sizeof message - 1, nullptr,
                                      false, false, false, false, false, result, session.log, nullptr));
  EXPECT_FALSE(result.isOK(session.log));
  session.imap.closeQuietly();
  EXPECT_EQ(peer.received(), "aaab APPEND \"Missing\" {20}\r\n");
}

// An untagged BYE does not end the response; reading goes on to the tagged line, and both lines
// are kept.
TEST(ImapTest, CreateCollectsUntaggedLinesBeforeTheTaggedNo) {
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("* BYE going\r\naaab NO [ALREADYEXISTS] x\r\n")});
  ImapSession session;
  ASSERT_TRUE(session.connect(peer));
  ImapResultSet result;
  ASSERT_TRUE(session.imap.createMailbox("Inbox/Archive", result, session.log, nullptr));
  EXPECT_EQ(result.lineCount(), 2);
  EXPECT_FALSE(result.isOK(session.log));
  EXPECT_TRUE(session.log.has("error Failed to find OK line in response."));
  EXPECT_EQ(peer.received(), "aaab CREATE \"Inbox/Archive\"\r\n");
}

TEST(ImapTest, AbortFromTheCallerEndsTheResponseAndTheConnection) {
  // The peer never sends a tagged line, so only the abort can end the wait. The 1 ms heartbeat
  // makes the abort check come soon, and the event answers true from its first call.
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("* 1 EXISTS\r\n"), Peer::readLine()});
  ImapSession session;
  session.imap.setHeartbeatMs(1);
  ASSERT_TRUE(session.connect(peer));
  AbortingEvent event(1);
  ProgressMonitor monitor(&event, 0);
  ImapResultSet result;
  EXPECT_FALSE(session.imap.createMailbox("Archive", result, session.log, &monitor));
  // Leaving out the first letter matches the word with or without a capital.
  auto aborted = [](const std::string& entry) { return entry.find("borted") != std::string::npos; };
  EXPECT_TRUE(std::any_of(session.log.entries.begin(), session.log.entries.end(), aborted));
  EXPECT_FALSE(session.imap.isConnected(session.log));
}

// A server, or anyone on the path before TLS starts, may try to fill the client's memory before the
// tagged line: each cap ends the response with its log line and closes the connection.
TEST(ImapTest, ResponsesPastTheirCapsFailAndCloseTheConnection) {
  // Repeated 1024 times this piece makes 64 MiB, and 1 << 15 times 2 GiB. Short untagged lines
  // reach the line count first, while lines of about 1000 bytes reach the size first. The
  // announced literals are 2^31, one more than a signed 32-bit integer holds, and a number too big
  // for 64 bits.
  const std::string longPiece(65536, 'x');
  std::string untagged;
  for (int i = 0; i < 1000; ++i) untagged += "* OK more\r\n";
  struct Case {
    const char* name;
    std::vector<Peer::Step> reply;
    const char* error;
  } cases[] = {
      {"a 64 MiB line",
       {Peer::flood(longPiece, 1024), Peer::say("\r\n")},
       "error The line from the server is too long."},
      {"endless untagged lines", {Peer::flood(untagged, 1 << 12)}, "error The IMAP response has too many lines."},
      {"untagged lines past the response size",
       {Peer::flood("* OK " + std::string(1000, 'y') + "\r\n", 1 << 16)},
       "error The IMAP response is too large."},
      {"a 2 GiB literal",
       {Peer::say("* 1 FETCH (BODY[] {2147483648}\r\n"), Peer::flood(longPiece, 1 << 15)},
       "error The IMAP server announced a literal larger than a response may be."},
      {"an announcement past any size",
       {Peer::say("* 1 FETCH (BODY[] {99999999999999999999999}\r\n"), Peer::flood(longPiece, 1 << 15)},
       "error The IMAP server announced a literal larger than a response may be."},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Peer::Step> script = {Peer::say(greeting), Peer::readLine()};
    script.insert(script.end(), c.reply.begin(), c.reply.end());
    Peer peer(script);
    ImapSession session(false);
    ASSERT_TRUE(session.connect(peer));
    ImapResultSet result;
    EXPECT_FALSE(session.imap.createMailbox("Archive", result, session.log, nullptr));
    EXPECT_TRUE(session.log.has(c.error)) << session.log.joined();
    EXPECT_FALSE(session.imap.isConnected(session.log));
    // The peer could not deliver its whole flood, so the client stopped reading early instead of
    // taking everything and failing afterwards.
    EXPECT_TRUE(peer.floodCut());
  }
}

// A literal is read by its announced size, so a line inside it that looks tagged ends nothing.
TEST(ImapTest, LiteralsAreReadByTheirAnnouncedSize) {
  // The 12 announced bytes are aaab, then " OK no" and CRLF, and the pause splits them across two
  // sends. The closing parenthesis still belongs to the first line, and a {0} literal adds nothing
  // before its line goes on.
  Peer peer({Peer::say(greeting), Peer::readLine(), Peer::say("* 1 FETCH (BODY[] {12}\r\naaab"), Peer::pause(50),
             Peer::say(" OK no\r\n)\r\n* 2 FETCH (BODY[] {0}\r\n)\r\naaab OK done\r\n")});
  ImapSession session(false);
  ASSERT_TRUE(session.connect(peer));
  ImapResultSet result;
  ASSERT_TRUE(session.imap.createMailbox("Archive", result, session.log, nullptr));
  ASSERT_EQ(result.lineCount(), 3);
  EXPECT_STREQ(result.lineAt(0)->getString(), "* 1 FETCH (BODY[] {12}\r\naaab OK no\r\n)\r\n");
  EXPECT_STREQ(result.lineAt(1)->getString(), "* 2 FETCH (BODY[] {0}\r\n)\r\n");
  EXPECT_STREQ(result.lineAt(2)->getString(), "aaab OK done\r\n");
}

}  // namespace
