#include "platform/mfc/CSharedFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const UINT kDragDataGrowBytes = 4096;

// The drag source's data, released by its maker's reference.
struct DataSourceReference {
  COleDataSource* source = new COleDataSource;
  ~DataSourceReference() { source->InternalRelease(); }
};

}  // namespace

void CDovoGridCtrl::StartDragTracking(CPoint point) {
  ResetDragTracking();
  m_ptClick = point;
  m_bDragArmed = TRUE;
}

void CDovoGridCtrl::StopDragTracking() {
  ResetDragTracking();
  m_ptClick = CPoint(0, 0);
  HideDropMarkers();
}

void CDovoGridCtrl::ResetDragTracking() {
  m_bDragArmed = FALSE;
  m_bDragFromGrid = FALSE;
  m_bDragOver = FALSE;
  m_bWholeRowDrag = FALSE;
  m_idDragSource = CDovoGridItemID(0, 0);
  m_idDropTarget = CDovoGridItemID(0, 0);
  m_nDropEffect = 0;
  m_nDropPosition = 2;
}

// The selection leaves as the serialize manager writes it. A move is known
// only from what the drag loop answers: then, and only then, the source is
// cleared or removed, once, sparing whatever a drop on this grid wrote.
BOOL CDovoGridCtrl::DoDragCells(CPoint /*point*/) {
  if (m_bDragFromGrid) return FALSE;
  CDovoGridItemID source;
  if (CDovoGridRow* row = HitTestRowHeader(m_ptClick)) {
    m_bWholeRowDrag = TRUE;
    source = CDovoGridItemID(row->GetRowId(), 0);
  } else {
    CDovoGridItem* item = nullptr;
    HitTest(m_ptClick, source, item);
  }
  if (source.IsAll() || (source.m_nRow < 0 && source.m_nColumn < 0)) return FALSE;
  m_idDragSource = source;
  if (OnBeginDrag(m_ptClick)) return TRUE;
  if (m_pSerializeManager == nullptr) return FALSE;

  DataSourceReference data;
  m_bDragFromGrid = TRUE;
  HGLOBAL memory = nullptr;
  try {
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kDragDataGrowBytes);
    if (m_pSerializeManager->PrepareDataFromSelection() && m_pSerializeManager->WriteToFile(file)) {
      memory = file.Detach();
    }
  } catch (CException* e) {
    e->Delete();
  }
  if (memory == nullptr) {
    m_bDragFromGrid = FALSE;
    m_pSerializeManager->CleanUp();
    return FALSE;
  }
  data.source->CacheGlobalData(static_cast<CLIPFORMAT>(m_pSerializeManager->GetClipboardFormat()), memory);

  const DROPEFFECT effect = data.source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
  if (effect == DROPEFFECT_MOVE && m_pSerializeManager->RemoveMovedSource() && GetSafeHwnd() != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  StopDragTracking();
  m_pSerializeManager->CleanUp();
  return TRUE;
}
