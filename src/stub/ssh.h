// The SSH side of fetching skeleton repositories: a host alias in the user's
// ~/.ssh/config that reaches the git host with the tool's identity file.
#pragma once

#include <string>

#include "base/error.h"
#include "base/result.h"

namespace stub {

// The host alias skeleton repositories are addressed through, the git host
// it stands for, and the identity file it uses (in ~/.ssh).
inline constexpr char kStubHostAlias[] = "fwkgen-stub";
inline constexpr char kStubSshHost[] = "git.example.com";
inline constexpr char kStubIdentityFile[] = "fwkgen_ecdsa";

// Names the file holding the OpenSSH private key that becomes the identity
// file. The key is a setting of the user's, never part of the tool.
inline constexpr char kStubKeyVariable[] = "FWKGEN_SSH_KEY_FILE";

// Makes `home`/.ssh (0700) when missing, writes the identity file there when
// it is missing and a key is configured, and adds the host entry to
// `home`/.ssh/config once. True when this call wrote the identity file.
base::Result<bool> SshConfig(const std::string& home);

// Writes the configured key to `path` with mode 0600.
base::Error createSSHKey(const std::string& path);

// Appends the host entry to the SSH configuration file at `path` (made with
// mode 0600) unless a "Host ALIAS" line is there already.
base::Error createSshConfig(const std::string& path);

}  // namespace stub
