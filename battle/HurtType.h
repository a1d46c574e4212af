#pragma once

namespace Quillmere {

// The kind of a hit: physical hits meet armour, magical hits magic resistance.
enum class HurtType { Physical = 0, Magical = 1 };

}  // namespace Quillmere
