#pragma once

// Whether a cursor move removes a mark; the current keymap fills this in.
class MarkRemovalPolicy {
 public:
  virtual ~MarkRemovalPolicy() = default;
  virtual bool KeyPressRemovesMark() const = 0;
};

// The program-wide policy; without one, marks other than the shift-key mark
// survive cursor moves.
bool KeyPressRemovesMark();

// Installs the policy (null removes it); the object must outlive its
// installation.
void InstallMarkRemovalPolicy(const MarkRemovalPolicy* policy);
