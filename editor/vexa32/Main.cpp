// The editor's process entry.
#include "editor/vexa32/VexaEntry.h"
#include "platform/qt/QtProgram.h"

int main(int argc, char** argv) { return qt::RunWithQt(argc, argv, RunVexa); }
