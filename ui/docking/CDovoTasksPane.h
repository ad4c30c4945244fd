#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"

// A docking pane of task groups, each a caption over a list of tasks. Every
// offset here is -1 until set, which takes the look's default.
class CDovoTasksPane : public CDovoDockingControlBar {
 public:
  int GetGroupCaptionHorzOffset() const { return m_nGroupCaptionHorzOffset; }
  int GetGroupCaptionVertOffset() const { return m_nGroupCaptionVertOffset; }
  void SetGroupCaptionHorzOffset(int offset) { m_nGroupCaptionHorzOffset = offset; }
  void SetGroupCaptionVertOffset(int offset) { m_nGroupCaptionVertOffset = offset; }
  // The gap between a task's icon and its name.
  int GetTasksIconHorzOffset() const { return m_nTasksIconHorzOffset; }
  void SetTasksIconHorzOffset(int offset) { m_nTasksIconHorzOffset = offset; }
  // Names that do not fit wrap onto more lines instead of ending in an ellipsis.
  BOOL IsWrapTasks() const { return m_bWrapTasks; }
  BOOL IsWrapLabels() const { return m_bWrapLabels; }
  void SetWrapTasks(BOOL wrap) { m_bWrapTasks = wrap; }
  void SetWrapLabels(BOOL wrap) { m_bWrapLabels = wrap; }

 protected:
  int m_nGroupCaptionHorzOffset = -1;
  int m_nGroupCaptionVertOffset = -1;
  int m_nTasksIconHorzOffset = -1;
  BOOL m_bWrapTasks = FALSE;
  BOOL m_bWrapLabels = FALSE;
};
