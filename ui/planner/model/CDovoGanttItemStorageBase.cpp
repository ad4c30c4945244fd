/*
 * Implements the parts of a Gantt item storage that do not depend on how items are kept: lookup by
 * identifier, removal with its links, change reports and archiving. Access to items and links goes
 * through methods such as GetItem, AddItem and GetConnections. Reports are built as a record and
 * sent to the owner window, which handles them before the call returns, so the order of removal
 * steps and reports matters.
 */
#include "ui/planner/model/CDovoGanttItemStorageBase.h"

#include <memory>
#include <vector>

#include "ui/planner/model/CDovoGanttItem.h"

IMPLEMENT_SERIAL(CDovoGanttItemStorageBase, CObject, 1)

UINT DovoGanttStorageChangedMessage() {
  // Registering the same text always gives the same number within a session; the static asks for
  // it once.
  static const UINT message = ::RegisterWindowMessageW(L"ZURE_NM_GANTT_STORAGECHANGED");
  return message;
}

void CDovoGanttItemStorageBase::Notify(const DovoGanttStorageChange& change) {
  // Without a live owner window the change goes unreported, and the operation carries on.
  if (ownerWindow == nullptr || ownerWindow->GetSafeHwnd() == nullptr) return;
  // Sent, not posted: the record lives on this stack only until the owner answers.
  ::SendMessageW(ownerWindow->GetSafeHwnd(), DovoGanttStorageChangedMessage(), 0, reinterpret_cast<LPARAM>(&change));
}

void CDovoGanttItemStorageBase::NotifyItem(int code, int index, CDovoGanttItem* item, DWORD value) {
  Notify({code, index, index, item, value, 0});
}

void CDovoGanttItemStorageBase::NotifyRange(int code, int first, int last, DWORD value) {
  // A range carries no item pointer; the receiver has only the first and last index.
  Notify({code, first, last, nullptr, value, 0});
}

CDovoGanttItem* CDovoGanttItemStorageBase::FindItem(DWORD identifier) const {
  for (POSITION position = GetFirstItemPosition(); position != nullptr;) {
    CDovoGanttItem* item = GetNextItem(position);
    if (item != nullptr && item->identifier == identifier) return item;
  }
  return nullptr;
}

void CDovoGanttItemStorageBase::OnItemChanged(CDovoGanttItem* item, DWORD value) {
  NotifyItem(DovoGanttStorageChange::Changed, IndexOf(item), item, value);
}

void CDovoGanttItemStorageBase::OnAllItemsChanged(DWORD value) {
  const int count = GetItemCount();
  // An empty storage sends nothing, as its last index would be -1.
  if (count > 0) NotifyRange(DovoGanttStorageChange::Changed, 0, count - 1, value);
}

// Both ends are included. The first report goes out while the items are still in place, the second
// once they are out.
void CDovoGanttItemStorageBase::RemoveItems(int first, int last) {
  int removedLinks = 0;
  if (first == last) {
    CDovoGanttItem* item = GetItem(first);
    NotifyItem(DovoGanttStorageChange::AboutToRemove, first, item, 0);
    removedLinks = RemoveItemConnections(item);
    RemoveItem(item);
    NotifyItem(DovoGanttStorageChange::Removed, first, item, 0);
    // Deleted only after the Removed report, which still carries the pointer.
    delete item;
  } else {
    NotifyRange(DovoGanttStorageChange::AboutToRemove, first, last, 0);
    // Keeps the removed items alive until the Removed report has been sent.
    std::vector<std::unique_ptr<CDovoGanttItem>> removed;
    // Runs backwards so that a removal does not shift the indices still to come: for 2 to 4 it
    // takes 4, 3, 2.
    for (int i = last; i >= first; --i) {
      CDovoGanttItem* item = GetItem(i);
      removed.emplace_back(item);
      removedLinks += RemoveItemConnections(item);
      RemoveItemAt(i);
    }
    NotifyRange(DovoGanttStorageChange::Removed, first, last, 0);
  }
  // Lost links can also affect items that remain, so these are all reported as changed, once.
  if (removedLinks > 0) OnAllItemsChanged(0);
}

void CDovoGanttItemStorageBase::RemoveAllItems() {
  const int count = GetItemCount();
  if (count > 0) RemoveItems(0, count - 1);
}

void CDovoGanttItemStorageBase::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    // The count written is the count of items that follow.
    std::vector<CDovoGanttItem*> items;
    const int most = GetItemCount();
    for (POSITION position = GetFirstItemPosition(); position != nullptr && static_cast<int>(items.size()) < most;)
      items.push_back(GetNextItem(position));
    ar << static_cast<LONG>(items.size());
    for (CDovoGanttItem* item : items) ar.WriteObject(item);
    CArray<CDovoGanttConnection*> links;
    GetConnections(links);
    ar << static_cast<LONG>(links.GetSize());
    for (INT_PTR i = 0; i < links.GetSize(); ++i) {
      // Links are written as item indices, since pointers mean nothing after loading. The closing
      // 0 fills the fourth number that loading reads and ignores.
      ar << static_cast<LONG>(IndexOf(links[i]->source)) << static_cast<LONG>(IndexOf(links[i]->target))
         << static_cast<LONG>(links[i]->type) << static_cast<LONG>(0);
    }
    return;
  }
  RemoveAllItems();
  LONG count = 0;
  ar >> count;
  for (LONG i = 0; i < count; ++i) {
    std::unique_ptr<CObject> read(ar.ReadOwnedObject(RUNTIME_CLASS(CDovoGanttItem)));
    if (!read) continue;
    auto* item = static_cast<CDovoGanttItem*>(read.release());
    item->storage = this;
    AddItem(item);
  }
  // Null objects were skipped above, so links are checked against the items really held, not the
  // count read.
  const int items = GetItemCount();
  LONG links = 0;
  ar >> links;
  for (LONG i = 0; i < links; ++i) {
    LONG source = 0, target = 0, type = 0, unused = 0;
    ar >> source >> target >> type >> unused;
    // All four numbers are read before the check, so a rejected link does not disturb the next.
    // With 3 items, a target of 3 is skipped, as is a link from an item to itself.
    if (source >= 0 && source < items && target >= 0 && target < items && source != target)
      AddConnection(GetItem(source), GetItem(target), type);
  }
  // Reported after the links are in, so an owner that looks at the storage now finds them too.
  OnAllItemsChanged(0xFFFFFFFF);
}
