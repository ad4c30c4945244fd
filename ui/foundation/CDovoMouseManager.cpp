/*
 * Maps view ids to double-click commands and saves that map in the registry. AddView fills the
 * name and icon maps, which Serialize leaves out, so the application has to register its views in
 * every run. LoadState and SaveState reach the section's key and then let the registry object read
 * or write the manager in archive form.
 */
#include "ui/foundation/CDovoMouseManager.h"

#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

IMPLEMENT_SERIAL(CDovoMouseManager, CObject, 1)

CDovoMouseManager* CDovoMouseManager::s_instance = nullptr;

namespace {

const wchar_t kSection[] = L"ZAVMouseManager";
const wchar_t kValueName[] = L"Mouse";

}  // namespace

// The object constructed last is the current one, also when it is created through its runtime
// class.
CDovoMouseManager::CDovoMouseManager() { s_instance = this; }

CDovoMouseManager::~CDovoMouseManager() {
  if (s_instance == this) s_instance = nullptr;
}

void CDovoMouseManager::AddView(int viewId, LPCTSTR viewName, UINT iconId) {
  m_viewsByName.SetAt(viewName, viewId);
  if (iconId != 0) m_viewIcons.SetAt(viewId, iconId);
}

UINT CDovoMouseManager::GetViewDblClickCommand(int viewId) const {
  UINT command = 0;
  return m_dblClickCommands.Lookup(viewId, command) ? command : 0;
}

void CDovoMouseManager::SetCommandForDblClick(int viewId, UINT command) {
  if (command == 0) {
    m_dblClickCommands.RemoveKey(viewId);
  } else {
    m_dblClickCommands.SetAt(viewId, command);
  }
}

void CDovoMouseManager::GetViewNames(CStringList& names) const {
  names.RemoveAll();
  // Names come in the map's hash order, not in the order of registration.
  for (POSITION p = m_viewsByName.GetStartPosition(); p != nullptr;) {
    CString name;
    int viewId = 0;
    m_viewsByName.GetNextAssoc(p, name, viewId);
    names.AddTail(name);
  }
}

int CDovoMouseManager::GetViewIdByName(LPCTSTR viewName) const {
  int viewId = -1;
  return m_viewsByName.Lookup(viewName, viewId) ? viewId : -1;
}

UINT CDovoMouseManager::GetViewIconId(int viewId) const {
  UINT iconId = 0;
  return m_viewIcons.Lookup(viewId, iconId) ? iconId : 0;
}

// A plain 32-bit count, then view and command of every entry.
void CDovoMouseManager::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    // Two entries take 20 bytes: 4 for the count and 8 for each pair.
    archive << static_cast<int>(m_dblClickCommands.GetCount());
    for (POSITION p = m_dblClickCommands.GetStartPosition(); p != nullptr;) {
      int viewId = 0;
      UINT command = 0;
      m_dblClickCommands.GetNextAssoc(p, viewId, command);
      archive << viewId << command;
    }
    return;
  }
  // Loading replaces the current commands; an archive that ends early throws from >> and leaves
  // the pairs read so far.
  m_dblClickCommands.RemoveAll();
  int count = 0;
  archive >> count;
  for (int i = 0; i < count; ++i) {
    int viewId = 0;
    UINT command = 0;
    archive >> viewId >> command;
    m_dblClickCommands.SetAt(viewId, command);
  }
}

BOOL CDovoMouseManager::LoadState(LPCTSTR explicitPath) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  // Read runs only after Open succeeded; until then the registry object is still at its starting
  // key.
  return registry.Open(MakeRegistryPath(kSection, explicitPath)) && registry.Read(kValueName, *this);
}

BOOL CDovoMouseManager::SaveState(LPCTSTR explicitPath) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(MakeRegistryPath(kSection, explicitPath)) && registry.Write(kValueName, *this);
}
