/*
 * Turns package entries and loose resource files into engine assets. A package loader first logs
 * fields it does not know, which is not fatal, then reads its own and returns null when the asset
 * cannot be built. Sprites, tile sets, prefabs and armatures also ask the bundle for the assets
 * they refer to. Resource loaders get a file path and the wanted type instead of an entry. The two
 * registration functions at the end tie kinds and extensions to these loaders, which are otherwise
 * local to this file.
 */
#include <initializer_list>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoaderRegistry.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/JsonPointer.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/assets/TileSet.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace engine {

using nlohmann::json;

namespace {

// Logs every member of the entry that its kind does not read.
void CheckKeys(const AssetLoadContext& c, std::initializer_list<const char*> keys) {
  // These two may stand in an entry of any kind, so callers list only their own fields.
  std::set<std::string> known = {"name", "kind"};
  known.insert(keys.begin(), keys.end());
  // Child escapes the key and puts a slash before it, and substr drops that slash because Error
  // adds its own: "a/b" becomes "/a~1b", then "a~1b".
  for (auto& [key, value] : c.entry.items())
    if (!known.count(key)) c.Error(json_pointer::Child("", key).substr(1), "unknown field");
}

// Reads an optional array of count numbers; false after logging when it is malformed.
bool OptionalNumbers(const AssetLoadContext& c, const char* field, size_t count, float* out, const char* shape) {
  auto it = c.entry.find(field);
  // An absent field counts as success and leaves out alone, so the caller must put the defaults
  // there first.
  if (it == c.entry.end()) return true;
  // With null keys only an array is accepted, and the equal limits demand exactly count numbers.
  // On failure the first elements of out may already be overwritten.
  if (json_pointer::ReadNumbers(*it, nullptr, count, count, out)) return true;
  c.Error(field, std::string("expected ") + shape);
  return false;
}

std::shared_ptr<Asset> LoadTexture(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  return c.bundle.AtlasTexture(c, "file");
}

std::shared_ptr<Asset> LoadSprite(const AssetLoadContext& c) {
  CheckKeys(c, {"atlas", "rect", "pivot", "border", "pixelsPerUnit"});
  auto texture = c.bundle.AtlasTexture(c, "atlas");
  if (!texture) return nullptr;
  float r[4] = {0, 0, 0, 0};
  auto rect = c.entry.find("rect");
  if (rect == c.entry.end() || !json_pointer::ReadNumbers(*rect, nullptr, 4, 4, r)) {
    c.Error("rect", "expected [x, y, width, height]");
    return nullptr;
  }
  const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
  // The rect may touch the atlas edge but not cross it: in a 64 x 64 atlas [32, 0, 32, 64] passes,
  // while [40, 0, 32, 64] reaches 72 and is refused.
  if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > w || r[1] + r[3] > h) {
    c.Error("rect", "the rect lies outside the " + std::to_string(texture->width) + " x " +
                        std::to_string(texture->height) + " atlas or is empty");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {r[0], r[1], r[2], r[3]};
  // The default pivot is copied out first, so an absent field writes the same values back below.
  // The border needs no such copy, because its pointer leads straight into the sprite.
  float pivot[2] = {sprite->pivot.x, sprite->pivot.y};
  float* border = sprite->border;
  if (!OptionalNumbers(c, "pivot", 2, pivot, "[x, y]") || !OptionalNumbers(c, "border", 4, border, "[left, bottom, right, top]"))
    return nullptr;
  sprite->pivot = {pivot[0], pivot[1]};
  // Opposite borders may meet but not overlap: in a rect 20 wide, left 12 with right 8 passes,
  // left 12 with right 9 does not.
  if (border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0 || border[0] + border[2] > r[2] ||
      border[1] + border[3] > r[3]) {
    c.Error("border", "the borders do not fit the rect");
    return nullptr;
  }
  if (auto ppu = c.entry.find("pixelsPerUnit"); ppu != c.entry.end()) {
    float value = 0;
    // The sign is tested after narrowing to float, so a tiny value such as 1e-60, which becomes 0,
    // is refused too.
    if (!json_pointer::ReadFloat(*ppu, value) || !(value > 0)) {
      c.Error("pixelsPerUnit", "expected a positive number");
      return nullptr;
    }
    sprite->pixelsPerUnit = value;
  }
  return sprite;
}

std::shared_ptr<Asset> LoadTileSet(const AssetLoadContext& c) {
  CheckKeys(c, {"sprites"});
  auto list = c.entry.find("sprites");
  if (list == c.entry.end() || !list->is_array()) {
    c.Error("sprites", "expected an array of sprite names");
    return nullptr;
  }
  auto tiles = std::make_shared<TileSet>();
  // A name that gives no sprite is logged and left out while the others are kept, so a tile's
  // place in the set can differ from its place in the array.
  for (size_t i = 0; i < list->size(); ++i) {
    const json& name = (*list)[i];
    std::string at = json_pointer::Child("sprites", i);
    auto sprite = name.is_string() ? c.bundle.Find(name.get<std::string>(), AssetBundle::FitsType<Sprite>()) : nullptr;
    // The static cast in this branch relies on the FitsType<Sprite>() filter passed to Find.
    if (sprite)
      tiles->sprites.push_back(std::static_pointer_cast<Sprite>(sprite));
    else
      c.Error(at, name.is_string() ? "no sprite \"" + name.get<std::string>() + "\" in the package" : "expected a sprite name");
  }
  return tiles;
}

std::shared_ptr<Asset> LoadPrefab(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  json tree;
  Resources* resources = Resources::Current();
  // The component registry and the other packages both come from Resources, so without a current
  // one no prefab can be built.
  if (!resources || !c.ReadJson("file", tree)) return nullptr;
  AssetBundle& self = c.bundle;
  AssetResolver resolver = [&self, resources](const std::string& package, const std::string& asset,
                                              const std::type_info& type) -> std::shared_ptr<Asset> {
    // References to the prefab's own package go straight to this bundle; only other names are
    // looked up through Resources.
    AssetBundle* target = package == self.name() ? &self : resources->FindBundle(package).get();
    if (!target) return nullptr;
    // Asset itself works as a wildcard. Any other type must match exactly, so a request for a base
    // class is not met by an asset of a derived one.
    return target->Find(asset, [&type](const Asset& a) { return type == typeid(Asset) || typeid(a) == type; });
  };
  PrefabReader reader(resources->components(), resolver);
  PrefabReadResult result = reader.Read(tree, c.FileName("file"));
  // Errors alone do not reject the prefab: they are logged, and only a missing root fails the
  // load.
  for (auto& error : result.errors) Log::Error(error);
  if (!result.root) return nullptr;
  return std::make_shared<Prefab>(std::move(result.root));
}

std::shared_ptr<Asset> LoadText(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  auto text = std::make_shared<TextAsset>();
  return c.ReadText("file", text->text) ? text : nullptr;
}

std::shared_ptr<Asset> LoadJson(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  auto data = std::make_shared<JsonAsset>();
  return c.ReadJson("file", data->data) ? data : nullptr;
}

std::shared_ptr<Asset> LoadManifest(const AssetLoadContext& c) {
  CheckKeys(c, {"bundles"});
  auto list = c.entry.find("bundles");
  if (list == c.entry.end() || !list->is_array()) {
    c.Error("bundles", "expected an array of {\"name\", \"dependencies\"}");
    return nullptr;
  }
  std::vector<AssetBundleManifest::Entry> entries;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& e = (*list)[i];
    std::string at = json_pointer::Child("bundles", i);
    // An element that is no object ends up like one without a name: both give e.end(), and the
    // element is logged and skipped while the rest are still read.
    auto name = e.is_object() ? e.find("name") : e.end();
    if (name == e.end() || !name->is_string()) {
      c.Error(json_pointer::Child(at, "name"), "expected a package name");
      continue;
    }
    AssetBundleManifest::Entry entry{name->get<std::string>(), {}};
    if (auto deps = e.find("dependencies"); deps != e.end()) {
      if (!deps->is_array()) c.Error(json_pointer::Child(at, "dependencies"), "expected an array of package names");
      // The array test is repeated here because size() is 1 for a string or number, which cannot
      // be indexed. A value of the wrong shape thus leaves the list empty, and the package entry
      // is still kept.
      for (size_t d = 0; deps->is_array() && d < deps->size(); ++d) {
        if ((*deps)[d].is_string())
          entry.dependencies.push_back((*deps)[d].get<std::string>());
        else
          c.Error(json_pointer::Child(json_pointer::Child(at, "dependencies"), d), "expected a package name");
      }
    }
    entries.push_back(std::move(entry));
  }
  return std::make_shared<AssetBundleManifest>(std::move(entries));
}

