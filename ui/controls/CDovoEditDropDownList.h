#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/menus/CDovoDropDownList.h"

class CDovoEdit;

// The auto-complete list of an edit: choosing an item writes it into the edit.
class CDovoEditDropDownList : public CDovoDropDownList {
 public:
  // The edit is not owned; it owns the list.
  explicit CDovoEditDropDownList(CDovoEdit* pEdit);

  // Writes the item's text into the edit without reopening the list, and
  // puts the caret at its end.
  void OnChooseItem(UINT uidCmdID) override;
  // The list holds these strings, in this order.
  virtual BOOL IsSameList(const CStringList& lstStrings) const;

 protected:
  CDovoEdit* m_pEdit;
};
