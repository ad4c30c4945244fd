#include "ui/foundation/CDovoControlRenderer.h"

int CDovoControlRenderer::GetFrameCount() const {
  if (m_images.GetCount() != 1) return m_images.GetCount();
  // A state without height cannot divide the bitmap into states.
  const int frameHeight = m_params.m_rectImage.Height();
  BITMAP info = {};
  if (frameHeight <= 0 || ::GetObject(m_images.GetImageWell(), sizeof(info), &info) == 0) return 0;
  return info.bmHeight / frameHeight;
}
