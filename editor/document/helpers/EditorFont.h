#pragma once
// The font the edit panes draw with, made from a font description.

#include "editor/document/helpers/FontDetails.h"

class EditorFont {
public:
    explicit EditorFont(const LogicalFont& description) : description_(description) {}
    virtual ~EditorFont() = default;

    const LogicalFont& Description() const { return description_; }

private:
    LogicalFont description_;
};
