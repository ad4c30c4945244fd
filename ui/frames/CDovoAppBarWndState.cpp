#include <algorithm>

#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

constexpr wchar_t kSection[] = L"DOVOAppBars";
// No window edge lies beyond a window length.
constexpr LONG kMaxWindowLength = 0x7FFF;

CString StateKey(LPCTSTR profileName, int index) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  CString key;
  key.Format(L"%sDOVOAppBar-%d", static_cast<LPCTSTR>(path), index);
  return key;
}

CString DimsName(int side) {
  CString name;
  name.Format(L"DimsDock%d", side);
  return name;
}

bool IsKnownSide(int side) { return (side >= ABE_LEFT && side <= ABE_BOTTOM) || side == CDovoAppBarWnd::kFloating; }

// A docked thickness runs across the screen: at least a pixel, at most the
// screen's width for a side edge and its height for the top or bottom.
int BoundedThickness(int side, int stored, const CRect& screen) {
  const int most = (side == ABE_LEFT || side == ABE_RIGHT) ? screen.Width() : screen.Height();
  return std::clamp(stored, 1, std::max(most, 1));
}

// A stored rectangle the bar can take as its window's: every edge within a
// window length, none inside out, so that its width and height are lengths too.
bool IsWindowRect(const CRect& rect) {
  const auto within = [](LONG edge) { return edge >= -kMaxWindowLength && edge <= kMaxWindowLength; };
  return within(rect.left) && within(rect.top) && within(rect.right) && within(rect.bottom) &&
         rect.left <= rect.right && rect.top <= rect.bottom;
}

}  // namespace

BOOL CDovoAppBarWnd::LoadState(LPCTSTR profileName, int index) {
  const CString key = StateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;
  registry.Read(L"IsAutoHide", m_bAutoHide);
  registry.Read(L"IsAlwaysOnTop", m_bAlwaysOnTop);
  // The side indexes the docked sizes: a value of another writer keeps the current side.
  int side = m_uSide;
  if (registry.Read(L"Side", side) && IsKnownSide(side)) m_uSide = side;
  CRect floating;
  if (registry.Read(L"RectFloat", floating) && IsWindowRect(floating)) m_rectFloat = floating;
  CRect screen;
  GetScreenRect(screen);
  for (int edge = ABE_LEFT; edge <= ABE_BOTTOM; edge++) {
    int thickness = m_dimsDocked[edge];
    if (registry.Read(DimsName(edge), thickness)) m_dimsDocked[edge] = BoundedThickness(edge, thickness, screen);
  }
  if (GetSafeHwnd() != nullptr) {
    if (m_uSide == kFloating) {
      Float();
    } else {
      SetSide(m_uSide);
    }
  }
  return TRUE;
}

BOOL CDovoAppBarWnd::SaveState(LPCTSTR profileName, int index) {
  const CString key = StateKey(profileName, index);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(key)) return FALSE;
  BOOL written = registry.Write(L"IsAutoHide", m_bAutoHide) && registry.Write(L"IsAlwaysOnTop", m_bAlwaysOnTop) &&
                 registry.Write(L"Side", m_uSide) && registry.Write(L"RectFloat", m_rectFloat);
  for (int side = ABE_LEFT; side <= ABE_BOTTOM && written; side++) {
    written = registry.Write(DimsName(side), m_dimsDocked[side]);
  }
  return written;
}
