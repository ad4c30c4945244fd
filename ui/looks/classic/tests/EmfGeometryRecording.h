/*
 * Lets a test check the shapes a drawing asks for instead of its pixels. The constructor runs the
 * drawing into an enhanced metafile, then has GDI play the records to Visit, which passes each to
 * Read. Read sorts shapes and clips into the public vectors and tracks the current position and
 * pen, because line and round rectangle records do not carry them. The results are complete once
 * the constructor returns.
 */
#pragma once
#include <afxwin.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

// One straight line a drawing made, from MoveTo/LineTo or a polyline.
struct EmfLine {
  CPoint from;
  CPoint to;

  // Direction counts: a line from (0,0) to (5,0) does not equal the one from (5,0) to (0,0).
  bool operator==(const EmfLine& other) const { return from == other.from && to == other.to; }
};

// Lets a failed GoogleTest expectation print the line's coordinates.
inline std::ostream& operator<<(std::ostream& out, const EmfLine& line) {
  return out << "(" << line.from.x << "," << line.from.y << ")-(" << line.to.x << "," << line.to.y << ")";
}

// A round rectangle, with the colour of the pen it was outlined in and
// whether the inside was left unpainted.
struct EmfRoundRect {
  CRect box;
  // Width and height of the ellipse that rounds the corners, as passed to RoundRect, so twice the
  // radius.
  CSize corner;
  COLORREF pen;
  bool hollow;
};

