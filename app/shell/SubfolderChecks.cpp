#include "app/shell/SubfolderChecks.h"

namespace {

void CheckBelow(CTreeCtrl& tree, HTREEITEM item, BOOL check) {
  for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
    tree.SetCheck(child, check);
    CheckBelow(tree, child, check);
  }
}

}  // namespace

void TickSubfolders(CTreeCtrl& tree, HTREEITEM item) { CheckBelow(tree, item, TRUE); }

void UntickSubfolders(CTreeCtrl& tree, HTREEITEM item) {
  if (tree.GetChildItem(item) == nullptr) return;
  tree.SetCheck(item, FALSE);
  CheckBelow(tree, item, FALSE);
}
