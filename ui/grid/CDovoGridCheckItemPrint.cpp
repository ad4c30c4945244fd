#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

const UINT kCheckMarkGlyph = 2;

}  // namespace

void CDovoGridCheckItem::OnPrintValue(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || !IsTicked()) return;
  const GridPrintParams& print = grid->GetPrintParams();
  // The box's place at the cell's left, one printer pixel in on each side
  // and one more at the left and top, as the colour swatch is printed.
  const CSize pixel = print.OnePixel();
  CRect box(rect.left, rect.top, rect.left + print.checkWidth, rect.bottom);
  box.DeflateRect(pixel);
  box.left += pixel.cx;
  box.top += pixel.cy;
  box.NormalizeRect();
  if (!box.IntersectRect(box, print.clipRect)) return;
  CDovoGlyphImages::DrawCentered(dc, kCheckMarkGlyph, box, CDovoGlyphImages::kBase, box.Size());
}
