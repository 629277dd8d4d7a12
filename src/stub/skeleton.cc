/*
 * Supplies what is needed to write a new project: the embedded template files and the record of
 * values they are rendered with. NewAppFiles pairs each listed key with its embedded bytes,
 * NewSkeletonData fills the record, and SkeletonValue wraps it for the template engine. The field
 * registration behind SkeletonValue is process-wide and happens once, on first use.
 */
#include "stub/skeleton.h"

#include <mutex>

#include "buildinfo.h"
#include "embed/embed.h"
#include "helper/random.h"
#include "stub/framework.h"
#include "tmpl/type.h"

namespace stub {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const std::string_view StubGitRev = FWK_STUB_REVISION;

namespace {

// The skeleton's files in the order a project is written.
constexpr const char* kAppFileKeys[] = {
    "LICENSE",
    "README.md",
    "command/cmd.go",
    "command/config.go",
    "command/seed.go",
    "command/serve.go",
    "command/version.go",
    "config/app.go",
    "config/auth.go",
    "config/config.go",
    "config/database.go",
    "config/rbac.go",
    "config/server.go",
    "config/version.go",
    "contract/data.go",
    "controller/controller.go",
    "controller/data.go",
    "doc.go",
    "go.mod",
    "go.sum",
    "helper/cache.go",
    "helper/crypto.go",
    "helper/rand.go",
    "main.go",
    "middleware/middleware.go",
    "middleware/utils.go",
    "model/data.go",
    "proxy/data.go",
    "repository/data.go",
    "repository/repository.go",
    "route/data.go",
    "route/route.go",
    "validator/validator.go",
};

// Prefix of the embedded names only: "go.mod" is looked up as "app-stub/go.mod", while AppData
// keeps the bare "go.mod".
constexpr std::string_view kAppFileDir = "app-stub/";

// A password of 16 to 31 letters and digits.
std::string RandomPassword() { return helper::RandString(helper::RandInt(16, 32)); }

// Binds the names templates use to the record's members. call_once makes concurrent first callers
// wait until the whole table is in place; later calls do nothing. The strings are what templates
// refer to, so renaming one means changing the templates too.
void RegisterSkeletonData() {
  static std::once_flag once;
  std::call_once(once, [] {
    tmpl::Type<SkeletonData>("stub.SkeletonData")
        .Field("Key", &SkeletonData::Key)
        .Field("ModuleName", &SkeletonData::ModuleName)
        .Field("DatabaseDriver", &SkeletonData::DatabaseDriver)
        .Field("DatabaseHost", &SkeletonData::DatabaseHost)
        .Field("DatabaseName", &SkeletonData::DatabaseName)
        .Field("DatabaseUser", &SkeletonData::DatabaseUser)
        .Field("DatabaseRootPassword", &SkeletonData::DatabaseRootPassword)
        .Field("DatabasePassword", &SkeletonData::DatabasePassword)
        .Field("DatabaseCharset", &SkeletonData::DatabaseCharset)
        .Field("DatabaseCollation", &SkeletonData::DatabaseCollation)
        .Field("StubVersion", &SkeletonData::StubVersion)
        .Field("StubGitRev", &SkeletonData::StubGitRev)
        .Field("FrameworkVersion", &SkeletonData::FrameworkVersion)
        .Field("FrameworkSums", &SkeletonData::FrameworkSums);
  });
}

}  // namespace

// The order of kAppFileKeys is the order of the result. A key without an embedded file yields an
// empty value rather than an error.
AppDataCollection NewAppFiles() {
  AppDataCollection files;
  files.reserve(std::size(kAppFileKeys));
  for (const char* key : kAppFileKeys) {
    std::optional<std::string_view> value = embed::Find(std::string(kAppFileDir) + key);
    // Every key has its file: a test compares the list with the embedded tree.
    files.push_back(AppData{key, value ? std::string(*value) : std::string()});
  }
  return files;
}

// Driver, host, charset, collation and the stub's version fields keep the defaults from the
// struct. The passwords come from two separate draws and differ from call to call, so files that
// must agree on them have to be rendered from the same record.
SkeletonData NewSkeletonData(const std::string& key, const std::string& moduleName) {
  SkeletonData data;
  data.Key = key;
  data.ModuleName = moduleName;
  data.DatabaseName = key;
  data.DatabaseUser = key;
  data.DatabaseRootPassword = RandomPassword();
  data.DatabasePassword = RandomPassword();
  data.FrameworkVersion = FrameworkVersion();
  data.FrameworkSums = FrameworkSums();
  return data;
}

// Registration comes first so that the field table exists before a template can read through the
// returned value.
tmpl::Value SkeletonValue(const SkeletonData& data) {
  RegisterSkeletonData();
  return tmpl::Value::Ref(data);
}

}  // namespace stub
