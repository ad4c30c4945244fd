/*
 * Checks whether a range of cells may be overwritten, asks the user where needed, and clears the
 * range. CanReplaceRange and ClearRange share CheckRangeCells, which refuses a range before it
 * asks about it. The caller's asked flag carries an earlier consent on to further ranges.
 */
#include <algorithm>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const UINT kClearQuestion = 17147;
const UINT kReplaceQuestion = 17148;

BOOL AskOkCancel(UINT question) {
  CString text;
  text.LoadString(question);
  return AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

}  // namespace

BOOL CDovoGridCtrl::ConfirmClearCells(CDovoGridItem* /*item*/) { return AskOkCancel(kClearQuestion); }

BOOL CDovoGridCtrl::ConfirmReplaceCells(CDovoGridItem* /*item*/) { return AskOkCancel(kReplaceQuestion); }

void CDovoGridCtrl::ForEachCellInRange(const CDovoGridRange& range, const std::function<void(CDovoGridItem*)>& step) {
  if (!range.IsValid()) return;
  // The walk takes a plain function and a context pointer, so the lambda captures nothing and the
  // address of the step travels as the context.
  auto callStep = [](CDovoGridItem* item, const CDovoGridRange& /*range*/, void* context) {
    (*static_cast<const std::function<void(CDovoGridItem*)>*>(context))(item);
  };
  ForEachRowInRange(range, nullptr, nullptr, nullptr, nullptr, callStep,
                    const_cast<std::function<void(CDovoGridItem*)>*>(&step));
}

// Every cell is checked, and the question asked, before any cell changes: a
// range is taken whole or not at all.
BOOL CDovoGridCtrl::CheckRangeCells(const CDovoGridRange& range, BOOL confirm, BOOL* asked, BOOL replaceQuestion) {
  if (m_bReadOnly) return FALSE;
  std::vector<CDovoGridRange> blocks;
  if (GetMergedBlocksInRange(range, blocks) != 0) return FALSE;

  bool editable = true;
  int cells = 0;
  CDovoGridItem* firstWithValue = nullptr;
  ForEachCellInRange(range, [&](CDovoGridItem* item) {
    ++cells;
    if (!item->IsEnabled() || !item->IsAllowEdit()) editable = false;
    // The question is only for values that would be lost: a range of empty cells passes without
    // it. The first cell with a value is handed to the question.
    if (firstWithValue == nullptr && item->GetValue().vt != VT_EMPTY) firstWithValue = item;
  });
  if (!editable || cells == 0) return FALSE;

  const bool askNow = confirm && (asked == nullptr || !*asked) && firstWithValue != nullptr;
  if (!askNow) return TRUE;
  const BOOL ok = replaceQuestion ? ConfirmReplaceCells(firstWithValue) : ConfirmClearCells(firstWithValue);
  // Only consent is remembered. With three ranges sharing one flag, OK at the first spares the
  // other two the question, while Cancel leaves the flag unset.
  if (asked != nullptr && ok) *asked = TRUE;
  return ok;
}

BOOL CDovoGridCtrl::CanReplaceRange(const CDovoGridRange& range, BOOL confirm, BOOL* asked, BOOL replaceQuestion) {
  return CheckRangeCells(range, confirm, asked, replaceQuestion);
}

BOOL CDovoGridCtrl::ClearRange(const CDovoGridRange& range, BOOL updateWindow, BOOL confirm, BOOL* asked) {
  if (!CheckRangeCells(range, confirm, asked, FALSE)) return FALSE;
  const bool hasWindow = GetSafeHwnd() != nullptr;
  BOOL cleared = TRUE;
  ForEachCellInRange(range, [&](CDovoGridItem* item) {
    if (hasWindow) InvalidateRect(item->GetRect());
    // A cell that cannot be reset does not stop the walk; the others are still reset and the
    // result is FALSE.
    if (!item->Reset(FALSE)) cleared = FALSE;
  });
  if (updateWindow && hasWindow) UpdateWindow();
  return cleared;
}