// The animations of the file, with the package sprites their frames show.
std::shared_ptr<Asset> LoadArmature(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  std::string text;
  if (!c.ReadText("file", text)) return nullptr;
  std::string error;
  // An ordered_json keeps object members in file order, where the nlohmann::json that ReadJson
  // fills sorts them by key. That is why the text is read and parsed in separate steps here.
  nlohmann::ordered_json tree = json_text::Parse<nlohmann::ordered_json>(text, &error);
  if (tree.is_discarded()) {
    Log::Error(json_pointer::Message(c.FileName("file"), "", error));
    return nullptr;
  }
  auto data = ArmatureData::FromJson(tree, c.FileName("file"), nullptr);
  if (!data) return nullptr;
  for (auto& animation : data->animations)
    for (auto& frame : animation.frames) {
      // A sprite already in the map is not looked up again. A name that was not found never enters
      // the map, so another frame that shows it logs again, but the armature still loads.
      if (frame.sprite.empty() || data->sprites.count(frame.sprite)) continue;
      if (auto sprite = c.bundle.Find(frame.sprite, AssetBundle::FitsType<Sprite>()))
        data->sprites[frame.sprite] = std::static_pointer_cast<Sprite>(sprite);
      else
        c.Error("file", "animation \"" + animation.name + "\" shows \"" + frame.sprite + "\", no sprite of the package");
    }
  return data;
}

