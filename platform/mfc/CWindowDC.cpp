/*
 * Holds a window DC from constructor to destructor, keeping m_hWnd because ReleaseDC needs the
 * same window.
 */
#include "platform/mfc/CWindowDC.h"

#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) {
  if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
