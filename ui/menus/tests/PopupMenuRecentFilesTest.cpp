/*
 * Checks what becomes of the recent-file placeholder when a menu opens. The list installed in the
 * application object decides it: with a list the placeholder gives way to the listed files, and
 * without one it stays an ordinary command. Each test opens the menu built by FileMenu over a
 * frame fixture and compares its items, flattened to strings, with the expected ones. The list has
 * to be installed, or taken away, before the menu is opened.
 */
#include <afxadv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// The application's recent-file list for the test's span; an application
// object is made when the program has none.
class RecentFiles {
 public:
  explicit RecentFiles(const std::vector<const wchar_t*>& newestLast) {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"RecentFilesTest");
    // The CWinApp constructor registers its object as the application, so this finds the one just
    // made as well as one that was there before.
    m_app = AfxGetApp();
    m_saved = m_app->m_pRecentFileList;
    m_list = std::make_unique<CRecentFileList>(0, L"Recent File List", L"File%d", 4);
    // Add puts each path at the front, so the last one given becomes file 1. The list holds at
    // most 4.
    for (const wchar_t* path : newestLast) m_list->Add(path);
    m_app->m_pRecentFileList = m_list.get();
  }
  // The installed list is freed with m_list after this body, so the application must have its old
  // pointer back first.
  ~RecentFiles() { m_app->m_pRecentFileList = m_saved; }
  RecentFiles(const RecentFiles&) = delete;
  RecentFiles& operator=(const RecentFiles&) = delete;

 private:
  std::unique_ptr<CWinApp> m_ownApp;
  CWinApp* m_app = nullptr;
  CRecentFileList* m_saved = nullptr;
  std::unique_ptr<CRecentFileList> m_list;
};

// "Open", "-", the placeholder, "-", "Exit" as the menu shows them:
// texts, "-" for a separator, each command after its text.
std::vector<std::wstring> ItemsOf(CDovoPopupMenu& popup) {
  std::vector<std::wstring> items;
  for (int index = 0; index < popup.GetMenuItemCount(); ++index) {
    const CDovoToolbarMenuButton* item = popup.GetMenuItem(index);
    // The ID is written in decimal: command 0xE101 reads Open=57601.
    items.push_back(item->IsSeparator() ? L"-" : std::wstring(item->m_strText) + L"=" + std::to_wstring(item->m_nID));
  }
  return items;
}

HMENU FileMenu() {
  HMENU menu = ::CreatePopupMenu();
  ::AppendMenuW(menu, MF_STRING, 0xE101, L"Open");
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING, ID_FILE_MRU_FILE1, L"Recent File");
  ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuW(menu, MF_STRING, 0xE141, L"Exit");
  return menu;
}

// Files take IDs upward from ID_FILE_MRU_FILE1: 57616 for the first, 57617 for the second. With no
// files a separator goes too, or two would stand side by side.
TEST(PopupMenuRecentFilesTest, ThePlaceholderBecomesOneNumberedItemPerFile) {
  const struct {
    const char* what;
    std::vector<const wchar_t*> files;
    std::vector<std::wstring> items;
  } cases[] = {
      {"no recent files: the placeholder goes with one separator", {}, {L"Open=57601", L"-", L"Exit=57665"}},
      {"two files, newest first",
       {L"C:\\mail\\old.mbox", L"C:\\mail\\new.mbox"},
       {L"Open=57601", L"-", L"&1 C:\\mail\\new.mbox=57616", L"&2 C:\\mail\\old.mbox=57617", L"-", L"Exit=57665"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    popuptest::FrameFixture fixture;
    RecentFiles recentFiles(c.files);
    CDovoPopupMenu* popup = popuptest::OpenMenu(&fixture.frame(), FileMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ItemsOf(*popup), c.items);
    popup->DestroyWindow();
  }
}

TEST(PopupMenuRecentFilesTest, WithoutARecentFileListThePlaceholderStays) {
  popuptest::FrameFixture fixture;
  CWinApp* app = AfxGetApp();
  CRecentFileList* saved = app != nullptr ? app->m_pRecentFileList : nullptr;
  // A missing application counts as a missing list, so the expected items are the same either way.
  if (app != nullptr) app->m_pRecentFileList = nullptr;
  CDovoPopupMenu* popup = popuptest::OpenMenu(&fixture.frame(), FileMenu());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ItemsOf(*popup),
            (std::vector<std::wstring>{L"Open=57601", L"-", L"Recent File=57616", L"-", L"Exit=57665"}));
  popup->DestroyWindow();
  if (app != nullptr) app->m_pRecentFileList = saved;
}

}  // namespace