// Records a drawing into an enhanced metafile and reads back its geometry:
// polygons, polylines, round rectangles, the lines drawn from the current
// position and the clip rectangles excluded or intersected, each in drawing
// order.
class EmfGeometryRecording {
 public:
  explicit EmfGeometryRecording(const std::function<void(CDC&)>& draw) {
    CDC dc;
    // Without a file name the metafile is kept in memory.
    dc.Attach(::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
    draw(dc);
    // Detaching first leaves the CDC nothing to delete, since closing the metafile ends its DC.
    // Only the closed handle can be enumerated, and it is deleted once the records are read.
    HENHMETAFILE emf = ::CloseEnhMetaFile(dc.Detach());
    ::EnumEnhMetaFile(nullptr, emf, &EmfGeometryRecording::Visit, this, nullptr);
    ::DeleteEnhMetaFile(emf);
  }

  // Order is kept within each vector, but nothing tells how a polygon and a line were ordered
  // against each other.
  std::vector<std::vector<CPoint>> polygons;
  std::vector<std::vector<CPoint>> polylines;
  std::vector<EmfLine> lines;
  std::vector<EmfRoundRect> roundRects;
  std::vector<CRect> excluded;
  std::vector<CRect> intersected;
  // Clip regions selected (SelectClipRgn).
  int regionClips = 0;

  BOOL HasLine(const EmfLine& line) const {
    for (const EmfLine& drawn : lines) {
      if (drawn == line) return TRUE;
    }
    return FALSE;
  }
  // Looks at polygons, polylines and lines only; round rectangles and clips do not count.
  BOOL IsEmpty() const { return polygons.empty() && polylines.empty() && lines.empty(); }

 private:
  static int CALLBACK Visit(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    reinterpret_cast<EmfGeometryRecording*>(data)->Read(*record);
    // A non-zero result keeps the enumeration going; zero would stop it at this record.
    return 1;
  }

  // GDI stores points as 16-bit values when they fit and as 32-bit values otherwise. The two
  // record kinds name their count and array differently, hence a reader for each.
  template <typename Record>
  static std::vector<CPoint> Points16(const ENHMETARECORD& record) {
    const auto& shape = reinterpret_cast<const Record&>(record);
    std::vector<CPoint> points;
    for (DWORD i = 0; i < shape.cpts; i++) points.emplace_back(shape.apts[i].x, shape.apts[i].y);
    return points;
  }
  template <typename Record>
  static std::vector<CPoint> Points32(const ENHMETARECORD& record) {
    const auto& shape = reinterpret_cast<const Record&>(record);
    std::vector<CPoint> points;
    for (DWORD i = 0; i < shape.cptl; i++) points.emplace_back(shape.aptl[i].x, shape.aptl[i].y);
    return points;
  }
  static CRect ClipOf(const ENHMETARECORD& record) {
    // Exclude and intersect records share one layout, so this cast serves both.
    const RECTL& clip = reinterpret_cast<const EMREXCLUDECLIPRECT&>(record).rclClip;
    return CRect(clip.left, clip.top, clip.right, clip.bottom);
  }

  void Read(const ENHMETARECORD& record) {
    switch (record.iType) {
      case EMR_POLYGON16:
        polygons.push_back(Points16<EMRPOLYGON16>(record));
        break;
      case EMR_POLYGON:
        polygons.push_back(Points32<EMRPOLYGON>(record));
        break;
      case EMR_POLYLINE16:
        polylines.push_back(Points16<EMRPOLYLINE16>(record));
        break;
      case EMR_POLYLINE:
        polylines.push_back(Points32<EMRPOLYLINE>(record));
        break;
      case EMR_MOVETOEX: {
        const POINTL& at = reinterpret_cast<const EMRMOVETOEX&>(record).ptl;
        m_position = CPoint(at.x, at.y);
        break;
      }
      case EMR_LINETO: {
        const POINTL& at = reinterpret_cast<const EMRLINETO&>(record).ptl;
        // A record holds only the end point. After a move to (0,0), lines to (10,0) and (10,5)
        // give (0,0)-(10,0) and (10,0)-(10,5).
        lines.push_back({m_position, CPoint(at.x, at.y)});
        m_position = CPoint(at.x, at.y);
        break;
      }
      case EMR_SAVEDC:
        // The current position is part of what SaveDC keeps, so a line drawn after the restore
        // starts from the saved point.
        m_saved.push_back(m_position);
        break;
      case EMR_RESTOREDC:
        if (!m_saved.empty()) {
          m_position = m_saved.back();
          m_saved.pop_back();
        }
        break;
      case EMR_EXCLUDECLIPRECT:
        excluded.push_back(ClipOf(record));
        break;
      case EMR_INTERSECTCLIPRECT:
        intersected.push_back(ClipOf(record));
        break;
      case EMR_EXTSELECTCLIPRGN:
        regionClips++;
        break;
      case EMR_CREATEPEN: {
        const auto& pen = reinterpret_cast<const EMRCREATEPEN&>(record);
        // Metafile handle numbers are reused after a delete, so a new pen replaces the colour
        // stored under its number.
        m_pens[pen.ihPen] = pen.lopn.lopnColor;
        break;
      }
      case EMR_SELECTOBJECT:
        Select(reinterpret_cast<const EMRSELECTOBJECT&>(record).ihObject);
        break;
      case EMR_ROUNDRECT: {
        const auto& shape = reinterpret_cast<const EMRROUNDRECT&>(record);
        const RECTL& box = shape.rclBox;
        roundRects.push_back({CRect(box.left, box.top, box.right, box.bottom),
                              CSize(shape.szlCorner.cx, shape.szlCorner.cy), m_pen, m_hollow});
        break;
      }
      default:
        break;
    }
  }

  void Select(DWORD object) {
    // A select record gives only a handle number. Numbers not known as pens, such as those of
    // fonts, leave the pen colour as it is.
    const auto pen = m_pens.find(object);
    if (pen != m_pens.end()) m_pen = pen->second;
    if (object == (ENHMETA_STOCK_OBJECT | NULL_BRUSH)) m_hollow = true;
  }

  CPoint m_position;
  std::vector<CPoint> m_saved;
  std::map<DWORD, COLORREF> m_pens;
  // Zero is black, the colour of the pen a new DC starts with.
  COLORREF m_pen = 0;
  bool m_hollow = false;
};
