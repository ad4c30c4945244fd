#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// Ties command IDs to images of the toolbar image strips: the standard
// images toolbars load, the user-drawn images the customization gives, and
// which menu items show no image or a user image. Only the menu part is kept
// across runs. One object for the process, reached through GetCmdMgr.
class CDovoCommandManager {
 public:
  CDovoCommandManager();
  virtual ~CDovoCommandManager() = default;
  CDovoCommandManager(const CDovoCommandManager&) = delete;
  CDovoCommandManager& operator=(const CDovoCommandManager&) = delete;

  // A command has a standard or a user image, never both.
  void SetCmdImage(UINT command, int image, BOOL user);
  // -1 when the command has no image of that kind.
  int GetCmdImage(UINT command, BOOL user) const;
  void ClearUserCmdImage(UINT command) { m_userImages.RemoveKey(command); }
  void ClearAllCmdImages();
  void CleanUp() { ClearAllCmdImages(); }
  // A user image of -1 shows the menu item's ordinary image.
  void EnableMenuItemImage(UINT command, BOOL enable = TRUE, int userImage = -1);

  BOOL LoadState(LPCTSTR explicitPath = nullptr);
  BOOL SaveState(LPCTSTR explicitPath = nullptr);

  CList<UINT, UINT> m_commandsWithoutImages;
  CMap<UINT, UINT, int, int> m_menuUserImages;

 private:
  CMap<UINT, UINT, int, int> m_standardImages;
  CMap<UINT, UINT, int, int> m_userImages;
};

CDovoCommandManager* GetCmdMgr();
// Reach it through GetCmdMgr; named for the library's start-up list.
extern CDovoCommandManager dovoCommandManager;
int GetCmdImage(UINT command, BOOL user);
