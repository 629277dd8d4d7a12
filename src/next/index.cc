#include "next/index.h"

#include "code/output.h"
#include "next/library.h"
#include "stub/copyright.h"

namespace next {

Index& CreateIndex(bool verbose, bool force) {
  static Index index(verbose, force);
  return index;
}

base::Error Index::Create(const std::string& libDir, const std::string& key, size_t cut) const {
  const std::string path = libDir + "/index.ts";
  std::string text;
  stub::CopyRight(text);
  text += '\n';
  const Key k = MakeKey(key);
  if (base::Error err = Exec(text, "next/index.tmpl", tmpl::Value::Ref(k))) return err;
  return code::WriteGenerated(path, verbose, Shown(path, cut), text);
}

}  // namespace next
