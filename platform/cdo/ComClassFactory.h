#pragma once

#include <windows.h>

// The class object of one in-process class: makes its instances on request.
class ComClassFactory final : public IClassFactory {
 public:
  // Makes a new instance holding one reference; null when memory runs out.
  using Creator = IUnknown* (*)();

  explicit ComClassFactory(Creator create);
  ComClassFactory(const ComClassFactory&) = delete;
  ComClassFactory& operator=(const ComClassFactory&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

  // The class object of create, queried for iid, as DllGetClassObject answers.
  static HRESULT answer(Creator create, REFIID iid, void** out);

 private:
  ~ComClassFactory();

  Creator m_create;
  LONG m_references = 1;
};
