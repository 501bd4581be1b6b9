/*
 * Runs searches and replacements without a dialog, switches the search options, finds function
 * definitions, matches braces and handles ten numbered bookmarks. Searches and options work on the
 * one SearchEngine owned by the frame, so an option set here holds for later searches, and a
 * search in a given direction also changes the direction option. The function searches bypass that
 * engine: they test line after line with the context's own matcher and remember their last hits in
 * the context. Results and failures are reported as messages, and SearchCommands binds the ids to
 * the functions.
 */
#include "editor/commands/search/SearchCommands.h"

#include <string>

#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/input/VirtualKeys.h"

using namespace handlers;

namespace {

// The constants down to kReverseFromStartBrace are ids of message texts, passed to ReportMessage
// or looked up through TheMessageText. Those used with Format take an argument, so their text and
// the call must agree.
constexpr int kSearchCompleted = 4143;
constexpr int kNotFoundForward = 4144;
constexpr int kNotFoundBackward = 4145;
constexpr int kWholeWordOnly = 3012;
constexpr int kWholeOrPartialWord = 3013;
constexpr int kBraceFound = 3014;
constexpr int kBraceNotFound = 3015;
constexpr int kNotABrace = 3016;
constexpr int kCaseIs = 3022;
constexpr int kDirectionIs = 3025;
constexpr int kScanningAll = 3026;
constexpr int kScanningNext = 3027;
constexpr int kScanningPrevious = 3028;
constexpr int kNoFunctions = 3029;
constexpr int kScanCancelled = 3030;
constexpr int kRegexIs = 3031;
constexpr int kForwardFromEndBrace = 3032;
constexpr int kReverseFromStartBrace = 3033;
// The Escape key is looked at only on line numbers divisible by this, which keeps the key query
// out of most steps of a scan.
constexpr int kEscapePollLines = 20;
// Set on the matcher before each scan. The built-in patterns list only lower-case letters and
// would miss names with capitals otherwise.
constexpr int kCaseBlind = 0;

// Each pattern starts at the beginning of the line, needs an opening parenthesis and refuses a
// semicolon or space as the last character. So "int Add(int a) {" matches the first one while the
// declaration "int Add(int a);" matches none. The second allows qualified names and operators
// after a type, and the third does without a type, as in "Foo::Foo() {".
constexpr const char* kFunctionPatterns[] = {
    "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9]+[ \t]*[(]+.*[^; ]+$",
    "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
    "^[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
};

SearchEngine* Engine(const CommandContext& context) {
  return context.frame != nullptr ? context.frame->Searcher() : nullptr;
}

// ---- Find and replace without a dialog ----

int SearchOrReplace(CommandContext& context, bool forward, bool replace) {
  if (context.pane == nullptr) return 1;
  // Checked before the engine is touched, so a refused replacement leaves the engine's direction
  // as it was.
  if (replace && (context.document == nullptr || context.RefuseReadOnly(*context.document)))
    return 0;
  SearchEngine* engine = Engine(context);
  if (engine == nullptr) return 1;
  if (engine->Attach(context.frame->SearchHostOf(context.pane)) != 0) {
    // This stays set after the call and is the value that the direction toggle reads.
    engine->forward = forward ? 1 : 0;
    int found = 0;
    if (replace) {
      // Turned off first so that a replace-all setting left in the engine does not apply to this
      // single replacement.
      engine->SetReplaceAll(0);
      found = engine->ReplaceFound(1);
    } else {
      found = engine->FindNext(1);
    }
    // A miss names the search text. Of the hits, only a forward one gives a message.
    if (found == 0)
      context.Report(TheMessageText().Format(forward ? kNotFoundForward : kNotFoundBackward,
                                             engine->FindText()),
                     64);
    else if (forward)
      ReportMessage(context, kSearchCompleted, 0);
  }
  // Runs even when attaching failed, so the engine keeps no link to this pane's host after the
  // command.
  engine->Attach(nullptr);
  return 1;
}
int SearchNext(CommandContext& context) { return SearchOrReplace(context, true, false); }
int SearchPrevious(CommandContext& context) { return SearchOrReplace(context, false, false); }
int ReplaceNext(CommandContext& context) { return SearchOrReplace(context, true, true); }
int ReplacePrevious(CommandContext& context) { return SearchOrReplace(context, false, true); }

// ---- Search options ----

enum class Setting { kCase, kWord, kDirection, kRegex };

// Used only for toggling; zero means off and anything else means on.
int CurrentValue(const SearchEngine& engine, Setting setting) {
  switch (setting) {
    case Setting::kCase:
      return engine.IsCaseSensitive();
    case Setting::kWord:
      return engine.IsWholeWord();
    case Setting::kDirection:
      return engine.forward;
    case Setting::kRegex:
      return engine.IsRegex();
  }
  return 0;
}

// Changes the setting and reports the new state in one place, so set, reset and toggle give the
// same message for the same result.
void Apply(CommandContext& context, SearchEngine& engine, Setting setting, bool on) {
  switch (setting) {
    case Setting::kCase:
      engine.SetCaseSensitive(on);
      context.Report(TheMessageText().Format(kCaseIs, on ? "On" : "Off"), 0);
      break;
    case Setting::kWord:
      engine.SetWholeWord(on);
      ReportMessage(context, on ? kWholeWordOnly : kWholeOrPartialWord, 0);
      break;
    case Setting::kDirection:
      engine.forward = on ? 1 : 0;
      context.Report(TheMessageText().Format(kDirectionIs, on ? "Down" : "Up"), 0);
      break;
    case Setting::kRegex:
      engine.SetRegex(on);
      context.Report(TheMessageText().Format(kRegexIs, on ? "On" : "Off"), 0);
      break;
  }
}

// value: 1 set, 0 reset, -1 toggle.
template <Setting S, int Value>
int SearchOption(CommandContext& context) {
  SearchEngine* engine = Engine(context);
  if (context.document == nullptr || engine == nullptr) return 0;
  // A toggle turns the option on exactly when its present value is 0. For the fixed forms only
  // Value 1 means on.
  const bool on = Value < 0 ? CurrentValue(*engine, S) == 0 : Value == 1;
  Apply(context, *engine, S, on);
  return 1;
}

int NotYetImplemented(CommandContext& context) {
  ReportNotYetImplemented(context);
  return 1;
}

// ---- Functions ----

bool EscapePressed() { return (win::GetAsyncKeyState(win::VK_ESCAPE) & 0x8000) != 0; }

// The text of a matching line (the whole line with the built-in patterns), or false.
bool FunctionAt(CommandContext& context, int line, std::string& text) {
  // Leaves the matched text untouched when nothing matches, so callers may use it only after true.
  RegexMatcher& matcher = *context.functionMatcher;
  const TextDocument& document = *context.document;
  // Without options this is an empty string. The const reference keeps the temporary alive to the
  // end of the function.
  const std::string& own = EditorOptions::Instance() != nullptr
                               ? EditorOptions::Instance()->functionPattern
                               : std::string();
  bool found = false;
  // A pattern from the options replaces the built-in ones altogether; they are not tried as a
  // fallback when it does not match.
  if (!own.empty()) {
    found = document.LineMatches(matcher, own.c_str(), line) != 0;
  } else {
    for (const char* pattern : kFunctionPatterns) {
      if (document.LineMatches(matcher, pattern, line) != 0) {
        found = true;
        break;
      }
    }
  }
  // The loop stops at the first hit, so the matcher still holds the text of that match here.
  if (found) text = matcher.matchText;
  return found;
}

std::string FunctionListLine(int line, const std::string& text) {
  return TheMessageText().FormatText(" %5.5d: %s", line + 1, text.c_str());
}

// Scans from the cursor line towards one end of the document and stops at the first function line,
// moving the cursor there. Cancelling or finding nothing returns 0 and leaves the cursor in place.
int FindFunction(CommandContext& context, bool forward) {
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) return 0;
  WaitCursorScope wait;
  ReportMessage(context, forward ? kScanningNext : kScanningPrevious, 0);
  context.functionMatcher->SetCaseMode(kCaseBlind);
  int line = document->CursorLine();
  if (line == context.nextFunctionLine || line == context.previousFunctionLine)
    line += forward ? 1 : -1;
  const int step = forward ? 1 : -1;
  for (; forward ? line < document->StoredLineCount() : line >= 0; line += step) {
    std::string text;
    if (FunctionAt(context, line, text)) {
      std::string shown = FunctionListLine(line, text);
      // Tabs are replaced only in this copy for the message, not in the document.
      for (char& c : shown)
        if (c == '\t') c = ' ';
      context.Report(shown.c_str(), 0);
      (forward ? context.nextFunctionLine : context.previousFunctionLine) = line;
      document->GotoLine(line);
      return 1;
    }
    // The high bit of the key state says that the key is down at this moment.
    if (line % kEscapePollLines == 0 && EscapePressed()) {
      ReportMessage(context, kScanCancelled, 64);
      return 0;
    }
  }
  ReportMessage(context, kNoFunctions, 64);
  return 0;
}
int FunctionFindNext(CommandContext& context) { return FindFunction(context, true); }
int FunctionFindPrevious(CommandContext& context) { return FindFunction(context, false); }

