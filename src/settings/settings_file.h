// The settings file: one whole open-parse-close cycle per value; failures stay silent.
#pragma once

#include <string>

std::string ReadSetting(const std::string& group, const std::string& key);
void WriteSetting(const std::string& group, const std::string& key, const std::string& value);
