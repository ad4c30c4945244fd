#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <map>
#include <vector>

#include "ui/foundation/CDovoImageDrawRecord.h"

// Many images of one size side by side in one bitmap: image N occupies the
// columns N * width to N * width + width - 1. 32-bit strips are kept
// premultiplied. Every strip draws through two process-wide memory DCs, so
// drawing scopes of strips never overlap.
class CDovoToolBarImages : public CObject {
 public:
  using AlphaBlendFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
  using TransparentBltFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

  CDovoToolBarImages();
  ~CDovoToolBarImages() override;

  static AlphaBlendFunction GetAlphaBlend();
  static TransparentBltFunction GetTransparentBlt();
  static BOOL IsDrawingOnGlass() { return s_drawOnGlass; }
  static void SetDrawingOnGlass(BOOL onGlass) { s_drawOnGlass = onGlass; }
  // Releases the shared DCs and the blending functions at library shutdown.
  static void CleanUp();
  // Looks the blending functions up again, after a power resume.
  static void LoadBlendFunctions();

  // Loading and growing.
  BOOL Load(UINT id, HINSTANCE module = nullptr, BOOL add = FALSE);
  BOOL LoadImageResource(LPCTSTR name, HINSTANCE module = nullptr, BOOL add = FALSE);
  BOOL LoadFromFile(LPCTSTR path);
  // Loads the file or the recorded resources again, unscaled, in the
  // current system colours.
  void Reload();
  int AddImage(HBITMAP bitmap, BOOL takeDepth = FALSE);
  // With alpha, the icon keeps its transparency in a 32-bit image;
  // otherwise it is drawn over the button face.
  int AddIcon(HICON icon, BOOL alpha = FALSE);
  void UpdateCount();
  void Clear();
  BOOL PreMultiply(HBITMAP bitmap);
  static BOOL PreMultiplyAlpha(HBITMAP bitmap, BOOL checkFirst);

  // Icons, image lists, the clipboard and regions.
  HICON ExtractIcon(int index);
  BOOL ExportToImageList(CImageList& list);
  BOOL CreateFromImageList(const CImageList& list);
  BOOL CopyImageToClipboard(int index);
  static HRGN CreateRegionFromImage(HBITMAP bitmap, COLORREF transparent);
  // Copies a bitmap into slot index of a strip loaded from a file.
  BOOL UpdateImage(int index, HBITMAP bitmap);
  // The whole bitmap as the strip's one image.
  void SetSingleImage(BOOL rebuild = TRUE);
  // Every image added from now on is mirrored.
  static void EnableRTL(BOOL enable = TRUE) { s_rightToLeft = enable; }
  static BOOL IsRTL() { return s_rightToLeft; }
  static BOOL IsAlphaBlendSupported();

  // Copies and files.
  BOOL CopyTo(CDovoToolBarImages& destination);
  void CopyTemp(CDovoToolBarImages& destination);
  BOOL Save(LPCTSTR path = nullptr);

  BOOL SmoothResize(double factor);

  // Derived images: 0 faded, 1 shadow, 2 grey.
  BOOL CreateStateImage(int kind);
  BOOL MakePale(int percentage = 0);
  void AdaptColors(COLORREF base, COLORREF tone, BOOL keepLightness = TRUE);
  void GrayImages(double luminosity);
  BOOL ConvertTo32Bits(COLORREF transparent = static_cast<COLORREF>(-1));
  BOOL MapTo3dColors(BOOL rgbQuad = TRUE, COLORREF source = static_cast<COLORREF>(-1),
                     COLORREF destination = static_cast<COLORREF>(-1));
  BOOL Mirror();
  BOOL MirrorVert();
  static BOOL MirrorBitmap(HBITMAP& bitmap, int imageWidth);
  static BOOL MirrorBitmapVert(HBITMAP& bitmap, int imageHeight);
  static BOOL GrayscaleBitmap(HBITMAP bitmap, COLORREF transparent, BOOL ignoreAlpha, double luminosity);
  static BOOL MapBmpTo3dColors(HBITMAP& bitmap, BOOL rgbQuad = TRUE, COLORREF source = static_cast<COLORREF>(-1),
                               COLORREF destination = static_cast<COLORREF>(-1));
  static HBITMAP CopyBitmap(HBITMAP bitmap);
  static COLORREF MapToSysColorAlpha(COLORREF color);
  HBITMAP GetFadedImage() const { return m_fadedImage; }
  HBITMAP GetShadowImage() const { return m_shadowImage; }
  HBITMAP GetGrayImage() const { return m_grayImage; }
  void SetAlwaysFade(BOOL alwaysFade) { m_alwaysFade = alwaysFade; }
  void SetCheckPremultiplied(BOOL check) { m_checkPremultiplied = check; }

  // A standard grey of classic bitmaps to the system colour it stands for
  // and back; with rgbQuad, both colours are in a colour table's order.
  static COLORREF MapToSysColor(COLORREF color, BOOL rgbQuad = FALSE);
  static COLORREF MapFromSysColor(COLORREF color, BOOL rgbQuad = FALSE);

