#pragma once
#include "ui/foundation/CDovoControlRenderer.h"

// A soft drop shadow drawn from a generated round spot cut like a skin: it
// draws only the parts of a shadow that falls down and to the right.
class CDovoShadowRenderer : public CDovoControlRenderer {
  DECLARE_DYNCREATE(CDovoShadowRenderer)

 public:
  CDovoShadowRenderer() = default;

  // Shadows are built from their own parameters only.
  BOOL Create(const CDovoControlRendererParams& params, BOOL flipVertically = FALSE) override;
  void Draw(CDC* dc, CRect rect, UINT index = 0, BYTE alpha = 255) override;
  void DrawFrame(CDC* dc, CRect rect, UINT index = 0, BYTE alpha = 255) override;
  void OnSysColorChange() override {}
  BOOL CopyTo(CDovoControlRenderer& destination) override;
  // Rebuilds the spot only when one of depth, colour or transparencies
  // changed.
  virtual BOOL Create(int depth, COLORREF color, int firstTransparency, int secondTransparency, BOOL flip,
                      double smoothness, double darkness);

 private:
  int m_depth = 0;
  COLORREF m_color = 0;
  int m_firstTransparency = 0;
  int m_secondTransparency = 100;
};
