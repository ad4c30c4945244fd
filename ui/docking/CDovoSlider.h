#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"

// The strip between docked bars that the user drags to resize them; its
// alignment is the edge of the bars it separates. The default slider of a
// side holds the tree of panes docked there.
class CDovoSlider : public CDovoBaseControlBar {
 public:
  // Orientation bits of the slider style: parts above and below a
  // horizontal slider, left and right of a vertical one.
  static constexpr DWORD SLIDER_STYLE_HORZ = 0x1;
  static constexpr DWORD SLIDER_STYLE_VERT = 0x2;

  explicit CDovoSlider(BOOL bDefaultSlider = FALSE) : m_bDefaultSlider(bDefaultSlider) {}
  ~CDovoSlider() override { delete m_pContainerManager; }

  // The thickness is the rectangle's width for a vertical slider, its
  // height for a horizontal one; a default slider makes its tree's manager.
  using CDovoBaseControlBar::Create;
  using CDovoBaseControlBar::CreateEx;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);

  BOOL IsResizable() const override { return TRUE; }
  BOOL IsAutoHideMode() const { return m_bAutoHideMode; }
  void SetAutoHideMode(BOOL bMode) { m_bAutoHideMode = bMode; }
  // The slider's own size with its tree's beside it.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

  // The pane joins the slider's tree.
  virtual void AddControlBar(CDovoDockingControlBar* pBar);
  // Lays a default slider and its tree out in the screen rectangle given
  // to the edge group: the slider on the inner side, the tree beside it.
  // The moves join the batch `hdwp` holds (at once when it holds null).
  virtual void RepositionInRect(CRect rect, HDWP& hdwp);
  // A default slider that serves no auto-hidden pane shows while its tree
  // does; answers whether it shows.
  virtual BOOL UpdateVisibility();

  // The first pane of the slider's tree; an auto-hidden pane is the only one.
  CDovoBaseControlBar* GetFirstBar() const {
    if (m_pContainerManager == nullptr || m_pContainerManager->m_lstBars.IsEmpty()) return nullptr;
    return dynamic_cast<CDovoBaseControlBar*>(m_pContainerManager->m_lstBars.GetHead());
  }

  // The tree of the panes the slider holds; owned, null for a slider that
  // only separates two panes.
  CDovoBarContainerManager* m_pContainerManager = nullptr;
  // Set for a slider made with new by a pane: it deletes itself once its
  // window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  void PostNcDestroy() override;

 private:
  DWORD m_dwSliderStyle = 0;
  int m_nThickness = 0;
  BOOL m_bDefaultSlider;
  BOOL m_bAutoHideMode = FALSE;
};