std::shared_ptr<Asset> LoadAudio(const AssetLoadContext& c) {
  CheckKeys(c, {"file"});
  std::string path = c.FilePath("file");
  // FilePath has logged the cause of an empty path. Otherwise the result of FromFile is passed on
  // as it is, null included.
  return path.empty() ? nullptr : AudioClip::FromFile(path);
}

std::shared_ptr<Asset> LoadAudioResource(const std::string& file, const std::type_info&) {
  return AudioClip::FromFile(file);
}

std::shared_ptr<Asset> LoadImageResource(const std::string& file, const std::type_info& wanted) {
  std::string bytes, error;
  // An unreadable file gives null with no message from here, while one that cannot be decoded is
  // logged below.
  if (!asset_files::ReadWhole(file, bytes)) return nullptr;
  auto texture = DecodeTexture(bytes, &error);
  if (!texture) {
    Log::Error("Resources: " + file + " is no image (" + error + ")");
    return nullptr;
  }
  // Only a request for exactly Sprite gets the image wrapped in one, with a rect that covers it
  // whole; any other wanted type gets the texture.
  if (wanted != typeid(Sprite)) return texture;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  return sprite;
}

// {"width", "height"}: an empty render texture of that size. A missing or unusable side
// is logged with its field and taken as 256.
std::shared_ptr<Asset> LoadRenderTextureResource(const std::string& file, const std::type_info&) {
  constexpr int kDefaultSide = 256, kLargestSide = 4096;
  std::string text, error;
  nlohmann::json tree;
  if (asset_files::ReadWhole(file, text)) tree = json_text::Parse<nlohmann::json>(text, &error);
  // The error is still empty when the file could not be read or holds JSON of another type, so the
  // expected shape is logged then, and the parser's reason otherwise.
  if (!tree.is_object()) {
    Log::Error(json_pointer::Message(file, "", error.empty() ? "expected {\"width\", \"height\"}" : error));
    // The empty object lets both sides fall back below: a bad file logs three errors and still
    // gives a 256 x 256 texture, never null.
    tree = nlohmann::json::object();
  }
  auto side = [&](const char* field) {
    auto it = tree.find(field);
    // The JSON type must be an integer, so 256.0 is refused. An unsigned number too large for
    // int64_t turns negative in the conversion and fails the lower bound.
    if (it != tree.end() && it->is_number_integer() && it->get<int64_t>() >= 1 && it->get<int64_t>() <= kLargestSide)
      return static_cast<int>(it->get<int64_t>());
    Log::Error(json_pointer::Message(file, std::string("/") + field,
                                     "expected a whole number of pixels from 1 to " + std::to_string(kLargestSide) +
                                         "; " + std::to_string(kDefaultSide) + " is used"));
    return kDefaultSide;
  };
  // The width is read in a statement of its own because the order of evaluating arguments is
  // unspecified; this way its error is logged before that of the height.
  int width = side("width");
  return std::make_shared<RenderTexture>(width, side("height"));
}

std::shared_ptr<Asset> LoadTextResource(const std::string& file, const std::type_info&) {
  auto text = std::make_shared<TextAsset>();
  return asset_files::ReadWhole(file, text->text) ? text : nullptr;
}

}  // namespace

// One line per asset kind.
void RegisterEngineAssetLoaders(AssetLoaderRegistry& registry) {
  // Register overwrites, so code that later registers one of these kinds on the same registry
  // replaces the engine's loader.
  registry.Register("texture", LoadTexture);
  registry.Register("sprite", LoadSprite);
  registry.Register("tileset", LoadTileSet);
  registry.Register("prefab", LoadPrefab);
  registry.Register("text", LoadText);
  registry.Register("json", LoadJson);
  registry.Register("manifest", LoadManifest);
  registry.Register("audio", LoadAudio);
  registry.Register("armature", LoadArmature);
}

// One line per file extension.
void RegisterEngineResourceLoaders(Resources& resources) {
  // This is the one loader in the list that heeds the wanted type; the others ignore it.
  resources.RegisterExtension("png", LoadImageResource);
  // A loose JSON file arrives as unparsed text, unlike the "json" package kind, which gives a
  // JsonAsset.
  resources.RegisterExtension("json", LoadTextResource);
  resources.RegisterExtension("txt", LoadTextResource);
  resources.RegisterExtension("wav", LoadAudioResource);
  resources.RegisterExtension("ogg", LoadAudioResource);
  resources.RegisterExtension("mp3", LoadAudioResource);
  resources.RegisterExtension("rendertexture", LoadRenderTextureResource);
}

}  // namespace engine
