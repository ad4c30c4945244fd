#include "platform/mfc/PropertySheetFont.h"

#include <commctrl.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace {

// The system's sheet and wizard templates in its common controls.
constexpr WORD kSheetTemplate = 1006;
constexpr WORD kWizardTemplate = 1020;

HMODULE CommonControlsModule() {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&::PropertySheetW), &module);
  return module;
}

// A template resource, or null with size 0.
const void* LoadTemplate(HINSTANCE hInstance, LPCWSTR name, size_t& size) {
  size = 0;
  HRSRC found = ::FindResourceW(hInstance, name, MAKEINTRESOURCEW(5));  // RT_DIALOG
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = ::LoadResource(hInstance, found);
  const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  if (bytes != nullptr) size = ::SizeofResource(hInstance, found);
  return bytes;
}

// Copies are made once for each template and font and kept for the
// process, as the resources they copy are: the system reads a page's
// template again whenever it makes the page.
struct TemplateCache {
  std::mutex lock;
  std::map<std::tuple<HINSTANCE, std::wstring, std::wstring>, std::vector<BYTE>> copies;
};

TemplateCache& Cache() {
  static TemplateCache cache;
  return cache;
}

std::wstring TemplateKey(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
  return name;
}

std::wstring FontKey(const DialogTemplateFont& font) {
  return font.faceName + L"|" + std::to_wstring(font.pointSize) + L"|" + std::to_wstring(font.weight) + L"|" +
         std::to_wstring(font.italic) + L"|" + std::to_wstring(font.charSet);
}

const DLGTEMPLATE* TemplateInFont(HINSTANCE hInstance, LPCWSTR name, const DialogTemplateFont& font) {
  TemplateCache& cache = Cache();
  std::lock_guard<std::mutex> guard(cache.lock);
  const auto key = std::make_tuple(hInstance, TemplateKey(name), FontKey(font));
  auto found = cache.copies.find(key);
  if (found == cache.copies.end()) {
    size_t size = 0;
    const void* original = LoadTemplate(hInstance, name, size);
    if (original == nullptr) return nullptr;
    std::vector<BYTE> copy = SetDialogTemplateFont(original, size, font);
    if (copy.empty()) return nullptr;
    found = cache.copies.emplace(key, std::move(copy)).first;
  }
  return reinterpret_cast<const DLGTEMPLATE*>(found->second.data());
}

}  // namespace

bool GetPropertySheetFont(bool wizard, DialogTemplateFont& font) {
  size_t size = 0;
  const void* sheet =
      LoadTemplate(CommonControlsModule(), MAKEINTRESOURCEW(wizard ? kWizardTemplate : kSheetTemplate), size);
  if (sheet == nullptr || !GetDialogTemplateFont(sheet, size, font)) return false;
  // An extended template asking for the shell font gets its second
  // version, as the dialog manager gives the sheet.
  if (font.shellFont && ::lstrcmpiW(font.faceName.c_str(), L"MS Shell Dlg") == 0) font.faceName = L"MS Shell Dlg 2";
  return true;
}

HPROPSHEETPAGE CreatePageInSheetFont(const PROPSHEETPAGE& psp, bool wizard) {
  DialogTemplateFont font;
  // A template in memory is the caller's; it is made as it is.
  if ((psp.dwFlags & PSP_DLGINDIRECT) != 0 || psp.pszTemplate == nullptr || !GetPropertySheetFont(wizard, font))
    return ::CreatePropertySheetPageW(&psp);
  const DLGTEMPLATE* copy = TemplateInFont(psp.hInstance, psp.pszTemplate, font);
  if (copy == nullptr) return ::CreatePropertySheetPageW(&psp);
  PROPSHEETPAGE inFont = psp;
  inFont.dwFlags |= PSP_DLGINDIRECT;
  inFont.pResource = copy;
  return ::CreatePropertySheetPageW(&inFont);
}
