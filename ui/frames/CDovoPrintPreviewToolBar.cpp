/*
 * Gives the preview toolbar its tooltips under the library's resources, and takes the bar out of
 * the frame's dock manager when its window is destroyed.
 */
#include "ui/frames/CDovoPrintPreviewToolBar.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoLocalResource.h"

IMPLEMENT_DYNAMIC(CDovoPrintPreviewToolBar, CDovoToolBar)

BEGIN_MESSAGE_MAP(CDovoPrintPreviewToolBar, CDovoToolBar)
ON_WM_DESTROY()
END_MESSAGE_MAP()

INT_PTR CDovoPrintPreviewToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  // The tips are the library's texts.
  CDovoLocalResource libraryResources;
  return CDovoToolBar::OnToolHitTest(point, pTI);
}

void CDovoPrintPreviewToolBar::OnDestroy() {
  // This comes before the base class's handling, while the parent frame can still be reached.
  if (CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetParentFrame())) {
    manager->RemoveControlBarFromDockManager(this, FALSE, FALSE, FALSE);
  }
  CDovoToolBar::OnDestroy();
}
