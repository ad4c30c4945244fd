#pragma once
#include <afxwin.h>

// The pane below the folder tree, which the frame keeps at no height.
class CZephodeOtherItemView : public CView {
  DECLARE_DYNCREATE(CZephodeOtherItemView)

 protected:
  CZephodeOtherItemView() = default;
  void OnDraw(CDC*) override {}
};
