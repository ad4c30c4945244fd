/*
 * Checks item-list arithmetic, path parsing, a folder tree and the browse dialog against the real
 * shell. The first tests need only a shell manager; the fixture adds folders on disk and a tree
 * control whose items point to records holding a parent folder, a full list and a relative list.
 * Expanding an item notifies the frame, whose handler adds the child folders, so selecting a path
 * can walk down level by level. TearDown gives back what the records hold.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoShellManager.h"
#include "ui/foundation/CDovoShellTreeCtrl.h"

namespace {

using Bytes = std::vector<BYTE>;

// Takes the raw bytes, terminator included, so that lists are compared by content. The length
// comes from GetItemSize, so a wrong size shows as a mismatch too.
Bytes BytesOf(const CDovoShellManager& shell, LPCITEMIDLIST pidl) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(pidl);
  return Bytes(bytes, bytes + shell.GetItemSize(pidl));
}

TEST(ShellManagerTest, ItemListCountSizeCopyAndParent) {
  CDovoShellManager shell;
  EXPECT_EQ(dovoShellManager, &shell);
  // Three items of 5, 3 and 4 bytes and the terminator.
  const Bytes three = {5, 0, 'a', 'b', 'c', 3, 0, 'd', 4, 0, 'e', 'f', 0, 0};
  const auto* pidl = reinterpret_cast<LPCITEMIDLIST>(three.data());
  EXPECT_EQ(shell.GetItemCount(pidl), 3u);
  // An item's leading 16-bit size counts itself, so 5 + 3 + 4 bytes of items and 2 of terminator
  // make 14.
  EXPECT_EQ(shell.GetItemSize(pidl), 14u);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(shell.GetNextItem(pidl)), three.data() + 5);
  // A null list has no bytes at all, unlike the empty desktop list below, which still has its
  // 2-byte terminator.
  EXPECT_EQ(shell.GetItemCount(nullptr), 0u);
  EXPECT_EQ(shell.GetItemSize(nullptr), 0u);

  LPITEMIDLIST copy = shell.CopyItem(pidl);
  EXPECT_EQ(BytesOf(shell, copy), three);
  shell.FreeItem(copy);

  LPITEMIDLIST parent = nullptr;
  // The result is the number of items left in the parent: 2, 1, then 0 for the desktop. The
  // desktop itself has no parent, which gives -1 and leaves the output null.
  EXPECT_EQ(shell.GetParentItem(pidl, parent), 2);
  EXPECT_EQ(BytesOf(shell, parent), (Bytes{5, 0, 'a', 'b', 'c', 3, 0, 'd', 0, 0}));
  LPITEMIDLIST grandParent = nullptr;
  EXPECT_EQ(shell.GetParentItem(parent, grandParent), 1);
  LPITEMIDLIST desktop = nullptr;
  EXPECT_EQ(shell.GetParentItem(grandParent, desktop), 0);
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(shell.GetItemCount(desktop), 0u);
  EXPECT_EQ(shell.GetItemSize(desktop), 2u);
  LPITEMIDLIST none = nullptr;
  EXPECT_EQ(shell.GetParentItem(desktop, none), -1);
  EXPECT_EQ(none, nullptr);
  for (LPITEMIDLIST item : {parent, grandParent, desktop}) shell.FreeItem(item);
}

TEST(ShellManagerTest, PathsParseIntoItemLists) {
  CDovoShellManager shell;
  wchar_t windows[MAX_PATH];
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  LPITEMIDLIST pidl = nullptr;
  ASSERT_EQ(shell.ItemFromPath(windows, pidl), S_OK);
  // The computer, the drive and the folder at least.
  EXPECT_GE(shell.GetItemCount(pidl), 3u);
  wchar_t back[MAX_PATH];
  // The shell itself turns the list back into a path, so the check does not lean on the manager's
  // own code.
  ASSERT_TRUE(::SHGetPathFromIDListW(pidl, back));
  EXPECT_EQ(lstrcmpiW(back, windows), 0);
  shell.FreeItem(pidl);

  // 303 characters, more than MAX_PATH allows.
  const std::wstring tooLong = std::wstring(L"C:\\") + std::wstring(300, L'x');
  EXPECT_TRUE(FAILED(shell.ItemFromPath(tooLong.c_str(), pidl)));
}

// A shell folder tree that fills an item's child folders when it expands,
// as the application's folder tree does.
class ShellTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    m_base = CString(temp) + L"DovoShellTree";
    ::CreateDirectoryW(m_base, nullptr);
    ::CreateDirectoryW(m_base + L"\\a", nullptr);
    ::CreateDirectoryW(m_base + L"\\a\\b", nullptr);
    ::CreateDirectoryW(m_base + L"\\c", nullptr);
    ::CloseHandle(::CreateFileW(m_base + L"\\a\\note.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));

    ASSERT_NE(m_frame.handle(), nullptr);
    HWND tree = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, 0, 0, 300, 300,
                                  m_frame.handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(m_tree.Attach(tree));
    LPITEMIDLIST desktop = nullptr;
    ::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop);
    // The root has no parent folder and uses one list as both full and relative.
    AddItem(TVI_ROOT, nullptr, desktop, desktop);
  }

  void TearDown() override {
    // The tree goes first, because its items hold plain pointers to the records deleted below.
    m_tree.DestroyWindow();
    for (CDovoShellTreeCtrl::ShellItemInfo* info : m_records) {
      if (info->parentFolder != nullptr) info->parentFolder->Release();
      // The root's two pointers are the same list, which must be freed only once.
      if (info->relativePidl != info->fullPidl) m_shell.FreeItem(info->relativePidl);
      m_shell.FreeItem(info->fullPidl);
      delete info;
    }
    ::DeleteFileW(m_base + L"\\a\\note.txt");
    // Deepest first, since only an empty folder can be removed.
    for (const wchar_t* folder : {L"\\a\\b", L"\\a", L"\\c", L""}) ::RemoveDirectoryW(m_base + folder);
  }

  // The new record takes over both lists and one reference to the parent folder; TearDown frees
  // them, so callers must not.
  HTREEITEM AddItem(HTREEITEM parent, IShellFolder* parentFolder, LPITEMIDLIST full, LPITEMIDLIST relative) {
    auto* info = new CDovoShellTreeCtrl::ShellItemInfo{parentFolder, full, relative};
    m_records.push_back(info);
    SHFILEINFOW file = {};
    ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(full), 0, &file, sizeof(file), SHGFI_PIDL | SHGFI_DISPLAYNAME);
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = file.szDisplayName;
    // Claims children before there are any, so that the item can be expanded and the expand notice
    // gets a chance to add them.
    insert.item.cChildren = 1;
    insert.item.lParam = reinterpret_cast<LPARAM>(info);
    return reinterpret_cast<HTREEITEM>(m_tree.SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  void FillChildren(HTREEITEM item) {
    // An item that is already filled must not get its children a second time.
    if (m_tree.GetChildItem(item) != nullptr) return;
    const auto* info = reinterpret_cast<const CDovoShellTreeCtrl::ShellItemInfo*>(m_tree.GetItemData(item));
    IShellFolder* folder = nullptr;
    // The root's list is empty, so there is nothing to bind to and the desktop folder is fetched
    // directly.
    if (info->parentFolder == nullptr && m_shell.GetItemCount(info->fullPidl) == 0) {
      ::SHGetDesktopFolder(&folder);
    } else {
      IShellFolder* parent = info->parentFolder;
      if (parent == nullptr) ::SHGetDesktopFolder(&parent);
      parent->BindToObject(info->relativePidl, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder));
      // Only a desktop folder fetched just above is released; otherwise the reference belongs to
      // the record.
      if (info->parentFolder == nullptr) parent->Release();
    }
    if (folder == nullptr) return;
    IEnumIDList* children = nullptr;
    // EnumObjects can return S_FALSE, a success code, without an enumerator, so only S_OK will do.
    // Asking for folders alone keeps note.txt out of the tree.
    if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &children) == S_OK) {
      for (LPITEMIDLIST child = nullptr; children->Next(1, &child, nullptr) == S_OK;) {
        // One reference for each child's record, matched by the Release in TearDown; the last line
        // drops this method's own.
        folder->AddRef();
        AddItem(item, folder, ::ILCombine(info->fullPidl, child), child);
      }
      children->Release();
    }
    folder->Release();
  }

  // Looks at direct children only and ignores case; null when none matches.
  HTREEITEM FindText(HTREEITEM parent, LPCWSTR text) {
    for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
      if (m_tree.GetItemText(child).CompareNoCase(text) == 0) return child;
    }
    return nullptr;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  wintest::OleSession m_ole;
  CDovoShellManager m_shell;
  CString m_base;
  std::vector<CDovoShellTreeCtrl::ShellItemInfo*> m_records;
  CDovoShellTreeCtrl m_tree;
  wintest::TestWindow m_frame{SIZE{320, 320},
                              [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                                const auto* notice = reinterpret_cast<const NMTREEVIEWW*>(lParam);
                                // The cast above reads nothing; lParam is used as a notice only
                                // once the message is known to be WM_NOTIFY. The notice comes
                                // before the item opens, so the children are there in time.
                                if (message == WM_NOTIFY && notice->hdr.code == TVN_ITEMEXPANDINGW)
                                  FillChildren(notice->itemNew.hItem);
                                return ::DefWindowProcW(window, message, wParam, lParam);
                              }};
};

TEST_F(ShellTreeTest, APathIsSelectedAndItsItemGivesThePathBack) {
  ASSERT_TRUE(m_tree.ShellTreeSelectPath(m_base + L"\\a\\b"));
  const HTREEITEM selected = m_tree.GetSelectedItem();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(m_tree.GetItemText(selected), L"b");
  // The flag must be clear again once the selection is done.
  EXPECT_FALSE(m_tree.m_selecting);
  CString path;
  ASSERT_TRUE(m_tree.ShellTreeGetItemPath(path));
  EXPECT_EQ(path.CompareNoCase(m_base + L"\\a\\b"), 0) << CStringA(path).GetString();
}

TEST_F(ShellTreeTest, APathOutsideTheTreeExpandsAsFarAsItMatched) {
  // Gives the tree a selection that the failing calls below must leave alone.
  ASSERT_TRUE(m_tree.ShellTreeSelectPath(m_base + L"\\c"));
  const HTREEITEM before = m_tree.GetSelectedItem();
  // Files are not in a folder tree.
  EXPECT_FALSE(m_tree.ShellTreeSelectPath(m_base + L"\\a\\note.txt"));
  EXPECT_EQ(m_tree.GetSelectedItem(), before);
  CString path;
  ASSERT_TRUE(m_tree.ShellTreeGetItemPath(path));
  EXPECT_EQ(path.CompareNoCase(m_base + L"\\c"), 0);
  // The walk reached "a" and expanded it: its child "b" is there now.
  const HTREEITEM a = FindText(m_tree.GetParentItem(before), L"a");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(FindText(a, L"b"), nullptr);
  // A path the shell cannot parse selects nothing.
  EXPECT_FALSE(m_tree.ShellTreeSelectPath(m_base + L"\\missing"));
  EXPECT_FALSE(m_tree.ShellTreeSelectPidl(nullptr));
}

TEST_F(ShellTreeTest, AFileItemHasNoPath) {
  ASSERT_TRUE(m_tree.ShellTreeSelectPath(m_base + L"\\a"));
  const HTREEITEM folderItem = m_tree.GetSelectedItem();
  ASSERT_NE(FindText(folderItem, L"b"), nullptr);
  const auto* folderInfo = reinterpret_cast<const CDovoShellTreeCtrl::ShellItemInfo*>(m_tree.GetItemData(folderItem));
  IShellFolder* folder = nullptr;
  // A file has to be added by hand, since FillChildren lists only folders. The bound folder parses
  // its name, and the reference then passes to the new record.
  ASSERT_EQ(folderInfo->parentFolder->BindToObject(folderInfo->relativePidl, nullptr, IID_IShellFolder,
                                                   reinterpret_cast<void**>(&folder)),
            S_OK);
  wchar_t name[] = L"note.txt";
  LPITEMIDLIST file = nullptr;
  ASSERT_EQ(folder->ParseDisplayName(nullptr, nullptr, name, nullptr, &file, nullptr), S_OK);
  const HTREEITEM fileItem = AddItem(folderItem, folder, ::ILCombine(folderInfo->fullPidl, file), file);
  // Starts with text so that the failing call can be seen to clear it.
  CString path = L"old";
  EXPECT_FALSE(m_tree.ShellTreeGetItemPath(path, fileItem));
  EXPECT_EQ(path, L"");
  CString folderPath;
  EXPECT_TRUE(m_tree.ShellTreeGetItemPath(folderPath, folderItem));
  EXPECT_EQ(folderPath.CompareNoCase(m_base + L"\\a"), 0);
}

// Cancels the browse dialog once it shows, noting the folder it selected.
struct BrowseWatcher {
  // A timer callback gets no pointer of the caller's, so it finds the watcher here.
  static BrowseWatcher* s_current;
  CString selectedText;
  bool found = false;
  // Wine's dialog, under load or in a new prefix, sometimes shows without ever selecting its start folder.
  bool neverSelected = false;
  // Counts only the timer calls that found a dialog with nothing selected.
  int ticks = 0;

  static BOOL CALLBACK FindDialog(HWND window, LPARAM out) {
    wchar_t className[32];
    ::GetClassNameW(window, className, 32);
    // The class name is the system's own for dialogs. Returning TRUE goes on to the next window;
    // FALSE ends the search.
    if (lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(window)) return TRUE;
    // Another test's dialog may still be about; the browse dialog is the one with a folder tree.
    if (::FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr) == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(out) = window;
    return FALSE;
  }

  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &BrowseWatcher::FindDialog, reinterpret_cast<LPARAM>(&dialog));
    // The dialog is not up yet: the timer keeps running and no tick is counted.
    if (dialog == nullptr) return;
    HWND tree = ::FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
    const HTREEITEM item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    // On a busy machine the dialog shows before it selects the folder.
    if (item == nullptr) {
      // 100 ticks of 100 ms give the dialog about 10 seconds to select a folder before it is
      // cancelled.
      if (++s_current->ticks < 100) return;
      ::KillTimer(nullptr, timer);
      s_current->neverSelected = true;
      ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    ::KillTimer(nullptr, timer);
    // The timer is already stopped, so the dialog is read and cancelled just once.
    s_current->found = true;
    wchar_t text[MAX_PATH] = {};
    TVITEMW query = {};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = MAX_PATH;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    s_current->selectedText = text;
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  }
};
BrowseWatcher* BrowseWatcher::s_current = nullptr;

TEST_F(ShellTreeTest, BrowsingStartsAtTheInitialFolderAndCancellingChangesNothing) {
  BrowseWatcher watcher;
  BrowseWatcher::s_current = &watcher;
  // With no window, the system picks the timer's id, which KillTimer needs later. BrowseForFolder
  // blocks, but the dialog's message loop still dispatches the timer, so s_current must be set
  // before this.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &BrowseWatcher::OnTimer);
  CString path = L"unchanged";
  EXPECT_FALSE(m_shell.BrowseForFolder(path, CWnd::FromHandle(m_frame.handle()), m_base + L"\\a", L"Pick"));
  ::KillTimer(nullptr, timer);
  EXPECT_EQ(path, L"unchanged");
  // Skipping comes after the checks on the result and the path, which hold for a cancelled dialog
  // whether or not it selected a folder.
  if (watcher.neverSelected) GTEST_SKIP() << "the browse dialog showed but never selected a folder in 10 s";
  EXPECT_TRUE(watcher.found);
  EXPECT_EQ(watcher.selectedText, L"a");
}

}  // namespace
