// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// Drives the real divisalix.exe as a user would: starts it, finds its windows
// and controls, presses keys with BM_CLICK and with keyboard input, reads
// texts with WM_GETTEXT (which, unlike GetWindowText, asks the other
// process), and reads and closes its message boxes.
#pragma once

#include "about/acercade_win32.h"
#include "converter/calculadora_win32.h"
#include "resources/product.h"
#include "widgets_win32/message_win32.h"
#include "widgets_win32/text.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace driven {

// The sign beside a message box's text.
enum class Sign { None, Warning, Other };

// What a message box said.
struct Message {
    std::wstring title;
    std::wstring text;
    Sign sign = Sign::None;
    bool operator==(const Message &) const = default;
};
// The message box the program shows with these words: its title is the
// program's, as every message box of it has.
inline Message told(std::string_view words, Sign sign = Sign::None)
{
    return {widgets_win32::wide(resources::ProductName), widgets_win32::wide(words), sign};
}
inline void PrintTo(const Message &m, std::ostream *os)
{
    const char *sign = m.sign == Sign::None ? "" : m.sign == Sign::Warning ? ", warning" : ", another sign";
    *os << "{\"" << widgets_win32::utf8(m.title) << "\", \"" << widgets_win32::utf8(m.text) << '"' << sign << '}';
}

class Divisalix
{
public:
    // How the program is started: counting the input markers that the
    // driver sends (widgets_win32/testsupport.h), as a user starts it, or
    // with the marker's variable set to "0".
    enum class Start { Driven, AsShipped, MarkerZero };
    // Starts the program beside the driver, or the one at `program`, and
    // waits for its converter window.
    explicit Divisalix(Start start = Start::Driven);
    explicit Divisalix(const std::filesystem::path &program, Start start = Start::Driven);
    // Closes every window it has left, and ends it if it will not go.
    ~Divisalix();
    Divisalix(const Divisalix &) = delete;
    Divisalix &operator=(const Divisalix &) = delete;

    HWND converter() const { return m_converter; }
    HWND display() const { return GetDlgItem(m_converter, Calculadora::DisplayId); }
    HWND key(converter::Key key) const { return GetDlgItem(m_converter, Calculadora::controlId(key)); }
    // The key of that control name ("Cero", "Aeuros"), or nullptr.
    HWND key(const std::string &name) const;

    // The program's visible top-level windows of a window class.
    std::vector<HWND> windows(const wchar_t *className) const;
    // The same, hidden ones too (a tooltip is hidden until it shows).
    std::vector<HWND> allWindows(const wchar_t *className) const;
    HWND about() const;
    HWND aboutControl(about::Control control) const { return GetDlgItem(about(), Acercade::controlId(control)); }

    // Presses a button with BM_CLICK and waits until the press is done; a
    // message box it shows is read, closed with OK, and added to messages().
    void click(HWND button);
    // Brings `window` to the front, with the focus on `control` when given:
    // the mouse clicks at its right end, where the caret then stands.
    void focus(HWND window, HWND control = nullptr);
    // A real click of the mouse's left button in the middle of `control`.
    void mouseClick(HWND control);
    // The mouse moved onto the middle of `control` in one move, without a
    // click.
    void pointAt(HWND control);
    // Keyboard input, as the keyboard gives it, to the focused window.
    void type(const std::wstring &text);
    void press(std::vector<WORD> keys); // held together: {VK_CONTROL, 'V'}
    // Waits until the program has taken the input sent so far (an input
    // marker sent after it is counted, testsupport.h), reading and closing
    // any message box it shows meanwhile.
    void settle();
    // A message handled by the program's thread and answered: it has handled
    // what was sent to it before. False when no window of it is left.
    bool roundTrip() const;

    std::vector<Message> takeMessages();
    // The warning sounds the program has made since it started: the X bells
    // that Wine rings for it, heard by tests/windows/bells.py.
    std::size_t bells() const;
    // Where each message box read so far stood on the screen, frame included.
    const std::vector<RECT> &messageFrames() const { return m_messageFrames; }
    // The owner of each message box read so far.
    const std::vector<HWND> &messageOwners() const { return m_messageOwners; }

    // What a tooltip control of the program holds: each tool's window
    // (TTF_IDISHWND) and text, read in the program's own memory, as the
    // control's messages carry pointers.
    struct Tool {
        HWND window;
        UINT flags;
        std::wstring text;
    };
    std::vector<Tool> tools(HWND tooltip) const;
    bool running() const;
    DWORD processId() const { return m_process.dwProcessId; }
    DWORD exitWait(DWORD milliseconds) const { return WaitForSingleObject(m_process.hProcess, milliseconds); }

    // How long the program may take to answer before the test fails.
    static constexpr DWORD Patience = 10000;

    // How many input markers the program has taken; none when no window of
    // it is left.
    std::optional<LRESULT> inputMarkersTaken() const;

private:
    bool readMessageBox();
    void clickAt(int x, int y);
    void endsNow() const;

    PROCESS_INFORMATION m_process{};
    HWND m_converter = nullptr;
    std::vector<Message> m_messages;
    std::vector<RECT> m_messageFrames;
    std::vector<HWND> m_messageOwners;
    std::size_t m_bellsBefore = 0;
};

// Puts `text` on the clipboard, for the program to paste.
void setClipboard(const std::wstring &text);
// The bells rung on the X server so far, counted once the server has handled
// everything sent to it before.
std::size_t bellsRung();
// A window's text, read through the window's own process.
std::wstring text(HWND window);
// The control with the keyboard focus in the thread of `window`.
HWND focused(HWND window);
// A client area's size, in pixels.
SIZE clientSize(HWND window);
// The window's place on the screen, frame included.
RECT frame(HWND window);
// Whether two rectangles share a pixel.
bool overlap(const RECT &a, const RECT &b);
// Whether `inner` lies wholly within `outer`.
bool inside(const RECT &outer, const RECT &inner);
// The work area of the primary screen.
RECT workArea();
// Moves `window`'s frame to (x, y); whether it is there once the program has
// moved it.
bool moveFrame(HWND window, int x, int y);
// The screens' density the program is set to (the prefix's LogPixels).
int configuredDpi();
// Waits for `done` to hold, looking again every few milliseconds; false if
// it still does not after `milliseconds`, which only a fault should take.
template <typename Condition> bool waitFor(Condition done, DWORD milliseconds = Divisalix::Patience)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= milliseconds)
            return false;
        Sleep(5);
    }
    return true;
}

} // namespace driven
