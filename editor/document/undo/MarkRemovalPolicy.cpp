#include "editor/document/undo/MarkRemovalPolicy.h"

namespace {
const MarkRemovalPolicy* installed = nullptr;
}

bool KeyPressRemovesMark() { return installed && installed->KeyPressRemovesMark(); }

void InstallMarkRemovalPolicy(const MarkRemovalPolicy* policy) { installed = policy; }
