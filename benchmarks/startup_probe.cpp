// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Measures how long programs take to put their first window on an X screen,
// and how much memory they hold at that moment:
//   startup_probe RUNS PROGRAM [OTHER...]
// Each program is started RUNS times, alternating, and stopped once its window
// is mapped. Prints the median time from start to map and the median resident
// memory then, and the ratios of PROGRAM to each OTHER.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    double residentMiB;
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::optional<std::uint32_t> windowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    auto *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<std::uint32_t> pid;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<std::uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

std::optional<Sample> measure(xcb_connection_t *connection, xcb_atom_t pidAtom, const char *program)
{
    const auto start = Clock::now();
    char *const argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;

    std::optional<Sample> sample;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!sample && Clock::now() - start < std::chrono::seconds(20)) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            poll(&fd, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && windowPid(connection, map->window, pidAtom) == std::uint32_t(pid)) {
                const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
                sample = Sample{elapsed.count(), residentMiB(pid)};
            }
        }
        std::free(event);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [OTHER...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char *> programs(argv + 2, argv + argc);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot open the X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");

    std::vector<std::vector<double>> times(programs.size()), memory(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto sample = measure(connection, pidAtom, programs[p]);
            if (!sample) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", programs[p]);
                return 1;
            }
            times[p].push_back(sample->milliseconds);
            memory[p].push_back(sample->residentMiB);
        }
    }

    const auto name = [](const char *path) {
        const char *slash = std::strrchr(path, '/');
        return slash ? slash + 1 : path;
    };
    std::printf("%-32s %12s %14s\n", "program", "median ms", "median RSS MiB");
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%-32s %12.1f %14.1f\n", name(programs[p]), median(times[p]), median(memory[p]));
    for (std::size_t p = 1; p < programs.size(); ++p) {
        const std::string label = std::string(name(programs[0])) + " / " + name(programs[p]);
        std::printf("%-32s %12.2f %14.2f\n", label.c_str(), median(times[0]) / median(times[p]),
                    median(memory[0]) / median(memory[p]));
    }
    xcb_disconnect(connection);
    return 0;
}
