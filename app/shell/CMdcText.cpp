/*
 * Hosts an ActiveX control as an MFC window: Create hands the fixed class id to CreateControl and
 * ignores its class name and create context.
 */
#include "app/shell/CMdcText.h"

IMPLEMENT_DYNCREATE(CMdcText, CWnd)

const CLSID& CMdcText::GetClsid() {
  static const CLSID clsid = {0x8BD21D10, 0xEC42, 0x11CE, {0x9E, 0x0D, 0x00, 0xAA, 0x00, 0x60, 0x02, 0xF3}};
  return clsid;
}

BOOL CMdcText::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext*) {
  return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}
