/*
 * Creates a visible frame and lets the framework make its view from the runtime class in the
 * create context.
 */
#include "ui/frames/tests/PrintPreviewTestSupport.h"

IMPLEMENT_DYNCREATE(ScreenPrintedView, CView)

BOOL CreateFrameOfScreenPrintedView(CFrameWnd& frame) {
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(ScreenPrintedView);
  return frame.Create(nullptr, L"Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 480), nullptr, nullptr,
                      0, &context);
}
