/*
 * Loads a stored docking layout from the registry into a record, leaving the making of windows for
 * later. LoadState first has bars, auto-hidden panes and mini frames load their own states, then
 * opens the layout block as an archive and serializes from it. DovoReadDockLayout takes the lists
 * in a fixed order through one LayoutReader. The stream has no names to find a place by, so each
 * read must match what was stored in type and order. Bad data throws, and LoadState turns that
 * into FALSE with no layout kept.
 */
#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DovoDockLayoutCheck.h"
#include "ui/docking/DovoDockLayoutRecord.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/DovoArchiveCount.h"

namespace {

// Layout trees nest one node per split; no real frame comes near this.
constexpr int kMaxTreeDepth = 64;
// The smallest stored size of one entry of each counted list.
constexpr UINT kIdBytes = 4;
// Two bytes for the tag of a class the archive has already met, then style 4, rectangle 16, and
// visibility, bar id, button flags and pinned at 4 each. A frame with a tree takes more, so this
// is a lower bound.
constexpr UINT kMiniFrameBytes = 2 + 36;
// Id, alignment, visibility and sibling count take 16 bytes, the rectangle 16 and the three group
// values 12, which makes 44 for an entry with no siblings.
constexpr UINT kAutoHideBytes = 44;
// The stored hidden-pane list first came with this library version.
constexpr int kHiddenListVersion = 0x901FF;

// Does not return: callers rely on the throw and go on as if their check had passed.
void Fail(int cause) { AfxThrowArchiveException(cause); }

class LayoutReader {
 public:
  explicit LayoutReader(CArchive& ar) : m_ar(ar) {}

  int Int() {
    int value = 0;
    m_ar >> value;
    return value;
  }

  int Count(UINT entryBytes) { return ReadBoundedCount(m_ar, entryBytes); }

  RECT Rect() {
    RECT rect{};
    m_ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
    return rect;
  }

  // The class of the next object, which must derive from the one its place
  // requires; its object index is taken so that later tags stay in step.
  CRuntimeClass* Class(const CRuntimeClass* required) {
    CRuntimeClass* objectClass = m_ar.ReadClass(required);
    // A class without a create function can be named in an archive but gives no object, so it is
    // refused before a record relies on it.
    if (objectClass == nullptr || objectClass->m_pfnCreateObject == nullptr) Fail(CArchiveException::badClass);
    m_ar.MapObject(nullptr);
    return objectClass;
  }

  std::shared_ptr<CDovoBaseTabWnd> TabWndRecord() {
    // The tab window has no window handle; it serves to consume the stored bytes and hold the tab
    // details.
    auto tabs = std::make_shared<CDovoTabWnd>();
    tabs->Serialize(m_ar);
    return tabs;
  }

  std::unique_ptr<DovoSliderRecord> Slider(int depth) {
    // Sliders, trees and nodes call each other, so the depth is passed along to bound the
    // recursion. A docked slider at 0 gives its root node 1, and that node's slider and children
    // 2; 64 is still read, 65 fails.
    if (depth > kMaxTreeDepth) Fail(CArchiveException::badIndex);
    auto slider = std::make_unique<DovoSliderRecord>();
    m_ar >> slider->alignment >> slider->barVisible;
    m_ar >> slider->sliderId >> slider->step;
    slider->rect = Rect();
    m_ar >> slider->visible >> slider->style >> slider->thickness >> slider->isDefault >> slider->minOffset >>
        slider->maxOffset;
    // Only a default slider is followed by a container tree; for others the record ends with the
    // offsets.
    if (slider->isDefault) {
      slider->manager = std::make_unique<DovoManagerRecord>();
      Manager(*slider->manager, depth + 1);
    }
    return slider;
  }

  void Manager(DovoManagerRecord& manager, int depth) {
    Container(manager.root, depth);
    const int count = Count(kIdBytes);
    for (int index = 0; index < count; index++) {
      const int id = Int();
      // An id of -1 marks a tabbed pane and is followed by its first tab id. With a count of 2,
      // the numbers 5, -1, 12 give the pairs (5, 0) and (-1, 12).
      manager.barIds.emplace_back(id, id == -1 ? Int() : 0);
    }
  }

