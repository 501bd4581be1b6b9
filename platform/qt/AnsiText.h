// Windows-1252 text of the core as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace qt {

// Control characters stay as they are (titles and box texts may hold line breaks).
QString FromAnsi(std::string_view text);

}  // namespace qt
