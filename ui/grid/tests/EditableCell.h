#pragma once
#include <afxwin.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"

namespace gridtest {

// A cell whose editor is a plain edit box over it.
class EditableCell : public CDovoGridItem {
 public:
  BOOL OnEdit(LPPOINT /*point*/) override {
    return m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, GetRect(), GetOwnerList(), 1);
  }
  BOOL OnEndEdit() override {
    m_edit.DestroyWindow();
    return TRUE;
  }
  CWnd* GetInPlaceWnd() const override {
    return m_edit.GetSafeHwnd() != nullptr ? const_cast<CEdit*>(&m_edit) : nullptr;
  }

 private:
  CEdit m_edit;
};

}  // namespace gridtest
