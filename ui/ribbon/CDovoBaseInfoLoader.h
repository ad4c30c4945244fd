#pragma once
#include <afxwin.h>

class CDovoBaseInfo;

// Reads a tag-text document from a resource, a file or memory. The bytes of a
// resource or file are UTF-8 (no byte-order mark is looked for); every failure
// is a FALSE answer, with nothing shown and the document left as it was.
class CDovoBaseInfoLoader {
 public:
  // Writes the part selector into the document; the type is the resource
  // type taken when a load names none, and may be null.
  CDovoBaseInfoLoader(CDovoBaseInfo& info, LPCTSTR lpszDefaultType, DWORD dwParts);

  // A null type or module takes the loader's type or the application's
  // resource module; the module used is kept for the images the document
  // names.
  virtual BOOL LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType = nullptr,
                                HINSTANCE hInstance = nullptr);
  virtual BOOL LoadFromResource(UINT uiResourceID, LPCTSTR lpszResourceType = nullptr, HINSTANCE hInstance = nullptr);
  virtual BOOL LoadFromFile(LPCTSTR lpszFileName);
  virtual BOOL LoadFromBuffer(LPCTSTR lpszBuffer);
  virtual ~CDovoBaseInfoLoader();

  HINSTANCE GetResourceModule() const { return m_hInstance; }

 protected:
  CDovoBaseInfo& GetInfo() const { return m_Info; }

 private:
  // The text of UTF-8 bytes handed to LoadFromBuffer; FALSE for text of at
  // most one character.
  BOOL LoadFromUtf8(const char* bytes, int length);

  CDovoBaseInfo& m_Info;
  LPCTSTR m_lpszDefaultType;
  HINSTANCE m_hInstance = nullptr;
};
