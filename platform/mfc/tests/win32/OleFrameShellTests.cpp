#include <afxdisp.h>
#include <afxext.h>
#include <afxhtml.h>
#include <afxole.h>
#include <afxrich.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/tests/DialogResourceIds.h"
#include "testing/win32/win32/BrowserDouble.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/OleSession.h"

namespace {

// A library's container frame over the container's window.
class LibraryCntrFrame : public COleCntrFrameWnd {
 public:
  explicit LibraryCntrFrame(COleIPFrameWnd* pInPlaceFrame) : COleCntrFrameWnd(pInPlaceFrame) {}
};

// An in-place frame that puts the library's container frame over the
// container's frame window, as a library whose bars dock there does.
class LibraryIPFrame : public COleIPFrameWnd {
 public:
  BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd*) override {
    if (dynamic_cast<LibraryCntrFrame*>(pWndFrame) != nullptr) return TRUE;
    auto* pReplacement = new LibraryCntrFrame(this);
    HWND hWndContainer = m_pMainFrame->Detach();
    delete m_pMainFrame;
    m_pMainFrame = pReplacement;
    pReplacement->Attach(hWndContainer);
    return TRUE;
  }
};

// A window standing for the container's frame, which the server does not own.
HWND CreateContainerWindow() {
  return ::CreateWindowEx(0, L"Static", L"container", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
}

TEST(OleFrameShells, CreatingControlBarsTwiceKeepsTheFirstContainerFrameAndLeavesItsWindow) {
  HWND hWndContainer = CreateContainerWindow();
  ASSERT_NE(hWndContainer, nullptr);
  auto* pFrame = new LibraryIPFrame;
  ASSERT_TRUE(pFrame->Create(nullptr, _T("in place"), WS_POPUP, CRect(0, 0, 200, 100)));
  pFrame->m_pMainFrame = new COleCntrFrameWnd(pFrame);
  pFrame->m_pMainFrame->Attach(hWndContainer);

  ASSERT_TRUE(pFrame->OnCreateControlBars(pFrame->m_pMainFrame, nullptr));
  COleCntrFrameWnd* pFirst = pFrame->m_pMainFrame;
  EXPECT_NE(dynamic_cast<LibraryCntrFrame*>(pFirst), nullptr);
  EXPECT_EQ(pFirst->m_pInPlaceFrame, pFrame);
  EXPECT_EQ(pFirst->m_hWnd, hWndContainer);
  ASSERT_TRUE(pFrame->OnCreateControlBars(pFrame->m_pMainFrame, nullptr));
  EXPECT_EQ(pFrame->m_pMainFrame, pFirst);

  // Nothing activates it in place: no hook, no active item.
  EXPECT_EQ(pFrame->m_pNotifyHook, nullptr);
  COleDocument document;
  EXPECT_EQ(document.GetInPlaceActiveItem(pFrame), nullptr);

  // The frame deletes its container frame, which lets go of the container's window.
  pFrame->DestroyWindow();
  EXPECT_TRUE(::IsWindow(hWndContainer));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWndContainer), nullptr);
  ::DestroyWindow(hWndContainer);
}

TEST(OleFrameShells, RunTimeClassesAnswerForTheirBases) {
  const struct {
    CRuntimeClass* pClass;
    CRuntimeClass* pBase;
  } cases[] = {
      {RUNTIME_CLASS(CHtmlView), RUNTIME_CLASS(CFormView)},
      {RUNTIME_CLASS(CRichEditView), RUNTIME_CLASS(CCtrlView)},
      {RUNTIME_CLASS(CMiniDockFrameWnd), RUNTIME_CLASS(CMiniFrameWnd)},
      {RUNTIME_CLASS(COleIPFrameWnd), RUNTIME_CLASS(CFrameWnd)},
      {RUNTIME_CLASS(COleDocIPFrameWnd), RUNTIME_CLASS(COleIPFrameWnd)},
      {RUNTIME_CLASS(COleCntrFrameWnd), RUNTIME_CLASS(CFrameWnd)},
      {RUNTIME_CLASS(COleServerDoc), RUNTIME_CLASS(COleDocument)},
      {RUNTIME_CLASS(COleDocument), RUNTIME_CLASS(CDocument)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pClass->m_lpszClassName);
    EXPECT_TRUE(c.pClass->IsDerivedFrom(c.pBase));
    EXPECT_FALSE(c.pBase->IsDerivedFrom(c.pClass));
  }
  for (CRuntimeClass* pClass : {RUNTIME_CLASS(CHtmlView), RUNTIME_CLASS(CRichEditView), RUNTIME_CLASS(COleIPFrameWnd),
                                RUNTIME_CLASS(COleDocIPFrameWnd)}) {
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(pObject, nullptr) << pClass->m_lpszClassName;
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    delete pObject;
  }
}

