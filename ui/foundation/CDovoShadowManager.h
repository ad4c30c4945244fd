#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoShadowRenderer.h"

class CDovoShadowSideWnd;

// Gives a top-level window a soft drop shadow on all four sides from four
// layered side windows; with `resizable` the shadow works as its sizing
// border. The owner calls Reposition when it moves or sizes, Show when it
// is shown or hidden, and UpdateShadow when the colours change.
class CDovoShadowManager {
 public:
  CDovoShadowManager(CWnd* owner, BOOL resizable);
  virtual ~CDovoShadowManager();
  CDovoShadowManager(const CDovoShadowManager&) = delete;
  CDovoShadowManager& operator=(const CDovoShadowManager&) = delete;

  // A 0 x 0 size follows the owner's borders; 0 for smoothness or darkness
  // takes the default.
  BOOL Create(CSize size = CSize(0, 0), int minimumTransparency = 0, int maximumTransparency = 100,
              double smoothness = 0.0, double darkness = 0.0);
  // -1 is the bar face colour.
  void UpdateShadow(COLORREF color = static_cast<COLORREF>(-1));
  void Reposition();
  void Show(BOOL visible);
  void UpdateVisibility(BOOL visible);
  CSize GetShadowSize() const;

  CWnd* GetOwner() const { return m_owner; }
  BOOL IsResizable() const { return m_resizable; }
  BYTE GetAlpha() const { return m_alpha; }
  double GetDarkness() const { return m_darkness; }
  CDovoShadowRenderer& GetRenderer() { return m_renderer; }
  CDovoShadowSideWnd* GetSide(int side) const { return m_sides[side].get(); }

 private:
  template <typename Action>
  void ForEachSideWindow(Action action) const;

  CWnd* m_owner;
  BYTE m_alpha = 0;
  BOOL m_resizable;
  CDovoShadowRenderer m_renderer;
  BOOL m_visible = FALSE;
  CSize m_size{0, 0};
  int m_minimumTransparency = 0;
  int m_maximumTransparency = 100;
  double m_smoothness = 2.0;
  double m_darkness = 0.25;
  // Left, top, right, bottom; empty before Create.
  std::unique_ptr<CDovoShadowSideWnd> m_sides[4];
};
