/*
 * Puts the pane back to its original buttons by replacing the present ones with clones, and does
 * so after loading when the loaded buttons differ from the originals in number or in pairwise
 * comparison.
 */
#include <memory>

#include "ui/bars/CDovoOutlookBarPane.h"

BOOL CDovoOutlookBarPane::RestoreInitialButtons() {
  const CList<CDovoToolbarButton*, CDovoToolbarButton*>& initial = GetOriginalButtons();
  if (initial.IsEmpty()) return FALSE;
  RemoveAllButtons();
  for (POSITION position = initial.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* source = initial.GetNext(position);
    // The clone has the source's runtime class. The pointer frees it unless InsertButton returns
    // an index, and then lets it go.
    std::unique_ptr<CDovoToolbarButton> copy(
        static_cast<CDovoToolbarButton*>(source->GetRuntimeClass()->CreateObject()));
    if (copy == nullptr) continue;
    copy->CopyFrom(*source);
    copy->OnChangeParentWnd(this);
    if (InsertButton(copy.get()) >= 0) copy.release();
  }
  AdjustLocations();
  Redraw();
  return TRUE;
}

// TRUE means the buttons were replaced; an empty or matching list gives FALSE.
BOOL CDovoOutlookBarPane::CheckLoadedButtons(const CList<CDovoToolbarButton*, CDovoToolbarButton*>& loaded) {
  if (loaded.IsEmpty()) return FALSE;
  const CList<CDovoToolbarButton*, CDovoToolbarButton*>& initial = GetOriginalButtons();
  BOOL same = loaded.GetCount() == initial.GetCount();
  for (POSITION l = loaded.GetHeadPosition(), i = initial.GetHeadPosition(); same && l != nullptr && i != nullptr;) {
    same = loaded.GetNext(l)->CompareWith(*initial.GetNext(i));
  }
  // Buttons saved by another version of the application give way to the
  // ones it starts with now; without those, the loaded ones stay.
  return !same && RestoreInitialButtons();
}
