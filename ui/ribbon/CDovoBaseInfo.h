#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoToolBarImages.h"

class CDovoTagManager;

// A document kept as tag text: a ribbon description or a ribbon
// customization. Its header carries the format's version and a stamp the
// application sets; the part selector says which parts of a ribbon
// description a reader takes (1 the ribbon bar, 2 the status bar).
class CDovoBaseInfo {
 public:
  enum : DWORD { PartRibbonBar = 1, PartStatusBar = 2 };

  // The base of every object inside a ribbon description, named by the
  // "ELEMENT_NAME" item its text starts with.
  class XBase {
   public:
    using Factory = std::unique_ptr<XBase> (*)(const CString& strElementName);

    virtual ~XBase();
    // Reads the object's items from its part of the text, in place.
    virtual BOOL FromTag(const CDovoTagManager& text) = 0;
    // Writes the element name; each derived object writes its items after it.
    virtual void ToTag(CString& strOut) const;

    const CString& GetElementName() const { return m_strElementName; }

    // The object the factory makes for the text's element name, read from
    // the same text; null for no name or a name the factory does not know.
    static std::unique_ptr<XBase> CreateFromTag(const CDovoTagManager& text, Factory factory);

   protected:
    explicit XBase(const CString& strElementName);

   private:
    const CString m_strElementName;
  };

  // An identifier by resource name, by number, or both.
  struct XID {
    // TRUE when the text held a name or a value.
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;
    BOOL IsEmpty() const { return m_Name.IsEmpty() && m_Value == 0; }

    CString m_Name;
    UINT m_Value = 0;
  };

  // An image resource and the strip loaded from it; written back only once
  // loaded, so an image that never loaded leaves no trace in the text.
  struct XImage {
    // An item without a name or a value is the resource name itself.
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    XID m_ID;
    CDovoToolBarImages m_Image;
  };

  virtual BOOL FromTag(const CString& strText) = 0;
  virtual void ToTag(CString& strOut) const = 0;
  virtual ~CDovoBaseInfo();

  DWORD GetParts() const { return m_dwParts; }
  void SetParts(DWORD dwParts) { m_dwParts = dwParts; }

  UINT m_uiVersion;
  UINT m_uiVersionStamp = 0;

 protected:
  CDovoBaseInfo(UINT uiVersion, DWORD dwParts);

 private:
  DWORD m_dwParts;
};
