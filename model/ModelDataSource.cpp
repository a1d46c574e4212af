#include "model/ModelDataSource.h"

#include "foundation/StaticReset.h"

namespace Quillmere {

namespace {
std::unique_ptr<ModelDataSource>& Holder() {
  static std::unique_ptr<ModelDataSource> source;
  static bool registered = (RegisterStaticReset([] { source.reset(); }), true);
  (void)registered;
  return source;
}
}  // namespace

ModelDataSource& ModelDataSource::Current() {
  auto& source = Holder();
  if (!source) source = std::make_unique<ModelDataSource>();
  return *source;
}

void ModelDataSource::Install(std::unique_ptr<ModelDataSource> source) { Holder() = std::move(source); }

}  // namespace Quillmere
