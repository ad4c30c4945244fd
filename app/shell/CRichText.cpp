/*
 * Hosts the rich text box as an ActiveX control: Create ignores the window class name and context
 * and passes the fixed class id to CreateControl.
 */
#include "app/shell/CRichText.h"

IMPLEMENT_DYNCREATE(CRichText, CWnd)

const CLSID& CRichText::GetClsid() {
  static const CLSID clsid = {0x3B7C8860, 0xD78F, 0x101B, {0xB9, 0xB5, 0x04, 0x02, 0x1C, 0x00, 0x94, 0x02}};
  return clsid;
}

BOOL CRichText::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext*) {
  return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