int FunctionFindAll(CommandContext& context) {
  if (context.pane == nullptr) return 1;
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  WaitCursorScope wait;
  ReportMessage(context, kScanningAll, 0);
  context.functionMatcher->SetCaseMode(kCaseBlind);
  ContextOutputWindow* output = nullptr;
  bool any = false;
  for (int line = 0; line < document->StoredLineCount(); ++line) {
    // Polled only once the output window exists, because the cancel text is written into it. Lines
    // listed so far are kept.
    if (output != nullptr && line % kEscapePollLines == 0 && EscapePressed()) {
      output->AddOutputLine(TheMessageText().Load(kScanCancelled));
      break;
    }
    std::string text;
    if (!FunctionAt(context, line, text)) continue;
    // The window is asked for at the first hit, so a document without functions does not bring one
    // up.
    if (output == nullptr) {
      output = context.frame != nullptr ? context.frame->StandardOutput(context.pane) : nullptr;
      if (output == nullptr) break;
    }
    // Set only after the window was obtained, which is what makes the use of output after the loop
    // valid.
    any = true;
    const std::string listed = FunctionListLine(line, text);
    // A line the window does not accept ends the scan, and what was listed before is still shown.
    if (!output->AddOutputLine(listed.c_str())) break;
    context.Report(listed.c_str(), 0);
  }
  if (!any) {
    ReportMessage(context, kNoFunctions, 64);
    return 1;
  }
  output->ShowAndFocus(Option(&EditorOptions::displayMode, 3));
  return 1;
}

