/*
 * Fills numbered placeholders in skill descriptions and picks the agent whose values they show.
 */
#include "battle/SkillMath.h"

#include "model/Player.h"

namespace Quillmere::skill_math {

std::string FillText(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    const std::string key = "{" + std::to_string(index++) + "}";
    // The search resumes behind the inserted value, so a value containing its own key cannot loop
    // forever.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

const Agent* ShownAgent() { return Player::mainPlayer(); }

}  // namespace Quillmere::skill_math
