#pragma once
#include <afxext.h>
#include <afxwin.h>

#include "app/shell/CZephodeMailPreviewView.h"

// The preview view as the test sees it: its painting callable on any DC.
class ProbedPreviewView : public CZephodeMailPreviewView {
  DECLARE_DYNCREATE(ProbedPreviewView)

 public:
  using CZephodeMailPreviewView::OnDraw;
};

// The lower right corner of the main window in small: a frame whose client
// is a splitter of two rows, a blank view over the preview view. It deletes
// itself with its window.
class PreviewTestFrame : public CFrameWnd {
 public:
  // A new frame of the given outer size, shown without activation; null
  // when it could not be made.
  static PreviewTestFrame* Open(CSize size);

  ProbedPreviewView* Preview();
  // Where a child of the view lies, in the view's client coordinates.
  CRect PlaceInPreview(CWnd& child);

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

  CSplitterWnd m_rows;
};
