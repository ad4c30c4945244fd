#pragma once
#include <afxwin.h>
#include <winspool.h>

#include <map>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestPrinter.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerPrint.h"

// What a printed page recorded into an enhanced metafile holds, read back
// record by record: the texts with where they start, the line segments, the
// outlined rectangles and the filled areas with their colours.
struct PrintedPage {
  struct Text {
    std::wstring text;
    POINT origin;
  };
  struct Line {
    POINT from;
    POINT to;
  };
  struct Fill {
    RECT rect;
    COLORREF color;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<RECT> rectangles;
  std::vector<Fill> fills;
  int regionFills = 0;

  const Text* Find(const std::wstring& text) const {
    for (const Text& entry : texts)
      if (entry.text == text) return &entry;
    return nullptr;
  }
  int Count(const std::wstring& text) const {
    int count = 0;
    for (const Text& entry : texts) count += entry.text == text ? 1 : 0;
    return count;
  }
  bool Contains(const std::wstring& part) const {
    for (const Text& entry : texts)
      if (entry.text.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<Fill> FillsOf(COLORREF color) const {
    std::vector<Fill> found;
    for (const Fill& fill : fills)
      if (fill.color == color) found.push_back(fill);
    return found;
  }
};

// One print job of a planner on the test printer at a chosen resolution,
// drawn into a metafile that takes the printer's resolution. The layout
// lives between Print and End, for the test to read its geometry.
class PlannerPrintJob {
 public:
  explicit PlannerPrintJob(int dpi = 600) {
    wchar_t name[] = L"Settings Test Printer";
    HANDLE handle = nullptr;
    if (!printer_.Installed() || !::OpenPrinterW(name, &handle, nullptr)) return;
    const LONG size = ::DocumentPropertiesW(nullptr, handle, name, nullptr, nullptr, 0);
    std::vector<BYTE> bytes(static_cast<size_t>(size > 0 ? size : 0));
    auto* mode = reinterpret_cast<DEVMODEW*>(bytes.data());
    if (size > 0 && ::DocumentPropertiesW(nullptr, handle, name, mode, nullptr, DM_OUT_BUFFER) == IDOK) {
      mode->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
      mode->dmPrintQuality = static_cast<short>(dpi);
      mode->dmYResolution = static_cast<short>(dpi);
      printerDC_ = ::CreateDCW(nullptr, name, nullptr, mode);
    }
    ::ClosePrinter(handle);
    if (printerDC_ == nullptr) return;
    page_.SetRect(0, 0, ::GetDeviceCaps(printerDC_, HORZRES), ::GetDeviceCaps(printerDC_, VERTRES));
  }
  ~PlannerPrintJob() {
    if (dc_.GetSafeHdc() != nullptr) ::DeleteEnhMetaFile(::CloseEnhMetaFile(dc_.Detach()));
    if (printerDC_ != nullptr) ::DeleteDC(printerDC_);
  }
  PlannerPrintJob(const PlannerPrintJob&) = delete;
  PlannerPrintJob& operator=(const PlannerPrintJob&) = delete;

  bool Ready() const { return printerDC_ != nullptr; }
  int PrinterDpi() const { return ::GetDeviceCaps(printerDC_, LOGPIXELSY); }
  const CRect& Page() const { return page_; }
  CPrintInfo& Info() { return info_; }
  CDC& DC() { return dc_; }

  // Prepares the planner's print (of the class given, else its choice).
  CDovoPlannerPrint* Prepare(CDovoPlannerManagerCtrl& planner, CRuntimeClass* printClass = nullptr) {
    planner.OnPreparePrinting(&info_, printClass);
    return planner.GetPrint();
  }
  // A new metafile to print into, for a caller that runs the steps itself.
  CDC& Open() {
    dc_.Attach(::CreateEnhMetaFileW(printerDC_, nullptr, nullptr, nullptr));
    dc_.m_bPrinting = TRUE;
    return dc_;
  }
  // Begins the job in a new metafile, with the print prepared or made now.
  CDovoPlannerPrint* Begin(CDovoPlannerManagerCtrl& planner, CRuntimeClass* printClass = nullptr) {
    planner.OnBeginPrinting(&Open(), &info_, printClass);
    return planner.GetPrint();
  }
  // Page 1 on the whole page, or on the part of it given.
  void ChoosePage(const CRect& area = CRect()) {
    info_.m_nCurPage = 1;
    info_.m_rectDraw = area.IsRectEmpty() ? page_ : area;
  }
  void PrintPage(CDovoPlannerManagerCtrl& planner, const CRect& area = CRect()) {
    ChoosePage(area);
    planner.OnPrint(&dc_, &info_);
  }
  CDovoPlannerPrint* Print(CDovoPlannerManagerCtrl& planner, CRuntimeClass* printClass = nullptr,
                           const CRect& area = CRect()) {
    CDovoPlannerPrint* print = Begin(planner, printClass);
    PrintPage(planner, area);
    return print;
  }
  // Ends the job and reads the metafile back; with a path, also saves the
  // page scaled to the given width as a PNG.
  PrintedPage End(CDovoPlannerManagerCtrl& planner, const std::string& pngPath = std::string(), int pngWidth = 800) {
    planner.OnEndPrinting(&dc_, &info_);
    return Close(pngPath, pngWidth);
  }
  // Reads back what the metafile of Open holds.
  PrintedPage Close(const std::string& pngPath = std::string(), int pngWidth = 800) {
    HENHMETAFILE metafile = ::CloseEnhMetaFile(dc_.Detach());
    PrintedPage page;
    Reading reading;
    reading.page = &page;
    ::EnumEnhMetaFile(nullptr, metafile, &Collect, &reading, nullptr);
    if (!pngPath.empty()) SavePng(metafile, pngPath, pngWidth);
    ::DeleteEnhMetaFile(metafile);
    return page;
  }

 private:
  struct Reading {
    PrintedPage* page = nullptr;
    std::map<DWORD, COLORREF> brushes;
    COLORREF brush = RGB(255, 255, 255);
    COLORREF background = RGB(255, 255, 255);
    POINT position = {0, 0};
  };

  void SavePng(HENHMETAFILE metafile, const std::string& path, int width) const {
    const int height = static_cast<int>(static_cast<double>(width) * page_.Height() / page_.Width());
    wintest::MemoryCanvas canvas(SIZE{width, height});
    RECT all = {0, 0, width, height};
    ::FillRect(canvas.dc(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetStretchBltMode(canvas.dc(), HALFTONE);
    ::PlayEnhMetaFile(canvas.dc(), metafile, &all);
    wintest::savePng(canvas, path);
  }

  static int CALLBACK Collect(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    Reading& reading = *reinterpret_cast<Reading*>(data);
    PrintedPage* page = reading.page;
    switch (record->iType) {
      case EMR_CREATEBRUSHINDIRECT: {
        const auto* brush = reinterpret_cast<const EMRCREATEBRUSHINDIRECT*>(record);
        reading.brushes[brush->ihBrush] = brush->lb.lbColor;
        break;
      }
      case EMR_SELECTOBJECT: {
        const DWORD object = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
        auto found = reading.brushes.find(object);
        if (found != reading.brushes.end()) reading.brush = found->second;
        break;
      }
      case EMR_SETBKCOLOR:
        reading.background = reinterpret_cast<const EMRSETBKCOLOR*>(record)->crColor;
        break;
      case EMR_MOVETOEX: {
        const POINTL& point = reinterpret_cast<const EMRMOVETOEX*>(record)->ptl;
        reading.position = {point.x, point.y};
        break;
      }
      case EMR_LINETO: {
        const POINTL& point = reinterpret_cast<const EMRLINETO*>(record)->ptl;
        page->lines.push_back({reading.position, {point.x, point.y}});
        reading.position = {point.x, point.y};
        break;
      }
      case EMR_RECTANGLE: {
        const RECTL& box = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
        page->rectangles.push_back({box.left, box.top, box.right, box.bottom});
        break;
      }
      case EMR_BITBLT: {
        const auto* blit = reinterpret_cast<const EMRBITBLT*>(record);
        if (blit->dwRop == PATCOPY)
          page->fills.push_back(
              {{blit->xDest, blit->yDest, blit->xDest + blit->cxDest, blit->yDest + blit->cyDest}, reading.brush});
        break;
      }
      case EMR_FILLRGN:
        ++page->regionFills;
        break;
      case EMR_EXTTEXTOUTW: {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const RECTL& box = text->emrtext.rcl;
        if (text->emrtext.nChars == 0) {
          // An opaque fill without characters, in the background colour.
          if ((text->emrtext.fOptions & ETO_OPAQUE) != 0)
            page->fills.push_back({{box.left, box.top, box.right, box.bottom}, reading.background});
          break;
        }
        const auto* chars =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        page->texts.push_back(
            {std::wstring(chars, text->emrtext.nChars), {text->emrtext.ptlReference.x, text->emrtext.ptlReference.y}});
        break;
      }
      default:
        break;
    }
    return 1;
  }

  wintest::TestPrinter printer_;
  HDC printerDC_ = nullptr;
  CRect page_;
  CDC dc_;
  CPrintInfo info_;
};
