/*
 * Finds the OLE item active in place in a frame and switches the frame's caption as its menus come
 * and go.
 */
#include "ui/frames/InPlaceActiveItem.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoPrintPreviewView.h"

COleClientItem* FindInPlaceActiveItem(CFrameWnd& frame) {
  CFrameWnd* active = frame.GetActiveFrame();
  CView* view = active != nullptr ? active->GetActiveView() : nullptr;
  if (view == nullptr || view->IsKindOf(RUNTIME_CLASS(CDovoPrintPreviewView))) return nullptr;
  CDocument* document = view->GetDocument();
  if (document == nullptr || !document->IsKindOf(RUNTIME_CLASS(COleDocument))) return nullptr;
  // The IsKindOf check above is what makes this static cast valid.
  return static_cast<COleDocument*>(document)->GetInPlaceActiveItem(view);
}

BOOL HasInPlaceUserInterface(const COleClientItem* item) {
  return item != nullptr && item->m_pInPlaceFrame != nullptr && item->GetItemState() == COleClientItem::activeUIState;
}

void ApplyInPlaceCaption(CFrameWnd& frame, BOOL inPlace, BOOL hadCaption) {
  // Only a frame without a caption of its own gains WS_CAPTION, and only such a frame loses it
  // again.
  if (!hadCaption) {
    if (inPlace) {
      frame.ModifyStyle(0, WS_CAPTION);
    } else {
      frame.ModifyStyle(WS_CAPTION, 0);
    }
  }
  // Posted, not sent, so the look is applied after this call has returned.
  frame.PostMessage(DOVO_WM_CHANGEVISUALMANAGER);
}
