#pragma once
#include "platform/mfc/AfxDefs.h"

class CCmdTarget;

// One COM interface that a command target exposes: its id, and how to reach
// the part of the object that implements it.
struct AFX_INTERFACEMAP_ENTRY {
  const IID* piid;
  LPUNKNOWN (*pfnGetPart)(CCmdTarget* pTarget);
};

struct AFX_INTERFACEMAP {
  const AFX_INTERFACEMAP*(PASCAL* pfnGetBaseMap)();
  const AFX_INTERFACEMAP_ENTRY* pEntry;
};

#define DECLARE_INTERFACE_MAP()                                \
 protected:                                                    \
  static const AFX_INTERFACEMAP* PASCAL GetThisInterfaceMap(); \
  const AFX_INTERFACEMAP* GetInterfaceMap() const override;

#define BEGIN_INTERFACE_MAP(theClass, baseClass)                                              \
  const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const { return GetThisInterfaceMap(); } \
  const AFX_INTERFACEMAP* PASCAL theClass::GetThisInterfaceMap() {                            \
    typedef baseClass TheBaseClass;                                                           \
    static const AFX_INTERFACEMAP_ENTRY _interfaceEntries[] = {
#define INTERFACE_PART(theClass, iid, localClass) \
  {&iid, [](CCmdTarget* pTarget) -> LPUNKNOWN { return &static_cast<theClass*>(pTarget)->m_x##localClass; }},

#define END_INTERFACE_MAP()                                                                                 \
  { nullptr, nullptr }                                                                                      \
  }                                                                                                         \
  ;                                                                                                         \
  static const AFX_INTERFACEMAP interfaceMap = {&TheBaseClass::GetThisInterfaceMap, &_interfaceEntries[0]}; \
  return &interfaceMap;                                                                                     \
  }

// A nested implementation of one interface, living inside its object as the
// member m_x<localClass>; its IUnknown methods are the object's. It holds
// nothing but its table: it finds its object by where it lies in it, and a
// list of a million cells, each an object with interfaces, saves a pointer
// a cell.
#define BEGIN_INTERFACE_PART(localClass, baseClass) \
  class X##localClass : public baseClass {          \
   public:                                          \
    STDMETHOD_(ULONG, AddRef)() override;           \
    STDMETHOD_(ULONG, Release)() override;          \
    STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;

#define END_INTERFACE_PART(localClass) \
  }                                    \
  m_x##localClass;                     \
  friend class X##localClass;

// Inside a method of an interface part: pThis is the object it lives in,
// found by where the part lies in it. Offsets of members of classes with
// virtual functions but no virtual bases are what the compilers give,
// whatever the standard leaves open.
#define METHOD_PROLOGUE(theClass, localClass)                                                               \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") theClass* pThis = \
      reinterpret_cast<theClass*>(reinterpret_cast<BYTE*>(this) - offsetof(theClass, m_x##localClass));     \
  _Pragma("GCC diagnostic pop") static_cast<void>(pThis);
// The same, for methods that may run while the object is half made or
// half destroyed; pThis is not checked.
#define METHOD_PROLOGUE_EX(theClass, localClass) METHOD_PROLOGUE(theClass, localClass)

// The IUnknown methods of an interface part, all the object's.
#define IMPLEMENT_INTERFACE_PART_IUNKNOWN(theClass, localClass)                 \
  ULONG theClass::X##localClass::AddRef() {                                     \
    METHOD_PROLOGUE_EX(theClass, localClass)                                    \
    return pThis->ExternalAddRef();                                             \
  }                                                                             \
  ULONG theClass::X##localClass::Release() {                                    \
    METHOD_PROLOGUE_EX(theClass, localClass)                                    \
    return pThis->ExternalRelease();                                            \
  }                                                                             \
  HRESULT theClass::X##localClass::QueryInterface(REFIID iid, LPVOID* ppvObj) { \
    METHOD_PROLOGUE_EX(theClass, localClass)                                    \
    return static_cast<HRESULT>(pThis->ExternalQueryInterface(&iid, ppvObj));   \
  }
