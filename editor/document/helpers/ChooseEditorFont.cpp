#include "editor/document/helpers/ChooseEditorFont.h"

#include "editor/document/options/EditorOptions.h"
#include "platform/win/backend/BackendCalls.h"

int CommonDialogHelpId = -1;

void ChooseEditorFont(FontChoice& result, win::HWND owner, FontSpec* spec) {
  if (!spec) return;
  CommonDialogHelpId = 62;
  win::CHOOSEFONT dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &spec->font;
  dialog.iPointSize = spec->pointSize;  // so a Cancel keeps the size
  dialog.Flags =
      win::CF_SCREENFONTS | win::CF_INITTOLOGFONTSTRUCT | win::CF_FIXEDPITCHONLY;  // 0x4041
  result.chosen = win::ChooseFont(&dialog) ? 1 : 0;
  result.spec = spec;
  spec->pointSize = std::int16_t(dialog.iPointSize);
  if (EditorOptions* options = EditorOptions::Instance()) WriteFontSpec(*spec, options->Ini());
  CommonDialogHelpId = -1;
}
