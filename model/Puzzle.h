#pragma once
#include <string>

namespace Quillmere {

// A door riddle of "PuzzleDatas.json": the question, the right choice and two wrong ones.
struct Puzzle {
  int puzzleId = 0;
  std::string question;
  std::string answer;
  std::string confusion_1;
  std::string confusion_2;

  Puzzle() = default;
  Puzzle(int id, std::string q, std::string a, std::string c1, std::string c2)
      : puzzleId(id), question(std::move(q)), answer(std::move(a)), confusion_1(std::move(c1)), confusion_2(std::move(c2)) {}

  template <class V> void Fields(V& v) {
    v("puzzleId", puzzleId);
    v("question", question);
    v("answer", answer);
    v("confusion_1", confusion_1);
    v("confusion_2", confusion_2);
  }
};

}  // namespace Quillmere