  void Container(DovoContainerRecord& node, int depth) {
    if (depth > kMaxTreeDepth) Fail(CArchiveException::badIndex);
    BarEntry(node.left);
    BarEntry(node.right);
    node.sliderId = Int();
    if (node.sliderId != 0) node.slider = Slider(depth + 1);
    // Each child is a flag and, if that is not zero, its whole subtree, so the left subtree ends
    // before the right flag is read. A node without children stores two zeros here.
    for (auto* child : {&node.leftChild, &node.rightChild}) {
      if (Int() == 0) continue;
      *child = std::make_unique<DovoContainerRecord>();
      Container(**child, depth + 1);
    }
  }

  void BarEntry(DovoBarEntryRecord& entry) {
    entry.id = Int();
    // Any other id names a plain pane and nothing more is stored for it. After -1 come the tab
    // ids, the pane's class and object, its style and its tab details.
    if (entry.id != -1) return;
    auto tabbed = std::make_unique<DovoTabbedPaneRecord>();
    const int tabs = Count(kIdBytes);
    for (int index = 0; index < tabs; index++) tabbed->tabIds.push_back(Int());
    CRuntimeClass* paneClass = Class(RUNTIME_CLASS(CDovoBaseTabbedBar));
    // Only the object is made here, for its record; its window waits for
    // the restore.
    std::shared_ptr<CDovoBaseTabbedBar> pane(static_cast<CDovoBaseTabbedBar*>(paneClass->CreateObject()));
    if (pane == nullptr) Fail(CArchiveException::badClass);
    // The shared pointer already owns the pane, so it is freed if this or a later read throws.
    pane->Serialize(m_ar);
    tabbed->pane = pane;
    m_ar >> tabbed->style;
    tabbed->tabs = TabWndRecord();
    entry.tabbed = std::move(tabbed);
  }

  DovoMiniFrameRecord MiniFrame() {
    DovoMiniFrameRecord frame;
    frame.frameClass = Class(RUNTIME_CLASS(CDovoMiniFrameWnd));
    m_ar >> frame.style;
    frame.rect = Rect();
    m_ar >> frame.visible >> frame.barId >> frame.buttonFlags >> frame.pinned;
    // No flag says whether a tree follows; the frame's class decides it. A tree in a mini frame
    // starts at depth 0.
    if (frame.frameClass->IsDerivedFrom(RUNTIME_CLASS(CDovoMultiMiniFrameWnd))) {
      frame.manager = std::make_unique<DovoManagerRecord>();
      Manager(*frame.manager, 0);
    }
    return frame;
  }

  DovoAutoHideRecord AutoHide() {
    DovoAutoHideRecord info;
    int alignment = 0;
    m_ar >> info.id >> alignment >> info.visible;
    info.alignment = static_cast<DWORD>(alignment);
    const int siblings = Count(kIdBytes);
    for (int index = 0; index < siblings; index++) info.siblingIds.push_back(Int());
    info.rect = Rect();
    for (int& value : info.groupValues) value = Int();
    return info;
  }

  DovoDockedItemRecord DockedItem() {
    DovoDockedItemRecord item;
    const int kind = Int();
    if (kind == 0) {
      item.slider = Slider(0);
    } else if (kind == 1) {
      item.id = Int();
      if (item.id == -1) item.firstTabId = Int();
    } else {
      // The length of an unknown kind cannot be told, so it cannot be skipped and the whole read
      // fails.
      Fail(CArchiveException::badIndex);
    }
    return item;
  }

 private:
  CArchive& m_ar;
};

BOOL ReadsHiddenList() {
  const CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  // The bound itself is left out: data of version 0x901FF has no list read, 0x90200 does. Without
  // a current workspace the list is not read either.
  return workspace != nullptr && workspace->GetDataVersion() > kHiddenListVersion;
}

}  // namespace

