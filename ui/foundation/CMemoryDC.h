#pragma once
#include <afxwin.h>

// A memory DC owning a 32-bit DIB section of a given size, selected into
// it for the object's life.
class CMemoryDC {
 public:
  CMemoryDC() = default;
  virtual ~CMemoryDC();
  CMemoryDC(const CMemoryDC&) = delete;
  CMemoryDC& operator=(const CMemoryDC&) = delete;

  virtual void SetSize(const CSize& size);

  CDC& GetDC() { return m_dc; }
  const CSize& GetSize() const { return m_size; }
  HBITMAP GetBitmap() const { return static_cast<HBITMAP>(m_bitmap.GetSafeHandle()); }
  DWORD* GetBits() const { return m_bits; }

 protected:
  // Called after SetSize once a bitmap is in place.
  virtual void OnSizeSet() {}

 private:
  void ReleaseBitmap();

  CDC m_dc;
  CBitmap m_bitmap;
  HGDIOBJ m_previousBitmap = nullptr;
  DWORD* m_bits = nullptr;
  CSize m_size{0, 0};
};
