#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// Which command a double click runs in each kind of view, as the user chose
// it; views are registered by the application with a name and an icon. The
// one manager is reached through s_instance while it exists.
class CDovoMouseManager : public CObject {
  DECLARE_SERIAL(CDovoMouseManager)

 public:
  CDovoMouseManager();
  ~CDovoMouseManager() override;

  void AddView(int viewId, LPCTSTR viewName, UINT iconId = 0);
  // 0 when the view has no command.
  UINT GetViewDblClickCommand(int viewId) const;
  // Command 0 removes the view's command.
  void SetCommandForDblClick(int viewId, UINT command);
  void GetViewNames(CStringList& names) const;
  int GetViewIdByName(LPCTSTR viewName) const;
  UINT GetViewIconId(int viewId) const;

  void Serialize(CArchive& archive) override;
  BOOL LoadState(LPCTSTR explicitPath = nullptr);
  BOOL SaveState(LPCTSTR explicitPath = nullptr);

  static CDovoMouseManager* s_instance;

 private:
  CMap<CString, LPCTSTR, int, int> m_viewsByName;
  CMap<int, int, UINT, UINT> m_dblClickCommands;
  CMap<int, int, UINT, UINT> m_viewIcons;
};