// A container frame window or document window that records the border
// negotiation and grants or refuses the room asked for.
class BorderRecordingWindow : public IOleInPlaceUIWindow {
 public:
  BorderRecordingWindow(RECT border, HRESULT answer) : m_border(border), m_answer(answer) {}

  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IOleWindow && riid != IID_IOleInPlaceUIWindow) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = this;
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetBorder(LPRECT lprectBorder) override {
    *lprectBorder = m_border;
    return S_OK;
  }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS pborderwidths) override {
    m_requested.push_back(*pborderwidths);
    return m_answer;
  }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS pborderwidths) override {
    m_set.push_back(pborderwidths != nullptr ? CRect(*pborderwidths) : CRect(-1, -1, -1, -1));
    return S_OK;
  }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

  RECT m_border;
  HRESULT m_answer;
  std::vector<CRect> m_requested;
  std::vector<CRect> m_set;  // (-1, -1, -1, -1) for none
};

TEST(OleFrameShells, ServerDocumentAsksTheContainerForItsBarsRoom) {
  HWND hWndContainer = CreateContainerWindow();
  auto* pFrame = new COleIPFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, _T("in place"), WS_POPUP, CRect(0, 0, 200, 100)));
  pFrame->m_pMainFrame = new COleCntrFrameWnd(pFrame);
  pFrame->m_pMainFrame->Attach(hWndContainer);
  auto* pBar = new CDialogBar;
  ASSERT_TRUE(pBar->Create(pFrame->m_pMainFrame, IDD_TEST_PANEL, CBRS_ALIGN_BOTTOM, AFX_IDW_CONTROLBAR_FIRST + 1));
  // The bar's own height, as a layout of the container's window gives it.
  CRect rest;
  pFrame->m_pMainFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rest, CRect(0, 0, 400, 300));
  const int barHeight = 300 - rest.bottom;
  ASSERT_GT(barHeight, 0);

  COleServerDoc document;
  document.m_pInPlaceFrame = pFrame;
  const CRect border(0, 0, 400, 300);
  const struct {
    HRESULT answer;
    CRect set;  // what the document settles on
    bool barPlaced;
  } cases[] = {
      {S_OK, CRect(0, 0, 0, barHeight), true},
      {INPLACE_E_NOTOOLSPACE, CRect(-1, -1, -1, -1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    pBar->SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
    BorderRecordingWindow window(border, c.answer);
    document.OnResizeBorder(nullptr, &window, TRUE);
    ASSERT_EQ(window.m_requested.size(), 1u);
    EXPECT_EQ(window.m_requested[0], CRect(0, 0, 0, barHeight));
    ASSERT_EQ(window.m_set.size(), 1u);
    EXPECT_EQ(window.m_set[0], c.set);
    CRect barRect;
    pBar->GetWindowRect(barRect);
    ::MapWindowPoints(nullptr, hWndContainer, reinterpret_cast<LPPOINT>(&barRect), 2);
    EXPECT_EQ(barRect == CRect(0, 300 - barHeight, 400, 300), c.barPlaced);
  }
  // Without the container's window the document asks for nothing.
  BorderRecordingWindow window(border, S_OK);
  document.OnResizeBorder(nullptr, &window, FALSE);
  EXPECT_TRUE(window.m_requested.empty());

  pBar->DestroyWindow();
  delete pBar;
  pFrame->DestroyWindow();
  ::DestroyWindow(hWndContainer);
}

// A top-level window holding one view as its child.
class ViewHost {
 public:
  ViewHost() { m_host.CreateEx(0, AfxRegisterWndClass(0), _T("views"), WS_POPUP, CRect(0, 0, 320, 240), nullptr, 0); }
  ~ViewHost() { m_host.DestroyWindow(); }
  CWnd* wnd() { return &m_host; }

 private:
  CWnd m_host;
};

TEST(OleFrameShells, HtmlViewDrawsItsBrowserThroughOleDraw) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  wintest::BrowserDoubleLog log;
  wintest::BrowserDoubleRegistration registration(log);
  ASSERT_TRUE(registration.ok());
  COccManager* pPrevious = afxOccManager;
  AfxEnableControlContainer();
  {
    ViewHost host;
    auto* pView = new CHtmlView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, _T("page"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), host.wnd(), 1));
    ASSERT_NE(pView->m_pBrowserApp, nullptr);
    EXPECT_EQ(pView->m_wndBrowser.GetParent(), pView);
    pView->SetWindowPos(nullptr, 0, 0, 160, 120, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_FALSE(log.objectRects.empty());
    EXPECT_EQ(CRect(log.objectRects.back()), CRect(0, 0, 160, 120));

    wintest::MemoryCanvas canvas({200, 150});
    ASSERT_TRUE(canvas.valid());
    ::FillRect(canvas.dc(), CRect(0, 0, 200, 150), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CRect client;
    pView->GetClientRect(client);
    ASSERT_EQ(::OleDraw(pView->m_pBrowserApp, DVASPECT_CONTENT, canvas.dc(), client), S_OK);
    EXPECT_EQ(canvas.pixel(5, 5), wintest::kBrowserDoubleColour);
    EXPECT_EQ(canvas.pixel(155, 115), wintest::kBrowserDoubleColour);
    EXPECT_EQ(canvas.pixel(165, 125), RGB(255, 255, 255));
    pView->DestroyWindow();
  }
  EXPECT_EQ(log.liveObjects, 0);
  afxOccManager = pPrevious;
}

