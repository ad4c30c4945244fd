/*
 * Opens the two finish dialogs modally with hand-made save outcomes and checks the folder link,
 * the file list, the headline or note and the counts they show. In each test a ModalDriver is set
 * up before DoModal; its callback copies the control texts into locals while the dialog is open
 * and then sends IDOK, which lets DoModal return. The expectations on those texts run afterwards,
 * when the controls are gone. Some callbacks also save a picture of the dialog to the test output
 * folder.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CFinalPSTDialog.h"
#include "app/shell/CMSGFinalDialog.h"
#include "resources/app/SaveWizardResourceIds.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

using wintest::ModalDriver;

// The buffer starts zeroed, so a control that is missing or empty gives an empty string. Text
// beyond 511 characters is cut, which limits how long an expected text can be.
std::wstring Text(HWND dialog, int id) {
  wchar_t text[512] = {};
  ::GetDlgItemTextW(dialog, id, text, 512);
  return text;
}

// Reads the list through its window handle, so it works only while the dialog is open. Row and
// column count from 0: in the PST dialog, column 0 is the full path and column 1 the store's name.
std::wstring Cell(HWND dialog, int row, int column) {
  CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_FINISH_FILES)));
  return std::wstring(list->GetItemText(row, column));
}

// Leaves outputPath and unreadSources at their defaults; a dialog given such an outcome takes its
// folder and file from the options' DestinationPath.
SaveOutcome Outcome(int delivered, int filtered, int failed, bool stopped, bool emlFiles = false) {
  SaveOutcome outcome;
  outcome.delivered = delivered;
  outcome.filtered = filtered;
  outcome.failed = failed;
  outcome.stopped = stopped;
  outcome.emlFiles = emlFiles;
  return outcome;
}

// Takes and returns the outcome by value, so it can wrap an Outcome call inside a table row.
SaveOutcome WithUnread(SaveOutcome outcome, std::vector<CString> unread) {
  outcome.unreadSources = std::move(unread);
  return outcome;
}

// The store's folder as the link, the full path and the store's name in
// the list; only OK closes the dialog.
TEST(FinishDialogs, PstFinishShowsTheStoreAndOnlyOkClosesIt) {
  SaveOptions options;
  // The extra dot shows that only the last extension is dropped: "Archive.2020.pst" must give the
  // store name "Archive.2020".
  options.DestinationPath = L"D:\\Out\\Archive.2020.pst";
  const SaveOutcome outcome = Outcome(7, 2, 0, false);
  CFinalPSTDialog dialog(options, outcome);
  std::wstring link, path, store, headline, counts;
  bool openAfterCancel = false;
  // The driver must exist before DoModal, which blocks until the callback closes the dialog.
  // Everything checked later is copied out here, as the controls do not outlive the dialog.
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
    link = Text(modal, IDC_FINISH_FOLDER);
    path = Cell(modal, 0, 0);
    store = Cell(modal, 0, 1);
    headline = Text(modal, IDC_FINISH_HEADLINE);
    counts = Text(modal, IDC_FINISH_COUNTS);
    // Handles the paint messages still waiting, so that the picture shows the finished dialog.
    wintest::pumpPendingMessages();
    EXPECT_TRUE(wintest::savePng(wintest::captureWindow(modal), TEST_OUTPUT_DIR "/pst-finish.png"));
    ::PostMessageW(::GetDlgItem(modal, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
    ::SendMessageW(modal, WM_COMMAND, IDCANCEL, 0);
    // The Escape key was posted and is handled only by this pump, while IDCANCEL was sent and has
    // already been handled. The window is tested after both and before IDOK, so a dialog that
    // either one closed would be noticed.
    wintest::pumpPendingMessages();
    openAfterCancel = ::IsWindow(modal) && ::IsWindowVisible(modal);
    ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
  });
  // The result also tells which command ended the dialog: a close by Escape or Cancel would
  // normally return IDCANCEL.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(driver.ran());
  EXPECT_TRUE(openAfterCancel);
  // The link shows the folder in upper case, while the list keeps the path's own case.
  EXPECT_EQ(link, L"D:\\OUT");
  EXPECT_EQ(path, L"D:\\Out\\Archive.2020.pst");
  EXPECT_EQ(store, L"Archive.2020");
  EXPECT_EQ(std::wstring(dialog.m_strStoreName), L"Archive.2020");
  EXPECT_EQ(headline, L"PST file saved successfully at :");
  EXPECT_EQ(counts, L"Saved: 7    Filtered out: 2    Failed: 0");
}

// A new store whose chosen file existed took a name of its own: the finish
// names the store the save wrote, not the file that was there.
TEST(FinishDialogs, PstFinishNamesTheStoreTheSaveWrote) {
  SaveOptions options;
  options.DestinationPath = L"D:\\Out\\Archive.pst";
  SaveOutcome outcome = Outcome(3, 0, 0, false);
  // Differs from DestinationPath in its file name, so the checks can tell which of the two the
  // dialog used. All three texts must follow this path, with "(1)" kept in the store's name.
  outcome.outputPath = L"D:\\OUT\\ARCHIVE(1).PST";
  CFinalPSTDialog dialog(options, outcome);
  std::wstring link, path, store;
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
    link = Text(modal, IDC_FINISH_FOLDER);
    path = Cell(modal, 0, 0);
    store = Cell(modal, 0, 1);
    ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
  });
  dialog.DoModal();
  EXPECT_TRUE(driver.ran());
  EXPECT_EQ(link, L"D:\\OUT");
  EXPECT_EQ(path, L"D:\\OUT\\ARCHIVE(1).PST");
  EXPECT_EQ(store, L"ARCHIVE(1)");
}

// "Successfully" only for a whole save; the files are named by their format.
TEST(FinishDialogs, MessageFinishSaysWhatHappened) {
  // The rows also fix which note wins. Zero delivered items give "Nothing was saved" even when a
  // source was unread or items were filtered out, while filtered items beside delivered ones still
  // count as success. Unread sources add a second line to the counts, after a CR LF.
  const struct {
    SaveOutcome outcome;
    const wchar_t* note;
    const wchar_t* counts;
  } cases[] = {
      {Outcome(3, 0, 0, false), L"MSG file(s) have been saved successfully at the following location:",
       L"Saved: 3    Filtered out: 0    Failed: 0"},
      {Outcome(3, 1, 0, false, true), L"EML file(s) have been saved successfully at the following location:",
       L"Saved: 3    Filtered out: 1    Failed: 0"},
      {Outcome(2, 0, 0, true, true),
       L"The save was stopped. EML file(s) saved before the stop are at the following location:",
       L"Saved: 2    Filtered out: 0    Failed: 0"},
      {Outcome(4, 0, 1, false), L"Some items could not be saved. The other MSG file(s) are at the following location:",
       L"Saved: 4    Filtered out: 0    Failed: 1"},
      {WithUnread(Outcome(5, 0, 0, false, true), {L"C:\\Mail\\Sent.mbs"}),
       L"Some sources could not be read. The EML file(s) of the others are at the following location:",
       L"Saved: 5    Filtered out: 0    Failed: 0\r\nThese sources could not be read: C:\\Mail\\Sent.mbs"},
      {WithUnread(Outcome(0, 0, 0, false), {L"C:\\Mail"}),
       L"Nothing was saved. No MSG file(s) were written to the following location:",
       L"Saved: 0    Filtered out: 0    Failed: 0\r\nThese sources could not be read: C:\\Mail"},
      {Outcome(0, 0, 0, false, true), L"Nothing was saved. No EML file(s) were written to the following location:",
       L"Saved: 0    Filtered out: 0    Failed: 0"},
      {Outcome(0, 2, 0, false), L"Nothing was saved. No MSG file(s) were written to the following location:",
       L"Saved: 0    Filtered out: 2    Failed: 0"},
  };
  SaveOptions options;
  // The outcomes in the table report no output path, so the link comes from here: the file name is
  // cut off and the folder is put in upper case.
  options.DestinationPath = L"D:\\Mails\\Inbox\\x.msg";
  for (const auto& test : cases) {
    // The format is passed on its own as well as inside the outcome; taking it from the outcome
    // keeps the two in agreement.
    CMSGFinalDialog dialog(options, test.outcome, test.outcome.emlFiles);
    std::wstring link, note, counts;
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
      link = Text(modal, IDC_FINISH_FOLDER);
      note = Text(modal, IDC_FINISH_NOTE);
      counts = Text(modal, IDC_FINISH_COUNTS);
      ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(link, L"D:\\MAILS\\INBOX");
    EXPECT_EQ(std::wstring(dialog.m_strFolder), L"D:\\MAILS\\INBOX");
    EXPECT_EQ(note, test.note);
    EXPECT_EQ(counts, test.counts);
  }
}

// The link names the folder the files went to, as the save reported it:
// an EML save's destination is that folder itself, not a file in it.
TEST(FinishDialogs, MessageFinishLinksTheFolderTheFilesWentTo) {
  // A reported folder wins over the destination and loses its trailing backslashes, even two of
  // them: "d:\out\inbox\\" becomes "D:\OUT\INBOX". When nothing is reported, as in the last row,
  // the destination without its file name is used.
  const struct {
    const wchar_t* destination;
    const wchar_t* reported;
    const wchar_t* link;
  } cases[] = {
      {L"D:\\Out", L"d:\\out\\local folders\\", L"D:\\OUT\\LOCAL FOLDERS"},
      {L"D:\\Out\\tavrel.pst", L"d:\\out\\inbox\\\\", L"D:\\OUT\\INBOX"},
      {L"D:\\Mails\\Inbox\\x.msg", L"", L"D:\\MAILS\\INBOX"},
  };
  for (const auto& test : cases) {
    SaveOptions options;
    options.DestinationPath = test.destination;
    SaveOutcome outcome = Outcome(1, 0, 0, false, true);
    outcome.outputPath = test.reported;
    CMSGFinalDialog dialog(options, outcome, true);
    std::wstring link;
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
      link = Text(modal, IDC_FINISH_FOLDER);
      ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(link, test.link) << CStringA(test.destination);
  }
}

// Checks the order of the headlines when several things went wrong. The fourth row is stopped, has
// two failures and an unread source, and must still show the headline of a stop.
TEST(FinishDialogs, PstFinishAfterAStopOrAFailureIsNoSuccess) {
  const struct {
    SaveOutcome outcome;
    const wchar_t* headline;
  } cases[] = {
      {Outcome(5, 0, 0, true), L"The save was stopped. The PST file holds what was saved before, at :"},
      {Outcome(5, 0, 2, false), L"Some items could not be saved. The PST file holds the others, at :"},
      {WithUnread(Outcome(5, 0, 0, false), {L"C:\\Mail\\Sent.mbs"}),
       L"Some sources could not be read. The PST file holds what was saved of the others, at :"},
      {WithUnread(Outcome(5, 0, 2, true), {L"C:\\Mail\\Sent.mbs"}),
       L"The save was stopped. The PST file holds what was saved before, at :"},
      {Outcome(0, 0, 0, false), L"Nothing was saved. The PST file is at :"},
  };
  SaveOptions options;
  options.DestinationPath = L"C:\\Out\\Mail.pst";
  for (const auto& test : cases) {
    CFinalPSTDialog dialog(options, test.outcome);
    std::wstring headline;
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
      headline = Text(modal, IDC_FINISH_HEADLINE);
      ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
    // This also fails if the callback did not run, since the headline would still be empty.
    EXPECT_EQ(headline, test.headline);
  }
}

// Every source that could not be read is named below the counts, in full,
// in both dialogs.
TEST(FinishDialogs, TheSourcesThatCouldNotBeReadAreNamedInFull) {
  const std::vector<CString> unread = {L"C:\\Users\\ann\\Library\\Mail\\PowerMail Files\\Mail Database\\Sent.mbs",
                                       L"C:\\Users\\ann\\Library\\Mail\\PowerMail Files\\Mail Database\\Trash.mbs"};
  const SaveOutcome outcome = WithUnread(Outcome(12, 0, 0, false, true), unread);
  // The paths are joined by "; " in the order of the vector. The whole text stays well below the
  // 511 characters Text can return, so a shortened path would come from the dialog.
  const std::wstring expected =
      std::wstring(L"Saved: 12    Filtered out: 0    Failed: 0\r\nThese sources could not be read: ") +
      unread[0].GetString() + L"; " + unread[1].GetString();
  SaveOptions options;
  options.DestinationPath = L"C:\\Out\\Mail.pst";
  std::wstring pstCounts, messageCounts;
  {
    // The block ends this dialog and its driver before the second pair is made.
    CFinalPSTDialog dialog(options, outcome);
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
      pstCounts = Text(modal, IDC_FINISH_COUNTS);
      wintest::pumpPendingMessages();
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(modal), TEST_OUTPUT_DIR "/pst-finish-unread.png"));
      ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
  }
  {
    // The same outcome goes to both dialogs, so one expected string serves for both.
    CMSGFinalDialog dialog(options, outcome, true);
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND modal) {
      messageCounts = Text(modal, IDC_FINISH_COUNTS);
      wintest::pumpPendingMessages();
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(modal), TEST_OUTPUT_DIR "/eml-finish-unread.png"));
      ::SendMessageW(modal, WM_COMMAND, IDOK, 0);
    });
    dialog.DoModal();
  }
  EXPECT_EQ(pstCounts, expected);
  EXPECT_EQ(messageCounts, expected);
}

}  // namespace
