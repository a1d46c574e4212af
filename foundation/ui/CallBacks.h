#pragma once
#include <functional>

namespace Quillmere {

// The callbacks the shared widgets and the screen manager take and call back.
using CallBack = std::function<void()>;
using CallBackWithFloat = std::function<void(float)>;

}  // namespace Quillmere
