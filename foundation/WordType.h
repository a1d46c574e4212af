#pragma once

namespace Quillmere {

// The chosen word list; each is one table of the word database.
enum class WordType { Simple = 0, Medium = 1, Master = 2 };

}  // namespace Quillmere
