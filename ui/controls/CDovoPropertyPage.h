#pragma once
#include <afxdlgs.h>

// A page of a CDovoPropertySheet.
class CDovoPropertyPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;
};
