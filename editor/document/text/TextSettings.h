#pragma once

// The editing options the text store reads; the options object fills this in.
class TextSettings {
 public:
  virtual ~TextSettings() = default;
  virtual int TabSize() const = 0;      // columns per tab stop
  virtual bool InsertMode() const = 0;  // typing inserts (else overwrites)
  virtual bool UseTabs() const = 0;     // gaps before typed text are filled with tabs
};

// The program-wide settings; until some are installed the option defaults hold.
const TextSettings& CurrentTextSettings();

// Installs the settings every document reads (null restores the defaults).
// The object must outlive its installation.
void InstallTextSettings(const TextSettings* settings);

// The tab size to compute with: never below 1, so a bad INI value cannot
// divide by zero.
int EffectiveTabSize();
