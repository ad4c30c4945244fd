/*
 * Checks the text form of a message's place in a mailbox file and the way back from it. The text
 * carries the path and the end offset but not the start, so parsing alone cannot restore a
 * locator. MessageLocatorList fills that gap: locators are added first, and Find then returns the
 * stored one, start included.
 */
#include "app/sources/MessageLocator.h"
#include "app/sources/MessageLocatorList.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageLocator, TextIsPathMarkerAndEndOffset) {
  EXPECT_EQ(MessageLocator(L"D:\\Mail\\Inbox", 0, 48213).Format(), CString(L"D:\\Mail\\Inbox<POSITION>48213"));
  // The end offset is 5 GiB, which does not fit in 32 bits.
  EXPECT_EQ(MessageLocator(L"D:\\Mail\\Big", 5368709000LL, 5368709120LL).Format(),
            CString(L"D:\\Mail\\Big<POSITION>5368709120"));
}

// The last marker splits the text, so a path may itself contain <POSITION>; what follows must be
// digits alone, and at least one.
TEST(MessageLocator, ParsesOnlyItsOwnTexts) {
  struct {
    const wchar_t* text;
    bool parsed;
    const wchar_t* path;
    LONGLONG end;
  } cases[] = {
      {L"D:\\Mail\\Inbox<POSITION>48213", true, L"D:\\Mail\\Inbox", 48213},
      {L"D:\\Mail\\Inbox<POSITION>0", true, L"D:\\Mail\\Inbox", 0},
      {L"D:\\odd<POSITION>name<POSITION>7", true, L"D:\\odd<POSITION>name", 7},
      {L"D:\\Mail\\Inbox<POSITION>", false, L"", 0},
      {L"D:\\Mail\\Inbox<POSITION>12x", false, L"", 0},
      {L"D:\\Mail\\message.eml", false, L"", 0},
  };
  for (const auto& c : cases) {
    CString path;
    // Starts at -1 so that a parsed end of 0 differs from a value left unwritten.
    LONGLONG end = -1;
    ASSERT_EQ(MessageLocator::ParseText(c.text, path, end), c.parsed) << CStringA(c.text).GetString();
    if (c.parsed) {
      EXPECT_EQ(path, CString(c.path));
      EXPECT_EQ(end, c.end);
    }
  }
}

TEST(MessageLocatorList, ARowFindsItsMessageWhateverOtherMailboxesTheListHolds) {
  MessageLocatorList list;
  list.Add(MessageLocator(L"C:\\a\\Inbox", 0, 100));
  list.Add(MessageLocator(L"C:\\a\\Inbox", 100, 250));
  list.Add(MessageLocator(L"C:\\b\\Sent", 0, 80));
  list.Add(MessageLocator(L"C:\\b\\Sent", 80, 100));
  EXPECT_EQ(list.GetCount(), 4);
  MessageLocator found;
  // The second mailbox's message ending at 100 starts at 80, not at 0.
  ASSERT_TRUE(list.Find(L"C:\\b\\Sent<POSITION>100", found));
  EXPECT_EQ(found.GetStart(), 80);
  ASSERT_TRUE(list.Find(L"C:\\a\\Inbox<POSITION>100", found));
  EXPECT_EQ(found.GetStart(), 0);
  // Offset 80 ends the first Sent message and starts the second; the lookup goes by the end.
  ASSERT_TRUE(list.Find(L"C:\\b\\Sent<POSITION>80", found));
  EXPECT_EQ(found.GetStart(), 0);
  // 90 lies inside the message from 80 to 100 but ends none.
  EXPECT_FALSE(list.Find(L"C:\\b\\Sent<POSITION>90", found));
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(list.Find(L"C:\\a\\Inbox<POSITION>100", found));
}

}  // namespace
