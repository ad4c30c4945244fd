/*
 * Checks how Email2 finds the text of a message in its tree of parts, and which code page it
 * derives from what it finds. collectBodyParts gathers candidates, at most one for each content
 * type, while findPlainAlternative, findHtmlAlternative, getBodyText and getBodyBuffer each name
 * or return a single body. The tests build trees in memory and compare these answers with one
 * another, because callers that use different accessors must end up at the same part. The last
 * test covers isAttachmentSimple, which judges an entity without looking at its container.
 */
#include "mail/mime/Email2.h"
#include "mail/mime/tests/EmailTestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Joins the types of the collected parts in the order found. A part without a type adds an empty
// string, so an empty result does not prove that the list was empty.
std::string collectedTypes(Email2* root) {
  ExtPtrArray list;
  Email2::collectBodyParts(root, list);
  std::string joined;
  for (int i = 0; i < list.getSize(); ++i) {
    StringBuffer type;
    static_cast<Email2*>(list.elementAt(i))->getContentType(type);
    joined += (i == 0 ? "" : ",") + text(type);
  }
  return joined;
}

TEST(Email2BodySearch, HtmlOnlyMessage) {
  std::unique_ptr<Email2> email(newEntity("text/html", "<b>hi</b>"));
  EXPECT_EQ(email->findHtmlBody(), email.get());
  EXPECT_EQ(email->findHtmlAlternative(), email.get());
  EXPECT_EQ(email->findPlainAlternative(), nullptr);
  EXPECT_EQ(bodyText(*email), "<b>hi</b>");
}

TEST(Email2BodySearch, OnePartPerContentTypeTheFirstFound) {
  // The raw pointer is kept to check identity, not just equal text. Text/Plain and text/plain are
  // one type here, so the second part is dropped although its spelling differs.
  Email2* first = newEntity("text/plain", "first");
  std::unique_ptr<Email2> email(
      withParts(newEntity("multipart/alternative"), {first, newEntity("Text/Plain", "second")}));
  EXPECT_EQ(collectedTypes(email.get()), "text/plain");
  EXPECT_EQ(email->findPlainAlternative(), first);
}

TEST(Email2BodySearch, MixedWalksInDocumentOrderAndSkipsAttachments) {
  Email2* html = newEntity("text/html", "<p>x</p>");
  // The attached notes.txt is skipped, so text/csv comes first. The walk then enters related for
  // the HTML and alternative for the plain text, and the image is not collected.
  std::unique_ptr<Email2> email(
      withParts(newEntity("multipart/mixed"),
                {newEntity("text/plain", "attached notes", "attachment", "notes.txt"), newEntity("text/csv", "a,b"),
                 withParts(newEntity("multipart/related"), {html, newEntity("image/png", "png")}),
                 withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "alt")})}));
  EXPECT_EQ(collectedTypes(email.get()), "text/csv,text/html,text/plain");
  EXPECT_EQ(email->findHtmlAlternative(), html);
  // Skipping an attachment belongs to the search alone: asked directly, the same part still gives
  // its text. The message as a whole answers with the first part collected, the CSV.
  StringBuffer attached;
  email->getPart(0)->getBodyText(attached);
  EXPECT_EQ(text(attached), "attached notes");
  EXPECT_EQ(bodyText(*email), "a,b");
}

// Every body accessor names the same part: the first text part in document order, a nested container
// searched where it stands.
TEST(Email2BodySearch, AccessorsAgreeOnTheFirstTextPart) {
  const struct {
    const char* label;
    // Builds the tree when its case runs; the unique_ptr in the loop then owns the root.
    std::function<Email2*()> build;
    const char* body;
  } cases[] = {
      {"text before a nested mixed",
       [] {
         return withParts(
             newEntity("multipart/mixed"),
             {newEntity("text/plain", "A"),
              withParts(newEntity("multipart/mixed"), {newEntity("text/plain", "B"), newEntity("image/png", "png")})});
       },
       "A"},
      {"a nested mixed before the text",
       [] {
         return withParts(
             newEntity("multipart/mixed"),
             {withParts(newEntity("multipart/mixed"), {newEntity("text/plain", "B")}), newEntity("text/plain", "A")});
       },
       "B"},
      {"an inline image before the text",
       [] {
         return withParts(newEntity("multipart/mixed"), {newEntity("image/png", "png"), newEntity("text/plain", "A")});
       },
       "A"},
      {"text before an alternative",
       [] {
         return withParts(newEntity("multipart/mixed"),
                          {newEntity("text/plain", "A"),
                           withParts(newEntity("multipart/alternative"),
                                     {newEntity("text/plain", "B"), newEntity("text/html", "<p>B</p>")})});
       },
       "A"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Email2> email(c.build());
    EXPECT_EQ(bodyText(*email), c.body) << c.label;
    // The buffer is compared by pointer and length, since nothing here promises a terminating
    // zero.
    const DataBuffer* buffer = email->getBodyBuffer();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer->getData()), buffer->getSize()), c.body) << c.label;
    Email2* plain = email->findPlainAlternative();
    // Must stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE(plain, nullptr) << c.label;
    EXPECT_EQ(bodyText(*plain), c.body) << c.label;
  }
}

