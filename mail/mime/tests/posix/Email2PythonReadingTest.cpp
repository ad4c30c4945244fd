/*
 * Compares two readings of the same MIME text by reducing each to lines, one per part, with the
 * depth, type, file name and body. ourLines makes the lines from an Email2 tree, and pythonLines
 * saves the texts as files and fetches Python's lines for them. Both tests first collect all texts
 * and our lines under matching indexes, then ask for Python's answers in one call and compare
 * message by message. One test takes its messages from fixture files, the other from messages().
 */
#include "mail/core/LogNull.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/tests/EmailTestTree.h"
#include "mail/mime/tests/PythonReading.h"
#include "mail/mime/tests/posix/MimeTreeReading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Messages written by the MIME writer, read back by Python's email package (tools/read-mime-tree): the
// part tree, the decoded bodies and the attachment names agree with ours, and Python finds no defect.
namespace {

namespace fs = std::filesystem;

using pythonreading::readMimeTrees;
using pythonreading::toHex;
using pythonreading::TreeReading;

// Python names every part that carries a file name, attachment or not.
bool carriesFileName(const Email2& entity) {
  // The bare words are searched for, so encoded or split forms such as filename*= count as well.
  return field(entity, "Content-Disposition").find("filename") != std::string::npos ||
         field(entity, "Content-Type").find("name") != std::string::npos;
}

// A part without a Content-Type is plain text to every reader.
std::string typeAsRead(const Email2& entity) {
  StringBuffer type;
  entity.getContentType(type);
  // Lower case is needed for the exact prefix test on "text/" and for types to compare equal
  // however a message spells them.
  type.toLowerCase();
  return type.getSize() == 0 ? "text/plain" : text(type);
}

// Python reads text with universal newlines.
std::string asPythonReadsIt(const Email2& entity, std::string body) {
  if (typeAsRead(entity).rfind("text/", 0) != 0) return body;
  // Erasing the CR leaves the position on the LF, where the search goes on. A CR that stands alone
  // is kept.
  for (size_t at = body.find("\r\n"); at != std::string::npos; at = body.find("\r\n", at)) body.erase(at, 1);
  return body;
}

// Adds the line of an entity before those of its parts, so a tree is listed from the top down,
// with the message itself at depth 0. A plain message whose body is Cat gives "0 text/plain -
// 436174 -". toHex writes an empty string as "-", so an empty body looks the same as one left out.
// The last dash is fixed, so anything else in that place of Python's line fails the comparison.
void ourLines(Email2& entity, int depth, std::vector<std::string>& out) {
  StringBuffer type(typeAsRead(entity).c_str());
  std::string filename = "-";
  if (carriesFileName(entity)) {
    StringBuffer name;
    entity.getAttachmentFilename(name);
    filename = toHex(text(name));
  }
  // An attached message or report is held as its text; Python reads it as header blocks, not compared here.
  std::string payload = "-";
  if (entity.getNumParts() == 0 && !type.beginsWith("message/")) {
    const DataBuffer* body = entity.getBodyBuffer();
    payload =
        toHex(asPythonReadsIt(entity, std::string(reinterpret_cast<const char*>(body->getData()), body->getSize())));
  }
  out.push_back(std::to_string(depth) + " " + text(type) + " " + filename + " " + payload + " -");
  for (int i = 0; i < entity.getNumParts(); ++i) ourLines(*entity.getPart(i), depth + 1, out);
}

// Python's reading of each message, written to a folder of the test's own.
std::vector<std::vector<std::string>> pythonLines(
    const std::vector<std::pair<std::string, std::string>>& labelledMimes) {
  // The process number keeps test processes that run side by side out of each other's folder.
  fs::path directory = fs::temp_directory_path() / ("email2-python-" + std::to_string(::getpid()));
  fs::create_directories(directory);
  std::vector<fs::path> messages;
  for (const auto& [label, mime] : labelledMimes) {
    // Labels become file names, so they must differ within one call or a later message would
    // overwrite an earlier one.
    messages.push_back(directory / (label + ".eml"));
    // Binary mode keeps the line ends as they were written. The unnamed stream is closed at the
    // end of the statement, so the file is complete before Python reads it.
    std::ofstream(messages.back(), std::ios::binary) << mime;
  }
  std::vector<std::vector<std::string>> answers = readMimeTrees(messages, TreeReading::kParts, directory / "answers");
  // The answers are already in memory here, so the folder can go.
  fs::remove_all(directory);
  return answers;
}

const uint8_t* bytesOf(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

std::unique_ptr<Email2> newMessage(const char* subject) {
  std::unique_ptr<Email2> email(Email2::createNewEmail());
  email->setFromFullAddress("J\xC3\xB6rg M\xC3\xBCller <jm@example.de>");
  email->setHeaderField("To", "Ann <ann@example.com>, bob@example.org");
  email->setHeaderField("Subject", subject);
  return email;
}

// Builds labelled messages that differ in charset and structure: raw 8-bit text, alternative
// bodies with attachments, a related page with its picture, and UTF-8 text with no charset named.
std::vector<std::pair<std::string, std::unique_ptr<Email2>>> messages() {
  LogNull log;
  std::vector<std::pair<std::string, std::unique_ptr<Email2>>> built;

  // The literal is split before the e because a hex escape takes in every hex digit that follows
  // it.
  auto latin1 = newMessage(
      "Gr\xC3\xBC\xC3\x9F"
      "e");
  const char* latin1Text =
      "Gr\xFC\xDF"
      "e aus K\xF6ln\r\nzweite Zeile";
  latin1->appendBody(bytesOf(latin1Text), uint32_t(std::strlen(latin1Text)));
  // The content holds a zero byte, so its length is passed: 8 characters of text and 4 bytes after
  // them. The name is given with a Windows folder path.
  latin1->addAttachmentPart(
      Email2::createAttachmentPart("C:\\docs\\Bericht.PDF", nullptr, bytesOf("%PDF-1.4\0\1\2\xFF"), 12));
  built.emplace_back("latin1-with-pdf", std::move(latin1));

  auto alternative = newMessage("Men\xC3\xBC");
  alternative->setBody(StringBuffer("caf\xC3\xA9 5"), false, log);
  // The page is passed as UTF-8 while its META element names windows-1252, a charset that has the
  // euro sign, unlike ISO-8859-1.
  _mkCharset windows1252;
  windows1252.setByName("windows-1252");
  alternative->addAlternativeBody(
      Email2::newHtmlAlternative(StringBuffer("<html><head><meta http-equiv=\"Content-Type\" "
                                              "content=\"text/html; charset=windows-1252\"></head>"
                                              "<body>caf\xC3\xA9 \xE2\x82\xAC 5</body></html>"),
                                 windows1252, log),
      log);
  alternative->addAttachmentPart(Email2::createAttachmentPart("notes.txt", nullptr, bytesOf("line one"), 8));
  // These six bytes include 0x89 and a CR LF, which handling as text could alter.
  alternative->addAttachmentPart(Email2::createAttachmentPart("pic.png", nullptr, bytesOf("\x89PNG\r\n"), 6));
  built.emplace_back("alternative-in-mixed", std::move(alternative));

  auto related = newMessage("related");
  StringBuffer boundary("rel-1");
  related->setContentType("multipart/related", nullptr, nullptr, nullptr, _mkCharset(), boundary.getString(), nullptr,
                          "text/html");
  related->addPart(newEntity("text/html", "<img src=\"cid:logo\">", nullptr, nullptr, "utf-8"));
  Email2* logo = Email2::createAttachmentPart("logo.gif", nullptr, bytesOf("GIF89a"), 6);
  logo->setDisposition("inline", "logo.gif");
  // A cid link names the Content-ID without its angle brackets, so <logo> answers the page's
  // cid:logo.
  logo->setContentId("<logo>");
  related->addPart(logo);
  related->addAttachmentPart(Email2::createAttachmentPart("data.bin", nullptr, bytesOf("\0\0\0"), 3));
  built.emplace_back("related-then-attachment", std::move(related));

  auto utf8 = newMessage("\xE6\x97\xA5\xE6\x9C\xAC");
  // Twelve bytes: two characters of three bytes each, a space, "caf" and a two-byte letter.
  utf8->appendBody(bytesOf("\xE6\x97\xA5\xE6\x9C\xAC caf\xC3\xA9"), 12);
  built.emplace_back("undeclared-utf8", std::move(utf8));
  return built;
}

// The message fixtures, loaded, written, loaded again (so that HTML pages carry the declaration the
// writer gives them) and written once more: Python reads that text as the tree we hold. Read under the ANSI
// page of a Western Windows system.
TEST(Email2PythonReading, PythonReadsTheFixturesAsWeHoldThem) {
  FakeCodePages codePages;
  // Declared after codePages, so it is destroyed first and the fake outlives its installation.
  ScopedService<SystemCodePages> installed(codePages);
  std::vector<fs::directory_entry> entries;
  for (const char* folder : {"mime-messages", "email-messages"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(TESTDATA_DIR) / folder)) entries.push_back(entry);
  }
  std::vector<std::pair<std::string, std::string>> written;
  std::vector<std::vector<std::string>> ours;
  for (const auto& entry : entries) {
    if (entry.path().extension() != ".eml") continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::unique_ptr<Email2> first = loadEmail(raw);
    std::unique_ptr<Email2> second = loadEmail(assembled(*first));
    // Numbered: the two folders may hold fixtures of one name.
    written.emplace_back(std::to_string(written.size()) + "-" + entry.path().stem().string(), assembled(*second));
    ours.emplace_back();
    // The lines come from second, the tree whose text goes to Python; first was loaded from the
    // raw fixture and may differ from it.
    ourLines(*second, 0, ours.back());
  }
  // With no fixtures found, the loop below would pass without comparing anything.
  ASSERT_GT(written.size(), 0u);
  const std::vector<std::vector<std::string>> python = pythonLines(written);
  for (size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(python[i], ours[i]) << written[i].first << "\n" << written[i].second;
}

TEST(Email2PythonReading, PythonReadsTheTreeWeWrote) {
  std::vector<std::pair<std::string, std::string>> written;
  std::vector<std::vector<std::string>> ours;
  for (auto& [label, email] : messages()) {
    StringBuffer mime;
    LogNull log;
    // A message that cannot be written ends the test here, since there would be no text to
    // compare.
    ASSERT_TRUE(email->AssembleMime(email.get(), mime, log, 0));
    written.emplace_back(label, text(mime));
    ours.emplace_back();
    // The tree is read after it was written, so any change that writing makes to it shows in our
    // lines too.
    ourLines(*email, 0, ours.back());
  }
  const std::vector<std::vector<std::string>> python = pythonLines(written);
  for (size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(python[i], ours[i]) << written[i].first << "\n" << written[i].second;
}

}  // namespace
