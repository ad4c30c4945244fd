#pragma once

#include <string>
#include <vector>

#include "PstTestCorpus.h"

// Runs both independent readers over a store file and compares what they export
// with the messages that went in; the result lists every difference, empty when none.
std::string checkExport(const std::string& storePath, const std::vector<CorpusMessage>& expected,
                        const std::vector<CorpusMessage>& optional = {});

// Writes every message into its folder, making folders as needed.
bool writeMessages(class PstStore& store, const std::vector<CorpusMessage>& messages, std::string& error);

// A fresh, empty directory for one test's files.
std::string scratchDirectory(const std::string& name);
