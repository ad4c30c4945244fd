/*
 * Pins down which parts of an e-mail count as attachments and which file name each one gets. Two
 * table tests build a single entity field by field and call Email2::isAttachment_A or
 * getAttachmentFilename on it. The remaining tests build part trees from newEntity and withParts
 * and compare the names found, which covers the walk over the tree as well as the decision for
 * each part.
 */
#include "mail/core/LogNull.h"
#include "mail/mime/Email2.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Adds a Content-Type name and returns the same pointer, so the call can stand inside a list of
// parts. The type is read first because setContentType takes type and name together, and the type
// must stay as it was.
Email2* named(Email2* entity, const char* name, const char* encoding = nullptr) {
  StringBuffer type;
  entity->getContentType(type);
  entity->setContentType(type.getString(), name, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  if (encoding != nullptr) entity->setEncoding(encoding);
  return entity;
}

TEST(Email2AttachmentRules, MainTestTakesTheFirstRuleThatApplies) {
  struct Case {
    const char* type;
    const char* disposition;
    const char* filename;
    const char* name;
    const char* encoding;
    const char* contentClass;
    // The container can change the answer: an inline image/png counts with true (rule 7) and does
    // not with false (rule 9).
    bool inMixed;
    bool attachment;
    // Used in the failure message only; the comparison is on the yes or no answer.
    int rule;
  };
  // An earlier rule beats a later one: multipart/mixed is refused although its disposition says
  // attachment, and a signature part is refused with or without a disposition. Spellings such as
  // ATTACHMENT, BASE64 and cert.PMI must match in either case.
  const Case cases[] = {
      {"multipart/mixed", "attachment", "a.zip", nullptr, nullptr, nullptr, true, false, 0},
      {"message/rfc822", "Attachment", "Saved.MHT", nullptr, nullptr, nullptr, false, true, 1},
      {"message/rfc822", "attachment", "fwd.eml", nullptr, nullptr, nullptr, true, false, 2},
      {"application/pkcs7-signature", "attachment", "smime.p7s", nullptr, nullptr, nullptr, true, false, 15},
      {"application/x-pkcs7-signature", nullptr, nullptr, nullptr, nullptr, nullptr, true, false, 15},
      {"text/plain", "ATTACHMENT", nullptr, nullptr, nullptr, nullptr, false, true, 3},
      {"application/octet-stream", nullptr, nullptr, nullptr, nullptr, nullptr, false, true, 4},
      {"Application/pdf", nullptr, nullptr, nullptr, nullptr, nullptr, false, false, 14},
      {"multipart/x-inline", "inline", nullptr, nullptr, nullptr, nullptr, true, false, 0},
      {"text/plain", "inline", "notes.txt", nullptr, nullptr, nullptr, false, true, 6},
      {"image/png", "inline", nullptr, nullptr, nullptr, nullptr, true, true, 7},
      {"image/png", "inline", nullptr, nullptr, nullptr, nullptr, false, false, 9},
      {"image/x-tiff", "inline", nullptr, nullptr, nullptr, nullptr, false, true, 8},
      {"text/plain", "inline", nullptr, nullptr, nullptr, nullptr, true, false, 9},
      {"text/plain", nullptr, nullptr, nullptr, nullptr, "urn:content-classes:message", true, true, 10},
      {"text/plain", nullptr, nullptr, nullptr, nullptr, "urn:content-classes:message", false, false, 14},
      {"text/calendar", nullptr, nullptr, "invite.ics", "BASE64", nullptr, false, true, 11},
      {"text/plain", nullptr, nullptr, "cert.PMI", nullptr, nullptr, false, true, 12},
      {"text/plain", nullptr, nullptr, "a.gtr", nullptr, nullptr, false, true, 12},
      {"text/plain", nullptr, nullptr, "a.txt", "7bit", nullptr, true, false, 14},
  };
  for (const Case& c : cases) {
    Email2 entity;
    entity.setContentType(c.type, c.name, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
    // A null disposition leaves the field out, which is a different case from inline. The filename
    // travels with it, so a row needs a disposition for its filename to count.
    if (c.disposition != nullptr) entity.setDisposition(c.disposition, c.filename);
    if (c.encoding != nullptr) entity.setEncoding(c.encoding);
    if (c.contentClass != nullptr) entity.setHeaderField("Content-Class", c.contentClass);
    LogNull quiet;
    EXPECT_EQ(Email2::isAttachment_A(entity, c.inMixed, quiet, false), c.attachment)
        << c.type << " " << (c.disposition ? c.disposition : "-") << " rule " << c.rule;
  }
}

TEST(Email2AttachmentRules, InlineImageCountsInMixedButNotInRelated) {
  // The image has no name of its own, so the expected one is made up from its type.
  std::unique_ptr<Email2> mixed(withParts(newEntity("multipart/mixed"),
                                          {newEntity("text/plain", "hi"), newEntity("image/png", "png", "inline")}));
  EXPECT_EQ(attachmentNames(*mixed), "attachedFile.png");

  std::unique_ptr<Email2> related(withParts(
      newEntity("multipart/related"), {newEntity("text/html", "<img>"), newEntity("image/png", "png", "inline")}));
  EXPECT_EQ(attachmentNames(*related), "");
}

TEST(Email2AttachmentRules, RelatedAppliesTheStrictTest) {
  // Of the four parts only logo.bin is listed. The name with the query string is refused here, and
  // so is the message/rfc822 part, although it is marked as an attachment.
  std::unique_ptr<Email2> related(withParts(
      newEntity("multipart/related"),
      {newEntity("text/html", "<img>"), named(newEntity("application/octet-stream"), "get?a=1&b=2"),
       named(newEntity("application/octet-stream"), "logo.bin"), newEntity("message/rfc822", "", "attachment")}));
  EXPECT_EQ(attachmentNames(*related), "logo.bin");

  std::unique_ptr<Email2> mixed(
      withParts(newEntity("multipart/mixed"),
                {newEntity("text/plain", "x"), named(newEntity("application/octet-stream"), "get?a=1&b=2")}));
  EXPECT_EQ(attachmentNames(*mixed), "get?a=1&b=2");
}

TEST(Email2AttachmentRules, EnumerationWalksNestedContainersOnly) {
  // The walk passes through signed, mixed and related to reach a.gif, then finds b.pdf. It does
  // not enter multipart/digest, so c.zip is missing, and smime.p7s is left out as a signature.
  std::unique_ptr<Email2> signedMail(withParts(
      newEntity("multipart/signed"),
      {withParts(
           newEntity("multipart/mixed"),
           {withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "p"), newEntity("text/html", "h")}),
            withParts(newEntity("multipart/related"),
                      {newEntity("text/html", "h"), newEntity("image/gif", "g", "attachment", "a.gif")}),
            newEntity("application/pdf", "%PDF", "attachment", "b.pdf"),
            withParts(newEntity("multipart/digest"), {newEntity("application/zip", "z", "attachment", "c.zip")})}),
       newEntity("application/pkcs7-signature", "sig", "attachment", "smime.p7s")}));
  EXPECT_EQ(attachmentNames(*signedMail), "a.gif,b.pdf");

  // A message without parts can be its own attachment, at index 0. An index past the end or below
  // zero gives null.
  std::unique_ptr<Email2> single(newEntity("application/pdf", "%PDF", "attachment", "only.pdf"));
  EXPECT_EQ(attachmentNames(*single), "only.pdf");
  EXPECT_EQ(single->getAttachment(1), nullptr);
  EXPECT_EQ(single->getAttachment(-1), nullptr);
  EXPECT_EQ(single->getNumParts(), 0);
}

