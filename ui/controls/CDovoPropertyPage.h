#pragma once
#include <afxdlgs.h>

// A page of a CDovoPropertySheet.
class CDovoPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDovoPropertyPage)

 public:
  using CPropertyPage::CPropertyPage;
};
