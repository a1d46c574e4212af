#pragma once
#include <functional>
#include <memory>

#include "foundation/VyrWord.h"

namespace Quillmere {

class Item;
class Skill;
struct PropertyChange;

// The callbacks that panels, routines and widgets take and call when they end.
using CallBack = std::function<void()>;
using CallBackWithInt = std::function<void(int)>;
using CallBackWithFloat = std::function<void(float)>;
using CallBackWithWord = std::function<void(const VyrWord&)>;
using CallBackWithItem = std::function<void(Item*)>;
using CallBackWithSkill = std::function<void(Skill*)>;
using CallBackWithPropertyChange = std::function<void(const PropertyChange&)>;
using ChooseCallBack = std::function<void(bool)>;

}  // namespace Quillmere
