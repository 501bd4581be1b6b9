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

// Typing always inserts while one of these lives (a replacement typed in overwrite mode
// would replace text behind it that the user never asked to replace); the settings
// installed before come back when it ends.
class InsertingSettings final : public TextSettings {
 public:
  InsertingSettings() : base_(CurrentTextSettings()) { InstallTextSettings(this); }
  ~InsertingSettings() override { InstallTextSettings(&base_); }
  InsertingSettings(const InsertingSettings&) = delete;
  InsertingSettings& operator=(const InsertingSettings&) = delete;
  int TabSize() const override { return base_.TabSize(); }
  bool InsertMode() const override { return true; }
  bool UseTabs() const override { return base_.UseTabs(); }

 private:
  const TextSettings& base_;
};