  // Drawing: PrepareDrawImage, any number of Draw calls, EndDrawImage.
  BOOL PrepareDrawImage(CDovoImageDrawRecord& record, CSize destinationSize = CSize(0, 0), BOOL fade = FALSE);
  BOOL Draw(CDC* dc, int x, int y, int index, BOOL hilite = FALSE, BOOL disabled = FALSE, BOOL indeterminate = FALSE,
            BOOL shadow = FALSE, BOOL inactive = FALSE, BYTE alpha = 255, BOOL ignoreAlpha = FALSE);
  void EndDrawImage(CDovoImageDrawRecord& record);
  // Alignment 0 left or top, 1 centre, 2 right or bottom, 3 stretch.
  BOOL DrawEx(CDC* dc, CRect rect, int index, int horizontalAlign = 0, int verticalAlign = 0,
              CRect sourcePart = CRect(0, 0, 0, 0), BYTE alpha = 255, BOOL ignoreAlpha = FALSE);
  static BOOL TransparentBltEx(HDC destination, int x, int y, int width, int height, CDC* source, int sourceX,
                               int sourceY, COLORREF transparent, int destinationWidth = -1,
                               int destinationHeight = -1);
  static void FillDitheredRect(CDC* dc, const RECT& rect);

  void SetImageSize(SIZE size) {
    m_imageSize = size;
    UpdateCount();
  }
  CSize GetImageSize() const { return m_imageSize; }
  // Where the last image drawn went; empty before the first or after a failed one.
  CRect GetLastDrawRect() const { return m_lastDrawRect; }
  CSize GetUnscaledImageSize() const { return m_unscaledImageSize; }
  int GetCount() const { return m_count; }
  // Where the images added from resource `id` begin, -1 when none were.
  int GetResourceOffset(UINT id) const {
    const auto found = m_resourceOffsets.find(id);
    return found != m_resourceOffsets.end() ? found->second : -1;
  }
  int GetBitsPerPixel() const { return m_bitsPerPixel; }
  HBITMAP GetImageWell() const { return m_imageWell; }
  BOOL IsModified() const { return m_modified; }
  BOOL IsReadOnly() const { return m_readOnly; }
  double GetScale() const { return m_scale; }
  COLORREF GetTransparentColor() const { return m_transparentColor; }
  // A new colour makes the derived images already made again in that colour.
  void SetTransparentColor(COLORREF color);
  void SetMapTo3DColors(BOOL map) { m_mapTo3DColors = map; }

  static constexpr BYTE kDisabledImageAlpha = 127;
  static constexpr BYTE kInactiveImageAlpha = 150;

 private:
  BOOL IsOwner() const { return !m_notOwner; }
  void DeleteImageWell();
  void DeleteDerivedImages();
  // Puts a new bitmap in place of the image bitmap.
  void ReplaceImageWell(HBITMAP bitmap);
  // A PNG resource of the name, else a bitmap resource.
  HBITMAP LoadBitmapResource(LPCTSTR name, HINSTANCE module) const;
  // A ".png" file through the PNG decoder, anything else as a bitmap file.
  HBITMAP LoadFileImage(const CString& path) const;
  void ReloadResources();
  // A mirrored or rescaled copy of a bitmap being added, or null when it
  // joins as it is.
  HBITMAP PrepareAddedBitmap(HBITMAP bitmap) const;
  int AppendBitmap(HBITMAP bitmap, BOOL takeDepth);
  BOOL UpgradeBitDepth(HBITMAP bitmap);
  COLORREF DrawingTransparentColor() const;
  void CopyShadowImage(CDC& target, int x, int y, CSize drawn, CPoint source);
  BOOL BlendImage(CDC& target, int x, int y, CSize drawn, CPoint source, BYTE alpha, BOOL ignoreAlpha, CSize blended);
  static void EnsureClassState();
  static HDC ImageDC();
  static HDC MaskDC();
  // Builds the mask of one image in the mask DC: white where the image is
  // transparent (or, with includeHighlight, highlight-coloured).
  void CreateMonoMask(int index, BOOL includeHighlight, COLORREF transparent);
  void DrawMasked(CDC& target, int x, int y, int index, BOOL hilite, BOOL disabled, BOOL indeterminate, BOOL shadow,
                  COLORREF transparent);

  CSize m_imageSize{16, 15};
  CSize m_unscaledImageSize{0, 0};
  CSize m_destinationSize{0, 0};
  HBITMAP m_imageWell = nullptr;
  HBITMAP m_fadedImage = nullptr;
  HBITMAP m_shadowImage = nullptr;
  HBITMAP m_grayImage = nullptr;
  BOOL m_userImages = FALSE;
  CString m_filePath;
  BOOL m_modified = FALSE;
  int m_count = 0;
  std::vector<UINT> m_resourceIds;
  std::vector<HINSTANCE> m_resourceInstances;
  std::map<UINT, int> m_resourceOffsets;
  BOOL m_stretch = FALSE;
  CDC m_workDC;
  CBitmap m_workBitmap;
  CBitmap* m_previousWorkBitmap = nullptr;
  COLORREF m_transparentColor = static_cast<COLORREF>(-1);
  COLORREF m_savedTransparentColor = static_cast<COLORREF>(-1);
  BOOL m_readOnly = FALSE;
  BOOL m_notOwner = FALSE;
  BOOL m_fade = FALSE;
  int m_bitsPerPixel = 0;
  BOOL m_palePending = FALSE;
  int m_palePercentage = 0;
  int m_fadedPercentage = 130;
  BOOL m_mapTo3DColors = TRUE;
  BOOL m_alwaysFade = FALSE;
  CRect m_lastDrawRect;
  CRect m_sourcePart;
  BOOL m_checkPremultiplied = FALSE;
  BOOL m_useMask = TRUE;
  double m_scale = 1.0;

  static BOOL s_drawOnGlass;
  static BOOL s_rightToLeft;
};
