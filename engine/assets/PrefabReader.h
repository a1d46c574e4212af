#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// Finds the asset a prefab field names by package and asset name; the asked type is
// the field's. Returns null when there is none.
using AssetResolver = std::function<std::shared_ptr<Asset>(const std::string& package, const std::string& asset,
                                                           const std::type_info& type)>;

// What reading a prefab gave: a detached tree, or null and every error found (each
// names the file and the JSON pointer of the faulty value).
struct PrefabReadResult {
  std::unique_ptr<GameObject> root;
  std::vector<std::string> errors;
};

// Builds detached object trees from prefab files. A prefab file is one object node:
//
//   {"name": "Panel", "active": true, "layer": 5, "tag": "",
//    "transform": {"localPosition": [0, 1, 0], "localRotation": 0, "localScale": [1, 1, 1]},
//    "rect": {...RectTransform fields...},            (instead of "transform")
//    "components": [{"type": "Image", "enabled": true, "color": "#ffcc00", ...}],
//    "children": [ ...nodes... ]}
//
// Component fields are the ones the component lists in Reflect: bool, integer (also
// enums), number, string, Vector2 as [x, y] or {"x", "y"}, Vector3 as [x, y(, z)] or
// {"x", "y"(, "z")}, Color as "#rrggbb(aa)" or [r, g, b(, a)] in 0..1, null for an
// empty reference or asset. A scene reference is {"path": "Child/Sub", "component":
// "Image"}: a path below the root ("" or "." is the root), resolved once the whole tree
// is built; without "component" it names the object. The component must be of the
// field's type or a kind of it (a Component field takes any component). A list of
// references is an array of those; a list of records an array of objects, each with the
// record's fields. An asset is {"package": "ui/common", "asset": "btn_ok"},
// found through the resolver. A child may instead be a copy of another prefab,
// {"prefab": {"package", "asset"}, "name", "active", "rect" | "transform"}: its tree as that
// prefab has it, renamed, activated and placed as the node says, and reachable by path from
// the outer prefab. Anything unknown or of the wrong JSON type is an error.
class PrefabReader {
 public:
  explicit PrefabReader(const ComponentRegistry& registry, AssetResolver resolver = {})
      : registry_(registry), resolver_(std::move(resolver)) {}

  PrefabReadResult Read(const nlohmann::json& tree, const std::string& fileName) const;
  // Parses the text first; a syntax error is reported like the others.
  PrefabReadResult Parse(const std::string& text, const std::string& fileName) const;

 private:
  const ComponentRegistry& registry_;
  AssetResolver resolver_;
};

}  // namespace engine
