#pragma once
#include <afxdlgs.h>
#include <afxext.h>
#include <afxwin.h>

// A view of two pages whose printer is the screen, as no printer need exist
// where the tests run.
class ScreenPrintedView : public CView {
  DECLARE_DYNCREATE(ScreenPrintedView)

 public:
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
    pInfo->SetMaxPage(2);
    pInfo->m_pPD->m_pd.hDC = ::CreateDC(L"DISPLAY", nullptr, nullptr, nullptr);
    return DoPreparePrinting(pInfo);
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    CBrush blue(RGB(0, 0, 200));
    pDC->FillRect(pInfo->m_rectDraw, &blue);
  }

 protected:
  void OnDraw(CDC*) override {}
};

// Creates the frame, shown, with a ScreenPrintedView as its view.
BOOL CreateFrameOfScreenPrintedView(CFrameWnd& frame);
