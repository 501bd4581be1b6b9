// Runs qmi as a user does (argv, piped standard input, the cases folder as
// the current folder) and compares standard output, standard error and the
// exit status with golden files. VEXA_UPDATE_GOLDEN=1 rewrites the goldens.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kCases = std::string(VEXA_TEST_DATA) + "/conformance/cases";
const std::string kGolden = std::string(VEXA_TEST_DATA) + "/conformance/golden";

struct QmiRun {
  std::string out;
  std::string err;
  int status = -1;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/qmi-conformance-XXXXXX";
    path = ::mkdtemp(pattern) ? pattern : "";
  }
  ~TempFolder() {
    ::unlink((path + "/out").c_str());
    ::unlink((path + "/err").c_str());
    ::rmdir(path.c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;
};

std::string QmiPath() {
  const char* bin = std::getenv("VEXA_BIN_DIR");
  return std::string(bin ? bin : ".") + "/qmi";
}

QmiRun RunQmi(const std::vector<std::string>& args, const std::string& input) {
  TempFolder temp;
  std::string program = QmiPath();
  std::string outPath = temp.path + "/out";
  std::string errPath = temp.path + "/err";
  std::string inPath = input.empty() ? "/dev/null" : kCases + "/" + input;
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = ::fork();
  if (child == 0) {
    int in = ::open(inPath.c_str(), O_RDONLY);
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::chdir(kCases.c_str()) != 0) ::_exit(125);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(program.c_str(), argv.data());
    ::_exit(126);
  }
  QmiRun run;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  // Machine-dependent paths become names that read the same everywhere.
  for (std::string* text : {&run.out, &run.err}) {
    ReplaceAll(*text, kCases, "<cases>");
    ReplaceAll(*text, program, "<qmi>");
  }
  return run;
}

void CheckGolden(const std::string& name, const std::string& actual) {
  std::string path = kGolden + "/" + name;
  if (std::getenv("VEXA_UPDATE_GOLDEN")) {
    if (actual.empty()) {
      ::unlink(path.c_str());
    } else {
      std::ofstream(path, std::ios::binary) << actual;
    }
    return;
  }
  std::string expected = ::access(path.c_str(), F_OK) == 0 ? ReadAll(path) : "";
  EXPECT_EQ(expected, actual) << "golden file " << path;
}

struct Case {
  const char* golden;  // base name of the .out and .err files
  std::vector<std::string> args;
  const char* input;  // file of the cases folder piped to stdin, or ""
  int status;
};

class QmiConformance : public ::testing::TestWithParam<Case> {};

TEST_P(QmiConformance, MatchesGolden) {
  const Case& c = GetParam();
  QmiRun run = RunQmi(c.args, c.input);
  EXPECT_EQ(c.status, run.status);
  CheckGolden(std::string(c.golden) + ".out", run.out);
  CheckGolden(std::string(c.golden) + ".err", run.err);
}

const Case kCasesTable[] = {
    // The banner and the syntax: no arguments, and every way of asking.
    {"help", {}, "", 0},
    {"help", {"-h"}, "", 0},
    {"help", {"-H"}, "", 0},
    {"help", {"-help"}, "", 0},
    {"help", {"-HELP"}, "", 0},
    {"help", {"-x"}, "", 0},
    {"help", {"-"}, "", 0},
    {"help", {"-hx", "args.qm"}, "", 0},
    {"help", {"args.qm", "a-b"}, "", 0},
    // Scripts that cannot be opened or parsed.
    {"missing", {"nothere.qm"}, "", 1},
    {"folder", {"."}, "", 1},
    {"no_script", {"-d"}, "", 1},
    {"parse_error", {"parse_error.qm"}, "", 1},
    {"parse_eof", {"parse_eof.qm"}, "", 1},
    {"unterminated", {"unterminated.qm"}, "", 1},
    {"toobig", {"toobig.qm"}, "", 255},
    // Options.
    {"debug", {"debug.qm", "-d"}, "", 0},
    {"debug_in_word", {"debug.qm", "my-data.txt"}, "", 0},
    {"check", {"-c", "check.qm"}, "", 0},
    {"check_error", {"-C", "parse_error.qm"}, "", 1},
    // The language and the library.
    {"operators", {"operators.qm"}, "", 0},
    {"strings", {"strings.qm"}, "", 0},
    {"printf", {"printf.qm"}, "", 0},
    {"library", {"library.qm"}, "", 0},
    {"console", {"console.qm"}, "console.in", 0},
    {"args", {"args.qm", "a", "b", "c"}, "", 0},
    {"args_many",
     {"args.qm", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
     "",
     0},
    {"returns", {"returns.qm"}, "", 0},
    {"returns_early", {"returns.qm", "stop"}, "", 0},
    {"warnings", {"warnings.qm"}, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Scripts, QmiConformance, ::testing::ValuesIn(kCasesTable),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.golden) + "_" + std::to_string(info.index);
                         });

}  // namespace
