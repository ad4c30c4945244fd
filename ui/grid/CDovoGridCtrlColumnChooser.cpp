/*
 * Shows, hides and refreshes the grid's column chooser. The chooser is created on the first show
 * and later only hidden and shown again, while m_bColumnChooserVisible keeps the wanted state
 * beside the window's real visibility. When OnHideColumnChooser runs, the flag is cleared and the
 * grid's owner is told.
 */
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Where a chooser opens when none was placed yet: this large, at the grid's
// right edge, this far below its top.
const int kDefaultChooserSize = 100;
const int kDefaultChooserDrop = 50;

}  // namespace

void CDovoGridCtrl::ShowColumnsChooser(BOOL show, BOOL themed) {
  if (!show) {
    if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr) {
      m_pColumnChooser->ShowWindow(SW_HIDE);
    }
    m_bColumnChooserVisible = FALSE;
    return;
  }
  if (m_pColumnChooser == nullptr) {
    // With the grid's right edge at 800 and its top at 200 on the screen, the chooser opens from
    // (700, 250) to (800, 350).
    if (m_rectColumnChooser.IsRectEmpty()) {
      CRect grid;
      GetWindowRect(grid);
      m_rectColumnChooser = CRect(grid.right - kDefaultChooserSize, grid.top + kDefaultChooserDrop, grid.right,
                                  grid.top + kDefaultChooserDrop + kDefaultChooserSize);
    }
    // A frame deletes itself with its window, also with one that failed
    // to come up.
    auto* chooser = new CDovoGridColumnChooser(m_Columns);
    chooser->SetThemed(m_bColumnChooserThemed);
    // m_pColumnChooser stays null on failure, so the next show starts over with a new frame.
    if (!chooser->Create(this, m_rectColumnChooser, this)) return;
    m_pColumnChooser = chooser;
  }
  if (m_pColumnChooser->GetList().IsThemed() != themed) {
    // Remembered as well, because a chooser created later starts with this setting.
    m_bColumnChooserThemed = themed;
    m_pColumnChooser->SetThemed(themed);
    if (m_pColumnChooser->IsWindowVisible()) {
      m_pColumnChooser->RedrawWindow(nullptr, nullptr,
                                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
  }
  // The chooser appears without taking the activation away from the window being worked in.
  m_pColumnChooser->ShowWindow(SW_SHOWNOACTIVATE);
  m_bColumnChooserVisible = TRUE;
}

BOOL CDovoGridCtrl::IsColumnsChooserVisible() const {
  return m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr &&
         m_pColumnChooser->IsWindowVisible();
}

void CDovoGridCtrl::OnHideColumnChooser() {
  m_bColumnChooserVisible = FALSE;
  CWnd* owner = GetOwner();
  // GetOwner falls back to the parent when no owner was set.
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  owner->SendMessage(DOVO_WM_GRID_ON_HIDE_COLUMNCHOOSER);
}

void CDovoGridCtrl::UpdateColumnChooser() {
  if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr) m_pColumnChooser->RebuildList();
}
