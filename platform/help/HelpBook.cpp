#include "platform/help/HelpBook.h"

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace help {

namespace {

constexpr const char* kMagic = "VEXAHELP 1";
constexpr std::size_t kMaxText = 1 << 20;

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// "{target|shown text}" links in a paragraph; "\{" is a brace.
bool ParseSpans(const std::string& text, std::vector<Span>& spans, std::string& what) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size() &&
        (text[i + 1] == '{' || text[i + 1] == '}' || text[i + 1] == '\\')) {
      plain += text[++i];
    } else if (c == '{') {
      std::size_t close = text.find('}', i);
      std::size_t bar = text.find('|', i);
      if (close == std::string::npos || bar == std::string::npos || bar > close) {
        what = "a link is {topic|text}";
        return false;
      }
      if (!plain.empty()) spans.push_back({plain, ""});
      plain.clear();
      spans.push_back(
          {text.substr(bar + 1, close - bar - 1), Trim(text.substr(i + 1, bar - i - 1))});
      i = close;
    } else {
      plain += c;
    }
  }
  if (!plain.empty()) spans.push_back({plain, ""});
  return true;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '{' || c == '}' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string BodyOf(const Topic& topic) {
  std::string body;
  for (std::size_t p = 0; p < topic.paragraphs.size(); ++p) {
    if (p > 0) body += "\n";
    const auto& first = topic.paragraphs[p].front().text;
    if (topic.paragraphs[p].front().link.empty() && !first.empty() &&
        (first[0] == '.' || first[0] == '#'))
      body += "\\";  // text, not a command or a comment
    for (const Span& span : topic.paragraphs[p])
      body +=
          span.link.empty() ? Escaped(span.text) : "{" + span.link + "|" + Escaped(span.text) + "}";
    body += "\n";
  }
  return body;
}

}  // namespace

int HelpBook::FindContext(std::uint32_t context) const {
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (topics[i].context == context) return static_cast<int>(i);
  return -1;
}

int HelpBook::FindName(const std::string& name) const {
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (strcasecmp(topics[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

int HelpBook::FindKeywordPrefix(const std::string& prefix) const {
  for (std::size_t i = 0; i < keywords.size(); ++i)
    if (strncasecmp(keywords[i].word.c_str(), prefix.c_str(), prefix.size()) == 0)
      return static_cast<int>(i);
  return -1;
}

void HelpBook::SortKeywords() {
  std::stable_sort(keywords.begin(), keywords.end(), [](const Keyword& a, const Keyword& b) {
    int c = strcasecmp(a.word.c_str(), b.word.c_str());
    return c != 0 ? c < 0 : a.topic < b.topic;
  });
}

bool ParseHelpSource(const std::string& text, const std::string& fileName, HelpBook& book,
                     std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::string paragraph;
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(number) + ": " + what;
    return false;
  };
  auto endParagraph = [&]() {
    if (paragraph.empty()) return true;
    std::vector<Span> spans;
    std::string what;
    if (!ParseSpans(paragraph, spans, what)) return false;
    book.topics.back().paragraphs.push_back(std::move(spans));
    paragraph.clear();
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#", 0) == 0) continue;
    if (line.rfind(".", 0) == 0) {
      if (!book.topics.empty() && !endParagraph()) return fail("a link is {topic|text}");
      std::istringstream words(line.substr(1));
      std::string command;
      words >> command;
      std::string rest;
      std::getline(words, rest);
      rest = Trim(rest);
      if (command == "title") {
        book.title = rest;
      } else if (command == "topic") {
        std::istringstream args(rest);
        std::string context, name;
        args >> context >> name;
        char* end = nullptr;
        unsigned long value = std::strtoul(context.c_str(), &end, 10);
        if (context.empty() || *end || name.empty() || value > 0xFFFFFFFFul)
          return fail(".topic needs a context number and a name");
        std::string caption;
        std::getline(args, caption);
        book.topics.push_back({static_cast<std::uint32_t>(value), name, Trim(caption), {}});
      } else if (command == "keywords") {
        if (book.topics.empty()) return fail(".keywords outside a topic");
        std::istringstream list(rest);
        std::string word;
        while (std::getline(list, word, ';'))
          if (!Trim(word).empty()) book.keywords.push_back({Trim(word), book.topics.size() - 1});
      } else {
        return fail("unknown command ." + command);
      }
      continue;
    }
    if (Trim(line).empty()) {
      if (!book.topics.empty() && !endParagraph()) return fail("a link is {topic|text}");
      continue;
    }
    if (book.topics.empty()) return fail("text before the first .topic");
    std::string words = Trim(line);
    if (words.size() > 1 && words[0] == '\\' && (words[1] == '.' || words[1] == '#'))
      words.erase(0, 1);
    paragraph += paragraph.empty() ? words : " " + words;
  }
  if (!book.topics.empty() && !endParagraph()) return fail("a link is {topic|text}");
  return true;
}

bool CheckHelpBook(const HelpBook& book, std::string& error) {
  std::set<std::uint32_t> contexts;
  for (const Topic& t : book.topics) {
    if (!contexts.insert(t.context).second) {
      error = "context " + std::to_string(t.context) + " is given twice";
      return false;
    }
    if (book.FindName(t.name) != &t - book.topics.data()) {
      error = "topic name " + t.name + " is given twice";
      return false;
    }
    for (const auto& paragraph : t.paragraphs)
      for (const Span& span : paragraph)
        if (!span.link.empty() && book.FindName(span.link) < 0) {
          error = "topic " + t.name + " links to " + span.link + ", which does not exist";
          return false;
        }
  }
  return true;
}

std::string WriteHelpFile(const HelpBook& book) {
  std::string out = std::string(kMagic) + "\n";
  out += "title " + book.title + "\n";
  for (const Topic& t : book.topics) {
    std::string body = BodyOf(t);
    out += "topic " + std::to_string(t.context) + " " + t.name + " " + std::to_string(body.size()) +
           "\n" + t.caption + "\n" + body;
  }
  for (const Keyword& k : book.keywords)
    out += "keyword " + std::to_string(k.topic) + " " + k.word + "\n";
  out += "end\n";
  return out;
}

bool ReadHelpFile(const std::string& bytes, HelpBook& book) {
  book = HelpBook{};
  std::size_t pos = 0;
  auto next = [&](std::string& line) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) return false;
    line = bytes.substr(pos, end - pos);
    pos = end + 1;
    return true;
  };
  std::string line;
  if (!next(line) || line != kMagic) return false;
  if (!next(line) || line.rfind("title ", 0) != 0) return false;
  book.title = line.substr(6);
  for (;;) {
    if (!next(line)) return false;
    if (line == "end") break;
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "topic") {
      std::uint32_t context = 0;
      std::string name;
      std::size_t size = 0;
      if (!(words >> context >> name >> size) || size > kMaxText) return false;
      Topic t{context, name, "", {}};
      if (!next(t.caption) || bytes.size() - pos < size) return false;
      std::string body = bytes.substr(pos, size);
      pos += size;
      HelpBook scratch;
      scratch.topics.push_back(std::move(t));
      std::string error;
      if (!ParseHelpSource(body, "", scratch, error)) return false;
      book.topics.push_back(std::move(scratch.topics.back()));
    } else if (kind == "keyword") {
      std::size_t topic = 0;
      if (!(words >> topic) || topic >= book.topics.size()) return false;
      std::string word;
      std::getline(words, word);
      book.keywords.push_back({Trim(word), topic});
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace help
