// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "tests/windows/driven.h"

#include "tests/windows/win32.h"
#include "widgets_win32/testsupport.h"

#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace driven {
namespace {

// The driver measures and clicks the program's windows in the screen's own
// pixels, as the program lays them out: a process unaware of the density is
// given every other window's place scaled to 96 dots per inch (Wine 10 does
// so; Wine 8 gives every process the screen's pixels). Asked before any
// window of the driver's exists, as the call requires.
const bool driverAwareOfDensity = [] {
    using SetContext = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
    const auto set = reinterpret_cast<SetContext>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    return set && set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}();

struct Search {
    DWORD process;
    const wchar_t *className;
    bool hiddenToo;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    if (process == search->process && (search->hiddenToo || IsWindowVisible(window))
        && lstrcmpW(name, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

void send(std::vector<INPUT> inputs)
{
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A move of the mouse to `x`, `y` on the screen, in SendInput's units.
INPUT mouseMove(int x, int y)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1, height = GetSystemMetrics(SM_CYSCREEN) - 1;
    input.mi.dx = x * 65535 / width;
    input.mi.dy = y * 65535 / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

BOOL CALLBACK findIcon(HWND control, LPARAM parameter)
{
    DWORD_PTR icon = 0;
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        SendMessageTimeoutW(control, STM_GETICON, 0, 0, SMTO_NORMAL, 5000, &icon);
    if (icon)
        *reinterpret_cast<HWND *>(parameter) = control;
    return icon == 0;
}

// The pixels of a rectangle of a device context, row by row.
std::vector<COLORREF> pixelsOf(HDC source, int x, int y, int width, int height)
{
    std::vector<COLORREF> pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(GetPixel(source, x + column, y + row));
    return pixels;
}

// One of the system's signs as a message box draws it, at `size` on a
// background of `face`.
std::vector<COLORREF> systemSign(const wchar_t *sign, SIZE size, COLORREF face)
{
    const HDC screen = GetDC(nullptr);
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, size.cx, size.cy);
    const HGDIOBJ before = SelectObject(drawn, canvas);
    const HBRUSH background = CreateSolidBrush(face);
    const RECT all{0, 0, size.cx, size.cy};
    FillRect(drawn, &all, background);
    DrawIconEx(drawn, 0, 0, LoadIconW(nullptr, sign), size.cx, size.cy, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels = pixelsOf(drawn, 0, 0, size.cx, size.cy);
    SelectObject(drawn, before);
    DeleteObject(background);
    DeleteObject(canvas);
    DeleteDC(drawn);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The sign that the screen shows where `control` stands: one of the
// system's, or none of them (an empty optional).
std::optional<Sign> signOnScreen(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    const SIZE size{place.right - place.left, place.bottom - place.top};
    if (size.cx <= 0 || size.cy <= 0)
        return std::nullopt;
    const HDC screen = GetDC(nullptr);
    const std::vector<COLORREF> shown = pixelsOf(screen, place.left, place.top, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    // The corner of every system sign is clear: it shows the box's face.
    const COLORREF face = shown.front();
    if (shown == systemSign(IDI_WARNING, size, face))
        return Sign::Warning;
    for (const wchar_t *other : {IDI_INFORMATION, IDI_ERROR, IDI_QUESTION, IDI_APPLICATION})
        if (shown == systemSign(other, size, face))
            return Sign::Other;
    return std::nullopt;
}

// The sign beside a message box's text, read from the screen once the box
// has drawn it there: an icon's handle means nothing in another process, its
// picture does. The icon is repainted first, and the screen is read until it
// shows one of the system's signs, which takes a moment more: the program
// hands its drawing to the X server after the paint. A picture that never
// becomes one of them is another sign.
Sign signOf(HWND box)
{
    HWND control = nullptr;
    EnumChildWindows(box, findIcon, reinterpret_cast<LPARAM>(&control));
    if (!control)
        return Sign::None;
    // Sent to the box's thread: it returns once the icon is painted.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::optional<Sign> sign;
    waitFor([&] { return (sign = signOnScreen(control)).has_value(); });
    return sign.value_or(Sign::Other);
}

// Once the program has not taken its input, no case that follows will see it
// taken either: those fail at once, not each after its patience.
bool inputNeverTaken = false;

std::runtime_error inputUntaken()
{
    return std::runtime_error("divisalix.exe did not take its input in an earlier case; not starting it again");
}

} // namespace

Divisalix::Divisalix(Start start)
    : Divisalix(programFolder() / "divisalix.exe", start)
{}

Divisalix::Divisalix(const std::filesystem::path &path, Start start)
{
    if (inputNeverTaken)
        throw inputUntaken();
    const std::wstring program = path.wstring();
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The program inherits the driver's environment.
    const wchar_t *const marker[] = {L"1", nullptr, L"0"};
    SetEnvironmentVariableW(widgets_win32::InputMarkerVariable, marker[static_cast<int>(start)]);
    // Wine on a loaded machine now and then refuses a start right after the
    // previous case's program has ended; a second try a moment later works.
    // This is a retry of a start that failed, not a wait for an outcome.
    bool started = false;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(1000);
        started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &m_process);
        error = started ? 0 : GetLastError();
    }
    if (!started)
        throw std::runtime_error("divisalix.exe did not start (error " + std::to_string(error) + ")");
    waitFor(
        [this] {
            const auto found = windows(Calculadora::ClassName);
            m_converter = found.empty() ? nullptr : found.front();
            return m_converter != nullptr || !running();
        },
        10000);
    if (!m_converter)
        throw std::runtime_error("divisalix.exe showed no converter window");
    m_bellsBefore = bellsRung();
    // Ready for the keyboard once its window has the focus in the display.
    if (!waitFor([this] { return focused(m_converter) == display(); }))
        throw std::runtime_error("divisalix.exe did not give its display the focus");
}

Divisalix::~Divisalix()
{
    for (const wchar_t *name : {L"#32770", Acercade::ClassName, Calculadora::ClassName})
        for (HWND window : windows(name))
            PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(m_process.hProcess, 1);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

HWND Divisalix::key(const std::string &name) const
{
    for (const converter::KeyPlace &k : converter::KeyPlaces)
        if (k.name == name)
            return key(k.key);
    return nullptr;
}

std::vector<HWND> Divisalix::windows(const wchar_t *className) const
{
    Search search{m_process.dwProcessId, className, false, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> Divisalix::allWindows(const wchar_t *className) const
{
    Search search{m_process.dwProcessId, className, true, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<Divisalix::Tool> Divisalix::tools(HWND tooltip) const
{
    // One block in the program: the tool's record, then room for its text.
    constexpr std::size_t TextRoom = 1024;
    const std::size_t size = sizeof(TOOLINFOW) + TextRoom * sizeof(wchar_t);
    char *remote = static_cast<char *>(
        VirtualAllocEx(m_process.hProcess, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!remote)
        throw std::runtime_error("no memory in divisalix.exe");
    auto *remoteText = reinterpret_cast<wchar_t *>(remote + sizeof(TOOLINFOW));
    std::vector<Tool> found;
    DWORD_PTR count = 0;
    SendMessageTimeoutW(tooltip, TTM_GETTOOLCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
    for (DWORD_PTR i = 0; i < count; ++i) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        DWORD_PTR answer = 0;
        WriteProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        SendMessageTimeoutW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &answer);
        ReadProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        const wchar_t none = L'\0';
        WriteProcessMemory(m_process.hProcess, remoteText, &none, sizeof none, nullptr);
        tool.lpszText = remoteText;
        WriteProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        SendMessageTimeoutW(tooltip, TTM_GETTEXTW, TextRoom, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000,
                            &answer);
        std::wstring text(TextRoom, L'\0');
        ReadProcessMemory(m_process.hProcess, remoteText, text.data(), TextRoom * sizeof(wchar_t), nullptr);
        text.resize(text.find(L'\0'));
        found.push_back({reinterpret_cast<HWND>(tool.uId), tool.uFlags, text});
    }
    VirtualFreeEx(m_process.hProcess, remote, 0, MEM_RELEASE);
    return found;
}

HWND Divisalix::about() const
{
    const auto found = windows(Acercade::ClassName);
    return found.empty() ? nullptr : found.front();
}

bool Divisalix::running() const
{
    return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Divisalix::readMessageBox()
{
    // Found hidden too: a dialog box shows itself once its queue is first
    // empty, which may be just after the round trip that found it.
    const auto boxes = allWindows(L"#32770");
    if (boxes.empty())
        return false;
    const HWND box = boxes.front();
    if (!waitFor([&] { return IsWindowVisible(box) != FALSE; }))
        throw std::runtime_error("a message box of divisalix.exe never showed");
    m_messages.push_back({text(box), text(GetDlgItem(box, 0xFFFF)), signOf(box)});
    // Read once the box has answered: it stands where it opens by then.
    m_messageFrames.push_back(frame(box));
    m_messageOwners.push_back(GetWindow(box, GW_OWNER));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    if (!waitFor([&] { return !IsWindow(box); }))
        throw std::runtime_error("a message box of divisalix.exe did not close");
    return true;
}

bool Divisalix::roundTrip() const
{
    // Any window of the program's one thread will do: the message is handled
    // when the thread next asks for messages, in its main loop or in a
    // message box's.
    HWND window = IsWindow(m_converter) ? m_converter : about();
    DWORD_PTR ignored = 0;
    return window && SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, Patience, &ignored);
}

namespace {
// The clicks are numbered; an answer may come late, after its program has
// gone, so it carries its number and not a place to write to.
ULONG_PTR lastClick = 0, lastClickDone = 0;

void CALLBACK clickDone(HWND, UINT, ULONG_PTR click, LRESULT)
{
    lastClickDone = std::max(lastClickDone, click);
}
} // namespace

void Divisalix::click(HWND button)
{
    // BM_CLICK is handled before the round trip sent after it: the round
    // trip comes back once the click is done, or from inside the modal loop
    // of a message box the click opened, which is then read and closed.
    const ULONG_PTR click = ++lastClick;
    if (!SendMessageCallbackW(button, BM_CLICK, 0, 0, clickDone, click))
        throw std::runtime_error("no button to click");
    const DWORD start = GetTickCount();
    while (lastClickDone < click) {
        if (GetTickCount() - start > Patience)
            throw std::runtime_error("divisalix.exe did not finish a click");
        if (!roundTrip())
            return endsNow(); // the click closed its last window
        readMessageBox();
        // The click's answer comes among this thread's messages.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    settle();
}

void Divisalix::focus(HWND window, HWND control)
{
    SetForegroundWindow(window);
    waitFor([window] { return GetForegroundWindow() == window; }, 2000);
    // A second click would be a double click, which selects a word.
    if (!control || driven::focused(window) == control)
        return;
    // At its right end, where the caret then stands.
    RECT place = frame(control);
    clickAt(place.right - 4, (place.top + place.bottom) / 2);
}

void Divisalix::mouseClick(HWND control)
{
    const RECT place = frame(control);
    clickAt((place.left + place.right) / 2, (place.top + place.bottom) / 2);
}

void Divisalix::clickAt(int x, int y)
{
    // The button is pressed once the pointer is there: sent with the move,
    // on a busy machine the press could reach the window the pointer was
    // over before, such as the key the last click was for.
    send({mouseMove(x, y)});
    settle();
    if (!waitFor(
            [x, y] {
                POINT at{};
                return GetCursorPos(&at) && std::abs(at.x - x) <= 1 && std::abs(at.y - y) <= 1;
            },
            Patience))
        throw std::runtime_error("the pointer did not come to the place to click");
    INPUT down{}, up{};
    down.type = up.type = INPUT_MOUSE;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    send({down, up});
    settle();
}

void Divisalix::pointAt(HWND control)
{
    const RECT place = frame(control);
    send({mouseMove((place.left + place.right) / 2, (place.top + place.bottom) / 2)});
    settle();
}

void Divisalix::type(const std::wstring &text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t c : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    send(inputs);
    settle();
}

void Divisalix::press(std::vector<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(keyInput(key, false));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        inputs.push_back(keyInput(*key, true));
    send(inputs);
    settle();
}

std::optional<LRESULT> Divisalix::inputMarkersTaken() const
{
    static const UINT query = RegisterWindowMessageW(widgets_win32::InputMarkerQueryName);
    HWND window = IsWindow(m_converter) ? m_converter : about();
    DWORD_PTR taken = 0;
    if (!window || !SendMessageTimeoutW(window, query, 0, 0, SMTO_NORMAL, Patience, &taken))
        return std::nullopt;
    return LRESULT(taken);
}

void Divisalix::settle()
{
    if (inputNeverTaken)
        throw inputUntaken();
    // Input is taken in the order it came: once the program has taken an F24
    // press sent after the rest, it has handled the rest, and a message box
    // it showed on the way is up. Such boxes are read and closed meanwhile,
    // as the program may wait in one before it takes the marker.
    const std::optional<LRESULT> before = inputMarkersTaken();
    if (!before)
        return endsNow();
    send({keyInput(VK_F24, false), keyInput(VK_F24, true)});
    const DWORD start = GetTickCount();
    for (;;) {
        if (readMessageBox())
            continue;
        const std::optional<LRESULT> taken = inputMarkersTaken();
        if (!taken)
            return endsNow();
        if (*taken > *before)
            break;
        if (GetTickCount() - start > Patience) {
            inputNeverTaken = true;
            throw std::runtime_error("divisalix.exe did not take its input");
        }
    }
    while (readMessageBox()) {}
}

void Divisalix::endsNow() const
{
    // With no window left to answer, the program is on its way out.
    if (exitWait(Patience) != WAIT_OBJECT_0)
        throw std::runtime_error("divisalix.exe has no window and does not end");
}

std::vector<Message> Divisalix::takeMessages()
{
    return std::exchange(m_messages, {});
}

std::size_t Divisalix::bells() const
{
    return bellsRung() - m_bellsBefore;
}

namespace {
// The lines of a file that another program writes.
std::vector<std::string> linesOf(const std::filesystem::path &path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

std::size_t bellsRung()
{
    const char *folder = std::getenv("DIVISALIX_BELLS");
    if (!folder)
        throw std::runtime_error("no one listens for bells: DIVISALIX_BELLS is not set (tests/windows/run-in-x.sh)");
    static unsigned asked = 0;
    const std::string synced = "synced " + std::to_string(++asked);
    {
        std::ofstream requests(std::filesystem::path(folder) / "requests", std::ios::app);
        requests << "sync " << asked << '\n';
    }
    std::vector<std::string> lines;
    const auto answered = [&] {
        lines = linesOf(std::filesystem::path(folder) / "bells");
        return std::find(lines.begin(), lines.end(), synced) != lines.end();
    };
    if (!waitFor(answered))
        throw std::runtime_error("the bell listener did not answer");
    const auto end = std::find(lines.begin(), lines.end(), synced);
    return std::size_t(std::count(lines.begin(), end, std::string("bell")));
}

void setClipboard(const std::wstring &text)
{
    if (!OpenClipboard(nullptr))
        throw std::runtime_error("cannot open the clipboard");
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring text(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length))
        return L"<no answer>";
    std::wstring result(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, result.size(), reinterpret_cast<LPARAM>(result.data()), SMTO_NORMAL, 5000,
                        &copied);
    result.resize(copied);
    return result;
}

HWND focused(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

SIZE clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

RECT frame(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

bool overlap(const RECT &a, const RECT &b)
{
    RECT both;
    return IntersectRect(&both, &a, &b);
}

bool inside(const RECT &outer, const RECT &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

RECT workArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool moveFrame(HWND window, int x, int y)
{
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return waitFor([&] {
        const RECT there = frame(window);
        return there.left == x && there.top == y;
    });
}

int configuredDpi()
{
    DWORD dpi = 96, size = sizeof dpi;
    RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr, &dpi, &size);
    return int(dpi);
}

} // namespace driven
