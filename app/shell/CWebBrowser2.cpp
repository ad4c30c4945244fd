/*
 * Hosts the browser control in a CWnd and drives it by dispatch id: Create makes the control, and
 * the other calls need it to exist.
 */
#include "app/shell/CWebBrowser2.h"

IMPLEMENT_DYNCREATE(CWebBrowser2, CWnd)

namespace {

constexpr DISPID kVisible = 402;
constexpr DISPID kNavigate2 = 500;
constexpr DISPID kFlagProperty = 554;

}  // namespace

const CLSID& CWebBrowser2::GetClsid() {
  static const CLSID clsid = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
  return clsid;
}

// The class name and the context are ignored; the class id alone decides which control is made.
BOOL CWebBrowser2::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          CCreateContext*) {
  return CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CWebBrowser2::SetVisible(BOOL bNewValue) { SetProperty(kVisible, VT_BOOL, bNewValue); }

void CWebBrowser2::Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                             VARIANT* Headers) {
  // One entry for each argument, in order: InvokeHelper reads its variable arguments by this list,
  // so the two must change together.
  static const BYTE parameters[] = VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT;
  InvokeHelper(kNavigate2, DISPATCH_METHOD, VT_EMPTY, nullptr, parameters, URL, Flags, TargetFrameName, PostData,
               Headers);
}

void CWebBrowser2::PutFlagProperty(BOOL bNewValue) { SetProperty(kFlagProperty, VT_BOOL, bNewValue); }
