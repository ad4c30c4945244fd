#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/officexp/DockingBarTitle.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

// The gripper's dots stop this far short of each end of the gripper.
constexpr int kGripperInset = 5;
// A docking bar's dots leave this much room at each side.
constexpr int kDockingGripperInset = 4;

// The dotted strip across the middle of a toolbar's gripper.
CRect ToolbarGripperStrip(CRect rect, BOOL bHorz) {
  if (bHorz) {
    const int centre = rect.CenterPoint().x;
    rect.left = centre - 1;
    rect.right = centre + 2;
    rect.DeflateRect(0, kGripperInset);
  } else {
    const int centre = rect.CenterPoint().y;
    rect.top = centre - 1;
    rect.bottom = centre + 2;
    rect.DeflateRect(kGripperInset, 0);
  }
  return rect;
}

}  // namespace

void CDovoVisualManagerXP::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) {
  if (IsClassicDialogBar(pBar)) {
    CDovoVisualManager::OnDrawBarGripper(pDC, rectGripper, bHorz, pBar);
    return;
  }
  if (m_brGripperHorz.GetSafeHandle() == nullptr) CreateGripperBrushes();
  auto* dockingBar = dynamic_cast<CDovoDockingControlBar*>(pBar);
  CRect rect = rectGripper;
  if (dockingBar != nullptr) {
    rect.DeflateRect(kDockingGripperInset, 0);
    // A docking bar's caption runs across the bar, its dots along the caption.
    bHorz = !bHorz;
  } else {
    rect = ToolbarGripperStrip(rect, bHorz);
  }
  const BOOL faceBackground = dockingBar != nullptr || dynamic_cast<CDovoMenuBar*>(pBar) != nullptr;
  const COLORREF previousText = pDC->SetTextColor(m_clrGripper);
  const COLORREF previousBack = pDC->SetBkColor(faceBackground ? dovoGlobalData.m_colorBarFace : m_clrBarBkgnd);
  pDC->FillRect(rect, bHorz ? &m_brGripperHorz : &m_brGripperVert);
  if (dockingBar != nullptr) DrawDockingBarTitle(pDC, rectGripper, bHorz, *dockingBar, dovoGlobalData.m_colorBarText);
  pDC->SetBkColor(previousBack);
  pDC->SetTextColor(previousText);
}