// ---- Braces ----

int MatchBrace(CommandContext& context, int direction) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  int line = 0, offset = 0;
  const int result = direction == 0  ? document->MatchBrace(line, offset)
                     : direction > 0 ? document->MatchBraceForward(line, offset)
                                     : document->MatchBraceBackward(line, offset);
  switch (result) {
    case 1:
      ReportMessage(context, kBraceFound, 0);
      // The line comes first, since CurrentLine must already be the line of the partner when the
      // offset is set.
      document->GotoLine(line);
      document->CurrentLine().SetCursorOffset(offset);
      return 1;
    case 2:
      ReportMessage(context, kBraceNotFound, 64);
      return 2;
    case 3:
      ReportMessage(context, direction > 0 ? kForwardFromEndBrace : kReverseFromStartBrace, 64);
      return 3;
    default:
      ReportMessage(context, kNotABrace, 64);
      return 4;
  }
}
int BraceMatch(CommandContext& context) { return MatchBrace(context, 0); }
int BraceMatchForward(CommandContext& context) { return MatchBrace(context, 1); }
int BraceMatchReverse(CommandContext& context) { return MatchBrace(context, -1); }

// ---- Bookmarks ----

template <int N>
int BookMarkDrop(CommandContext& context) {
  // The bookmark number is a template argument because a table entry carries no parameter; the
  // table uses 0 to 9.
  return context.DropBookmark(N) ? 1 : 0;
}
template <int N>
int BookMarkGoto(CommandContext& context) {
  return context.GotoBookmark(N) ? 1 : 0;
}

}  // namespace

