/*
 * Keeps the list of user-defined tools, each tied to a command from a fixed range, and saves it to
 * and loads it from the registry. The manager owns its tools: they enter the list by creation,
 * copying or reading, and are deleted with it. A copied manager holds its own duplicates and never
 * registers as the shared instance, so changes to it leave that instance and the toolbars alone.
 * InvokeTool finds the tool by its command and runs it.
 */
#include "ui/foundation/CDovoUserToolsManager.h"

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/menus/CDovoUserTool.h"

CDovoUserToolsManager* CDovoUserToolsManager::s_instance = nullptr;

namespace {

const wchar_t kSection[] = L"ZAVUserToolsManager";
const wchar_t kValueName[] = L"Tools";

// The buttons of a deleted tool's command would run nothing.
void RemoveButtonsOf(UINT command) {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    BOOL removed = FALSE;
    // Removal shifts the later buttons, so the command is looked up again each time. A bar that
    // refuses a removal ends the loop, which would otherwise find the same button for ever.
    for (int index = bar->CommandToIndex(command); index >= 0 && bar->RemoveButton(index);
         index = bar->CommandToIndex(command)) {
      removed = TRUE;
    }
    if (removed) bar->AdjustLayout();
  }
}

}  // namespace

CDovoUserToolsManager::CDovoUserToolsManager(UINT toolsEntryCommand, UINT firstToolCommand, UINT lastToolCommand,
                                             CRuntimeClass* toolClass, LPCTSTR filter, LPCTSTR defaultExtension,
                                             UINT argumentsMenuId, UINT initialDirMenuId)
    : m_toolsEntryCommand(toolsEntryCommand),
      m_firstToolCommand(firstToolCommand),
      m_lastToolCommand(lastToolCommand),
      m_toolClass(toolClass),
      m_filter(filter),
      m_defaultExtension(defaultExtension),
      m_argumentsMenuId(argumentsMenuId),
      m_initialDirMenuId(initialDirMenuId) {
  // The manager built last becomes the shared instance.
  s_instance = this;
}

// Duplicates the tools rather than sharing pointers, since both managers delete their own list.
// m_copy keeps this object out of s_instance and away from the toolbars.
CDovoUserToolsManager::CDovoUserToolsManager(const CDovoUserToolsManager& source)
    : CObject(),
      m_toolsEntryCommand(source.m_toolsEntryCommand),
      m_firstToolCommand(source.m_firstToolCommand),
      m_lastToolCommand(source.m_lastToolCommand),
      m_toolClass(source.m_toolClass),
      m_filter(source.m_filter),
      m_defaultExtension(source.m_defaultExtension),
      m_argumentsMenuId(source.m_argumentsMenuId),
      m_initialDirMenuId(source.m_initialDirMenuId),
      m_copy(TRUE) {
  AppendCopies(source.m_tools);
}

CDovoUserToolsManager::~CDovoUserToolsManager() {
  DeleteTools();
  // Cleared only while it still points here; a manager created later may have taken the place.
  if (!m_copy && s_instance == this) s_instance = nullptr;
}

BOOL CDovoUserToolsManager::LoadState(LPCTSTR explicitPath) {
  // The current tools go first, so a failed load leaves an empty list, not the old one.
  DeleteTools();
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.Open(MakeRegistryPath(kSection, explicitPath))) return FALSE;
  BYTE* raw = nullptr;
  UINT bytes = 0;
  if (!registry.Read(kValueName, &raw, &bytes)) return FALSE;
  // Takes over the buffer that Read handed out, so it is freed on every way out.
  const std::unique_ptr<BYTE[]> data(raw);
  if (ReadTools(data.get(), bytes)) return TRUE;
  // ReadTools may fail halfway with some tools already added; these are removed too.
  DeleteTools();
  return FALSE;
}

BOOL CDovoUserToolsManager::SaveState(LPCTSTR explicitPath) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(MakeRegistryPath(kSection, explicitPath)) && registry.Write(kValueName, m_tools);
}

CDovoUserTool* CDovoUserToolsManager::CreateNewTool() {
  // Without this check the unsigned subtraction below would wrap to a huge count.
  if (m_lastToolCommand < m_firstToolCommand) return nullptr;
  // For commands 100 to 104 the difference is 4, so a fifth tool is still allowed and a sixth is
  // not.
  if (static_cast<UINT>(m_tools.GetCount()) > m_lastToolCommand - m_firstToolCommand) return nullptr;
  // Hands out the lowest free command. The end is tested inside the loop, so a range that reaches
  // the largest UINT cannot overflow the counter.
  for (UINT command = m_firstToolCommand;; ++command) {
    if (IsCommandFree(command)) {
      CDovoUserTool* tool = NewTool();
      tool->m_commandId = command;
      m_tools.AddTail(tool);
      // The list owns the tool; the caller only borrows the pointer.
      return tool;
    }
    if (command == m_lastToolCommand) return nullptr;
  }
}

BOOL CDovoUserToolsManager::RemoveTool(CDovoUserTool* tool) {
  const POSITION position = m_tools.Find(tool);
  if (position == nullptr) return FALSE;
  m_tools.RemoveAt(position);
  // Read before the delete, because the toolbars are cleaned up after the tool is gone.
  const UINT command = tool->m_commandId;
  delete tool;
  if (!m_copy) RemoveButtonsOf(command);
  return TRUE;
}

