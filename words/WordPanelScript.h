#pragma once

namespace Quillmere {

// Scripted outcomes for the word panels in headless tests of the map events: while answers
// are queued, a panel asked to open answers at once with the front one instead of waiting
// for taps. With nothing queued the panels behave as in play.
class WordPanelScript {
 public:
  static void Push(bool right);
  static bool HasAnswer();
  // Takes the front answer; right when nothing is queued.
  static bool Next();
  static void Clear();
};

}  // namespace Quillmere
