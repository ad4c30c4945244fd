/*
 * Saves a dock manager's layout to the registry. SaveState lets the bars, auto-hidden panes and
 * mini frames save themselves, then has Serialize write the layout into a memory file and stores
 * those bytes as one value under the key from DovoDockLayoutKey. Serialize writes five runs in a
 * fixed order, each led by its count: fixed tabbed panes, docked items, floating frames,
 * auto-hidden panes and hidden bars. A reader must take the same values in the same order.
 */
#include <cstdlib>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutRecord.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

namespace {

constexpr wchar_t kSection[] = L"DOVODockManagers";

// Toolbars keep their state through the workspace and the frame.
BOOL SavesOwnState(CDovoBaseControlBar* bar) {
  if (dynamic_cast<CDovoDockingControlBar*>(bar) != nullptr) return TRUE;
  return dynamic_cast<CDovoControlBar*>(bar) != nullptr && dynamic_cast<CDovoToolBar*>(bar) == nullptr;
}

CDovoDockingControlBar* FirstPaneOf(CDovoBaseControlBar* entry) {
  // Null when the entry is no slider, or when its first bar is missing or no docking pane;
  // Serialize drops such entries before it counts.
  auto* slider = dynamic_cast<CDovoSlider*>(entry);
  return slider != nullptr ? dynamic_cast<CDovoDockingControlBar*>(slider->GetFirstBar()) : nullptr;
}

BOOL IsFloatableSlider(CDovoBaseControlBar* bar) {
  auto* slider = dynamic_cast<CDovoSlider*>(bar);
  return slider != nullptr && slider->AnyBarCanFloatByStyle();
}

BOOL IsFloatablePane(CDovoBaseControlBar* bar) {
  return dynamic_cast<CDovoDockingControlBar*>(bar) != nullptr && bar->CanFloatByStyle();
}

void WriteDockedItem(CArchive& ar, CDovoBaseControlBar* bar) {
  // A leading 0 announces a slider's own record, a leading 1 a single pane's ID.
  if (auto* slider = dynamic_cast<CDovoSlider*>(bar)) {
    ar << 0;
    slider->Serialize(ar);
    return;
  }
  const int id = bar->GetDlgCtrlID();
  ar << 1 << id;
  // An ID of -1 singles out no pane, so the first tab's ID follows, or 0 without a tab. Pane 120
  // writes 1, 120; a tabbed pane with ID -1 whose first tab is 305 writes 1, -1, 305.
  if (id != -1) return;
  auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
  CWnd* first = tabbed != nullptr ? tabbed->GetTab(0) : nullptr;
  ar << (first != nullptr ? first->GetDlgCtrlID() : 0);
}

void WriteAutoHideRecord(CArchive& ar, CDovoDockingControlBar& pane) {
  // The real visibility is recorded only while panes show through their auto-hide bar; otherwise
  // the record says visible.
  const BOOL visible = CDovoDockingControlBar::m_showThroughAutoHideBar ? pane.IsVisible() : TRUE;
  CRect rect;
  pane.GetWindowRect(rect);
  if (rect.IsRectEmpty()) rect = pane.m_rectSavedDockedRect;
  ar << pane.GetDlgCtrlID() << static_cast<int>(pane.GetCurrentAlignment()) << static_cast<int>(visible) << 0;
  ar << rect.left << rect.top << rect.right << rect.bottom;
  const CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
  // Without a toolbar three ones take the place of its flags, so the record has the same number of
  // values either way.
  if (toolBar == nullptr) {
    ar << 1 << 1 << 1;
    return;
  }
  ar << toolBar->m_bFirstDockingSwitch << toolBar->m_bSecondDockingSwitch << toolBar->m_bAutoHideText;
}

}  // namespace

CString DovoDockLayoutKey(LPCTSTR profileName, UINT id) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  CString key;
  // No separator is added between path and name. An id of 5 ends the key in "DOVODockManager-5".
  key.Format(L"%sDOVODockManager-%d", static_cast<LPCTSTR>(path), static_cast<int>(id));
  return key;
}

