#pragma once

class CDovoUserTool;
class CDovoUserToolsManager;

// What a Tools page gives its list of tools: the list hands every change of
// its lines on to the page's tools.
class ToolsListOwner {
 public:
  // A new tool; null, with the user told, when no command is left for one.
  virtual CDovoUserTool* AddNewTool() = 0;
  // The list's selection changed to the tool (null: none).
  virtual void OnSelectTool(CDovoUserTool* pTool) = 0;
  // The tool leaves the manager, which deletes it.
  virtual void OnRemoveTool(CDovoUserTool* pTool) = 0;
  virtual CDovoUserToolsManager* GetManager() const = 0;

 protected:
  ~ToolsListOwner() = default;
};
