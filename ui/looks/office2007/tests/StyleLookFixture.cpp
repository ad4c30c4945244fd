/*
 * Surrounds each test with its own image prefix and, once UseImages runs, its own resource module;
 * SetUp saves the shared settings and TearDown restores them.
 */
#include "ui/looks/office2007/tests/StyleLookFixture.h"

#include "testing/win32/win32/MemoryCanvas.h"

void StyleLookFixture::SetUp() {
  m_previousResources = AfxGetResourceHandle();
  m_previousPrefix = CDovoVisualManager2007::m_strImagePrefix;
  CDovoVisualManager2007::m_strImagePrefix = L"2007_9_";
  m_look.ResetStyleColors();
}

void StyleLookFixture::TearDown() {
  // Restored before m_module is destroyed, so the resource handle never names a freed library.
  AfxSetResourceHandle(m_previousResources);
  CDovoVisualManager2007::m_strImagePrefix = m_previousPrefix;
}

void StyleLookFixture::AddImage(LPCWSTR name, SIZE size, COLORREF colour) {
  m_module.AddPng(std::wstring(L"2007_9_") + name, size, colour);
}

void StyleLookFixture::UseImages() {
  HINSTANCE module = m_module.Load();
  ASSERT_NE(module, nullptr) << "the test's style module could not be made";
  AfxSetResourceHandle(module);
}

COLORREF StyleLookFixture::DrawnColour(CDovoControlRenderer& renderer) {
  wintest::MemoryCanvas canvas(SIZE{20, 20});
  renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20));
  // The centre stays clear of the skin's borders.
  return canvas.pixel(10, 10);
}
