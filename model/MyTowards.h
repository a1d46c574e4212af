#pragma once

namespace Quillmere {

// A facing on the tile map; saved with the player's resume position.
enum class MyTowards { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace Quillmere
