// Spelling dictionaries (FILE_SPELLING): a file loaded, its words judged and offered as
// suggestions, saved over itself and loaded again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/automation/spelling/Dictionary.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.dic", data, size);
  Dictionary dictionary(path.c_str(), false);
  if (!dictionary.Load()) return 0;
  std::vector<std::string> list;
  for (int i = 0; i < Dictionary::kLetterCount; ++i) {
    for (const std::string& word : dictionary.LetterBucket(i).Words()) {
      dictionary.AcceptWord(word.data(), static_cast<int>(word.size()));
      dictionary.SuggestWords(list, word.data(), static_cast<int>(word.size()));
      break;
    }
  }
  if (dictionary.WordCount() == 0 || !dictionary.Save()) return 0;
  Dictionary reloaded(path.c_str(), false);
  if (!reloaded.Load() || reloaded.WordCount() != dictionary.WordCount())
    __builtin_trap();  // what was saved must load again, with every word
  return 0;
}
