#include "editor/document/helpers/EditorFont.h"

#include "platform/win/gdi/GdiObjects.h"

EditorFont::EditorFont(const win::LOGFONT& description)
    : description_(description), handle_(win::CreateFontIndirect(&description)) {}

EditorFont::~EditorFont() {
  if (handle_) win::DeleteObject(handle_);
}
