// ShowStatus: how every action tells the user what happened.
#pragma once

#include <string>

enum StatusKind : int {
    StatusInfo = 1,   // "Information: " + text in the message field
    StatusError = 2,  // "Error: " + text in the message field
    StatusCount = 3,  // text + " Item(s)" in the count field
};

enum StatusField : int { MessageField = 0, CountField = 1 };

// Pumps events first (PumpEvents), whatever the kind; any other kind changes nothing else.
void ShowStatus(int kind, const std::string& text);
