#pragma once
#include <afxext.h>

// A splitter whose bars, boxes and pane borders follow the current look,
// and which places no pane before all of them exist.
class CDovoSplitterWnd : public CSplitterWnd {
  DECLARE_DYNAMIC(CDovoSplitterWnd)

 public:
  CDovoSplitterWnd() = default;
  ~CDovoSplitterWnd() override = default;

  // Nothing moves while a static splitter's panes are still being made.
  void RecalcLayout() override;
  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;
};
