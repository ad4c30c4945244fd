#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"

// The strip between docked bars that the user drags to resize them; its
// alignment is the edge of the bars it separates. The default slider of a
// side holds the tree of panes docked there.
class CDovoSlider : public CDovoBaseControlBar {
 public:
  ~CDovoSlider() override { delete m_pContainerManager; }

  BOOL IsResizable() const override { return TRUE; }
  // The first pane of the slider's tree; an auto-hidden pane is the only one.
  CDovoBaseControlBar* GetFirstBar() const {
    if (m_pContainerManager == nullptr || m_pContainerManager->m_lstBars.IsEmpty()) return nullptr;
    return dynamic_cast<CDovoBaseControlBar*>(m_pContainerManager->m_lstBars.GetHead());
  }

  // The tree of the panes the slider holds; owned, null for a slider that
  // only separates two panes.
  CDovoBarContainerManager* m_pContainerManager = nullptr;
};
