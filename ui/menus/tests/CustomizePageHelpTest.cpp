#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoOptionsPage.h"
#include "ui/menus/CDovoToolbarsPage.h"

namespace {

constexpr DWORD kHelpIdBase = 0x41000;

// The help ID of each control of an extended dialog template, by control
// ID. The template is read as stored: the dialog manager of this platform
// does not hand the help IDs on to the controls it makes.
class TemplateHelpIds {
 public:
  explicit TemplateHelpIds(UINT templateId) {
    LPCTSTR name = MAKEINTRESOURCE(templateId);
    HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    HRSRC resource = ::FindResource(module, name, RT_DIALOG);
    if (resource == nullptr) return;
    const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(module, resource)));
    m_end = bytes + ::SizeofResource(module, resource);
    Read(bytes);
  }
  bool read() const { return m_read; }
  // 0 for a control without a help ID or not in the template.
  DWORD of(UINT controlId) const {
    const auto found = m_helpIds.find(controlId);
    return found != m_helpIds.end() ? found->second : 0;
  }

 private:
  template <typename T>
  T Take(const BYTE*& at) {
    T value{};
    if (at + sizeof(T) > m_end) throw std::out_of_range("past the template");
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return value;
  }
  // A name or ordinal: 0 none, 0xFFFF and an ordinal, else a text.
  void SkipNameOrOrdinal(const BYTE*& at) {
    const WORD first = Take<WORD>(at);
    if (first == 0xFFFF) {
      Take<WORD>(at);
    } else {
      for (WORD letter = first; letter != 0;) letter = Take<WORD>(at);
    }
  }
  void AlignToDword(const BYTE*& at, const BYTE* start) {
    while ((at - start) % 4 != 0) ++at;
  }
  void Read(const BYTE* start) {
    try {
      const BYTE* at = start;
      if (Take<WORD>(at) != 1 || Take<WORD>(at) != 0xFFFF) return;  // not an extended template
      Take<DWORD>(at);                                              // help ID of the dialog
      Take<DWORD>(at);                                              // extended style
      const DWORD style = Take<DWORD>(at);
      const WORD controls = Take<WORD>(at);
      at += 4 * sizeof(short);  // x, y, cx, cy
      SkipNameOrOrdinal(at);    // menu
      SkipNameOrOrdinal(at);    // class
      SkipNameOrOrdinal(at);    // title
      if ((style & DS_SETFONT) != 0) {
        at += sizeof(WORD) + sizeof(WORD) + 2 * sizeof(BYTE);  // point size, weight, italic, character set
        SkipNameOrOrdinal(at);                                 // face name
      }
      for (WORD index = 0; index < controls; ++index) {
        AlignToDword(at, start);
        const DWORD helpId = Take<DWORD>(at);
        Take<DWORD>(at);          // extended style
        Take<DWORD>(at);          // style
        at += 4 * sizeof(short);  // x, y, cx, cy
        const DWORD id = Take<DWORD>(at);
        SkipNameOrOrdinal(at);  // class
        SkipNameOrOrdinal(at);  // title
        at += Take<WORD>(at);   // creation data
        m_helpIds[id] = helpId;
      }
      m_read = true;
    } catch (const std::out_of_range&) {
      m_read = false;
    }
  }

  const BYTE* m_end = nullptr;
  std::map<DWORD, DWORD> m_helpIds;
  bool m_read = false;
};

// Context help finds each control's topic by its help ID.
TEST(CustomizePageHelpTest, EveryControlWithATopicCarriesItsIdAboveTheHelpBase) {
  const struct {
    const char* page;
    UINT templateId;
    std::vector<UINT> controls;
  } pages[] = {
      {"Toolbars", CDovoToolbarsPage::IDD, {16611, 16612, 16613, 16614, 16615, 16616, 16617}},
      {"Options", CDovoOptionsPage::IDD, {16651, 16652, 16653, 16654, 16655, 16656, 16657}},
      {"Menu", CDovoMenuPage::IDD, {16621, 16622, 16623, 16624, 16625, 16626}},
  };
  for (const auto& entry : pages) {
    const TemplateHelpIds helpIds(entry.templateId);
    ASSERT_TRUE(helpIds.read()) << entry.page;
    for (UINT id : entry.controls) EXPECT_EQ(helpIds.of(id), id + kHelpIdBase) << entry.page << " " << id;
  }
}

}  // namespace
