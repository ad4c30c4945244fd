/*
 * Records what the elements send and ask to have drawn, so that tests can compare it afterwards.
 * The frame notes commands and menu announcements and lets them end there, while the look notes
 * each drawing request and passes it on to its base class. SetUp has to succeed before elements
 * are put on the ribbon.
 */
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_DYNCREATE(PlainElement, CDovoBaseRibbonElement)

BEGIN_MESSAGE_MAP(RecordingFrame, CFrameWnd)
ON_REGISTERED_MESSAGE(DOVO_WM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, OnBeforeShowRibbonItemMenu)
END_MESSAGE_MAP()

BOOL RecordingFrame::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  m_commands.push_back(LOWORD(wParam));
  // TRUE reports the command as handled, so it is not routed any further.
  return TRUE;
}

LRESULT RecordingFrame::OnBeforeShowRibbonItemMenu(WPARAM /*wParam*/, LPARAM lParam) {
  m_menusAboutToShow.push_back(lParam);
  return 0;
}

void RibbonElementTest::SetUp() {
  m_frame = new RecordingFrame;
  ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
  m_window = m_frame->GetSafeHwnd();
  ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
}

void RibbonElementTest::TearDown() {
  if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  // This state is kept by the class and not by one element, so it is reset to keep one test from
  // affecting the next.
  CDovoBaseRibbonElement::ResetLastClosedPopupHolder();
}

void RibbonElementTest::DeliverPosted() { wintest::pumpPendingMessages(); }

void RibbonElementTest::PutOnRibbon(CDovoBaseRibbonElement& element, const CRect& rect) {
  element.SetParentRibbonBar(&m_ribbon);
  element.SetRect(rect);
}

void RibbonTestLook::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  m_separators.push_back({rect, bIsHoriz, pBar});
  RecordingLook::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
}

void RibbonTestLook::OnDrawRibbonQATSeparator(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect) {
  m_quickAccessSeparators.push_back(rect);
  RecordingLook::OnDrawRibbonQATSeparator(pDC, pElement, rect);
}

void RibbonTestLook::OnDrawRibbonKeyTip(CDC* pDC, CDovoBaseRibbonElement* pElement, CRect rect, CString str) {
  m_keyTips.push_back({rect, str});
  RecordingLook::OnDrawRibbonKeyTip(pDC, pElement, rect, str);
}
