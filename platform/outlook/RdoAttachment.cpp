#include "platform/outlook/RdoAttachment.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/MsgFileWriter.h"

#include <filesystem>
#include <fstream>

// An attached message read from a message file has no bytes of its own: it
// is saved as a message file, as it is held.
void RdoAttachment::saveToFile(const std::wstring& path) const {
  if (m_attachment.data.empty() && m_attachment.embedded) {
    MsgFileWriter::save(*m_attachment.embedded, path);
    return;
  }
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(m_attachment.data.data()),
             static_cast<std::streamsize>(m_attachment.data.size()));
  file.close();
  if (!file) throw AutomationError("Cannot write the attachment to " + BstrText::toUtf8(path.c_str()) + ".");
}

bool RdoAttachment::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case 104:
      answer(result, m_attachment.fileName);
      return true;
    case 11:
      saveToFile(arguments.text(0));
      return true;
    default:
      return false;
  }
}
