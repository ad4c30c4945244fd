/*
 * Opens the library's preview for a view unless the ribbon shows its backstage print page or a
 * preview window already exists; a failed start ends in a message box.
 */
#include <memory>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoPrintPreviewHost.h"
#include "ui/frames/CDovoPrintPreviewView.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void DOVOPrintPreview(CView* pView) {
  if (pView == nullptr) return;
  if (CDovoRibbonBar* ribbon = PrintPreviewHostRibbon(PrintPreviewHostFrame(pView))) {
    if (ribbon->ShowBackstagePrintView()) return;
  }
  if (CDovoPrintPreviewView* open = CDovoPrintPreviewView::GetActivePreview()) {
    // A registered preview without a window does not stand in the way.
    if (open->GetSafeHwnd() != nullptr) return;
  }
  // The preview outlives this call, so its state must be on the heap; if the start fails, the
  // pointer frees it.
  auto state = std::make_unique<CPrintPreviewState>();
  // The preview's bar and toolbar come from the library's resources.
  CDovoLocalResource libraryResources;
  if (pView->DoPrintPreview(CDovoPrintPreviewView::kHostBarTemplate, pView, RUNTIME_CLASS(CDovoPrintPreviewView),
                            state.get())) {
    state.release();  // the preview's now
    return;
  }
  AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
}
