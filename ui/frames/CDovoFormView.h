#pragma once
#include <afxwin.h>

// The library's form view.
class CDovoFormView : public CFormView {
 public:
  using CFormView::CFormView;
};
