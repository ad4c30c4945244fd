#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

// A 32-bit memory DC wide enough for one tab.
class Canvas {
 public:
  Canvas() : m_dc(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    m_old = ::SelectObject(m_dc, m_bitmap);
    ::SelectObject(m_dc, ::GetStockObject(DEFAULT_GUI_FONT));
  }
  ~Canvas() {
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  CDC* DC() { return CDC::FromHandle(m_dc); }
  COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }

  static constexpr int kWidth = 120;
  static constexpr int kHeight = 24;

 private:
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
};

// The columns where a tab drawn with a name differs from one drawn without.
CRect TextColumns(LPCTSTR name, int tabWidth) {
  Canvas named;
  Canvas blank;
  for (auto [canvas, text] : {std::pair{&named, name}, std::pair{&blank, L""}}) {
    CDovoRibbonCategory category;
    category.SetName(text);
    category.GetTab().SetRect(CRect(0, 0, tabWidth, Canvas::kHeight));
    category.GetTab().OnDraw(canvas->DC());
  }
  CRect columns(INT_MAX, 0, INT_MIN, 0);
  for (int x = 0; x < Canvas::kWidth; ++x) {
    for (int y = 0; y < Canvas::kHeight; ++y) {
      if (named.At(x, y) == blank.At(x, y)) continue;
      columns.left = std::min<int>(columns.left, x);
      columns.right = std::max<int>(columns.right, x + 1);
    }
  }
  return columns;
}

TEST(RibbonTabDrawTest, TheNameIsCentredAndAWideOneKeepsFourPixelsEachSide) {
  const CRect shortName = TextColumns(L"Home", 100);
  ASSERT_LT(shortName.left, shortName.right) << "the name was drawn";
  EXPECT_NEAR((shortName.left + shortName.right) / 2, 50, 2);

  const CRect wideName = TextColumns(L"Mailbox Properties And Settings", 60);
  ASSERT_LT(wideName.left, wideName.right) << "the name was drawn";
  EXPECT_GE(wideName.left, 4);
  EXPECT_LE(wideName.right, 56);
}

}  // namespace
