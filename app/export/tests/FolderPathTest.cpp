/*
 * Checks the static helpers that take a folder path apart and that map special folder names, type
 * numbers and plain names to folder names and classes.
 */
#include <gtest/gtest.h>

#include "app/export/CBroviOutlookHandler.h"

namespace {

TEST(FolderPath, LevelsOfAPath) {
  const struct {
    const wchar_t* path;
    // A level counts only when a backslash ends it: Inbox\Sub has one level, Inbox, and the
    // unended Sub is not returned by GetPathLevel either. An index past the last level gives an
    // empty text.
    int levels;
    const wchar_t* first;
    const wchar_t* second;
  } cases[] = {
      {L"Inbox\\2014\\", 2, L"Inbox", L"2014"},
      {L"Inbox\\Sub", 1, L"Inbox", L""},
      {L"Inbox", 0, L"", L""},
      {L"", 0, L"", L""},
      {L"A\\B\\C\\", 3, L"A", L"B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CBroviOutlookHandler::CountPathLevels(c.path), c.levels) << CStringA(c.path);
    EXPECT_EQ(CBroviOutlookHandler::GetPathLevel(c.path, 0), CString(c.first)) << CStringA(c.path);
    EXPECT_EQ(CBroviOutlookHandler::GetPathLevel(c.path, 1), CString(c.second)) << CStringA(c.path);
  }
  EXPECT_EQ(CBroviOutlookHandler::CountPathLevels(L"\\Inbox\\"), 0) << "a leading backslash leaves no levels";
}

TEST(FolderPath, SpecialNamesAndClasses) {
  EXPECT_EQ(CBroviOutlookHandler::MapSpecialFolderName(L"($Inbox)"), CString(L"Inbox"));
  EXPECT_EQ(CBroviOutlookHandler::MapSpecialFolderName(L"($JunkMail)"), CString(L"Junk Mails"));
  EXPECT_EQ(CBroviOutlookHandler::MapSpecialFolderName(L"($Meetings)"), CString(L"Calendar"));
  EXPECT_EQ(CBroviOutlookHandler::MapSpecialFolderName(L"($inbox)"), CString(L"($inbox)")) << "case counts";
  EXPECT_EQ(CBroviOutlookHandler::FolderClassForType(0), CString(L"IPF.NOTE"));
  EXPECT_EQ(CBroviOutlookHandler::FolderClassForType(4), CString(L"IPF.Appointment"));
  // CString compares case by case, so the different spellings of the class by name and the class
  // by type 0 are both fixed here.
  EXPECT_EQ(CBroviOutlookHandler::FolderClassForName(L"Inbox"), CString(L"IPF.Note"));
}

}  // namespace
