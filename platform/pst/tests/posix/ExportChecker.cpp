/*
 * Prepares scratch directories, fills stores with corpus messages, and hands a store file with its
 * expected messages to a Python script whose output is the verdict.
 */
#include "ExportChecker.h"

#include <cstdio>
#include <fstream>

#include "mail/core/tests/CommandOutput.h"
#include "platform/pst/PstStore.h"

std::string scratchDirectory(const std::string& name) {
  std::string path = std::string(TEST_OUTPUT_DIR) + "/pst-" + name;
  runCommand("rm -rf '" + path + "' && mkdir -p '" + path + "'");
  return path;
}

std::string checkExport(const std::string& storePath, const std::vector<CorpusMessage>& expected,
                        const std::vector<CorpusMessage>& optional) {
  std::string work = storePath + ".export";
  runCommand("rm -rf '" + work + "' && mkdir -p '" + work + "'");
  // Both temporary streams close with their statements, so the JSON files are complete before the
  // script reads them.
  std::ofstream(work + "/expected.json") << PstTestCorpus::toJson(expected);
  std::ofstream(work + "/optional.json") << PstTestCorpus::toJson(optional);
  // Standard error joins the output, so a script that crashes with a message does not pass for one
  // that found no difference.
  return runCommand("/usr/bin/python3 '" TEST_SOURCE_DIR "/tests/posix/check_export.py' '" + work +
                    "/expected.json' '" + storePath + "' '" + work + "' '" + work + "/optional.json' 2>&1");
}

// Stops at the first failure with earlier messages already added, and does not commit; that is
// left to the caller.
bool writeMessages(PstStore& store, const std::vector<CorpusMessage>& messages, std::string& error) {
  for (const CorpusMessage& message : messages) {
    uint32_t folder = 0;
    if (!store.addFolder(message.folder, "IPF.Note", folder) || !store.addMessage(folder, message.toPst())) {
      error = store.error();
      return false;
    }
  }
  return true;
}
