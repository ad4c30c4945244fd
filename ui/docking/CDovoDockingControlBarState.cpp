/*
 * Carries a pane's remembered places through an archive and its settings from one pane to another.
 * Storing first refreshes a remembered rectangle from the live window, then writes the floating
 * rectangle, the docked rectangle and a floating flag. Loading depends on that same order.
 */
#include "ui/docking/CDovoDockingControlBar.h"

namespace {

// A rectangle as four 32-bit values, left, top, right, bottom.
void ReadRect(CArchive& ar, CRect& rect) {
  RECT read;
  // CArchive::Read reports a short read through its count and does not throw, so the count is
  // checked here.
  if (ar.Read(&read, sizeof(read)) != sizeof(read)) AfxThrowArchiveException(CArchiveException::endOfFile);
  rect = read;
}

void WriteRect(CArchive& ar, const CRect& rect) {
  const RECT written = rect;
  ar.Write(&written, sizeof(written));
}

}  // namespace

void CDovoDockingControlBar::Serialize(CArchive& ar) {
  CDovoControlBar::Serialize(ar);
  CDovoRecentDockInfo& recent = m_recentDockInfo;
  if (ar.IsStoring()) {
    if (FloatsAlone()) {
      GetParentMiniFrame()->GetWindowRect(recent.m_rectRecentFloatingRect);
    } else {
      StoreRecentDockedRect();
    }
    WriteRect(ar, recent.m_rectRecentFloatingRect);
    WriteRect(ar, recent.m_recentSliderInfo.m_rectDockedRect);
    ar << static_cast<DWORD>(IsFloating() ? 1 : 0);
    return;
  }
  // Read whole before any of it is taken: a short record changes nothing.
  CRect floatingRect;
  CRect dockedRect;
  DWORD floating = 0;
  ReadRect(ar, floatingRect);
  ReadRect(ar, dockedRect);
  ar >> floating;
  recent.m_rectRecentFloatingRect = floatingRect;
  // One stored rectangle fills both fields, so the saved and the recent docked place agree after
  // loading.
  m_rectSavedDockedRect = dockedRect;
  recent.m_recentSliderInfo.m_rectDockedRect = dockedRect;
  m_bRecentFloatingState = floating != 0;
}

void CDovoDockingControlBar::CopyState(CDovoBaseControlBar* pOrgBar) {
  CDovoControlBar::CopyState(pOrgBar);
  auto* source = dynamic_cast<CDovoDockingControlBar*>(pOrgBar);
  // A source of another bar class has given its base state by now; the fields below exist only in
  // docking panes.
  if (source == nullptr) return;
  m_fullRect = source->m_fullRect;
  m_slideMode = source->GetSlideMode();
  m_showCounter = source->m_showCounter;
  m_autoHideAll = source->IsAutoHideAllEnabled();
}