BOOL CDovoUserToolsManager::MoveToolUp(CDovoUserTool* tool) { return MoveTool(tool, TRUE); }

BOOL CDovoUserToolsManager::MoveToolDown(CDovoUserTool* tool) { return MoveTool(tool, FALSE); }

BOOL CDovoUserToolsManager::IsInRange(UINT command) const {
  return command >= m_firstToolCommand && command <= m_lastToolCommand;
}

CDovoUserTool* CDovoUserToolsManager::FindTool(UINT command) const {
  if (!IsInRange(command)) return nullptr;
  for (POSITION position = m_tools.GetHeadPosition(); position != nullptr;) {
    auto* tool = static_cast<CDovoUserTool*>(m_tools.GetNext(position));
    if (tool->m_commandId == command) return tool;
  }
  return nullptr;
}

BOOL CDovoUserToolsManager::InvokeTool(UINT command) {
  CDovoUserTool* tool = FindTool(command);
  return tool != nullptr && tool->Invoke();
}

void CDovoUserToolsManager::SetUserTools(const CObList& tools) {
  // The list passed in must not be this manager's own, which is emptied before the copies are
  // made.
  DeleteTools();
  AppendCopies(tools);
}

// A tool class that is not a creatable user tool is never instantiated.
CDovoUserTool* CDovoUserToolsManager::NewTool() const {
  CRuntimeClass* toolClass = m_toolClass;
  // A class declared without dynamic creation has no create function, so the plain tool class is
  // used instead.
  if (toolClass == nullptr || toolClass->m_pfnCreateObject == nullptr ||
      !toolClass->IsDerivedFrom(RUNTIME_CLASS(CDovoUserTool))) {
    toolClass = RUNTIME_CLASS(CDovoUserTool);
  }
  return static_cast<CDovoUserTool*>(toolClass->CreateObject());
}

void CDovoUserToolsManager::AppendCopies(const CObList& tools) {
  for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
    CDovoUserTool* tool = NewTool();
    tool->CopyFrom(*static_cast<const CDovoUserTool*>(tools.GetNext(position)));
    m_tools.AddTail(tool);
  }
}

void CDovoUserToolsManager::DeleteTools() {
  while (!m_tools.IsEmpty()) delete m_tools.RemoveHead();
}

// Looks only at the tools in the list; keeping to the range is up to the caller.
BOOL CDovoUserToolsManager::IsCommandFree(UINT command) const {
  for (POSITION position = m_tools.GetHeadPosition(); position != nullptr;) {
    if (static_cast<const CDovoUserTool*>(m_tools.GetNext(position))->m_commandId == command) return FALSE;
  }
  return TRUE;
}

// The list's archive form, read tool by tool so that a stored class that is
// no tool is refused before an object of it is made, and a tool stored once
// and referred to again is not owned twice. A tool whose command lies
// outside the range, or is another tool's already, could be neither found
// nor run: it is dropped, so the list never holds more tools than the range
// has commands.
BOOL CDovoUserToolsManager::ReadTools(BYTE* data, UINT bytes) {
  // Kept until the archive is done: a later back-reference may name them.
  std::vector<std::unique_ptr<CObject>> dropped;
  const auto isDropped = [&dropped](const CObject* object) {
    for (const std::unique_ptr<CObject>& tool : dropped) {
      if (tool.get() == object) return true;
    }
    return false;
  };
  // CArchive reports short or malformed data by throwing, which becomes a plain FALSE here.
  try {
    CMemFile file(data, bytes);
    CArchive archive(&file, CArchive::load);
    for (DWORD_PTR count = archive.ReadCount(); count > 0; --count) {
      CObject* object = archive.ReadObject(RUNTIME_CLASS(CDovoUserTool));
      // ReadObject returns the same pointer again for a back-reference. A null or repeated object
      // fails the whole load, while an unusable command costs only that one tool.
      if (object == nullptr || m_tools.Find(object) != nullptr || isDropped(object)) return FALSE;
      const UINT command = static_cast<CDovoUserTool*>(object)->m_commandId;
      if (!IsInRange(command) || FindTool(command) != nullptr) {
        dropped.emplace_back(object);
        continue;
      }
      // From here the list owns the tool, and it stays there even if a later read fails; LoadState
      // then clears it.
      m_tools.AddTail(object);
    }
    return TRUE;
  } catch (CException* exception) {
    exception->Delete();
    return FALSE;
  }
}

// Takes the tool out and puts it back on the far side of its neighbour.
BOOL CDovoUserToolsManager::MoveTool(CDovoUserTool* tool, BOOL up) {
  const POSITION position = m_tools.Find(tool);
  if (position == nullptr) return FALSE;
  // GetPrev and GetNext move the position passed to them, so a second variable is stepped and the
  // tool's own position is kept for the removal.
  POSITION neighbour = position;
  if (up) {
    m_tools.GetPrev(neighbour);
  } else {
    m_tools.GetNext(neighbour);
  }
  // The first tool cannot go up nor the last down. This is tested before the removal, so the list
  // stays intact.
  if (neighbour == nullptr) return FALSE;
  m_tools.RemoveAt(position);
  if (up) {
    // The neighbour's position survives the removal. Moving B up in A, B, C inserts it before A
    // and gives B, A, C.
    m_tools.InsertBefore(neighbour, tool);
  } else {
    m_tools.InsertAfter(neighbour, tool);
  }
  return TRUE;
}
