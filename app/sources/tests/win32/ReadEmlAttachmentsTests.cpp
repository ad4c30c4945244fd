/*
 * Checks that ReadEmlAttachments appends attachment names to the caller's array, by writing small
 * messages to disk and reading them back, and that a message without attachments or a missing file
 * adds nothing.
 */
#include <gtest/gtest.h>

#include "app/sources/ReadEmlAttachments.h"
#include "app/sources/tests/TestFiles.h"

namespace {

// The PDF's name is an encoded word, so the test sees it decoded to "Résumé.pdf"; the PNG part
// carries no name at all.
const char mixedMessage[] =
    "From: a@example.com\r\n"
    "Subject: files\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"m\"\r\n"
    "\r\n"
    "--m\r\n"
    "Content-Type: text/plain\r\n"
    "\r\n"
    "See the files.\r\n"
    "--m\r\n"
    "Content-Type: application/pdf; name=\"=?UTF-8?Q?R=C3=A9sum=C3=A9.pdf?=\"\r\n"
    "Content-Disposition: attachment\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "JVBERi0=\r\n"
    "--m\r\n"
    "Content-Type: image/png\r\n"
    "Content-Disposition: attachment\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "iVBORw0KGgo=\r\n"
    "--m--\r\n";

TEST(ReadEmlAttachments, ListsNamedAndUnnamedAttachmentsAfterWhatTheArrayHeld) {
  CString path = test_files::Write(L"attachments.eml", mixedMessage);
  CStringArray names;
  names.Add(L"earlier");
  ReadEmlAttachments(path, &names);
  ASSERT_EQ(3, names.GetSize());
  EXPECT_EQ(std::wstring(L"earlier"), std::wstring(names[0]));
  EXPECT_EQ(std::wstring(L"R\u00e9sum\u00e9.pdf"), std::wstring(names[1]));
  // An unnamed part still counts, under a name made from its type.
  EXPECT_FALSE(names[2].IsEmpty());
  EXPECT_EQ(std::wstring(L".png"), std::wstring(names[2].Right(4)));
}

TEST(ReadEmlAttachments, AppendsNothingForAMessageWithoutAttachmentsOrFile) {
  CString path = test_files::Write(L"no-attachments.eml", "From: a@example.com\r\nSubject: s\r\n\r\nJust text.\r\n");
  CStringArray names;
  ReadEmlAttachments(path, &names);
  // The same array goes through both calls, so the single size check below covers the plain
  // message and the missing file together.
  ReadEmlAttachments(test_files::PathOf(L"missing.eml"), &names);
  EXPECT_EQ(0, names.GetSize());
}

}  // namespace
