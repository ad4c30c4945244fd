#pragma once
#include "platform/mfc/CWnd.h"
#include "platform/mfc/DropEffect.h"

class CDC;
class CDocument;
class COleDataObject;
class CFrameWnd;
class CPreviewView;
struct CPrintInfo;
struct CPrintPreviewState;

// A window that shows a document. It is made by its frame (or a splitter)
// from a run-time class, joins its document when created, and deletes
// itself when its window goes. Commands reach it first, then its document.
class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CDocument* GetDocument() const { return m_pDocument; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  virtual void OnInitialUpdate();
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual BOOL IsSelected(const CObject* pDocItem) const;

  // Printing: prepare (page range, printer DC), begin, then for each page
  // prepare the DC and print, then end. Print preview runs the same steps
  // against a page image.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
  // The print dialog, or for preview and direct printing the job's own
  // printer and else the application's (CWinApp); FALSE when cancelled or
  // when there is no printer.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  // Puts the top-level frame into preview mode and shows pPrintView's pages
  // in a view of pPreviewViewClass under the dialog bar nIDResource; the
  // preview owns pState from then on. FALSE leaves pState to the caller.
  BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                      CPrintPreviewState* pState);

 protected:
  CView();
  ~CView() override;

  friend class CDocument;
  friend class CFrameWnd;
  friend class CSplitterWnd;
  friend class CPreviewView;

  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
  virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

  // Drag and drop onto a view registered with a COleDropTarget; by
  // default a view accepts nothing.
  friend class COleDropTarget;
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual DROPEFFECT OnDropEx(COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList, CPoint point);
  virtual void OnDragLeave();
  virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);

  void PostNcDestroy() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
  afx_msg void OnFilePrint();
  // The standard preview: this view's pages under the bar of
  // AFX_IDD_PREVIEW_TOOLBAR (afxprint.rc); a preview that cannot start
  // says so with AFX_IDP_COMMAND_FAILURE.
  afx_msg void OnFilePrintPreview();

  CDocument* m_pDocument;  // not owned: the document owns its views' list

  DECLARE_MESSAGE_MAP()
};
