#pragma once
#include <afxdisp.h>
#include <afxwin.h>

// The web browser control in a window object: made by its class id, and
// driven through the three dispatch members the preview uses.
class CWebBrowser2 : public CWnd {
  DECLARE_DYNCREATE(CWebBrowser2)

 public:
  static const CLSID& GetClsid();
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;

  void SetVisible(BOOL bNewValue);
  void Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers);
  void PutFlagProperty(BOOL bNewValue);
};
