/*
 * Records which image belongs to which command and which menu items show none or a user's own.
 * Toolbar images sit in two maps that exclude each other, while a list and a third map hold the
 * menu choices. Only those menu choices are written to the registry and read back.
 */
#include "ui/foundation/CDovoCommandManager.h"

#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

namespace {

// How many entries the MFC collections allocate at a time; it is not a limit.
const int kBlockSize = 10;

CString KeyName(LPCTSTR explicitPath) { return MakeRegistryPath(L"DIDAzarAdus", explicitPath) + L"ZAVCommandManager"; }

}  // namespace

CDovoCommandManager* GetCmdMgr() { return &dovoCommandManager; }
int GetCmdImage(UINT command, BOOL user) { return dovoCommandManager.GetCmdImage(command, user); }

CDovoCommandManager::CDovoCommandManager()
    : m_commandsWithoutImages(kBlockSize),
      m_menuUserImages(kBlockSize),
      m_standardImages(kBlockSize),
      m_userImages(kBlockSize) {}

void CDovoCommandManager::SetCmdImage(UINT command, int image, BOOL user) {
  // Menus report 0 for a separator and -1 for a submenu, so neither can stand for a command.
  if (command == 0 || command == static_cast<UINT>(-1)) return;
  int existing = 0;
  CMap<UINT, UINT, int, int>& own = user ? m_userImages : m_standardImages;
  const CMap<UINT, UINT, int, int>& other = user ? m_standardImages : m_userImages;
  // The first kind set wins: after SetCmdImage(5, 2, FALSE), a call with (5, 7, TRUE) changes
  // nothing.
  if (!other.Lookup(command, existing)) own.SetAt(command, image);
}

int CDovoCommandManager::GetCmdImage(UINT command, BOOL user) const {
  int image = -1;
  return (user ? m_userImages : m_standardImages).Lookup(command, image) ? image : -1;
}

void CDovoCommandManager::ClearAllCmdImages() {
  m_standardImages.RemoveAll();
  m_userImages.RemoveAll();
  m_commandsWithoutImages.RemoveAll();
  m_menuUserImages.RemoveAll();
}

void CDovoCommandManager::EnableMenuItemImage(UINT command, BOOL enable, int userImage) {
  POSITION position = m_commandsWithoutImages.Find(command);
  if (!enable) {
    // Hiding also forgets the user image, so enabling the item again without one shows the
    // ordinary image.
    m_menuUserImages.RemoveKey(command);
    if (position == nullptr) m_commandsWithoutImages.AddTail(command);
    return;
  }
  if (position != nullptr) m_commandsWithoutImages.RemoveAt(position);
  if (userImage >= 0) {
    m_menuUserImages.SetAt(command, userImage);
  } else {
    m_menuUserImages.RemoveKey(command);
  }
}

BOOL CDovoCommandManager::LoadState(LPCTSTR explicitPath) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(KeyName(explicitPath))) return FALSE;
  // Emptied only once the key is open, so a missing key leaves the current choices alone.
  m_commandsWithoutImages.RemoveAll();
  return registry.Read(L"CommandsWithoutImages", m_commandsWithoutImages) &&
         registry.Read(L"MenuUserImages", m_menuUserImages);
}

BOOL CDovoCommandManager::SaveState(LPCTSTR explicitPath) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(KeyName(explicitPath))) return FALSE;
  return registry.Write(L"CommandsWithoutImages", m_commandsWithoutImages) &&
         registry.Write(L"MenuUserImages", m_menuUserImages);
}
