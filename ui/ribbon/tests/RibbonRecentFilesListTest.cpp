/*
 * Checks how a ribbon list of recent and pinned files numbers its rows, shortens their paths,
 * answers digit keys and lets a row be pinned. The fixture puts its own recent-file list in the
 * application's place and moves into a folder of its own, and undoes both afterwards. A test first
 * writes paths to the profile with Remember, pins some through the workspace where it needs them,
 * and only then calls Fill, since the rows are built from what is stored at that moment. Results
 * are read from the rows, from the commands that reached the frame and from the workspace's pinned
 * paths.
 */
#include <afxadv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRecentFileLabel.h"
#include "ui/ribbon/CDovoRibbonRecentFilesList.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"

namespace ribbontest {
namespace {

// The first of a run of ids: the recent file at zero-based place n has the id 0xE110 + n, so the
// twelfth has 0xE11B.
constexpr UINT kFirstRecentFileId = 0xE110;

// The application's recent-file list of twelve places, read from the sandbox's
// registry, with the current directory a folder of the test's; the list's rows
// send their commands to the docked frame.
class RibbonRecentFilesListTest : public DockedRibbonTest {
 public:
  void SetUp() override {
    DockedRibbonTest::SetUp();
    m_app = AfxGetApp();
    ASSERT_NE(m_app, nullptr);
    // The application's own list is kept so that TearDown can put it back. Without that the
    // application would still point at m_recent after the fixture is destroyed.
    m_savedList = m_app->m_pRecentFileList;
    m_app->m_pRecentFileList = &m_recent;
    TCHAR saved[MAX_PATH] = {};
    ::GetCurrentDirectory(MAX_PATH, saved);
    m_savedDirectory = saved;
    TCHAR temp[MAX_PATH] = {};
    ::GetTempPath(MAX_PATH, temp);
    // GetTempPath ends its result with a backslash, so the folder name is appended without one.
    m_directory = CString(temp) + _T("RibbonRecent");
    ::CreateDirectory(m_directory, nullptr);
    // The result of CreateDirectory is not looked at, because a folder that already exists serves
    // as well. Entering it is what has to succeed.
    ASSERT_TRUE(::SetCurrentDirectory(m_directory));
  }
  void TearDown() override {
    // The order matters below: Windows does not remove a folder that is the process's current
    // directory, so the saved directory is restored before the folder goes.
    m_app->m_pRecentFileList = m_savedList;
    ::SetCurrentDirectory(m_savedDirectory);
    ::RemoveDirectory(m_directory);
    DockedRibbonTest::TearDown();
  }
  // The files as the application's profile holds them, newest first.
  void Remember(const std::vector<CString>& paths) {
    for (size_t index = 0; index < paths.size(); ++index) {
      CString entry;
      // Profile entries count from one, so paths[0] is written as File1 and becomes the newest
      // file.
      entry.Format(_T("File%d"), static_cast<int>(index) + 1);
      ASSERT_TRUE(m_app->WriteProfileString(_T("Recent File List"), entry, paths[index]));
    }
    // The list keeps its paths in memory, so what was just written shows only after it is read
    // again.
    m_recent.ReadList();
  }
  static std::vector<CString> TwelveFiles() {
    std::vector<CString> paths;
    for (int number = 1; number <= 12; ++number) {
      CString path;
      path.Format(_T("C:\\m\\f%02d.eml"), number);
      paths.push_back(path);
    }
    return paths;
  }
  // The list filled, on the application menu's category.
  void Fill(CDovoRibbonRecentFilesList& list) {
    list.SetParentCategory(m_ribbon.GetMainCategory());
    list.FillList();
  }
  static std::vector<CString> Texts(const CDovoRibbonRecentFilesList& list) {
    std::vector<CString> texts;
    for (int index = 0; index < list.GetCount(); ++index) texts.push_back(list.GetButton(index)->GetText());
    return texts;
  }
  static CDovoRecentFileButton* Row(const CDovoRibbonRecentFilesList& list, int index) {
    // Gives null for a button of another class, such as the caption at index 0, so file rows start
    // at index 1.
    return dynamic_cast<CDovoRecentFileButton*>(list.GetButton(index));
  }

