#include "app/shell/AddFolderScan.h"

#include "app/shell/AddFolderTreeBuilder.h"
#include "app/shell/AddFolderWalk.h"
#include "app/shell/ExpandAndCheckSubtree.h"
#include "app/shell/InsertTickedItem.h"
#include "app/shell/ShellMessages.h"

AddFolderScan::AddFolderScan() = default;

AddFolderScan::~AddFolderScan() { m_worker.Join(); }

bool AddFolderScan::Start(const AddFolderScanInputs& inputs) {
  m_worker.Join();  // a scan before this one has already said it is done
  if (inputs.tree == nullptr || inputs.stopFlag == nullptr || !m_ui.Create()) return false;
  m_inputs = inputs;
  // A drive root keeps its backslash as the root's text; paths below it
  // must not get a second one.
  CString base = inputs.folder;
  base.TrimRight(L'\\');
  inputs.tree->DeleteAllItems();
  m_root = InsertTickedItem(*inputs.tree, TVI_ROOT, inputs.folder, kRootFolderItem, inputs.folder, 0);
  if (m_root == nullptr) return false;
  m_builder = std::make_unique<AddFolderTreeBuilder>(*inputs.tree, m_root, base, inputs.clientKey, inputs.stopFlag);
  m_walk = std::make_unique<AddFolderWalk>(inputs, base, m_ui, *m_builder);
  return m_worker.Start([this] { Run(); });
}

const std::vector<CString>& AddFolderScan::UnfollowedLinks() const {
  static const std::vector<CString> none;
  return m_walk != nullptr ? m_walk->UnfollowedLinks() : none;
}

bool AddFolderScan::FoundMailboxes() const { return m_walk != nullptr && m_walk->FoundMailboxes(); }

// On the worker.
void AddFolderScan::Run() const {
  m_walk->StartFolderWalk();
  m_ui.Run([this] { ExpandAndCheckSubtree(*m_inputs.tree, m_root); });
  ::SendMessageW(m_inputs.notifyWnd, UWM_SCAN_DONE, 0, 0);
}
