/*
 * Prepares the directories of each domain and writes its nginx site file from a template.
 * Code::CreateSite picks the root directory from the environment and hands over to Site::Create,
 * which checks what all domains share before createNginxConf handles them one at a time. The
 * staging root is put in front of paths used for writing, and is kept out of the paths that go
 * into the file's text.
 */
#include "code/site.h"

#include <cstdlib>

#include "code/code.h"
#include "code/output.h"
#include "stub/exec.h"
#include "utils/files.h"
#include "utils/validate.h"

namespace code {

namespace {

const char kNginxSites[] = "/etc/nginx/conf.d";
const char kWWWRoot[] = "/opt/local/www";

// Set for staging and tests: the directory written in place of "/".
const char kRootVariable[] = "FWKGEN_ROOT";

std::string SnakeDomain(std::string domain) {
  for (char& c : domain) {
    if (c == '.') c = '_';
  }
  return domain;
}

}  // namespace

std::string SitePrefix(const std::string& domain) {
  size_t labels = 0;
  for (size_t start = 0; start < domain.size();) {
    size_t dot = domain.find('.', start);
    if (dot == std::string::npos) dot = domain.size();
    if (dot > start) ++labels;
    start = dot + 1;
  }
  if (labels <= 2) return domain;
  return domain.substr(domain.find('.') + 1);
}

// Stops at the first domain that fails; site files already written for earlier domains stay in
// place.
base::Error Site::Create(const std::string& prefix, const std::vector<std::string>& domains) const {
  // The prefix names certificate files inside the site file: a domain, and
  // nothing that could leave the directory or end the directive.
  if (!prefix.empty()) {
    if (base::Error err = utils::ValidateDomain({prefix})) return err;
  }
  const std::string sites = root + kNginxSites;
  // The nginx directory must already exist, whereas the web root is created when needed.
  if (!utils::DirExist(sites)) return base::Errorf("dir `{}` not exists", sites);
  if (base::Error err = utils::MkdirAll(root + kWWWRoot + "/conf", 0755)) return err;
  for (const std::string& domain : domains) {
    if (base::Error err = createNginxConf(prefix, domain)) return err;
  }
  return {};
}

base::Error Site::createNginxConf(const std::string& prefix, const std::string& domain) const {
  const std::string path = root + kNginxSites + "/" + domain + ".conf";
  // Tested before the domain's directories are made, so a refused domain gets no new tree.
  if (!force && utils::FileExist(path)) return base::Errorf("file `{}` exists", path);
  // Kept without `root`, because LogRoot below goes into the file. With root /tmp/s and
  // example.com, the logs directory is made at /tmp/s/opt/local/www/example.com/log but named
  // /opt/local/www/example.com/log.
  const std::string siteRoot = std::string(kWWWRoot) + "/" + domain;
  for (const char* dir : {"bin", "log", "public", "database/mysql"}) {
    if (base::Error err = utils::MkdirAll(root + siteRoot + "/" + dir, 0755)) return err;
  }
  tmpl::Map data;
  data["Prefix"] = prefix.empty() ? SitePrefix(domain) : prefix;
  data["Domain"] = domain;
  data["SnakeDomain"] = SnakeDomain(domain);
  data["WWWRoot"] = kWWWRoot;
  data["LogRoot"] = siteRoot + "/log";
  std::string text;
  base::Error err = stub::ExecFile(text, "code/nginx.tmpl", tmpl::Value(std::move(data)));
  base::Result<OutputFile> file = OutputFile::Create(path);
  if (!file.ok()) return file.error();
  Announce(verbose, path);
  if (base::Error write_err = file->Write(text)) return write_err;
  return err;
}

base::Error Code::CreateSite(const std::string& prefix, const std::vector<std::string>& domains) const {
  const char* root = std::getenv(kRootVariable);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  return Site(verbose, force, root ? root : "").Create(prefix, domains);
}

}  // namespace code
