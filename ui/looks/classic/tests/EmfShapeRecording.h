#pragma once
#include <afxwin.h>

#include <ostream>
#include <vector>

// One solid shape a drawing left in an enhanced metafile: an opaque fill
// (how FillSolidRect and Draw3dRect draw) or a single pixel.
struct EmfShape {
  enum Kind { kFill, kPixel };
  Kind kind;
  CRect rect;
  COLORREF colour;

  bool operator==(const EmfShape& other) const {
    return kind == other.kind && rect == other.rect && colour == other.colour;
  }
};

inline std::ostream& operator<<(std::ostream& out, const EmfShape& shape) {
  return out << (shape.kind == EmfShape::kFill ? "fill " : "pixel ") << "(" << shape.rect.left << "," << shape.rect.top
             << ")-(" << shape.rect.right << "," << shape.rect.bottom << ") #" << std::hex << shape.colour << std::dec;
}

// Records a drawing into an enhanced metafile DC, then reads back the shapes
// it is made of, in drawing order. The order and extent of each fill are
// what a pixel probe cannot tell apart.
class EmfShapeRecording {
 public:
  EmfShapeRecording() { m_dc.Attach(::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr)); }
  ~EmfShapeRecording() {
    if (m_dc.GetSafeHdc() != nullptr) ::DeleteEnhMetaFile(::CloseEnhMetaFile(m_dc.Detach()));
  }
  EmfShapeRecording(const EmfShapeRecording&) = delete;
  EmfShapeRecording& operator=(const EmfShapeRecording&) = delete;

  CDC* DC() { return &m_dc; }

  // Ends the recording; every other record (state changes, text) is skipped.
  std::vector<EmfShape> Shapes() {
    HENHMETAFILE emf = ::CloseEnhMetaFile(m_dc.Detach());
    Reader reader;
    ::EnumEnhMetaFile(nullptr, emf, &Reader::Visit, &reader, nullptr);
    ::DeleteEnhMetaFile(emf);
    return reader.shapes;
  }

 private:
  struct Reader {
    COLORREF background = RGB(255, 255, 255);
    std::vector<EmfShape> shapes;

    static int CALLBACK Visit(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
      reinterpret_cast<Reader*>(data)->Read(*record);
      return 1;
    }
    void Read(const ENHMETARECORD& record) {
      switch (record.iType) {
        case EMR_SETBKCOLOR:
          background = reinterpret_cast<const EMRSETBKCOLOR&>(record).crColor;
          break;
        case EMR_EXTTEXTOUTW: {
          const auto& text = reinterpret_cast<const EMREXTTEXTOUTW&>(record).emrtext;
          if ((text.fOptions & ETO_OPAQUE) == 0) break;
          CRect rect(text.rcl.left, text.rcl.top, text.rcl.right, text.rcl.bottom);
          rect.NormalizeRect();
          if (!rect.IsRectEmpty()) shapes.push_back({EmfShape::kFill, rect, background});
          break;
        }
        case EMR_SETPIXELV: {
          const auto& pixel = reinterpret_cast<const EMRSETPIXELV&>(record);
          const CPoint at(pixel.ptlPixel.x, pixel.ptlPixel.y);
          shapes.push_back({EmfShape::kPixel, CRect(at, CSize(1, 1)), pixel.crColor});
          break;
        }
        default:
          break;
      }
    }
  };

  CDC m_dc;
};
