#pragma once
#include <afx.h>

#include <string>
#include <utility>
#include <vector>

// Unix symbolic links made in a folder (made too, with its parents), each a
// name and the host path it leads to, as a user's home holds them; Wine
// shows them to the program as it shows the links of its drives. False when
// the host did not make them in time.
bool MakeHostLinks(const CString& folder, const std::vector<std::pair<std::string, std::string>>& links);
