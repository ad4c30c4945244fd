/*
 * Checks how splitX500Name cuts a distinguished name into key and value pairs, with each result
 * flattened into one string so that order and count are compared too.
 */
#include "mail/pki/X500NameParts.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringPair.h"

namespace {

std::string joined(const char* text, bool subject) {
  ExtPtrArray parts;
  parts.setOwnsObjects(true);
  splitX500Name(text, subject, parts);
  std::string out;
  for (int i = 0; i < parts.getSize(); ++i) {
    auto* pair = static_cast<StringPair*>(parts.elementAt(i));
    out += std::string("[") + pair->getKey() + "|" + pair->getValue() + "]";
  }
  return out;
}

// Keys are trimmed and put in upper case, while quotes and backslashes stay in the value. A part
// without an equals sign, or with a second one outside quotes, is dropped: "ou=x=y" yields
// nothing. With subject set, "CN=Mailer + OID.2.5.4.5=42" is cut at the plus and keeps Mailer.
TEST(X500NameParts, SplitsOutsideQuotesAndEscapes) {
  const struct {
    const char* text;
    bool subject;
    const char* expected;
  } cases[] = {
      {"O=Mailbox Tests, CN=\"Test Root, Unit\"", false, "[O|Mailbox Tests][CN|\"Test Root, Unit\"]"},
      {" cn = a\\,b ,ou=x=y", false, "[CN|a\\,b]"},
      {"CN=Mailer + OID.2.5.4.5=42, C=DE", true, "[CN|Mailer][C|DE]"},
      {"CN=Mailer + OID.2.5.4.5=42", false, ""},
      {"E=\"a=b\"@test.example", false, "[E|\"a=b\"@test.example]"},
      {"no equals sign, , =", false, "[|]"},
      {"", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(joined(c.text, c.subject), c.expected) << c.text;
}

}  // namespace
