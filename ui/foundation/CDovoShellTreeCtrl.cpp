/*
 * Finds items of a shell folder tree by path or PIDL and reads an item's path back. A path is
 * first parsed into a PIDL; the PIDL is then split into its chain of ancestors, and the tree is
 * walked down one level per ancestor, expanding as it goes. Selecting needs the global shell
 * manager and fails without it. The item data must point to a ShellItemInfo or be null.
 */
#include "ui/foundation/CDovoShellTreeCtrl.h"

#include <list>

#include "ui/foundation/CDovoShellManager.h"

namespace {

CString DisplayName(LPCITEMIDLIST pidl) {
  // Zeroed, so a failed query gives an empty name.
  SHFILEINFOW info = {};
  ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &info, sizeof(info), SHGFI_PIDL | SHGFI_DISPLAYNAME);
  return info.szDisplayName;
}

}  // namespace

BOOL CDovoShellTreeCtrl::ShellTreeSelectPath(LPCTSTR path) {
  if (dovoShellManager == nullptr) return FALSE;
  LPITEMIDLIST pidl = nullptr;
  if (FAILED(dovoShellManager->ItemFromPath(path, pidl))) return FALSE;
  const BOOL selected = ShellTreeSelectPidl(pidl);
  dovoShellManager->FreeItem(pidl);
  return selected;
}

BOOL CDovoShellTreeCtrl::ShellTreeSelectPidl(LPCITEMIDLIST pidl) {
  if (pidl == nullptr || dovoShellManager == nullptr) return FALSE;
  const CDovoShellManager& shell = *dovoShellManager;
  // A PIDL with no items, the desktop's, yields no steps, so the root itself is selected.
  HTREEITEM current = GetRootItem();
  SetRedraw(FALSE);

  // From the first item alone down to the whole list.
  std::list<LPITEMIDLIST> steps;
  if (shell.GetItemCount(pidl) > 0) {
    // Copied because the loop below frees every step, while the caller keeps its own list. For
    // items a, b, c the list grows from abc to ab, abc and then a, ab, abc; at a alone
    // GetParentItem returns 0 and the loop ends.
    steps.push_front(shell.CopyItem(pidl));
    for (;;) {
      LPITEMIDLIST parent = nullptr;
      if (shell.GetParentItem(steps.front(), parent) <= 0) {
        // The desktop itself is the tree's root, not a step.
        shell.FreeItem(parent);
        break;
      }
      steps.push_front(parent);
    }
  }
  for (LPITEMIDLIST step : steps) {
    // After a level without a match current stays null, and the remaining steps are merely freed.
    if (current != nullptr) current = FindChild(current, step);
    shell.FreeItem(step);
  }

  BOOL selected = FALSE;
  if (current != nullptr) {
    // Raised before SelectItem, which sends the selection notifications while it runs.
    m_selecting = TRUE;
    SelectItem(current);
    ExpandOnce(current);
    EnsureVisible(current);
    m_selecting = FALSE;
    selected = TRUE;
  }
  SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return selected;
}

HTREEITEM CDovoShellTreeCtrl::FindChild(HTREEITEM parent, LPCITEMIDLIST pidl) {
  ExpandOnce(parent);
  // Items are matched by display name, ignoring case, not by the bytes of their PIDLs; the first
  // match is taken.
  const CString wanted = DisplayName(pidl);
  for (HTREEITEM child = GetChildItem(parent); child != nullptr; child = GetNextSiblingItem(child)) {
    const auto* info = reinterpret_cast<const ShellItemInfo*>(GetItemData(child));
    if (info != nullptr && lstrcmpiW(DisplayName(info->fullPidl), wanted) == 0) return child;
  }
  return nullptr;
}

void CDovoShellTreeCtrl::ExpandOnce(HTREEITEM item) {
  // Expanding is what makes a shell tree fill an item's children.
  if (GetChildItem(item) == nullptr) Expand(item, TVE_EXPAND);
}

BOOL CDovoShellTreeCtrl::ShellTreeGetItemPath(CString& path, HTREEITEM item) {
  path.Empty();
  if (item == nullptr) item = GetSelectedItem();
  if (item == nullptr) return FALSE;
  const auto* info = reinterpret_cast<const ShellItemInfo*>(GetItemData(item));
  if (info == nullptr || info->fullPidl == nullptr || info->relativePidl == nullptr) return FALSE;

  IShellFolder* folder = nullptr;
  // Without a parent folder the desktop's own folder is taken instead of binding.
  const HRESULT bound = info->parentFolder != nullptr
                            ? info->parentFolder->BindToObject(info->relativePidl, nullptr, IID_IShellFolder,
                                                               reinterpret_cast<void**>(&folder))
                            : ::SHGetDesktopFolder(&folder);
  if (FAILED(bound) || folder == nullptr) return FALSE;

  // The mask goes in as the question and comes back with the bits the item has. Without a parent
  // folder it stays set, and SHGetPathFromIDListW alone decides.
  ULONG attributes = SFGAO_FILESYSTEM;
  if (info->parentFolder != nullptr) {
    LPCITEMIDLIST relative = info->relativePidl;
    info->parentFolder->GetAttributesOf(1, &relative, &attributes);
  }
  BOOL found = FALSE;
  wchar_t buffer[MAX_PATH];
  if ((attributes & SFGAO_FILESYSTEM) != 0 && ::SHGetPathFromIDListW(info->fullPidl, buffer)) {
    path = buffer;
    found = TRUE;
  }
  folder->Release();
  return found;
}
