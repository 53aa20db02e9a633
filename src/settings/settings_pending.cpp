// Placeholder definitions until the settings code lands (removed then).
#include "settings/query_history.h"
#include "settings/settings_file.h"

std::string ReadSetting(const std::string&, const std::string&) { return {}; }
void WriteSetting(const std::string&, const std::string&, const std::string&) {}
void LoadSettings() {}
void RememberQuery() {}
void SaveSettings() {}
