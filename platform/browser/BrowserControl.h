/*
 * Declares one COM object that a host reaches through several interfaces, all working on the same
 * few fields. The host's site supplies the ambient properties, dispatch calls change the address
 * and the visibility, and the page goes into m_view. Both the in-place window and Draw paint from
 * that one view, so a snapshot and the screen show the same page. The wish to be visible is kept
 * here and not read from the window, so it can be set before activation and applied then.
 */
#pragma once

#include <ocidl.h>
#include <ole2.h>

#include <string>

#include "platform/browser/BrowserControlProbe.h"
#include "platform/browser/PageView.h"
#include "platform/cdo/InPlaceControl.h"

// The browser control: an OLE control with a window of its own while it is
// active in place, answering the host's dispatch calls. It shows local
// pages only; it has no network, script or plugin code at all.
class BrowserControl final : public InPlaceControl,
                             public IOleInPlaceActiveObject,
                             public IOleControl,
                             public IPersistStreamInit,
                             public IViewObject2,
                             public IDispatch,
                             public IBrowserControlProbe {
 public:
  BrowserControl();
  // The control holds a counted raw pointer to its site; a copy would carry that pointer without a
  // reference of its own.
  BrowserControl(const BrowserControl&) = delete;
  BrowserControl& operator=(const BrowserControl&) = delete;

  // A new control holding one reference, as the class factory hands out.
  static IUnknown* create();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  // Each interface base brings its own IUnknown, and these overrides serve them all: a reference
  // taken through one interface pointer may be released through another.
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IOleWindow, for both in-place interfaces
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

  // IOleInPlaceActiveObject
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override;
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override;
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override;
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override;

  // IOleControl
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG*) override;
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID) override;
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override;

  // IPersistStreamInit: the control keeps no state worth saving.
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* classId) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override;
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM) override;
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override;
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
  HRESULT STDMETHODCALLTYPE InitNew() override;

  // IViewObject2
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                                 BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override;
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override;
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override;
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) override;

  // IDispatch, by DISPID only
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO*, UINT* badArgument) override;

  // IBrowserControlProbe
  HRESULT STDMETHODCALLTYPE GetAmbients(VARIANT_BOOL* userMode, LCID* localeId) override;
  HRESULT STDMETHODCALLTYPE GetObjectRect(RECT* rect) override;
  HRESULT STDMETHODCALLTYPE GetPageText(BOOL marked, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE GetShownText(BSTR* text) override;

 private:
  // Private, so outside code can neither delete a control through this type nor keep one on the
  // stack; it gives up its reference instead.
  ~BrowserControl() override;

  // InPlaceControl
  HWND createWindow(HWND parent, const RECT& rect) override;
  // Reads the ambients again for a new site; when the site is taken away the last values stay.
  void siteChanged() override;
  bool shownWhenActive() const override { return m_visible; }

  // Changes nothing when there is no site or the site has no IDispatch. Otherwise a property the
  // container does not supply gets a default: running mode, or the user's own locale.
  void readAmbients();
  // Fails only when the argument cannot be turned into text; what the loader finds at the address
  // does not change the result.
  HRESULT navigate(VARIANT& address);

  VARIANT_BOOL m_userMode = VARIANT_TRUE;
  // Stays 0 until a site with an IDispatch has been read.
  LCID m_localeId = 0;
  // What the host asked for, not what the window does now: the hide verb hides the window and
  // leaves this as it is.
  bool m_visible = true;
  bool m_hostFlag = false;
  // Set before the page is loaded, so the host reads back what it asked for whatever the load
  // gives.
  std::wstring m_address;
  // The window gets a bare pointer to this member, so it must be gone before the control is.
  PageView m_view;
};
