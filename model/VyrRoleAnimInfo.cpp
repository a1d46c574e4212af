/*
 * Formats a captured animation as one line of text, leaving out its callback.
 */
#include "model/VyrRoleAnimInfo.h"

#include <charconv>

namespace Quillmere {

std::string VyrRoleAnimInfo::ToString() const {
  char buf[32];
  // to_chars writes no terminator, so the returned end pointer bounds the text.
  auto end = std::to_chars(buf, buf + sizeof buf, roleAnimTime).ptr;
  return "name:" + roleAnimName + ",playTimes:" + std::to_string(playTimes) + ",time:" + std::string(buf, end);
}

}  // namespace Quillmere