std::shared_ptr<DovoDockLayoutRecord> DovoReadDockLayout(CArchive& ar, CDovoDockManager& manager) {
  LayoutReader reader(ar);
  auto layout = std::make_shared<DovoDockLayoutRecord>();
  const int fixedTabbed = reader.Count(kIdBytes);
  for (int index = 0; index < fixedTabbed; index++) {
    DovoDockLayoutRecord::FixedTabbedPane entry;
    entry.id = reader.Int();
    // Read even when the pane is gone, so that the rest stays in step.
    entry.tabs = reader.TabWndRecord();
    entry.pane = dynamic_cast<CDovoBaseTabbedBar*>(manager.FindBarByID(static_cast<UINT>(entry.id), TRUE));
    if (entry.pane != nullptr) layout->fixedTabbedPanes.push_back(entry);
  }
  const int docked = reader.Count(kIdBytes);
  for (int index = 0; index < docked; index++) layout->docked.push_back(reader.DockedItem());
  const int frames = reader.Count(kMiniFrameBytes);
  for (int index = 0; index < frames; index++) layout->miniFrames.push_back(reader.MiniFrame());
  const int autoHidden = reader.Count(kAutoHideBytes);
  for (int index = 0; index < autoHidden; index++) layout->autoHidden.push_back(reader.AutoHide());
  if (ReadsHiddenList()) {
    const int hidden = reader.Count(kIdBytes);
    for (int index = 0; index < hidden; index++) layout->hiddenIds.push_back(reader.Int());
    // Tells an empty stored list from data that had no list at all.
    layout->hiddenIdsRead = TRUE;
  }
  // Checked whole before anything of it moves.
  if (!DovoIsDockLayoutWhole(*layout)) Fail(CArchiveException::badIndex);
  return layout;
}

// The result speaks for the layout block alone: states that bars loaded in the loops stay loaded
// when this returns FALSE.
BOOL CDovoDockManager::LoadState(LPCTSTR lpszProfileName, UINT uiID) {
  m_pLoadedLayout.reset();
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    // Docking panes load here, and so do other control bars except toolbars, which are passed
    // over.
    const BOOL ownState =
        dynamic_cast<CDovoDockingControlBar*>(bar) != nullptr ||
        (dynamic_cast<CDovoControlBar*>(bar) != nullptr && dynamic_cast<CDovoToolBar*>(bar) == nullptr);
    if (ownState) bar->LoadState(lpszProfileName);
  }
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    auto* slider = dynamic_cast<CDovoSlider*>(m_lstAutoHideBars.GetNext(position));
    // Only the first bar of each slider is asked to load; entries that are no slider, or whose
    // first bar is no docking pane, are skipped.
    auto* pane = slider != nullptr ? dynamic_cast<CDovoDockingControlBar*>(slider->GetFirstBar()) : nullptr;
    if (pane != nullptr) pane->LoadState(lpszProfileName);
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    m_lstMiniFrames.GetNext(position)->LoadState(lpszProfileName, static_cast<UINT>(-1));
  }

  const CString key = DovoDockLayoutKey(lpszProfileName, uiID);
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  BYTE* block = nullptr;
  UINT bytes = 0;
  if (key.IsEmpty() || !registry.Open(key) || !registry.Read(kDovoDockLayoutValue, &block, &bytes)) {
    // A failed read may still have set the block, and delete[] on null does nothing. On this path
    // m_bDisableRestoreDockState keeps its former value.
    delete[] block;
    return FALSE;
  }
  const std::unique_ptr<BYTE[]> owned(block);
  try {
    // The file works directly on the block without copying it, so the owner is declared outside
    // the try and outlives both file and archive.
    CMemFile file(block, bytes);
    CArchive ar(&file, CArchive::load, 4096);
    Serialize(ar);
    m_bDisableRestoreDockState = FALSE;
    return TRUE;
  } catch (CException* error) {
    // A block that does not read whole is dropped whole: nothing of it
    // was made, so the frame keeps the layout its code built.
    error->Delete();
  }
  // Reached only after the catch, since success returns inside the try. Any layout set before the
  // throw is let go, and restoring is switched off.
  m_pLoadedLayout.reset();
  m_bDisableRestoreDockState = TRUE;
  return FALSE;
}
