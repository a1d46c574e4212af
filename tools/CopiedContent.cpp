// Authored files that ship as they are: the data tables under content/data (copied into
// Data/) and the package sources under content/AssetBundle (copied into AssetBundle/,
// then listed with their dependencies in the manifest package).
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "foundation/BuildSettings.h"
#include "foundation/DataHandler.h"
#include "foundation/SceneBuilder.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/LoggedMessages.h"
#include "tools/PackageIndex.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

const char* const kManifestPackage = "AssetBundle";

// Copies every file of a tree, keeping relative paths; reports what cannot be copied.
void CopyTree(const std::string& from, const std::string& to, Report& report) {
  std::error_code ec;
  // A content tree that does not exist counts as nothing to copy, not as an error.
  if (!fs::is_directory(from, ec)) return;
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), from, ec).generic_string();
    std::optional<std::string> bytes = ReadFileBytes(it->path().string());
    fs::create_directories(fs::path(to + "/" + rel).parent_path(), ec);
    // A package the art build also fills keeps the art's entries beside the authored ones.
    if (bytes && it->path().filename() == "package.json" && fs::exists(to + "/" + rel, ec)) {
      auto index = nlohmann::ordered_json::parse(*bytes, nullptr, false);
      if (index.is_discarded() || !MergePackageIndex(to + "/" + rel, index))
        report.Error(it->path().string(), "/", "can not merge into the package index there");
      // Going on to the plain copy below would overwrite the merged index with the authored one.
      continue;
    }
    if (!bytes || !WriteFileIfChanged(to + "/" + rel, *bytes)) report.Error(it->path().string(), "/", "can not copy");
  }
}

// Every package name another package's JSON files mention as {"package": name}.
void CollectPackageReferences(const nlohmann::json& j, std::set<std::string>& out) {
  // Walks the whole tree, since references sit at different depths. {"armatureData": {"package":
  // "ui", "asset": "icon"}} adds "ui"; a "package" value that is not a string is not added but is
  // still searched.
  if (j.is_object()) {
    if (auto p = j.find("package"); p != j.end() && p->is_string()) out.insert(p->get<std::string>());
    for (const auto& [key, value] : j.items()) CollectPackageReferences(value, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectPackageReferences(value, out);
  }
}

// The packages of the data folder (folders holding a package.json), by name.
std::map<std::string, std::set<std::string>> ScanPackages(const std::string& root, Report& report) {
  std::map<std::string, std::set<std::string>> packages;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() != "package.json") continue;
    // The name is the folder's path below the root with forward slashes, so a package in ui/icons
    // is called "ui/icons".
    std::string name = fs::relative(it->path().parent_path(), root, ec).generic_string();
    // The manifest left by an earlier build must not list itself.
    if (name == kManifestPackage) continue;
    std::set<std::string>& deps = packages[name];
    // Reads only the files directly in the folder; a package nested deeper is met by the outer
    // walk and gets its own entry.
    for (const auto& file : fs::directory_iterator(it->path().parent_path(), ec)) {
      if (file.path().extension() != ".json") continue;
      std::optional<std::string> text = ReadFileBytes(file.path().string());
      auto json = engine::json_text::Parse<nlohmann::json>(text ? *text : std::string());
      if (json.is_discarded()) {
        report.Error(file.path().string(), "/", "not valid JSON");
        continue;
      }
      CollectPackageReferences(json, deps);
    }
    // A package's files may name their own package, which is no dependency.
    deps.erase(name);
  }
  return packages;
}

// Lists what lies in the output folder now, so the packages have to be in place before the call.
// The map and the sets are sorted, so the same packages give the same text and WriteFileIfChanged
// leaves the file alone.
void WriteManifest(const std::string& root, Report& report) {
  nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
  for (const auto& [name, deps] : ScanPackages(root, report))
    bundles.push_back({{"name", name}, {"dependencies", std::vector<std::string>(deps.begin(), deps.end())}});
  nlohmann::ordered_json manifest{{"assets", {{{"name", "AssetBundleManifest"}, {"kind", "manifest"}, {"bundles", bundles}}}}};
  std::error_code ec;
  fs::create_directories(root + "/" + kManifestPackage, ec);
  if (!WriteFileIfChanged(root + "/" + kManifestPackage + "/package.json", manifest.dump(2) + "\n"))
    report.Error("AssetBundle/AssetBundle/package.json", "/", "can not write the manifest");
}

// Turns what the engine logged while loading into errors of the report.
void ReportLogged(LoggedMessages& logged, const std::string& file, Report& report) {
  for (const engine::LogEntry& e : logged.Take()) report.Error(file, "/", e.message);
}

}  // namespace

// Copies first and writes ApplicationInfo.json afterwards, so the generated record replaces an
// authored file of that name.
void BuildDataFiles(BuildContext& context) {
  const std::string out = context.options.outDir + "/Data";
  CopyTree(context.options.contentDir + "/data", out, context.report);
  // The shipped application record carries the build's data version.
  std::shared_ptr<BuildSettings> settings =
      DataHandler::LoadDataToSingleModelWithPath<BuildSettings>(context.options.contentDir + "/BuildSettings.json");
  nlohmann::ordered_json info{{"currentVersion", record_json::FloatForJson(settings ? settings->dataVersion : 0.f)},
                              {"agreePrivacyStrategyOnIos", false}};
  if (!WriteFileIfChanged(out + "/ApplicationInfo.json", info.dump()))
    context.report.Error("Data/ApplicationInfo.json", "/", "can not write");
}

