#pragma once
#include <afxwin.h>

// The rich text box control in a window object, made by its class id.
class CRichText : public CWnd {
  DECLARE_DYNCREATE(CRichText)

 public:
  static const CLSID& GetClsid();
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;
};
