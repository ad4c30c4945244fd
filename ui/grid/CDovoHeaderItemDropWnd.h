#pragma once
#include <afxwin.h>

// The two red arrows that mark where a dragged column lands: one above the
// header pointing down, one below it pointing up, the header's height
// apart. A disabled popup shaped to the arrows that deletes itself once its
// window is gone.
class CDovoHeaderItemDropWnd : public CWnd {
 public:
  static constexpr int kWidth = 9;
  // The arrows and their stems take this much height beside the header's.
  static constexpr int kArrowsHeight = 18;

  BOOL Create(int headerHeight);
  // Centred on the screen point, above every other window, not activated.
  void ShowAt(int x, int y);

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
  void PostNcDestroy() override;
};
