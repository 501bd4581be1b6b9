// The matcher's shortcuts against the plain walk, and the two ways of
// searching a file against each other.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "utilities/grep/GrepMatcher.h"
#include "utilities/grep/GrepPattern.h"
#include "utilities/grep/GrepProgram.h"

namespace {

const char* const kPatterns[] = {
    "ab",   "a+b",    "[0-9]+ms", ":d+x",   "x*",    "^a",      "a$",  ".b",   "[^a]b*",
    "ab-b", "a**b",   "x-*y",     ":a+:d",  "b.*a",  "[a-b]+0", "0*1", ": +-", "\\.x",
    "A-B",  ":n*:d$", "[^ ]+ +x", "bb*a*b", "^.*1$", "ms",      "01",  "b 0",  "a:d+:d*m",
};

std::vector<std::string> RandomLines(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  const std::string alphabet = "abAB01msx. -\ty";
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line(random() % 40, ' ');
    for (char& c : line) c = alphabet[random() % alphabet.size()];
    lines.push_back(line);
  }
  return lines;
}

TEST(GrepMatcher, ShortcutsSelectWhatThePlainWalkSelects) {
  std::FILE* sink = std::fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  const std::vector<std::string> lines = RandomLines(3000, 7);
  for (const char* source : kPatterns) {
    GrepPattern pattern;
    PatternError error;
    ASSERT_EQ(pattern.Compile(source, error), GrepPattern::kCompiled) << source;
    GrepMatcher quick(pattern);
    GrepMatcher plain(pattern, sink);
    for (const std::string& line : lines)
      ASSERT_EQ(quick.Matches(line), plain.Matches(line))
          << "pattern " << source << " line \"" << line << '"';
  }
  std::fclose(sink);
}

// A closure of a closure compiles as one closure, so stacks of them and
// runs of closures over a long line answer at once (each used to take
// exponential or high-power time) and select what the single closure does.
TEST(GrepMatcher, StackedAndRepeatedClosuresStayCheap) {
  auto listing = [](const std::string& source) {
    GrepPattern pattern;
    PatternError error;
    EXPECT_EQ(pattern.Compile(source, error), GrepPattern::kCompiled) << source;
    return pattern.Listing();
  };
  const struct {
    const char* stacked;
    const char* single;
  } collapsed[] = {{"a**", "a*"}, {"a*+", "a*"},           {"a*-", "a*"}, {"a+*", "a*"},
                   {"a++", "a+"}, {"a+-", "a*"},           {"a-*", "a*"}, {"a-+", "a*"},
                   {"a--", "a-"}, {"x[ab]+-+y", "x[ab]*y"}};
  for (const auto& c : collapsed) EXPECT_EQ(listing(c.stacked), listing(c.single)) << c.stacked;

  std::string manyClosures;
  for (int i = 0; i < 60; ++i) manyClosures += "a*";
  const std::string as(500, 'a');
  const struct {
    std::string pattern, line;
    bool matches;
  } cases[] = {
      {"a*" + std::string(26, '+'), "a", true},
      {".*" + std::string(30, '+') + "x", "abc", false},
      {"a*+a", "aaa", true},
      {manyClosures + "b", as, false},
      {manyClosures + "b", as + "b", true},
      {".*.*.*.*.*.*.*.*x$", as, false},
      {":a*:a*:a*:a*:a*:d", as + "7", true},
  };
  for (const auto& c : cases) {
    GrepPattern pattern;
    PatternError error;
    ASSERT_EQ(pattern.Compile(c.pattern, error), GrepPattern::kCompiled) << c.pattern;
    EXPECT_EQ(GrepMatcher(pattern).Matches(c.line), c.matches) << c.pattern;
  }
}

// Runs grep in this process on `args`, answering what it printed.
std::string RunGrep(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  GrepProgram(out).Run(args);
  std::rewind(out);
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
    text.append(buffer, got);
  std::fclose(out);
  return text;
}

// The numbers of " %5.5d | text" lines, checking each text against the file.
std::set<std::size_t> Numbers(const std::string& output, const std::vector<std::string>& lines) {
  std::set<std::size_t> numbers;
  std::istringstream in(output);
  for (std::string row; std::getline(in, row);) {
    const std::size_t number = std::stoul(row.substr(1, row.find(' ', 1)));
    EXPECT_EQ(row.substr(row.find(" | ") + 3), lines.at(number - 1));
    numbers.insert(number);
  }
  return numbers;
}

TEST(GrepProgram, SelectedAndInvertedLinesPartitionAFile) {
  // Large enough to be read in several pieces.
  const std::vector<std::string> lines = RandomLines(40000, 11);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vexa-grep-" + std::to_string(getpid()) + ".txt"))
          .string();
  {
    std::ofstream file(path, std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) file << lines[i] << (i % 5 ? "\n" : "\r\n");
  }
  for (const char* pattern : {"ab", "[0-9]+ms", "x-*y", "A-B", ":d+x", "01"}) {
    const std::set<std::size_t> selected = Numbers(RunGrep({"-nf", pattern, path}), lines);
    const std::set<std::size_t> others = Numbers(RunGrep({"-nvf", pattern, path}), lines);
    EXPECT_EQ(selected.size() + others.size(), lines.size()) << pattern;
    for (const std::size_t number : selected) EXPECT_EQ(others.count(number), 0u) << pattern;
    EXPECT_EQ(RunGrep({"-cf", pattern, path}), std::to_string(selected.size()) + "\n");
  }
  std::filesystem::remove(path);
}

}  // namespace
