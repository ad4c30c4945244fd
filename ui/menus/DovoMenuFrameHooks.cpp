/*
 * Passes popup menu events to whichever of three frame classes the window turns out to be. One
 * template tries a cast for each and hands the typed frame to a generic lambda. The lambda is
 * compiled for all three, so each class must have the members it names. A null frame fails every
 * cast and gets the fallback.
 */
#include "ui/menus/DovoMenuFrameHooks.h"

#include "ui/bars/CDovoControlBar.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace dovo_menu_frame {
namespace {

// Calls `call` with the frame as its own kind; `otherwise` for other windows.
template <typename Result, typename Call>
Result WithLibraryFrame(CFrameWnd* frame, Result otherwise, Call call) {
  if (auto* plain = dynamic_cast<CDovoFrameWnd*>(frame)) return call(*plain);
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return call(*mdi);
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return call(*inPlace);
  return otherwise;
}

}  // namespace

BOOL ShowsPopupMenu(CFrameWnd* frame, CDovoPopupMenu* popup) {
  // BeforePopupShown can refuse the popup before the frame's own handler hears of it.
  if (!WithLibraryFrame(frame, TRUE, [popup](auto& kind) { return kind.m_Impl.BeforePopupShown(popup); })) {
    return FALSE;
  }
  // An MDI frame answers through ShowPopupMenu, so it is taken out ahead of the generic call.
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return mdi->ShowPopupMenu(popup);
  return WithLibraryFrame(frame, TRUE, [popup](auto& kind) { return kind.OnShowPopupMenu(popup); });
}

void ClosesPopupMenu(CFrameWnd* frame, CDovoPopupMenu* popup) {
  // The hook returns nothing, but the template needs a result, hence the 0.
  WithLibraryFrame(frame, 0, [popup](auto& kind) {
    kind.OnClosePopupMenu(popup);
    return 0;
  });
}

BOOL AcceptsTearOff(CFrameWnd* frame, CDovoPopupMenu* popup, CDovoControlBar* bar) {
  return WithLibraryFrame(frame, FALSE, [popup, bar](auto& kind) { return kind.OnTearOffMenu(popup, bar); });
}

CList<CDovoControlBar*, CDovoControlBar*>* TearOffBars(CFrameWnd* frame) {
  using BarList = CList<CDovoControlBar*, CDovoControlBar*>;
  // The cast fixes the template's Result type; a bare nullptr would deduce nullptr_t.
  return WithLibraryFrame(frame, static_cast<BarList*>(nullptr),
                          [](auto& kind) { return &kind.m_Impl.m_listTearOffToolbars; });
}

CDovoControlBar* FindControlBar(CFrameWnd* frame, UINT id) {
  const auto hasId = [id](CWnd* bar) {
    return bar != nullptr && bar->GetSafeHwnd() != nullptr && bar->GetDlgCtrlID() == static_cast<int>(id);
  };
  // Torn-off bars are searched first, so one of them wins over a docked bar with the same ID.
  if (CList<CDovoControlBar*, CDovoControlBar*>* tornOff = TearOffBars(frame)) {
    for (POSITION position = tornOff->GetHeadPosition(); position != nullptr;) {
      CDovoControlBar* bar = tornOff->GetNext(position);
      if (hasId(bar)) return bar;
    }
  }
  CDovoDockManager* dockManager = WithLibraryFrame(frame, static_cast<CDovoDockManager*>(nullptr),
                                                   [](auto& kind) { return kind.GetDockManager(); });
  if (dockManager == nullptr) return nullptr;
  const auto& docked = dockManager->GetControlBars();
  for (POSITION position = docked.GetHeadPosition(); position != nullptr;) {
    // Another kind of docked bar casts to null, which hasId rejects.
    auto* bar = dynamic_cast<CDovoControlBar*>(docked.GetNext(position));
    if (hasId(bar)) return bar;
  }
  return nullptr;
}

}  // namespace dovo_menu_frame