BOOL CDovoDockManager::SaveState(LPCTSTR lpszProfileName, UINT uiID) {
  m_bSavingState = TRUE;
  const CString key = DovoDockLayoutKey(lpszProfileName, uiID);
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (SavesOwnState(bar)) bar->SaveState(lpszProfileName);
  }
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    auto* slider = dynamic_cast<CDovoSlider*>(m_lstAutoHideBars.GetNext(position));
    if (slider == nullptr || !slider->IsDefault()) continue;
    if (CDovoBaseControlBar* pane = slider->GetFirstBar()) pane->SaveState(lpszProfileName);
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    m_lstMiniFrames.GetNext(position)->SaveState(lpszProfileName, static_cast<UINT>(-1));
  }

  BOOL saved = FALSE;
  try {
    CMemFile file(1024);
    {
      // Close flushes the archive's 4096-byte buffer into the file, so the length is complete only
      // after this block.
      CArchive ar(&file, CArchive::store, 4096);
      Serialize(ar);
      ar.Close();
    }
    // Detach hands the buffer over and leaves the file empty, so the length is read first. The
    // block then belongs to this function, and free matches the C runtime allocation CMemFile
    // uses.
    const UINT length = static_cast<UINT>(file.GetLength());
    BYTE* block = file.Detach();
    CDovoRegistryHolder holder;
    CDovoRegistry& registry = holder.Create(FALSE, FALSE);
    // With an empty key nothing is written and the result is FALSE, though the bars above were
    // still asked to save. Their own results do not count here.
    saved = !key.IsEmpty() && registry.CreateKey(key) && registry.Write(kDovoDockLayoutValue, block, length);
    free(block);
  } catch (CMemoryException* error) {
    error->Delete();
    saved = FALSE;
  }
  m_bSavingState = FALSE;
  return saved;
}

void CDovoDockManager::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) {
    m_pLoadedLayout = DovoReadDockLayout(ar, *this);
    return;
  }
  // An empty tabbed pane that may float has nothing to save: it leaves.
  BarList bars;
  // UnDockControlBar can take a pane out of m_lstControlBars, so the walk runs over a copy whose
  // positions stay valid.
  bars.AddTail(&m_lstControlBars);
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bars.GetNext(position));
    if (tabbed != nullptr && tabbed->GetTabsNum() == 0 && tabbed->CanFloatByStyle()) tabbed->UnDockControlBar();
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    m_lstMiniFrames.GetNext(position)->ValidateHostedBar();
  }

  CList<CDovoBaseTabbedBar*, CDovoBaseTabbedBar*> fixedTabbed;
  int docked = 0;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
    if (tabbed != nullptr && !tabbed->CanFloatByStyle()) fixedTabbed.AddTail(tabbed);
    // This count is written ahead of the items, so the test must stay the same as in the writing
    // loop below. A fixed tabbed pane fails it and goes into the first run only.
    if (IsFloatablePane(bar) || IsFloatableSlider(bar)) docked++;
  }
  ar << static_cast<int>(fixedTabbed.GetCount());
  for (POSITION position = fixedTabbed.GetHeadPosition(); position != nullptr;) {
    CDovoBaseTabbedBar* tabbed = fixedTabbed.GetNext(position);
    ar << tabbed->GetDlgCtrlID();
    tabbed->SerializeTabWnd(ar);
  }
  ar << docked;
  for (POSITION position = m_lstControlBars.GetTailPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetPrev(position);
    if (IsFloatablePane(bar) || IsFloatableSlider(bar)) WriteDockedItem(ar, bar);
  }

  CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*> frames;
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    // Empty frames are dropped before counting: three frames, one of them empty, give a count of 2
    // and two objects.
    if (frame->GetBarCount() > 0) frames.AddTail(frame);
  }
  ar << static_cast<int>(frames.GetCount());
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) ar.WriteObject(frames.GetNext(position));

  // The count is that of the records written: an entry with no pane to
  // write would leave a reader one record short.
  CList<CDovoDockingControlBar*, CDovoDockingControlBar*> autoHidden;
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    if (CDovoDockingControlBar* pane = FirstPaneOf(m_lstAutoHideBars.GetNext(position))) autoHidden.AddTail(pane);
  }
  ar << static_cast<int>(autoHidden.GetCount());
  for (POSITION position = autoHidden.GetHeadPosition(); position != nullptr;) {
    WriteAutoHideRecord(ar, *autoHidden.GetNext(position));
  }

  ar << static_cast<int>(m_lstHiddenBars.GetCount());
  for (POSITION position = m_lstHiddenBars.GetHeadPosition(); position != nullptr;) {
    // The count is that of the whole list, so a handle that leads to no docking pane still writes
    // a value, -1. Panes 101 and 103 with a plain window between them give 3, 101, -1, 103.
    CWnd* window = CWnd::FromHandlePermanent(m_lstHiddenBars.GetNext(position));
    ar << (dynamic_cast<CDovoDockingControlBar*>(window) != nullptr ? window->GetDlgCtrlID() : -1);
  }
}
