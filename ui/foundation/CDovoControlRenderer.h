#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoControlRendererParams.h"
#include "ui/foundation/CDovoToolBarImages.h"

// A resizable skin element drawn from one bitmap cut into four corners,
// four sides and an interior: corners at their own size in the corners of
// the target, sides stretched along its edges, the interior filling the
// middle. When the strip holds a single image, the states lie one under
// another and an index moves the source down by whole image heights.
class CDovoControlRenderer : public CObject {
  DECLARE_DYNCREATE(CDovoControlRenderer)

 public:
  CDovoControlRenderer() = default;
  ~CDovoControlRenderer() override;

  virtual BOOL Create(const CDovoControlRendererParams& params, BOOL flipVertically = FALSE);
  virtual void Draw(CDC* dc, CRect rect, UINT index = 0, BYTE alpha = 255);
  virtual void DrawFrame(CDC* dc, CRect rect, UINT index = 0, BYTE alpha = 255);
  virtual void FillInterior(CDC* dc, CRect rect, int horizontalAlign, int verticalAlign, UINT index = 0,
                            BYTE alpha = 255);
  virtual void FillInteriorStretched(CDC* dc, CRect rect, UINT index = 0, BYTE alpha = 255);
  virtual void OnSysColorChange();
  virtual BOOL Mirror();
  virtual BOOL Rotate(BOOL clockwise);
  virtual void CleanUp();
  virtual BOOL CopyTo(CDovoControlRenderer& destination);
  BOOL SmoothResize(double scale);

  const CDovoControlRendererParams& GetParams() const { return m_params; }
  // For a draw with other margins; the caller puts them back.
  CDovoControlRendererParams& GetParams() { return m_params; }
  CDovoToolBarImages& GetImages() { return m_images; }
  BOOL IsMirrored() const { return m_mirrored; }
  // How many states the skin holds: stacked states of a single image, or
  // the images of the strip.
  int GetFrameCount() const;

 protected:
  // The source part for image `index`, mirrored within the image when the
  // renderer is; `part` is in bitmap coordinates of image 0.
  CRect SourcePart(CRect part, UINT index, bool mirrored) const;
  // Draws one part of the image into rect with the given alignments; the
  // part is read mirrored when the renderer is, unless told otherwise.
  void DrawPart(CDC* dc, const CRect& rect, const CRect& part, UINT index, int horizontalAlign, int verticalAlign,
                BYTE alpha, bool mirrorable = true);
  void ApplyTransparentColor();

  CDovoToolBarImages m_images;
  CDovoControlRendererParams m_params;
  BOOL m_mirrored = FALSE;
  BOOL m_scaled = FALSE;
};
