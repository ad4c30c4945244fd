#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/looks/office2007/tests/StyleModule.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// A look whose section readers run over texts of the test's own, with the
// images of a module the test makes, under the image prefix "2007_9_".
class StyleLookFixture : public ::testing::Test {
 protected:
  static constexpr COLORREF kNone = static_cast<COLORREF>(-1);

  void SetUp() override;
  void TearDown() override;

  // Images with the prefix, each of its own size and colour.
  void AddImage(LPCWSTR name, SIZE size, COLORREF colour);
  // Makes the module the resource module; call after the images are added.
  void UseImages();

  static bool HasImage(CDovoControlRenderer& renderer) { return renderer.GetImages().GetImageWell() != nullptr; }
  // The colour the renderer draws in the middle of a 20 x 20 square.
  static COLORREF DrawnColour(CDovoControlRenderer& renderer);

  CDovoVisualManager2007 m_look;
  StyleModule m_module;

 private:
  HINSTANCE m_previousResources = nullptr;
  CString m_previousPrefix;
};
