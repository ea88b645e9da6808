// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Prints where a program installed at the given path looks for its registry
// file: the folder, or with --file the file itself. The install step and the
// package's list of configuration files ask this, so that where the file is
// put, what dpkg keeps, and where the program reads it come from one rule.
#include "registry/registrylocation.h"

#include <iostream>
#include <string_view>

int main(int argc, char *argv[])
{
    const bool file = argc == 3 && std::string_view(argv[1]) == "--file";
    if (argc != 2 && !file) {
        std::cerr << "usage: printregistrylocation [--file] PROGRAM\n";
        return 2;
    }
    const std::filesystem::path location = registry::registryFileFor(argv[argc - 1]);
    if (file)
        std::cout << location.string() << '\n';
    else
        std::cout << location.parent_path().string();
    return 0;
}
