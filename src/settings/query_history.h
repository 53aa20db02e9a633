// The query history and the remembered database directory, kept in the settings file.
#pragma once

void LoadSettings();
void RememberQuery();
void SaveSettings();
