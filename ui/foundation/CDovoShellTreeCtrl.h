#pragma once
#include <afxcmn.h>
#include <shlobj.h>

// A tree of shell folders whose items carry ShellItemInfo records in their
// item data. Filling the tree is the owner's work (it adds the children of
// an item when the item expands); these helpers find and read its items.
class CDovoShellTreeCtrl : public CTreeCtrl {
 public:
  // The data of every item of the tree.
  struct ShellItemInfo {
    IShellFolder* parentFolder;  // null for items directly below the desktop
    LPITEMIDLIST fullPidl;
    LPITEMIDLIST relativePidl;
  };

  // Selects the item of a file-system path, expanding the tree down to it;
  // FALSE when the path is not in the tree (it stays expanded as far as it
  // matched).
  BOOL ShellTreeSelectPath(LPCTSTR path);
  BOOL ShellTreeSelectPidl(LPCITEMIDLIST pidl);
  // The file-system path of an item (the selected one when null); FALSE for
  // items that are not file-system folders.
  BOOL ShellTreeGetItemPath(CString& path, HTREEITEM item = nullptr);

  // TRUE while the helpers select an item, so that the tree's own selection
  // handling can ignore the change.
  BOOL m_selecting = FALSE;

 private:
  HTREEITEM FindChild(HTREEITEM parent, LPCITEMIDLIST pidl);
  void ExpandOnce(HTREEITEM item);
};
