#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The ribbon: a bar of tabbed command categories at the top of a frame,
// which may take over the frame's caption row.
class CDovoRibbonBar : public CDovoControlBar {
 public:
  explicit CDovoRibbonBar(BOOL bReplaceFrameCaption = TRUE) : m_bReplaceFrameCaption(bReplaceFrameCaption) {}

  BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
  // The height of the caption row the bar draws; 0 while the frame keeps its caption.
  virtual int GetCaptionHeight() const { return m_nCaptionHeight; }

 protected:
  int m_nCaptionHeight = 0;
  BOOL m_bReplaceFrameCaption;
};
