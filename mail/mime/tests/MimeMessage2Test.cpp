/*
 * Checks nodes of a message tree: how a node classifies itself for S/MIME from its header and
 * body, who owns the parts as they move in and out, and how header values come out decoded. Nodes
 * are either parsed from a literal text or put together by hand with new. A part that leaves a
 * tree belongs to the caller, so the tests delete it or hold it in a unique_ptr.
 */
#include "mail/core/LogNull.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The result of loading is not looked at here, so a failed load shows up just through what the
// node answers afterwards.
std::unique_ptr<MimeMessage2> parsed(const std::string& text) {
  LogNull log;
  auto node = std::make_unique<MimeMessage2>();
  node->LoadMimeComplete2(text.c_str(), static_cast<int>(text.size()), true, log, false, false);
  return node;
}

TEST(MimeMessage2, SmimePredicates) {
  const struct {
    std::string header;
    std::string body;
    bool enveloped;
    bool signedData;
    bool multipartSigned;
  } cases[] = {
      {"Content-Type: application/pkcs7-mime; name=smime.p7m", "MIAG", true, false, false},
      {"Content-Type: application/x-pkcs7-mime; smime-type=signed-data", "MIAG", false, true, false},
      {"Content-Type: application/pkcs7-mime\r\nX-Mailer: GroupWise 6", "MI2G", false, true, false},
      {"Content-Type: text/plain", "x", false, false, false},
      {"Content-Type: multipart/signed; protocol=\"application/pkcs7-signature\"; boundary=b", "", false, false, true},
      {"Content-Type: multipart/signed; boundary=b", "", false, false, true},
      {"Content-Type: multipart/signed; protocol=\"application/pgp-signature\"; boundary=b", "", false, false, false},
  };
  // The header alone is parsed, and the body is set afterwards. A multipart/signed without a
  // protocol still counts as signed, while one naming the PGP protocol does not.
  for (const auto& c : cases) {
    auto node = parsed(c.header + "\r\n\r\n");
    node->setBodyBytes(c.body.data(), static_cast<int>(c.body.size()));
    EXPECT_EQ(node->isEnvelopedData(), c.enveloped) << c.header;
    EXPECT_EQ(node->isSignedData(), c.signedData) << c.header;
    EXPECT_EQ(node->isMultipartSigned(), c.multipartSigned) << c.header;
  }
}

TEST(MimeMessage2, PartsAndOwnership) {
  MimeMessage2 root;
  EXPECT_FALSE(root.isModified());
  auto* first = new MimeMessage2();
  auto* second = new MimeMessage2();
  root.addPart(second);
  root.prependPart(first);
  EXPECT_TRUE(root.isModified());
  EXPECT_EQ(root.getPart(0), first);
  EXPECT_EQ(root.getPart(2), nullptr);

  auto* taken = root.removePart(0);
  EXPECT_EQ(taken, first);
  // One part is left, so index 1 is out of range: replacePart answers 1 and does not adopt the
  // node. In range it answers 0 and releases the old part, so both second and taken are deleted by
  // hand.
  EXPECT_EQ(root.replacePart(1, taken), 1);
  EXPECT_EQ(root.getNumParts(), 1);
  auto* replacement = new MimeMessage2();
  EXPECT_EQ(root.replacePart(0, replacement), 0);
  delete second;
  delete taken;
  EXPECT_EQ(root.getPart(0), replacement);

  root.clear();
  EXPECT_EQ(root.getNumParts(), 0);
  EXPECT_FALSE(root.isModified());
}

TEST(MimeMessage2, AppleDoubleDataFork) {
  auto node = parsed(
      "Content-Type: multipart/appledouble; boundary=b\r\n\r\n--b\r\nContent-Type: "
      "application/applefile\r\n\r\nAAAA\r\n--b\r\nContent-Type: text/plain\r\n\r\ndata\r\n--b--\r\n");
  ASSERT_EQ(node->getNumParts(), 2);
  std::unique_ptr<MimeMessage2> data(node->detachAppleDoubleDataPart());
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->getContentType(), "text/plain");
  // The data fork has left the tree with the first call, so a second one finds nothing to detach.
  EXPECT_EQ(node->detachAppleDoubleDataPart(), nullptr);
}

TEST(MimeMessage2, HeaderAccessDecodes) {
  auto node = parsed(
      "To: =?utf-8?Q?Doe=2C_J=C3=B6rg?= <jd@example.com>, b@example.com\r\n"
      "Content-Type: text/plain; charset=utf-8\r\n\r\nx");
  StringBuffer value;
  EXPECT_FALSE(node->getHeaderFieldDecoded("Cc", value));
  ExtPtrArray addresses;
  addresses.setOwnsObjects(true);
  node->getAddressList("to", addresses);
  // The comma of the first name is encoded as =2C and must not split the list: splitting after
  // decoding would give three addresses.
  EXPECT_EQ(addresses.getSize(), 2);
  StringBuffer charset;
  node->getCharsetForText(charset);
  EXPECT_EQ(text(charset), "utf-8");
}

}  // namespace
