#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoGanttItem;

// A link from one item to another.
struct CDovoGanttConnection {
  CDovoGanttItem* source = nullptr;
  CDovoGanttItem* target = nullptr;
  int type = 0;
};

// What a storage tells its owner window, by the address of this record.
struct DovoGanttStorageChange {
  enum Code : int { AboutToRemove = 2, Removed = 3, Changed = 4 };
  int code;
  int first;
  int last;
  // NULL for a range of items.
  CDovoGanttItem* item;
  DWORD value;
  DWORD reserved;
};

// The registered message that carries the change record in lParam.
UINT DovoGanttStorageChangedMessage();

// Items and their links, archived and reported to an owner window; a derived
// storage supplies the collection, which the base leaves empty.
class CDovoGanttItemStorageBase : public CObject {
  DECLARE_SERIAL(CDovoGanttItemStorageBase)

 public:
  CDovoGanttItemStorageBase() = default;

  void Serialize(CArchive& ar) override;

  virtual POSITION GetFirstItemPosition() const { return nullptr; }
  virtual CDovoGanttItem* GetNextItem(POSITION&) const { return nullptr; }
  virtual int IndexOf(CDovoGanttItem*) const { return -1; }
  virtual CDovoGanttItem* GetItem(int) const { return nullptr; }
  virtual int GetItemCount() const { return 0; }
  virtual void GetConnections(CArray<CDovoGanttConnection*>& links) const { links.RemoveAll(); }
  // The number of links removed.
  virtual int RemoveItemConnections(CDovoGanttItem*) { return 0; }
  virtual BOOL AddConnection(CDovoGanttItem*, CDovoGanttItem*, int) { return FALSE; }
  virtual CDovoGanttItem* FindItem(DWORD identifier) const;
  virtual void OnItemChanged(CDovoGanttItem* item, DWORD value);
  virtual void OnAllItemsChanged(DWORD value);
  virtual void AddItem(CDovoGanttItem*) {}
  virtual void RemoveItem(CDovoGanttItem*) {}
  virtual void RemoveItemAt(int) {}

  // Removes and deletes the items first to last, with their links.
  void RemoveItems(int first, int last);
  void RemoveAllItems();

  // The window told of changes; not owned.
  CWnd* ownerWindow = nullptr;

 protected:
  void NotifyItem(int code, int index, CDovoGanttItem* item, DWORD value);
  void NotifyRange(int code, int first, int last, DWORD value);

 private:
  void Notify(const DovoGanttStorageChange& change);
};
