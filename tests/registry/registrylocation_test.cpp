// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "registry/registrylocation.h"
#include "registry/registryfile.h"

#include "tests/registrynames.h"
#include "tests/registrytext.h"

#include <gtest/gtest.h>

namespace {

// Checks which registry file belongs to a program's path, and what the source tree's own copy of
// that file contains. Each pair in the table runs as a separate test on paths alone, while the
// last test parses a real file through RegistryFile.
struct Place {
    const char *program;
    const char *registryFile;
};

class RegistryFilePlace : public testing::TestWithParam<Place>
{};

TEST_P(RegistryFilePlace, IsTheConfigurationFolderOfThePrefix)
{
    EXPECT_EQ(registry::registryFileFor(GetParam().program), GetParam().registryFile);
}

// The program name and its bin folder give way to etc/divisalix under the same prefix, so
// /opt/divisalix/bin/divisalix leads to /opt/divisalix/etc. The prefix /usr is the exception: its
// file is under /etc, not /usr/etc.
INSTANTIATE_TEST_SUITE_P(Prefixes, RegistryFilePlace,
                         testing::Values(Place{"/usr/bin/divisalix", "/etc/divisalix/hklm.reg"},
                                         Place{"/usr/local/bin/divisalix", "/usr/local/etc/divisalix/hklm.reg"},
                                         Place{"/opt/divisalix/bin/divisalix", "/opt/divisalix/etc/divisalix/hklm.reg"},
                                         Place{"/home/ana/divisalix/build/bin/divisalix",
                                               "/home/ana/divisalix/build/etc/divisalix/hklm.reg"}));

// The file every installation gets names the system-information program of
// the release it was configured on (registry/SysinfoProgram.cmake), whatever
// the machine that built it had installed.
TEST(InstalledRegistryFile, NamesTheReleasesSystemInformationProgram)
{
    registry::RegistryFile registry(DIVISALIX_INSTALLED_HKLM_FILE);
    EXPECT_EQ(registrytext::readText(registry, registrynames::PathKey, registrynames::PathValue),
              DIVISALIX_SYSINFO_PROGRAM);
}

} // namespace
