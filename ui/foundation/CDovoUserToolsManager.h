#pragma once
#include <afxcoll.h>
#include <afxwin.h>

class CDovoUserTool;

// The external tools the user added to the menus, each under its own
// command ID of a fixed range, kept with the workspace's state. The
// application's manager is reached through s_instance; the customization
// pages edit a copy made with the copy constructor.
class CDovoUserToolsManager : public CObject {
 public:
  // toolClass: CDovoUserTool or a class derived from it; null for the plain
  // tool.
  CDovoUserToolsManager(UINT toolsEntryCommand, UINT firstToolCommand, UINT lastToolCommand,
                        CRuntimeClass* toolClass = nullptr, LPCTSTR filter = nullptr,
                        LPCTSTR defaultExtension = nullptr, UINT argumentsMenuId = 0, UINT initialDirMenuId = 0);
  CDovoUserToolsManager(const CDovoUserToolsManager& source);
  CDovoUserToolsManager& operator=(const CDovoUserToolsManager&) = delete;
  ~CDovoUserToolsManager() override;

  BOOL LoadState(LPCTSTR explicitPath = nullptr);
  BOOL SaveState(LPCTSTR explicitPath = nullptr);

  // Null when every command of the range is taken.
  CDovoUserTool* CreateNewTool();
  // The application's manager also takes the tool's buttons off every toolbar.
  BOOL RemoveTool(CDovoUserTool* tool);
  BOOL MoveToolUp(CDovoUserTool* tool);
  BOOL MoveToolDown(CDovoUserTool* tool);
  // Null outside the range, whatever a tool carries.
  CDovoUserTool* FindTool(UINT command) const;
  BOOL InvokeTool(UINT command);
  void SetUserTools(const CObList& tools);

  const CObList& GetUserTools() const { return m_tools; }
  int GetUserToolsCount() const { return static_cast<int>(m_tools.GetCount()); }
  UINT GetToolsEntryCmd() const { return m_toolsEntryCommand; }
  UINT GetFirstToolCmd() const { return m_firstToolCommand; }
  UINT GetLastToolCmd() const { return m_lastToolCommand; }
  UINT GetArgumentsMenuID() const { return m_argumentsMenuId; }
  UINT GetInitialDirMenuID() const { return m_initialDirMenuId; }
  BOOL IsCopy() const { return m_copy; }

  const CString& GetFilter() const { return m_filter; }
  const CString& GetDefExt() const { return m_defaultExtension; }

  static CDovoUserToolsManager* s_instance;

 private:
  CDovoUserTool* NewTool() const;
  void AppendCopies(const CObList& tools);
  void DeleteTools();
  BOOL IsCommandFree(UINT command) const;
  BOOL IsInRange(UINT command) const;
  BOOL ReadTools(BYTE* data, UINT bytes);
  BOOL MoveTool(CDovoUserTool* tool, BOOL up);

  CObList m_tools;  // owned, in menu order
  UINT m_toolsEntryCommand;
  UINT m_firstToolCommand;
  UINT m_lastToolCommand;
  CRuntimeClass* m_toolClass;
  CString m_filter;  // of the file dialog that browses for a program
  CString m_defaultExtension;
  UINT m_argumentsMenuId;
  UINT m_initialDirMenuId;
  BOOL m_copy = FALSE;
};
