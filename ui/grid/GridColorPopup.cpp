/*
 * Links a colour picker popup to a grid: a picked colour goes to the grid's current item, and the
 * grid is told when the popup's window is destroyed. Both paths first look the grid up by its
 * window handle, so nothing is called once that window is gone.
 */
#include "ui/grid/GridColorPopup.h"

#include "ui/grid/CDovoGridCtrl.h"

BEGIN_MESSAGE_MAP(GridColorPopup, CColorPopup)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const CList<COLORREF, COLORREF> kNoDocumentColors;

}  // namespace

GridColorPopup::GridColorPopup(CDovoGridCtrl* grid, const CArray<COLORREF, COLORREF>& colors, COLORREF color,
                               int columns, COLORREF colorAutomatic)
    : CColorPopup(colors, color, nullptr, nullptr, nullptr, kNoDocumentColors, columns, -1, -1, colorAutomatic,
                  static_cast<UINT>(-1)),
      m_hGrid(grid->GetSafeHwnd()) {
  m_pOwnerGrid = grid;
}

CDovoGridCtrl* GridColorPopup::LiveGrid() const {
  // A grid being torn down is no longer a grid to call.
  CWnd* grid = CWnd::FromHandlePermanent(m_hGrid);
  // Only a living CWnd is in the permanent map; the class check covers a handle since reused by
  // another window.
  return grid != nullptr && grid->IsKindOf(RUNTIME_CLASS(CDovoGridCtrl)) ? static_cast<CDovoGridCtrl*>(grid) : nullptr;
}

void GridColorPopup::PassColorToGrid(COLORREF color) {
  if (CDovoGridCtrl* grid = LiveGrid()) grid->SetColorOfCurrentItem(color);
}

void GridColorPopup::OnDestroy() {
  if (CDovoGridCtrl* grid = LiveGrid()) grid->OnColorPopupClosed();
  CColorPopup::OnDestroy();
}
