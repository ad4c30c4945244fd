#pragma once
#include <afxwin.h>

// The view the document template names. The main frame builds its own
// panes, so no window of this class is ever made; it only answers the
// print commands should one be.
class CTavrelMailMigrationView : public CView {
  DECLARE_DYNCREATE(CTavrelMailMigrationView)

 protected:
  CTavrelMailMigrationView() = default;
  void OnDraw(CDC*) override {}

  DECLARE_MESSAGE_MAP()
};