// Walks the built folder, not the content, so JSON that other steps put into Data is parsed too.
// An empty file passes; only text that is there has to parse.
void CheckDataFiles(CheckContext& context) {
  std::error_code ec;
  const std::string root = context.outDir + "/Data";
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::optional<std::string> text = ReadFileBytes(it->path().string());
    std::string rel = "Data/" + fs::relative(it->path(), root, ec).generic_string();
    if (!text) context.report.Error(rel, "/", "can not be read");
    else if (!text->empty() && engine::json_text::Parse<nlohmann::json>(*text).is_discarded())
      context.report.Error(rel, "/", "not valid JSON");
  }
}

void BuildPackages(BuildContext& context) {
  const std::string root = context.options.outDir + "/AssetBundle";
  CopyTree(context.options.contentDir + "/AssetBundle", root, context.report);
  // Authored built-in resources (the mini-map's render texture) join the built sounds.
  CopyTree(context.options.contentDir + "/Resources", context.options.outDir + "/Resources", context.report);
  // Comes last because it scans the output folder, which by now holds the authored packages as
  // well as those that earlier steps wrote.
  WriteManifest(root, context.report);
}

namespace {

// No screen or sprite of the game comes near this; a larger number is damage.
constexpr double kLargestPrefabNumber = 100000;

// Numbers of a prefab tree in their ranges: anchors within the parent (0 to 1), every
// other number finite and of a screen's size.
void CheckPrefabNumbers(const nlohmann::json& j, const std::string& at, bool anchor, const std::string& file, Report& report) {
  if (j.is_number()) {
    const double v = j.get<double>();
    // Written as negated tests so that a NaN, for which these comparisons are false, counts as out
    // of range. An anchor of 1 passes and 1.5 does not; elsewhere 100000 itself still passes.
    if (anchor && !(v >= 0 && v <= 1)) report.Error(file, at, "an anchor of " + j.dump() + ", outside 0 to 1");
    else if (!(std::fabs(v) <= kLargestPrefabNumber)) report.Error(file, at, j.dump() + " is out of range");
  } else if (j.is_object()) {
    // The anchor flag stays set for all that lies below an anchor key. In {"anchorMin": {"x": 0.5,
    // "y": 2}} the x passes and the y is reported at /anchorMin/y.
    for (const auto& [key, value] : j.items())
      CheckPrefabNumbers(value, at + "/" + key, anchor || key == "anchorMin" || key == "anchorMax", file, report);
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CheckPrefabNumbers(j[i], at + "/" + std::to_string(i), anchor, file, report);
  }
}

// The prefab files a package index lists.
void CheckPackagePrefabs(const std::string& folder, const std::string& label, Report& report) {
  std::optional<std::string> index = ReadFileBytes(folder + "/package.json");
  auto json = engine::json_text::Parse<nlohmann::json>(index ? *index : std::string());
  // end() also stands for an index that is no object, so the next line covers a broken index and
  // one without assets; both return without a report here.
  auto assets = json.is_object() ? json.find("assets") : json.end();
  if (assets == json.end() || !assets->is_array()) return;
  for (const auto& asset : *assets) {
    // The order of the tests matters: value() throws on anything but an object, and [] on a const
    // object needs the key to exist.
    if (!asset.is_object() || asset.value("kind", "") != "prefab" || !asset.contains("file") || !asset["file"].is_string()) continue;
    const std::string file = asset["file"].get<std::string>();
    std::optional<std::string> text = ReadFileBytes(folder + "/" + file);
    auto prefab = engine::json_text::Parse<nlohmann::json>(text ? *text : std::string());
    if (!prefab.is_discarded()) CheckPrefabNumbers(prefab, "", false, label + "/" + file, report);
  }
}

}  // namespace

// Puts the built packages through the engine's own loader, reading from the output folder. Without
// a manifest there is no list of package names, so the check ends there.
void CheckPackages(CheckContext& context) {
  engine::EngineConfig config;
  config.readOnlyDataPath = context.outDir;
  engine::Engine engine(config);
  // Registered before anything is loaded, because prefabs name their components by type.
  SceneBuilder::RegisterComponents(engine.resources().components());
  LoggedMessages logged;
  const std::string root = context.outDir + "/AssetBundle/";
  auto manifestBundle = engine::AssetBundle::LoadFromFile(root + kManifestPackage);
  auto manifest = manifestBundle ? manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest") : nullptr;
  ReportLogged(logged, "AssetBundle/AssetBundle/package.json", context.report);
  if (!manifest) {
    context.report.Error("AssetBundle/AssetBundle/package.json", "/", "no manifest");
    return;
  }
  // Holds the bundles until the check ends, so dependencies stay open while the packages that use
  // them load. A bundle that failed is stored as null and is thus tried and reported once.
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> loaded;
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    // Dependencies come before the package itself. If "ui" needs "icons", "icons" is loaded first
    // and skipped when the manifest's own list reaches it later.
    std::vector<std::string> order = manifest->GetAllDependencies(name);
    order.push_back(name);
    for (const std::string& each : order) {
      if (loaded.count(each)) continue;
      auto bundle = engine::AssetBundle::LoadFromFile(root + each);
      if (bundle) bundle->LoadAllAssets<engine::Asset>();
      loaded[each] = bundle;
      // Taken after each load, so that messages are filed under the package that was just loaded.
      ReportLogged(logged, "AssetBundle/" + each + "/package.json", context.report);
      if (!bundle) context.report.Error("AssetBundle/" + each, "/", "the package does not load");
      CheckPackagePrefabs(root + each, "AssetBundle/" + each, context.report);
    }
  }
}

}  // namespace Quillmere::tools
