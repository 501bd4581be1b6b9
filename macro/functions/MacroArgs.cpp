#include "macro/functions/MacroArgs.h"

#include "macro/interpreter/VexaMacro.h"
#include "macro/node/QMNode.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxFormat = 1023;

bool OnConsole(const VexaMacro& macro) { return macro.Host() == MacroHost::Console; }

}  // namespace

int Args(VexaMacro& macro, _node* list, _node** out, int maximum) {
  int count = 0;
  for (_node* element = list; element; element = element->NodeRight) {
    if (element->sNodeType != NODE_EXPRESSION && OnConsole(macro))
      macro.Message("Invalid node type (%d) \n", element->sNodeType);
    if (count < maximum) out[count] = element->NodeLeft;
    ++count;
  }
  return count;
}

bool IsInteger(const _node* node) {
  return node && (node->sVariableType == TYPE_INTEGER || node->sVariableType == TYPE_NUMBER);
}

bool IsChar(const _node* node) { return node && node->sVariableType == TYPE_CHAR; }

bool IsString(const _node* node) {
  return node && (node->sVariableType == TYPE_STRING || node->sVariableType == TYPE_TEXT);
}

const char* StringText(const _node* node) {
  if (node->sVariableType == TYPE_TEXT && node->pszTagValue) return node->pszTagValue;
  return node->pszValue;
}

std::int32_t ForceInteger(VexaMacro& macro, const _node* node) {
  switch (node ? node->sVariableType : -1) {
    case TYPE_INTEGER:
    case TYPE_CHAR:
    case TYPE_NUMBER:
      return node->data.vari.sValue;
    case TYPE_STRING:
    case TYPE_TEXT:
      // A string without text is reported like a node of a wrong type.
      if (const char* text = StringText(node)) return macro.IntegerOf(text);
      [[fallthrough]];
    default:
      if (OnConsole(macro))
        macro.Message("Bad node type (%d) in ForceInteger()", node ? node->sVariableType : -1);
      return 0;
  }
}

std::int32_t ForceChar(VexaMacro& macro, const _node* node) { return ForceInteger(macro, node); }

const char* TextInPlace(const _node* node) {
  switch (node ? node->sVariableType : -1) {
    case TYPE_STRING:
    case TYPE_NAME:
      return node->pszValue ? node->pszValue : "";
    case TYPE_TEXT: {
      const char* text = StringText(node);
      return text ? text : "";
    }
    default:
      return nullptr;
  }
}

std::string ForceString(VexaMacro& macro, _node* node) {
  if (!node) return {};
  if (const char* text = TextInPlace(node)) return text;
  switch (node->sVariableType) {
    case TYPE_CHAR: {
      char c = static_cast<char>(node->data.vari.sValue);
      return c ? std::string(1, c) : std::string();
    }
    case TYPE_INTEGER:
    case TYPE_NUMBER:
      std::snprintf(node->data.vari.szValue, sizeof node->data.vari.szValue, "%d",
                    static_cast<int>(node->data.vari.sValue));
      return node->data.vari.szValue;
    default:
      if (OnConsole(macro))
        macro.Message("Bad node type (%d) in ForceString()", node->sVariableType);
      return {};
  }
}

void StoreText(_node* node, std::string_view text) {
  QMNode::FreeText(node->pszValue);
  node->pszValue = QMNode::NewText(text, kMacroMaxString);
}

void StoreInteger(VexaMacro& macro, _node* node, std::int64_t value) {
  node->data.vari.sValue = macro.FitInteger(value);
}

std::string FixLineFeeds(std::string_view text) {
  std::string fixed;
  fixed.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      fixed += " \n";
      ++i;
    } else {
      fixed += text[i];
    }
  }
  return fixed;
}

std::string FormatValues(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\' && i + 1 < format.size()) {
      out += c;
      out += format[++i];
    } else if (c == '%' && i + 1 < format.size()) {
      if (next < values.size())
        out += values[next++];
      else
        out.append(format.substr(i, 2));
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string FormatArguments(VexaMacro& macro, _node** args, int count) {
  std::string format = FixLineFeeds(ForceString(macro, args[0]));
  if (format.size() > kMaxFormat) format.resize(kMaxFormat);
  std::vector<std::string> values;
  for (int i = 1; i < count && i <= kMaxFormatValues; ++i)
    values.push_back(ForceString(macro, args[i]));
  return FormatValues(format, values);
}

void LibraryWarning(VexaMacro& macro, _node* list, const char* text) {
  if (!OnConsole(macro)) return;
  int line = list ? list->sLineNumber : macro.CallLine();
  macro.Message("WARNING: Line Number '%d' Reason: %s.\n", line, text);
}

int BadArguments(VexaMacro& macro, _node* list) {
  LibraryWarning(macro, list, "Bad function argument(s)");
  return -1;
}
