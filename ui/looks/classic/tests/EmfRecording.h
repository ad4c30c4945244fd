#pragma once
#include <afxwin.h>

#include <functional>
#include <string>
#include <vector>

// Records drawing into an enhanced metafile and reads back the records that
// say what was written and in which colour, so that a test sees the text a
// look drew rather than guessing it from pixels.
class EmfRecording {
 public:
  struct Text {
    std::wstring text;
    COLORREF color;
    // The clip rectangles intersected before the text, in order.
    std::vector<RECT> clips;
    // Where the text starts, its ETO_ options and its width from the character advances.
    POINT origin;
    UINT options;
    int width;
  };

  explicit EmfRecording(const std::function<void(CDC&)>& draw) {
    CDC dc;
    dc.Attach(::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr));
    draw(dc);
    HENHMETAFILE metafile = ::CloseEnhMetaFile(dc.Detach());
    const UINT size = ::GetEnhMetaFileBits(metafile, 0, nullptr);
    m_bits.resize(size);
    ::GetEnhMetaFileBits(metafile, size, m_bits.data());
    ::DeleteEnhMetaFile(metafile);
    Read();
  }

  // Text drawn, in order, with the text colour and clips in force.
  const std::vector<Text>& Texts() const { return m_texts; }
  // Records of the given EMR_ type.
  int Count(DWORD type) const {
    int count = 0;
    for (const ENHMETARECORD* record : m_records) count += record->iType == type ? 1 : 0;
    return count;
  }
  // The points of each polyline drawn, in order.
  std::vector<std::vector<POINT>> Polylines() const {
    std::vector<std::vector<POINT>> lines;
    for (const ENHMETARECORD* record : m_records) {
      if (record->iType == EMR_POLYLINE16) {
        const auto* line = reinterpret_cast<const EMRPOLYLINE16*>(record);
        lines.emplace_back();
        for (DWORD i = 0; i < line->cpts; ++i) lines.back().push_back({line->apts[i].x, line->apts[i].y});
      } else if (record->iType == EMR_POLYLINE) {
        const auto* line = reinterpret_cast<const EMRPOLYLINE*>(record);
        lines.emplace_back();
        for (DWORD i = 0; i < line->cptl; ++i) lines.back().push_back({line->aptl[i].x, line->aptl[i].y});
      }
    }
    return lines;
  }

 private:
  void Read() {
    COLORREF color = 0;
    std::vector<RECT> clips;
    std::vector<std::vector<RECT>> savedClips;
    for (size_t offset = 0; offset + sizeof(EMR) <= m_bits.size();) {
      const auto* record = reinterpret_cast<const ENHMETARECORD*>(m_bits.data() + offset);
      if (record->nSize < sizeof(EMR)) break;
      m_records.push_back(record);
      switch (record->iType) {
        case EMR_SETTEXTCOLOR:
          color = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
          break;
        case EMR_INTERSECTCLIPRECT: {
          const RECTL& clip = reinterpret_cast<const EMRINTERSECTCLIPRECT*>(record)->rclClip;
          clips.push_back({clip.left, clip.top, clip.right, clip.bottom});
          break;
        }
        case EMR_SAVEDC:
          savedClips.push_back(clips);
          break;
        case EMR_RESTOREDC:
          if (!savedClips.empty()) {
            clips = savedClips.back();
            savedClips.pop_back();
          }
          break;
        case EMR_EXTTEXTOUTW: {
          const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
          // Solid fills are opaque text calls without characters.
          if (text->emrtext.nChars == 0) break;
          const auto* chars = reinterpret_cast<const wchar_t*>(m_bits.data() + offset + text->emrtext.offString);
          const auto* advances = reinterpret_cast<const INT*>(m_bits.data() + offset + text->emrtext.offDx);
          int width = 0;
          for (DWORD i = 0; text->emrtext.offDx != 0 && i < text->emrtext.nChars; ++i) width += advances[i];
          const POINT origin = {text->emrtext.ptlReference.x, text->emrtext.ptlReference.y};
          m_texts.push_back(
              {std::wstring(chars, text->emrtext.nChars), color, clips, origin, text->emrtext.fOptions, width});
          break;
        }
        default:
          break;
      }
      offset += record->nSize;
    }
  }

  std::vector<BYTE> m_bits;
  std::vector<const ENHMETARECORD*> m_records;
  std::vector<Text> m_texts;
};
