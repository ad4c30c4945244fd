/*
 * Moves cell data between the grid and the clipboard through the serialize manager. Paste picks
 * the target cell, and PasteFromDataObject reads, checks and applies the data, then repaints. A
 * cut mark that is still current goes along with the paste and is dropped once that succeeds.
 */
#include <memory>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const DWORD kWholeRowsFormat = 1;

}  // namespace

BOOL CDovoGridCtrl::Cut(DWORD flags) {
  // Copy comes first: if it fails, nothing is removed from the grid.
  if (!Copy(flags)) return FALSE;
  if (m_pSerializeManager != nullptr && m_pSerializeManager->GetClipboardFormatType() == kWholeRowsFormat) {
    return DeleteSelectedRows();
  }
  return ClearSelectedCells(FALSE);
}

// The mark of a cut belongs to the data this grid placed: once the
// clipboard has changed, or it has been pasted, it clears nothing more.
BOOL CDovoGridCtrl::IsCutMarkCurrent() const {
  return m_bCutPending && ::GetClipboardOwner() == GetSafeHwnd() &&
         ::GetClipboardSequenceNumber() == m_dwCutClipboardSequence;
}

BOOL CDovoGridCtrl::Paste() {
  if (m_bReadOnly || IsCurrentRowEditing()) return FALSE;
  COleDataObject data;
  if (!data.AttachClipboard()) return FALSE;
  int row = m_idActive.m_nRow < 0 ? 0 : m_idActive.m_nRow;
  // A whole-row selection pastes from column 0, whichever cell is active.
  int column = m_idActive.m_nColumn < 0 || m_bWholeRowSel ? 0 : m_idActive.m_nColumn;
  return PasteFromDataObject(&data, row, column, TRUE);
}

BOOL CDovoGridCtrl::PasteFromDataObject(COleDataObject* data, int row, int column, BOOL redraw) {
  if (m_pSerializeManager == nullptr || m_bReadOnly || data == nullptr) return FALSE;
  const CLIPFORMAT format = static_cast<CLIPFORMAT>(m_pSerializeManager->GetClipboardFormat());
  if (!data->IsDataAvailable(format)) return FALSE;
  const CRect selection = GetSelectionBorderRect();
  // Copied before the paste, so the old ranges can be repainted even if the selection list
  // changes.
  std::vector<CDovoGridRange> ranges;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) ranges.push_back(*m_lstSel.GetNext(pos));
  const BOOL cut = IsCutMarkCurrent();
  BOOL pasted = FALSE;
  {
    // The inner block releases the file before DoPaste runs.
    std::unique_ptr<CFile> file(data->GetFileData(format));
    if (file == nullptr) return FALSE;
    pasted = m_pSerializeManager->ReadFromFile(*file) && m_pSerializeManager->CanPaste(row, column, cut);
  }
  if (pasted) pasted = m_pSerializeManager->DoPaste(row, column, cut);
  // A failed paste keeps the mark, so a retry can still count as a cut.
  if (pasted && cut) m_bCutPending = FALSE;
  if (GetSafeHwnd() != nullptr) {
    InvalidateRect(selection);
    for (const CDovoGridRange& range : ranges) {
      if (range.IsValid()) InvalidateRect(GetRangeRect(range, TRUE));
    }
    if (redraw) UpdateWindow();
  }
  return pasted;
}
