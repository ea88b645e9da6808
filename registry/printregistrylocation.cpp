// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Prints the folder where a program installed at the given path looks for
// its registry file. The install step asks this, so that where the file is
// put and where the program reads it come from one rule.
#include "registry/registrylocation.h"

#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: printregistrylocation PROGRAM\n";
        return 2;
    }
    std::cout << registry::registryFileFor(argv[1]).parent_path().string();
    return 0;
}
