// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Which display the program uses, decided with displays that answer or not as
// each row says, and what it says when none answers.
#include "app/displaycheck.h"

#include "tests/ruletable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using tests::PrintTo;

using app::DisplayChoice;
using app::DisplayNames;

// Checks how app::chooseDisplay picks between an X display and a Wayland socket, how
// noDisplayMessage words a failure, and how DisplayNames::fromEnvironment gathers its input. The
// table replaces both probes with one function that looks names up in the row, so no real display
// is contacted. The tests that read environment variables use a fixture that clears them first and
// puts them back afterwards, which keeps the results independent of the session the tests run in.
struct ChoiceCase {
    const char *rule;
    DisplayNames names;
    std::set<std::string> answering; // X displays and Wayland socket paths that answer
    DisplayChoice expected;
};

const std::string Runtime = "/run/user/1000";

// clang-format off
const ChoiceCase Choices[] = {
    {"no display named: none", {"", "", Runtime}, {":0", Runtime + "/wayland-0"}, DisplayChoice::None},
    {"a DISPLAY that answers is used", {":0", "", Runtime}, {":0"}, DisplayChoice::X11},
    {"a DISPLAY that answers nothing: none", {":199", "", Runtime}, {":0"}, DisplayChoice::None},
    {"a WAYLAND_DISPLAY name is a socket in XDG_RUNTIME_DIR", {"", "wayland-0", Runtime}, {Runtime + "/wayland-0"}, DisplayChoice::Wayland},
    {"an absolute WAYLAND_DISPLAY is the socket itself", {"", "/tmp/w/socket", Runtime}, {"/tmp/w/socket"}, DisplayChoice::Wayland},
    {"a WAYLAND_DISPLAY name without XDG_RUNTIME_DIR: none", {"", "wayland-0", ""}, {"/wayland-0", "wayland-0"}, DisplayChoice::None},
    {"a WAYLAND_DISPLAY that answers nothing: none", {"", "wayland-9", Runtime}, {Runtime + "/wayland-0"}, DisplayChoice::None},
    {"a dead WAYLAND_DISPLAY beside a live DISPLAY: X11", {":0", "wayland-9", Runtime}, {":0"}, DisplayChoice::X11},
    {"a dead DISPLAY beside a live WAYLAND_DISPLAY: Wayland", {":199", "wayland-0", Runtime}, {Runtime + "/wayland-0"}, DisplayChoice::Wayland},
    {"both answer: Qt chooses, as in a desktop session", {":0", "wayland-0", Runtime}, {":0", Runtime + "/wayland-0"}, DisplayChoice::QtChooses},
    {"both named, neither answers: none", {":199", "wayland-9", Runtime}, {}, DisplayChoice::None},
    {"a platform given is Qt's to use, unasked", {":199", "wayland-9", Runtime, true}, {}, DisplayChoice::QtChooses},
    {"a platform given with no display named", {"", "", "", true}, {}, DisplayChoice::QtChooses},
};
// clang-format on

class ChoiceTable : public testing::TestWithParam<ChoiceCase>
{};

TEST_P(ChoiceTable, UsesTheDisplayThatAnswers)
{
    const auto &c = GetParam();
    // Collects each name the probes are asked about, X displays and socket paths alike.
    std::vector<std::string> asked;
    // One function can stand for both probes because a display such as ":0" and a socket path such
    // as "/run/user/1000/wayland-0" cannot be mistaken for each other in the set.
    const auto answers = [&](const std::string &name) {
        asked.push_back(name);
        return c.answering.contains(name);
    };
    // With DISPLAY ":199", WAYLAND_DISPLAY "wayland-0" and only "/run/user/1000/wayland-0"
    // answering, the X name finds no match and the joined socket path does, so Wayland is
    // expected.
    EXPECT_EQ(app::chooseDisplay(c.names, {answers, answers}), c.expected) << c.rule;
    // The result alone would not show this: QtChooses is also the answer when both displays
    // respond. The empty list proves that neither probe was called.
    if (c.names.platformGiven) {
        EXPECT_EQ(asked, std::vector<std::string>{}) << c.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ChoiceTable, testing::ValuesIn(Choices), tests::ruleName<ChoiceCase>);

// Ends each message below and brings its own "; ", so the texts before it carry no closing
// punctuation.
const std::string Advice = "; inícielo desde una sesión de escritorio o, sin ella, así: xvfb-run divisalix";

TEST(NoDisplayMessage, NamesWhatWasTried)
{
    EXPECT_EQ(app::noDisplayMessage({"", "", Runtime}),
              "divisalix: no hay ninguna pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)" + Advice);
    EXPECT_EQ(app::noDisplayMessage({":199", "", Runtime}),
              "divisalix: ninguna pantalla gráfica responde (DISPLAY=:199)" + Advice);
    EXPECT_EQ(app::noDisplayMessage({"", "wayland-9", Runtime}),
              "divisalix: ninguna pantalla gráfica responde (WAYLAND_DISPLAY=wayland-9)" + Advice);
    // When both are named, DISPLAY comes first and a comma separates them. The runtime folder is
    // not mentioned in any of the four messages.
    EXPECT_EQ(app::noDisplayMessage({":199", "wayland-9", ""}),
              "divisalix: ninguna pantalla gráfica responde (DISPLAY=:199, WAYLAND_DISPLAY=wayland-9)" + Advice);
}

// The environment of this test, set for one case and put back after it.
class Environment : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : Names) {
            // The value is copied into a string before unsetenv, since the pointer from getenv may
            // not outlive the change. A variable that was not set is not saved, and so stays unset
            // after the test.
            if (const char *value = std::getenv(name))
                m_saved.emplace_back(name, value);
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        // Clearing all the names first removes what a test set for a variable that had no value
        // before; restoring the saved ones alone would leave it behind for later tests.
        for (const char *name : Names)
            unsetenv(name);
        for (const auto &[name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    // Only these variables are cleared and restored, so a test in this fixture that sets another
    // one must add it here.
    static constexpr const char *Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_F(Environment, ReadsTheDisplayVariables)
{
    setenv("DISPLAY", ":199", 1);
    setenv("WAYLAND_DISPLAY", "wayland-9", 1);
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    // Only the program's name, so no option can make platformGiven true here.
    const char *const argv[] = {"divisalix"};
    const DisplayNames names = DisplayNames::fromEnvironment(1, argv);
    EXPECT_EQ(names.x11, ":199");
    EXPECT_EQ(names.wayland, "wayland-9");
    EXPECT_EQ(names.runtimeDir, "/run/user/1000");
    EXPECT_FALSE(names.platformGiven);
}

TEST_F(Environment, APlatformIsGivenByQtsVariableOrOption)
{
    // The second word has no dash, so it must not be taken for the option.
    const char *const plain[] = {"divisalix", "platform"};
    EXPECT_FALSE(DisplayNames::fromEnvironment(2, plain).platformGiven);
    const char *const option[] = {"divisalix", "-platform", "offscreen"};
    EXPECT_TRUE(DisplayNames::fromEnvironment(3, option).platformGiven);
    const char *const longOption[] = {"divisalix", "--platform", "offscreen"};
    EXPECT_TRUE(DisplayNames::fromEnvironment(3, longOption).platformGiven);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The count of 1 leaves only the program's name in view, so the variable alone decides.
    EXPECT_TRUE(DisplayNames::fromEnvironment(1, plain).platformGiven);
    setenv("QT_QPA_PLATFORM", "", 1);
    EXPECT_FALSE(DisplayNames::fromEnvironment(1, plain).platformGiven);
}

} // namespace
