#include "ui/controls/CDovoDlgImpl.h"

#include "ui/foundation/CDovoControlsLayout.h"
#include "ui/foundation/CDovoShadowManager.h"
#include "ui/frames/CDovoFrameCaptionButton.h"

CDovoDlgImpl::CDovoDlgImpl(CWnd& owner) : m_owner(owner) {}

CDovoDlgImpl::~CDovoDlgImpl() {
  while (!m_lstCaptionSysButtons.IsEmpty()) delete m_lstCaptionSysButtons.RemoveHead();
  delete m_pLayout;
  delete m_pShadow;
}

// PLACEHOLDER(reskin): the helper building re-skinning replaces these.
void CDovoDlgImpl::EnableVisualManagerStyle(BOOL enable, BOOL nonClientArea, const CList<UINT, UINT>*) {
  m_bVisualManagerStyle = enable;
  m_bVisualManagerNCArea = nonClientArea;
}
HBRUSH CDovoDlgImpl::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }
BOOL CDovoDlgImpl::EnableAero(const MARGINS& margins) {
  m_AeroMargins = margins;
  return FALSE;
}
BOOL CDovoDlgImpl::HasAeroMargins() const {
  return m_AeroMargins.cxLeftWidth != 0 || m_AeroMargins.cxRightWidth != 0 || m_AeroMargins.cyTopHeight != 0 ||
         m_AeroMargins.cyBottomHeight != 0;
}
void CDovoDlgImpl::ClearAeroAreas(CDC*) {}
void CDovoDlgImpl::OnDWMCompositionChanged() {}
void CDovoDlgImpl::EnableBackstageMode() { m_bBackstageMode = TRUE; }
void CDovoDlgImpl::OnDestroy() {}
