#pragma once
#include "platform/mfc/AfxDefs.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;
struct CRuntimeClass;

// What a frame passes down while it creates its client windows: the view
// class to make, the document the views show and the template behind both.
// The frame's creation hands it on through CREATESTRUCT::lpCreateParams.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};
