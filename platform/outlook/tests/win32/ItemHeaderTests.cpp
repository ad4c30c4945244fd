#include "platform/outlook/EmlItemImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The header block of an item as real mailboxes hold it: no blank line
// before the body.
namespace {

StoreItem ItemOf(const std::string& eml) {
  StoreItem item;
  EmlItemImport::fill(std::vector<BYTE>(eml.begin(), eml.end()), item);
  return item;
}

// Readers that rebuild the message put the transport headers above its
// body: a body line among them would join the subject or the headers.
TEST(ItemHeaders, AHeaderBlockWithoutABlankLineKeepsItsBodyApart) {
  for (const std::string eol : {"\r\n", "\n"}) {
    const std::string head = "From: Ann <ann@example.com>" + eol + "Subject: Minutes," + eol + " and more" + eol;
    const std::wstring headers(head.begin(), head.end());
    const StoreItem alone = ItemOf(head);
    EXPECT_EQ(alone.transportHeaders, headers);
    const StoreItem unparted = ItemOf(head + "The first line of the body" + eol + "Ann: a colon later" + eol);
    EXPECT_EQ(unparted.transportHeaders, headers);
    EXPECT_EQ(unparted.subject, L"Minutes, and more");
    const StoreItem parted = ItemOf(head + eol + "Body: with a colon" + eol);
    EXPECT_EQ(parted.transportHeaders, headers);
  }
}

}  // namespace