// The span refers to the static array, so callers may keep it.
std::span<const char* const> BuiltInFunctionPatterns() { return kFunctionPatterns; }

std::span<const CommandHandlerBinding> SearchCommands() {
  // Static, as the returned span does not own the rows.
  static const CommandHandlerBinding rows[] = {
      {cmd::SearchNext, &SearchNext},
      {cmd::SearchPrevious, &SearchPrevious},
      {cmd::ReplaceNext, &ReplaceNext},
      {cmd::ReplacePrevious, &ReplacePrevious},
      {cmd::SearchCaseSet, &SearchOption<Setting::kCase, 1>},
      {cmd::SearchCaseReset, &SearchOption<Setting::kCase, 0>},
      {cmd::SearchCaseToggle, &SearchOption<Setting::kCase, -1>},
      {cmd::SearchWordSet, &SearchOption<Setting::kWord, 1>},
      {cmd::SearchWordReset, &SearchOption<Setting::kWord, 0>},
      {cmd::SearchWordToggle, &SearchOption<Setting::kWord, -1>},
      {cmd::SearchDirectionSet, &SearchOption<Setting::kDirection, 1>},
      {cmd::SearchDirectionReset, &SearchOption<Setting::kDirection, 0>},
      {cmd::SearchDirectionToggle, &SearchOption<Setting::kDirection, -1>},
      {cmd::SearchRegexpSet, &SearchOption<Setting::kRegex, 1>},
      {cmd::SearchRegexpReset, &SearchOption<Setting::kRegex, 0>},
      {cmd::SearchRegexpToggle, &SearchOption<Setting::kRegex, -1>},
      {cmd::SearchForwardCount, &NotYetImplemented},
      {cmd::SearchReverseCount, &NotYetImplemented},
      {cmd::FunctionFindNext, &FunctionFindNext},
      {cmd::FunctionFindPrevious, &FunctionFindPrevious},
      {cmd::FunctionFindAll, &FunctionFindAll},
      {cmd::BraceMatch, &BraceMatch},
      {cmd::BraceMatchForward, &BraceMatchForward},
      {cmd::BraceMatchReverse, &BraceMatchReverse},
      {cmd::BookMarkDrop0, &BookMarkDrop<0>},
      {cmd::BookMarkDrop1, &BookMarkDrop<1>},
      {cmd::BookMarkDrop2, &BookMarkDrop<2>},
      {cmd::BookMarkDrop3, &BookMarkDrop<3>},
      {cmd::BookMarkDrop4, &BookMarkDrop<4>},
      {cmd::BookMarkDrop5, &BookMarkDrop<5>},
      {cmd::BookMarkDrop6, &BookMarkDrop<6>},
      {cmd::BookMarkDrop7, &BookMarkDrop<7>},
      {cmd::BookMarkDrop8, &BookMarkDrop<8>},
      {cmd::BookMarkDrop9, &BookMarkDrop<9>},
      {cmd::BookMarkGoto0, &BookMarkGoto<0>},
      {cmd::BookMarkGoto1, &BookMarkGoto<1>},
      {cmd::BookMarkGoto2, &BookMarkGoto<2>},
      {cmd::BookMarkGoto3, &BookMarkGoto<3>},
      {cmd::BookMarkGoto4, &BookMarkGoto<4>},
      {cmd::BookMarkGoto5, &BookMarkGoto<5>},
      {cmd::BookMarkGoto6, &BookMarkGoto<6>},
      {cmd::BookMarkGoto7, &BookMarkGoto<7>},
      {cmd::BookMarkGoto8, &BookMarkGoto<8>},
      {cmd::BookMarkGoto9, &BookMarkGoto<9>},
  };
  return rows;
}