TEST(OleFrameShells, HtmlViewWithoutABrowserIsNotMade) {
  COccManager* pPrevious = afxOccManager;
  afxOccManager = nullptr;
  ViewHost host;
  auto* pView = new CHtmlView;  // gone with its window when creation fails
  EXPECT_FALSE(pView->Create(nullptr, _T("page"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), host.wnd(), 1));
  EXPECT_EQ(::GetWindow(host.wnd()->m_hWnd, GW_CHILD), nullptr);
  afxOccManager = pPrevious;
}

// The view answers the messages that print its visible text: where the
// text is laid out, which line shows first and where that line starts.
// (Wine's rich edit renders nothing for EM_FORMATRANGE, so the printed
// pixels are not probed here.)
TEST(OleFrameShells, RichEditViewIsARichEditThatKnowsItsVisibleText) {
  ViewHost host;
  auto* pView = new CRichEditView;  // deletes itself with its window
  ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 120), host.wnd(), 1));
  wchar_t className[32] = {};
  ::GetClassNameW(pView->m_hWnd, className, 32);
  EXPECT_STREQ(className, RICHEDIT_CLASS);
  CString text;
  for (int line = 0; line < 20; ++line) text += _T("line\r\n");
  pView->SetWindowText(text);
  pView->SendMessage(EM_LINESCROLL, 0, 3);
  EXPECT_EQ(pView->SendMessage(EM_GETFIRSTVISIBLELINE), 3);
  // The control keeps one character for each line break.
  EXPECT_EQ(pView->SendMessage(EM_LINEINDEX, 3), 15);
  CRect format;
  pView->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  CRect client;
  pView->GetClientRect(client);
  EXPECT_FALSE(format.IsRectEmpty());
  EXPECT_TRUE(CRect().IntersectRect(format, client));
  pView->DestroyWindow();
}

}  // namespace
