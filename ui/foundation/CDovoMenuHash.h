#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// Keeps the customized button list of each menu a menu bar has shown, in a
// temporary file per menu handle that the system deletes when it is closed
// or the process ends. The bar is given as what serializes its buttons,
// with its button count. One object for the process.
class CDovoMenuHash {
 public:
  CDovoMenuHash();
  virtual ~CDovoMenuHash();
  CDovoMenuHash(const CDovoMenuHash&) = delete;
  CDovoMenuHash& operator=(const CDovoMenuHash&) = delete;

  // The menu's earlier list is replaced only once the new one is written.
  BOOL SaveMenuBar(HMENU menu, CObject& bar, INT_PTR buttonCount);
  BOOL LoadMenuBar(HMENU menu, CObject& bar);
  BOOL RemoveMenu(HMENU menu);
  void CleanUp();
  // Set while a bar is serialized through the hash.
  BOOL IsActive() const { return m_active; }

 private:
  HANDLE CreateTemporaryFile() const;
  BOOL Serialize(HANDLE file, CObject& bar, UINT mode);

  CMap<HMENU, HMENU, HANDLE, HANDLE> m_files;
  BOOL m_active = FALSE;
};

extern CDovoMenuHash dovoMenuHash;
