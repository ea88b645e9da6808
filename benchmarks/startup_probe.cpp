// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Measures how long programs take to put their first window on an X screen,
// fully painted, and how much memory they hold then:
//   startup_probe RUNS PROGRAM [OTHER...]
// Each program is started RUNS times, alternating. A run records when the
// program's window is mapped, and when the screen last changed before it fell
// quiet for QuietTime (the X DAMAGE extension on the root window reports every
// change): that is the moment the window is fully painted. The resident
// memory is read once the screen is quiet, so whatever the program does right
// after painting counts too. Prints the medians and the ratios of PROGRAM to
// each OTHER: of the medians, and, for the painted time, the median of the
// ratios within each run, whose starts follow one another closely enough to
// share the machine's load of the moment.
#include <xcb/damage.h>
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
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A window still being drawn changes the screen every few milliseconds; one
// that has shown nothing new for this long is done.
constexpr auto QuietTime = std::chrono::milliseconds(300);
constexpr auto GiveUpTime = std::chrono::seconds(20);

struct Screen {
    xcb_connection_t *connection = nullptr;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    std::uint8_t damageEvent = 0; // the DAMAGE extension's notify event code
};

struct Sample {
    double mappedMs;
    double paintedMs;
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

std::optional<std::uint32_t> windowPid(const Screen &screen, xcb_window_t window)
{
    auto *reply = xcb_get_property_reply(
        screen.connection, xcb_get_property(screen.connection, 0, window, screen.pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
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

// Maps and changes on the whole screen reach us as events; damage is asked
// for as raw rectangles, one event per change, so none is merged away.
std::optional<Screen> openScreen()
{
    Screen screen;
    screen.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(screen.connection))
        return std::nullopt;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(screen.connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return std::nullopt;
    std::free(
        xcb_damage_query_version_reply(screen.connection, xcb_damage_query_version(screen.connection, 1, 1), nullptr));
    screen.damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;

    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(screen.connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(screen.connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(screen.connection, xcb_generate_id(screen.connection), root,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(screen.connection);
    screen.pidAtom = internAtom(screen.connection, "_NET_WM_PID");
    return screen;
}

// Waits for the next event, at most until the given moment; null if none came.
xcb_generic_event_t *nextEvent(const Screen &screen, Clock::time_point until)
{
    pollfd fd{xcb_get_file_descriptor(screen.connection), POLLIN, 0};
    while (true) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(screen.connection))
            return event;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0)
            return nullptr;
    }
}

// Reads events until the screen has been quiet for QuietTime.
void drain(const Screen &screen)
{
    while (xcb_generic_event_t *event = nextEvent(screen, Clock::now() + QuietTime))
        std::free(event);
}

std::optional<Sample> measure(const Screen &screen, const char *program)
{
    const auto start = Clock::now();
    char *const argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;

    std::optional<Clock::time_point> mapped;
    Clock::time_point lastChange = start;
    while (Clock::now() - start < GiveUpTime) {
        const auto until = mapped ? lastChange + QuietTime : start + GiveUpTime;
        xcb_generic_event_t *event = nextEvent(screen, until);
        if (!event) {
            if (mapped)
                break;
            continue;
        }
        const auto now = Clock::now();
        const int type = event->response_type & 0x7f;
        if (type == screen.damageEvent) {
            lastChange = now;
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (!map->override_redirect && windowPid(screen, map->window) == std::uint32_t(pid))
                mapped = lastChange = now;
        }
        std::free(event);
    }
    std::optional<Sample> sample;
    if (mapped)
        sample =
            Sample{Milliseconds(*mapped - start).count(), Milliseconds(lastChange - start).count(), residentMiB(pid)};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    drain(screen); // the closed window's place is drawn again
    return sample;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

double median(const std::vector<double> &values)
{
    return quantile(values, 0.5);
}

const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

struct Series {
    std::vector<double> mapped, painted, resident;
};

void report(const std::vector<const char *> &programs, const std::vector<Series> &series)
{
    // The first column as wide as its longest entry, so that the figures
    // stand in columns whatever the programs are called.
    std::vector<std::string> ratios;
    for (std::size_t p = 1; p < programs.size(); ++p)
        ratios.push_back(std::string(baseName(programs[0])) + " / " + baseName(programs[p]));
    int width = 34;
    for (const std::string &label : ratios)
        width = std::max(width, int(label.size()));
    std::printf("%-*s %10s %10s %17s %10s\n", width, "program (medians)", "mapped ms", "painted ms", "painted IQR ms",
                "RSS MiB");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const Series &s = series[p];
        std::printf("%-*s %10.1f %10.1f %8.1f - %6.1f %10.1f\n", width, baseName(programs[p]), median(s.mapped),
                    median(s.painted), quantile(s.painted, 0.25), quantile(s.painted, 0.75), median(s.resident));
    }
    std::printf("%-*s %10s %10s %17s %10s\n", width, "ratios", "mapped", "painted", "painted, in runs", "RSS");
    for (std::size_t p = 1; p < programs.size(); ++p) {
        std::vector<double> inRuns;
        for (std::size_t run = 0; run < series[p].painted.size(); ++run)
            inRuns.push_back(series[0].painted[run] / series[p].painted[run]);
        std::printf("%-*s %10.2f %10.2f %17.2f %10.2f\n", width, ratios[p - 1].c_str(),
                    median(series[0].mapped) / median(series[p].mapped),
                    median(series[0].painted) / median(series[p].painted), median(inRuns),
                    median(series[0].resident) / median(series[p].resident));
    }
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
    const std::optional<Screen> screen = openScreen();
    if (!screen) {
        std::fprintf(stderr, "startup_probe: cannot open the X display, or it has no DAMAGE extension\n");
        return 1;
    }
    drain(*screen);

    std::vector<Series> series(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const auto sample = measure(*screen, programs[p]);
            if (!sample) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", programs[p]);
                return 1;
            }
            series[p].mapped.push_back(sample->mappedMs);
            series[p].painted.push_back(sample->paintedMs);
            series[p].resident.push_back(sample->residentMiB);
        }
    }
    report(programs, series);
    xcb_disconnect(screen->connection);
    return 0;
}
