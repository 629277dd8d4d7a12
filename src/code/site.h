// nginx site files: one per domain under nginx's site directory, sending
// HTTP to HTTPS, serving the domain's static files and passing API requests
// to the application's Unix socket; and the web root tree they name.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"

namespace code {

class Site {
 public:
  // `root` stands for "/" when writing (a staging directory); the files'
  // contents always name the real locations. Empty writes to the system.
  Site(bool verbose, bool force, std::string root = "")
      : verbose(verbose), force(force), root(std::move(root)) {}

  base::Error Create(const std::string& prefix, const std::vector<std::string>& domains) const;

  bool verbose;
  bool force;
  std::string root;

 private:
  base::Error createNginxConf(const std::string& prefix, const std::string& domain) const;
};

// The certificate name of a domain: the domain without its first label when
// it has more than two, else the domain itself.
std::string SitePrefix(const std::string& domain);

}  // namespace code
