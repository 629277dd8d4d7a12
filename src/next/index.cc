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
  base::Result<code::OutputFile> file = code::OutputFile::Create(path);
  if (!file.ok()) return file.error();
  std::string text;
  stub::CopyRight(text);
  text += '\n';
  const Key k = MakeKey(key);
  base::Error err = Exec(text, "next/index.tmpl", tmpl::Value::Ref(k));
  if (base::Error write_err = file->Write(text)) return write_err;
  if (err) return err;
  code::Announce(verbose, Shown(path, cut));
  return {};
}

}  // namespace next