TEST(Email2BodySearch, SignedSearchesOnlyTheFirstPartThatIsNoSignature) {
  // The signature stands first and is passed over, the HTML part is taken as the signed content,
  // and the search ends there. The plain part after it is therefore not found.
  std::unique_ptr<Email2> email(
      withParts(newEntity("multipart/signed"),
                {newEntity("application/pkcs7-signature", "sig"), newEntity("text/html", "<i>signed</i>"),
                 newEntity("text/plain", "never reached")}));
  EXPECT_EQ(collectedTypes(email.get()), "text/html");
  EXPECT_EQ(email->findPlainAlternative(), nullptr);
}

TEST(Email2BodySearch, BodyTextOfLeavesAndContainers) {
  std::unique_ptr<Email2> image(newEntity("image/png", "\x89PNG"));
  // A leaf that is not text gives an empty result and also clears what the caller's buffer held.
  StringBuffer out("kept?");
  image->getBodyText(out);
  EXPECT_EQ(text(out), "");

  // An entity without a Content-Type is collected as a body. Its type prints as an empty string,
  // so the list size is what shows that it was found.
  std::unique_ptr<Email2> untyped(new Email2());
  untyped->appendBody(reinterpret_cast<const uint8_t*>("raw"), 3);
  EXPECT_EQ(collectedTypes(untyped.get()), "");
  ExtPtrArray list;
  Email2::collectBodyParts(untyped.get(), list);
  EXPECT_EQ(list.getSize(), 1);
  EXPECT_EQ(bodyText(*untyped), "raw");

  // collectBodyParts finds nothing in multipart/report, yet getBodyText still reaches the text
  // inside, so the two do not always agree on a container.
  std::unique_ptr<Email2> report(withParts(newEntity("multipart/report"), {newEntity("text/plain", "why")}));
  EXPECT_EQ(collectedTypes(report.get()), "");
  EXPECT_EQ(bodyText(*report), "why");
}

TEST(Email2BodySearch, EffectiveCodePagePrefersTheHtmlAlternative) {
  // The HTML part's windows-1252 wins over the plain part's utf-8, although the plain part stands
  // first.
  std::unique_ptr<Email2> both(
      withParts(newEntity("multipart/alternative"), {newEntity("text/plain", "p", nullptr, nullptr, "utf-8"),
                                                     newEntity("text/html", "h", nullptr, nullptr, "windows-1252")}));
  EXPECT_EQ(both->getEffectiveCodePage(), 1252);

  // With no charset on the HTML part the plain one decides: iso-8859-2 is code page 28592. After
  // ensureCharset the container itself reports that page.
  std::unique_ptr<Email2> plainOnly(
      withParts(newEntity("multipart/alternative"),
                {newEntity("text/plain", "p", nullptr, nullptr, "iso-8859-2"), newEntity("text/html", "h")}));
  EXPECT_EQ(plainOnly->getEffectiveCodePage(), 28592);
  plainOnly->ensureCharset();
  EXPECT_EQ(plainOnly->getCodePage(), 28592);

  // Zero stands for no code page found.
  std::unique_ptr<Email2> none(newEntity("application/pdf"));
  EXPECT_EQ(none->getEffectiveCodePage(), 0);
}

TEST(Email2BodySearch, SimpleAttachmentTest) {
  struct Case {
    const char* type;
    const char* disposition;
    const char* filename;
    const char* name;
    const char* encoding;
    bool attachment;
  };
  // The two a.txt rows differ only in encoding: Base64 makes the named text an attachment, 7bit
  // does not. application/edifact counts by its type alone, while application/pdf without
  // disposition or name does not.
  const Case cases[] = {
      {"multipart/mixed", "attachment", "x.zip", nullptr, nullptr, false},
      {"message/rfc822", "attachment", "Page.MHT", nullptr, nullptr, true},
      {"message/rfc822", "attachment", "mail.eml", nullptr, nullptr, false},
      {"text/plain", "ATTACHMENT", nullptr, nullptr, nullptr, true},
      {"text/plain", nullptr, nullptr, "a.txt", "Base64", true},
      {"text/plain", nullptr, nullptr, "a.txt", "7bit", false},
      {"application/x-pem-file", nullptr, nullptr, "key.PEM", nullptr, true},
      {"application/edifact", nullptr, nullptr, nullptr, nullptr, true},
      {"application/pdf", nullptr, nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    Email2 email;
    email.setContentType(c.type, c.name, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
    if (c.disposition != nullptr) email.setDisposition(c.disposition, c.filename);
    if (c.encoding != nullptr) email.setEncoding(c.encoding);
    EXPECT_EQ(email.isAttachmentSimple(), c.attachment) << c.type << " " << (c.name ? c.name : "");
  }
}

}  // namespace