  CWinApp* m_app = nullptr;
  CRecentFileList m_recent{0, _T("Recent File List"), _T("File%d"), 12};
  CRecentFileList* m_savedList = nullptr;
  CString m_savedDirectory;
  CString m_directory;
};

TEST_F(RibbonRecentFilesListTest, TwelveRecentFilesAreNumberedOneToTenAndTheKeysPickThem) {
  Remember(TwelveFiles());
  CDovoRibbonRecentFilesList list(L"Recent Documents");
  Fill(list);
  // The ampersand marks the key of a row. Rows one to nine carry their own digit, the tenth is
  // written 1&0 so that its key is 0, and the last two have neither number nor key.
  EXPECT_EQ(Texts(list),
            (std::vector<CString>{L"Recent Documents", L"&1 C:\\m\\f01.eml", L"&2 C:\\m\\f02.eml", L"&3 C:\\m\\f03.eml",
                                  L"&4 C:\\m\\f04.eml", L"&5 C:\\m\\f05.eml", L"&6 C:\\m\\f06.eml",
                                  L"&7 C:\\m\\f07.eml", L"&8 C:\\m\\f08.eml", L"&9 C:\\m\\f09.eml",
                                  L"1&0 C:\\m\\f10.eml", L"C:\\m\\f11.eml", L"C:\\m\\f12.eml"}));
  ASSERT_NE(dynamic_cast<CDovoRecentFileLabel*>(list.GetButton(0)), nullptr) << "the caption comes first";
  for (int row = 1; row <= 12; ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(Row(list, row), nullptr);
    EXPECT_EQ(Row(list, row)->GetID(), kFirstRecentFileId + static_cast<UINT>(row - 1));
    EXPECT_EQ(Row(list, row)->GetPath(), TwelveFiles()[static_cast<size_t>(row - 1)]);
    // The list was made without its second argument, so its rows offer no pin.
    EXPECT_FALSE(Row(list, row)->IsPinEnabled());
  }

  // The digits are pressed in row order with 0 last, so the commands must come out as 0xE110 to
  // 0xE119 without a gap.
  for (const UINT key : {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}) EXPECT_TRUE(list.OnMenuKey(key));
  EXPECT_FALSE(list.OnMenuKey('A'));
  std::vector<UINT> expected;
  for (UINT index = 0; index < 10; ++index) expected.push_back(kFirstRecentFileId + index);
  EXPECT_EQ(Commands(), expected);

  Row(list, 2)->m_bIsDisabled = TRUE;
  EXPECT_FALSE(list.OnMenuKey('2')) << "a disabled row is not picked";
}

TEST_F(RibbonRecentFilesListTest, APinnedFileThatIsAlsoRecentIsListedOnceAndFirst) {
  Remember(TwelveFiles());
  // The pinned path differs from the recent C:\m\f03.eml only in case, so the two must be taken
  // for one file.
  m_application.m_workspace->PinPath(TRUE, L"c:\\M\\F03.EML", TRUE);
  CDovoRibbonRecentFilesList list(L"Recent", TRUE);
  Fill(list);
  ASSERT_EQ(list.GetCount(), 13) << "the caption, the pinned file and the eleven other recent ones";
  CDovoRecentFileButton* pinned = Row(list, 1);
  ASSERT_NE(pinned, nullptr);
  EXPECT_EQ(pinned->GetText(), CString(L"&1 c:\\M\\F03.EML"));
  EXPECT_EQ(pinned->GetID(), CDovoRecentFileButton::kOpenPinnedId);
  EXPECT_TRUE(pinned->IsPinned());
  EXPECT_EQ(Row(list, 2)->GetText(), CString(L"&2 C:\\m\\f01.eml")) << "the recent ones number on";
  EXPECT_EQ(Row(list, 4)->GetText(), CString(L"&4 C:\\m\\f04.eml"));
  // The id follows the file's place in the recent list, not its row. f03 is left out here, so f04
  // stands in row 4 and still has the fourth id, 0xE113.
  EXPECT_EQ(Row(list, 4)->GetID(), kFirstRecentFileId + 3);
  EXPECT_TRUE(Row(list, 4)->IsPinEnabled());
  EXPECT_FALSE(Row(list, 4)->IsPinned());

  CDovoRibbonRecentFilesList noPins(L"Recent");
  Fill(noPins);
  EXPECT_EQ(noPins.GetCount(), 13) << "without pins shown the pinned file is only a recent one";
  EXPECT_EQ(Row(noPins, 3)->GetText(), CString(L"&3 C:\\m\\f03.eml"));
}

TEST_F(RibbonRecentFilesListTest, FilesBelowTheCurrentDirectoryShowRelativeToIt) {
  CString upper = m_directory;
  upper.MakeUpper();
  Remember({m_directory + L"\\box.eml", L"C:\\m\\other.eml"});
  // The pinned path lies in the test's folder but is spelled in capitals, while the current
  // directory is not. Pinned files come before the recent ones, in the order they were pinned.
  m_application.m_workspace->PinPath(TRUE, upper + L"\\Sub\\pinned.eml", TRUE);
  m_application.m_workspace->PinPath(TRUE, L"C:\\elsewhere.eml", TRUE);
  CDovoRibbonRecentFilesList list(L"Recent", TRUE);
  Fill(list);
  EXPECT_EQ(Texts(list), (std::vector<CString>{L"Recent", L"&1 Sub\\pinned.eml", L"&2 C:\\elsewhere.eml", L"&3 box.eml",
                                               L"&4 C:\\m\\other.eml"}))
      << "the prefix is compared without regard to case";
  EXPECT_EQ(Row(list, 1)->GetPath(), upper + L"\\Sub\\pinned.eml") << "the tooltip keeps the full path";
}

TEST_F(RibbonRecentFilesListTest, ThePinPinsTheFileForGoodAndSaysWhatItsClickDoes) {
  Remember({L"C:\\m\\one.eml"});
  CDovoRibbonRecentFilesList list(L"Recent", TRUE);
  Fill(list);
  CDovoRecentFileButton* row = Row(list, 1);
  ASSERT_NE(row, nullptr);
  // The row is not laid out by a ribbon here, so it gets its rectangle by hand. The pin's place is
  // taken from it and ends at the right edge, 300.
  row->m_rect = CRect(0, 0, 300, 24);
  const CRect pin = row->GetPinRect();
  ASSERT_FALSE(pin.IsRectEmpty());
  EXPECT_EQ(pin.right, 300);
  const CPoint onPin = pin.CenterPoint();
  const CPoint onName(20, 12);

  // The tooltip depends on where the pointer was last seen, so a move comes before the text is
  // read.
  row->OnMouseMove(onName);
  EXPECT_EQ(row->GetToolTipText(), CString(L"C:\\m\\one.eml")) << "the row's tooltip is the full path";
  row->OnMouseMove(onPin);
  EXPECT_EQ(row->GetToolTipText(), CString(L"Pin this item to the list"));
  row->OnLButtonDown(onPin);
  row->OnLButtonUp(onPin);
  EXPECT_TRUE(row->IsPinned());
  const CStringArray& pinned = m_application.m_workspace->GetPinnedPaths(TRUE);
  ASSERT_EQ(pinned.GetSize(), 1);
  EXPECT_EQ(pinned[0], CString(L"C:\\m\\one.eml")) << "the workspace keeps it";
  EXPECT_EQ(row->GetToolTipText(), CString(L"Unpin this item from the list"));
  EXPECT_TRUE(Commands().empty()) << "a click on the pin opens nothing";

  // The release alone switches the pin back, with the pointer still on it from before.
  row->OnLButtonUp(onPin);
  EXPECT_FALSE(row->IsPinned());
  EXPECT_EQ(m_application.m_workspace->GetPinnedPaths(TRUE).GetSize(), 0);

  row->OnMouseMove(onName);
  // The row is driven directly, so the test sets the highlighted and pressed states itself before
  // it clicks on the name.
  row->m_bIsHighlighted = row->m_bIsPressed = TRUE;
  row->OnLButtonDown(onName);
  row->OnLButtonUp(onName);
  EXPECT_EQ(Commands(), (std::vector<UINT>{kFirstRecentFileId})) << "a click on the name opens the file";
}

}  // namespace
}  // namespace ribbontest
