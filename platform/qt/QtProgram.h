// The start of a GUI program: the Qt application and the presenter around the program's body.
#pragma once

namespace qt {

// Runs body with the Qt application and the presenter attached; answers body's result.
int RunWithQt(int argc, char** argv, int (*body)(int argc, char** argv));

}  // namespace qt
