/*
 * Keeps one first-in, first-out queue of answers shared by the whole program, which Push fills and
 * Next drains.
 */
#include "words/WordPanelScript.h"

#include <deque>

#include "foundation/StaticReset.h"

namespace Quillmere {

namespace {
std::deque<bool>& Answers() {
  static std::deque<bool> answers;
  return answers;
}
// The comma expression yields true, so initialising this constant performs the registration.
const bool kResetRegistered = (RegisterStaticReset([] { Answers().clear(); }), true);
}  // namespace

void WordPanelScript::Push(bool right) { Answers().push_back(right); }
bool WordPanelScript::HasAnswer() { return !Answers().empty(); }

bool WordPanelScript::Next() {
  if (Answers().empty()) return true;
  bool right = Answers().front();
  Answers().pop_front();
  return right;
}

void WordPanelScript::Clear() { Answers().clear(); }

}  // namespace Quillmere