TEST(Email2AttachmentRules, FileNames) {
  struct Case {
    const char* type;
    const char* filename;
    const char* name;
    const char* location;
    const char* expected;
  };
  // The disposition filename comes first, then the Content-Type name, then Content-Location. A
  // location without a dot is passed over, and attachedFile then gets an extension from the type,
  // or dat for an unknown type.
  const Case cases[] = {
      {"application/pdf", "file.pdf", "name.pdf", "loc.pdf", "file.pdf"},
      {"application/pdf", nullptr, "name.pdf", "loc.pdf", "name.pdf"},
      {"image/png", nullptr, nullptr, "http://host/logo.png", "http://host/logo.png"},
      {"image/jpeg", nullptr, nullptr, "cid-without-dot", "attachedFile.jpg"},
      {"application/x-unheard-of", nullptr, nullptr, nullptr, "attachedFile.dat"},
      {"application/pdf", nullptr, "=?utf-8?B?w6Rw?= x.pdf", nullptr, "\xC3\xA4p x.pdf"},
      {"application/pdf", nullptr, "\x1B$B$\"\x1B(B.pdf", nullptr, "\xE3\x81\x82.pdf"},
  };
  for (const Case& c : cases) {
    Email2 entity;
    entity.setContentType(c.type, c.name, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
    if (c.filename != nullptr) entity.setDisposition("attachment", c.filename);
    if (c.location != nullptr) entity.setHeaderField("Content-Location", c.location);
    // Starting with content shows that the name replaces what the buffer held instead of being
    // added to it.
    StringBuffer out("replaced");
    entity.getAttachmentFilename(out);
    EXPECT_EQ(text(out), c.expected) << c.expected;
  }
}

}  // namespace
